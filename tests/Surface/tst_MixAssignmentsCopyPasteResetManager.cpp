#include "Surface/Core/MixAssignmentsCopyPasteResetManager.h"
#include "Surface/Core/StripAuxChannel.h"
#include "Surface/Core/StripFXReturnChannel.h"
#include "Surface/Core/StripGroupChannel.h"
#include "Surface/Core/StripInputChannel.h"
#include "Surface/Core/SurfaceChannels.h"
#include "TVNet/Core/SystemMethods.h"

#include "SurfaceStripsFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <memory>

// Copy, paste and reset of mix assignments through the strips' links.
class tst_MixAssignmentsCopyPasteResetManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void inputCopyIsTheFullStatus();
    void inputStatusPastesIntoAnFXReturnAndReachesTheRack();
    void refusedRequestsChangeNothing_data();
    void refusedRequestsChangeNothing();
    void copyOfATypeThatCannotBeCopiedFails_data();
    void copyOfATypeThatCannotBeCopiedFails();
    void fxReturnResetLeavesItsOwnFXSendOff();
    void inputResetPutsTheDefaultsOnTheRack();
    void dcaMembershipsCopyPasteAndReset();
    void wedgeResetUnassignsEveryStrip();
    void fxSendResetLeavesItsOwnReturnOff();
    void auxStatusPastesIntoAnotherAux();
    void monoMatrixCopyCarriesCentrePans();
    void mainResetAssignsTheSourcesAndFreesTheGroups();
    void groupCopyPasteAndReset_data();
    void groupCopyPasteAndReset();

private:
    // Two mono groups (mix numbers 0, 1), two mono FX sends (2, 3), two mono
    // auxes (4, 5), a stereo FX send (6-7), the LR mains (8, 9), a PAFL pair
    // (10, 11), a mono matrix (12) and a stereo matrix (13-14).
    static constexpr UBYTE FX_SEND_1 = 2;
    static constexpr UBYTE FX_SEND_2 = 3;
    static constexpr UBYTE MONO_AUX = 4;
    static constexpr UBYTE STEREO_FX_SEND = 6;
    static constexpr UBYTE MONO_MATRIX = 12;
    static constexpr int AUX_TYPE_MIXES = 6;
    static constexpr int MATRIX_TYPE_MIXES = 3;
    static constexpr int MAIN_BLOCK = 67 + 6 * (AUX_TYPE_MIXES + MATRIX_TYPE_MIXES);

    static sMixerConfigurationSettings Mixer()
    {
        sMixerConfigurationSettings mixer;
        mixer.mNumberOfMonoGroups = 2;
        mixer.mNumberOfMonoFXSends = 2;
        mixer.mNumberOfStereoFXSends = 1;
        mixer.mNumberOfMonoAuxes = 2;
        mixer.mMainMixMode = MAIN_MIX_MODE_LR;
        mixer.mNumberOfPAFL = 1;
        mixer.mNumberOfMonoMatrices = 1;
        mixer.mNumberOfStereoMatrices = 1;
        return mixer;
    }

    // A paste request of a copied status into the given strip.
    static QByteArray Paste(const QByteArray& status, int targetType, int targetNumber, int version = 2)
    {
        QByteArray request = Bytes({version, targetType, targetNumber});
        request.append(status.mid(1));
        return request;
    }

    void Build(const sMixerConfigurationSettings& mixer, const QString& storage);
    void Deliver() { QVERIFY(mSurface->Settle()); }
    QByteArray Copy(int type, int number);
    void Request(UWORD method, const QByteArray& data);

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cSurfaceStripsFixture> mSurface;
    std::unique_ptr<cMixAssignmentsCopyPasteResetManager> mManager;
    std::unique_ptr<cTestControl> mPeer;
    cTestControl* mInputMixer = nullptr;
    cTestControl* mFXReturnMixer = nullptr;
};

void tst_MixAssignmentsCopyPasteResetManager::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    mTraces = std::make_unique<cTraceCapture>();
    Build(Mixer(), "sram.bin");
    QVERIFY(mSurface);
    QCOMPARE(mSurface->Channels()->GetChannel(INPUT_CHANNEL, 0)->GetMixType(STEREO_FX_SEND), STEREO_FX_SEND_CHANNEL);
    QCOMPARE(mSurface->Channels()->GetChannel(INPUT_CHANNEL, 0)->GetMixType(MONO_MATRIX), MONO_MATRIX_CHANNEL);
}

