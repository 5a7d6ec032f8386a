#include "QZTQtGUIComponents/ListSelectionWidget.h"
#include "QZTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "TestMain.h"
#include "TouchScreen/Core/PopupMenuBase.h"
#include "TouchScreen/Core/TitleToolbar.h"
#include "TraceCapture.h"

#include <QMouseEvent>
#include <QSignalSpy>

#include <memory>

namespace
{
// A menu whose layer is counted; blocking when asked.
class cTestPopup : public cPopupMenuBase
{
public:
    cTestPopup(QWidget* parent, PulloutSide side, bool blocking = false)
        : cPopupMenuBase(DEFAULT_CONTROL_DATA, parent, side)
    {
        mBlocking = blocking;
        connect(this, &cPopupMenuBase::StoppedOpening, this, [this] { mEvents << "StoppedOpening"; });
        connect(this, &cPopupMenuBase::StoppedClosing, this, [this] { mEvents << "StoppedClosing"; });
        connect(this, &cPopupMenuBase::IsOpenHasChanged, this,
                [this](bool open) { mEvents << QStringLiteral("IsOpen %1").arg(open); });
        connect(this, &cPopupMenuBase::IsClosedHasChanged, this,
                [this](bool closed) { mEvents << QStringLiteral("IsClosed %1").arg(closed); });
    }

    int mAdded = 0;
    int mRemoved = 0;
    QStringList mEvents;

protected:
    void AddToLayer() override
    {
        ++mAdded;
        show();
    }
    void RemoveFromLayer() override
    {
        ++mRemoved;
        hide();
    }
};

// Counts the presses and releases that reach a widget.
class cPressReleaseCounter : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)
        {
            ++mPresses;
        }
        return false;
    }
    int mPresses = 0;
};

QWidget* Content(int width, int height)
{
    auto* content = new QWidget();
    content->resize(width, height);
    return content;
}
} // namespace

class tst_PopupMenuBase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { cProjectFontManager::Init(1.0f); }
    void init();
    void cleanup();

    void openWithoutAnimationEmitsInOrder();
    void popupIsPlacedAtItsSideAndSlidesFromBeyondIt_data();
    void popupIsPlacedAtItsSideAndSlidesFromBeyondIt();
    void openFractionIsTheCityBlockShareOfTheWay_data();
    void openFractionIsTheCityBlockShareOfTheWay();
    void animatedOpenEndsOpenAndDimmed();
    void secondOpenWhileOpeningDoesNothing();
    void closeWhileOpeningHalfwayTurnsRound();
    void forceCloseDuringAnimatedCloseEndsAtOnce();
    void closeOnAClosedMenuEmitsNothing();
    void toggleAndOutsidePressFollowTheState();
    void listSelectionWidgetsAreHeldOnceAndClosedWithTheMenu();
    void pressesOnAnOpenMenuAreConsumed();
    void missingParentIsReported();
    void titleToolbarPaintsTheInactiveTitle();

private:
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cColouredWidget> mParent;
};

void tst_PopupMenuBase::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mParent = std::make_unique<cColouredWidget>(nullptr, QColor(0, 0, 0, 0));
    mParent->resize(1024, 768);
}

void tst_PopupMenuBase::cleanup()
{
    mParent.reset();
    mTraces.reset();
}

void tst_PopupMenuBase::openWithoutAnimationEmitsInOrder()
{
    cTestPopup popup(mParent.get(), cPopupMenuBase::PULLOUT_TOP);
    popup.SetMenuContainer(Content(300, 200));
    popup.SetAnimate(false);
    popup.Open();
    QCOMPARE(popup.mEvents, (QStringList{"IsClosed 0", "StoppedOpening", "IsOpen 1"}));
    QCOMPARE(popup.mAdded, 1);
    QCOMPARE(popup.GetSlider()->pos(), QPoint(0, 0));
    QVERIFY(popup.IsOpen() && !popup.IsClosed());

    popup.mEvents.clear();
    popup.Close();
    QCOMPARE(popup.mEvents, (QStringList{"IsOpen 0", "StoppedClosing", "IsClosed 1"}));
    QCOMPARE(popup.mRemoved, 1);
    QCOMPARE(popup.GetSlider()->pos(), QPoint(0, -200));
    QCOMPARE(mTraces->Errors(), QStringList());
}

void tst_PopupMenuBase::popupIsPlacedAtItsSideAndSlidesFromBeyondIt_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QRect>("popup");
    QTest::addColumn<QPoint>("closed");
    QTest::newRow("top") << 0 << QRect(361, 0, 301, 200) << QPoint(0, -200);
    QTest::newRow("bottom") << 1 << QRect(361, 568, 301, 200) << QPoint(0, 200);
    QTest::newRow("right") << 2 << QRect(723, 284, 301, 200) << QPoint(301, 0);
    QTest::newRow("left") << 3 << QRect(0, 284, 301, 200) << QPoint(-301, 0);
}

