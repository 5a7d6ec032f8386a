#include "AES-Standards/Convert.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/AnalogueInput.h"
#include "ReridOdo/Core/AnalogueInputDriverBase.h"
#include "TVNet/Core/Trace.h"

#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <memory>

namespace
{
constexpr UWORD GAIN_METHOD = cAnalogueInput::GAIN_PARAMETER;
constexpr UWORD GAIN_QUIET_METHOD = cAnalogueInput::GAIN_WITHOUT_TRACKING_PARAMETER;
constexpr UWORD PHANTOM_METHOD = cAnalogueInput::PHANTOM_POWER_PARAMETER;
constexpr UWORD PAD_METHOD = cAnalogueInput::PAD_PARAMETER;
constexpr UWORD DELTA_METHOD = cAnalogueInput::GAIN_TRACKING_DELTA_PARAMETER;

// A driver of one input that records every call it gets, in order.
class cRecordingDriver : public cAnalogueInputDriverBase
{
public:
    cRecordingDriver() : cAnalogueInputDriverBase(nullptr) {}

    void SetGain(UWORD input, GAIN gain) override { mCalls << QString("gain %1 %2").arg(input).arg(gain); }
    void SetPad(UWORD input, bool pad) override { mCalls << QString("pad %1 %2").arg(input).arg(pad); }
    void SetPhPwr(UWORD input, bool on) override { mCalls << QString("phantom %1 %2").arg(input).arg(on); }
    void MuteInput(UWORD input) override { mCalls << QString("mute %1").arg(input); }
    void UnMuteInput(UWORD input) override { mCalls << QString("unmute %1").arg(input); }
    void SetHardwareOffline(bool) override {}
    cAnalogueInput* GetAnalogueInput(UWORD input) const override
    {
        if (input != 0)
        {
            TRACE_ERROR("Invalid Port Number %d", input);
            return nullptr;
        }
        return mInput;
    }

    cAnalogueInput* mInput = nullptr;
    QStringList mCalls;
};

SWORD SignedWordAt(const QByteArray& data, int index = 0)
{
    return SWORD((UBYTE(data[index]) << 8) | UBYTE(data[index + 1]));
}
} // namespace

class tst_AnalogueInput : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void freshStorageLoadsDefaultsAndAppliesThemInOrder();
    void storedSettingsSurviveRestart();
    void trackedGainSendsWholeDbDeltaAndQuietGainMovesReference();
    void gainIsPassedOnToOthersAndEchoedOnItsTwin();
    void padChangeMutesSwitchesAndUnmutesAtTheirTicks();
    void secondChangeRestartsTheSequence();
    void unchangedSwitchIsPassedOnWithoutSequence();
    void nonBooleanByteIsTracedAndReadAsTrue();
    void statusSetThatChangesNothingStillMarksChanged();
    void relativeUpdateIsLimited_data();
    void relativeUpdateIsLimited();
    void relativeUpdateWithUnreadableBlockFails();
    void recallFilterSkipsOnlyTheIfNotSafedSet();
    void wrongVersionIsTracedAndChangesNothing();
    void shortMessagesAreTracedAndDropped_data();
    void shortMessagesAreTracedAndDropped();
    void resetLoadsDefaultsAtOnceAndReportsDelta();
    void trackedStatusSetReportsDelta();
    void newSubscriberGetsCurrentValue();
    void midiChangesLeaveTrackingAlone();
    void midiWithInvalidNumberIsTraced();
    void goingOnlineRestoresAndReportsSnapshot();

private:
    static constexpr long long IMAGE_SIZE = 4096;

    static QByteArray Status(GAIN gain, UBYTE pad, UBYTE phantom, UBYTE version = 1)
    {
        return Byte(version) + Word(UWORD(gain)) + Byte(pad) + Byte(phantom);
    }

    void CreateInput();
    void Ticks(int count);
    void Send(UWORD method, const QByteArray& data);
    QVector<QByteArray> ReplyData(UWORD method) const { return mSender->Received(method); }

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cRecordingDriver> mDriver;
    std::unique_ptr<cAnalogueInput> mInput;
    std::unique_ptr<cMessageRecorder> mSender;
    std::unique_ptr<cMessageRecorder> mWatcher;
};