void tst_MixAssignmentsCopyPasteResetManager::Build(const sMixerConfigurationSettings& mixer, const QString& storage)
{
    mPeer.reset();
    mManager.reset();
    mSurface.reset();
    mSurface = std::make_unique<cSurfaceStripsFixture>(mDir->filePath(storage), mixer, std::vector<int>{1});
    Deliver();
    mManager = std::make_unique<cMixAssignmentsCopyPasteResetManager>(mSurface->mManager.get(), mSurface->Channels(),
                                                                      mSurface->mRack.GetInputConfiguration());
    mPeer = std::make_unique<cTestControl>("Touch Screen Peer", 0x40);
    mInputMixer = dynamic_cast<cTestControl*>(gRegistryRouter->FindLocalObject("Input Mixer"));
    mFXReturnMixer = dynamic_cast<cTestControl*>(gRegistryRouter->FindLocalObject("FX Return Mixer"));
    QVERIFY(mInputMixer && mFXReturnMixer);
}

void tst_MixAssignmentsCopyPasteResetManager::cleanup()
{
    mPeer.reset();
    mManager.reset();
    mSurface.reset();
    mTraces.reset();
    mDir.reset();
}

void tst_MixAssignmentsCopyPasteResetManager::Request(UWORD method, const QByteArray& data)
{
    mPeer->Send(*mManager, method, data);
    Deliver();
}

QByteArray tst_MixAssignmentsCopyPasteResetManager::Copy(int type, int number)
{
    const int before = mPeer->Received(M_REPLY_OK).size();
    Request(M_ALL_GET_CURRENT_STORE, Bytes({type, number}));
    const QVector<QByteArray> replies = mPeer->Received(M_REPLY_OK);
    return replies.size() == before + 1 ? replies.last() : QByteArray();
}

void tst_MixAssignmentsCopyPasteResetManager::inputCopyIsTheFullStatus()
{
    mInputMixer->Press(UWORD(0x3F00 + 1), Bytes({1}));
    mInputMixer->Press(UWORD(0x9F00 + MONO_AUX), Word(0x7A00));
    mInputMixer->Press(UWORD(0x5F00 + MONO_AUX), Bytes({1}));
    mInputMixer->Press(UWORD(0xDF00 + 5), Bytes({1}));
    Deliver();
    const QByteArray status = Copy(INPUT_CHANNEL, 0);
    QCOMPARE(status.size(), 872);
    QCOMPARE(status.left(3), Bytes({2, 1, 0}));
    QCOMPARE(status.mid(3, 3), Bytes({0, 1, 0}));
    // The third aux-type mix is the first mono aux.
    QCOMPARE(status.mid(67 + 6 * 2, 6), Bytes({1, 0x7A, 0x00, 0, 0, 0}));
    QCOMPARE(status.at(MAIN_BLOCK + 13 + 5), char(1));
    QCOMPARE(status.mid(MAIN_BLOCK + 13 + 24), QByteArray(872 - (MAIN_BLOCK + 13 + 24), 0));
}

void tst_MixAssignmentsCopyPasteResetManager::inputStatusPastesIntoAnFXReturnAndReachesTheRack()
{
    mInputMixer->Press(UWORD(0x3F00 + 1), Bytes({1}));
    mInputMixer->Press(UWORD(0x9F00 + MONO_AUX), Word(0x7A00));
    mInputMixer->Press(UWORD(0xBF00 + STEREO_FX_SEND), Word(20));
    mInputMixer->Press(UWORD(0xDF00 + 5), Bytes({1}));
    Deliver();
    const QByteArray status = Copy(INPUT_CHANNEL, 0);
    QVERIFY(!status.isEmpty());
    mFXReturnMixer->mReceived.clear();

    Request(M_ALL_SET_CURRENT_STORE, Paste(status, FX_RETURN_CHANNEL, 0));
    QCOMPARE(mFXReturnMixer->Last(UWORD(0x1BC0 + 1)), Bytes({1}));
    QCOMPARE(mFXReturnMixer->Last(UWORD(0x33C0 + MONO_AUX)), Word(0x7A00));
    QCOMPARE(mFXReturnMixer->Last(UWORD(0x3BC0 + STEREO_FX_SEND)), Word(20));
    QCOMPARE(mFXReturnMixer->Last(UWORD(0x43C0 + 5)), Bytes({1}));
    // Flags that keep their value are not sent again.
    QVERIFY(mFXReturnMixer->Received(UWORD(0x1BC0)).isEmpty());
    auto* fxReturn = dynamic_cast<cStripFXReturnChannel*>(mSurface->Channels()->GetChannel(FX_RETURN_CHANNEL, 0));
    QCOMPARE(Copy(FX_RETURN_CHANNEL, 0).mid(3), status.mid(3));
    QVERIFY(fxReturn->GetGroupAssign(1));
}

