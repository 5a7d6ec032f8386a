#include "QZTCommon/AudioSource.h"
#include "ReridOdo/Core/ChannelMapper.h"
#include "ReridOdo/Core/ChannelMapperUSBDriver.h"
#include "ReridOdo/Core/DynamicsManager.h"
#include "ReridOdo/Core/DynamicsUnit.h"
#include "ReridOdo/Core/USBDriverFDSP.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/SystemMethods.h"

#include "AudioCoreFixture.h"
#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <memory>

namespace
{
constexpr int STEREO_LINK = 188;

int Address(int unit, int offset)
{
    return 256 * unit + offset;
}
using tUnit = cDynamicsUnit;
using tKey = cChannelMapper::sDynamicsKeyInput;

// The dynamics unit patch with two units fed; every other unit unpatched.
QByteArray Patch(int leftUnit, int type, int leftNumber, int rightType, int rightNumber)
{
    QByteArray data;
    for (int unit = 0; unit < cDynamicsManager::NUMBER_OF_UNITS; ++unit)
    {
        int sourceType = SOURCE_MUTED_CHANNEL;
        int number = 0;
        if (unit == leftUnit)
        {
            sourceType = type;
            number = leftNumber;
        }
        else if (unit == leftUnit + 1)
        {
            sourceType = rightType;
            number = rightNumber;
        }
        data.append(char(sourceType)).append(Word(UWORD(number)));
    }
    return data;
}

// A side chain keyed externally on compressor band 1 only.
QByteArray KeyedSideChain(eChannelStripType type, UBYTE number)
{
    QByteArray data(8, char(1));
    data[0] = 0;
    return data.append(8, char(0)).append(char(type)).append(char(number));
}
} // namespace

class tst_DynamicsManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void poolHasSixtyFourPairedUnits();
    void stereoRule_data();
    void stereoRule();
    void stereoPairLinksAndCopiesLeftOntoRightNextTick();
    void rightUnitOfAStereoPairIgnoresPointMessages();
    void unchangedPatchWritesNothing();
    void newInputStereoConfigurationReRunsTheRule();
    void newMixerConfigurationReRunsTheRule();
    void shortPatchIsTracedAndNotPassedOn();
    void keyFromAStereoInputPatchesBothKeyInputs();
    void keyFromAMissingAuxKeysTheUnitFromItself();
    void keyInputOutOfRangeIsTracedAndKeysTheUnitFromItself();
    void sideChainSelectOutOfRangeWritesOnlyTheFirstInput();
    void sideChainSelectOfAnotherTypeIsRefused();
    void recallFilterProtectsAUnitAndItsStereoPair();

private:
    static constexpr ULONG UNITY = 0x10000000;

    cAudioCoreRX& Core() { return *mRack->mCore; }
    cDynamicsManager& Manager() { return *Core().GetDynamicsManager(); }
    cChannelMapper& Mapper() { return *Core().GetChannelMapper(); }
    tUnit& Unit(int unit) { return *Manager().GetUnit(unit); }
    void Deliver() { mRouter->DeliverPending(); }
    void CompleteLinks();
    void SendPatch(const QByteArray& patch);
    void SetInputPairStereo(int pair, bool stereo);
    // The latest word at each address since the last call.
    QMap<int, ULONG> Written();

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cAudioCoreFixture> mRack;
    std::unique_ptr<cMessageRecorder> mSender;
    sIPStereoConfigurationData mStereo;
    int mRead = 0;
};

void tst_DynamicsManager::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>(true);
    mRack = std::make_unique<cAudioCoreFixture>(mDir->filePath("sram.bin"));
    mSender = std::make_unique<cMessageRecorder>("Sender");
    mStereo = sIPStereoConfigurationData();
    CompleteLinks();
    mRead = Core().GetFDSPDriver()->GetCommandBuffer(FPGA_DYNAMICS_PROCESSOR).GetWriteIndex();
    // Other objects' start-up traces are not this test's business.
    mTraces->Clear();
}

void tst_DynamicsManager::cleanup()
{
    mSender.reset();
    mRack.reset();
    mRouter.reset();
    mTraces.reset();
    mDir.reset();
}

