#include "QZTCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QZTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QZTQtGUIComponents/NotificationPopupWidget.h"
#include "QZTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TouchScreen/Core/NotificationPopupManager.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TraceCapture.h"
#include "UserProfileFeed.h"

#include <QSignalSpy>
#include <QStateMachine>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <thread>

namespace
{
using ePriority = cNotificationPopupProxy::ePopupPriority;

// A surface object that sends notification codes as the bank switcher and
// the MCA activation manager do.
class cFakeSurfaceManager : public cNetObject
{
public:
    cFakeSurfaceManager(const char* name, UWORD parameters) : cNetObject(name, parameters) {}
    ~cFakeSurfaceManager() override { Unregister(); }

    void Publish(UWORD method, const QByteArray& bytes)
    {
        cTVNetMessage message(UWORD(bytes.size()));
        for (int i = 0; i < bytes.size(); ++i)
        {
            message.SetDataBufferUBYTE(UBYTE(bytes[i]), UWORD(i));
        }
        message.mConnectionId = INVALID_CONNECTION_ID;
        message.mDestination = INVALID_HANDLE;
        message.mSource = mHandle;
        message.mMethod = method;
        InformOtherObjects(message);
    }
    void Code(UWORD method, UWORD code)
    {
        Publish(method, QByteArray::fromHex(QByteArray::number(code, 16).rightJustified(4, '0')));
    }
};

// The popup a user sees at a point of the host: the top one there.
cNotificationPopupWidget* TopPopupAt(QWidget* host, QPoint point)
{
    for (QWidget* widget = host->childAt(point); widget != nullptr; widget = widget->parentWidget())
    {
        if (cNotificationPopupWidget* popup = qobject_cast<cNotificationPopupWidget*>(widget))
        {
            return popup;
        }
    }
    return nullptr;
}
} // namespace

class tst_NotificationPopupManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void permanentPopupsJoinTheGlobalLayerHidden();
    void panRefusalFromTheSurfaceShowsOnceForFourSeconds();
    void dcaRefusalFromTheMCAManagerShowsForTwoSeconds();
    void resetFreezeShowsInTheMomentaryPopupUntilHidden();
    void codesWithoutTextShowAnEmptyMomentaryPopup_data();
    void codesWithoutTextShowAnEmptyMomentaryPopup();
    void shortCodeMessageIsDropped();
    void singleInstanceIdReturnsOnceItsPopupSlidesOut();
    void idZeroPopupsStack();
    void momentaryCoversTheCachedPopupUntilHidden();
    void hidingTheCachedPopupWithoutClearingShowsItAgain();
    void unknownPriorityShowsNothing();
    void setWhileSlidingOutReversesAndHideWhileHiddenDoesNothing();
    void proxyRequestsFromAnyThreadReachTheScreen();
    void pressesWithoutAPageToGoToAreTraced();
    void deletedManagerLeavesNothingOnTheLayer();
    void popupSlidesBetweenItsPlaces();
    void listenTaskLowersTheText();
    void onlyLeftPressesOfAClickablePopupReport();
    void unifiedScreenShowsItsPopupsOnItsGlobalLayer();

private:
    QList<cNotificationPopupWidget*> TimedPopups() const;
    bool AllMachinesRunning() const
    {
        const QList<QStateMachine*> machines = mManager->findChildren<QStateMachine*>();
        return machines.size() == 4 && std::all_of(machines.begin(), machines.end(),
                                                   [](const QStateMachine* machine) { return machine->isRunning(); });
    }
    void DeliverCode(cFakeSurfaceManager& Sender, UWORD Method, UWORD Code);

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<QWidget> mHost;
    cLayeredWidgetLayout* mLayout = nullptr;
    std::unique_ptr<cFakeSurfaceManager> mBankSwitcher;
    std::unique_ptr<cFakeSurfaceManager> mMCAManager;
    std::unique_ptr<cNotificationPopupManager> mManager;
};

void tst_NotificationPopupManager::initTestCase()
{
    cFontManager::Init(1.0f);
    cProjectFontManager::Init(1.0f);
    cTouchScreenFontManager::Init(1.0f);
}