void tst_MixAssignmentsCopyPasteResetManager::refusedRequestsChangeNothing_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QString>("trace");
    QByteArray status(872, 0);
    status[0] = 2;
    status[1] = INPUT_CHANNEL;
    status[3 + 1] = 1;
    QTest::newRow("version 1") << Paste(status, FX_RETURN_CHANNEL, 0, 1) << "Version number mismatch";
    QTest::newRow("main target") << Paste(status, MAIN_CHANNEL, 0) << "Cannot Paste mix assignments for channel type 8";
    QByteArray group = status;
    group[1] = MONO_GROUP_CHANNEL;
    QTest::newRow("group into FX return")
        << Paste(group, FX_RETURN_CHANNEL, 0) << "Mix assignments for channel type 12 are not compatible";
    QTest::newRow("short body") << Paste(status, FX_RETURN_CHANNEL, 0).left(5 + MAIN_BLOCK)
                                << "Mix assignments paste too short";
    QTest::newRow("missing FX return") << Paste(status, FX_RETURN_CHANNEL, 16) << "No strip of channel type 12";
    QTest::newRow("short header") << Bytes({2, FX_RETURN_CHANNEL, 0, 1}) << "Short parameter message";
}

void tst_MixAssignmentsCopyPasteResetManager::refusedRequestsChangeNothing()
{
    QFETCH(QByteArray, request);
    QFETCH(QString, trace);
    mFXReturnMixer->mReceived.clear();
    Request(M_ALL_SET_CURRENT_STORE, request);
    QCOMPARE(mTraces->CountErrors(trace), 1);
    // A reset that does change something shows the refused paste sent nothing.
    Request(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, Bytes({FX_RETURN_CHANNEL, 0}));
    QVERIFY(!mFXReturnMixer->Received(UWORD(0x33C0 + MONO_AUX)).isEmpty());
    QVERIFY(mFXReturnMixer->Received(UWORD(0x1BC0 + 1)).isEmpty());
}

void tst_MixAssignmentsCopyPasteResetManager::copyOfATypeThatCannotBeCopiedFails_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QString>("trace");
    QTest::newRow("main") << Bytes({MAIN_CHANNEL, 0}) << "Cannot Copy mix assignments for channel type 8";
    QTest::newRow("wedge") << Bytes({MONO_WEDGE_CHANNEL, 0}) << "Cannot Copy mix assignments for channel type 14";
    QTest::newRow("missing input") << Bytes({INPUT_CHANNEL, 200}) << "No strip of channel type 1";
    QTest::newRow("missing mono group") << Bytes({MONO_GROUP_CHANNEL, 2}) << "No strip of channel type 2";
    QTest::newRow("missing stereo group") << Bytes({STEREO_GROUP_CHANNEL, 0}) << "No strip of channel type 3";
}

void tst_MixAssignmentsCopyPasteResetManager::copyOfATypeThatCannotBeCopiedFails()
{
    QFETCH(QByteArray, request);
    QFETCH(QString, trace);
    Request(M_ALL_GET_CURRENT_STORE, request);
    QCOMPARE(mPeer->Received(M_REPLY_FAIL), QVector<QByteArray>({QByteArray()}));
    QCOMPARE(mTraces->CountErrors(trace), 1);
    // A request one byte short is refused without a reply: the next one answers.
    Request(M_ALL_GET_CURRENT_STORE, Bytes({INPUT_CHANNEL}));
    QCOMPARE(Copy(INPUT_CHANNEL, 0).size(), 872);
    QCOMPARE(mPeer->mReceived.size(), 2);
    QCOMPARE(mTraces->CountErrors("Short parameter message"), 1);
}

