#include "QZTCommon/ChannelStripKey.h"
#include "QZTQtGUIComponents/KeyboardForm.h"
#include "QZTQtGUIComponents/ListSelectionWidget.h"
#include "QZTQtGUIComponents/ProjectFontManager.h"
#include "QZTQtGUIComponents/RotaryAssignWidget.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/ControlData.h"

#include "MessageResultMetaType.h"
#include "TestMain.h"

#include <QLineEdit>
#include <QSignalSpy>

namespace
{
const sButtonDetail BUTTONS[cKeyboardForm::ACTION_BUTTON_COUNT] = {
    {QStringLiteral("Apply"), MESSAGE_RESULT_POSITIVE_ACTION, 80, MOMENTARY_GREEN},
    {QStringLiteral("Cancel"), MESSAGE_RESULT_NO_ACTION, 80, MOMENTARY_RED},
    {QString(), MESSAGE_RESULT_NO_ACTION, 0, MOMENTARY_DEFAULT}};
} // namespace

// The on-screen keyboard, the drop-down list and the rotary assign preview.
class tst_KeyboardForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<eMessageResult>("eMessageResult");
        cProjectFontManager::Init(1.0f);
    }

    void keysTypeShiftAndDelete()
    {
        cKeyboardForm keyboard(QString(), BUTTONS, cKeyboardForm::CHAR_SET_NAME, 8, nullptr);
        keyboard.show();
        Click(Key(keyboard, QStringLiteral("Key1_0")));
        Click(keyboard.findChild<cSwitchWidget*>(QStringLiteral("ShiftKey")));
        QVERIFY(keyboard.IsShifted());
        Click(Key(keyboard, QStringLiteral("Key1_1")));
        Click(Key(keyboard, QStringLiteral("Key0_0")));
        Click(keyboard.findChild<cSwitchWidget*>(QStringLiteral("SpaceKey")));
        QCOMPARE(keyboard.GetText(), QStringLiteral("qW! "));
        Click(keyboard.findChild<cSwitchWidget*>(QStringLiteral("BackspaceKey")));
        QCOMPARE(keyboard.GetText(), QStringLiteral("qW!"));
    }

    void textStopsAtTheMaximumLength()
    {
        cKeyboardForm keyboard(QString(), BUTTONS, cKeyboardForm::CHAR_SET_NAME, 8, nullptr);
        keyboard.show();
        for (int press = 0; press < 10; ++press)
        {
            Click(Key(keyboard, QStringLiteral("Key0_%1").arg(press)));
        }
        QCOMPARE(keyboard.GetText(), QStringLiteral("12345678"));
        keyboard.SetMaxLength(4);
        QCOMPARE(keyboard.GetMaxLength(), 4);
        QCOMPARE(keyboard.GetText(), QStringLiteral("1234"));
    }

    void actionButtonsAndKeysReportTheirResults()
    {
        cKeyboardForm keyboard(QString(), BUTTONS, cKeyboardForm::CHAR_SET_NAME, 8, nullptr);
        keyboard.show();
        QSignalSpy results(&keyboard, &cKeyboardForm::KeyboardResult);
        QSignalSpy tabs(&keyboard, &cKeyboardForm::TabPressed);
        QSignalSpy backtabs(&keyboard, &cKeyboardForm::BacktabPressed);
        Click(keyboard.findChild<cSwitchWidget*>(QStringLiteral("ActionButton1")));
        QVERIFY(keyboard.findChild<cSwitchWidget*>(QStringLiteral("ActionButton2")) == nullptr);
        QTest::keyClick(keyboard.GetTextEdit(), Qt::Key_Return);
        QTest::keyClick(keyboard.GetTextEdit(), Qt::Key_Tab);
        QTest::keyClick(keyboard.GetTextEdit(), Qt::Key_Backtab);
        QCOMPARE(results.size(), 2);
        QCOMPARE(results.at(0).at(1).value<eMessageResult>(), MESSAGE_RESULT_NO_ACTION);
        QCOMPARE(results.at(1).at(1).value<eMessageResult>(), MESSAGE_RESULT_POSITIVE_ACTION);
        QCOMPARE(results.at(0).at(0).value<cKeyboardForm*>(), &keyboard);
        QCOMPARE(tabs.size(), 1);
        QCOMPARE(backtabs.size(), 1);
    }

    void dropDownReportsItsCurrentIndex()
    {
        QWidget parent;
        cListSelectionWidget list(DEFAULT_CONTROL_DATA, &parent, true);
        list.resize(190, 35);
        parent.show();
        QSignalSpy changed(&list, &cListSelectionWidget::CurrentIndexChanged);
        list.AddItem(QStringLiteral("Mono Aux"), true);
        list.AddItem(QStringLiteral("Stereo Aux"), true);
        list.SetCurrentIndex(1);
        QCOMPARE(list.CurrentIndex(), 1);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), 1);
        list.SetCurrentIndex(1);
        QCOMPARE(changed.size(), 1);
        list.OpenListBox();
        QVERIFY(list.IsListBoxOpen());
        // A press on the open list picks its row and closes it.
        QTest::mousePress(list.GetListbox(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(list.CurrentIndex(), 0);
        QVERIFY(!list.IsListBoxOpen());
        list.RemoveAndDeleteAllItems();
        QCOMPARE(list.CurrentIndex(), -1);
        QCOMPARE(changed.last().at(0).toInt(), -1);
        QCOMPARE(list.ItemText(3), QString());
    }

    void rotaryAssignShowsTheStrip()
    {
        cRotaryAssignWidget widget(QSize(100, 60), nullptr);
        QCOMPARE(widget.size(), QSize(100, 60));
        QCOMPARE(widget.GetText(), QString());
        widget.SettingChanged(sChannelStripKey(STEREO_AUX_CHANNEL, 2));
        QCOMPARE(widget.GetSetting(), sChannelStripKey(STEREO_AUX_CHANNEL, 2));
        QCOMPARE(widget.GetText(), QStringLiteral("StAux 3"));
    }

private:
    static QWidget* Key(const cKeyboardForm& keyboard, const QString& name)
    {
        return keyboard.findChild<cSwitchWidget*>(name);
    }
    static void Click(QWidget* widget)
    {
        QVERIFY(widget != nullptr);
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    }
};

CZ_TEST_MAIN(tst_KeyboardForm)
#include "tst_KeyboardForm.moc"