void tst_NotificationPopupManager::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>(true);
    cUIManagerHolder::CreateInstance();
    mHost = std::make_unique<QWidget>();
    mHost->setFixedSize(1024, 768);
    mLayout = new cLayeredWidgetLayout(QRect(0, 0, 1024, 768), mHost.get());
    mHost->show();
    mBankSwitcher = std::make_unique<cFakeSurfaceManager>("Bank Switcher Manager", 36);
    mMCAManager = std::make_unique<cFakeSurfaceManager>("MCA Activation Manager", 28);
    {
        cSyscallLocker lock;
        mManager = std::make_unique<cNotificationPopupManager>(UNIFIED_SCREEN, mLayout);
    }
    mManager->AddToGlobalLayer();
    mRouter->DeliverPending();
    // The popups' state machines start on the event loop.
    QTRY_VERIFY(AllMachinesRunning());
}

void tst_NotificationPopupManager::cleanup()
{
    mManager.reset();
    mMCAManager.reset();
    mBankSwitcher.reset();
    mHost.reset();
    cUIManagerHolder::DeleteInstance();
    mRouter.reset();
    mTraces.reset();
}

QList<cNotificationPopupWidget*> tst_NotificationPopupManager::TimedPopups() const
{
    QList<cNotificationPopupWidget*> popups = mHost->findChildren<cNotificationPopupWidget*>();
    for (const int priority : {0, 1, 2, 3})
    {
        popups.removeAll(mManager->GetPopup(ePriority(priority)));
    }
    return popups;
}

void tst_NotificationPopupManager::DeliverCode(cFakeSurfaceManager& Sender, UWORD Method, UWORD Code)
{
    Sender.Code(Method, Code);
    mRouter->DeliverPending();
}

void tst_NotificationPopupManager::permanentPopupsJoinTheGlobalLayerHidden()
{
    QCOMPARE(QByteArray(mManager->GetName()), QByteArray("Un Notification Popup Manager"));
    const QPoint places[] = {QPoint(182, 768), QPoint(402, 768), QPoint(622, 768), QPoint(402, 768)};
    for (const int priority : {0, 1, 2, 3})
    {
        cNotificationPopupWidget* popup = mManager->GetPopup(ePriority(priority));
        QVERIFY(mLayout->Contains(popup));
        QCOMPARE(popup->parentWidget(), mHost.get());
        QCOMPARE(popup->pos(), places[priority]);
        QCOMPARE(popup->size(), QSize(220, 66));
    }
    QVERIFY(mManager->GetPopup(ePriority(4)) == nullptr);
    QCOMPARE(mTraces->Errors(), QStringList());
}

void tst_NotificationPopupManager::panRefusalFromTheSurfaceShowsOnceForFourSeconds()
{
    for (int press = 0; press < 3; ++press)
    {
        DeliverCode(*mBankSwitcher, 0x1022, 3);
    }
    QTRY_COMPARE(TimedPopups().size(), 1);
    QCoreApplication::processEvents();
    cNotificationPopupWidget* popup = TimedPopups().first();
    QCOMPARE(popup->GetText(), QStringLiteral("Pan change not allowed when Follow Main Pan is on"));
    QCOMPARE(popup->GetPopupId(), 777);
    QCOMPARE(popup->findChild<QTimer*>()->interval(), 4000);
    QCOMPARE(mManager->GetActivePopupIds(), QList<int>{777});
    // Layer 10 lies over every permanent popup at the same place.
    mManager->ShowMessage(QStringLiteral("Momentary"), cNotificationPopupProxy::POPUP_PRIORITY_MOMENTARY);
    QTRY_COMPARE(popup->pos(), popup->GetVisiblePos());
    QTRY_COMPARE(mManager->GetPopup(cNotificationPopupProxy::POPUP_PRIORITY_MOMENTARY)->pos(), popup->GetVisiblePos());
    QCOMPARE(TopPopupAt(mHost.get(), popup->geometry().center()), popup);
}

