#include "QZTQtGUIComponents/KeyboardForm.h"

#include "QZTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TVNet/Core/Trace.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace
{
constexpr int ROWS = 4;

// Each row unshifted and shifted, key for key.
const char* const KEY_ROWS[ROWS][2] = {{"1234567890-=", "!\"#$%^&*()_+"},
                                       {"qwertyuiop[]", "QWERTYUIOP{}"},
                                       {"asdfghjkl;'`", "ASDFGHJKL:\"|"},
                                       {"zxcvbnm,./", "ZXCVBNM<>?"}};

QString Tr(const char* text)
{
    return QCoreApplication::translate("cKeyboardForm", text);
}

cSwitchWidget* NewKey(QWidget* panel, const QString& name, const QString& label, QRect geometry)
{
    cSwitchWidget* key = new cSwitchWidget(panel);
    key->setObjectName(name);
    SetSwitchStyleAndFonts(key, QStringLiteral("MOMENTARY_DEFAULT"));
    key->SetMomentary(true);
    key->SetLabelText(label);
    key->setGeometry(geometry);
    return key;
}
} // namespace

QRect cKeyboardForm::KeyGeometry(int row, int column, int width)
{
    // Each row starts half a key further in, as on a typewriter.
    const int x = MARGIN + row * KEY_WIDTH / 2 + column * (KEY_WIDTH + KEY_SPACING);
    return QRect(x, KEYS_TOP + row * (KEY_HEIGHT + KEY_SPACING), width * KEY_WIDTH + (width - 1) * KEY_SPACING,
                 KEY_HEIGHT);
}

cKeyboardForm::cKeyboardForm(const QString& Title, const sButtonDetail* Buttons, int CharSet, int MaxLength,
                             QWidget* parent)
    : QWidget(parent), mTextEdit(nullptr), mTitle(nullptr)
{
    setObjectName(QStringLiteral("cKeyboardForm"));
    setFixedSize(FORM_WIDTH, FORM_HEIGHT);
    if (CharSet != CHAR_SET_NAME)
    {
        TRACE_ERROR("Unknown character set %d", CharSet);
    }
    cStyledPanel* panel = new cStyledPanel(this);
    panel->setObjectName(QStringLiteral("mKeyboardPanel"));
    panel->setGeometry(0, 0, FORM_WIDTH, FORM_HEIGHT);
    panel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), true);

    mTitle = new cTextDisplay(panel);
    mTitle->setObjectName(QStringLiteral("mTitle"));
    mTitle->setGeometry(MARGIN, 2, FORM_WIDTH - 2 * MARGIN, EDIT_TOP - 4);
    mTitle->SetText(Title);

    mTextEdit = new QLineEdit(panel);
    mTextEdit->setObjectName(QStringLiteral("mTextEdit"));
    mTextEdit->setGeometry(MARGIN, EDIT_TOP, FORM_WIDTH - 2 * MARGIN, EDIT_HEIGHT);
    // Printable characters but the at sign, the backslash and the tilde.
    mTextEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[\\x20-\\x3F\\x41-\\x5B\\x5D-\\x7D]*")), mTextEdit));
    mTextEdit->setMaxLength(MaxLength);
    mTextEdit->installEventFilter(this);
    connect(mTextEdit, &QLineEdit::returnPressed, this,
            [this]() { emit KeyboardResult(this, MESSAGE_RESULT_POSITIVE_ACTION); });

    CreateKeys(panel);
    CreateActionButtons(panel, Buttons);
}

