#include "QZTQtGUIComponents/ProjectFontManager.h"
#include "QZTQtGUIComponents/ProjectSwitchImageFactory.h"
#include "QZTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/SwitchControlObject.h"
#include "QtGUIComponents/Widgets/SwitchImageFactory.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QSignalSpy>

#include <memory>

namespace
{
const QPoint CENTRE(30, 10);

// A switch of 60 x 20 with its label made, as forms build them.
std::unique_ptr<cSwitchWidget> MakeSwitch(UWORD NumberOfStates = 2)
{
    std::unique_ptr<cSwitchWidget> button(new cSwitchWidget);
    button->resize(60, 20);
    const sFontStyle& black = cFontManager::Instance()->mBlackStyle;
    button->SetFonts(black, black);
    button->SetNumberOfStates(NumberOfStates);
    return button;
}

class cStoredSwitch : public cSwitchControlObject
{
public:
    void SetState(UBYTE State) override { mCurrentState = State; }
};
} // namespace

class tst_SwitchWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void latchingSwitchCyclesThroughItsStates_data();
    void latchingSwitchCyclesThroughItsStates();
    void releaseActivatedSwitchAdvancesOnlyNearIt_data();
    void releaseActivatedSwitchAdvancesOnlyNearIt();
    void momentarySwitchIsOnWhilePressed_data();
    void momentarySwitchIsOnWhilePressed();
    void outOfRangeStateIsTracedAndIgnored();
    void settingTheCurrentStateEmitsNothing();
    void numberOfStatesOutsideOneTo256IsRefused_data();
    void numberOfStatesOutsideOneTo256IsRefused();
    void invertedSwitchShowsItsOnLabel();
    void radioSwitchStaysOnWhenPressedAgain();
    void pressAndHoldAdvancesAfterTheHold();
    void pressAndHoldIsCancelledByRelease();
    void heldRadioSwitchAnnouncesThePressAfterTheHold();
    void labelShiftsDownWhilePressed();
    void labelTextBeforeFontsFallsBackAndNamesTheSwitch();
    void styleOnAnUnsizedSwitchDefersItsImages();
    void styleAndFontsSetMomentaryAndStates_data();
    void styleAndFontsSetMomentaryAndStates();
    void disabledSwitchIgnoresPresses();
    void deletionIsAnnouncedBeforeTeardown();
    void stateAndOnOffProperties();
    void switchNamesAreTakenAsAscii();

private:
    std::unique_ptr<cTraceCapture> mTraces;
    cProjectSwitchImageFactory* mPainter = nullptr;
};

void tst_SwitchWidget::initTestCase()
{
    cProjectFontManager::Init(1.0f);
    mPainter = new cProjectSwitchImageFactory;
    gProjectSwitchImageFactory = mPainter;
}

void tst_SwitchWidget::cleanupTestCase()
{
    cSwitchImageFactory::DeleteInstance();
    gProjectSwitchImageFactory = nullptr;
    delete mPainter;
}

void tst_SwitchWidget::init()
{
    mTraces.reset(new cTraceCapture());
}

void tst_SwitchWidget::cleanup()
{
    mTraces.reset();
}

void tst_SwitchWidget::latchingSwitchCyclesThroughItsStates_data()
{
    QTest::addColumn<int>("states");
    QTest::addColumn<QList<int>>("sequence");
    QTest::newRow("two states") << 2 << QList<int>{1, 0, 1};
    QTest::newRow("three states") << 3 << QList<int>{1, 2, 0};
    QTest::newRow("one state") << 1 << QList<int>{0, 0};
}

void tst_SwitchWidget::latchingSwitchCyclesThroughItsStates()
{
    QFETCH(int, states);
    QFETCH(QList<int>, sequence);
    std::unique_ptr<cSwitchWidget> button = MakeSwitch(UWORD(states));
    QSignalSpy changed(button.get(), &cSwitchWidget::StateChangedSignal);
    QList<int> seen;
    for (int i = 0; i < sequence.size(); ++i)
    {
        QTest::mouseClick(button.get(), Qt::LeftButton, Qt::NoModifier, CENTRE);
        seen << button->GetCurrentState();
    }
    QCOMPARE(seen, sequence);
    QCOMPARE(changed.count(), states == 1 ? 0 : sequence.size());
}