void tst_AnalogueInput::init()
{
    mDir.reset(new QTemporaryDir());
    QVERIFY(mDir->isValid());
    mRouter.reset(new cRouterFixture());
    mTraces.reset(new cTraceCapture());
    mStorage.reset(new cNonVolatileStorageManager(mDir->filePath("sram.bin"), IMAGE_SIZE, false, true));
    mDriver.reset(new cRecordingDriver());
    CreateInput();
    mSender.reset(new cMessageRecorder("Sender"));
    mWatcher.reset(new cMessageRecorder("Watcher"));
    for (UWORD method : {GAIN_METHOD, GAIN_QUIET_METHOD, PHANTOM_METHOD, PAD_METHOD, DELTA_METHOD})
    {
        mSender->Subscribe(*mInput, method, false);
        mWatcher->Subscribe(*mInput, method, false);
    }
    mRouter->DeliverPending();
    mDriver->mCalls.clear();
}

void tst_AnalogueInput::cleanup()
{
    mWatcher.reset();
    mSender.reset();
    mInput.reset();
    mDriver.reset();
    mStorage.reset();
    mTraces.reset();
    mRouter.reset();
    mDir.reset();
}

void tst_AnalogueInput::CreateInput()
{
    mInput.reset();
    mInput.reset(new cAnalogueInput(*mStorage, mDriver.get(), 0, "Test Analogue Input"));
    mDriver->mInput = mInput.get();
}

void tst_AnalogueInput::Ticks(int count)
{
    for (int tick = 0; tick < count; ++tick)
    {
        mInput->ActionTick();
    }
}

void tst_AnalogueInput::Send(UWORD method, const QByteArray& data)
{
    mSender->Send(*mInput, method, data);
    mRouter->DeliverPending();
}

void tst_AnalogueInput::freshStorageLoadsDefaultsAndAppliesThemInOrder()
{
    mInput.reset();
    mStorage.reset(new cNonVolatileStorageManager(mDir->filePath("fresh.bin"), IMAGE_SIZE, false, true));
    mDriver->mCalls.clear();
    CreateInput();
    QCOMPARE(mDriver->mCalls, QStringList({"gain 0 6912", "pad 0 0", "phantom 0 0"}));
    QCOMPARE(int(mInput->GetGain()), 0x1B00);
    QVERIFY(!mInput->GetPad());
    QVERIFY(!mInput->GetPhantomPower());
}

void tst_AnalogueInput::storedSettingsSurviveRestart()
{
    Send(GAIN_QUIET_METHOD, Word(GainToUWORD(0x2A80)));
    Send(PAD_METHOD, Byte(1));
    Send(PHANTOM_METHOD, Byte(1));
    mInput.reset();
    mStorage.reset(new cNonVolatileStorageManager(mDir->filePath("sram.bin"), IMAGE_SIZE, false, true));
    mDriver->mCalls.clear();
    CreateInput();
    QCOMPARE(mDriver->mCalls, QStringList({"gain 0 10880", "pad 0 1", "phantom 0 1"}));
}

void tst_AnalogueInput::trackedGainSendsWholeDbDeltaAndQuietGainMovesReference()
{
    Send(GAIN_METHOD, Word(GainToUWORD(0x1E80)));
    QCOMPARE(mWatcher->Received(DELTA_METHOD).size(), 1);
    QCOMPARE(int(SignedWordAt(mWatcher->Received(DELTA_METHOD)[0])), -768);
    QCOMPARE(mDriver->mCalls, QStringList({"gain 0 7808"}));

    Send(GAIN_QUIET_METHOD, Word(GainToUWORD(0x1B00)));
    QCOMPARE(mWatcher->Received(DELTA_METHOD).size(), 1);
    // The reference followed the quiet change, so going back reports nothing.
    Send(GAIN_METHOD, Word(GainToUWORD(0x1B40)));
    QCOMPARE(mWatcher->Received(DELTA_METHOD).size(), 1);
    Send(GAIN_METHOD, Word(GainToUWORD(0x1900)));
    QCOMPARE(mWatcher->Received(DELTA_METHOD).size(), 2);
    QCOMPARE(int(SignedWordAt(mWatcher->Received(DELTA_METHOD)[1])), 0x200);
}

