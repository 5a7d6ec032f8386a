#include "QZTCommon/Discovery.h"
#include "QZTCommon/ReridOdoDiscoveryObject.h"
#include "QZTCommon/SurfaceDiscovery.h"
#include "QZTCommon/TouchScreen/UIManagers/Channel.h"
#include "QZTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QZTCommon/TouchScreen/UIManagers/LibraryFormIntermediate.h"
#include "QZTCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QZTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QZTQtGUIComponents/HelpViewer.h"
#include "QZTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/TVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QuietApplications.h"
#include "RecordingBuilder.h"
#include "RouterFixture.h"
#include "TVNet/Core/ControlProbe.h"
#include "TestMain.h"
#include "TouchScreen/Core/BookMarkWidget.h"
#include "TouchScreen/Core/FormHolder.h"
#include "TouchScreen/Core/MenuHandlerBase.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/UISoftControlManager.h"
#include "TouchScreen/Core/UITargetPAFLMixChannelControl.h" // sChannelStripKey's metatype
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Pages/PlaceholderPageForm.h"
#include "TouchScreen/Forms/Unconnected/UnconnectedDisplayDriver.h"
#include "TraceCapture.h"
#include "UserProfileFeed.h"

#include <cstring>
#include <memory>

namespace
{
using cInfo = cUserInterfaceDialog::sBookmarkReturnPathInfo;

// An object of a help walk, with the next object below it.
class cLinkedTags : public QObject, public cHelpLinkedObject
{
public:
    cLinkedTags(const QString& Key, const QStringList& SubTags, QObject* Child = nullptr) : mChild(Child)
    {
        SetHelpKey(Key);
        SetHelpSubTags(SubTags);
    }
    QObject* GetLinkedChild() const override { return mChild; }
    QObject* mChild;
};

sChannelStripKey Input(UBYTE Number)
{
    return sChannelStripKey(INPUT_CHANNEL, Number);
}
} // namespace

class tst_HelpAndBookmarks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void bookmarkWidgetIsAFrameThatOffersItsPlace();
    void helpWalkTakesTagsAndSubTagsDownTheLinkedObjects();
    void helpPathFollowsTheMainAndSouthFormsDownTheirChildren();
    void helpOnTheUnconnectedScreenNamesIt();
    void helpWithNothingInTheSouthTurnsTheKeyOffAgain();
    void helpDuringAShowRecallTurnsTheKeyOff();
    void helpComesBackWithTheUnconnectedScreens();
    void helpAndHomeKeysAreLinkedTwoWayToTheSurface();
    void surfaceHelpKeyTurnsHelpOnOverTheNetwork();
    void failedConnectionLinksTheHelpKeyWhenTheSurfaceIsThere_data();
    void failedConnectionLinksTheHelpKeyWhenTheSurfaceIsThere();
    void homeKeyPressShowsTheHomePage();
    void formChangesAndPressingHelpAwayEndHelp();
    void overrideTagsStandInForThePathUntilPopped();
    void goToBookmarkFindsThePageByItsExactName_data();
    void goToBookmarkFindsThePageByItsExactName();
    void bookmarkedChannelIsSelectedFirst_data();
    void bookmarkedChannelIsSelectedFirst();
    void bookmarkToAChannelOutsideTheConfigurationIsRefused();
    void canGoToBookmarkAsksThePage();
    void currentTabPathNamesThePageAndItsTab();
    void bookmarkPathsMatch_data();
    void bookmarkPathsMatch();
    void trackedBookmarkArrives_data();
    void trackedBookmarkArrives();
    void leavingTheArrivedPageEndsTracking();
    void pageAndSelectionChangesReachTheTrackingLater();
    void pendingDeactivationIsReportedAtTheNextUpdate();
    void candidatesAreShownOverTheirPlaces();
    void candidatesNeedingAChannelWaitForASelection();
    void pressedCandidateBecomesTheBookmark();
    void cancellingHidesTheBookmarkMessage();
    void bookmarkOfferTellsWhatIsOffered_data();
    void bookmarkOfferTellsWhatIsOffered();

private:
    static QString HolderName(const cFormHolder* Holder);

    void StartWorkingScreen();
    cPlaceholderPageForm* Page(eTFTSwitchStates State) const
    {
        cMenuHandlerBase* handler = mDialog->GetMenuHandlerForState(State);
        return handler != nullptr ? qobject_cast<cPlaceholderPageForm*>(handler->GetCurrentForm()->GetForm()) : nullptr;
    }
    // Input pair 2 (inputs 4 and 5) stereo or not, as the rack reports it.
    void ConnectRack(bool StereoPair2);
    cQtSignalSlotSwitchDriver* HelpKey() const { return mDialog->GetHelpSwitchDriver(); }
    // The surface's help key pressed or released.
    void PressHelp(bool On) { HelpKey()->WriteSwitch(On ? 1 : 0); }
    sBookmarkCandidate Candidate(const QString& Path, QRect Rect, bool NeedsChannel) const
    {
        sBookmarkCandidate candidate;
        candidate.mPath = Path;
        candidate.mObjectName = Path;
        candidate.mGeometry = QRect(mDialog->mapToGlobal(Rect.topLeft()), Rect.size());
        candidate.mChannelSelectionRequired = NeedsChannel;
        return candidate;
    }

    std::unique_ptr<cTraceCapture> mCapture;
    std::unique_ptr<cRouterFixture> mFixture;
    cQuietMixRackApplication mRackApplication;
    cQuietSurfaceApplication mSurfaceApplication;
    std::unique_ptr<cUserInterfaceDialog> mDialog;
};