void cKeyboardForm::CreateKeys(QWidget* Panel)
{
    for (int row = 0; row < ROWS; ++row)
    {
        const int keys = int(qstrlen(KEY_ROWS[row][0]));
        for (int column = 0; column < keys; ++column)
        {
            cSwitchWidget* key = NewKey(Panel, QStringLiteral("mKey%1_%2").arg(row).arg(column),
                                        QString(QLatin1Char(KEY_ROWS[row][0][column])), KeyGeometry(row, column));
            const int index = mCharacterKeys.size();
            connect(key, &cSwitchWidget::Released, this, [this, index]() { TypeKey(index); });
            mCharacterKeys.append(key);
        }
    }
    cSwitchWidget* shift = NewKey(Panel, QStringLiteral("mShiftKey"), Tr("Shift"), KeyGeometry(ROWS - 1, 10, 2));
    connect(shift, &cSwitchWidget::Released, this, [this]() { SetShifted(!mShifted); });
    cSwitchWidget* backspace =
        NewKey(Panel, QStringLiteral("mBackspaceKey"), QStringLiteral("<-"), KeyGeometry(0, 12, 1));
    connect(backspace, &cSwitchWidget::Released, this, [this]() { mTextEdit->backspace(); });
    QRect spaceGeometry = KeyGeometry(ROWS, 0, 5);
    spaceGeometry.moveLeft(MARGIN);
    cSwitchWidget* space = NewKey(Panel, QStringLiteral("mSpaceKey"), Tr("Space"), spaceGeometry);
    connect(space, &cSwitchWidget::Released, this, [this]() { mTextEdit->insert(QStringLiteral(" ")); });
    setFixedHeight(spaceGeometry.bottom() + MARGIN);
}

void cKeyboardForm::CreateActionButtons(QWidget* Panel, const sButtonDetail* Buttons)
{
    if (Buttons == nullptr)
    {
        TRACE_ERROR("Keyboard given no buttons");
        return;
    }
    int right = FORM_WIDTH - MARGIN;
    const int top = KEYS_TOP + ROWS * (KEY_HEIGHT + KEY_SPACING);
    // From the right edge inwards, so the first button sits rightmost.
    for (int index = 0; index < ACTION_BUTTON_COUNT; ++index)
    {
        const sButtonDetail& detail = Buttons[index];
        if (detail.mText.isEmpty())
        {
            continue;
        }
        cSwitchWidget* button = new cSwitchWidget(Panel);
        button->setObjectName(QStringLiteral("mActionButton%1").arg(index));
        SetSwitchStyleAndFonts(button, detail.mStyle);
        button->SetMomentary(true);
        button->SetLabelText(
            QCoreApplication::translate("cUICommonTr", detail.mText.toLatin1().constData(), "Button label"));
        const int width = int(detail.mWidth);
        button->setGeometry(right - width, top, width, KEY_HEIGHT);
        right -= width + KEY_SPACING;
        const eMessageResult result = detail.mResult;
        connect(button, &cSwitchWidget::Released, this, [this, result]() { emit KeyboardResult(this, result); });
    }
}

void cKeyboardForm::TypeKey(int Key)
{
    const cSwitchWidget* key = mCharacterKeys.value(Key);
    if (key != nullptr)
    {
        mTextEdit->insert(key->GetLabelText());
    }
}

void cKeyboardForm::SetShifted(bool Shifted)
{
    mShifted = Shifted;
    int index = 0;
    for (int row = 0; row < ROWS; ++row)
    {
        const char* keys = KEY_ROWS[row][Shifted ? 1 : 0];
        for (int column = 0; keys[column] != '\0'; ++column)
        {
            mCharacterKeys[index++]->SetLabelText(QString(QLatin1Char(keys[column])));
        }
    }
}

void cKeyboardForm::SetText(const QString& Text)
{
    mTextEdit->setText(Text);
}

QString cKeyboardForm::GetText() const
{
    return mTextEdit->text();
}

void cKeyboardForm::SelectText()
{
    mTextEdit->selectAll();
}

void cKeyboardForm::SetMaxLength(int MaxLength)
{
    mTextEdit->setMaxLength(MaxLength);
}

int cKeyboardForm::GetMaxLength() const
{
    return mTextEdit->maxLength();
}

void cKeyboardForm::SetTextEditFocus()
{
    mTextEdit->setFocus(Qt::OtherFocusReason);
    mTextEdit->selectAll();
}

QSize cKeyboardForm::sizeHint() const
{
    return size();
}

bool cKeyboardForm::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == mTextEdit && Event->type() == QEvent::KeyPress)
    {
        const int key = static_cast<QKeyEvent*>(Event)->key();
        if (key == Qt::Key_Tab)
        {
            emit TabPressed();
            return true;
        }
        if (key == Qt::Key_Backtab)
        {
            emit BacktabPressed();
            return true;
        }
    }
    return QWidget::eventFilter(Watched, Event);
}
