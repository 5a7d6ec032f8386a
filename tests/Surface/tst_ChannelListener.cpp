#include "Common/Qt/NonVolatileStorageManager.h"
#include "Surface/Core/BankSwitcher.h"
#include "Surface/Core/ChannelGRMeterDisplay.h"
#include "Surface/Core/ChannelListener.h"
#include "Surface/Core/ChannelStripControl.h"
#include "Surface/Core/DiagnosticModeManager.h"
#include "Surface/Core/DisplayADriver.h"
#include "Surface/Core/SurfaceHardwareDiscovery.h"
#include "Surface/Core/SwitchLEDUSBDriver.h"

#include "RouterFixture.h"
#include "SurfaceTestControls.h"
#include "TVNet/Core/RegistryRouter.h"
#include "DisplayChecks.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <memory>

namespace
{
cChannelStripControl* MakeStrip(const char* name, eChannelStripType type, UBYTE number)
{
    return new cChannelStripControl(name, cChannelStripControl::NUMBER_OF_PARAMETERS, false, sStripConfig(type, number),
                                    nullptr, nullptr);
}

// A strip that keeps the mutes the listener forwards.
class cMuteStrip : public cChannelStripControl
{
public:
    explicit cMuteStrip(const char* name)
        : cChannelStripControl(name, NUMBER_OF_PARAMETERS, false, sStripConfig(INPUT_CHANNEL, 0), nullptr, nullptr)
    {
    }
    void SurfaceMute(bool on, cChannelListener* source) override
    {
        mMutes.append(on);
        mSource = source;
    }
    QVector<bool> mMutes;
    cChannelListener* mSource = nullptr;
};
} // namespace

class tst_ChannelListener : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void connectingMovesTheListener();
    void connectingTwiceKeepsOneEntryAndPushesAgain();
    void destroyedStripLeavesItsListenersEmpty();
    void actionsReachOnlyTheConnectedStrip();
    void panRotaryIsKeptWithoutAStrip();
    void peakLEDIsWrittenEveryTimeButPublishedOnChange();
    void mixChannelIconTexts_data();
    void mixChannelIconTexts();
    void gainText_data();
    void gainText();
    void gainTextNeedsRoom();
    void unknownCustomRotaryIsTracedAndNotSent();
    void unknownLowerDisplayIsTracedButPublished();
    void gainReductionLightsSteps_data();
    void gainReductionLightsSteps();
    void switchDriverMakesOneMeterPerStrip();
    void stripDropsShortEngineMessages();
    void stripFollowsPeaksAndDCAs();

private:
    static constexpr long long IMAGE_SIZE = 1 << 16;
    using cBank = cBankSwitcher;

    UBYTE GRStep(bool reduced, SWORD value);

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cSurfaceHardwareDiscovery> mHardware;
    std::unique_ptr<cDiagnosticModeManager> mDiagnostics;
    std::unique_ptr<cSwitchLEDUSBDriver> mSwitchLEDs;
    std::unique_ptr<cDisplayADriver> mDisplayBoards[3];
    cDisplayADriver* mDisplays[3] = {};
    std::unique_ptr<cBank> mBank;
    std::unique_ptr<cTestControl> mWatcher;
};

void tst_ChannelListener::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    mRouter = std::make_unique<cRouterFixture>();
    mTraces = std::make_unique<cTraceCapture>();
    mStorage = std::make_unique<cNonVolatileStorageManager>(mDir->filePath("sram.bin"), IMAGE_SIZE, false, false);
    mHardware = std::make_unique<cSurfaceHardwareDiscovery>(nullptr);
    mDiagnostics = std::make_unique<cDiagnosticModeManager>("Diagnostic Mode Manager", *mHardware);
    mSwitchLEDs = std::make_unique<cSwitchLEDUSBDriver>(*mHardware, nullptr, false, mDiagnostics.get());
    for (int board = 0; board < 3; ++board)
    {
        mDisplayBoards[board] = std::make_unique<cDisplayADriver>(nullptr, UBYTE(board));
        mDisplays[board] = mDisplayBoards[board].get();
    }
    mBank = std::make_unique<cBank>("Channel Left Bank Switcher", nullptr, mSwitchLEDs.get(), BANK_LEFT, mDisplays,
                                    *mStorage, 12, 0, 6, nullptr, UNIT_TYPE_KS3);
    mWatcher = std::make_unique<cTestControl>("Watcher", 1);
}

