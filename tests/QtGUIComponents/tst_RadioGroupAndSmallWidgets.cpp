#include "QZTCommon/TVCCFormat.h"
#include "QZTCommon/TVCCValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/OutlinedTextDisplay.h"
#include "QtGUIComponents/Widgets/PaddedValueWidget.h"
#include "QtGUIComponents/Widgets/PolygonPanel.h"
#include "QtGUIComponents/Widgets/RadioButtonChangeListener.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "RouterFixture.h"
#include "TVNet/Core/ControlProbe.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <memory>
#include <vector>

namespace
{
class cListener : public cRadioButtonChangeListener
{
public:
    bool CanChangeRadioButton() override
    {
        ++mAsked;
        return mAllow;
    }

    bool mAllow = false;
    int mAsked = 0;
};

// A group of switches, all two-state unless told otherwise.
struct sGroup
{
    explicit sGroup(int Count)
    {
        for (int i = 0; i < Count; ++i)
        {
            mButtons.push_back(std::make_unique<cSwitchWidget>());
            mButtons.back()->resize(40, 30);
            mContainer.AddButton(mButtons.back().get());
        }
    }
    QList<int> States() const
    {
        QList<int> states;
        for (const auto& button : mButtons)
        {
            states.append(button->GetCurrentState());
        }
        return states;
    }

    std::vector<std::unique_ptr<cSwitchWidget>> mButtons;
    cRadioButtonContainer mContainer;
};
} // namespace

class tst_RadioGroupAndSmallWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { cFontManager::Init(1.0f); }
    void init() { mTraces = std::make_unique<cTraceCapture>(); }
    void cleanup() { mTraces.reset(); }
    void firstButtonIsOnAndOnlyTwoStateButtonsJoin();
    void pressSelectsAndSignals();
    void pressingTheSelectedButtonAgainKeepsIt();
    void refusingListenerChangesNothing();
    void blockedChangeIsPerformedWithConsent();
    void blockedChangeStillRefusedEndsUnblocked();
    void performWithoutBlockIsTraced();
    void indexBeyondTheButtonsIsRefused_data();
    void indexBeyondTheButtonsIsRefused();
    void emptyGroupHasNoSelectedButton();
    void removedButtonNoLongerSelects();
    void switchDriverSelectsFromTheNetwork();
    void polygonShapesThePanelAndLeavesItOpen();
    void panelWithoutPolygonPaintsNothing();
    void paddedValueWidgetPadsTheValueText();
    void outlinedTextIsDrawnWithAnOutline();

private:
    std::unique_ptr<cTraceCapture> mTraces;
};

void tst_RadioGroupAndSmallWidgets::firstButtonIsOnAndOnlyTwoStateButtonsJoin()
{
    sGroup group(3);
    QCOMPARE(group.States(), (QList<int>{1, 0, 0}));
    cSwitchWidget threeState;
    threeState.SetNumberOfStates(3);
    group.mContainer.AddButton(&threeState);
    group.mContainer.AddButton(group.mButtons[1].get());
    QCOMPARE(group.mContainer.GetNumberOfButtons(), 3);
    QCOMPARE(group.mContainer.GetSelectedButton(), group.mButtons[0].get());
}

void tst_RadioGroupAndSmallWidgets::pressSelectsAndSignals()
{
    sGroup group(3);
    QSignalSpy indexes(&group.mContainer, &cRadioButtonContainer::SelectedIndexChanged);
    QSignalSpy users(&group.mContainer, QOverload<UBYTE>::of(&cRadioButtonContainer::UserButtonSelection));
    QTest::mouseClick(group.mButtons[2].get(), Qt::LeftButton, {}, QPoint(20, 15));
    QCOMPARE(group.States(), (QList<int>{0, 0, 1}));
    QCOMPARE(group.mContainer.GetSelectedIndex(), UBYTE(2));
    QCOMPARE(indexes.count(), 1);
    QCOMPARE(users.count(), 1);
    QCOMPARE(users[0][0].value<UBYTE>(), UBYTE(2));
}

