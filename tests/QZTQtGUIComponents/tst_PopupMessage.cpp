#include "QZTQtGUIComponents/PopupMessage.h"
#include "QZTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include "QZTQtGUIComponents/ProjectFontManager.h"
#include "TestMain.h"
#include "TraceCapture.h"

Q_DECLARE_METATYPE(const sButtonDetail*)

namespace
{
// A form as far as a popup sees it.
class cReceiverForm : public QWidget
{
    Q_OBJECT

public:
    QVector<eMessageResult> mResults;
    QVector<cPopupMessage*> mPopups;

public slots:
    void PopupResult(cPopupMessage* Popup, eMessageResult Result)
    {
        mPopups.append(Popup);
        mResults.append(Result);
    }
};

const sButtonDetail ENTER_CLOSE[POPUP_BUTTON_COUNT] = {BUTTON_ENTER, BUTTON_CLOSE, BUTTON_EMPTY, BUTTON_EMPTY};

// Test rows hold the set as a pointer, as the popup takes it.
const sButtonDetail* ButtonSet(const sButtonDetail* Buttons)
{
    return Buttons;
}

QStringList ButtonLabels(const cPopupMessage& Popup)
{
    QStringList labels;
    for (const cSwitchWidget* button : Popup.findChildren<cSwitchWidget*>())
    {
        labels.append(button->GetLabelText());
    }
    return labels;
}

void Click(cPopupMessage& Popup, const QString& Label)
{
    cSwitchWidget* button = Popup.findChild<cSwitchWidget*>(Label);
    QVERIFY2(button != nullptr, qPrintable(Label));
    QTest::mouseClick(button, Qt::LeftButton);
}
} // namespace

class tst_PopupMessage : public QObject
{
    Q_OBJECT

private slots:
    // Switch labels and popup texts use the project fonts.
    void initTestCase() { cProjectFontManager::Init(1.0f); }
    void popupShowsOneButtonPerNamedDetail_data();
    void popupShowsOneButtonPerNamedDetail();
    void releasedButtonReportsItsResult_data();
    void releasedButtonReportsItsResult();
    void resultsGoToTheParentWithoutReceiver();
    void receiverWithoutSlotIsTraced();
    void buttonWidthsFallInSizeClasses_data();
    void buttonWidthsFallInSizeClasses();
    void buttonsGetTheirStyleAndSizeClass();
    void popupIsAHiddenScreenUntilDisplayed_data();
    void popupIsAHiddenScreenUntilDisplayed();
    void missingButtonsAreTraced();
    void nullSwitchIsNotStyled();
};

void tst_PopupMessage::popupShowsOneButtonPerNamedDetail_data()
{
    QTest::addColumn<const sButtonDetail*>("buttons");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("set 1") << ButtonSet(POPUP_BUTTONS_NONE) << QStringList();
    QTest::newRow("set 2") << ButtonSet(POPUP_BUTTONS_OK) << QStringList{"OK"};
    QTest::newRow("set 4") << ButtonSet(POPUP_BUTTONS_OK_CANCEL) << QStringList{"OK", "Cancel"};
    QTest::newRow("set 6") << ButtonSet(POPUP_BUTTONS_APPLY_DISCARD_CANCEL)
                           << QStringList{"Apply", "Discard", "Cancel"};
    QTest::newRow("set 8") << ButtonSet(POPUP_BUTTONS_DISCARD_RETURN) << QStringList{"Discard", "Return"};
}

void tst_PopupMessage::popupShowsOneButtonPerNamedDetail()
{
    QFETCH(const sButtonDetail*, buttons);
    QFETCH(QStringList, labels);
    cReceiverForm form;
    cPopupMessage popup(&form, QStringLiteral("Store"), QStringLiteral("Store the scene?"), buttons,
                        MESSAGE_ICON_QUESTION, false);
    QCOMPARE(ButtonLabels(popup), labels);
}

void tst_PopupMessage::releasedButtonReportsItsResult_data()
{
    QTest::addColumn<const sButtonDetail*>("buttons");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("result");
    QTest::newRow("apply") << ButtonSet(POPUP_BUTTONS_APPLY_DISCARD_CANCEL) << "Apply" << 0;
    QTest::newRow("discard") << ButtonSet(POPUP_BUTTONS_APPLY_DISCARD_CANCEL) << "Discard" << 1;
    QTest::newRow("cancel") << ButtonSet(POPUP_BUTTONS_APPLY_DISCARD_CANCEL) << "Cancel" << 2;
    QTest::newRow("return") << ButtonSet(POPUP_BUTTONS_DISCARD_RETURN) << "Return" << 2;
    QTest::newRow("yes") << ButtonSet(POPUP_BUTTONS_YES_NO) << "Yes" << 0;
    QTest::newRow("no") << ButtonSet(POPUP_BUTTONS_YES_NO) << "No" << 1;
    QTest::newRow("close") << ButtonSet(ENTER_CLOSE) << "Close" << 1;
    QTest::newRow("enter") << ButtonSet(ENTER_CLOSE) << "Enter" << 3;
}