void tst_SwitchWidget::releaseActivatedSwitchAdvancesOnlyNearIt_data()
{
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<int>("state");
    QTest::newRow("inside") << CENTRE << 1;
    QTest::newRow("20 px right") << QPoint(79, 10) << 1;
    QTest::newRow("21 px right") << QPoint(81, 10) << 0;
    QTest::newRow("30 px below") << QPoint(30, 50) << 0;
}

void tst_SwitchWidget::releaseActivatedSwitchAdvancesOnlyNearIt()
{
    QFETCH(QPoint, release);
    QFETCH(int, state);
    std::unique_ptr<cSwitchWidget> button = MakeSwitch();
    button->SetPressActivated(false);
    QSignalSpy released(button.get(), &cSwitchWidget::Released);
    QTest::mousePress(button.get(), Qt::LeftButton, Qt::NoModifier, CENTRE);
    QCOMPARE(int(button->GetCurrentState()), 0);
    button->EndGesture(release);
    QCOMPARE(int(button->GetCurrentState()), state);
    QCOMPARE(released.count(), state);
    QVERIFY(!button->IsPressed());
}

void tst_SwitchWidget::momentarySwitchIsOnWhilePressed_data()
{
    QTest::addColumn<bool>("suspended");
    QTest::addColumn<int>("whilePressed");
    QTest::newRow("momentary") << false << 1;
    QTest::newRow("mouse control suspended") << true << 0;
}

void tst_SwitchWidget::momentarySwitchIsOnWhilePressed()
{
    QFETCH(bool, suspended);
    QFETCH(int, whilePressed);
    std::unique_ptr<cSwitchWidget> button = MakeSwitch();
    button->SetMomentary(true);
    button->SetMouseControlSuspended(suspended);
    QSignalSpy pressed(button.get(), &cSwitchWidget::Pressed);
    QSignalSpy released(button.get(), &cSwitchWidget::Released);
    QTest::mousePress(button.get(), Qt::LeftButton, Qt::NoModifier, CENTRE);
    QCOMPARE(int(button->GetCurrentState()), whilePressed);
    QTest::mouseRelease(button.get(), Qt::LeftButton, Qt::NoModifier, CENTRE);
    QCOMPARE(int(button->GetCurrentState()), 0);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(released.count(), 1);
}

void tst_SwitchWidget::outOfRangeStateIsTracedAndIgnored()
{
    std::unique_ptr<cSwitchWidget> button = MakeSwitch();
    button->SetLabelText(QStringLiteral("Mute"));
    button->SetState(1);
    QSignalSpy changed(button.get(), &cSwitchWidget::StateChangedSignal);
    button->SetState(2);
    QCOMPARE(mTraces->CountErrors("SwitchValue out of range (2), mNumberOfStates: 2,  mCurrentState: 1"), 1);
    QCOMPARE(mTraces->CountErrors("For: Mute"), 1);
    QCOMPARE(int(button->GetCurrentState()), 1);
    QCOMPARE(int(button->GetDisplayState()), 1);
    QCOMPARE(changed.count(), 0);
}

void tst_SwitchWidget::settingTheCurrentStateEmitsNothing()
{
    std::unique_ptr<cSwitchWidget> button = MakeSwitch();
    QSignalSpy changed(button.get(), &cSwitchWidget::StateChangedSignal);
    button->SetState(0);
    button->SetState(1);
    button->SetState(1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 1);
}

void tst_SwitchWidget::numberOfStatesOutsideOneTo256IsRefused_data()
{
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("kept");
    QTest::newRow("0") << 0 << 2;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("256") << 256 << 256;
    QTest::newRow("257") << 257 << 2;
    QTest::newRow("65535") << 65535 << 2;
}

void tst_SwitchWidget::numberOfStatesOutsideOneTo256IsRefused()
{
    QFETCH(int, requested);
    QFETCH(int, kept);
    std::unique_ptr<cSwitchWidget> button = MakeSwitch();
    button->SetNumberOfStates(UWORD(requested));
    QCOMPARE(int(button->GetNumberOfStates()), kept);
    QCOMPARE(mTraces->Errors().size(), requested == kept ? 0 : 1);
    // The next state stays computable whatever was asked for.
    QTest::mouseClick(button.get(), Qt::LeftButton, Qt::NoModifier, CENTRE);
    QCOMPARE(int(button->GetCurrentState()), kept > 1 ? 1 : 0);
}

