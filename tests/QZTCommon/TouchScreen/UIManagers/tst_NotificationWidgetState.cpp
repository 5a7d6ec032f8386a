#include "QZTCommon/TouchScreen/UIManagers/NotificationWidgetState.h"
#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include "RouterFixture.h"
#include "TestMain.h"

#include <QSignalSpy>
#include <QWidget>

#include <memory>

class tst_NotificationWidgetState : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void reportsMarkTheIndicatorWhileTheHomeScreenIsAway_data();
    void reportsMarkTheIndicatorWhileTheHomeScreenIsAway();
    void visibleHomeScreenTakesTheReportsItself();
    void checkingClearsNotificationsButNotErrors();

private:
    std::unique_ptr<cRouterFixture> mRouter;
    cNotificationWidgetState* mState = nullptr;
};

void tst_NotificationWidgetState::init()
{
    mRouter = std::make_unique<cRouterFixture>();
    mState = cUIManagerHolder::CreateInstance()->GetNotificationWidgetState();
    QVERIFY(mState != nullptr);
    QVERIFY(!mState->IsNotificationPending());
    QVERIFY(!mState->IsErrorPending());
}

void tst_NotificationWidgetState::cleanup()
{
    cUIManagerHolder::DeleteInstance();
    mRouter.reset();
}

void tst_NotificationWidgetState::reportsMarkTheIndicatorWhileTheHomeScreenIsAway_data()
{
    QTest::addColumn<bool>("homeScreen");
    QTest::newRow("no home screen") << false;
    QTest::newRow("hidden home screen") << true;
}

void tst_NotificationWidgetState::reportsMarkTheIndicatorWhileTheHomeScreenIsAway()
{
    QFETCH(bool, homeScreen);
    QWidget home;
    if (homeScreen)
    {
        cUIManagerHolder::Instance()->SetHomeScreen(&home);
    }
    QSignalSpy updated(mState, &cNotificationWidgetState::NotificationsUpdated);
    mState->NotificationReported();
    QVERIFY(mState->IsNotificationPending());
    QVERIFY(!mState->IsErrorPending());
    mState->ErrorReported();
    QVERIFY(mState->IsErrorPending());
    QCOMPARE(updated.count(), 2);
}

void tst_NotificationWidgetState::visibleHomeScreenTakesTheReportsItself()
{
    QWidget home;
    home.show();
    cUIManagerHolder::Instance()->SetHomeScreen(&home);
    QSignalSpy updated(mState, &cNotificationWidgetState::NotificationsUpdated);
    mState->NotificationReported();
    mState->ErrorReported();
    QCOMPARE(updated.count(), 0);
    QVERIFY(!mState->IsNotificationPending());
    QVERIFY(!mState->IsErrorPending());
}

void tst_NotificationWidgetState::checkingClearsNotificationsButNotErrors()
{
    {
        // A home screen that has gone no longer counts.
        QWidget home;
        home.show();
        cUIManagerHolder::Instance()->SetHomeScreen(&home);
    }
    QVERIFY(cUIManagerHolder::Instance()->GetHomeScreen() == nullptr);
    mState->NotificationReported();
    mState->ErrorReported();
    QSignalSpy updated(mState, &cNotificationWidgetState::NotificationsUpdated);
    mState->NotificationsChecked();
    QCOMPARE(updated.count(), 1);
    QVERIFY(!mState->IsNotificationPending());
    QVERIFY(mState->IsErrorPending());
}

CZ_TEST_MAIN(tst_NotificationWidgetState)
#include "tst_NotificationWidgetState.moc"
