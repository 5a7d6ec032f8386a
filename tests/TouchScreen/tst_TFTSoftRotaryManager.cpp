#include "ConnectedSurface.h"
#include "SurfaceObjectProbe.h"
#include "TVNet/Core/ControlProbe.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TestMain.h"
#include "TouchScreen/Core/TFTSoftRotaryManager.h"
#include "TraceCapture.h"

#include <QSignalSpy>

#include <map>
#include <memory>
#include <string>

namespace
{
constexpr UWORD PAGE_SOURCE_METHODS[] = {cTFTSoftRotaryManager::PROCESSING_PAGE_METHOD,
                                         cTFTSoftRotaryManager::SETTINGS_PAGE_METHOD};
// The page, a range, a value and a delta link per rotary, a ring per rotary,
// a peak LED, an "In" key and an "In" LED per row.
constexpr ULONG RELAY_LINKS = 1 + 2 * (3 * 4 + 3);

std::string Name(const char* screen, const char* row, const char* control)
{
    return std::string("Control Surface ") + screen + " Soft " + row + " " + control;
}

// The surface objects a relay links to, for one screen word.
class cSoftRotarySurface
{
public:
    explicit cSoftRotarySurface(const char* screen)
    {
        for (const char* row : {"Upper", "Lower"})
        {
            for (const char* number : {"1", "2", "3"})
            {
                Add(Name(screen, row, (std::string(number) + " Rotary").c_str()));
                Add(Name(screen, row, (std::string(number) + " Rotary LED").c_str()));
            }
            Add(Name(screen, row, "In Switch"));
            Add(Name(screen, row, "In LED"));
            Add(Name(screen, row, "Peak LED"));
        }
        Add("Soft Rotaries Control Manager");
    }

    cSurfaceObjectProbe& operator[](const std::string& name) { return *mProbes.at(name); }

private:
    void Add(const std::string& name) { mProbes[name] = std::make_unique<cSurfaceObjectProbe>(name.c_str()); }

    std::map<std::string, std::unique_ptr<cSurfaceObjectProbe>> mProbes;
};
} // namespace

class tst_TFTSoftRotaryManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void relayLinksTheScreensObjectsAndPageParameter_data();
    void relayLinksTheScreensObjectsAndPageParameter();
    void ringColourIsSentOnlyWhenItChanges();
    void newRingSubscriberReceivesTheStoredColour();
    void upperRotaryTwoReachesTheSubscribersOfParameterEight();
    void inKeyAndLEDsTravelBetweenSurfaceAndScreen();
    void pageChangesGoBothWays();
    void messagesOutsideTheRelayRangeGoToTheBase_data();
    void messagesOutsideTheRelayRangeGoToTheBase();
    void shortPageMessageIsDropped();
    void syncOfAnUnlinkedParameterIsRefused();
    void unknownScreenTypeAndIndexLeaveTheNameAlone();
    void rotaryNamesFollowRowAndNumber();

private:
    void Start(eTouchScreenType type);
    // A screen's driver subscribed to one of the relay's parameters.
    void SubscribeScreen(UWORD parameter, UWORD method);

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cConnectedSurface> mSurface;
    std::unique_ptr<cSoftRotarySurface> mObjects;
    std::unique_ptr<cTFTSoftRotaryManager> mRelay;
    std::unique_ptr<cSurfaceObjectProbe> mScreen;
};

void tst_TFTSoftRotaryManager::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mSurface = std::make_unique<cConnectedSurface>("FOH-Rack");
    mScreen = std::make_unique<cSurfaceObjectProbe>("Screen Driver Probe", 40);
}

void tst_TFTSoftRotaryManager::cleanup()
{
    mRelay.reset();
    mScreen.reset();
    mObjects.reset();
    mSurface.reset();
    mTraces.reset();
}

void tst_TFTSoftRotaryManager::Start(eTouchScreenType type)
{
    mObjects = std::make_unique<cSoftRotarySurface>(type == PROCESSING_SCREEN ? "Processing" : "Settings");
    mRelay = std::make_unique<cTFTSoftRotaryManager>(type);
    mSurface->DeliverPending();
}

