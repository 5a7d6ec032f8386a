#include "Common/Qt/NonVolatileStorageManager.h"
#include "Surface/Core/BankSwitcher.h"
#include "Surface/Core/ChannelListener.h"
#include "Surface/Core/DiagnosticModeManager.h"
#include "Surface/Core/DisplayADriver.h"
#include "Surface/Core/SurfaceHardwareDiscovery.h"
#include "Surface/Core/SwitchLEDUSBDriver.h"
#include "Surface/Core/MasterMIDIStripMatcher.h"
#include "Surface/Core/StripMIDIController.h"
#include "Surface/Core/SurfaceMIDIManager.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/SystemMethods.h"

#include "ReridOdo/RackTestObjects.h"
#include "RouterFixture.h"
#include "SurfaceTestControls.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <memory>

namespace
{
using cStrip = cStripMIDIController;
constexpr UWORD MIDI_DATA_DIRECT = cMIDIManager::PARAMETER_MIDI_DATA_DIRECT;

QByteArray SettingBytes(const cStrip::sCustomMIDIMessage& setting)
{
    return QByteArray(1, char(setting.mLength)) +
           QByteArray(reinterpret_cast<const char*>(setting.mBytes), std::min<int>(setting.mLength, 15));
}

// The default status of strip n: ten settings, then three trigger key modes.
QByteArray DefaultStatus(int n)
{
    QByteArray status(1, 1);
    const int offsets[] = {0, 0, 32, 64, 96, 64, 96, 0, 64, 32};
    for (int control = 0; control < cStrip::NUMBER_OF_MIDI_CONTROLS; ++control)
    {
        status += Bytes({3, control == 0 ? 0xB1 : control < 7 ? 0xB2 : 0x91, n + offsets[control], 0xFF});
    }
    return status + Bytes({0, 0, 0});
}
} // namespace

// "Surface Strip, MIDI nn": the MIDI a strip's controls send through "Surface
// MIDI Manager", the matched MIDI that moves them back, its settings, status
// and storage.
class tst_StripMIDIController : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void defaultsFollowTheStripNumber();
    void faderSendsItsControlChangeOncePerValue();
    void rotariesSendTheirValueUnlessItRepeats_data();
    void rotariesSendTheirValueUnlessItRepeats();
    void triggerKeySendsItsOnValueAtEveryPressAndStaysOff();
    void latchKeySendsOnThenOff();
    void emptySettingSilencesTheControlButKeepsItsValue();
    void newSettingReachesTheMatcherAndChangesTheMessage();
    void settingThatCannotBeWholeIsRefused_data();
    void settingThatCannotBeWholeIsRefused();
    void matchedFaderIsIgnoredForTwentySixTicksAfterALocalMove();
    void matchedKeyValuesFollowTheKeyRule_data();
    void matchedKeyValuesFollowTheKeyRule();
    void matchedRotaryValueIsAnnounced();
    void statusCarriesSettingsAndKeyModes();
    void statusWithAnotherVersionChangesNothing();
    void statusLengthAbove15IsReadAsThree();
    void statusRunningPastItsEndIsRefused();
    void trackingAnswersUnchangedUntilASettingChanges();
    void defaultValuesResetTheValuesNotTheSettings();
    void settingsSurviveARestartAndWrongSentinelsRestoreDefaults();
    void bankPositionShowsTheStripsMIDIValues();