void tst_PopupMessage::releasedButtonReportsItsResult()
{
    QFETCH(const sButtonDetail*, buttons);
    QFETCH(QString, label);
    QFETCH(int, result);
    QWidget screen;
    cReceiverForm form;
    cPopupMessage popup(&screen, QStringLiteral("Question"), QString(), buttons, MESSAGE_ICON_QUESTION, true, &form);
    popup.Display();
    Click(popup, label);
    QCOMPARE(form.mResults, QVector<eMessageResult>{eMessageResult(result)});
    QCOMPARE(form.mPopups, QVector<cPopupMessage*>{&popup});
}

void tst_PopupMessage::resultsGoToTheParentWithoutReceiver()
{
    cReceiverForm form;
    cPopupMessage popup(&form, QStringLiteral("Saved"), QString(), POPUP_BUTTONS_OK, MESSAGE_ICON_INFORMATION, false);
    popup.Display();
    Click(popup, QStringLiteral("OK"));
    QCOMPARE(form.mResults, QVector<eMessageResult>{MESSAGE_RESULT_POSITIVE_ACTION});
}

void tst_PopupMessage::receiverWithoutSlotIsTraced()
{
    cTraceCapture traces;
    QWidget plain;
    plain.setObjectName(QStringLiteral("Plain"));
    cPopupMessage popup(&plain, QStringLiteral("Saved"), QString(), POPUP_BUTTONS_OK, MESSAGE_ICON_INFORMATION, false);
    QCOMPARE(traces.CountErrors(QStringLiteral("Plain has no PopupResult slot")), 1);
}

void tst_PopupMessage::buttonWidthsFallInSizeClasses_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("classWidth");
    QTest::newRow("0") << 0 << 84;
    QTest::newRow("79") << 79 << 84;
    QTest::newRow("80") << 80 << 110;
    QTest::newRow("105") << 105 << 110;
    QTest::newRow("106") << 106 << 140;
    QTest::newRow("135") << 135 << 140;
    QTest::newRow("136") << 136 << 180;
    QTest::newRow("400") << 400 << 180;
}

void tst_PopupMessage::buttonWidthsFallInSizeClasses()
{
    QFETCH(int, width);
    QFETCH(int, classWidth);
    QCOMPARE(cPopupMessage::GetButtonSize(width), QSize(classWidth, 30));
}

void tst_PopupMessage::buttonsGetTheirStyleAndSizeClass()
{
    cReceiverForm form;
    cPopupMessage popup(&form, QStringLiteral("Delete"), QString(), POPUP_BUTTONS_YES_NO, MESSAGE_ICON_WARNING, false);
    const cSwitchWidget* yes = popup.findChild<cSwitchWidget*>(QStringLiteral("Yes"));
    const cSwitchWidget* no = popup.findChild<cSwitchWidget*>(QStringLiteral("No"));
    QVERIFY(yes != nullptr && no != nullptr);
    QCOMPARE(yes->size(), QSize(110, 30));
    QCOMPARE(yes->GetStyle(), MOMENTARY_GREEN);
    QCOMPARE(no->GetStyle(), MOMENTARY_RED);
    // Side by side, left to right in the order of the set.
    QVERIFY(yes->geometry().right() < no->geometry().left());
    QCOMPARE(yes->y(), no->y());
}

void tst_PopupMessage::popupIsAHiddenScreenUntilDisplayed_data()
{
    QTest::addColumn<bool>("compact");
    QTest::addColumn<QSize>("size");
    QTest::newRow("full") << false << QSize(1024, 768);
    QTest::newRow("compact") << true << QSize(790, 600);
}

void tst_PopupMessage::popupIsAHiddenScreenUntilDisplayed()
{
    QFETCH(bool, compact);
    QFETCH(QSize, size);
    cReceiverForm form;
    form.show();
    cPopupMessage popup(&form, QStringLiteral("Restart"), QStringLiteral("Restart?"), POPUP_BUTTONS_YES_NO,
                        MESSAGE_ICON_POWER, compact);
    QCOMPARE(popup.objectName(), QStringLiteral("RestartPopup"));
    QCOMPARE(popup.size(), size);
    QCOMPARE(popup.GetIcon(), MESSAGE_ICON_POWER);
    QVERIFY(!popup.isVisible());
    popup.Display();
    QVERIFY(popup.isVisible());
}

void tst_PopupMessage::missingButtonsAreTraced()
{
    cTraceCapture traces;
    cReceiverForm form;
    cPopupMessage popup(&form, QStringLiteral("Broken"), QString(), nullptr, MESSAGE_ICON_ERROR, false);
    QCOMPARE(ButtonLabels(popup), QStringList());
    QCOMPARE(traces.CountErrors(QStringLiteral("Popup Broken given no buttons")), 1);
}

void tst_PopupMessage::nullSwitchIsNotStyled()
{
    cTraceCapture traces;
    SetSwitchStyleAndFonts(nullptr, MOMENTARY_RED);
    QCOMPARE(traces.CountErrors(QStringLiteral("Null switch given style MOMENTARY_RED")), 1);
    cSwitchWidget button;
    SetSwitchStyleAndFonts(&button, MOMENTARY_GREEN);
    QCOMPARE(button.GetStyle(), MOMENTARY_GREEN);
}

CZ_TEST_MAIN(tst_PopupMessage)
#include "tst_PopupMessage.moc"