QString tst_HelpAndBookmarks::HolderName(const cFormHolder* Holder)
{
    return Holder != nullptr ? Holder->objectName() : QStringLiteral("<none>");
}

void tst_HelpAndBookmarks::initTestCase()
{
    qRegisterMetaType<sChannelStripKey>();
    qRegisterMetaType<UWORD>("UWORD");
    cProjectFontManager::Init(1.0f);
    cTouchScreenFontManager::Init(1.0f);
}

void tst_HelpAndBookmarks::cleanupTestCase()
{
    cTouchScreenFontManager::Cleanup();
}

void tst_HelpAndBookmarks::init()
{
    mCapture = std::make_unique<cTraceCapture>();
    mFixture = std::make_unique<cRouterFixture>(true);
    cUIManagerHolder::CreateInstance();
}

void tst_HelpAndBookmarks::cleanup()
{
    mDialog.reset();
    cUIManagerHolder::DeleteInstance();
    cDiscovery::DeleteInstance();
    cSurfaceDiscovery::DeleteInstance();
    mFixture.reset();
    mCapture.reset();
}

void tst_HelpAndBookmarks::StartWorkingScreen()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    holder->InitialEnquiryComplete();
    // The tests choose their channels.
    holder->SetCurrentlySelectedChannel(nullptr);
    DeliverInitialInquiry(*holder->GetUIUserProfileManager());
    mDialog = std::make_unique<cUserInterfaceDialog>(UNIFIED_SCREEN, 2);
    mDialog->show();
    mDialog->InitialEnquiryComplete();
    QTRY_VERIFY(mDialog->GetFormAtPosition(POSITION_MAIN) != nullptr);
}

void tst_HelpAndBookmarks::ConnectRack(bool StereoPair2)
{
    cDiscovery::Instance()->Connect("", &mRackApplication, false);
    cReridOdoDiscoveryObject* rack = cDiscovery::Instance()->GetReridOdoDiscoveryObject();
    QByteArray pairs(64, '\0');
    pairs[2] = StereoPair2 ? 1 : 0;
    cTVNetMessage message(UWORD(pairs.size()));
    message.mMethod = cReridOdoDiscoveryObjectBase::P_INPUT_CONFIGURATION;
    std::memcpy(message.GetData(), pairs.constData(), size_t(pairs.size()));
    rack->EntrypointMessage(message);
    QCOMPARE(rack->GetInputConfiguration().mIPStereoConfigurationData.IsStereo(2), StereoPair2);
}