void tst_NotificationPopupManager::dcaRefusalFromTheMCAManagerShowsForTwoSeconds()
{
    DeliverCode(*mMCAManager, 0x101B, 4);
    QTRY_COMPARE(TimedPopups().size(), 1);
    cNotificationPopupWidget* popup = TimedPopups().first();
    QCOMPARE(popup->GetText(), QStringLiteral("Individual DCAs not Activated"));
    QCOMPARE(popup->GetPopupId(), 776);
    QCOMPARE(popup->findChild<QTimer*>()->interval(), 2000);
}

void tst_NotificationPopupManager::resetFreezeShowsInTheMomentaryPopupUntilHidden()
{
    cNotificationPopupWidget* momentary = mManager->GetPopup(cNotificationPopupProxy::POPUP_PRIORITY_MOMENTARY);
    DeliverCode(*mBankSwitcher, 0x1022, 0);
    QTRY_COMPARE(momentary->GetText(), QStringLiteral("Reset freeze in layers"));
    QTRY_COMPARE(momentary->pos(), momentary->GetVisiblePos());
    QVERIFY(TimedPopups().isEmpty());
    mBankSwitcher->Publish(0x1023, QByteArray());
    mRouter->DeliverPending();
    QTRY_COMPARE(momentary->pos(), momentary->GetHiddenPos());
    QCOMPARE(mTraces->Errors(), QStringList());
}

void tst_NotificationPopupManager::codesWithoutTextShowAnEmptyMomentaryPopup_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("trace");
    QTest::newRow("5") << 5 << "No string for notification text code";
    QTest::newRow("6") << 6 << "TextCode too large";
    QTest::newRow("65535") << 65535 << "TextCode too large";
}

void tst_NotificationPopupManager::codesWithoutTextShowAnEmptyMomentaryPopup()
{
    QFETCH(int, code);
    QFETCH(QString, trace);
    cNotificationPopupWidget* momentary = mManager->GetPopup(cNotificationPopupProxy::POPUP_PRIORITY_MOMENTARY);
    DeliverCode(*mBankSwitcher, 0x1022, UWORD(code));
    QTRY_COMPARE(momentary->pos(), momentary->GetVisiblePos());
    QCOMPARE(momentary->GetText(), QString());
    QCOMPARE(mTraces->CountErrors(trace), 1);
}

void tst_NotificationPopupManager::shortCodeMessageIsDropped()
{
    mBankSwitcher->Publish(0x1022, QByteArray(1, 3));
    mRouter->DeliverPending();
    QCOMPARE(mTraces->CountErrors("Short parameter message dropped"), 1);
    // A good code after the short one is the first thing shown.
    DeliverCode(*mBankSwitcher, 0x1022, 2);
    cNotificationPopupWidget* momentary = mManager->GetPopup(cNotificationPopupProxy::POPUP_PRIORITY_MOMENTARY);
    QTRY_COMPARE(momentary->GetText(), QStringLiteral("Press + MIX for scene safe"));
    QVERIFY(TimedPopups().isEmpty());
}

void tst_NotificationPopupManager::singleInstanceIdReturnsOnceItsPopupSlidesOut()
{
    mManager->NewTimedPopup(QStringLiteral("First"), 300, 776);
    mManager->NewTimedPopup(QStringLiteral("Second"), 300, 776);
    QCOMPARE(TimedPopups().size(), 1);
    cNotificationPopupWidget* first = TimedPopups().first();
    QSignalSpy slidingOut(first, &cNotificationPopupWidget::TransitioningToHidden);
    QTRY_COMPARE_WITH_TIMEOUT(slidingOut.count(), 1, 10000);
    QCOMPARE(slidingOut.at(0).at(0).toInt(), 776);
    QVERIFY(mManager->GetActivePopupIds().isEmpty());
    mManager->NewTimedPopup(QStringLiteral("Third"), 300, 776);
    QCOMPARE(mManager->GetActivePopupIds(), QList<int>{776});
    QList<cNotificationPopupWidget*> popups = TimedPopups();
    QCOMPARE(popups.last()->GetText(), QStringLiteral("Third"));
    // Each goes from the layer once it has slid out.
    QTRY_VERIFY_WITH_TIMEOUT(TimedPopups().isEmpty(), 10000);
    QCOMPARE(mLayout->count(), 4);
}