private:
    static constexpr long long IMAGE_SIZE = 0x2000;

    std::unique_ptr<cStrip> MakeStrip(int number)
    {
        char name[32];
        std::snprintf(name, sizeof(name), "Surface Strip, MIDI %02d", number + 1);
        return std::make_unique<cStrip>(name, sStripConfig(MIDI_CHANNEL, UBYTE(number)), nullptr, nullptr,
                                        mStorage.get());
    }
    void Create()
    {
        mStrip1 = MakeStrip(0);
        mStrip6 = MakeStrip(5);
        BuildLinks();
    }
    // Makes the queued links and delivers what they synchronise.
    void BuildLinks()
    {
        mRouter->DeliverPending();
        for (int round = 0; round < 1000 && gSystemBuilder->GetQueued() > 0; ++round)
        {
            mRouter->DeliverPending();
        }
        QCOMPARE(gSystemBuilder->GetQueued(), ULONG(0));
    }
    void Send(cNetObject& to, UWORD method, const QByteArray& data)
    {
        mScreen->Send(to, method, data);
        mRouter->DeliverPending();
    }
    void Deliver() { mRouter->DeliverPending(); }
    QVector<QByteArray> SentMIDI() const { return mMIDIOut->Received(MIDI_DATA_DIRECT); }
    void ReceiveMIDI(const QByteArray& bytes) { Send(*mMIDIManager, cMIDIManager::PARAMETER_MIDI_DATA, bytes); }
    void OpenStorage(bool clear)
    {
        mStorage =
            std::make_unique<cNonVolatileStorageManager>(mDirectory->filePath("sram.bin"), IMAGE_SIZE, clear, true);
    }

    std::unique_ptr<QTemporaryDir> mDirectory;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cSurfaceMIDIManager> mMIDIManager;
    std::unique_ptr<cMessageRecorder> mNameColourManager;
    std::unique_ptr<cMessageRecorder> mSceneSafeManager;
    std::unique_ptr<cMessageRecorder> mMIDIOut;
    std::unique_ptr<cMessageRecorder> mScreen;
    std::unique_ptr<cStrip> mStrip1;
    std::unique_ptr<cStrip> mStrip6;
};

void tst_StripMIDIController::init()
{
    mDirectory = std::make_unique<QTemporaryDir>();
    QVERIFY(mDirectory->isValid());
    mRouter = std::make_unique<cRouterFixture>(true);
    mTraces = std::make_unique<cTraceCapture>();
    OpenStorage(true);
    mMIDIManager = std::make_unique<cSurfaceMIDIManager>();
    mNameColourManager = std::make_unique<cMessageRecorder>("MIDI Strip Name Colour Manager");
    mSceneSafeManager = std::make_unique<cMessageRecorder>("Surface Scene Safe Manager");
    mMIDIOut = std::make_unique<cMessageRecorder>("Test MIDI Output");
    mScreen = std::make_unique<cMessageRecorder>("Test MIDI Strip Page");
    mMIDIOut->Subscribe(*mMIDIManager, MIDI_DATA_DIRECT, false);
    Deliver();
}

void tst_StripMIDIController::cleanup()
{
    mStrip6.reset();
    mStrip1.reset();
    mScreen.reset();
    mMIDIOut.reset();
    mSceneSafeManager.reset();
    mNameColourManager.reset();
    mMIDIManager.reset();
    mStorage.reset();
    mTraces.reset();
    mRouter.reset();
    mDirectory.reset();
}

void tst_StripMIDIController::defaultsFollowTheStripNumber()
{
    Create();
    QCOMPARE(SettingBytes(mStrip6->GetSetting(cStrip::MIDI_FADER)), Bytes({3, 0xB1, 5, 0xFF}));
    QCOMPARE(SettingBytes(mStrip6->GetSetting(cStrip::MIDI_PAN_ROTARY)), Bytes({3, 0xB2, 37, 0xFF}));
    QCOMPARE(SettingBytes(mStrip6->GetSetting(cStrip::MIDI_CUSTOM_ROTARY_1 + 3)), Bytes({3, 0xB2, 101, 0xFF}));
    QCOMPARE(SettingBytes(mStrip6->GetSetting(cStrip::MIDI_MIX_KEY)), Bytes({3, 0x91, 37, 0xFF}));
    // The matcher took every setting through its link.
    mScreen->Subscribe(*mMIDIManager->GetStripMatcher(), cMIDIStripMatcher::P_FIRST_SETTING + 32 * 9 + 5, true);
    Deliver();
    QCOMPARE(mScreen->Received(cMIDIStripMatcher::P_FIRST_SETTING + 32 * 9 + 5),
             QVector<QByteArray>{Bytes({3, 0x91, 37, 0xFF})});
}