void tst_SwitchWidget::invertedSwitchShowsItsOnLabel()
{
    std::unique_ptr<cSwitchWidget> button = MakeSwitch();
    button->SetLabelText(QStringLiteral("Off"), QStringLiteral("On"));
    button->SetInverted(true);
    QCOMPARE(button->GetLabelText(), QStringLiteral("On"));
    QCOMPARE(button->GetLabelDisplay()->GetText(), QStringLiteral("On"));
    QCOMPARE(int(button->GetDisplayState()), 1);
    QVERIFY(!button->GetIsOn());
    button->SetState(1);
    QCOMPARE(button->GetLabelDisplay()->GetText(), QStringLiteral("Off"));
}

void tst_SwitchWidget::radioSwitchStaysOnWhenPressedAgain()
{
    std::unique_ptr<cSwitchWidget> button = MakeSwitch();
    button->SetRadioSwitch(true);
    QSignalSpy pressed(button.get(), &cSwitchWidget::Pressed);
    QTest::mouseClick(button.get(), Qt::LeftButton, Qt::NoModifier, CENTRE);
    QTest::mouseClick(button.get(), Qt::LeftButton, Qt::NoModifier, CENTRE);
    QCOMPARE(int(button->GetCurrentState()), 1);
    QCOMPARE(pressed.count(), 2);
}

void tst_SwitchWidget::pressAndHoldAdvancesAfterTheHold()
{
    std::unique_ptr<cSwitchWidget> button = MakeSwitch();
    button->SetPressAndHoldMode(true);
    QSignalSpy pressed(button.get(), &cSwitchWidget::Pressed);
    QSignalSpy changed(button.get(), &cSwitchWidget::StateChangedSignal);
    QTest::mousePress(button.get(), Qt::LeftButton, Qt::NoModifier, CENTRE);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(int(button->GetCurrentState()), 0);
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, 10000);
    QCOMPARE(int(button->GetCurrentState()), 1);
}

void tst_SwitchWidget::pressAndHoldIsCancelledByRelease()
{
    std::unique_ptr<cSwitchWidget> released = MakeSwitch();
    released->SetPressAndHoldMode(true);
    QTest::mouseClick(released.get(), Qt::LeftButton, Qt::NoModifier, CENTRE);
    // A switch held after it completes its hold later than the released one
    // would have.
    std::unique_ptr<cSwitchWidget> held = MakeSwitch();
    held->SetPressAndHoldMode(true);
    QSignalSpy heldChanged(held.get(), &cSwitchWidget::StateChangedSignal);
    QTest::mousePress(held.get(), Qt::LeftButton, Qt::NoModifier, CENTRE);
    QTRY_COMPARE_WITH_TIMEOUT(heldChanged.count(), 1, 10000);
    QCOMPARE(int(released->GetCurrentState()), 0);
}

void tst_SwitchWidget::heldRadioSwitchAnnouncesThePressAfterTheHold()
{
    std::unique_ptr<cSwitchWidget> button = MakeSwitch();
    button->SetRadioSwitch(true);
    button->SetPressAndHoldMode(true);
    QSignalSpy pressed(button.get(), &cSwitchWidget::Pressed);
    QTest::mousePress(button.get(), Qt::LeftButton, Qt::NoModifier, CENTRE);
    QCOMPARE(pressed.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(pressed.count(), 1, 10000);
    QCOMPARE(int(button->GetCurrentState()), 0);
}

void tst_SwitchWidget::labelShiftsDownWhilePressed()
{
    QWidget parent;
    cSwitchWidget* button = new cSwitchWidget(&parent);
    button->resize(60, 20);
    SetSwitchStyleAndFonts(button, QStringLiteral("MOMENTARY_GREEN"));
    button->SetLabelText(QStringLiteral("Go"));
    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, CENTRE);
    QCOMPARE(button->GetLabelDisplay()->y(), 2);
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, CENTRE);
    QCOMPARE(button->GetLabelDisplay()->y(), 1);
}

void tst_SwitchWidget::labelTextBeforeFontsFallsBackAndNamesTheSwitch()
{
    cSwitchWidget button;
    button.SetLabelText(QStringLiteral("Talk back"));
    QCOMPARE(mTraces->CountErrors("Call to SetLabelText() for unconstructed label!"), 1);
    QVERIFY(button.GetLabelDisplay() != nullptr);
    QCOMPARE(button.GetLabelDisplay()->GetText(), QStringLiteral("Talk back"));
    QCOMPARE(button.GetLabelDisplay()->GetFontStyle().mColour, cFontManager::Instance()->mBlackStyle.mColour);
    QString expected = QStringLiteral("Talk back");
    cSquishableWidget::ClearObjectNameIllegalChars(expected);
    QCOMPARE(button.objectName(), expected);
}