void tst_RadioGroupAndSmallWidgets::pressingTheSelectedButtonAgainKeepsIt()
{
    sGroup group(2);
    QSignalSpy indexes(&group.mContainer, &cRadioButtonContainer::SelectedIndexChanged);
    QSignalSpy users(&group.mContainer, QOverload<cSwitchWidget*>::of(&cRadioButtonContainer::UserButtonSelection));
    QTest::mouseClick(group.mButtons[0].get(), Qt::LeftButton, {}, QPoint(20, 15));
    QCOMPARE(group.States(), (QList<int>{1, 0}));
    QCOMPARE(indexes.count(), 0);
    QCOMPARE(users.count(), 1);
}

void tst_RadioGroupAndSmallWidgets::refusingListenerChangesNothing()
{
    sGroup group(3);
    cListener listener;
    group.mContainer.SetRadioButtonChangeListener(&listener);
    QSignalSpy users(&group.mContainer, QOverload<UBYTE>::of(&cRadioButtonContainer::UserButtonSelection));
    QTest::mouseClick(group.mButtons[1].get(), Qt::LeftButton, {}, QPoint(20, 15));
    QCOMPARE(group.States(), (QList<int>{1, 0, 0}));
    QCOMPARE(group.mContainer.GetSelectedIndex(), UBYTE(0));
    QCOMPARE(group.mContainer.GetBlockedIndex(), 1);
    QCOMPARE(users.count(), 0);
}

void tst_RadioGroupAndSmallWidgets::blockedChangeIsPerformedWithConsent()
{
    sGroup group(3);
    cListener listener;
    group.mContainer.SetRadioButtonChangeListener(&listener);
    QVERIFY(!group.mContainer.SetSelectedButtonIndex(2));
    listener.mAllow = true;
    group.mContainer.PerformBlockedButtonChange();
    QCOMPARE(group.States(), (QList<int>{0, 0, 1}));
    QCOMPARE(group.mContainer.GetBlockedIndex(), -1);
    QCOMPARE(listener.mAsked, 2);
}

void tst_RadioGroupAndSmallWidgets::blockedChangeStillRefusedEndsUnblocked()
{
    sGroup group(3);
    cListener listener;
    group.mContainer.SetRadioButtonChangeListener(&listener);
    group.mContainer.SetSelectedButtonIndex(1);
    group.mContainer.PerformBlockedButtonChange();
    QCOMPARE(group.mContainer.GetBlockedIndex(), -1);
    QCOMPARE(group.States(), (QList<int>{1, 0, 0}));
}

void tst_RadioGroupAndSmallWidgets::performWithoutBlockIsTraced()
{
    sGroup group(2);
    group.mContainer.PerformBlockedButtonChange();
    QCOMPARE(mTraces->CountErrors("PerformBlockedButtonChange when button change was not blocked"), 1);
    cSwitchWidget stranger;
    group.mContainer.SetSelectedButton(&stranger);
    QCOMPARE(mTraces->CountErrors("Cannot set selected button to a button not in the radio container"), 1);
    group.mContainer.RadioButtonInteraction(&stranger);
    QCOMPARE(mTraces->CountErrors("Unknown button linked to radio button container"), 1);
    QCOMPARE(group.States(), (QList<int>{1, 0}));
}

void tst_RadioGroupAndSmallWidgets::indexBeyondTheButtonsIsRefused_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("at the count") << 3;
    QTest::newRow("far beyond") << 255;
}

void tst_RadioGroupAndSmallWidgets::indexBeyondTheButtonsIsRefused()
{
    QFETCH(int, index);
    sGroup group(3);
    QSignalSpy indexes(&group.mContainer, &cRadioButtonContainer::SelectedIndexChanged);
    QVERIFY(!group.mContainer.SetSelectedButtonIndex(UBYTE(index)));
    QCOMPARE(mTraces->CountErrors(QStringLiteral("Index %1 out of range. Number of buttons is 3").arg(index)), 1);
    QCOMPARE(group.States(), (QList<int>{1, 0, 0}));
    QCOMPARE(group.mContainer.GetSelectedIndex(), UBYTE(0));
    QCOMPARE(indexes.count(), 0);
}

void tst_RadioGroupAndSmallWidgets::emptyGroupHasNoSelectedButton()
{
    cRadioButtonContainer container;
    QCOMPARE(container.GetSelectedButton(), nullptr);
    QVERIFY(!container.SetSelectedButtonIndex(0));
}