void tst_NotificationPopupManager::idZeroPopupsStack()
{
    mManager->NewTimedPopup(QStringLiteral("One"), 2000, 0);
    mManager->NewTimedPopup(QStringLiteral("Two"), 2000, 0);
    mManager->NewTimedPopup(QStringLiteral("Three"), 2000, -1);
    QCOMPARE(TimedPopups().size(), 3);
    QVERIFY(mManager->GetActivePopupIds().isEmpty());
    cNotificationPopupWidget* last = TimedPopups().last();
    QTRY_COMPARE(last->pos(), last->GetVisiblePos());
    QCOMPARE(TopPopupAt(mHost.get(), last->geometry().center())->GetText(), QStringLiteral("Three"));
}

void tst_NotificationPopupManager::momentaryCoversTheCachedPopupUntilHidden()
{
    cNotificationPopupWidget* cached = mManager->GetPopup(cNotificationPopupProxy::POPUP_PRIORITY_CACHED);
    cNotificationPopupWidget* momentary = mManager->GetPopup(cNotificationPopupProxy::POPUP_PRIORITY_MOMENTARY);
    sNotificationLookAndFeel look;
    look.mColour = QColor(0, 200, 0);
    mManager->ShowMessage(QStringLiteral("Listening"), cNotificationPopupProxy::POPUP_PRIORITY_CACHED, look);
    mManager->ShowMessage(QStringLiteral("Other"), cNotificationPopupProxy::POPUP_PRIORITY_MOMENTARY);
    QTRY_COMPARE(cached->pos(), cached->GetVisiblePos());
    QTRY_COMPARE(momentary->pos(), momentary->GetVisiblePos());
    const QPoint centre = cached->geometry().center();
    QCOMPARE(TopPopupAt(mHost.get(), centre), momentary);
    mManager->HideMessage(cNotificationPopupProxy::POPUP_PRIORITY_MOMENTARY);
    QTRY_COMPARE(momentary->pos(), momentary->GetHiddenPos());
    QCOMPARE(TopPopupAt(mHost.get(), centre), cached);
    QCOMPARE(cached->GetText(), QStringLiteral("Listening"));
}

void tst_NotificationPopupManager::hidingTheCachedPopupWithoutClearingShowsItAgain()
{
    cNotificationPopupWidget* cached = mManager->GetPopup(cNotificationPopupProxy::POPUP_PRIORITY_CACHED);
    mManager->ShowMessage(QStringLiteral("Listening"), cNotificationPopupProxy::POPUP_PRIORITY_CACHED);
    QTRY_COMPARE(cached->pos(), cached->GetVisiblePos());
    cached->SetText(QStringLiteral("Overwritten"));
    mManager->HideMessage(cNotificationPopupProxy::POPUP_PRIORITY_CACHED, false);
    QCOMPARE(cached->GetText(), QStringLiteral("Listening"));
    QCoreApplication::processEvents();
    QCOMPARE(cached->pos(), cached->GetVisiblePos());

    mManager->HideMessage(cNotificationPopupProxy::POPUP_PRIORITY_CACHED, true);
    QTRY_COMPARE(cached->pos(), cached->GetHiddenPos());
    mManager->HideMessage(cNotificationPopupProxy::POPUP_PRIORITY_CACHED, false);
    QCOMPARE(cached->GetText(), QString());
    QCOMPARE(mTraces->Errors(), QStringList());
}

void tst_NotificationPopupManager::unknownPriorityShowsNothing()
{
    mManager->ShowMessage(QStringLiteral("Lost"), ePriority(4));
    mManager->HideMessage(ePriority(-1));
    mManager->ClearNotificationPopupCache(cNotificationPopupProxy::POPUP_PRIORITY_HIGH);
    QCOMPARE(mTraces->CountErrors("Unhandled Priority: 4"), 1);
    QCOMPARE(mTraces->CountErrors("Unhandled Priority: -1"), 1);
    QCOMPARE(mTraces->CountErrors("No Cache for this Priority: 2"), 1);
    for (const int priority : {0, 1, 2, 3})
    {
        QCOMPARE(mManager->GetPopup(ePriority(priority))->GetText(), QString());
    }
}