void tst_DynamicsManager::CompleteLinks()
{
    for (int tick = 0; tick < 100000 && gSystemBuilder->GetQueued() > 0; ++tick)
    {
        gSystemBuilder->ActionTick();
        Deliver();
    }
    QCOMPARE(int(gSystemBuilder->GetQueued()), 0);
    Deliver();
}

void tst_DynamicsManager::SendPatch(const QByteArray& patch)
{
    mSender->Send(Mapper(), cChannelMapper::DYNAMICS_UNIT_PATCH_METHOD, patch);
    Deliver();
}

void tst_DynamicsManager::SetInputPairStereo(int pair, bool stereo)
{
    mStereo.mStereo[pair] = stereo ? 1 : 0;
    mRack->SendInputStereoConfiguration(mStereo);
    CompleteLinks();
}

QMap<int, ULONG> tst_DynamicsManager::Written()
{
    QMap<int, ULONG> words;
    const cUSBDriverFDSP::cFDSPCommandBuffer& buffer =
        Core().GetFDSPDriver()->GetCommandBuffer(FPGA_DYNAMICS_PROCESSOR);
    for (int i = mRead; i != buffer.GetWriteIndex(); i = (i + 1) % buffer.GetCapacity())
    {
        const cUSBDriverFDSP::sFDSPCommand& command = buffer.GetEntry(UWORD(i));
        if (command.mCount == 1)
        {
            words[command.mAddress] = command.mWords[0];
        }
    }
    mRead = buffer.GetWriteIndex();
    return words;
}

void tst_DynamicsManager::poolHasSixtyFourPairedUnits()
{
    QCOMPARE(QString(Unit(0).GetName()), QString("Dynamics Unit 01"));
    QCOMPARE(QString(Unit(63).GetName()), QString("Dynamics Unit 64"));
    QVERIFY(Manager().GetUnit(64) == nullptr);
    for (int unit = 0; unit < cDynamicsManager::NUMBER_OF_UNITS; ++unit)
    {
        QCOMPARE(Unit(unit).GetPartner(), &Unit(unit ^ 1));
        QVERIFY(!Unit(unit).IsStereo());
    }
    // A second partner is refused.
    Unit(0).SetPairedUnit(&Unit(2));
    QCOMPARE(Unit(0).GetPartner(), &Unit(1));
    QCOMPARE(mTraces->CountErrors("Paired Unit already set! Dynamics Unit 02"), 1);
}

void tst_DynamicsManager::stereoRule_data()
{
    QTest::addColumn<int>("leftType");
    QTest::addColumn<int>("leftNumber");
    QTest::addColumn<int>("rightType");
    QTest::addColumn<int>("rightNumber");
    QTest::addColumn<int>("stereoPair");
    QTest::addColumn<bool>("stereo");
    QTest::addColumn<QString>("trace");
    const int A = SOURCE_INPUT_INSERT_SEND_A;
    const int B = SOURCE_INPUT_INSERT_SEND_B;
    QTest::newRow("inputs 10 and 11 of a stereo pair") << A << 10 << A << 11 << 5 << true << QString();
    QTest::newRow("inputs 10 and 11 of a mono pair") << A << 10 << A << 11 << -1 << false << QString();
    QTest::newRow("insert B of a stereo pair") << B << 10 << B << 11 << 5 << true << QString();
    QTest::newRow("inputs 11 and 12, odd first") << A << 11 << A << 12 << 5 << false << QString();
    QTest::newRow("stereo aux sends 6 and 7") << int(SOURCE_STEREO_AUX_INSERT_SEND) << 6
                                              << int(SOURCE_STEREO_AUX_INSERT_SEND) << 7 << -1 << true << QString();
    QTest::newRow("stereo aux sends 5 and 6") << int(SOURCE_STEREO_AUX_INSERT_SEND) << 5
                                              << int(SOURCE_STEREO_AUX_INSERT_SEND) << 6 << -1 << false << QString();
    QTest::newRow("mono group sends 2 and 3") << int(SOURCE_MONO_GROUP_INSERT_SEND) << 2
                                              << int(SOURCE_MONO_GROUP_INSERT_SEND) << 3 << -1 << false << QString();
    QTest::newRow("input and mix insert")
        << A << 10 << int(SOURCE_STEREO_GROUP_INSERT_SEND) << 11 << 5 << false << QString();
    QTest::newRow("insert send beyond the inputs")
        << A << 300 << A << 301 << -1 << false << QString("Insert send out of range: 300");
    QTest::newRow("unknown type") << 40 << 0 << 40 << 1 << -1 << false << QString("Unhandled mSourceType 40");
    QTest::newRow("nothing with a number") << int(SOURCE_MUTED_CHANNEL) << 4 << int(SOURCE_MUTED_CHANNEL) << 5 << -1
                                           << false << QString("Unhandled mSourceType 20");
}