void tst_HelpAndBookmarks::bookmarkWidgetIsAFrameThatOffersItsPlace()
{
    sBookmarkCandidate candidate;
    candidate.mPath = QStringLiteral("Processing/Delay");
    candidate.mChannelSelectionRequired = true;
    cBookMarkWidget widget(candidate);
    QVERIFY(widget.parentWidget() == nullptr);
    QCOMPARE(widget.GetColour(), QColor(200, 200, 40, 150));
    QCOMPARE(widget.GetBorderLineWidth(), 3);
    QVERIFY(widget.IsBorderVisible());
    widget.resize(40, 40);
    QSignalSpy pressed(&widget, &cBookMarkWidget::BookmarkPressed);
    QTest::mousePress(&widget, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(pressed.size(), 1);
    QCOMPARE(pressed.first().at(0).toString(), QStringLiteral("Processing/Delay"));
    QCOMPARE(pressed.first().at(1).toBool(), true);
}

void tst_HelpAndBookmarks::helpWalkTakesTagsAndSubTagsDownTheLinkedObjects()
{
    QObject plain;
    cLinkedTags bottom(QStringLiteral("Popup"), {}, &plain);
    cLinkedTags middle(QStringLiteral("Child"), {QStringLiteral("ChildTab")}, &bottom);
    cLinkedTags top(QStringLiteral("Page"), {QStringLiteral("A"), QStringLiteral("B")}, &middle);
    // An object that is not help-linked ends the walk.
    QCOMPARE(cUserInterfaceDialog::BuildHelpPath(&top), QStringList({"Page", "A", "B", "Child", "ChildTab", "Popup"}));
    QCOMPARE(cUserInterfaceDialog::BuildHelpPath(nullptr), QStringList());
    // A child leading back up stops after a bounded walk.
    cLinkedTags loop(QStringLiteral("Loop"), {});
    loop.mChild = &loop;
    const QStringList looped = cUserInterfaceDialog::BuildHelpPath(&loop);
    QVERIFY(!looped.isEmpty() && looped.size() <= 64);
}

void tst_HelpAndBookmarks::helpPathFollowsTheMainAndSouthFormsDownTheirChildren()
{
    StartWorkingScreen();
    cFormBase* main = mDialog->GetFormAtPosition(POSITION_MAIN)->GetForm();
    cFormBase* south = mDialog->GetFormAtPosition(POSITION_SOUTH)->GetForm();
    main->SetHelpKey(QStringLiteral("HomeKey"));
    main->SetHelpSubTags(QStringLiteral("HomeTab"));
    cFormBase* child = new cFormBase(main);
    child->SetHelpKey(QStringLiteral("ChildKey"));
    main->AddChildForm(child);
    south->SetHelpKey(QStringLiteral("SouthKey"));
    PressHelp(true);
    cHelpViewer* viewer = mDialog->GetHelpViewer();
    QVERIFY(viewer->IsHelpShown());
    QVERIFY(HelpKey()->GetValue());
    QCOMPARE(viewer->GetCurrentHelpPath(),
             QStringList({"UnifiedScreen", "HomeKey", "HomeTab", "ChildKey", "SouthKey"}));
    // Forms call it when their tags change.
    child->SetHelpKey(QStringLiteral("OtherChild"));
    mDialog->UpdateHelpPath();
    QCOMPARE(viewer->GetCurrentHelpPath(),
             QStringList({"UnifiedScreen", "HomeKey", "HomeTab", "OtherChild", "SouthKey"}));
    PressHelp(false);
    QVERIFY(!viewer->IsHelpShown());
}

void tst_HelpAndBookmarks::helpOnTheUnconnectedScreenNamesIt()
{
    mDialog = std::make_unique<cUserInterfaceDialog>(UNIFIED_SCREEN, 2);
    QVERIFY(mDialog->GetUnconnectedDisplayDriver() != nullptr);
    mDialog->GetUnconnectedDisplayDriver()->GetFormBase()->SetHelpKey(QStringLiteral("Connecting"));
    PressHelp(true);
    QCOMPARE(mDialog->GetHelpViewer()->GetCurrentHelpPath(), QStringList({"UnconnectedScreen", "Connecting"}));
    QVERIFY(mDialog->GetHelpViewer()->IsHelpShown());
}

void tst_HelpAndBookmarks::helpWithNothingInTheSouthTurnsTheKeyOffAgain()
{
    // The external screen has no south strip.
    mDialog = std::make_unique<cUserInterfaceDialog>(EXTERNAL_SCREEN, 2);
    DeliverInitialInquiry(*cUIManagerHolder::Instance()->GetUIUserProfileManager());
    mDialog->InitialEnquiryComplete();
    QTRY_VERIFY(mDialog->GetUnconnectedDisplayDriver() == nullptr);
    QVERIFY(mDialog->GetFormAtPosition(POSITION_SOUTH) == nullptr);
    QSignalSpy changed(HelpKey(), &cQtSignalSlotSwitchDriver::ValuePropertyChanged);
    PressHelp(true);
    QVERIFY(!HelpKey()->GetValue());
    QCOMPARE(changed.size(), 2);
    QVERIFY(!mDialog->GetHelpViewer()->IsHelpShown());
    QVERIFY(mDialog->GetHelpViewer()->GetHelpPanel() == nullptr);
}

void tst_HelpAndBookmarks::helpDuringAShowRecallTurnsTheKeyOff()
{
    StartWorkingScreen();
    PressHelp(true);
    QVERIFY(mDialog->GetHelpViewer()->IsHelpShown());
    mDialog->RecallShowStarted();
    QTRY_VERIFY(!mDialog->GetHelpViewer()->IsHelpShown());
    PressHelp(false);
    PressHelp(true);
    QVERIFY(!HelpKey()->GetValue());
    QVERIFY(!mDialog->GetHelpViewer()->IsHelpShown());
}

void tst_HelpAndBookmarks::helpComesBackWithTheUnconnectedScreens()
{
    StartWorkingScreen();
    QPointer<cHelpViewer> before = mDialog->GetHelpViewer();
    PressHelp(true);
    mDialog->ShowConnectingToMixRackScreen();
    QVERIFY(before.isNull());
    QVERIFY(mDialog->GetHelpViewer() != nullptr);
    // The help of the unconnected screen, on the new layout.
    PressHelp(false);
    PressHelp(true);
    QCOMPARE(mDialog->GetHelpViewer()->GetCurrentHelpPath().first(), QStringLiteral("UnconnectedScreen"));
    QWidget* panel = mDialog->GetHelpViewer()->GetHelpPanel();
    QVERIFY(panel != nullptr && panel->isVisible());
}

void tst_HelpAndBookmarks::helpAndHomeKeysAreLinkedTwoWayToTheSurface()
{
    cSystemBuilder* builder = gSystemBuilder;
    cRecordingBuilder recording;
    gSystemBuilder = &recording;
    StartWorkingScreen();
    gSystemBuilder = builder;
    const QStringList links = recording.Links();
    QVERIFY2(
        links.contains("Control Surface Settings Help Switch 0x1000 -> Touchscreen Help Switch 0x1000 sync two-way"),
        qPrintable(links.join('\n')));
    QVERIFY2(links.contains("Control Surface Home Switch 0x1000 -> TouchScreen Home Switch 0x1000 sync two-way"),
             qPrintable(links.join('\n')));
    QCOMPARE(links.filter("Help Switch").size(), 1);
    QVERIFY(gRegistryRouter->FindLocalObject("Touchscreen Help Switch") != nullptr);
    QVERIFY(gRegistryRouter->FindLocalObject("TouchScreen Home Switch") != nullptr);
    mDialog.reset();
    QVERIFY(gRegistryRouter->FindLocalObject("Touchscreen Help Switch") == nullptr);
    QVERIFY(gRegistryRouter->FindLocalObject("TouchScreen Home Switch") == nullptr);
}

void tst_HelpAndBookmarks::surfaceHelpKeyTurnsHelpOnOverTheNetwork()
{
    StartWorkingScreen();
    cNetObject* helpKey = gRegistryRouter->FindLocalObject("Touchscreen Help Switch");
    QVERIFY(helpKey != nullptr);
    cControlProbe surface("Control Surface Settings Help Switch");
    surface.Send(helpKey->GetHandle(), 0x1000, Byte(1));
    mFixture->DeliverPending();
    QTRY_VERIFY(mDialog->GetHelpViewer()->IsHelpShown());
    QVERIFY(mDialog->GetHelpViewer()->GetHelpPanel()->isVisible());
    surface.Send(helpKey->GetHandle(), 0x1000, Byte(0));
    mFixture->DeliverPending();
    QTRY_VERIFY(!mDialog->GetHelpViewer()->IsHelpShown());
    // Asked for directly, help shows whatever the key said last.
    mDialog->HardwareHelpSwitchPressed(true);
    QVERIFY(mDialog->GetHelpViewer()->IsHelpShown());
}

void tst_HelpAndBookmarks::failedConnectionLinksTheHelpKeyWhenTheSurfaceIsThere_data()
{
    QTest::addColumn<int>("subType");
    QTest::addColumn<bool>("surface");
    QTest::addColumn<int>("links");
    QTest::newRow("surface unit type invalid") << 4 << true << 0;
    QTest::newRow("rack timed out") << 5 << true << 1;
    QTest::newRow("cancelled") << 13 << true << 1;
    QTest::newRow("beyond the failures") << 14 << true << 0;
    QTest::newRow("no surface") << 5 << false << 0;
}

void tst_HelpAndBookmarks::failedConnectionLinksTheHelpKeyWhenTheSurfaceIsThere()
{
    QFETCH(int, subType);
    QFETCH(bool, surface);
    QFETCH(int, links);
    if (surface)
    {
        cSurfaceDiscovery::Instance()->Connect("", &mSurfaceApplication);
    }
    cSystemBuilder* builder = gSystemBuilder;
    cRecordingBuilder recording;
    gSystemBuilder = &recording;
    mDialog = std::make_unique<cUserInterfaceDialog>(UNIFIED_SCREEN, 2);
    mDialog->ShowConnectionFailedScreen(eTouchScreenConnectionFailedSubTypes(subType));
    mDialog->ShowConnectionFailedScreen(eTouchScreenConnectionFailedSubTypes(subType));
    gSystemBuilder = builder;
    QCOMPARE(recording.Links().filter("Help Switch").size(), links);
}

void tst_HelpAndBookmarks::homeKeyPressShowsTheHomePage()
{
    StartWorkingScreen();
    mDialog->SetTFTState(TFT_SCENES);
    QTRY_COMPARE(HolderName(mDialog->GetFormAtPosition(POSITION_MAIN)), QStringLiteral("ScenesFormHolder"));
    mDialog->GetHomeSwitchDriver()->WriteSwitch(1);
    QCOMPARE(mDialog->GetTFTState(), TFT_PROCESSING);
    QTRY_COMPARE(HolderName(mDialog->GetFormAtPosition(POSITION_MAIN)), QStringLiteral("HomeFormHolder"));
    // The release does nothing: the next page stays.
    mDialog->SetTFTState(TFT_METERS);
    mDialog->GetHomeSwitchDriver()->WriteSwitch(0);
    QTRY_COMPARE(HolderName(mDialog->GetFormAtPosition(POSITION_MAIN)), QStringLiteral("MeteringFormHolder"));
    QCOMPARE(mDialog->GetTFTState(), TFT_METERS);
}

void tst_HelpAndBookmarks::formChangesAndPressingHelpAwayEndHelp()
{
    StartWorkingScreen();
    cHelpViewer* viewer = mDialog->GetHelpViewer();
    PressHelp(true);
    QVERIFY(viewer->IsHelpShown());
    mDialog->TFTSwitchStateChanged(TFT_METERS);
    QVERIFY(!viewer->IsHelpShown());

    PressHelp(false);
    PressHelp(true);
    QWidget* panel = viewer->GetHelpPanel();
    QVERIFY(panel != nullptr && panel->isVisible());
    QCOMPARE(panel->parentWidget(), mDialog.get());
    QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!viewer->IsHelpShown());
    // The switch follows, and the link takes it to the surface's key.
    QVERIFY(!HelpKey()->GetValue());

    // The library key closes help too.
    PressHelp(true);
    QVERIFY(viewer->IsHelpShown());
    emit cUIManagerHolder::Instance()->GetLibraryFormIntermediate()->LibrarySwitchToCloseHelp(true);
    QVERIFY(!viewer->IsHelpShown());
}

