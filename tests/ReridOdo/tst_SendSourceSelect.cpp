#include "ReridOdo/Core/AutoMicMixer.h"
#include "ReridOdo/Core/FPGAMixer.h"
#include "ReridOdo/Core/InputMixer.h"
#include "ReridOdo/Core/InputMixerDriver.h"
#include "ReridOdo/Core/SendSourceSelect.h"
#include "ReridOdo/Core/SendSourceSelectDriver.h"
#include "ReridOdo/Core/USBDriverFDSP.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/SystemMethods.h"

#include "../RouterFixture.h"
#include "../TraceCapture.h"
#include "AudioCoreFixture.h"
#include "RackTestObjects.h"
#include "TestMain.h"

#include <QTemporaryDir>
#include <memory>

namespace
{
} // namespace

// A mix's send tap point and its PAFL listening point for the automatic mic
// mixer's inputs, inside the rack's audio core over a storage image.
class tst_SendSourceSelect : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void freshImageTapsPostDelayAndListensPostPreamp();
    void sendSourceIsStoredAsReceivedAndRewritesTheMix_data();
    void sendSourceIsStoredAsReceivedAndRewritesTheMix();
    void paflSourceSetsTheAutomaticMicMixerTapCode();
    void spareSlotStoresButNeverWrites();
    void statusVersionsOneAndTwoApplyOthersAreRefused_data();
    void statusVersionsOneAndTwoApplyOthersAreRefused();
    void shortMessagesAreTracedAndDropped();
    void recallSafeIgnoresSceneRecallButNotSet();
    void trackingAnswersFailUntilSomethingChanges();
    void loadDefaultsInformsBothEvenUnchanged();
    void valuesSurviveARestartOnTheSameImage();
    void newSubscribersGetTheStoredValue();
    void automaticMicMixerSourceReachesBothPAFLSelects();

private:
    cSendSourceSelect& Select(int mix) { return *mRack->mCore->GetSendSourceSelectDriver(mix)->GetSendSourceSelect(); }
    void Send(int mix, UWORD method, const QByteArray& data)
    {
        mRecorder->Send(Select(mix), method, data);
        mRouter->DeliverPending();
    }
    QByteArray Status(int mix, UWORD method = M_ALL_GET_CURRENT_STORE)
    {
        mRecorder->mReceived.clear();
        Send(mix, method, QByteArray());
        const QVector<QByteArray> replies = mRecorder->Received(M_REPLY_OK);
        return replies.isEmpty() ? QByteArray() : replies.last();
    }
    UWORD WriteIndex() const { return mRack->mCore->GetFDSPDriver()->GetCommandBuffer(FPGA_MIXER).GetWriteIndex(); }
    cInputMixerDriver& Driver() { return *mRack->mCore->GetInputMixer(); }

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cAudioCoreFixture> mRack;
    std::unique_ptr<cMessageRecorder> mRecorder;
};

void tst_SendSourceSelect::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>(true);
    mRack = std::make_unique<cAudioCoreFixture>(mDir->filePath("sram.bin"));
    mRecorder = std::make_unique<cMessageRecorder>("Recorder");
    mRouter->DeliverPending();
    mTraces->Clear();
}

void tst_SendSourceSelect::cleanup()
{
    mRecorder.reset();
    mRack.reset();
    mRouter.reset();
    mTraces.reset();
    mDir.reset();
}

void tst_SendSourceSelect::freshImageTapsPostDelayAndListensPostPreamp()
{
    QCOMPARE(Status(0), Bytes({2, 7, 0}));
    QCOMPARE(int(Driver().GetSendSourcePoint(0)), int(INPUT_MIX_SEND_SOURCE_3));
    QCOMPARE(int(Driver().GetAMMSendSourcePoint(0)), int(INPUT_MIX_SEND_SOURCE_0));
}

void tst_SendSourceSelect::sendSourceIsStoredAsReceivedAndRewritesTheMix_data()
{
    QTest::addColumn<int>("point");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("trace");
    QTest::newRow("post LPF") << 1 << 0 << "Invalid Mix Send Source - Source: 1. Setting to PostPreamp";
    QTest::newRow("post insert A") << 3 << 1 << QString();
    QTest::newRow("post compressor") << 5 << 2 << "Invalid Mix Send Source - Source: 5. Setting to PostPEQ";
    QTest::newRow("beyond") << 12 << 3 << "Unhandled Mix Send Source - Source: 12";
}