void tst_DynamicsManager::stereoRule()
{
    QFETCH(int, leftType);
    QFETCH(int, leftNumber);
    QFETCH(int, rightType);
    QFETCH(int, rightNumber);
    QFETCH(int, stereoPair);
    QFETCH(bool, stereo);
    QFETCH(QString, trace);
    if (stereoPair >= 0)
    {
        SetInputPairStereo(stereoPair, true);
    }
    SendPatch(Patch(4, leftType, leftNumber, rightType, rightNumber));
    QCOMPARE(Unit(4).IsStereo(), stereo);
    QCOMPARE(Unit(4).IsMaster(), stereo);
    QCOMPARE(Unit(5).IsSlave(), stereo);
    QVERIFY(!Unit(6).IsStereo());
    if (!trace.isEmpty())
    {
        QVERIFY(mTraces->CountErrors(trace) >= 1);
    }
}

void tst_DynamicsManager::stereoPairLinksAndCopiesLeftOntoRightNextTick()
{
    cMessageRecorder watcher("Watcher");
    watcher.Subscribe(Unit(5), UWORD(tUnit::FIRST_POINT_PARAMETER + 13), false);
    Deliver();
    mSender->Send(Unit(4), UWORD(tUnit::FIRST_POINT_PARAMETER + 13), Word(0x8000 + 16 * 22));
    Deliver();
    Unit(4).ActionTick();
    Unit(5).ActionTick();
    Written();

    SetInputPairStereo(5, true);
    SendPatch(Patch(4, SOURCE_INPUT_INSERT_SEND_A, 10, SOURCE_INPUT_INSERT_SEND_A, 11));
    QMap<int, ULONG> words = Written();
    QCOMPARE(words.value(Address(4, STEREO_LINK)), UNITY);
    QCOMPARE(words.value(Address(5, STEREO_LINK)), UNITY);
    QVERIFY(Unit(5).GetPoint(13) != Unit(4).GetPoint(13));

    Unit(4).ActionTick();
    Deliver();
    for (int point = 0; point < tUnit::NUMBER_OF_POINTS; ++point)
    {
        QCOMPARE(Unit(5).GetPoint(point), Unit(4).GetPoint(point));
    }
    // The right unit writes the copied ratio, 2:1, and announces it.
    words = Written();
    QCOMPARE(words.value(Address(5, 32)), ULONG(0xF8000000));
    QCOMPARE(watcher.Received(UWORD(tUnit::FIRST_POINT_PARAMETER + 13)), QVector<QByteArray>{Word(0x8000 + 16 * 22)});
}

void tst_DynamicsManager::rightUnitOfAStereoPairIgnoresPointMessages()
{
    SetInputPairStereo(5, true);
    SendPatch(Patch(4, SOURCE_INPUT_INSERT_SEND_A, 10, SOURCE_INPUT_INSERT_SEND_A, 11));
    Unit(4).ActionTick();
    const UWORD before = Unit(5).GetPoint(1);
    mSender->Send(Unit(5), UWORD(tUnit::FIRST_POINT_PARAMETER + 1), Word(0x8100));
    Deliver();
    QCOMPARE(Unit(5).GetPoint(1), before);
    mSender->Send(Unit(4), UWORD(tUnit::FIRST_POINT_PARAMETER + 1), Word(0x8100));
    Deliver();
    Unit(4).ActionTick();
    QCOMPARE(Unit(5).GetPoint(1), UWORD(0x8100));
}