void tst_HelpAndBookmarks::overrideTagsStandInForThePathUntilPopped()
{
    StartWorkingScreen();
    cHelpViewer* viewer = mDialog->GetHelpViewer();
    PressHelp(true);
    mDialog->PushOverrideHelpTag(QStringLiteral("Keyboard"));
    QVERIFY(!viewer->IsHelpShown());
    mDialog->UpdateHelpPath();
    QCOMPARE(viewer->GetCurrentHelpPath(), QStringList({"Keyboard"}));
    mDialog->SetCurrentOverrideHelpTagGroup({QStringLiteral("Keyboard"), QStringLiteral("Shift")});
    QCOMPARE(viewer->GetCurrentHelpPath(), QStringList({"Keyboard", "Shift"}));
    mDialog->PopOverrideHelpTagGroup();
    QCOMPARE(viewer->GetOverrideHelpTagGroupCount(), 0);
    mDialog->UpdateHelpPath();
    QCOMPARE(viewer->GetCurrentHelpPath().first(), QStringLiteral("UnifiedScreen"));
}

void tst_HelpAndBookmarks::goToBookmarkFindsThePageByItsExactName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("tab");
    QTest::newRow("scenes") << "Scenes/x" << true << int(TFT_SCENES) << "x";
    QTest::newRow("meters, two tabs") << "Meters/Tab/Sub" << true << int(TFT_METERS) << "Tab/Sub";
    QTest::newRow("lower case") << "scenes/x" << false << int(TFT_PROCESSING) << QString();
    QTest::newRow("unknown page") << "Nowhere/x" << false << int(TFT_PROCESSING) << QString();
    QTest::newRow("empty") << QString() << false << int(TFT_PROCESSING) << QString();
}