void tst_SendSourceSelect::sendSourceIsStoredAsReceivedAndRewritesTheMix()
{
    QFETCH(int, point);
    QFETCH(int, code);
    QFETCH(QString, trace);
    cMessageRecorder other("Other Surface");
    other.Subscribe(Select(0), cSendSourceSelect::SEND_SOURCE, false);
    mRouter->DeliverPending();
    const UWORD before = WriteIndex();

    Send(0, cSendSourceSelect::SEND_SOURCE, Bytes({point}));

    QCOMPARE(Select(0).GetSource(), ULONG(point));
    QCOMPARE(int(Driver().GetSendSourcePoint(0)), code);
    // The code takes effect as every input's send to the mix is written again.
    QCOMPARE(int(UWORD(WriteIndex() - before)), 128);
    QCOMPARE(other.Received(cSendSourceSelect::SEND_SOURCE), QVector<QByteArray>({Bytes({point})}));
    QCOMPARE(mTraces->Errors().size(), trace.isEmpty() ? 0 : 1);
    if (!trace.isEmpty())
    {
        QCOMPARE(mTraces->CountErrors(trace), 1);
    }
    QCOMPARE(Status(0), Bytes({2, point, 0}));
}

void tst_SendSourceSelect::paflSourceSetsTheAutomaticMicMixerTapCode()
{
    Send(0, cSendSourceSelect::AMM_PAFL_INPUT_SOURCE, Bytes({4}));
    QCOMPARE(int(Driver().GetAMMSendSourcePoint(0)), int(INPUT_MIX_SEND_SOURCE_2));
    QCOMPARE(int(Driver().GetSendSourcePoint(0)), int(INPUT_MIX_SEND_SOURCE_3));
    QCOMPARE(Status(0), Bytes({2, 7, 4}));
}

void tst_SendSourceSelect::spareSlotStoresButNeverWrites()
{
    const int spare = cSendSourceSelectDriver::NUMBER_OF_MIXES - 1;
    QVERIFY(mRack->mCore->GetSendSourceSelectDriver(spare)->IsFiller());
    const UWORD before = WriteIndex();
    Send(spare, cSendSourceSelect::SEND_SOURCE, Bytes({3}));
    QCOMPARE(Select(spare).GetSource(), ULONG(3));
    QCOMPARE(int(Driver().GetSendSourcePoint(UBYTE(spare))), int(INPUT_MIX_SEND_SOURCE_3));
    QCOMPARE(WriteIndex(), before);
}

void tst_SendSourceSelect::statusVersionsOneAndTwoApplyOthersAreRefused_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<int>("errors");
    QTest::newRow("version 2") << Bytes({2, 3, 4}) << Bytes({2, 3, 4}) << 0;
    QTest::newRow("version 1 keeps the PAFL source") << Bytes({1, 4}) << Bytes({2, 4, 0}) << 0;
    QTest::newRow("version 3") << Bytes({3, 3, 4}) << Bytes({2, 7, 0}) << 1;
    QTest::newRow("version 2, short") << Bytes({2, 3}) << Bytes({2, 7, 0}) << 1;
    QTest::newRow("empty") << QByteArray() << Bytes({2, 7, 0}) << 1;
}

void tst_SendSourceSelect::statusVersionsOneAndTwoApplyOthersAreRefused()
{
    QFETCH(QByteArray, status);
    QFETCH(QByteArray, expected);
    QFETCH(int, errors);
    Send(2, M_ALL_SET_CURRENT_STORE, status);
    QCOMPARE(Status(2), expected);
    QCOMPARE(mTraces->Errors().size(), errors);
}

void tst_SendSourceSelect::shortMessagesAreTracedAndDropped()
{
    Send(1, cSendSourceSelect::SEND_SOURCE, QByteArray());
    QCOMPARE(mTraces->Errors().size(), 1);
    QCOMPARE(Status(1), Bytes({2, 7, 0}));
}

void tst_SendSourceSelect::recallSafeIgnoresSceneRecallButNotSet()
{
    mRack->mCore->GetSendSourceSelectDriver(1)->SetRecallFilter(true);
    Send(1, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, Bytes({2, 3, 3}));
    QCOMPARE(Status(1), Bytes({2, 7, 0}));
    Send(1, M_ALL_SET_CURRENT_STORE, Bytes({2, 3, 3}));
    QCOMPARE(Status(1), Bytes({2, 3, 3}));
}

void tst_SendSourceSelect::trackingAnswersFailUntilSomethingChanges()
{
    Send(1, M_CURRENT_STORE_TRACKING_CHANGES, Bytes({1}));
    mRecorder->mReceived.clear();
    Send(1, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, QByteArray());
    QCOMPARE(mRecorder->Received(M_REPLY_FAIL).size(), 1);
    QCOMPARE(mRecorder->Received(M_REPLY_OK).size(), 0);
    Send(1, cSendSourceSelect::SEND_SOURCE, Bytes({4}));
    QCOMPARE(Status(1, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE), Bytes({2, 4, 0}));
}