void tst_PopupMenuBase::popupIsPlacedAtItsSideAndSlidesFromBeyondIt()
{
    QFETCH(int, side);
    QFETCH(QRect, popup);
    QFETCH(QPoint, closed);
    cTestPopup menu(mParent.get(), cPopupMenuBase::PulloutSide(side));
    QWidget* content = Content(301, 200);
    menu.SetMenuContainer(content);
    QCOMPARE(menu.geometry(), popup);
    QCOMPARE(menu.GetSlider()->geometry(), QRect(closed, QSize(301, 200)));
    QCOMPARE(menu.GetClosedPosition(), closed);
    QCOMPARE(content->parentWidget(), menu.GetSlider());
    QCOMPARE(menu.GetCurrentOpenFraction(), 0.0f);
}

void tst_PopupMenuBase::openFractionIsTheCityBlockShareOfTheWay_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QPoint>("slider");
    QTest::addColumn<float>("fraction");
    QTest::newRow("top, a quarter in") << 0 << QPoint(0, -50) << 0.75f;
    QTest::newRow("left, half way") << 3 << QPoint(-150, 0) << 0.5f;
    QTest::newRow("right, open") << 2 << QPoint(0, 0) << 1.0f;
    QTest::newRow("bottom, beyond open") << 1 << QPoint(0, -30) << 1.0f;
}

void tst_PopupMenuBase::openFractionIsTheCityBlockShareOfTheWay()
{
    QFETCH(int, side);
    QFETCH(QPoint, slider);
    QFETCH(float, fraction);
    cTestPopup menu(mParent.get(), cPopupMenuBase::PulloutSide(side));
    menu.SetMenuContainer(Content(300, 200));
    menu.GetSlider()->move(slider);
    QCOMPARE(menu.GetCurrentOpenFraction(), fraction);
}

void tst_PopupMenuBase::animatedOpenEndsOpenAndDimmed()
{
    cTestPopup menu(mParent.get(), cPopupMenuBase::PULLOUT_BOTTOM, true);
    menu.SetMenuContainer(Content(300, 200));
    menu.Open();
    QVERIFY(menu.IsOpening());
    QCOMPARE(menu.mEvents, QStringList{"IsClosed 0"});
    QTRY_VERIFY_WITH_TIMEOUT(menu.IsOpen(), 5000);
    QCOMPARE(menu.mEvents, (QStringList{"IsClosed 0", "StoppedOpening", "IsOpen 1"}));
    QCOMPARE(menu.GetSlider()->pos(), QPoint(0, 0));
    QCOMPARE(mParent->GetAlpha(), cPopupMenuBase::OPEN_ALPHA);

    // Opening an open menu runs again and announces it again.
    menu.Open();
    QTRY_COMPARE_WITH_TIMEOUT(menu.mEvents.count("StoppedOpening"), 2, 5000);
    QCOMPARE(menu.mAdded, 1);
}

void tst_PopupMenuBase::secondOpenWhileOpeningDoesNothing()
{
    cTestPopup menu(mParent.get(), cPopupMenuBase::PULLOUT_TOP);
    menu.SetMenuContainer(Content(300, 200));
    menu.Open();
    menu.Open();
    QTRY_VERIFY_WITH_TIMEOUT(menu.IsOpen(), 5000);
    QCOMPARE(menu.mEvents, (QStringList{"IsClosed 0", "StoppedOpening", "IsOpen 1"}));
    QCOMPARE(menu.mAdded, 1);
}

void tst_PopupMenuBase::closeWhileOpeningHalfwayTurnsRound()
{
    cTestPopup menu(mParent.get(), cPopupMenuBase::PULLOUT_TOP, true);
    menu.SetMenuContainer(Content(300, 200));
    menu.Open();
    menu.GetSlider()->move(0, -100);
    menu.Close();
    // The dimming turns round from half of the open alpha.
    QCOMPARE(mParent->GetAlpha(), cPopupMenuBase::OPEN_ALPHA / 2);
    QVERIFY(menu.IsClosing() && !menu.IsOpening());
    QTRY_VERIFY_WITH_TIMEOUT(menu.IsClosed(), 5000);
    QCOMPARE(menu.mEvents, (QStringList{"IsClosed 0", "StoppedClosing", "IsClosed 1"}));
    QCOMPARE(menu.GetSlider()->pos(), QPoint(0, -200));
    QCOMPARE(mParent->GetAlpha(), 0);
    QCOMPARE(menu.mRemoved, 1);
}