void tst_HelpAndBookmarks::goToBookmarkFindsThePageByItsExactName()
{
    QFETCH(QString, path);
    QFETCH(bool, result);
    QFETCH(int, state);
    QFETCH(QString, tab);
    StartWorkingScreen();
    QCOMPARE(mDialog->GoToBookmark(path, sChannelStripKey()), result);
    QCOMPARE(mDialog->GetTFTState(), eTFTSwitchStates(state));
    QTRY_COMPARE(mDialog->GetCurrentTFTState(), eTFTSwitchStates(state));
    if (result)
    {
        QCOMPARE(Page(eTFTSwitchStates(state))->GetCurrentFormPath(), tab);
    }
}

void tst_HelpAndBookmarks::bookmarkedChannelIsSelectedFirst_data()
{
    QTest::addColumn<bool>("stereo");
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("selected");
    QTest::newRow("odd input of a stereo pair") << true << 5 << 4;
    QTest::newRow("even input of a stereo pair") << true << 4 << 4;
    QTest::newRow("odd input of a mono pair") << false << 5 << 5;
    QTest::newRow("odd input of another pair") << true << 7 << 7;
}

void tst_HelpAndBookmarks::bookmarkedChannelIsSelectedFirst()
{
    QFETCH(bool, stereo);
    QFETCH(int, input);
    QFETCH(int, selected);
    ConnectRack(stereo);
    StartWorkingScreen();
    QVERIFY(mDialog->GoToBookmark(QStringLiteral("Processing/Delay"), Input(UBYTE(input))));
    const cChannel* channel = cUIManagerHolder::Instance()->GetCurrentlySelectedChannel();
    QVERIFY(channel != nullptr);
    QVERIFY(channel->GetChannelStripKey() == Input(UBYTE(selected)));
    // With a channel, page 0 is the processing page.
    QCOMPARE(HolderName(mDialog->GetFormAtPosition(POSITION_MAIN)), QStringLiteral("ProcessingFormHolder"));
}

void tst_HelpAndBookmarks::bookmarkToAChannelOutsideTheConfigurationIsRefused()
{
    StartWorkingScreen();
    QSignalSpy popups(cUIManagerHolder::Instance()->GetNotificationPopupProxy(),
                      &cNotificationPopupProxy::NewTimedPopup);
    QVERIFY(!mDialog->GoToBookmark(QStringLiteral("Scenes/x"), Input(200)));
    QVERIFY(!mDialog->GoToBookmark(QStringLiteral("Scenes/x"), sChannelStripKey(eChannelStripType(99), 0)));
    QVERIFY(!mDialog->GoToBookmark(QStringLiteral("Scenes/x"), sChannelStripKey(MONO_AUX_CHANNEL, 63)));
    QCOMPARE(popups.size(), 3);
    QCOMPARE(popups.first().at(0).toString(), QStringLiteral("Bookmark: Stored channel selection not valid"));
    QCOMPARE(popups.first().at(1).toInt(), 2000);
    QVERIFY(cUIManagerHolder::Instance()->GetCurrentlySelectedChannel() == nullptr);
    QCOMPARE(mDialog->GetTFTState(), TFT_PROCESSING);
    QVERIFY(Page(TFT_SCENES)->GetCurrentFormPath().isEmpty());
}

void tst_HelpAndBookmarks::canGoToBookmarkAsksThePage()
{
    StartWorkingScreen();
    QVERIFY(mDialog->CanGoToBookmark(QStringLiteral("Scenes/x"), sChannelStripKey()));
    QVERIFY(mDialog->CanGoToBookmark(QStringLiteral("RTA2"), Input(200)));
    QVERIFY(!mDialog->CanGoToBookmark(QStringLiteral("RTA3/x"), sChannelStripKey()));
    QVERIFY(!mDialog->CanGoToBookmark(QStringLiteral("routing/x"), sChannelStripKey()));
    QCOMPARE(mDialog->GetTFTState(), TFT_PROCESSING);
}

void tst_HelpAndBookmarks::currentTabPathNamesThePageAndItsTab()
{
    StartWorkingScreen();
    QCOMPARE(mDialog->GetCurrentTabPath(), QStringLiteral("Processing"));
    QVERIFY(mDialog->GoToBookmark(QStringLiteral("Scenes/Library/"), sChannelStripKey()));
    QTRY_COMPARE(mDialog->GetCurrentTFTState(), TFT_SCENES);
    QCOMPARE(mDialog->GetCurrentTabPath(), QStringLiteral("Scenes/Library"));
    mDialog->TFTSwitchStateChanged(eTFTSwitchStates(13));
    QCOMPARE(mDialog->GetCurrentTabPath(), QString());
    // A state from outside the table names no page.
    mDialog->TFTSwitchStateChanged(eTFTSwitchStates(-1));
    QCOMPARE(mDialog->GetCurrentTabPath(), QString());
    QVERIFY(mDialog->GetBookmarkCandidates().isEmpty());
}