void tst_ChannelListener::cleanup()
{
    mWatcher.reset();
    mBank.reset();
    for (auto& board : mDisplayBoards)
    {
        board.reset();
    }
    mSwitchLEDs.reset();
    mDiagnostics.reset();
    mHardware.reset();
    mStorage.reset();
    mTraces.reset();
    mRouter.reset();
    mDir.reset();
}

void tst_ChannelListener::connectingMovesTheListener()
{
    std::unique_ptr<cChannelStripControl> first(MakeStrip("Strip A", INPUT_CHANNEL, 0));
    std::unique_ptr<cChannelStripControl> second(MakeStrip("Strip B", INPUT_CHANNEL, 1));
    second->SetHasMicPre(true);
    cChannelListener* listener = mBank->GetListener(2);
    first->Connect(listener);
    QCOMPARE(listener->GetStrip(), first.get());
    QCOMPARE(listener->GetGainRotaryLower(), UWORD(0x6800));
    second->Connect(listener);
    QCOMPARE(listener->GetStrip(), second.get());
    QVERIFY(first->GetListeners().empty());
    QCOMPARE(second->GetListeners().size(), size_t(1));
    QCOMPARE(listener->GetGainRotaryLower(), UWORD(0x8500));
    QCOMPARE(listener->GetGainRotaryUpper(), UWORD(0xBC00));
    listener->Disconnect();
    QVERIFY(second->GetListeners().empty());
}

void tst_ChannelListener::connectingTwiceKeepsOneEntryAndPushesAgain()
{
    std::unique_ptr<cChannelStripControl> strip(MakeStrip("Strip A", INPUT_CHANNEL, 0));
    cChannelListener* listener = mBank->GetListener(0);
    mWatcher->Subscribe(*mBank, cBank::P_GAIN_ROTARY_RANGE, false);
    mRouter->DeliverPending();
    strip->Connect(listener);
    strip->Connect(listener);
    mRouter->DeliverPending();
    QCOMPARE(strip->GetListeners().size(), size_t(1));
    QCOMPARE(mWatcher->Received(cBank::P_GAIN_ROTARY_RANGE).size(), 2);
    listener->Disconnect();
}

void tst_ChannelListener::destroyedStripLeavesItsListenersEmpty()
{
    std::unique_ptr<cMuteStrip> strip(new cMuteStrip("Strip A"));
    cChannelListener* listener = mBank->GetListener(4);
    strip->Connect(listener);
    strip.reset();
    QCOMPARE(listener->GetStrip(), static_cast<cChannelStripControl*>(nullptr));
    listener->SurfaceMute(true);
    listener->SurfaceFader(0x8000);
}

void tst_ChannelListener::actionsReachOnlyTheConnectedStrip()
{
    cMuteStrip strip("Strip A");
    cChannelListener* listener = mBank->GetListener(1);
    listener->SurfaceMute(true);
    QVERIFY(strip.mMutes.isEmpty());
    strip.Connect(listener);
    listener->SurfaceMute(true);
    QCOMPARE(strip.mMutes, QVector<bool>({true}));
    QCOMPARE(strip.mSource, listener);
    listener->Disconnect();
}

void tst_ChannelListener::panRotaryIsKeptWithoutAStrip()
{
    cChannelListener* listener = mBank->GetListener(3);
    listener->SurfacePanRotary(60);
    QCOMPARE(listener->GetPanRotaryValue(), UWORD(60));
}

void tst_ChannelListener::peakLEDIsWrittenEveryTimeButPublishedOnChange()
{
    mWatcher->Subscribe(*mBank, cBank::P_PEAKING + 5, false);
    mRouter->DeliverPending();
    cChannelListener* listener = mBank->GetListener(5);
    const int writes = mSwitchLEDs->GetChannelPeakLEDWrites(5);
    listener->SetPeaking(true);
    listener->SetPeaking(true);
    mRouter->DeliverPending();
    QCOMPARE(mSwitchLEDs->GetChannelPeakLEDWrites(5), writes + 2);
    QVERIFY(mSwitchLEDs->GetChannelPeakLED(5));
    QCOMPARE(mWatcher->Received(cBank::P_PEAKING + 5), QVector<QByteArray>({Bytes({1})}));
}