void tst_AnalogueInput::gainIsPassedOnToOthersAndEchoedOnItsTwin()
{
    const UWORD word = GainToUWORD(0x2000);
    Send(GAIN_METHOD, Word(word));
    // The sender already knows what it sent; the twin parameter goes to all.
    QCOMPARE(mSender->Received(GAIN_METHOD).size(), 0);
    QCOMPARE(mSender->Received(GAIN_QUIET_METHOD), QVector<QByteArray>({Word(word)}));
    QCOMPARE(mWatcher->Received(GAIN_METHOD), QVector<QByteArray>({Word(word)}));
    QCOMPARE(mWatcher->Received(GAIN_QUIET_METHOD), QVector<QByteArray>({Word(word)}));
    QVERIFY(mInput->IsChanged());
}

void tst_AnalogueInput::padChangeMutesSwitchesAndUnmutesAtTheirTicks()
{
    Send(PAD_METHOD, Byte(1));
    QVERIFY(mDriver->mCalls.isEmpty());
    QStringList timeline;
    for (int tick = 1; tick <= 40; ++tick)
    {
        mDriver->mCalls.clear();
        mInput->ActionTick();
        for (const QString& call : mDriver->mCalls)
        {
            timeline << QString("%1: %2").arg(tick).arg(call);
        }
    }
    QCOMPARE(timeline, QStringList({"1: mute 0", "6: phantom 0 0", "6: pad 0 1", "26: unmute 0"}));
    QCOMPARE(mWatcher->Received(PAD_METHOD), QVector<QByteArray>({Byte(1)}));
}

void tst_AnalogueInput::secondChangeRestartsTheSequence()
{
    Send(PAD_METHOD, Byte(1));
    Ticks(3);
    Send(PHANTOM_METHOD, Byte(1));
    mDriver->mCalls.clear();
    Ticks(1);
    QCOMPARE(mDriver->mCalls, QStringList({"mute 0"}));
    Ticks(4);
    QCOMPARE(mDriver->mCalls, QStringList({"mute 0"}));
    Ticks(1);
    QCOMPARE(mDriver->mCalls, QStringList({"mute 0", "phantom 0 1", "pad 0 1"}));
}

void tst_AnalogueInput::unchangedSwitchIsPassedOnWithoutSequence()
{
    Send(PHANTOM_METHOD, Byte(0));
    Ticks(30);
    QVERIFY(mDriver->mCalls.isEmpty());
    QVERIFY(!mInput->IsChanged());
    QCOMPARE(mWatcher->Received(PHANTOM_METHOD), QVector<QByteArray>({Byte(0)}));
}

void tst_AnalogueInput::nonBooleanByteIsTracedAndReadAsTrue()
{
    Send(PHANTOM_METHOD, Byte(2));
    QCOMPARE(mTraces->CountErrors("Bad conversion to boolean"), 1);
    QVERIFY(mInput->GetPhantomPower());
}

void tst_AnalogueInput::statusSetThatChangesNothingStillMarksChanged()
{
    Send(M_CURRENT_STORE_TRACKING_CHANGES, Byte(1));
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, QByteArray());
    QCOMPARE(ReplyData(M_REPLY_FAIL).size(), 1);

    Send(M_ALL_SET_CURRENT_STORE, Status(0x1B00, 0, 0));
    QVERIFY(mDriver->mCalls.isEmpty());
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, QByteArray());
    QCOMPARE(ReplyData(M_REPLY_OK), QVector<QByteArray>({Status(0x1B00, 0, 0)}));
}

void tst_AnalogueInput::relativeUpdateIsLimited_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("oldGain");
    QTest::addColumn<int>("newGain");
    QTest::addColumn<int>("answer");

    QTest::newRow("above +60 dB") << 0x3900 << 0x1400 << 0x1A00 << 0x3C00;
    QTest::newRow("below +5 dB") << 0x0800 << 0x2000 << 0x1A00 << 0x0500;
    QTest::newRow("inside") << 0x2000 << 0x1000 << 0x1280 << 0x2280;
}