void tst_HelpAndBookmarks::bookmarkPathsMatch_data()
{
    QTest::addColumn<QString>("bookmark");
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("match");
    QTest::newRow("equal") << "Surface/Audio"
                           << "Surface/Audio" << true;
    QTest::newRow("trailing slashes") << "Surface/Audio/"
                                      << "Surface/Audio" << true;
    QTest::newRow("within the bookmarked page") << "Surface/Audio/"
                                                << "Surface/Audio/USB" << true;
    QTest::newRow("deeper bookmark") << "Surface/Audio/USB"
                                     << "Surface/Audio" << false;
    QTest::newRow("other tab") << "Surface/Audio"
                               << "Surface/Config/Name" << false;
    QTest::newRow("same depth, different") << "Surface/Audio"
                                           << "Surface/Config" << false;
    QTest::newRow("prefix of a tab name") << "Surface/Aud"
                                          << "Surface/Audio/USB" << false;
    QTest::newRow("case") << "surface/Audio"
                          << "Surface/Audio" << false;
}

void tst_HelpAndBookmarks::bookmarkPathsMatch()
{
    QFETCH(QString, bookmark);
    QFETCH(QString, current);
    QFETCH(bool, match);
    QCOMPARE(cUserInterfaceDialog::CheckIfBookmarkPathsMatch(bookmark, current), match);
}

void tst_HelpAndBookmarks::trackedBookmarkArrives_data()
{
    QTest::addColumn<QString>("bookmark");
    QTest::addColumn<bool>("withSelection");
    // p: a path update, s: a selection update; after each the arrival.
    QTest::addColumn<QString>("updates");
    QTest::addColumn<QString>("arrivals");
    QTest::newRow("page shown at once") << "Scenes" << false << "p"
                                        << "1";
    QTest::newRow("three unrelated updates") << "Meters/Tab" << false << "pps"
                                             << "001";
    QTest::newRow("page without its channel") << "Scenes" << true << "pp"
                                              << "00";
    QTest::newRow("page with its channel") << "Scenes" << true << "sp"
                                           << "01";
}

void tst_HelpAndBookmarks::trackedBookmarkArrives()
{
    QFETCH(QString, bookmark);
    QFETCH(bool, withSelection);
    QFETCH(QString, updates);
    QFETCH(QString, arrivals);
    StartWorkingScreen();
    mDialog->TFTSwitchStateChanged(TFT_SCENES);
    QSignalSpy pageChanged(mDialog.get(), &cUserInterfaceDialog::BookmarkablePageChanged);
    // No channel is selected: the bookmark's channel is "none".
    mDialog->SetBookmarkReturnPathInfo(bookmark, sChannelStripKey(), QStringLiteral("Meters"), sChannelStripKey(),
                                       withSelection, 2, true, false);
    for (int i = 0; i < updates.size(); ++i)
    {
        if (updates[i] == QLatin1Char('p'))
        {
            mDialog->ManualUpdateForBookmarkPathStatus();
        }
        else
        {
            mDialog->ManualUpdateForBookmarkSelStatus();
        }
        QCOMPARE(mDialog->GetBookmarkReturnPathInfo().mArrived, arrivals[i] == QLatin1Char('1'));
    }
    QCOMPARE(pageChanged.size(), updates.size());
}

void tst_HelpAndBookmarks::pageAndSelectionChangesReachTheTrackingLater()
{
    StartWorkingScreen();
    mDialog->TFTSwitchStateChanged(TFT_SCENES);
    PressHelp(true);
    // The page change's own updates come first.
    QCoreApplication::sendPostedEvents();
    mDialog->SetBookmarkReturnPathInfo(QStringLiteral("Scenes/Library"), Input(6), QString(), sChannelStripKey(), true,
                                       1, true, false);
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    holder->SetCurrentlySelectedChannel(holder->GetChannelManager()->GetChannel(INPUT_CHANNEL, 6));
    // A selection hides help at once; the bookmark hears of it from the event loop.
    QVERIFY(!mDialog->GetHelpViewer()->IsHelpShown());
    QCOMPARE(mDialog->GetBookmarkReturnPathInfo().mUpdateCount, 0);
    QTRY_VERIFY(mDialog->GetBookmarkReturnPathInfo().mSelectionMatched);
    QVERIFY(!mDialog->GetBookmarkReturnPathInfo().mArrived);

    Page(TFT_SCENES)->GoToBookmark(QStringLiteral("Library"));
    emit mDialog->GetMenuHandlerForState(TFT_SCENES)->FormStateForBookmarkActiveChanged();
    QCOMPARE(mDialog->GetBookmarkReturnPathInfo().mUpdateCount, 1);
    QTRY_VERIFY(mDialog->GetBookmarkReturnPathInfo().mArrived);
    QCOMPARE(mDialog->GetBookmarkReturnPathInfo().mUpdateCount, 2);
}