void tst_MixAssignmentsCopyPasteResetManager::fxReturnResetLeavesItsOwnFXSendOff()
{
    // FX return 2 returns FX send 2: its send there is switched off.
    mFXReturnMixer->Press(UWORD(0x23C0 + 128 + FX_SEND_2), Bytes({1}));
    mFXReturnMixer->Press(UWORD(0x1BC0 + 128), Bytes({1}));
    Deliver();
    mFXReturnMixer->mReceived.clear();
    Request(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, Bytes({FX_RETURN_CHANNEL, 1}));
    QCOMPARE(mFXReturnMixer->Last(UWORD(0x23C0 + 128 + FX_SEND_2)), Bytes({0}));
    QCOMPARE(mFXReturnMixer->Last(UWORD(0x23C0 + 128 + FX_SEND_1)), Bytes({1}));
    QCOMPARE(mFXReturnMixer->Last(UWORD(0x23C0 + 128 + STEREO_FX_SEND)), Bytes({1}));
    QCOMPARE(mFXReturnMixer->Last(UWORD(0x23C0 + 128 + MONO_AUX)), Bytes({1}));
    QCOMPARE(mFXReturnMixer->Last(UWORD(0x33C0 + 128 + FX_SEND_2)), Word(0));
    QCOMPARE(mFXReturnMixer->Last(UWORD(0x3BC0 + 128 + STEREO_FX_SEND)), Word(37));
    QCOMPARE(mFXReturnMixer->Last(UWORD(0x1BC0 + 128)), Bytes({0}));
    QCOMPARE(mFXReturnMixer->Last(UWORD(0x48E0 + 128 + MONO_MATRIX)), Bytes({1}));
    QCOMPARE(mFXReturnMixer->Last(UWORD(0x1800 + 2)), Word(0));
    QCOMPARE(mFXReturnMixer->Last(UWORD(0x1820 + 2)), Bytes({1}));
    QCOMPARE(mFXReturnMixer->Last(UWORD(0x1880 + 2)), Word(37));
}

void tst_MixAssignmentsCopyPasteResetManager::inputResetPutsTheDefaultsOnTheRack()
{
    // Input 2 is the left of the stereo pair 2-3.
    mInputMixer->Press(UWORD(0xDF00 + 32 * 2 + 7), Bytes({1}));
    Deliver();
    mInputMixer->mReceived.clear();
    Request(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, Bytes({INPUT_CHANNEL, 2}));
    QCOMPARE(mInputMixer->Last(UWORD(0xDF00 + 32 * 2 + 7)), Bytes({0}));
    QCOMPARE(mInputMixer->Last(UWORD(0x5F00 + 128 + FX_SEND_1)), Bytes({1}));
    QCOMPARE(mInputMixer->Last(UWORD(0x9F00 + 128 + MONO_AUX)), Word(0));
    QCOMPARE(mInputMixer->Last(UWORD(0x3000 + 2)), Word(0));
    QCOMPARE(mInputMixer->Last(UWORD(0x3080 + 2)), Bytes({1}));
    // Pre flags are left alone.
    QVERIFY(mInputMixer->Received(UWORD(0x7F00 + 128 + MONO_AUX)).isEmpty());
}

void tst_MixAssignmentsCopyPasteResetManager::dcaMembershipsCopyPasteAndReset()
{
    mInputMixer->Press(UWORD(0xDF00 + 2), Bytes({1}));
    Deliver();
    const QByteArray status = Copy(DCA_CHANNEL, 2);
    QVERIFY(status.size() > 4);
    QCOMPARE(status.left(4), Bytes({2, DCA_CHANNEL, 2, 1}));

    // Paste DCA 3's memberships into DCA 4, then reset DCA 3.
    mInputMixer->mReceived.clear();
    Request(M_ALL_SET_CURRENT_STORE, Paste(status, DCA_CHANNEL, 3));
    QCOMPARE(mInputMixer->Last(UWORD(0xDF00 + 3)), Bytes({1}));
    Request(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, Bytes({DCA_CHANNEL, 2}));
    QCOMPARE(mInputMixer->Last(UWORD(0xDF00 + 2)), Bytes({0}));
    QVERIFY(mSurface->Channels()->GetChannel(INPUT_CHANNEL, 0)->GetDCAAssign(3));
}

