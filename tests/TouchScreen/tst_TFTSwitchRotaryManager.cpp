#include "ConnectedSurface.h"
#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QZTQtGUIComponents/ProjectFontManager.h"
#include "SurfaceObjectProbe.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TestMain.h"
#include "TouchScreen/Core/TFTSwitchRotaryManager.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TraceCapture.h"

#include <map>
#include <memory>
#include <string>

// The screen-select keys and LEDs of the surface, played by probes, linked to
// the switch rotary manager of a dialog whose user interface is not built.
namespace
{
constexpr const char* KEY_NAMES[] = {
    "Processing",    "Meters",        "FX",     "IO", "Scenes", "Ganging", "Setup RurOdaz",
    "Setup Surface", "Setup Utility", "Routing"};
constexpr int LED_13 = 0x100D;

QByteArray Bytes(std::initializer_list<UBYTE> values)
{
    QByteArray data;
    for (const UBYTE value : values)
    {
        data.append(char(value));
    }
    return data;
}

std::string Switch(int state)
{
    return std::string("Control Surface ") + KEY_NAMES[state] + " Switch";
}

std::string LED(int state)
{
    return std::string("Control Surface ") + KEY_NAMES[state] + " LED";
}
} // namespace

class tst_TFTSwitchRotaryManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void linksKeysLEDsAndTheBankSwitcher_data();
    void linksKeysLEDsAndTheBankSwitcher();
    void ioKeyOnTheIOPageGoesToProcessing();
    void metersKeyOnTheMetersPageOfASettingsScreenGoesHome();
    void processingKeyOnTheProcessingPageDeselectsTheChannel();
    void settingsScreenIgnoresTheProcessingKey();
    void newSubscribersLearnTheStateAndTheLEDs_data();
    void newSubscribersLearnTheStateAndTheLEDs();
    void ledMethodOfEachState_data();
    void ledMethodOfEachState();
    void destructorSwitchesTheCurrentLEDOff();

private:
    void Start(eTouchScreenType type);
    // Delivers the keys' messages and then the page changes they ask for.
    void Deliver();
    void DrainLEDs();
    QList<QByteArray> LEDValues(int state);

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cConnectedSurface> mSurface;
    std::map<std::string, std::unique_ptr<cSurfaceObjectProbe>> mProbes;
    std::unique_ptr<cUserInterfaceDialog> mDialog;
    std::unique_ptr<cTFTSwitchRotaryManager> mManager;
};

void tst_TFTSwitchRotaryManager::initTestCase()
{
    cProjectFontManager::Init(1.0f);
    cTouchScreenFontManager::Init(1.0f);
}

void tst_TFTSwitchRotaryManager::cleanupTestCase()
{
    cTouchScreenFontManager::Cleanup();
}

void tst_TFTSwitchRotaryManager::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mSurface = std::make_unique<cConnectedSurface>("FOH-Rack");
    cUIManagerHolder::CreateInstance();
    // The holder's managers link first.
    mSurface->DeliverPending();
    for (int state = 0; state < int(std::size(KEY_NAMES)); ++state)
    {
        mProbes[Switch(state)] = std::make_unique<cSurfaceObjectProbe>(Switch(state).c_str());
        mProbes[LED(state)] = std::make_unique<cSurfaceObjectProbe>(LED(state).c_str());
    }
    mProbes["Bank Switcher Manager"] = std::make_unique<cSurfaceObjectProbe>("Bank Switcher Manager", 0x20);
}

void tst_TFTSwitchRotaryManager::cleanup()
{
    mManager.reset();
    mDialog.reset();
    mProbes.clear();
    cUIManagerHolder::DeleteInstance();
    mSurface.reset();
    mTraces.reset();
}

void tst_TFTSwitchRotaryManager::Start(eTouchScreenType type)
{
    mDialog = std::make_unique<cUserInterfaceDialog>(type, 2);
    mManager = std::make_unique<cTFTSwitchRotaryManager>(mDialog.get());
    mSurface->DeliverPending();
}

void tst_TFTSwitchRotaryManager::DrainLEDs()
{
    for (int state = 0; state < int(std::size(KEY_NAMES)); ++state)
    {
        LEDValues(state);
    }
}