void tst_HelpAndBookmarks::leavingTheArrivedPageEndsTracking()
{
    StartWorkingScreen();
    mDialog->TFTSwitchStateChanged(TFT_SCENES);
    QSignalSpy active(mDialog.get(), &cUserInterfaceDialog::BookmarkPageActiveStateChanged);
    mDialog->SetBookmarkReturnPathInfo(QStringLiteral("Scenes"), sChannelStripKey(), QStringLiteral("Meters"), Input(3),
                                       false, 7, true, false);
    mDialog->ManualUpdateForBookmarkPathStatus();
    QVERIFY(mDialog->GetBookmarkReturnPathInfo().mArrived);
    // A tab within the page keeps it.
    Page(TFT_SCENES)->GoToBookmark(QStringLiteral("Library"));
    mDialog->UpdateBookmarkStatusForPathChange();
    QVERIFY(mDialog->GetBookmarkReturnPathInfo().mTracking);
    QCOMPARE(active.size(), 0);

    mDialog->TFTSwitchStateChanged(TFT_METERS);
    mDialog->UpdateBookmarkStatusForPathChange();
    QCOMPARE(active.size(), 1);
    QCOMPARE(active.first().at(0).value<UWORD>(), UWORD(7));
    QCOMPARE(active.first().at(1).toBool(), false);
    const cInfo& info = mDialog->GetBookmarkReturnPathInfo();
    QVERIFY(info.mBookmarkPath.isEmpty());
    QCOMPARE(info.mSoftKey, -1);
    QVERIFY(!info.mTracking && !info.mArrived);
    // The way back stays for the soft key.
    QCOMPARE(info.mReturnPath, QStringLiteral("Meters"));
    QVERIFY(info.mReturnChannel == Input(3));
}

void tst_HelpAndBookmarks::pendingDeactivationIsReportedAtTheNextUpdate()
{
    StartWorkingScreen();
    QSignalSpy active(mDialog.get(), &cUserInterfaceDialog::BookmarkPageActiveStateChanged);
    mDialog->SetPendingBookmarkDeactivation(4);
    mDialog->UpdateBookmarkStatus();
    mDialog->UpdateBookmarkStatus();
    QCOMPARE(active.size(), 1);
    QCOMPARE(active.first().at(0).value<UWORD>(), UWORD(4));
    QCOMPARE(mDialog->GetBookmarkReturnPathInfo().mPendingDeactivation, -1);
}

void tst_HelpAndBookmarks::candidatesAreShownOverTheirPlaces()
{
    StartWorkingScreen();
    mDialog->TFTSwitchStateChanged(TFT_SCENES);
    Page(TFT_SCENES)
        ->SetBookmarkCandidates(
            {Candidate("Library", QRect(200, 100, 80, 30), false), Candidate("Cues", QRect(300, 100, 60, 30), false)});
    QCOMPARE(mDialog->GetBookmarkCandidates().first().mPath, QStringLiteral("Scenes/Library"));
    cUISoftControlManager manager(mDialog.get());
    bool rejected = true;
    QVERIFY(mDialog->ShowBookmarkCandidates(&manager, rejected));
    QVERIFY(!rejected);
    const QList<cBookMarkWidget*> widgets = mDialog->GetBookmarkWidgets();
    QCOMPARE(widgets.size(), 2);
    QCOMPARE(widgets[0]->geometry(), QRect(200, 100, 80, 30));
    QCOMPARE(widgets[1]->geometry(), QRect(300, 100, 60, 30));
    QVERIFY(mDialog->IsOnGlobalLayer(widgets[0]));
    QVERIFY(widgets[0]->isVisible());
    QCOMPARE(widgets[1]->GetCandidate().mPath, QStringLiteral("Scenes/Cues"));

    // Showing again replaces them.
    QPointer<cBookMarkWidget> first = widgets[0];
    QVERIFY(mDialog->ShowBookmarkCandidates(&manager, rejected));
    QVERIFY(!mDialog->IsOnGlobalLayer(first));
    QTRY_VERIFY(first.isNull());
    QCOMPARE(mDialog->GetBookmarkWidgets().size(), 2);
    mDialog->CancelBookmarkCandidates();
    QVERIFY(mDialog->GetBookmarkWidgets().isEmpty());
}

void tst_HelpAndBookmarks::candidatesNeedingAChannelWaitForASelection()
{
    StartWorkingScreen();
    mDialog->TFTSwitchStateChanged(TFT_SCENES);
    Page(TFT_SCENES)->SetBookmarkCandidates({Candidate("Delay", QRect(200, 100, 80, 30), true)});
    cUISoftControlManager manager(mDialog.get());
    bool rejected = false;
    QVERIFY(!mDialog->ShowBookmarkCandidates(&manager, rejected));
    QVERIFY(rejected);
    QVERIFY(mDialog->GetBookmarkWidgets().isEmpty());

    Page(TFT_SCENES)
        ->SetBookmarkCandidates(
            {Candidate("Delay", QRect(200, 100, 80, 30), true), Candidate("Library", QRect(300, 100, 80, 30), false)});
    QVERIFY(mDialog->ShowBookmarkCandidates(&manager, rejected));
    QVERIFY(rejected);
    QCOMPARE(mDialog->GetBookmarkWidgets().size(), 1);

    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    holder->SetCurrentlySelectedChannel(holder->GetChannelManager()->GetChannel(INPUT_CHANNEL, 0));
    // The selection moved page 0, not the scenes page shown.
    QVERIFY(mDialog->ShowBookmarkCandidates(&manager, rejected));
    QVERIFY(!rejected);
    QCOMPARE(mDialog->GetBookmarkWidgets().size(), 2);
}