void tst_MixAssignmentsCopyPasteResetManager::wedgeResetUnassignsEveryStrip()
{
    mInputMixer->Press(UWORD(0xEF80 + 4), Bytes({1}));
    mFXReturnMixer->Press(UWORD(0x47E0 + 2), Bytes({1}));
    Deliver();
    // A request one byte short is refused; the full one that follows resets.
    Request(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, Bytes({MONO_WEDGE_CHANNEL}));
    Request(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, Bytes({MONO_WEDGE_CHANNEL, 9}));
    QCOMPARE(mTraces->CountErrors("Short parameter message"), 1);
    QCOMPARE(mInputMixer->Received(UWORD(0xEF80 + 4)), QVector<QByteArray>({Bytes({0})}));
    QCOMPARE(mInputMixer->Last(UWORD(0xEF80 + 4)), Bytes({0}));
    QCOMPARE(mFXReturnMixer->Last(UWORD(0x47E0 + 2)), Bytes({0}));
    // A type that cannot be reset is refused.
    Request(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, Bytes({9, 0}));
    QCOMPARE(mTraces->CountErrors("Cannot Reset mix assignments for channel type 9"), 1);
}

void tst_MixAssignmentsCopyPasteResetManager::fxSendResetLeavesItsOwnReturnOff()
{
    auto* fxSend = dynamic_cast<cStripAuxChannel*>(mSurface->Channels()->GetChannel(MONO_FX_SEND_CHANNEL, 0));
    QVERIFY(fxSend);
    QCOMPARE(int(fxSend->GetFXChannelNumber()), 0);
    fxSend->SetSourceSend(FX_RETURN_CHANNEL, 0, {true, 0x7000, 10, true}, true);
    fxSend->SetSourceSend(INPUT_CHANNEL, 0, {false, 0x7000, 10, true}, true);
    Request(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, Bytes({MONO_FX_SEND_CHANNEL, 0}));
    for (int entry = 0; entry < cStripAuxChannel::NUMBER_OF_FX_RETURN_ENTRIES; ++entry)
    {
        cStripAuxChannel::sSendValues send;
        QVERIFY(fxSend->GetSourceSend(FX_RETURN_CHANNEL, UBYTE(entry), send));
        QCOMPARE(send.mAssign, entry > 1);
        QCOMPARE(send.mLevel, UWORD(0));
        QCOMPARE(send.mPan, UWORD(37));
    }
    cStripAuxChannel::sSendValues input;
    QVERIFY(fxSend->GetSourceSend(INPUT_CHANNEL, 0, input));
    QVERIFY(input.mAssign);
    // Pre flags are left alone.
    QVERIFY(input.mPre);
}

void tst_MixAssignmentsCopyPasteResetManager::auxStatusPastesIntoAnotherAux()
{
    auto* first = dynamic_cast<cStripAuxChannel*>(mSurface->Channels()->GetChannel(MONO_AUX_CHANNEL, 0));
    auto* second = dynamic_cast<cStripAuxChannel*>(mSurface->Channels()->GetChannel(MONO_AUX_CHANNEL, 1));
    QVERIFY(first && second);
    // Inputs 2 and 3 are a stereo pair: input 4 is the fourth input channel.
    first->SetSourceSend(INPUT_CHANNEL, 4, {true, 0x7400, 0, false}, true);
    first->SetSourceSend(FX_RETURN_CHANNEL, 31, {true, 0x7500, 0, true}, true);
    const QByteArray status = Copy(MONO_AUX_CHANNEL, 0);
    const int inputChannels = 127;
    const int groups = 2;
    QCOMPARE(status.size(), 195 + 6 * (inputChannels + groups));
    QCOMPARE(status.mid(3 + 6 * 3, 6), Bytes({1, 0x74, 0x00, 0, 0, 0}));
    QCOMPARE(status.mid(3 + 6 * inputChannels + 6 * 31, 6), Bytes({1, 0x75, 0x00, 0, 0, 1}));

    mInputMixer->mReceived.clear();
    Request(M_ALL_SET_CURRENT_STORE, Paste(status, MONO_AUX_CHANNEL, 1));
    QCOMPARE(mInputMixer->Last(UWORD(0x9F00 + 64 * 4 + MONO_AUX + 1)), Word(0x7400));
    QCOMPARE(mInputMixer->Last(UWORD(0x5F00 + 64 * 4 + MONO_AUX + 1)), Bytes({1}));
    QCOMPARE(Copy(MONO_AUX_CHANNEL, 1).mid(3), status.mid(3));
    // One send short of the layout is refused.
    Request(M_ALL_SET_CURRENT_STORE, Paste(status, MONO_AUX_CHANNEL, 1).chopped(1));
    QCOMPARE(mTraces->CountErrors("Mix assignments paste too short"), 1);
}