void tst_ChannelListener::mixChannelIconTexts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << 0 << "";
    QTest::newRow("input") << 1 << "Ip";
    QTest::newRow("main") << 8 << "";
    QTest::newRow("DCA") << 13 << "DCA";
    QTest::newRow("in-ear") << 15 << "IEM";
    QTest::newRow("MIDI") << 16 << "";
}

void tst_ChannelListener::mixChannelIconTexts()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    cChannelListener* listener = mBank->GetListener(6);
    listener->SetBottomText("old");
    listener->SetMixChannelIcon(eChannelStripType(type));
    // Position 6 is display 2 of the second board.
    QVERIFY(ShowsText(*mDisplays[1], 2, cChannelListener::LCD_BOTTOM, text.toLatin1().constData()));
}

void tst_ChannelListener::gainText_data()
{
    QTest::addColumn<int>("gain");
    QTest::addColumn<QString>("text");
    QTest::newRow("off") << 0 << "-Inf ";
    QTest::newRow("0 dB") << 0x8000 << "  0.0";
    QTest::newRow("-0.5 dB") << 0x7F80 << " -0.5";
    // -0.04 dB cuts toward zero.
    QTest::newRow("just below 0 dB") << 0x7FF6 << " -0.0";
    QTest::newRow("+10 dB") << 0x8A00 << " 10.0";
}

void tst_ChannelListener::gainText()
{
    QFETCH(int, gain);
    QFETCH(QString, text);
    char buffer[8] = {};
    QVERIFY(cChannelListener::GainToString(UWORD(gain), buffer, sizeof(buffer)));
    QCOMPARE(QString(buffer), text);
}

void tst_ChannelListener::gainTextNeedsRoom()
{
    char buffer[5] = {'x', 'x', 'x', 'x', 0};
    QVERIFY(!cChannelListener::GainToString(0x8000, buffer, sizeof(buffer)));
    QCOMPARE(QString(buffer), QStringLiteral("xxxx"));
    QCOMPARE(mTraces->CountErrors("OutputSize too small"), 1);
}

void tst_ChannelListener::unknownCustomRotaryIsTracedAndNotSent()
{
    mWatcher->Subscribe(*mBank, cBank::P_CUSTOM_ROTARY + 3 * cBank::STRIP_BLOCK + 1, false);
    mRouter->DeliverPending();
    cChannelListener* listener = mBank->GetListener(1);
    listener->SetCustomRotaryValue(eCustomRotaryId(4), 0x1234);
    listener->SetCustomRotaryValue(CUSTOM_ROTARY_4, 0x4321);
    mRouter->DeliverPending();
    QCOMPARE(mTraces->CountErrors("Unknown Custom Rotary ID: 4"), 1);
    QCOMPARE(listener->GetCustomRotaryValue(eCustomRotaryId(4)), UWORD(0));
    QCOMPARE(listener->GetCustomRotaryValue(CUSTOM_ROTARY_4), UWORD(0x4321));
    QCOMPARE(mWatcher->Received(cBank::P_CUSTOM_ROTARY + 3 * cBank::STRIP_BLOCK + 1),
             QVector<QByteArray>({Word(0x4321)}));
}

void tst_ChannelListener::unknownLowerDisplayIsTracedButPublished()
{
    mWatcher->Subscribe(*mBank, cBank::P_LOWER_DISPLAY, false);
    mRouter->DeliverPending();
    cChannelListener* listener = mBank->GetListener(0);
    listener->SetLowerDisplay(LOWER_DISPLAY_PAN, 12);
    const auto pan12 = [](cDisplayADriver& display) { display.ShowPan(0, 12); };
    QVERIFY(ShowsEyebrow(*mDisplays[0], 0, pan12));
    listener->SetLowerDisplay(eLowerDisplayType(9), 3);
    mRouter->DeliverPending();
    QCOMPARE(mTraces->CountErrors("Unknown LowerDisplayType"), 1);
    QVERIFY(ShowsEyebrow(*mDisplays[0], 0, pan12));
    QCOMPARE(mWatcher->Received(cBank::P_LOWER_DISPLAY), QVector<QByteArray>({Bytes({3}), Bytes({9})}));
}

