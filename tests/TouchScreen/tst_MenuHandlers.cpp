#include "QZTCommon/TouchScreen/FXUnits/FXGUIIdentity.h"
#include "QZTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TouchScreen/Core/ChangeMenuLayerWrapper.h"
#include "TouchScreen/Core/EastMenuHandler.h"
#include "TouchScreen/Core/EventLogAggregator.h"
#include "TouchScreen/Core/EventLogClient.h"
#include "TouchScreen/Core/FXMenuHandler.h"
#include "TouchScreen/Core/FormHolder.h"
#include "TouchScreen/Core/HomeMenuHandler.h"
#include "TouchScreen/Core/MenuHandlerParent.h"
#include "TouchScreen/Core/OutputsMenuHandler.h"
#include "TouchScreen/Core/ProcessingMenuHandler.h"
#include "TouchScreen/Core/RoutingMenuHandler.h"
#include "TouchScreen/Core/ScenesMenuHandler.h"
#include "TouchScreen/Core/SouthMenuHandler.h"
#include "TouchScreen/Core/TaggedEventLogClient.h"
#include "TouchScreen/Core/WestMenuHandler.h"
#include "TouchScreen/Forms/Pages/EastWestSettingsSceneList.h"
#include "TouchScreen/Forms/Pages/HomeScreen.h"
#include "TouchScreen/Forms/Pages/NoSelectionSplash.h"
#include "TouchScreen/Forms/Pages/SystemInfoPanel.h"
#include "TouchScreen/Forms/Pages/WestProcessingForm.h"

#include <QPushButton>
#include <QSignalSpy>

#include <functional>
#include <memory>

namespace
{
class cShowRecordingParent : public cMenuHandlerParent
{
public:
    explicit cShowRecordingParent(const cControlData& ControlData) : cMenuHandlerParent(ControlData) {}
    void ShowForm(cFormHolder* Holder, eFormPosition Position) override { mShown.append({Holder, Position}); }

    QList<QPair<cFormHolder*, eFormPosition>> mShown;
};

using HandlerFactory = std::function<cMenuHandlerBase*(cMenuHandlerParent*)>;

template <class T> HandlerFactory Make()
{
    return [](cMenuHandlerParent* Parent) { return new T(Parent); };
}

// Restores the factor and the FX area whatever a test set.
class cScalingFactorAndFXArea
{
public:
    explicit cScalingFactorAndFXArea(double Factor) { cScreenScaling::SetScalingFactor(Factor); }
    ~cScalingFactorAndFXArea()
    {
        cScreenScaling::SetScalingFactor(1.0);
        cFXGUIIdentity::SetFXSize(QSize(790, 274));
    }
};
} // namespace

Q_DECLARE_METATYPE(HandlerFactory)

class tst_MenuHandlers : public QObject
{
    Q_OBJECT

private slots:
    // The home handler's event log clients are network objects.
    void init() { mRouter = std::make_unique<cRouterFixture>(); }
    void cleanup() { mRouter.reset(); }

    // Pages with set-up menus draw their texts with the fonts.
    void initTestCase() { cProjectFontManager::Init(1.0f); }
    void holdersAreSizedAndNamedByTheScalingFactor_data();
    void holdersAreSizedAndNamedByTheScalingFactor();
    void fxHolderHoldsTheRackStripBelowTheFXArea();
    void lazyHandlerCreatesItsFormOnceForABookmarkQuestion();
    void processingFormShowsItsActiveTabWhenAskedAgain();
    void ioFormInitialisesItsFullScreenFromTheEventLoop();
    void bookmarkStateChangesAreRelayedOnlyWhereSpecified();
    void formsWithoutBookmarksAnswerTheDefaults();
    void screenStatesAndBookmarksReachTheForm();
    void agreeingFormIsShownInTheMainArea();
    void hidingWithoutParentLeavesAHiddenHolderUntouched();
    void clearedWrappersNoLongerRequestAChange();
    void homeNotificationsCarryTheirScreenState_data();
    void homeNotificationsCarryTheirScreenState();
    void homeErrorsAreMarkedAndOtherEventsIgnored();
    void homeOnAProcessingScreenHasNoAggregator();
    void homeAndWestFormsFollowTheScreenType_data();
    void homeAndWestFormsFollowTheScreenType();

private:
    std::unique_ptr<cRouterFixture> mRouter;
    cControlData::cControlDataInternal mRecord = {nullptr, 2, UNIFIED_SCREEN, nullptr};
    cShowRecordingParent mParent{cControlData(&mRecord)};
};

