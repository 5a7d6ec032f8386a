#include "ConnectedSurface.h"
#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QZTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QZTQtGUIComponents/ProjectFontManager.h"
#include "RouterFixture.h"
#include "SurfaceObjectProbe.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TestMain.h"
#include "TouchScreen/Core/FormHolder.h"
#include "TouchScreen/Core/MenuHandlerBase.h"
#include "TouchScreen/Core/ScreenStateNetObject.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Pages/ScenesTabForm.h"
#include "TraceCapture.h"
#include "UserProfileFeed.h"

#include <memory>

namespace
{
QByteArray Bytes(UBYTE first, UBYTE second)
{
    return QByteArray(1, char(first)) + QByteArray(1, char(second));
}
} // namespace

class tst_ScreenStateNetObject : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void linksTwoWayToTheSurfacesEchoAndSendsBothStates();
    void receivedStateShowsThePageAndTab();
    void malformedStatesAreDropped_data();
    void malformedStatesAreDropped();

private:
    void StartWorkingScreen();

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cUserInterfaceDialog> mDialog;
};

void tst_ScreenStateNetObject::initTestCase()
{
    cProjectFontManager::Init(1.0f);
    cTouchScreenFontManager::Init(1.0f);
}

void tst_ScreenStateNetObject::cleanupTestCase()
{
    cTouchScreenFontManager::Cleanup();
}

void tst_ScreenStateNetObject::init()
{
    mTraces = std::make_unique<cTraceCapture>();
}

void tst_ScreenStateNetObject::cleanup()
{
    mDialog.reset();
    cUIManagerHolder::DeleteInstance();
    mRouter.reset();
    mTraces.reset();
}

void tst_ScreenStateNetObject::StartWorkingScreen()
{
    mRouter = std::make_unique<cRouterFixture>(true);
    cUIManagerHolder::CreateInstance();
    mDialog = std::make_unique<cUserInterfaceDialog>(UNIFIED_SCREEN, 2);
    mDialog->show();
    DeliverInitialInquiry(*cUIManagerHolder::Instance()->GetUIUserProfileManager());
    mDialog->InitialEnquiryComplete();
    QTRY_COMPARE(mDialog->GetTFTState(), TFT_PROCESSING);
}

void tst_ScreenStateNetObject::linksTwoWayToTheSurfacesEchoAndSendsBothStates()
{
    cConnectedSurface surface("FOH-Rack");
    cSurfaceObjectProbe echo("Surface Screen State Echo", 1);
    const ULONG made = gSystemBuilder->GetMade();
    cScreenStateNetObject screen(PROCESSING_SCREEN);
    surface.DeliverPending();
    QCOMPARE(QByteArray(screen.GetName()), QByteArray("Processing Screen State NetObject"));
    QCOMPARE(gSystemBuilder->GetMade() - made, ULONG(1));
    QCOMPARE(echo.GetNumberOfInformListItems(0x1000), UWORD(1));
    QCOMPARE(screen.GetNumberOfInformListItems(0x1000), UWORD(1));

    screen.SetScreenState(TFT_SCENES, eScreenState(11));
    surface.DeliverPending();
    const auto received = echo.Take();
    QCOMPARE(received.size(), 1);
    QCOMPARE(received[0].mMethod, UWORD(0x1000));
    QCOMPARE(received[0].mData, Bytes(4, 11));
    QCOMPARE(mTraces->Errors(), QStringList());
}

void tst_ScreenStateNetObject::receivedStateShowsThePageAndTab()
{
    StartWorkingScreen();
    cSurfaceObjectProbe echo("Surface Screen State Echo", 1);
    cNetObject* screen = gRegistryRouter->FindLocalObject("Settings Screen State NetObject");
    QVERIFY(screen != nullptr);
    SendTo(screen->GetHandle(), echo.GetHandle(), 0x1000, Bytes(4, 11));
    mRouter->DeliverPending();
    QTRY_COMPARE(mDialog->GetTFTState(), TFT_SCENES);
    QTRY_COMPARE(mDialog->GetFormAtPosition(POSITION_MAIN)->objectName(), QStringLiteral("ScenesFormHolder"));
    auto* scenes =
        qobject_cast<cScenesTabForm*>(mDialog->GetMenuHandlerForState(TFT_SCENES)->GetCurrentForm()->GetForm());
    QVERIFY(scenes != nullptr);
    QCOMPARE(scenes->GetScreenState(), 11);
    // The dialog's other partners are not here; the screen state's own traces are what count.
    QCOMPARE(mTraces->Errors().filter("Screen State"), QStringList());
}

void tst_ScreenStateNetObject::malformedStatesAreDropped_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("trace");
    QTest::newRow("one byte") << QByteArray(1, char(4)) << "Short parameter message dropped";
    QTest::newRow("TFT state 13") << Bytes(13, 0) << "Screen state (13, 0) out of range";
    QTest::newRow("screen state 18") << Bytes(4, 18) << "Screen state (4, 18) out of range";
}

void tst_ScreenStateNetObject::malformedStatesAreDropped()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, trace);
    StartWorkingScreen();
    cSurfaceObjectProbe echo("Surface Screen State Echo", 1);
    cNetObject* screen = gRegistryRouter->FindLocalObject("Settings Screen State NetObject");
    SendTo(screen->GetHandle(), echo.GetHandle(), 0x1000, data);
    // A good state after it shows that the bad one was handled first.
    SendTo(screen->GetHandle(), echo.GetHandle(), 0x1000, Bytes(3, 7));
    mRouter->DeliverPending();
    QTRY_COMPARE(mDialog->GetTFTState(), TFT_IO);
    QCOMPARE(mTraces->CountErrors(trace), 1);
    QCOMPARE(mTraces->Errors().filter("Screen State NetObject").size(), 1);
}

CZ_TEST_MAIN(tst_ScreenStateNetObject)
#include "tst_ScreenStateNetObject.moc"