void tst_RadioGroupAndSmallWidgets::removedButtonNoLongerSelects()
{
    sGroup group(3);
    group.mContainer.RemoveButton(group.mButtons[2].get());
    QTest::mouseClick(group.mButtons[2].get(), Qt::LeftButton, {}, QPoint(20, 15));
    QCOMPARE(group.mContainer.GetSelectedIndex(), UBYTE(0));
    QCOMPARE(group.mContainer.GetNumberOfButtons(), 2);
    group.mButtons[1].reset();
    QCOMPARE(group.mContainer.GetNumberOfButtons(), 1);
    QVERIFY(!group.mContainer.SetSelectedButtonIndex(1));
}

void tst_RadioGroupAndSmallWidgets::switchDriverSelectsFromTheNetwork()
{
    cRouterFixture router;
    cControlProbe peer("Fake Selector");
    sGroup group(4);
    auto* wrapper = new cSwitchControlDriverWrapper(&group.mContainer, "Test Selector");
    QCOMPARE(group.mContainer.objectName(), QStringLiteral("Test Selector"));
    peer.Send(wrapper->GetAudioObject()->GetHandle(), 0x1000, Byte(3));
    router.DeliverPending();
    QCOMPARE(group.States(), (QList<int>{0, 0, 0, 1}));
    peer.Send(wrapper->GetAudioObject()->GetHandle(), 0x1000, Byte(9));
    router.DeliverPending();
    QCOMPARE(group.mContainer.GetSelectedIndex(), UBYTE(3));
    QCOMPARE(mTraces->CountErrors("Index 9 out of range. Number of buttons is 4"), 1);
    delete wrapper;
}

void tst_RadioGroupAndSmallWidgets::polygonShapesThePanelAndLeavesItOpen()
{
    cPolygonPanel panel;
    panel.SetPolygon(QPolygon({QPoint(0, 0), QPoint(10, 0), QPoint(10, 10)}));
    QCOMPARE(panel.size(), QSize(11, 11));
    panel.grab();
    const QImage image = panel.GetPixmap().toImage();
    // The outline runs along the top and the right edge, not back along the diagonal.
    QCOMPARE(image.pixelColor(5, 0).alpha(), 255);
    QVERIFY(image.pixelColor(10, 5).alpha() > 0);
    QCOMPARE(image.pixelColor(2, 8).alpha(), 0);
    // Inside, the grey gradient.
    const QColor inside = image.pixelColor(7, 4);
    QCOMPARE(inside.alpha(), 255);
    QVERIFY(inside.red() >= 37 && inside.red() <= 90);
}

void tst_RadioGroupAndSmallWidgets::panelWithoutPolygonPaintsNothing()
{
    cPolygonPanel panel;
    panel.resize(20, 20);
    panel.grab();
    const QImage image = panel.GetPixmap().toImage();
    QCOMPARE(image.pixelColor(10, 10).alpha(), 0);
}

void tst_RadioGroupAndSmallWidgets::paddedValueWidgetPadsTheValueText()
{
    cTVCCFormat format(cTVCCFormat::NO_UNITS, cTVCCFormat::NO_DECIMAL_PLACES);
    cTVCCValueInterpreterQObject interpreter(7, &format);
    cPaddedValueWidget widget(sFontStyle(), QSize(60, 30), 0, cValueWidgetBase::STYLE_IMAGES, nullptr);
    widget.SetPadding(3, false);
    widget.SetPadding(-1, true);
    QCOMPARE(widget.GetPaddingWidth(), 3);
    widget.ConnectToValueInterpreter(&interpreter);
    QCOMPARE(widget.GetTextDisplay()->GetText(), QStringLiteral("007"));
}

void tst_RadioGroupAndSmallWidgets::outlinedTextIsDrawnWithAnOutline()
{
    cOutlinedTextDisplay display;
    display.SetFontStyle(sFontStyle());
    display.resize(120, 40);
    display.SetText(QStringLiteral("MMM"));
    const QImage image = display.grab().toImage();
    bool black = false;
    for (int y = 0; y < image.height() && !black; ++y)
    {
        for (int x = 0; x < image.width() && !black; ++x)
        {
            black = image.pixelColor(x, y) == QColor(Qt::black);
        }
    }
    QVERIFY(black);
}

CZ_TEST_MAIN(tst_RadioGroupAndSmallWidgets)
#include "tst_RadioGroupAndSmallWidgets.moc"