UBYTE tst_ChannelListener::GRStep(bool reduced, SWORD value)
{
    cChannelGRMeterDisplay meter("Test GR Meter", mSwitchLEDs.get(), 19, reduced);
    meter.NewMeterValueLog(value, 0);
    return mSwitchLEDs->GetGRMeterStep(19);
}

void tst_ChannelListener::gainReductionLightsSteps_data()
{
    QTest::addColumn<bool>("reduced");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("step");
    QTest::newRow("-1 dB exactly") << false << -256 << 0;
    QTest::newRow("just past -1 dB") << false << -257 << 1;
    QTest::newRow("-5 dB exactly") << false << -1280 << 2;
    QTest::newRow("-20 dB exactly") << false << -5120 << 5;
    QTest::newRow("below -20 dB") << false << -5121 << 6;
    QTest::newRow("reduced, -6 dB exactly") << true << -1536 << 2;
    QTest::newRow("reduced, below -12 dB") << true << -3073 << 4;
    QTest::newRow("reduced, no reduction") << true << 0 << 0;
}

void tst_ChannelListener::gainReductionLightsSteps()
{
    QFETCH(bool, reduced);
    QFETCH(int, value);
    QFETCH(int, step);
    QCOMPARE(int(GRStep(reduced, SWORD(value))), step);
    QCOMPARE(mDiagnostics->GetGRMeters().back(), UBYTE(19));
}

void tst_ChannelListener::switchDriverMakesOneMeterPerStrip()
{
    // The surface model of the test's settings is the KS-1, with 20 strips.
    std::vector<UBYTE> strips;
    for (UBYTE strip = 0; strip < 20; ++strip)
    {
        strips.push_back(strip);
    }
    QCOMPARE(mDiagnostics->GetGRMeters(), strips);
    QVERIFY(gRegistryRouter->FindLocalObject("Control Surface GR Meter 20"));
    QVERIFY(!gRegistryRouter->FindLocalObject("Control Surface GR Meter 21"));
}

void tst_ChannelListener::stripDropsShortEngineMessages()
{
    std::unique_ptr<cChannelStripControl> strip(MakeStrip("Strip A", INPUT_CHANNEL, 0));
    mWatcher->Send(*strip, cChannelStripControl::P_METER_MONO_LEFT, Bytes({0x80, 0}));
    mWatcher->Send(*strip, cChannelStripControl::P_COMP_GR, Bytes({0xFF}));
    mRouter->DeliverPending();
    QCOMPARE(mTraces->CountErrors("Short parameter message dropped"), 2);
}

void tst_ChannelListener::stripFollowsPeaksAndDCAs()
{
    std::unique_ptr<cChannelStripControl> strip(MakeStrip("Strip A", INPUT_CHANNEL, 0));
    mWatcher->Send(*strip, cChannelStripControl::P_PEAK_RIGHT, Bytes({1}));
    mWatcher->Send(*strip, cChannelStripControl::P_LAST_DCA_ASSIGN, Bytes({1}));
    mRouter->DeliverPending();
    QVERIFY(strip->IsPeaking());
    cChannelListener* listener = mBank->GetListener(7);
    strip->Connect(listener);
    QVERIFY(listener->GetInDCAGroup());
    QVERIFY(listener->GetPeaking());
    QVERIFY(mDisplays[1]->GetDCA(3));
    mWatcher->Send(*strip, cChannelStripControl::P_PEAK_RIGHT, Bytes({0}));
    mRouter->DeliverPending();
    QVERIFY(!strip->IsPeaking());
    listener->Disconnect();
}

CZ_TEST_GUILESS_MAIN(tst_ChannelListener)
#include "tst_ChannelListener.moc"