void tst_SendSourceSelect::loadDefaultsInformsBothEvenUnchanged()
{
    cMessageRecorder other("Other Surface");
    other.Subscribe(Select(1), cSendSourceSelect::SEND_SOURCE, false);
    other.Subscribe(Select(1), cSendSourceSelect::AMM_PAFL_INPUT_SOURCE, false);
    mRouter->DeliverPending();
    Send(1, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, QByteArray());
    QCOMPARE(other.Received(cSendSourceSelect::SEND_SOURCE), QVector<QByteArray>({Bytes({7})}));
    QCOMPARE(other.Received(cSendSourceSelect::AMM_PAFL_INPUT_SOURCE), QVector<QByteArray>({Bytes({0})}));
}

void tst_SendSourceSelect::valuesSurviveARestartOnTheSameImage()
{
    Send(1, M_ALL_SET_CURRENT_STORE, Bytes({2, 4, 3}));
    mRecorder.reset();
    mRack.reset();
    mRack = std::make_unique<cAudioCoreFixture>(mDir->filePath("sram.bin"));
    mRecorder = std::make_unique<cMessageRecorder>("Recorder");
    mRouter->DeliverPending();
    QCOMPARE(Status(1), Bytes({2, 4, 3}));
    QCOMPARE(int(Driver().GetSendSourcePoint(1)), int(INPUT_MIX_SEND_SOURCE_2));
    QCOMPARE(int(Driver().GetAMMSendSourcePoint(1)), int(INPUT_MIX_SEND_SOURCE_1));
}

void tst_SendSourceSelect::newSubscribersGetTheStoredValue()
{
    Send(1, M_ALL_SET_CURRENT_STORE, Bytes({2, 4, 3}));
    mRecorder->mReceived.clear();
    mRecorder->Subscribe(Select(1), cSendSourceSelect::SEND_SOURCE);
    mRecorder->Subscribe(Select(1), cSendSourceSelect::AMM_PAFL_INPUT_SOURCE);
    mRouter->DeliverPending();
    QCOMPARE(mRecorder->Received(cSendSourceSelect::SEND_SOURCE), QVector<QByteArray>({Bytes({4})}));
    QCOMPARE(mRecorder->Received(cSendSourceSelect::AMM_PAFL_INPUT_SOURCE), QVector<QByteArray>({Bytes({3})}));
}

// The mixer and the PAFL selects link both ways, so a choice made on either
// side is heard by the other, and the PAFL buses tap the mixer's inputs there.
void tst_SendSourceSelect::automaticMicMixerSourceReachesBothPAFLSelects()
{
    for (int tick = 0; tick < 100000 && gSystemBuilder->GetQueued() > 0; ++tick)
    {
        gSystemBuilder->ActionTick();
        mRouter->DeliverPending();
    }
    QCOMPARE(int(gSystemBuilder->GetQueued()), 0);
    QCOMPARE(mTraces->CountErrors("Can't find"), 0);
    auto* left = dynamic_cast<cSendSourceSelect*>(gRegistryRouter->FindLocalObject("Send Source Select, PAFL 01 Left"));
    auto* right =
        dynamic_cast<cSendSourceSelect*>(gRegistryRouter->FindLocalObject("Send Source Select, PAFL 01 Right"));
    QVERIFY(left && right);

    mRecorder->Send(*mRack->mCore->GetAutoMicMixer(), cAutoMicMixer::AMM_INPUT_PAFL_SOURCE, Bytes({4}));
    mRouter->DeliverPending();
    QCOMPARE(left->GetAMMPAFLInputSource(), ULONG(4));
    QCOMPARE(right->GetAMMPAFLInputSource(), ULONG(4));
    for (int mix = 0; mix < cSendSourceSelectDriver::NUMBER_OF_MIXES; ++mix)
    {
        const cSendSourceSelect& select = Select(mix);
        if (&select == left || &select == right)
        {
            QCOMPARE(int(Driver().GetAMMSendSourcePoint(UBYTE(mix))), int(INPUT_MIX_SEND_SOURCE_2));
        }
    }

    mRecorder->Send(*left, cSendSourceSelect::AMM_PAFL_INPUT_SOURCE, Bytes({7}));
    mRouter->DeliverPending();
    QCOMPARE(int(mRack->mCore->GetAutoMicMixer()->GetAMMInputPAFLSource()), 7);
    QCOMPARE(right->GetAMMPAFLInputSource(), ULONG(7));

    // A point the PAFL cannot listen at is refused by the mixer.
    mRecorder->Send(*mRack->mCore->GetAutoMicMixer(), cAutoMicMixer::AMM_INPUT_PAFL_SOURCE, Bytes({5}));
    mRouter->DeliverPending();
    QCOMPARE(mTraces->CountErrors("Unhandled PAFL Source Point 5"), 1);
    QCOMPARE(left->GetAMMPAFLInputSource(), ULONG(7));
}

CZ_TEST_GUILESS_MAIN(tst_SendSourceSelect)
#include "tst_SendSourceSelect.moc"
