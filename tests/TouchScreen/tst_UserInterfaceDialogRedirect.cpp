#include "RouterFixture.h"
#include "TestMain.h"
#include "TouchScreen/Core/ControlData.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include <QMouseEvent>

namespace
{
// A control that takes redirected presses and releases.
class cPressReleaseRedirectTarget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool MousePressRedirect READ Redirect)
    Q_PROPERTY(bool MouseReleaseRedirect READ Redirect)

public:
    using QWidget::QWidget;
    bool Redirect() const { return true; }
    QList<QPoint> mPresses;
    QList<QPoint> mReleases;

protected:
    void mousePressEvent(QMouseEvent* event) override { mPresses << event->pos(); }
    void mouseReleaseEvent(QMouseEvent* event) override { mReleases << event->pos(); }
};
} // namespace

class tst_UserInterfaceDialogRedirect : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { cTouchScreenFontManager::Init(1.0f); }
    void cleanupTestCase() { cTouchScreenFontManager::Cleanup(); }
    void unclaimedPressesReachTheNearestControl();
};

// A press that no control took lands on the dialog, which hands it on.
void tst_UserInterfaceDialogRedirect::unclaimedPressesReachTheNearestControl()
{
    // The dialog's switches are network objects.
    cRouterFixture router;
    cUserInterfaceDialog dialog(UNIFIED_SCREEN, 2);
    dialog.resize(400, 300);
    cPressReleaseRedirectTarget* target = new cPressReleaseRedirectTarget(&dialog);
    target->setGeometry(100, 100, 40, 20);
    dialog.show();
    target->raise();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(&dialog, Qt::LeftButton, {}, QPoint(96, 110));
    QTRY_COMPARE(target->mPresses, QList<QPoint>({QPoint(0, 10)}));
    QTRY_COMPARE(target->mReleases, QList<QPoint>({QPoint(0, 10)}));

    // Six pixels away is too far: the next redirected press lands on the
    // control itself, and only that one arrives.
    QTest::mouseClick(&dialog, Qt::LeftButton, {}, QPoint(94, 110));
    QTest::mouseClick(&dialog, Qt::LeftButton, {}, QPoint(139, 110));
    QTRY_COMPARE(target->mPresses.size(), 2);
    QCOMPARE(target->mPresses.last(), QPoint(39, 10));
}

CZ_TEST_MAIN(tst_UserInterfaceDialogRedirect)
#include "tst_UserInterfaceDialogRedirect.moc"