void tst_TFTSwitchRotaryManager::Deliver()
{
    mSurface->DeliverPending();
    QCoreApplication::processEvents();
    mSurface->DeliverPending();
}

QList<QByteArray> tst_TFTSwitchRotaryManager::LEDValues(int state)
{
    QList<QByteArray> values;
    for (const auto& received : mProbes.at(LED(state))->Take())
    {
        values.append(received.mData);
    }
    return values;
}

void tst_TFTSwitchRotaryManager::linksKeysLEDsAndTheBankSwitcher_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("keys");
    QTest::newRow("unified") << int(UNIFIED_SCREEN) << 10;
    QTest::newRow("settings") << int(SETTINGS_SCREEN) << 9;
}

void tst_TFTSwitchRotaryManager::linksKeysLEDsAndTheBankSwitcher()
{
    QFETCH(int, type);
    QFETCH(int, keys);
    const ULONG made = gSystemBuilder->GetMade();
    Start(eTouchScreenType(type));
    QCOMPARE(gSystemBuilder->GetMade() - made, ULONG(keys + 10 + 1));
    QCOMPARE(mManager->GetTFTState(), TFT_NONE);
    for (int state = 0; state < 10; ++state)
    {
        // The synchronised LED links light nothing in the home state.
        QCOMPARE(LEDValues(state), QList<QByteArray>{Bytes({0})});
        const UWORD subscribers = mProbes.at(Switch(state))->GetNumberOfInformListItems(0x1000);
        QCOMPARE(subscribers, UWORD(state == 0 && type == SETTINGS_SCREEN ? 0 : 1));
    }
    QCOMPARE(mManager->GetNumberOfInformListItems(cTFTSwitchRotaryManager::P_DESELECT_CHANNEL), UWORD(1));
    QCOMPARE(mTraces->Errors(), QStringList());
}

void tst_TFTSwitchRotaryManager::ioKeyOnTheIOPageGoesToProcessing()
{
    Start(UNIFIED_SCREEN);
    LEDValues(TFT_PROCESSING);
    mManager->SetTFTState(TFT_IO);
    mSurface->DeliverPending();
    QCOMPARE(LEDValues(TFT_IO), QList<QByteArray>({Bytes({0}), Bytes({1})}));

    mProbes.at(Switch(TFT_IO))->Change(0x1000, Bytes({1}));
    Deliver();
    QCOMPARE(mManager->GetTFTState(), TFT_PROCESSING);
    QCOMPARE(LEDValues(TFT_IO), QList<QByteArray>{Bytes({0})});
    QCOMPARE(LEDValues(TFT_PROCESSING), QList<QByteArray>{Bytes({1})});
    QVERIFY(mProbes.at("Bank Switcher Manager")->Take().isEmpty());
    // The release changes nothing.
    mProbes.at(Switch(TFT_IO))->Change(0x1000, Bytes({0}));
    Deliver();
    QCOMPARE(mManager->GetTFTState(), TFT_PROCESSING);
    QVERIFY(LEDValues(TFT_PROCESSING).isEmpty());
}

void tst_TFTSwitchRotaryManager::metersKeyOnTheMetersPageOfASettingsScreenGoesHome()
{
    Start(SETTINGS_SCREEN);
    mManager->SetTFTState(TFT_METERS);
    mSurface->DeliverPending();
    DrainLEDs();
    mProbes.at(Switch(TFT_METERS))->Change(0x1000, Bytes({1}));
    Deliver();
    QCOMPARE(mManager->GetTFTState(), TFT_NONE);
    QCOMPARE(LEDValues(TFT_METERS), QList<QByteArray>{Bytes({0})});
    for (int state = 0; state < 10; ++state)
    {
        QVERIFY(state == TFT_METERS || LEDValues(state).isEmpty());
    }
}