void tst_MenuHandlers::holdersAreSizedAndNamedByTheScalingFactor_data()
{
    QTest::addColumn<HandlerFactory>("factory");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    // At 1.25: 987.5 and 203.75 and 676.25 round to the nearest pixel.
    QTest::newRow("scenes") << Make<cScenesMenuHandler>() << "ScenesFormHolder" << QSize(988, 750);
    QTest::newRow("south") << Make<cSouthMenuHandler>() << "SouthFormHolder" << QSize(1280, 204);
    QTest::newRow("east") << Make<cEastMenuHandler>() << "EastFormHolder" << QSize(140, 676);
    QTest::newRow("west") << Make<cWestMenuHandler>() << "WestFormHolder" << QSize(140, 676);
    QTest::newRow("outputs") << Make<cOutputsMenuHandler>() << "OutputsFormHolder" << QSize(1280, 960);
    QTest::newRow("routing") << Make<cRoutingMenuHandler>() << "RoutingFormHolder" << QSize(988, 750);
}

void tst_MenuHandlers::holdersAreSizedAndNamedByTheScalingFactor()
{
    QFETCH(HandlerFactory, factory);
    QFETCH(QString, name);
    QFETCH(QSize, size);
    cScalingFactorAndFXArea scaling(1.25);
    std::unique_ptr<cMenuHandlerBase> handler(factory(&mParent));
    cFormHolder* holder = handler->GetCurrentForm();
    QVERIFY(holder != nullptr);
    QCOMPARE(holder->objectName(), name);
    QCOMPARE(holder->size(), size);
    QCOMPARE(holder->GetForm()->GetFormHolder(), holder);
}

void tst_MenuHandlers::fxHolderHoldsTheRackStripBelowTheFXArea()
{
    cScalingFactorAndFXArea scaling(1.25);
    cFXGUIIdentity::SetFXSize(QSize(600, 200));
    cFXMenuHandler handler(&mParent);
    QVERIFY(handler.GetFormHolder() == nullptr);
    cFormHolder* holder = handler.GetCurrentForm();
    QCOMPARE(holder->objectName(), QStringLiteral("FXFormHolder"));
    // 200 + 407.5, cut.
    QCOMPARE(holder->size(), QSize(600, 607));
    cFXGUIIdentity::SetFXSize(QSize(500, 100));
    handler.Resize();
    QCOMPARE(holder->size(), QSize(500, 507));
}

void tst_MenuHandlers::lazyHandlerCreatesItsFormOnceForABookmarkQuestion()
{
    cScenesMenuHandler handler(&mParent);
    QVERIFY(handler.GetFormHolder() == nullptr);
    QVERIFY(handler.GetBookmarkCandidates().isEmpty());
    cFormHolder* holder = handler.GetFormHolder();
    QVERIFY(holder != nullptr);
    QVERIFY(handler.CanGoToBookmark(QStringLiteral("Library"), sChannelStripKey()));
    QCOMPARE(handler.GetCurrentForm(), holder);
    QCOMPARE(handler.GetFormHolder(), holder);
}

void tst_MenuHandlers::processingFormShowsItsActiveTabWhenAskedAgain()
{
    cProcessingMenuHandler handler(&mParent);
    cFormHolder* holder = handler.GetFormHolder();
    QVERIFY(holder != nullptr);
    QCOMPARE(handler.GetProcessingForm()->GetShowActiveTabCount(), 0);
    QCOMPARE(handler.GetCurrentForm(), holder);
    QCOMPARE(handler.GetProcessingForm()->GetShowActiveTabCount(), 1);
}

void tst_MenuHandlers::ioFormInitialisesItsFullScreenFromTheEventLoop()
{
    cOutputsMenuHandler handler(&mParent);
    QVERIFY(!handler.GetIOForm()->IsFullScreenInitialised());
    QTRY_VERIFY(handler.GetIOForm()->IsFullScreenInitialised());
}

void tst_MenuHandlers::bookmarkStateChangesAreRelayedOnlyWhereSpecified()
{
    cScenesMenuHandler scenes(&mParent);
    QSignalSpy scenesRelay(&scenes, &cMenuHandlerBase::FormStateForBookmarkActiveChanged);
    scenes.GetCurrentForm()->GetForm()->SignalChangeForBookmark();
    QCOMPARE(scenesRelay.size(), 1);

    cOutputsMenuHandler outputs(&mParent);
    QSignalSpy outputsRelay(&outputs, &cMenuHandlerBase::FormStateForBookmarkActiveChanged);
    outputs.GetCurrentForm()->GetForm()->SignalChangeForBookmark();
    QCOMPARE(outputsRelay.size(), 1);

    cEastMenuHandler east(&mParent);
    QSignalSpy eastRelay(&east, &cMenuHandlerBase::FormStateForBookmarkActiveChanged);
    east.GetCurrentForm()->GetForm()->SignalChangeForBookmark();
    QCOMPARE(eastRelay.size(), 0);
}