void tst_StripMIDIController::faderSendsItsControlChangeOncePerValue()
{
    Create();
    mScreen->Subscribe(*mStrip1, cStrip::P_FADER_VALUE, false);
    Deliver();

    mStrip1->SurfaceFaderRaw(100, nullptr);
    mStrip1->SurfaceFaderRaw(101, nullptr);
    mStrip1->SurfaceFaderRaw(102, nullptr);
    Deliver();

    QCOMPARE(SentMIDI(), (QVector<QByteArray>{Bytes({0xB1, 0x00, 0x32}), Bytes({0xB1, 0x00, 0x33})}));
    QCOMPARE(mScreen->Received(cStrip::P_FADER_VALUE).size(), 3);
    QCOMPARE(mScreen->Received(cStrip::P_FADER_VALUE).last(), Bytes({0, 102}));
}

void tst_StripMIDIController::rotariesSendTheirValueUnlessItRepeats_data()
{
    QTest::addColumn<int>("rotary");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("controller");
    QTest::addColumn<int>("parameter");
    QTest::newRow("gain") << -2 << 0xB2 << 5 << int(cStrip::P_GAIN_ROTARY_VALUE);
    QTest::newRow("pan") << -1 << 0xB2 << 37 << int(cStrip::P_PAN_ROTARY_VALUE);
    QTest::newRow("custom 1") << 0 << 0xB2 << 69 << int(cStrip::P_FIRST_CUSTOM_ROTARY_VALUE);
    QTest::newRow("custom 4") << 3 << 0xB2 << 101 << int(cStrip::P_FIRST_CUSTOM_ROTARY_VALUE + 3);
}

void tst_StripMIDIController::rotariesSendTheirValueUnlessItRepeats()
{
    QFETCH(int, rotary);
    QFETCH(int, status);
    QFETCH(int, controller);
    QFETCH(int, parameter);
    Create();
    mScreen->Subscribe(*mStrip6, UWORD(parameter), false);
    Deliver();
    for (UWORD value : {UWORD(64), UWORD(64), UWORD(127)})
    {
        if (rotary == -2)
        {
            mStrip6->SurfaceGainRotary(value, nullptr);
        }
        else if (rotary == -1)
        {
            mStrip6->SurfacePanRotary(value, nullptr);
        }
        else
        {
            mStrip6->SurfaceCustomRotaryValue(eCustomRotaryId(rotary), value, nullptr);
        }
    }
    Deliver();
    QCOMPARE(SentMIDI(), (QVector<QByteArray>{Bytes({status, controller, 64}), Bytes({status, controller, 127})}));
    QCOMPARE(mScreen->Received(UWORD(parameter)).size(), 3);
}

void tst_StripMIDIController::triggerKeySendsItsOnValueAtEveryPressAndStaysOff()
{
    Create();
    mScreen->Subscribe(*mStrip1, cStrip::P_MUTE_PRESSED, false);
    Deliver();
    mStrip1->SurfaceMute(true, nullptr);
    mStrip1->SurfaceMute(true, nullptr);
    Deliver();
    QCOMPARE(SentMIDI(), (QVector<QByteArray>{Bytes({0x91, 0x00, 0x7F}), Bytes({0x91, 0x00, 0x7F})}));
    QCOMPARE(mScreen->Received(cStrip::P_MUTE_PRESSED), (QVector<QByteArray>{Bytes({1}), Bytes({1})}));
    QVERIFY(!mStrip1->GetKeyState(0));
}

void tst_StripMIDIController::latchKeySendsOnThenOff()
{
    Create();
    mScreen->Subscribe(*mStrip6, cStrip::P_PAFL_STATE, false);
    Deliver();
    Send(*mStrip6, cStrip::P_FIRST_KEY_MODE + 1, Bytes({1}));

    mStrip6->SurfacePAFL(true, nullptr);
    mStrip6->SurfacePAFL(false, nullptr);
    Deliver();

    QCOMPARE(SentMIDI(), (QVector<QByteArray>{Bytes({0x91, 69, 127}), Bytes({0x91, 69, 63})}));
    QCOMPARE(mScreen->Received(cStrip::P_PAFL_STATE), (QVector<QByteArray>{Bytes({1}), Bytes({0})}));
}