void tst_TFTSoftRotaryManager::SubscribeScreen(UWORD parameter, UWORD method)
{
    cTVNetMessage request(10);
    request.SetDataBufferUWORD(LOCAL_CONNECTION_ID, 0);
    request.SetDataBufferUWORD(mScreen->GetHandle(), 2);
    request.SetDataBufferUWORD(method, 4);
    request.SetDataBufferUWORD(parameter, 6);
    request.SetDataBufferUBYTE(0, 8);
    request.SetDataBufferUBYTE(0, 9);
    request.mConnectionId = LOCAL_CONNECTION_ID;
    request.mDestination = mRelay->GetHandle();
    request.mSource = mScreen->GetHandle();
    request.mMethod = M_OBJECT_ADD_TO_INFORM_LIST;
    gRegistryRouter->PostLocalMessage(request);
    mSurface->DeliverPending();
}

void tst_TFTSoftRotaryManager::relayLinksTheScreensObjectsAndPageParameter_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pageMethod");
    QTest::newRow("processing") << int(PROCESSING_SCREEN) << "TFT Processing Soft Rotary Manager Name" << 0x1006;
    QTest::newRow("settings") << int(SETTINGS_SCREEN) << "TFT Settings Soft Rotary Manager Name" << 0x1007;
    QTest::newRow("unified") << int(UNIFIED_SCREEN) << "TFT Settings Soft Rotary Manager Name" << 0x1007;
}

void tst_TFTSoftRotaryManager::relayLinksTheScreensObjectsAndPageParameter()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(int, pageMethod);
    const ULONG madeBefore = gSystemBuilder->GetMade();
    mObjects = std::make_unique<cSoftRotarySurface>(type == PROCESSING_SCREEN ? "Processing" : "Settings");
    cSurfaceObjectProbe& pages = (*mObjects)["Soft Rotaries Control Manager"];
    for (const UWORD method : PAGE_SOURCE_METHODS)
    {
        pages.SetValue(method, method == pageMethod ? 2 : 1);
    }
    mRelay = std::make_unique<cTFTSoftRotaryManager>(eTouchScreenType(type));
    QSignalSpy page(mRelay.get(), &cTFTSoftRotaryManager::SoftRotaryPage);
    mSurface->DeliverPending();

    QCOMPARE(QString::fromLatin1(mRelay->GetName()), name);
    QCOMPARE(gSystemBuilder->GetMade() - madeBefore, RELAY_LINKS);
    QCOMPARE(mRelay->GetCurrentPage(), UBYTE(2));
    QCOMPARE(page.count(), 1);
    QCOMPARE(page[0][0].value<UBYTE>(), UBYTE(2));
    // The two-way page link: the manager hears of the relay's page.
    QCOMPARE(pages.GetNumberOfInformListItems(UWORD(pageMethod)), UWORD(1));
    QCOMPARE(mRelay->GetNumberOfInformListItems(cTFTSoftRotaryManager::P_PAGE), UWORD(1));
    QCOMPARE(mTraces->Errors(), QStringList());
}

void tst_TFTSoftRotaryManager::ringColourIsSentOnlyWhenItChanges()
{
    Start(UNIFIED_SCREEN);
    cSurfaceObjectProbe& ring = (*mObjects)["Control Surface Settings Soft Upper 2 Rotary LED"];
    QCOMPARE(ring.Take().size(), 1); // the synchronised link's first colour

    mRelay->SetRotaryLEDColour(true, 1, RGB_LED_OFF);
    mSurface->DeliverPending();
    QVERIFY(ring.Take().isEmpty());

    mRelay->SetRotaryLEDColour(true, 1, RGB_LED_CYAN);
    mRelay->SetRotaryLEDColour(true, 1, RGB_LED_CYAN);
    mSurface->DeliverPending();
    const auto received = ring.Take();
    QCOMPARE(received.size(), 1);
    QCOMPARE(received[0].mMethod, UWORD(0x1000));
    QCOMPARE(received[0].mData, Byte(RGB_LED_CYAN));
    QCOMPARE(mRelay->GetRotaryLEDColour(true, 1), RGB_LED_CYAN);
    QCOMPARE(mRelay->GetRotaryLEDColour(false, 1), RGB_LED_OFF);
    QCOMPARE(mTraces->Errors(), QStringList());
}