void tst_NotificationPopupManager::setWhileSlidingOutReversesAndHideWhileHiddenDoesNothing()
{
    cNotificationPopupWidget* low = mManager->GetPopup(cNotificationPopupProxy::POPUP_PRIORITY_LOW);
    QSignalSpy slidingOut(low, &cNotificationPopupWidget::TransitioningToHidden);
    mManager->HideMessage(cNotificationPopupProxy::POPUP_PRIORITY_LOW);
    QCoreApplication::processEvents();
    QCOMPARE(slidingOut.count(), 0);

    mManager->ShowMessage(QStringLiteral("Low"), cNotificationPopupProxy::POPUP_PRIORITY_LOW);
    QTRY_COMPARE(low->pos(), low->GetVisiblePos());
    mManager->HideMessage(cNotificationPopupProxy::POPUP_PRIORITY_LOW);
    QTRY_COMPARE(slidingOut.count(), 1);
    mManager->ShowMessage(QStringLiteral("Low again"), cNotificationPopupProxy::POPUP_PRIORITY_LOW);
    QCOMPARE(low->GetText(), QStringLiteral("Low again"));
    QTRY_COMPARE(low->pos(), low->GetVisiblePos());
    QCOMPARE(slidingOut.count(), 1);
}

void tst_NotificationPopupManager::proxyRequestsFromAnyThreadReachTheScreen()
{
    cNotificationPopupProxy* proxy = cUIManagerHolder::Instance()->GetNotificationPopupProxy();
    std::thread requester(
        [proxy]
        {
            emit proxy->NewTimedPopup(QStringLiteral("Control Disabled"));
            emit proxy->ShowMessageSignal(QStringLiteral("High"), cNotificationPopupProxy::POPUP_PRIORITY_HIGH);
        });
    requester.join();
    QTRY_COMPARE(TimedPopups().size(), 1);
    QCOMPARE(TimedPopups().first()->GetText(), QStringLiteral("Control Disabled"));
    QCOMPARE(TimedPopups().first()->findChild<QTimer*>()->interval(), 2000);
    cNotificationPopupWidget* high = mManager->GetPopup(cNotificationPopupProxy::POPUP_PRIORITY_HIGH);
    QTRY_COMPARE(high->GetText(), QStringLiteral("High"));
    std::thread hider([proxy] { emit proxy->HideMessageSignal(cNotificationPopupProxy::POPUP_PRIORITY_HIGH); });
    hider.join();
    QTRY_COMPARE(high->pos(), high->GetHiddenPos());
}

void tst_NotificationPopupManager::pressesWithoutAPageToGoToAreTraced()
{
    // No application object: the scene and surface tasks do nothing.
    for (const int task : {4, 7, 8, 9, 10})
    {
        mManager->PopupMouseReleased(eNotificationTaskType(task));
    }
    QCOMPARE(mTraces->Errors(), QStringList());
    mManager->PopupMouseReleased(eNotificationTaskType(3));
    QCOMPARE(mTraces->CountErrors("eNotificationTaskType triggered MouseRelease event."), 1);
}

void tst_NotificationPopupManager::deletedManagerLeavesNothingOnTheLayer()
{
    mManager->NewTimedPopup(QStringLiteral("In flight"), 2000, 0);
    QCOMPARE(mLayout->count(), 5);
    {
        cSyscallLocker lock;
        mManager.reset();
    }
    QCOMPARE(mLayout->count(), 0);
    QTRY_VERIFY(mHost->findChildren<cNotificationPopupWidget*>().isEmpty());
    QVERIFY(gRegistryRouter->FindLocalObject("Un Notification Popup Manager") == nullptr);
}