void tst_TFTSwitchRotaryManager::processingKeyOnTheProcessingPageDeselectsTheChannel()
{
    Start(UNIFIED_SCREEN);
    mManager->SetTFTState(TFT_PROCESSING);
    mSurface->DeliverPending();
    LEDValues(TFT_PROCESSING);
    mProbes.at(Switch(TFT_PROCESSING))->Change(0x1000, Bytes({1}));
    Deliver();
    QCOMPARE(mManager->GetTFTState(), TFT_PROCESSING);
    QCOMPARE(LEDValues(TFT_PROCESSING), QList<QByteArray>({Bytes({0}), Bytes({1})}));
    const auto deselection = mProbes.at("Bank Switcher Manager")->Take();
    QCOMPARE(deselection.size(), 1);
    QCOMPARE(deselection[0].mMethod, UWORD(0x1005));
    QCOMPARE(deselection[0].mData, Bytes({0, 0, 0}));
}

void tst_TFTSwitchRotaryManager::settingsScreenIgnoresTheProcessingKey()
{
    Start(SETTINGS_SCREEN);
    mManager->SetTFTState(TFT_SCENES);
    mSurface->DeliverPending();
    DrainLEDs();
    SendTo(mManager->GetHandle(), mProbes.at(Switch(TFT_METERS))->GetHandle(), cTFTSwitchRotaryManager::P_FIRST_KEY,
           Bytes({1}));
    // A later key shows the first one was handled and changed nothing.
    mProbes.at(Switch(TFT_FX))->Change(0x1000, Bytes({1}));
    Deliver();
    QCOMPARE(mManager->GetTFTState(), TFT_FX);
    QCOMPARE(LEDValues(TFT_SCENES), QList<QByteArray>{Bytes({0})});
    QVERIFY(LEDValues(TFT_PROCESSING).isEmpty());
    QVERIFY(mProbes.at("Bank Switcher Manager")->Take().isEmpty());
}

void tst_TFTSwitchRotaryManager::newSubscribersLearnTheStateAndTheLEDs_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("parameter");
    QTest::addColumn<int>("expected");
    QTest::newRow("IO LED in state 3") << 3 << 0x1010 << 1;
    QTest::newRow("processing LED in state 12") << 12 << 0x100D << 0;
    QTest::newRow("processing LED in state 0") << 0 << 0x100D << 1;
    QTest::newRow("state 3") << 3 << 0x1000 << 3;
    QTest::newRow("RTA 2 LED in state 11") << 11 << 0x1018 << 1;
}

void tst_TFTSwitchRotaryManager::newSubscribersLearnTheStateAndTheLEDs()
{
    QFETCH(int, state);
    QFETCH(int, parameter);
    QFETCH(int, expected);
    Start(UNIFIED_SCREEN);
    if (state != TFT_NONE)
    {
        mManager->SetTFTState(eTFTSwitchStates(state));
    }
    cSurfaceObjectProbe subscriber("New Subscriber");
    SubscribeTo(mManager->GetHandle(), UWORD(parameter), subscriber.GetHandle(), 0x1003, true);
    mSurface->DeliverPending();
    const auto received = subscriber.Take();
    QCOMPARE(received.size(), 1);
    QCOMPARE(received[0].mMethod, UWORD(0x1003));
    QCOMPARE(received[0].mData, Bytes({UBYTE(expected)}));
}

void tst_TFTSwitchRotaryManager::ledMethodOfEachState_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("method");
    QTest::newRow("processing") << 0 << LED_13;
    QTest::newRow("meters") << 1 << 0x100E;
    QTest::newRow("RTA 2") << 11 << 0x1018;
    QTest::newRow("home") << 12 << LED_13;
    QTest::newRow("unknown") << 40 << LED_13;
    QTest::newRow("negative") << -1 << LED_13;
}

void tst_TFTSwitchRotaryManager::ledMethodOfEachState()
{
    QFETCH(int, state);
    QFETCH(int, method);
    Start(UNIFIED_SCREEN);
    QCOMPARE(int(mManager->GetLEDMethod(eTFTSwitchStates(state))), method);
}

void tst_TFTSwitchRotaryManager::destructorSwitchesTheCurrentLEDOff()
{
    Start(UNIFIED_SCREEN);
    LEDValues(TFT_PROCESSING);
    mManager.reset();
    mSurface->DeliverPending();
    QCOMPARE(LEDValues(TFT_PROCESSING), QList<QByteArray>{Bytes({0})});
}

CZ_TEST_MAIN(tst_TFTSwitchRotaryManager)
#include "tst_TFTSwitchRotaryManager.moc"