void tst_StripMIDIController::emptySettingSilencesTheControlButKeepsItsValue()
{
    Create();
    mScreen->Subscribe(*mStrip1, cStrip::P_FADER_VALUE, false);
    Deliver();
    Send(*mStrip1, cStrip::P_FIRST_SETTING, Bytes({0}));
    mStrip1->SurfaceFaderRaw(80, nullptr);
    mStrip1->SurfaceGainRotary(3, nullptr);
    Deliver();
    QCOMPARE(SentMIDI(), QVector<QByteArray>{Bytes({0xB2, 0x00, 3})});
    QCOMPARE(mScreen->Received(cStrip::P_FADER_VALUE), QVector<QByteArray>{Bytes({0, 80})});
}

void tst_StripMIDIController::newSettingReachesTheMatcherAndChangesTheMessage()
{
    Create();
    mScreen->Subscribe(*mMIDIManager->GetStripMatcher(), cMIDIStripMatcher::P_FIRST_VALUE + 32 + 5, false);
    Deliver();
    const QByteArray setting = Bytes({5, 0xB3, 0x10, 0xFF, 0x11, 0xFF});
    Send(*mStrip6, cStrip::P_FIRST_SETTING + cStrip::MIDI_GAIN_ROTARY, setting);

    mStrip6->SurfaceGainRotary(9, nullptr);
    ReceiveMIDI(Bytes({0xB3, 0x10, 0x21, 0x11, 0x22}));

    QCOMPARE(SentMIDI(), QVector<QByteArray>{Bytes({0xB3, 0x10, 9, 0x11, 9})});
    QCOMPARE(mScreen->Received(cMIDIStripMatcher::P_FIRST_VALUE + 32 + 5), QVector<QByteArray>{Bytes({0x21})});
}