void tst_MixAssignmentsCopyPasteResetManager::monoMatrixCopyCarriesCentrePans()
{
    constexpr UBYTE STEREO_MATRIX = 13;
    auto* input = dynamic_cast<cStripInputChannel*>(mSurface->Channels()->GetChannel(INPUT_CHANNEL, 0));
    auto* matrix = dynamic_cast<cMixStrip*>(mSurface->Channels()->GetChannel(MONO_MATRIX_CHANNEL, 0));
    QVERIFY(input && matrix);
    QCOMPARE(int(matrix->GetBusNumber()), int(MONO_MATRIX));
    input->SetMatrixAssign(true, MONO_MATRIX);
    input->SetMatrixGain(0x7300, MONO_MATRIX);
    input->SetMatrixPan(20, MONO_MATRIX);
    input->SetMatrixPan(20, STEREO_MATRIX);
    const QByteArray status = Copy(MONO_MATRIX_CHANNEL, 0);
    QVERIFY(status.size() > 3 + 6 * 127);
    QCOMPARE((status.size() - 3) % 6, 0);
    QCOMPARE(status.left(3), Bytes({2, MONO_MATRIX_CHANNEL, 0}));
    QCOMPARE(status.mid(3, 6), Bytes({1, 0x73, 0x00, 0, 37, 0}));
    for (int source = 0; source < (status.size() - 3) / 6; ++source)
    {
        QCOMPARE(status.mid(3 + 6 * source + 3, 2), Bytes({0, 37}));
    }

    // Pasted into the stereo matrix, every source's pan there becomes the centre.
    auto* proxy = dynamic_cast<cTestControl*>(gRegistryRouter->FindLocalObject("Input to Matrix Proxy"));
    QVERIFY(proxy);
    proxy->mReceived.clear();
    Request(M_ALL_SET_CURRENT_STORE, Paste(status, STEREO_MATRIX_CHANNEL, 0));
    QCOMPARE(proxy->Last(UWORD(0x7000 + STEREO_MATRIX)), Word(37));
    QCOMPARE(proxy->Last(UWORD(0x5000 + STEREO_MATRIX)), Word(0x7300));
    QCOMPARE(input->GetMatrixPan(STEREO_MATRIX), UWORD(37));

    // A reset of the mono matrix turns every source's send on at the floor.
    proxy->mReceived.clear();
    Request(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, Bytes({MONO_MATRIX_CHANNEL, 0}));
    QCOMPARE(proxy->Last(UWORD(0x5000 + MONO_MATRIX)), Word(0));
    QCOMPARE(proxy->Last(UWORD(0x1000 + 64 + MONO_MATRIX)), Bytes({1}));
}

void tst_MixAssignmentsCopyPasteResetManager::mainResetAssignsTheSourcesAndFreesTheGroups()
{
    cChannelStripControl* group = mSurface->Channels()->GetChannel(MONO_GROUP_CHANNEL, 1);
    QVERIFY(group);
    group->SetMainAssign(true);
    mInputMixer->Press(0x3000, Word(0x7800));
    Deliver();
    mInputMixer->mReceived.clear();
    mFXReturnMixer->mReceived.clear();
    Request(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, Bytes({MAIN_CHANNEL, 0}));
    QCOMPARE(mInputMixer->Last(0x3080), Bytes({1}));
    QCOMPARE(mInputMixer->Last(0x3000), Word(0));
    QCOMPARE(mInputMixer->Last(0x3200), Word(37));
    QCOMPARE(mFXReturnMixer->Last(UWORD(0x1820 + 30)), Bytes({1}));
    QVERIFY(!group->GetMainAssign());
    // The main has no memberships of its own to copy.
    Request(M_ALL_GET_CURRENT_STORE, Bytes({MAIN_CHANNEL, 0}));
    QCOMPARE(mPeer->Received(M_REPLY_FAIL).size(), 1);
}