void tst_HelpAndBookmarks::pressedCandidateBecomesTheBookmark()
{
    StartWorkingScreen();
    mDialog->TFTSwitchStateChanged(TFT_SCENES);
    Page(TFT_SCENES)
        ->SetBookmarkCandidates(
            {Candidate("Library", QRect(200, 100, 80, 30), false), Candidate("Delay", QRect(300, 100, 80, 30), true)});
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    holder->SetCurrentlySelectedChannel(holder->GetChannelManager()->GetChannel(INPUT_CHANNEL, 6));
    mDialog->TFTSwitchStateChanged(TFT_SCENES);
    cUISoftControlManager manager(mDialog.get());
    QSignalSpy set(&manager, &cUISoftControlManager::BookmarkSet);
    QSignalSpy popups(cUIManagerHolder::Instance()->GetNotificationPopupProxy(),
                      &cNotificationPopupProxy::NewTimedPopup);
    manager.BeginBookmarkConfig(false);
    QVERIFY(manager.IsBookmarkConfigActive());
    QCOMPARE(mDialog->GetBookmarkWidgets().size(), 2);

    // The page changing under the candidates shows them again.
    QPointer<cBookMarkWidget> before = mDialog->GetBookmarkWidgets().first();
    mDialog->UpdateBookmarkStatus();
    QTRY_VERIFY(before.isNull());
    QCOMPARE(mDialog->GetBookmarkWidgets().size(), 2);

    QPointer<cBookMarkWidget> delay = mDialog->GetBookmarkWidgets().at(1);
    QTest::mousePress(delay, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(set.size(), 1);
    QCOMPARE(set.first().at(0).toString(), QStringLiteral("Scenes/Delay"));
    QVERIFY(set.first().at(1).value<sChannelStripKey>() == Input(6));
    QVERIFY(!manager.IsBookmarkConfigActive());
    QVERIFY(mDialog->GetBookmarkWidgets().isEmpty());
    QTRY_VERIFY(delay.isNull());
    QCOMPARE(popups.size(), 1);
    QCOMPARE(popups.first().at(0).toString(), QStringLiteral("Bookmark set as Scenes/Delay"));
    // A later page change does not bring them back.
    mDialog->UpdateBookmarkStatus();
    QVERIFY(mDialog->GetBookmarkWidgets().isEmpty());
}

void tst_HelpAndBookmarks::cancellingHidesTheBookmarkMessage()
{
    StartWorkingScreen();
    QSignalSpy hidden(cUIManagerHolder::Instance()->GetNotificationPopupProxy(),
                      &cNotificationPopupProxy::HideMessageSignal);
    mDialog->CancelBookmarkCandidates();
    QCOMPARE(hidden.size(), 1);
    QCOMPARE(hidden.first().at(0).value<cNotificationPopupProxy::ePopupPriority>(),
             cNotificationPopupProxy::POPUP_PRIORITY_MOMENTARY);
    QCOMPARE(hidden.first().at(1).toBool(), false);
}

void tst_HelpAndBookmarks::bookmarkOfferTellsWhatIsOffered_data()
{
    QTest::addColumn<bool>("reset");
    QTest::addColumn<bool>("plain");
    QTest::addColumn<bool>("needsChannel");
    QTest::addColumn<QString>("message");
    QTest::newRow("places") << false << true << false << "Bookmarks";
    QTest::newRow("reset") << true << true << false << "Bookmark was reset";
    QTest::newRow("nothing here") << false << false << false << "Bookmarks: No bookmarks available here";
    QTest::newRow("only with a channel")
        << false << false << true
        << "Bookmarks: No bookmarks available here (Note: Channel selection is required for some bookmarks)";
    QTest::newRow("some with a channel")
        << true << true << true << "Bookmark was reset (Note: Channel selection is required for some bookmarks)";
}

void tst_HelpAndBookmarks::bookmarkOfferTellsWhatIsOffered()
{
    QFETCH(bool, reset);
    QFETCH(bool, plain);
    QFETCH(bool, needsChannel);
    QFETCH(QString, message);
    StartWorkingScreen();
    mDialog->TFTSwitchStateChanged(TFT_SCENES);
    QList<sBookmarkCandidate> candidates;
    if (plain)
    {
        candidates.append(Candidate("Library", QRect(200, 100, 80, 30), false));
    }
    if (needsChannel)
    {
        candidates.append(Candidate("Delay", QRect(300, 100, 80, 30), true));
    }
    Page(TFT_SCENES)->SetBookmarkCandidates(candidates);
    QSignalSpy shown(cUIManagerHolder::Instance()->GetNotificationPopupProxy(),
                     &cNotificationPopupProxy::ShowMessageSignal);
    cUISoftControlManager manager(mDialog.get());
    manager.BeginBookmarkConfig(reset);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().at(0).toString(), message);
    QCOMPARE(shown.first().at(1).value<cNotificationPopupProxy::ePopupPriority>(),
             cNotificationPopupProxy::POPUP_PRIORITY_MOMENTARY);
    QCOMPARE(shown.first().at(2).value<sNotificationLookAndFeel>().mColour, QColor(0, 0, 0, 0));
    QCOMPARE(mDialog->GetBookmarkWidgets().size(), plain ? 1 : 0);
}

CZ_TEST_MAIN(tst_HelpAndBookmarks)
#include "tst_HelpAndBookmarks.moc"