void tst_MenuHandlers::formsWithoutBookmarksAnswerTheDefaults()
{
    cEastMenuHandler east(&mParent);
    QVERIFY(east.GetBookmarkCandidates().isEmpty());
    QVERIFY(east.CanGoToBookmark(QStringLiteral("x"), sChannelStripKey()));
    QCOMPARE(east.GetCurrentFormPath(), QString());
    east.GoToBookmark(QStringLiteral("x"), sChannelStripKey());
    // Asking for the defaults makes no form.
    QVERIFY(east.GetFormHolder() == nullptr);
}

void tst_MenuHandlers::screenStatesAndBookmarksReachTheForm()
{
    cScenesMenuHandler scenes(&mParent);
    scenes.SetScreenState(eScreenState(16));
    QCOMPARE(scenes.GetScenesTabForm()->GetScreenState(), 16);
    scenes.GoToBookmark(QStringLiteral("Library"), sChannelStripKey(INPUT_CHANNEL, 3));
    QCOMPARE(scenes.GetCurrentFormPath(), QStringLiteral("Library"));
}

void tst_MenuHandlers::agreeingFormIsShownInTheMainArea()
{
    cScenesMenuHandler handler(&mParent);
    cFormHolder* holder = handler.GetCurrentForm();
    handler.RequestFormChange(2);
    QCOMPARE(handler.GetCurrentFormIndex(), UBYTE(2));
    QCOMPARE(mParent.mShown.size(), 1);
    QCOMPARE(mParent.mShown.first().first, holder);
    QCOMPARE(mParent.mShown.first().second, POSITION_MAIN);
}

void tst_MenuHandlers::hidingWithoutParentLeavesAHiddenHolderUntouched()
{
    QWidget screen;
    cScenesMenuHandler handler(&mParent);
    handler.HideCurrentFormAndNullParent();
    QVERIFY(handler.GetFormHolder() == nullptr);

    cFormHolder* holder = handler.GetCurrentForm();
    holder->setParent(&screen);
    holder->AboutToShowForm();
    handler.HideCurrentFormAndNullParent();
    QVERIFY(holder->parentWidget() == nullptr);
    // A hidden holder is not told to hide again.
    QVERIFY(holder->GetForm()->IsShowingForm());

    holder->setParent(&screen);
    screen.show();
    holder->show();
    handler.HideCurrentFormAndNullParent();
    QVERIFY(!holder->GetForm()->IsShowingForm());
    QVERIFY(holder->isHidden());
    QVERIFY(holder->parentWidget() == nullptr);
}

namespace
{
class cWrappingHandler : public cScenesMenuHandler
{
public:
    using cScenesMenuHandler::cScenesMenuHandler;
    void Wrap(QPushButton* Button)
    {
        mChangeMenuLayerWrappers.append(new cChangeMenuLayerWrapper(Button, SIGNAL(clicked()), 4, this));
    }
};
} // namespace

void tst_MenuHandlers::clearedWrappersNoLongerRequestAChange()
{
    cWrappingHandler handler(&mParent);
    handler.GetCurrentForm();
    QPushButton button;
    handler.Wrap(&button);
    button.click();
    QCOMPARE(handler.GetCurrentFormIndex(), UBYTE(4));
    handler.ClearChangeMenuLayerWrappers();
    handler.SetCurrentForm(0);
    button.click();
    QCOMPARE(handler.GetCurrentFormIndex(), UBYTE(0));
}

void tst_MenuHandlers::homeNotificationsCarryTheirScreenState_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("screenState");
    QTest::newRow("no value") << -1 << 2;
    QTest::newRow("first state") << 0 << 0;
    QTest::newRow("last state") << 17 << 17;
    QTest::newRow("beyond the states") << 18 << 2;
}