void tst_NotificationPopupManager::popupSlidesBetweenItsPlaces()
{
    cNotificationPopupWidget popup(cNotificationPopupWidget::NOTIFICATION_POSITION_RIGHT, 9);
    QCOMPARE(popup.objectName(), QStringLiteral("NotificationPopupWidget"));
    QCOMPARE(popup.geometry(), QRect(622, 768, 220, 66));
    QCOMPARE(popup.GetVisiblePos(), QPoint(622, 702));
    QSignalSpy complete(&popup, &cNotificationPopupWidget::TransitionComplete);
    QSignalSpy slidingOut(&popup, &cNotificationPopupWidget::TransitioningToHidden);
    popup.StartTransitionToVisible();
    QTRY_COMPARE(complete.count(), 1);
    QCOMPARE(popup.pos(), QPoint(622, 702));
    popup.StartTransitionToHidden();
    QCOMPARE(slidingOut.count(), 1);
    QCOMPARE(slidingOut.at(0).at(0).toInt(), 9);
    QTRY_COMPARE(complete.count(), 2);
    QCOMPARE(popup.pos(), QPoint(622, 768));

    cTraceCapture traces;
    cNotificationPopupWidget stray(cNotificationPopupWidget::eNotificationPosition(3), 0);
    QCOMPARE(stray.x(), 0);
    QCOMPARE(traces.CountErrors("Unahndled Position: 3"), 1);
}

void tst_NotificationPopupManager::listenTaskLowersTheText()
{
    cNotificationPopupWidget popup(cNotificationPopupWidget::NOTIFICATION_POSITION_CENTRE, 0);
    popup.SetText(QStringLiteral("Plain"));
    QWidget* text = popup.findChild<cTextDisplay*>();
    const int plainTop = text->y();
    sNotificationLookAndFeel look;
    look.mNotificationTask = NOTIFICATION_TASK_RESET_LISTEN;
    popup.SetLookAndFeel(look);
    popup.SetText(QStringLiteral("Listen"));
    QCOMPARE(text->y(), plainTop + 18);
    QCOMPARE(text->height(), 66 - plainTop - 18);
}

void tst_NotificationPopupManager::onlyLeftPressesOfAClickablePopupReport()
{
    cNotificationPopupWidget popup(cNotificationPopupWidget::NOTIFICATION_POSITION_CENTRE, 0);
    QSignalSpy released(&popup, &cNotificationPopupWidget::MouseReleased);
    QTest::mouseClick(&popup, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(released.count(), 0);
    sNotificationLookAndFeel look;
    look.mNotificationTask = NOTIFICATION_TASK_SCENES_PAGE_16;
    look.mReportsPresses = true;
    popup.SetLookAndFeel(look);
    QTest::mouseClick(&popup, Qt::RightButton, {}, QPoint(10, 10));
    QCOMPARE(released.count(), 0);
    QTest::mousePress(&popup, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(&popup, Qt::LeftButton, {}, QPoint(-20, 10));
    QCOMPARE(released.count(), 1);
    QCOMPARE(released.at(0).at(0).value<eNotificationTaskType>(), NOTIFICATION_TASK_SCENES_PAGE_16);
    QTest::mousePress(&popup, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(&popup, Qt::LeftButton, {}, QPoint(10, 86));
    QCOMPARE(released.count(), 1);
}

void tst_NotificationPopupManager::unifiedScreenShowsItsPopupsOnItsGlobalLayer()
{
    mManager.reset();
    cUserInterfaceDialog dialog(UNIFIED_SCREEN, 2);
    QVERIFY(dialog.GetNotificationPopupManager() == nullptr);
    DeliverInitialInquiry(*cUIManagerHolder::Instance()->GetUIUserProfileManager());
    dialog.InitialEnquiryComplete();
    cNotificationPopupManager* manager = dialog.GetNotificationPopupManager();
    QVERIFY(manager != nullptr);
    for (const int priority : {0, 1, 2, 3})
    {
        QVERIFY(dialog.IsOnGlobalLayer(manager->GetPopup(ePriority(priority))));
    }
    emit cUIManagerHolder::Instance()->GetNotificationPopupProxy()->NewTimedPopup(QStringLiteral("Control Disabled"));
    QTRY_VERIFY(dialog.findChildren<cNotificationPopupWidget*>().size() == 5);
}

CZ_TEST_MAIN(tst_NotificationPopupManager)
#include "tst_NotificationPopupManager.moc"
