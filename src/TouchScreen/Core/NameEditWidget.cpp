#include "TouchScreen/Core/NameEditWidget.h"

#include "QZTQtGUIComponents/KeyboardForm.h"
#include "TouchScreen/Core/QuickNameWidget.h"

#include <QVBoxLayout>

namespace
{
const sButtonDetail APPLY_KEY = {QStringLiteral("Apply"), MESSAGE_RESULT_POSITIVE_ACTION, 80, MOMENTARY_GREEN};
const sButtonDetail CANCEL_KEY = {QStringLiteral("Cancel"), MESSAGE_RESULT_NO_ACTION, 80, MOMENTARY_RED};
const sButtonDetail BLANK_KEY = {QString(), MESSAGE_RESULT_NO_ACTION, 0, MOMENTARY_DEFAULT};
const sButtonDetail KEYS_WITHOUT_CANCEL[cKeyboardForm::ACTION_BUTTON_COUNT] = {APPLY_KEY, BLANK_KEY, BLANK_KEY};
const sButtonDetail KEYS_WITH_CANCEL[cKeyboardForm::ACTION_BUTTON_COUNT] = {APPLY_KEY, CANCEL_KEY, BLANK_KEY};
} // namespace

cNameEditWidget::cNameEditWidget(QWidget* parent) : cNameEditWidget(QUICK_NAME_TYPE_CHANNEL, true, false, parent) {}

cNameEditWidget::cNameEditWidget(eQuickNameType Type, bool QuickNamesShown, bool CancelKey, QWidget* parent)
    : cSquishableWidget(parent), mType(Type), mQuickNamesShown(QuickNamesShown), mCancelKey(CancelKey)
{
    SetSquishable(true);
    SetSquishNominalParent(false);
    CreateUI();
}

void cNameEditWidget::CreateUI()
{
    QVBoxLayout* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    mKeyboard = new cKeyboardForm(QString(), mCancelKey ? KEYS_WITH_CANCEL : KEYS_WITHOUT_CANCEL,
                                  cKeyboardForm::CHAR_SET_NAME, MAX_NAME_LENGTH, this);
    connect(mKeyboard, &cKeyboardForm::KeyboardResult, this, &cNameEditWidget::KeyboardResult);
    connect(mKeyboard, &cKeyboardForm::TabPressed, this, &cNameEditWidget::TabPressed);
    connect(mKeyboard, &cKeyboardForm::BacktabPressed, this, &cNameEditWidget::BacktabPressed);
    layout->addWidget(mKeyboard);
    if (mQuickNamesShown)
    {
        mQuickNames = new cQuickNameWidget(mType, this);
        mQuickNames->setFixedSize(mKeyboard->sizeHint().width(), 100);
        connect(mQuickNames, &cQuickNameWidget::QuickNameSelected, this, &cNameEditWidget::QuickNameSelected);
        connect(mQuickNames, &cQuickNameWidget::RequestNewQuickName, this, &cNameEditWidget::SetQuickName);
        layout->addWidget(mQuickNames);
    }
}

void cNameEditWidget::SetText(QString Text)
{
    mKeyboard->SetText(Text);
    mKeyboard->SelectText();
}

QString cNameEditWidget::GetText() const
{
    return mKeyboard->GetText();
}

void cNameEditWidget::SetMaxLength(int MaxLength)
{
    mKeyboard->SetMaxLength(MaxLength);
}

void cNameEditWidget::SetQuickNameType(eQuickNameType Type)
{
    mType = Type;
    if (mQuickNames != nullptr)
    {
        mQuickNames->SetQuickNameType(Type);
    }
}

void cNameEditWidget::SetQuickNameWidth(int Width)
{
    if (mQuickNames != nullptr)
    {
        mQuickNames->setFixedSize(Width, 100);
    }
}

void cNameEditWidget::Apply()
{
    QString text = mKeyboard->GetText();
    if (text.size() > mKeyboard->GetMaxLength())
    {
        text.truncate(mKeyboard->GetMaxLength());
    }
    emit NameApplied(text);
}

void cNameEditWidget::KeyboardResult(cKeyboardForm* Source, eMessageResult Result)
{
    if (Source != mKeyboard)
    {
        return;
    }
    switch (Result)
    {
    case MESSAGE_RESULT_POSITIVE_ACTION:
        Apply();
        break;
    case MESSAGE_RESULT_NEGATIVE_ACTION:
    case MESSAGE_RESULT_NO_ACTION:
        emit Close();
        break;
    default:
        break;
    }
}

void cNameEditWidget::QuickNameSelected(QString Name)
{
    if (!Name.isEmpty())
    {
        mKeyboard->SetText(Name);
    }
}

void cNameEditWidget::SetQuickName()
{
    if (mQuickNames != nullptr)
    {
        mQuickNames->QuickNameEditSetText(mKeyboard->GetText());
    }
}

void cNameEditWidget::showEvent(QShowEvent* event)
{
    cSquishableWidget::showEvent(event);
    mKeyboard->SetTextEditFocus();
}

void cNameEditWidget::hideEvent(QHideEvent* event)
{
    cSquishableWidget::hideEvent(event);
    emit FocusNotRequired();
}