void tst_SwitchWidget::styleOnAnUnsizedSwitchDefersItsImages()
{
    QWidget parent;
    cSwitchWidget* button = new cSwitchWidget(&parent);
    button->SetStyle(QStringLiteral("MOMENTARY_RED"), false);
    QVERIFY(button->GetSwitchImages() == nullptr);
    parent.show();
    button->resize(50, 24);
    QVERIFY(button->GetSwitchImages() != nullptr);
    QCOMPARE(button->GetSwitchImages(),
             cSwitchImageFactory::Instance()->GetSwitchImagesByKey(QSize(50, 24), QStringLiteral("MOMENTARY_RED")));
    button->resize(70, 24);
    QCOMPARE(button->GetSwitchImages(),
             cSwitchImageFactory::Instance()->GetSwitchImagesByKey(QSize(70, 24), QStringLiteral("MOMENTARY_RED")));
}

void tst_SwitchWidget::styleAndFontsSetMomentaryAndStates_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("afterPress");
    QTest::addColumn<int>("afterRelease");
    QTest::newRow("momentary") << "MOMENTARY_GREEN" << 1 << 0;
    QTest::newRow("latching") << "LATCHING_GREY_RED" << 1 << 1;
}

void tst_SwitchWidget::styleAndFontsSetMomentaryAndStates()
{
    QFETCH(QString, style);
    QFETCH(int, afterPress);
    QFETCH(int, afterRelease);
    QWidget parent;
    cSwitchWidget* button = new cSwitchWidget(&parent);
    button->resize(60, 20);
    SetSwitchStyleAndFonts(button, style);
    QCOMPARE(int(button->GetNumberOfStates()), int(mPainter->GetDefaultNumberOfSwitchStates(style)));
    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, CENTRE);
    QCOMPARE(int(button->GetCurrentState()), afterPress);
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, CENTRE);
    QCOMPARE(int(button->GetCurrentState()), afterRelease);
}

void tst_SwitchWidget::disabledSwitchIgnoresPresses()
{
    std::unique_ptr<cSwitchWidget> button = MakeSwitch();
    button->setEnabled(false);
    QSignalSpy pressed(button.get(), &cSwitchWidget::Pressed);
    button->BeginGesture(CENTRE);
    button->EndGesture(CENTRE);
    QCOMPARE(int(button->GetCurrentState()), 0);
    QCOMPARE(pressed.count(), 0);
}

void tst_SwitchWidget::deletionIsAnnouncedBeforeTeardown()
{
    cSwitchWidget* button = new cSwitchWidget;
    int announcements = 0;
    QObject::connect(button, &cSwitchControlWidget::AboutToBeDeleted, [&announcements] { ++announcements; });
    delete button;
    QCOMPARE(announcements, 2);
}

void tst_SwitchWidget::stateAndOnOffProperties()
{
    std::unique_ptr<cSwitchWidget> button = MakeSwitch(3);
    QVERIFY(button->setProperty("State", 0x102u));
    QCOMPARE(int(button->GetCurrentState()), 2);
    QCOMPARE(button->property("OnOff").toBool(), true);
    QVERIFY(button->setProperty("MousePressRedirect", true));
    QCOMPARE(button->property("MousePressRedirect").toBool(), false);
}

void tst_SwitchWidget::switchNamesAreTakenAsAscii()
{
    cStoredSwitch* group = new cStoredSwitch;
    group->SetName("mRadioGroup");
    QCOMPARE(group->objectName(), QStringLiteral("mRadioGroup"));
    int announcements = 0;
    QObject::connect(group, &cSwitchControlObject::AboutToBeDeleted, [&announcements] { ++announcements; });
    delete group;
    QCOMPARE(announcements, 1);

    // A widget's name goes through the widget naming rule.
    cSwitchWidget button;
    button.SetName("mMuteButton");
    QCOMPARE(button.objectName(), QStringLiteral("MuteButton"));
}

CZ_TEST_MAIN(tst_SwitchWidget)
#include "tst_SwitchWidget.moc"