void tst_StripMIDIController::settingThatCannotBeWholeIsRefused_data()
{
    QTest::addColumn<QByteArray>("setting");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("fewer bytes than its length") << Bytes({4, 0xB1, 0x07, 0xFF});
    QTest::newRow("length 16") << Bytes({16, 0xB1, 0x07, 0xFF, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
}

void tst_StripMIDIController::settingThatCannotBeWholeIsRefused()
{
    QFETCH(QByteArray, setting);
    Create();
    const UWORD matcherSetting = cMIDIStripMatcher::P_FIRST_SETTING + 5;
    mScreen->Subscribe(*mMIDIManager->GetStripMatcher(), matcherSetting, false);
    Deliver();

    Send(*mStrip6, cStrip::P_FIRST_SETTING, setting);

    QCOMPARE(SettingBytes(mStrip6->GetSetting(cStrip::MIDI_FADER)), Bytes({3, 0xB1, 5, 0xFF}));
    QVERIFY(mScreen->Received(matcherSetting).isEmpty());
    QCOMPARE(mTraces->CountErrors("Corrupt CustomMIDI Message"), 1);
    mStrip6->SurfaceFaderRaw(20, nullptr);
    Deliver();
    QCOMPARE(SentMIDI(), QVector<QByteArray>{Bytes({0xB1, 5, 10})});
}

void tst_StripMIDIController::matchedFaderIsIgnoredForTwentySixTicksAfterALocalMove()
{
    Create();
    const UWORD matched = cMIDIStripMatcher::P_FIRST_VALUE + 5;
    mScreen->Subscribe(*mMIDIManager->GetStripMatcher(), matched, false);
    mScreen->Subscribe(*mStrip6, cStrip::P_FADER_VALUE, false);
    Deliver();

    mStrip6->SurfaceFaderRaw(40, nullptr);
    ReceiveMIDI(Bytes({0xB1, 0x05, 0x10, 0x05, 0x20}));
    QCOMPARE(mScreen->Received(matched), (QVector<QByteArray>{Bytes({0x10}), Bytes({0x20})}));
    QCOMPARE(int(mStrip6->GetSetting(cStrip::MIDI_FADER).mLastValue), 20);

    for (int tick = 0; tick < 25; ++tick)
    {
        mStrip6->ActionTick();
    }
    ReceiveMIDI(Bytes({0x05, 0x30}));
    QCOMPARE(int(mStrip6->GetSetting(cStrip::MIDI_FADER).mLastValue), 20);

    mStrip6->ActionTick();
    ReceiveMIDI(Bytes({0x05, 0x31}));
    QCOMPARE(int(mStrip6->GetSetting(cStrip::MIDI_FADER).mLastValue), 0x31);
    QCOMPARE(mScreen->Received(cStrip::P_FADER_VALUE), (QVector<QByteArray>{Bytes({0, 40}), Bytes({0, 0x62})}));
    // Matched values are not sent back out.
    QCOMPARE(SentMIDI(), QVector<QByteArray>{Bytes({0xB1, 5, 20})});
}

void tst_StripMIDIController::matchedKeyValuesFollowTheKeyRule_data()
{
    QTest::addColumn<QVector<int>>("values");
    QTest::addColumn<QVector<int>>("states");
    QTest::newRow("0 keeps, 64 on, 63 off") << QVector<int>{0, 64, 0, 63} << QVector<int>{0, 1, 1, 0};
    QTest::newRow("127 on, 128 keeps, 1 off") << QVector<int>{127, 128, 1} << QVector<int>{1, 1, 0};
}

void tst_StripMIDIController::matchedKeyValuesFollowTheKeyRule()
{
    QFETCH(QVector<int>, values);
    QFETCH(QVector<int>, states);
    Create();
    mScreen->Subscribe(*mStrip1, cStrip::P_MIX_STATE, false);
    Deliver();
    for (int index = 0; index < values.size(); ++index)
    {
        Send(*mStrip1, cStrip::P_FIRST_MATCHED_VALUE + cStrip::MIDI_MIX_KEY, Bytes({values[index]}));
        QCOMPARE(int(mStrip1->GetKeyState(2)), states[index]);
    }
    QCOMPARE(mScreen->Received(cStrip::P_MIX_STATE).size(), values.size());
    QVERIFY(SentMIDI().isEmpty());
}

void tst_StripMIDIController::matchedRotaryValueIsAnnounced()
{
    Create();
    mScreen->Subscribe(*mStrip1, cStrip::P_PAN_ROTARY_VALUE, false);
    Deliver();
    ReceiveMIDI(Bytes({0xB2, 32, 0x45}));
    QCOMPARE(mScreen->Received(cStrip::P_PAN_ROTARY_VALUE), QVector<QByteArray>{Bytes({0, 0x45})});
    // The value came from outside, so turning the rotary to it sends nothing.
    mStrip1->SurfacePanRotary(0x45, nullptr);
    Deliver();
    QVERIFY(SentMIDI().isEmpty());
}

void tst_StripMIDIController::statusCarriesSettingsAndKeyModes()
{
    Create();
    Send(*mStrip6, M_ALL_GET_CURRENT_STORE, QByteArray());
    QCOMPARE(mScreen->Received(M_REPLY_OK), QVector<QByteArray>{DefaultStatus(5)});

    mScreen->Subscribe(*mStrip1, cStrip::P_FIRST_SETTING + 2, false);
    mScreen->Subscribe(*mStrip1, cStrip::P_FIRST_KEY_MODE, false);
    Deliver();
    QByteArray status = DefaultStatus(5);
    status.replace(9, 4, Bytes({2, 0xC4, 0xFF}));
    status[status.size() - 3] = 1;
    Send(*mStrip1, M_ALL_SET_CURRENT_STORE, status);

    QCOMPARE(SettingBytes(mStrip1->GetSetting(cStrip::MIDI_PAN_ROTARY)), Bytes({2, 0xC4, 0xFF}));
    QCOMPARE(mScreen->Received(cStrip::P_FIRST_SETTING + 2), QVector<QByteArray>{Bytes({2, 0xC4, 0xFF})});
    QCOMPARE(mScreen->Received(cStrip::P_FIRST_KEY_MODE), QVector<QByteArray>{Bytes({1})});
    mScreen->mReceived.clear();
    Send(*mStrip1, M_ALL_GET_CURRENT_STORE, QByteArray());
    QCOMPARE(mScreen->Received(M_REPLY_OK), QVector<QByteArray>{status});
}

void tst_StripMIDIController::statusWithAnotherVersionChangesNothing()
{
    Create();
    QByteArray status = DefaultStatus(9);
    status[0] = 2;
    Send(*mStrip1, M_ALL_SET_CURRENT_STORE, status);
    QCOMPARE(mTraces->CountErrors("Mismatch version numbers"), 1);
    QCOMPARE(SettingBytes(mStrip1->GetSetting(cStrip::MIDI_FADER)), Bytes({3, 0xB1, 0, 0xFF}));
}

void tst_StripMIDIController::statusLengthAbove15IsReadAsThree()
{
    Create();
    QByteArray status = DefaultStatus(0);
    status[1] = char(200);
    status[2] = char(0xB5);
    Send(*mStrip1, M_ALL_SET_CURRENT_STORE, status);
    QCOMPARE(mTraces->CountErrors("Corrupt CustomMIDI Message"), 1);
    QCOMPARE(SettingBytes(mStrip1->GetSetting(cStrip::MIDI_FADER)), Bytes({3, 0xB5, 0, 0xFF}));
}

void tst_StripMIDIController::statusRunningPastItsEndIsRefused()
{
    Create();
    QByteArray status = DefaultStatus(0);
    status[2] = char(0xB7);
    // Into the mix key's setting.
    status.chop(5);
    Send(*mStrip1, M_ALL_SET_CURRENT_STORE, status);
    QCOMPARE(mTraces->CountErrors("Corrupt CustomMIDI Message"), 1);
    QCOMPARE(SettingBytes(mStrip1->GetSetting(cStrip::MIDI_FADER)), Bytes({3, 0xB1, 0, 0xFF}));
}

void tst_StripMIDIController::trackingAnswersUnchangedUntilASettingChanges()
{
    Create();
    Send(*mStrip1, M_CURRENT_STORE_TRACKING_CHANGES, Bytes({1}));
    Send(*mStrip1, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, QByteArray());
    QCOMPARE(mScreen->Received(M_REPLY_FAIL), QVector<QByteArray>{QByteArray()});
    QVERIFY(mScreen->Received(M_REPLY_OK).isEmpty());

    Send(*mStrip1, cStrip::P_FIRST_SETTING + 9, Bytes({1, 0xF8}));
    Send(*mStrip1, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, QByteArray());
    QCOMPARE(mScreen->Received(M_REPLY_OK).size(), 1);
    QCOMPARE(mScreen->Received(M_REPLY_FAIL).size(), 1);
}

void tst_StripMIDIController::defaultValuesResetTheValuesNotTheSettings()
{
    Create();
    Send(*mStrip1, cStrip::P_FIRST_KEY_MODE, Bytes({1}));
    mStrip1->SurfaceMute(true, nullptr);
    mStrip1->SurfaceFaderRaw(60, nullptr);
    mStrip1->SurfacePanRotary(5, nullptr);
    Deliver();
    mMIDIOut->mReceived.clear();

    Send(*mStrip1, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, QByteArray());

    // Off for every key, then the fader and the pan rotary; the others were at 0 already.
    QCOMPARE(SentMIDI(), (QVector<QByteArray>{Bytes({0x91, 0, 63}), Bytes({0x91, 64, 63}), Bytes({0x91, 32, 63}),
                                              Bytes({0xB1, 0, 0}), Bytes({0xB2, 32, 0})}));
    QVERIFY(!mStrip1->GetKeyState(0));
    QVERIFY(mStrip1->GetKeyMode(0));
}

void tst_StripMIDIController::settingsSurviveARestartAndWrongSentinelsRestoreDefaults()
{
    Create();
    Send(*mStrip6, cStrip::P_FIRST_SETTING + 7, Bytes({2, 0xC9, 0xFF}));
    Send(*mStrip6, cStrip::P_FIRST_KEY_MODE + 2, Bytes({1}));
    mStrip6->SurfaceFaderRaw(90, nullptr);
    mStrip6.reset();
    mStrip1.reset();
    OpenStorage(false);

    Create();
    QCOMPARE(SettingBytes(mStrip6->GetSetting(cStrip::MIDI_MUTE_KEY)), Bytes({2, 0xC9, 0xFF}));
    QVERIFY(mStrip6->GetKeyMode(2));
    QCOMPARE(int(mStrip6->GetSetting(cStrip::MIDI_FADER).mLastValue), 45);

    mStrip6.reset();
    mStrip1.reset();
    mStorage.reset();
    QFile image(mDirectory->filePath("sram.bin"));
    QVERIFY(image.open(QIODevice::ReadWrite));
    image.write(QByteArray(2, '\0'));
    image.close();
    OpenStorage(false);
    Create();
    QCOMPARE(SettingBytes(mStrip1->GetSetting(cStrip::MIDI_MUTE_KEY)), Bytes({3, 0x91, 0, 0xFF}));
    QCOMPARE(SettingBytes(mStrip6->GetSetting(cStrip::MIDI_MUTE_KEY)), Bytes({2, 0xC9, 0xFF}));
}

void tst_StripMIDIController::bankPositionShowsTheStripsMIDIValues()
{
    cSurfaceHardwareDiscovery hardware(nullptr);
    cDiagnosticModeManager diagnostics("Diagnostic Mode Manager", hardware);
    cSwitchLEDUSBDriver switchLEDs(hardware, nullptr, false, &diagnostics);
    std::unique_ptr<cDisplayADriver> boards[3];
    cDisplayADriver* displays[3] = {};
    for (int board = 0; board < 3; ++board)
    {
        boards[board] = std::make_unique<cDisplayADriver>(nullptr, UBYTE(board));
        displays[board] = boards[board].get();
    }
    cBankSwitcher bank("Channel Left Bank Switcher", nullptr, &switchLEDs, BANK_LEFT, displays, *mStorage, 12, 0, 6,
                       nullptr, UNIT_TYPE_KS3);
    Create();
    mStrip6->SurfaceGainRotary(30, nullptr);
    mStrip6->SurfaceFaderRaw(120, nullptr);
    Deliver();
    mMIDIOut->mReceived.clear();

    cChannelListener* listener = bank.GetListener(2);
    mStrip6->Connect(listener);
    QCOMPARE(QString::fromStdString(listener->GetTop1Text()), QString("MIDI"));
    QCOMPARE(int(listener->GetGainRotaryUpper()), 127);
    QCOMPARE(int(listener->GetGainRotaryValue()), 30);
    QCOMPARE(int(listener->GetCustomRotaryRangeUpper(CUSTOM_ROTARY_4)), 127);
    QCOMPARE(listener->GetPrePostMode(), SHIFT_MODE_HIDDEN);

    listener->SurfaceGainRotary(70);
    Deliver();
    QCOMPARE(SentMIDI(), QVector<QByteArray>{Bytes({0xB2, 5, 70})});
    QCOMPARE(QString::fromStdString(listener->GetDisplayText()), QString("   70"));

    // Matched MIDI moves the position's rotary back.
    ReceiveMIDI(Bytes({0xB2, 5, 12}));
    QCOMPARE(int(listener->GetGainRotaryValue()), 12);
    mStrip6.reset();
}

CZ_TEST_GUILESS_MAIN(tst_StripMIDIController)
#include "tst_StripMIDIController.moc"