void tst_AnalogueInput::relativeUpdateIsLimited()
{
    QFETCH(int, current);
    QFETCH(int, oldGain);
    QFETCH(int, newGain);
    QFETCH(int, answer);
    Send(GAIN_QUIET_METHOD, Word(GainToUWORD(GAIN(current))));
    Send(PAD_METHOD, Byte(1));
    Send(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, Status(GAIN(oldGain), 0, 1) + Status(GAIN(newGain), 0, 1));
    QCOMPARE(ReplyData(M_REPLY_OK), QVector<QByteArray>({Status(GAIN(answer), 1, 0)}));
    QCOMPARE(int(mInput->GetGain()), current);
}

void tst_AnalogueInput::relativeUpdateWithUnreadableBlockFails()
{
    Send(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, Status(0x1000, 0, 0) + Status(0x1200, 0, 0, 2));
    QCOMPARE(mTraces->CountErrors("Mismatched version numbers"), 1);
    QCOMPARE(ReplyData(M_REPLY_FAIL).size(), 1);
    QCOMPARE(ReplyData(M_REPLY_OK).size(), 0);
}

void tst_AnalogueInput::recallFilterSkipsOnlyTheIfNotSafedSet()
{
    mInput->SetRecallFilter(true);
    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, Status(0x1000, 0, 0));
    QCOMPARE(int(mInput->GetGain()), 0x1B00);
    Send(M_ALL_SET_CURRENT_STORE, Status(0x1000, 0, 0));
    QCOMPARE(int(mInput->GetGain()), 0x1000);
    QCOMPARE(mDriver->mCalls, QStringList({"gain 0 4096"}));
    // A scene recall moves the reference without reporting a delta.
    QCOMPARE(mWatcher->Received(DELTA_METHOD).size(), 0);
    QCOMPARE(mWatcher->Received(GAIN_METHOD), QVector<QByteArray>({Word(GainToUWORD(0x1000))}));
}

void tst_AnalogueInput::wrongVersionIsTracedAndChangesNothing()
{
    Send(M_CURRENT_STORE_TRACKING_CHANGES, Byte(1));
    Send(M_ALL_SET_CURRENT_STORE, Status(0x1000, 1, 1, 2));
    QCOMPARE(mTraces->CountErrors("Mismatched version numbers"), 1);
    QCOMPARE(int(mInput->GetGain()), 0x1B00);
    QVERIFY(!mInput->IsChanged());
    QVERIFY(mDriver->mCalls.isEmpty());
}

void tst_AnalogueInput::shortMessagesAreTracedAndDropped_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QByteArray>("data");

    QTest::newRow("tracked gain") << int(GAIN_METHOD) << Byte(0x9B);
    QTest::newRow("quiet gain") << int(GAIN_QUIET_METHOD) << QByteArray();
    QTest::newRow("pad") << int(PAD_METHOD) << QByteArray();
    QTest::newRow("status") << int(M_ALL_SET_CURRENT_STORE) << Status(0x1000, 1, 1).left(3);
    QTest::newRow("tracked status") << int(cAnalogueInput::SET_STATUS_WITH_TRACKING) << Status(0x1000, 1, 1).left(4);
    QTest::newRow("tracking") << int(M_CURRENT_STORE_TRACKING_CHANGES) << QByteArray();
}

void tst_AnalogueInput::shortMessagesAreTracedAndDropped()
{
    QFETCH(int, method);
    QFETCH(QByteArray, data);
    Send(UWORD(method), data);
    Ticks(30);
    QCOMPARE(mTraces->CountErrors("Short message"), 1);
    QVERIFY(mDriver->mCalls.isEmpty());
    QVERIFY(!mInput->IsChanged());
    QCOMPARE(mWatcher->mReceived.size(), 0);
}