void tst_DynamicsManager::unchangedPatchWritesNothing()
{
    SendPatch(Patch(8, SOURCE_STEREO_AUX_INSERT_SEND, 0, SOURCE_STEREO_AUX_INSERT_SEND, 1));
    QVERIFY(Unit(8).IsMaster());
    Written();
    SendPatch(Patch(8, SOURCE_STEREO_AUX_INSERT_SEND, 0, SOURCE_STEREO_AUX_INSERT_SEND, 1));
    const QMap<int, ULONG> words = Written();
    QVERIFY(!words.contains(Address(8, STEREO_LINK)));
    QVERIFY(!words.contains(Address(9, STEREO_LINK)));
}

void tst_DynamicsManager::newInputStereoConfigurationReRunsTheRule()
{
    SendPatch(Patch(4, SOURCE_INPUT_INSERT_SEND_A, 10, SOURCE_INPUT_INSERT_SEND_A, 11));
    QVERIFY(!Unit(4).IsStereo());
    SetInputPairStereo(5, true);
    QVERIFY(Unit(4).IsMaster());
    SetInputPairStereo(5, false);
    QVERIFY(!Unit(4).IsStereo());
    QVERIFY(!Unit(5).IsSlave());
}

void tst_DynamicsManager::newMixerConfigurationReRunsTheRule()
{
    sMixerConfigurationSettings settings = cKRIdentification::DefaultMixerConfiguration();
    settings.mMainMixMode = MAIN_MIX_MODE_LR;
    settings.mMainsStereo = false;
    mRack->SendMixerConfiguration(settings);
    CompleteLinks();
    SendPatch(Patch(6, SOURCE_MAIN_INSERT_SEND, 0, SOURCE_MAIN_INSERT_SEND, 1));
    QVERIFY(!Unit(6).IsStereo());
    settings.mMainsStereo = true;
    mRack->SendMixerConfiguration(settings);
    CompleteLinks();
    QVERIFY(Unit(6).IsMaster());
}

void tst_DynamicsManager::shortPatchIsTracedAndNotPassedOn()
{
    cMessageRecorder watcher("Watcher");
    watcher.Subscribe(Mapper(), cChannelMapper::DYNAMICS_UNIT_PATCH_METHOD, false);
    Deliver();
    QByteArray patch = Patch(4, SOURCE_STEREO_AUX_INSERT_SEND, 0, SOURCE_STEREO_AUX_INSERT_SEND, 1);
    patch.chop(1);
    SendPatch(patch);
    QVERIFY(!Unit(4).IsStereo());
    QVERIFY(watcher.Received(cChannelMapper::DYNAMICS_UNIT_PATCH_METHOD).isEmpty());
    QCOMPARE(mTraces->CountErrors("Short parameter message dropped"), 1);
    SendPatch(patch.append(char(1)));
    QVERIFY(Unit(4).IsStereo());
    QCOMPARE(watcher.Received(cChannelMapper::DYNAMICS_UNIT_PATCH_METHOD).size(), 1);
}

void tst_DynamicsManager::keyFromAStereoInputPatchesBothKeyInputs()
{
    SetInputPairStereo(3, true);
    Written();
    mSender->Send(Unit(0), tUnit::SIDE_CHAIN_PARAMETER, KeyedSideChain(INPUT_CHANNEL, 7));
    Deliver();
    const QMap<int, ULONG> words = Written();
    QCOMPARE(words.value(Address(0, 189), 1), ULONG(0));
    for (int offset = 190; offset <= 196; ++offset)
    {
        QCOMPARE(words.value(Address(0, offset)), UNITY);
    }
    // The key is the pair's left input, 6, and its right, 7.
    QCOMPARE(int(Mapper().GetDynamicsKeyInput(0, false).mPort), 1);
    QCOMPARE(int(Mapper().GetDynamicsKeyInput(0, false).mElement), 1536 + 6);
    QCOMPARE(int(Mapper().GetDynamicsKeyInput(0, true).mElement), 1536 + 7);
    QVERIFY(Mapper().AreDynamicsKeyInputsChanged());
}