void tst_PopupMenuBase::forceCloseDuringAnimatedCloseEndsAtOnce()
{
    cTestPopup menu(mParent.get(), cPopupMenuBase::PULLOUT_RIGHT);
    menu.SetMenuContainer(Content(300, 200));
    menu.SetAnimate(false);
    menu.Open();
    menu.SetAnimate(true);
    menu.mEvents.clear();
    menu.Close();
    QVERIFY(menu.IsClosing());
    menu.Close();
    menu.ForceClose();
    QCOMPARE(menu.mEvents, (QStringList{"IsOpen 0", "StoppedClosing", "IsClosed 1"}));
    QCOMPARE(menu.mRemoved, 1);
    QCOMPARE(menu.GetSlider()->pos(), QPoint(300, 0));

    // The stopped animation is gone: an animated open afterwards ends once.
    menu.Open();
    QTRY_VERIFY_WITH_TIMEOUT(menu.IsOpen(), 5000);
    QCOMPARE(menu.mEvents.count("StoppedClosing"), 1);
    QCOMPARE(menu.mRemoved, 1);
}

void tst_PopupMenuBase::closeOnAClosedMenuEmitsNothing()
{
    cTestPopup menu(mParent.get(), cPopupMenuBase::PULLOUT_LEFT);
    menu.SetMenuContainer(Content(300, 200));
    menu.Close();
    menu.ForceClose();
    QVERIFY(menu.mEvents.isEmpty());
    QCOMPARE(menu.mRemoved, 0);
}

void tst_PopupMenuBase::toggleAndOutsidePressFollowTheState()
{
    cTestPopup menu(mParent.get(), cPopupMenuBase::PULLOUT_LEFT);
    menu.SetMenuContainer(Content(300, 200));
    menu.SetAnimate(false);
    menu.ExternalCloseRequest(QPoint(1, 1));
    QVERIFY(menu.IsClosed());
    menu.ToggleDisplayState();
    QVERIFY(menu.IsOpen());
    menu.ExternalCloseRequest(QPoint(1, 1));
    QVERIFY(menu.IsClosed());
    menu.ToggleDisplayState();
    menu.ToggleDisplayState();
    QVERIFY(menu.IsClosed());
    QCOMPARE(menu.mAdded, 2);
    QCOMPARE(menu.mRemoved, 2);
}

void tst_PopupMenuBase::listSelectionWidgetsAreHeldOnceAndClosedWithTheMenu()
{
    cTestPopup menu(mParent.get(), cPopupMenuBase::PULLOUT_TOP);
    menu.SetMenuContainer(Content(300, 200));
    menu.SetAnimate(false);
    cListSelectionWidget kept(DEFAULT_CONTROL_DATA, mParent.get(), false);
    cListSelectionWidget dropped(DEFAULT_CONTROL_DATA, mParent.get(), false);
    mParent->show();
    menu.AddListSelectionWidget(&kept);
    menu.AddListSelectionWidget(&dropped);
    menu.AddListSelectionWidget(&dropped);
    menu.RemoveListSelectionWidget(&dropped);
    menu.Open();
    kept.OpenListBox();
    dropped.OpenListBox();
    QVERIFY(kept.IsListBoxOpen() && dropped.IsListBoxOpen());
    menu.Close();
    QVERIFY(!kept.IsListBoxOpen());
    // Held once, so removing it once let it go.
    QVERIFY(dropped.IsListBoxOpen());
}

void tst_PopupMenuBase::pressesOnAnOpenMenuAreConsumed()
{
    cTestPopup menu(mParent.get(), cPopupMenuBase::PULLOUT_TOP);
    menu.SetMenuContainer(Content(300, 200));
    menu.SetAnimate(false);
    cPressReleaseCounter below;
    mParent->installEventFilter(&below);
    // A press the menu leaves alone goes on to the widget below.
    QMouseEvent closedPress(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&menu, &closedPress);
    QCOMPARE(below.mPresses, 1);
    menu.Open();
    QMouseEvent openPress(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&menu, &openPress);
    QMouseEvent openRelease(QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&menu, &openRelease);
    QCOMPARE(below.mPresses, 1);
}

void tst_PopupMenuBase::missingParentIsReported()
{
    cTestPopup menu(nullptr, cPopupMenuBase::PULLOUT_TOP);
    QCOMPARE(mTraces->CountErrors("NULL parent"), 1);
    menu.SetMenuContainer(Content(300, 200));
    QCOMPARE(menu.geometry(), QRect(-150, 0, 300, 200));
}

void tst_PopupMenuBase::titleToolbarPaintsTheInactiveTitle()
{
    cTitleToolbar toolbar(mParent.get());
    toolbar.resize(200, 30);
    QVERIFY(toolbar.ArePixmapsOutOfDate());
    toolbar.grab();
    QVERIFY(!toolbar.ArePixmapsOutOfDate());
    QCOMPARE(toolbar.GetBackgroundPixmap().size(), QSize(200, 30));
    toolbar.resize(300, 30);
    toolbar.grab();
    QCOMPARE(toolbar.GetBackgroundPixmap().size(), QSize(300, 30));
}

CZ_TEST_MAIN(tst_PopupMenuBase)
#include "tst_PopupMenuBase.moc"