void tst_AnalogueInput::resetLoadsDefaultsAtOnceAndReportsDelta()
{
    Send(GAIN_METHOD, Word(GainToUWORD(0x1E00)));
    Send(PAD_METHOD, Byte(1));
    mDriver->mCalls.clear();
    mWatcher->mReceived.clear();
    Send(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, QByteArray());
    QCOMPARE(mDriver->mCalls, QStringList({"gain 0 6912", "pad 0 0", "phantom 0 0"}));
    QCOMPARE(int(SignedWordAt(mWatcher->Received(DELTA_METHOD).value(0, Word(0)))), 768);
    QCOMPARE(mWatcher->Received(PAD_METHOD), QVector<QByteArray>({Byte(0)}));
    QCOMPARE(mWatcher->Received(GAIN_QUIET_METHOD), QVector<QByteArray>({Word(GainToUWORD(0x1B00))}));
}

void tst_AnalogueInput::trackedStatusSetReportsDelta()
{
    Send(cAnalogueInput::SET_STATUS_WITH_TRACKING, Status(0x2180, 0, 0));
    QCOMPARE(int(mInput->GetGain()), 0x2180);
    QCOMPARE(mWatcher->Received(DELTA_METHOD), QVector<QByteArray>({Word(UWORD(0x1B00 - 0x2100))}));
}

void tst_AnalogueInput::newSubscriberGetsCurrentValue()
{
    cMessageRecorder late("Late");
    late.Subscribe(*mInput, GAIN_METHOD);
    late.Subscribe(*mInput, PAD_METHOD);
    mRouter->DeliverPending();
    QCOMPARE(late.Received(GAIN_METHOD), QVector<QByteArray>({Word(GainToUWORD(0x1B00))}));
    QCOMPARE(late.Received(PAD_METHOD), QVector<QByteArray>({Byte(0)}));
}

void tst_AnalogueInput::midiChangesLeaveTrackingAlone()
{
    Send(M_CURRENT_STORE_TRACKING_CHANGES, Byte(1));
    mDriver->MIDISetGain(0, 0x2400);
    mDriver->MIDISetPad(0, false);
    mRouter->DeliverPending();
    QVERIFY(!mInput->IsChanged());
    QCOMPARE(mWatcher->Received(DELTA_METHOD).size(), 0);
    QCOMPARE(mWatcher->Received(GAIN_METHOD), QVector<QByteArray>({Word(GainToUWORD(0x2400))}));
    QCOMPARE(mDriver->MIDIGetGain(0), GAIN(0x2400));
    // Even an unchanged MIDI pad runs the sequence.
    mDriver->mCalls.clear();
    Ticks(1);
    QCOMPARE(mDriver->mCalls, QStringList({"mute 0"}));
}

void tst_AnalogueInput::midiWithInvalidNumberIsTraced()
{
    mDriver->MIDISetPad(64, true);
    mDriver->SetRecallFilter(64, true);
    QCOMPARE(mTraces->CountErrors("Invalid Port Number 64"), 2);
    QVERIFY(!mDriver->MIDIGetPad(64));
    QVERIFY(!mInput->GetRecallFilter());
    QVERIFY(!mInput->GetPad());
}

void tst_AnalogueInput::goingOnlineRestoresAndReportsSnapshot()
{
    mInput->SetOffline(true);
    Send(GAIN_QUIET_METHOD, Word(GainToUWORD(0x3000)));
    QCOMPARE(int(mInput->GetGain()), 0x3000);
    mWatcher->mReceived.clear();
    mDriver->mCalls.clear();
    mInput->SetOffline(false);
    mRouter->DeliverPending();
    QCOMPARE(int(mInput->GetGain()), 0x1B00);
    QVERIFY(mDriver->mCalls.isEmpty());
    QCOMPARE(mWatcher->Received(GAIN_METHOD), QVector<QByteArray>({Word(GainToUWORD(0x1B00))}));
    QCOMPARE(mWatcher->Received(PAD_METHOD), QVector<QByteArray>({Byte(0)}));
    QCOMPARE(mWatcher->Received(PHANTOM_METHOD), QVector<QByteArray>({Byte(0)}));
}

CZ_TEST_GUILESS_MAIN(tst_AnalogueInput)
#include "tst_AnalogueInput.moc"