void tst_MenuHandlers::homeNotificationsCarryTheirScreenState()
{
    QFETCH(int, value);
    QFETCH(int, screenState);
    cHomeMenuHandler home(&mParent);
    QCOMPARE(home.GetEventLogAggregator()->GetName(), QStringLiteral("Home Screen"));
    QCOMPARE(QByteArray(home.GetEventLogAggregator()->GetClient(EVENT_LOG_SOURCE_LOCAL)->GetClient().GetName()),
             QByteArray("Home Screen Cadenzor Event Log Client"));
    sTraceEvent event;
    event.SetText("Scene 3 recalled");
    event.mLevel = EventLogger::NOTIFICATION;
    event.mValue = value;
    emit home.GetEventLogAggregator()->EventOccurredFromAggregator(event, EVENT_LOG_SOURCE_SURFACE,
                                                                   QStringLiteral("Surface"));
    const cSystemInfoPanel* panel = qobject_cast<cHomeScreen*>(home.GetCurrentForm()->GetForm())->GetSystemInfoPanel();
    // Events reach the panel through the event loop.
    QVERIFY(panel->GetNotifications().isEmpty());
    QTRY_COMPARE(panel->GetNotifications().size(), 1);
    QCOMPARE(panel->GetNotifications().first().mText, QStringLiteral("Scene 3 recalled"));
    QCOMPARE(panel->GetNotifications().first().mSource, EVENT_LOG_SOURCE_SURFACE);
    QCOMPARE(panel->GetNotifications().first().mScreenState, screenState);
}

void tst_MenuHandlers::homeErrorsAreMarkedAndOtherEventsIgnored()
{
    cHomeMenuHandler home(&mParent);
    QList<sTraceEvent> events;
    for (const int level : {EventLogger::HISTORY, EventLogger::ERROR_EVENT, EventLogger::EVENT,
                            EventLogger::EXPLICIT_ERROR_EVENT, EventLogger::NOTIFICATION})
    {
        sTraceEvent event;
        event.mLevel = level;
        events.append(event);
    }
    emit home.GetEventLogAggregator()->PriorEventsOccurredFromAggregator(events, true, EVENT_LOG_SOURCE_MIXRACK,
                                                                         QStringLiteral("RurOdaz"));
    const cSystemInfoPanel* panel = qobject_cast<cHomeScreen*>(home.GetCurrentForm()->GetForm())->GetSystemInfoPanel();
    QTRY_COMPARE(panel->GetNotifications().size(), 1);
    QCOMPARE(panel->GetErrors(), (QList<eEventLogSources>{EVENT_LOG_SOURCE_MIXRACK, EVENT_LOG_SOURCE_MIXRACK}));
}

void tst_MenuHandlers::homeOnAProcessingScreenHasNoAggregator()
{
    cControlData::cControlDataInternal record = {nullptr, 2, PROCESSING_SCREEN, nullptr};
    cShowRecordingParent parent{cControlData(&record)};
    cHomeMenuHandler home(&parent);
    QVERIFY(home.GetEventLogAggregator() == nullptr);
}

void tst_MenuHandlers::homeAndWestFormsFollowTheScreenType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("splash");
    QTest::addColumn<bool>("westProcessing");
    QTest::newRow("processing") << int(PROCESSING_SCREEN) << true << true;
    QTest::newRow("settings") << int(SETTINGS_SCREEN) << false << false;
    QTest::newRow("unified") << int(UNIFIED_SCREEN) << false << true;
    QTest::newRow("external") << int(EXTERNAL_SCREEN) << false << false;
}

void tst_MenuHandlers::homeAndWestFormsFollowTheScreenType()
{
    QFETCH(int, type);
    QFETCH(bool, splash);
    QFETCH(bool, westProcessing);
    cControlData::cControlDataInternal record = {nullptr, 2, eTouchScreenType(type), nullptr};
    cShowRecordingParent parent{cControlData(&record)};
    cHomeMenuHandler home(&parent);
    QCOMPARE(home.GetFormHolder()->objectName(), QStringLiteral("HomeFormHolder"));
    QCOMPARE(qobject_cast<cNoSelectionSplash*>(home.GetCurrentForm()->GetForm()) != nullptr, splash);
    QCOMPARE(qobject_cast<cHomeScreen*>(home.GetCurrentForm()->GetForm()) != nullptr, !splash);

    cWestMenuHandler west(&parent);
    cFormBase* westForm = west.GetCurrentForm()->GetForm();
    QCOMPARE(qobject_cast<cWestProcessingForm*>(westForm) != nullptr, westProcessing);
    if (!westProcessing)
    {
        QCOMPARE(westForm->objectName(), QStringLiteral("West Settings Form Scenes List"));
    }
}

CZ_TEST_MAIN(tst_MenuHandlers)
#include "tst_MenuHandlers.moc"