void tst_TFTSoftRotaryManager::newRingSubscriberReceivesTheStoredColour()
{
    Start(PROCESSING_SCREEN);
    const auto first = (*mObjects)["Control Surface Processing Soft Lower 3 Rotary LED"].Take();
    QCOMPARE(first.size(), 1);
    QCOMPARE(first[0].mData, Byte(RGB_LED_OFF));

    mRelay->SetRotaryLEDColour(false, 2, RGB_LED_MAGENTA);
    mSurface->DeliverPending();
    // What the link builder asks for a new synchronised subscriber of the ring.
    mRelay->UpdateNewObject(LOCAL_CONNECTION_ID, mScreen->GetHandle(), 0x1002, 0x101E);
    mSurface->DeliverPending();
    const auto answered = mScreen->Take();
    QCOMPARE(answered.size(), 1);
    QCOMPARE(answered[0].mMethod, UWORD(0x1002));
    QCOMPARE(answered[0].mData, Byte(RGB_LED_MAGENTA));
}

void tst_TFTSoftRotaryManager::upperRotaryTwoReachesTheSubscribersOfParameterEight()
{
    Start(UNIFIED_SCREEN);
    SubscribeScreen(0x1008, 0x1003);
    cSurfaceObjectProbe& rotary = (*mObjects)["Control Surface Settings Soft Upper 2 Rotary"];
    rotary.Change(0x1000, QByteArray::fromHex("1234"));
    rotary.Change(0x1004, QByteArray::fromHex("05"));
    mSurface->DeliverPending();
    const auto received = mScreen->Take();
    QCOMPARE(received.size(), 1);
    QCOMPARE(received[0].mMethod, UWORD(0x1003));
    QCOMPARE(received[0].mData, QByteArray::fromHex("1234"));
    // The relay does not send a rotary's own value back to it.
    QVERIFY(rotary.Take().isEmpty());

    // The screen's range reaches the rotary's parameter 2.
    cTVNetMessage range(2);
    range.SetDataBufferUWORD(0x0100, 0);
    range.mConnectionId = LOCAL_CONNECTION_ID;
    range.mDestination = mRelay->GetHandle();
    range.mSource = mScreen->GetHandle();
    range.mMethod = 0x1005;
    gRegistryRouter->PostLocalMessage(range);
    mSurface->DeliverPending();
    const auto ranged = rotary.Take();
    QCOMPARE(ranged.size(), 1);
    QCOMPARE(ranged[0].mMethod, UWORD(0x1002));
    QCOMPARE(ranged[0].mData, QByteArray::fromHex("0100"));
    QCOMPARE(mTraces->Errors(), QStringList());
}

void tst_TFTSoftRotaryManager::inKeyAndLEDsTravelBetweenSurfaceAndScreen()
{
    Start(SETTINGS_SCREEN);
    SubscribeScreen(0x1020, 0x1004);
    (*mObjects)["Control Surface Settings Soft Lower In Switch"].Change(0x1000, Byte(1));
    mSurface->DeliverPending();
    const auto key = mScreen->Take();
    QCOMPARE(key.size(), 1);
    QCOMPARE(key[0].mMethod, UWORD(0x1004));

    mRelay->TurnOffInSwitchLED(false);
    mRelay->TurnOffPeakLED(true);
    mSurface->DeliverPending();
    const auto inLED = (*mObjects)["Control Surface Settings Soft Lower In LED"].Take();
    const auto peak = (*mObjects)["Control Surface Settings Soft Upper Peak LED"].Take();
    QCOMPARE(inLED.size(), 1);
    QCOMPARE(inLED[0].mData, Byte(0));
    QCOMPARE(peak.size(), 1);
    QCOMPARE(peak[0].mData, Byte(0));
    QVERIFY((*mObjects)["Control Surface Settings Soft Upper In LED"].Take().isEmpty());
}

