#include "QZTQtGUIComponents/IPKeyboardForm.h"

#include "QZTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TVNet/Core/Trace.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

cIPKeyboardForm::cIPKeyboardForm(const sButtonDetail* Buttons, QWidget* parent)
    : QWidget(parent), mValidator(new QRegularExpressionValidator(
                           QRegularExpression(QStringLiteral("(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)")), this))
{
    if (objectName().isEmpty())
    {
        setObjectName(QStringLiteral("cIPKeyboardForm"));
    }
    setFixedSize(FORM_WIDTH, FORM_HEIGHT);
    cStyledPanel* panel = new cStyledPanel(this);
    panel->setObjectName(QStringLiteral("mMainPanel"));
    panel->setGeometry(0, 0, FORM_WIDTH, FORM_HEIGHT);
    panel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), true);

    for (int octet = 0; octet < NUMBER_OF_OCTETS; ++octet)
    {
        QLineEdit* edit = new QLineEdit(panel);
        edit->setObjectName(QStringLiteral("mPart%1Edit").arg(octet + 1));
        edit->setAlignment(Qt::AlignCenter);
        edit->setValidator(mValidator);
        edit->setGeometry(MARGIN + octet * (FIELD_WIDTH + FIELD_SPACING), FIELD_TOP, FIELD_WIDTH, FIELD_HEIGHT);
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textEdited, this, &cIPKeyboardForm::LineEditTextChanged);
        mLineEdits.append(edit);
    }

    for (int digit = 0; digit < NUMBER_OF_DIGITS; ++digit)
    {
        cSwitchWidget* key = new cSwitchWidget(panel);
        key->setObjectName(QStringLiteral("mBtn%1").arg(digit));
        SetSwitchStyleAndFonts(key, QStringLiteral("TEXT_ENTRY_BUTTON"));
        key->SetLabelText(QString::number(digit));
        const int row = 1 + digit / KEYS_PER_ROW;
        key->setGeometry(MARGIN + (digit % KEYS_PER_ROW) * KEY_WIDTH, KEY_TOP + row * (KEY_HEIGHT + KEY_ROW_SPACING),
                         KEY_WIDTH, KEY_HEIGHT);
        connect(key, &cSwitchWidget::Pressed, this, [this, digit]() { KeyboardKeyClicked(digit); });
    }
    cSwitchWidget* backspace = new cSwitchWidget(panel);
    backspace->setObjectName(QStringLiteral("btnBackSpace"));
    backspace->SetStyle(QStringLiteral("TEXT_ENTRY_BUTTON"), false);
    backspace->SetLabelText(QStringLiteral("<-"));
    backspace->setGeometry(MARGIN + 3 * KEY_WIDTH, KEY_TOP, 2 * KEY_WIDTH, KEY_HEIGHT);
    connect(backspace, &cSwitchWidget::Pressed, this, &cIPKeyboardForm::BackspaceClicked);

    if (Buttons == nullptr)
    {
        TRACE_ERROR("IP keyboard given no buttons");
        return;
    }
    QList<cSwitchWidget*> buttons;
    for (int index = 0; index < MAX_ACTION_BUTTONS && !Buttons[index].mText.isEmpty(); ++index)
    {
        buttons.append(AddActionButton(panel, Buttons[index], index));
    }
    // Right-aligned in the order given.
    int right = FORM_WIDTH - MARGIN;
    for (int index = buttons.size() - 1; index >= 0; --index)
    {
        right -= buttons.at(index)->width();
        buttons.at(index)->move(right, MARGIN);
        right -= MARGIN;
    }
}

cSwitchWidget* cIPKeyboardForm::AddActionButton(QWidget* Panel, const sButtonDetail& Detail, int Index)
{
    cSwitchWidget* button = new cSwitchWidget(Panel);
    button->setObjectName(QStringLiteral("%1 Button %2").arg(Detail.mText).arg(Index));
    SetSwitchStyleAndFonts(button, Detail.mStyle);
    button->SetLabelText(QCoreApplication::translate("Button Labels", qPrintable(Detail.mText)));
    button->setFixedSize(Detail.mWidth, ACTION_BUTTON_HEIGHT);
    const eMessageResult result = Detail.mResult;
    if (result >= MESSAGE_RESULT_POSITIVE_ACTION && result <= MESSAGE_RESULT_CUSTOM_ACTION)
    {
        connect(button, &cSwitchWidget::Released, this, [this, result]() { emit KeyboardResult(this, result); });
    }
    return button;
}

void cIPKeyboardForm::SetAddress(const QHostAddress& Address)
{
    const QStringList parts = Address.toString().split(QLatin1Char('.'));
    if (parts.size() != NUMBER_OF_OCTETS && !(parts.size() == 1 && parts.first().isEmpty()))
    {
        TRACE_ERROR("IP Address has %d parts instead of 4", int(parts.size()));
    }
    const bool valid = parts.size() == NUMBER_OF_OCTETS;
    for (int octet = 0; octet < NUMBER_OF_OCTETS; ++octet)
    {
        mLineEdits.at(octet)->setText(valid ? parts.at(octet) : QString());
    }
}

QHostAddress cIPKeyboardForm::GetAddress() const
{
    QStringList parts;
    for (const QLineEdit* edit : mLineEdits)
    {
        parts.append(edit->text().isEmpty() ? QStringLiteral("0") : edit->text());
    }
    return QHostAddress(parts.join(QLatin1Char('.')));
}

void cIPKeyboardForm::PrepareForEditing()
{
    PrepareLineEditForEntry(mLineEdits.first());
}

bool cIPKeyboardForm::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::FocusIn)
    {
        QLineEdit* edit = qobject_cast<QLineEdit*>(Watched);
        if (mLineEdits.contains(edit))
        {
            mFocussedLineEdit = edit;
        }
    }
    return QWidget::eventFilter(Watched, Event);
}

void cIPKeyboardForm::KeyboardKeyClicked(int Digit)
{
    SendKeyToFocussedLineEdit(0, QString::number(Digit));
}

void cIPKeyboardForm::BackspaceClicked()
{
    SendKeyToFocussedLineEdit(Qt::Key_Backspace, QString());
}

void cIPKeyboardForm::SendKeyToFocussedLineEdit(int Key, const QString& Text)
{
    if (mFocussedLineEdit == nullptr)
    {
        return;
    }
    QKeyEvent event(QEvent::KeyPress, Key, Qt::NoModifier, Text);
    QCoreApplication::sendEvent(mFocussedLineEdit, &event);
}

void cIPKeyboardForm::LineEditTextChanged()
{
    if (mFocussedLineEdit == nullptr)
    {
        return;
    }
    // Move on once one more digit could not make a valid octet.
    QString probe = mFocussedLineEdit->text() + QLatin1Char('0');
    int position = 0;
    if (mValidator->validate(probe, position) != QValidator::Acceptable)
    {
        PrepareNextLineEditForEntry();
    }
}

void cIPKeyboardForm::PrepareLineEditForEntry(QLineEdit* Edit)
{
    mFocussedLineEdit = Edit;
    Edit->setFocus(Qt::OtherFocusReason);
    Edit->selectAll();
}

void cIPKeyboardForm::PrepareNextLineEditForEntry()
{
    const int index = mLineEdits.indexOf(mFocussedLineEdit);
    if (index + 1 < NUMBER_OF_OCTETS)
    {
        PrepareLineEditForEntry(mLineEdits.at(index + 1));
    }
}