void tst_DynamicsManager::keyFromAMissingAuxKeysTheUnitFromItself()
{
    Written();
    Mapper().AcknowledgeDynamicsKeyInputs();
    mSender->Send(Unit(0), tUnit::SIDE_CHAIN_PARAMETER, KeyedSideChain(STEREO_AUX_CHANNEL, 30));
    Deliver();
    const QMap<int, ULONG> words = Written();
    for (int offset = 189; offset <= 196; ++offset)
    {
        QCOMPARE(words.value(Address(0, offset)), UNITY);
    }
    QVERIFY(!Mapper().AreDynamicsKeyInputsChanged());
    QVERIFY2(mTraces->Errors().isEmpty(), qPrintable(mTraces->Errors().join("\n")));
}

void tst_DynamicsManager::keyInputOutOfRangeIsTracedAndKeysTheUnitFromItself()
{
    Written();
    Mapper().AcknowledgeDynamicsKeyInputs();
    mSender->Send(Unit(2), tUnit::SIDE_CHAIN_PARAMETER, KeyedSideChain(INPUT_CHANNEL, 200));
    Deliver();
    QCOMPARE(Written().value(Address(2, 189)), UNITY);
    QVERIFY(!Mapper().AreDynamicsKeyInputsChanged());
    QCOMPARE(mTraces->CountErrors("Key input out of range: 200"), 1);
}

void tst_DynamicsManager::sideChainSelectOutOfRangeWritesOnlyTheFirstInput()
{
    Mapper().SetDynamicsSideChainSelect(9, false, AUDIO_CHANNEL_TYPE_MIX, 10);
    QCOMPARE(int(Mapper().GetDynamicsKeyInput(9, true).mElement), 650);
    Mapper().SetDynamicsSideChainSelect(9, true, AUDIO_CHANNEL_TYPE_INPUT, 127);
    QCOMPARE(int(Mapper().GetDynamicsKeyInput(9, false).mElement), 1536 + 127);
    QCOMPARE(int(Mapper().GetDynamicsKeyInput(9, true).mElement), 650);
    QCOMPARE(mTraces->CountErrors("Source number out of range, InputSource.mPortNumber = 1, TargetChannelNumber = 127, "
                                  "InputSource.mNumberOfElements = 128"),
             1);
    Mapper().SetDynamicsSideChainSelect(9, false, AUDIO_CHANNEL_TYPE_MIX, 64);
    QCOMPARE(int(Mapper().GetDynamicsKeyInput(9, false).mElement), 1536 + 127);
}

void tst_DynamicsManager::sideChainSelectOfAnotherTypeIsRefused()
{
    Mapper().AcknowledgeDynamicsKeyInputs();
    Mapper().SetDynamicsSideChainSelect(9, false, AUDIO_CHANNEL_TYPE_FX_RETURN, 1);
    QVERIFY(!Mapper().AreDynamicsKeyInputsChanged());
    QCOMPARE(mTraces->CountErrors("SetSideChainSelect called using target eAudioChannelType of 1, which is "
                                  "unsupported as a sidechain"),
             1);
}

void tst_DynamicsManager::recallFilterProtectsAUnitAndItsStereoPair()
{
    SendPatch(Patch(8, SOURCE_STEREO_AUX_INSERT_SEND, 0, SOURCE_STEREO_AUX_INSERT_SEND, 1));
    mSender->Send(Unit(10), M_ALL_GET_CURRENT_STORE, QByteArray());
    Deliver();
    QByteArray status = mSender->Received(M_REPLY_OK).last();
    status[20 + 2] = char(0x81);
    sDynamicsProcessorsSceneSafeRecallFilter filter;
    filter.mFlags[9] = 1;
    filter.mFlags[10] = 1;
    Manager().SetRecallFilter(filter);
    for (int unit : {8, 10, 12})
    {
        mSender->Send(Unit(unit), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, status);
    }
    Deliver();
    // Unit 8 leads a pair whose right unit is safe; unit 10 is safe itself.
    QCOMPARE(Unit(8).GetPoint(1), UWORD(0x8000));
    QCOMPARE(Unit(10).GetPoint(1), UWORD(0x8000));
    QCOMPARE(Unit(12).GetPoint(1), UWORD(0x8100));
}

CZ_TEST_GUILESS_MAIN(tst_DynamicsManager)
#include "tst_DynamicsManager.moc"