void tst_MixAssignmentsCopyPasteResetManager::groupCopyPasteAndReset_data()
{
    QTest::addColumn<int>("stereoGroups");
    QTest::addColumn<int>("targetType");
    QTest::addColumn<int>("targetNumber");
    QTest::newRow("mono into mono") << 0 << int(MONO_GROUP_CHANNEL) << 1;
    QTest::newRow("mono into stereo") << 1 << int(STEREO_GROUP_CHANNEL) << 0;
}

void tst_MixAssignmentsCopyPasteResetManager::groupCopyPasteAndReset()
{
    QFETCH(int, stereoGroups);
    QFETCH(int, targetType);
    QFETCH(int, targetNumber);
    sMixerConfigurationSettings mixer = Mixer();
    mixer.mNumberOfStereoGroups = UBYTE(stereoGroups);
    Build(mixer, "groups.bin");
    if (QTest::currentTestFailed())
    {
        return;
    }
    auto* source = dynamic_cast<cStripGroupChannel*>(mSurface->Channels()->GetChannel(MONO_GROUP_CHANNEL, 0));
    auto* target = dynamic_cast<cStripGroupChannel*>(
        mSurface->Channels()->GetChannel(eChannelStripType(targetType), UBYTE(targetNumber)));
    QVERIFY(source && target && source != target);
    const int m = target->GetBusNumber();
    // Inputs 2 and 3 are a stereo pair: input 4 is the fourth input channel.
    source->SetInputAssign(true, 4);
    source->SetFXReturnAssign(true, 30);
    source->SetFXReturnAssign(true, 31);
    const QByteArray status = Copy(MONO_GROUP_CHANNEL, 0);
    const int inputChannels = 127;
    QCOMPARE(status.size(), 35 + inputChannels);
    QCOMPARE(status.left(3), Bytes({2, MONO_GROUP_CHANNEL, 0}));
    QCOMPARE(status.mid(3, 4), Bytes({0, 0, 0, 1}));
    QCOMPARE(status.mid(3 + inputChannels + 30), Bytes({1, 1}));
    QCOMPARE(status.count(char(1)), 3);

    // One byte short of the layout is refused and changes nothing.
    Request(M_ALL_SET_CURRENT_STORE, Paste(status, targetType, targetNumber).chopped(1));
    QCOMPARE(mTraces->CountErrors("Mix assignments paste too short"), 1);
    QVERIFY(!target->GetInputAssign(4));

    mInputMixer->mReceived.clear();
    mFXReturnMixer->mReceived.clear();
    Request(M_ALL_SET_CURRENT_STORE, Paste(status, targetType, targetNumber));
    QCOMPARE(mInputMixer->Last(UWORD(0x3F00 + 64 * 4 + m)), Bytes({1}));
    QCOMPARE(mFXReturnMixer->Last(UWORD(0x1BC0 + 64 * 30 + m)), Bytes({1}));
    // Flags that keep their value are not sent again.
    QVERIFY(mInputMixer->Received(UWORD(0x3F00 + m)).isEmpty());
    QVERIFY(target->GetInputAssign(4) && target->GetFXReturnAssign(31));
    QCOMPARE(Copy(targetType, targetNumber).mid(3), status.mid(3));

    Request(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, Bytes({targetType, targetNumber}));
    QCOMPARE(mInputMixer->Last(UWORD(0x3F00 + 64 * 4 + m)), Bytes({0}));
    QCOMPARE(mFXReturnMixer->Last(UWORD(0x1BC0 + 64 * 30 + m)), Bytes({0}));
    QCOMPARE(Copy(targetType, targetNumber).mid(3), QByteArray(32 + inputChannels, 0));
    QVERIFY(source->GetInputAssign(4));
}

CZ_TEST_GUILESS_MAIN(tst_MixAssignmentsCopyPasteResetManager)
#include "tst_MixAssignmentsCopyPasteResetManager.moc"