void tst_TFTSoftRotaryManager::pageChangesGoBothWays()
{
    Start(UNIFIED_SCREEN);
    cSurfaceObjectProbe& pages = (*mObjects)["Soft Rotaries Control Manager"];
    QSignalSpy page(mRelay.get(), &cTFTSoftRotaryManager::SoftRotaryPage);
    SubscribeScreen(cTFTSoftRotaryManager::P_PAGE, 0x1005);

    // Both calls compare with the page stored so far, so both are sent.
    mRelay->SetCurrentPage(2);
    mRelay->SetCurrentPage(2);
    mSurface->DeliverPending();
    QCOMPARE(pages.Take().size(), 2);
    QCOMPARE(mScreen->Take().size(), 2);
    QCOMPARE(mRelay->GetCurrentPage(), UBYTE(2));
    mRelay->SetCurrentPage(2);
    mSurface->DeliverPending();
    QVERIFY(pages.Take().isEmpty());

    // A page chosen on the surface reaches the screen but not the manager again.
    pages.Change(0x1007, Byte(1));
    mSurface->DeliverPending();
    QCOMPARE(mRelay->GetCurrentPage(), UBYTE(1));
    QCOMPARE(page.count(), 3);
    QCOMPARE(page.last()[0].value<UBYTE>(), UBYTE(1));
    QCOMPARE(mScreen->Take().size(), 1);
    QVERIFY(pages.Take().isEmpty());
}

void tst_TFTSoftRotaryManager::messagesOutsideTheRelayRangeGoToTheBase_data()
{
    QTest::addColumn<int>("method");
    QTest::newRow("parameter 1") << 0x1001;
    // Beyond the 34 parameters: no subscriber list to read.
    QTest::newRow("0x1022") << 0x1022;
    QTest::newRow("0x1025") << 0x1025;
}

void tst_TFTSoftRotaryManager::messagesOutsideTheRelayRangeGoToTheBase()
{
    QFETCH(int, method);
    Start(UNIFIED_SCREEN);
    mScreen->Take();
    cTVNetMessage message(1);
    message.SetDataBufferUBYTE(1, 0);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = mRelay->GetHandle();
    message.mSource = mScreen->GetHandle();
    message.mMethod = UWORD(method);
    gRegistryRouter->PostLocalMessage(message);
    mSurface->DeliverPending();
    QCOMPARE(mTraces->CountErrors("Unknown Method"), 1);
}

void tst_TFTSoftRotaryManager::shortPageMessageIsDropped()
{
    Start(UNIFIED_SCREEN);
    QSignalSpy page(mRelay.get(), &cTFTSoftRotaryManager::SoftRotaryPage);
    (*mObjects)["Soft Rotaries Control Manager"].Change(0x1007, QByteArray());
    mSurface->DeliverPending();
    QCOMPARE(page.count(), 0);
    QCOMPARE(mTraces->CountErrors("Short parameter message dropped"), 1);
}

void tst_TFTSoftRotaryManager::syncOfAnUnlinkedParameterIsRefused()
{
    Start(UNIFIED_SCREEN);
    mScreen->Take();
    mRelay->UpdateNewObject(LOCAL_CONNECTION_ID, mScreen->GetHandle(), 0x1001, 0x1008);
    mSurface->DeliverPending();
    QVERIFY(mScreen->Take().isEmpty());
    QCOMPARE(mTraces->CountErrors("Method undefined at this level"), 1);
}

void tst_TFTSoftRotaryManager::unknownScreenTypeAndIndexLeaveTheNameAlone()
{
    const ULONG made = gSystemBuilder->GetRequested();
    cTFTSoftRotaryManager external(EXTERNAL_SCREEN);
    QCOMPARE(gSystemBuilder->GetRequested(), made);
    QCOMPARE(mTraces->CountErrors("Unknown touchscreen type: 3"), 1);
    char other[cTFTSoftRotaryManager::PATH_SIZE] = "unchanged";
    external.FillPeakLEDPath(other, true);
    QCOMPARE(QByteArray(other), QByteArray("unchanged"));
}

void tst_TFTSoftRotaryManager::rotaryNamesFollowRowAndNumber()
{
    Start(UNIFIED_SCREEN);
    char buffer[cTFTSoftRotaryManager::PATH_SIZE] = "unchanged";
    mRelay->FillRotaryPath(buffer, true, 3);
    QCOMPARE(QByteArray(buffer), QByteArray("unchanged"));
    mRelay->FillRotaryLEDPath(buffer, false, 2);
    QCOMPARE(QByteArray(buffer), QByteArray("Control Surface Settings Soft Lower 3 Rotary LED"));
    mRelay->FillInSwitchLEDPath(buffer, true);
    QCOMPARE(QByteArray(buffer), QByteArray("Control Surface Settings Soft Upper In LED"));
}

CZ_TEST_GUILESS_MAIN(tst_TFTSoftRotaryManager)
#include "tst_TFTSoftRotaryManager.moc"
