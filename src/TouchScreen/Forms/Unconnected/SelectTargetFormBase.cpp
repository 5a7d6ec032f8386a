#include "TouchScreen/Forms/Unconnected/SelectTargetFormBase.h"

#include "QZTQtGUIComponents/IPKeyboardForm.h"
#include "QZTQtGUIComponents/PopupMessage.h"
#include "QZTQtGUIComponents/QZTListboxWidget.h"
#include "QZTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/QT/MultiUnitFinder.h"
#include "TouchScreen/Core/FormBase.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/UnitListItem.h"

#include <QCoreApplication>

namespace
{
constexpr const char* COMMON_UI_CONTEXT = "Common UI";

const sFontStyle& FontStyle(eTouchScreenFontStyle Style)
{
    return cTouchScreenFontManager::Instance()->GetFontStyle(Style);
}

cSwitchWidget* CreateMomentaryButton(QWidget* Parent, const QString& Style, const char* Label, const QRect& Geometry)
{
    cSwitchWidget* button = new cSwitchWidget(Parent);
    button->setObjectName(QStringLiteral("%1Button").arg(QLatin1String(Label)));
    button->setGeometry(Geometry);
    SetSwitchStyleAndFonts(button, Style);
    button->SetLabelText(QCoreApplication::translate(COMMON_UI_CONTEXT, Label, "Button label"));
    button->setEnabled(false);
    return button;
}
} // namespace

cSelectTargetFormBase::cSelectTargetFormBase(const QString& FindName, cFormBase* Holder)
    : cSquishableWidget(Holder), cControlData(*Holder), mFindName(FindName), mHolder(Holder),
      mKeyboard(new cIPKeyboardForm(POPUP_BUTTONS_OK_CANCEL, this))
{
    mKeyboard->hide();
}

void cSelectTargetFormBase::CreateTitle(QWidget* Parent, const QString& Text, const QRect& Geometry)
{
    cTextDisplay* title = new cTextDisplay(Text, FontStyle(TS_FONT_BODY), Parent);
    title->setGeometry(Geometry);
    title->SetAlignment(Qt::AlignCenter);
}

void cSelectTargetFormBase::CreateAddressButton(QWidget* Parent, const QRect& Geometry)
{
    mAddressButton = new cSwitchWidget(Parent);
    mAddressButton->setObjectName(QStringLiteral("AddressButton"));
    mAddressButton->setGeometry(Geometry);
    mAddressButton->SetStyle(QStringLiteral("TEXT_EDIT_BUTTON"), false);
    mAddressButton->SetNumberOfStates(1);
    const sFontStyle& editFont = FontStyle(TS_FONT_EDIT_BUTTON);
    mAddressButton->SetFonts(editFont, editFont, editFont);
}

void cSelectTargetFormBase::CreateUnitList(QWidget* Parent, const QRect& Geometry, const QString& Name)
{
    mUnitList = new cQZTListboxWidget(GetControlFlags(), Parent);
    mUnitList->setObjectName(Name);
    mUnitList->setGeometry(Geometry);
    static const QColor INACTIVE_RED(255, 0, 0);
    const sFontStyle inactive{nullptr, &INACTIVE_RED};
    mUnitList->SetFontStyles(FontStyle(TS_FONT_LIST_NORMAL), FontStyle(TS_FONT_LIST_SELECTED),
                             FontStyle(TS_FONT_LIST_ACTIVE), inactive);
    mUnitList->SetDisableOverlay(true);
}

void cSelectTargetFormBase::CreateApplyAndCancelButtons(QWidget* Parent, const QRect& ApplyGeometry,
                                                        const QRect& CancelGeometry)
{
    mApplyButton =
        CreateMomentaryButton(Parent, MOMENTARY_GREEN, QT_TRANSLATE_NOOP("Common UI", "Apply"), ApplyGeometry);
    mCancelButton =
        CreateMomentaryButton(Parent, MOMENTARY_RED, QT_TRANSLATE_NOOP("Common UI", "Cancel"), CancelGeometry);
}

cPopupMessage* cSelectTargetFormBase::CreateSetTargetPopup(const QString& Title, const QString& Text)
{
    mSetTargetPopup = new cPopupMessage(mHolder, Title, Text, POPUP_BUTTONS_OK_CANCEL, MESSAGE_ICON_WARNING, true, true,
                                        nullptr, false);
    return mSetTargetPopup;
}

void cSelectTargetFormBase::ConnectControls()
{
    if (gMultiUnitFinder != nullptr)
    {
        connect(gMultiUnitFinder, &cMultiUnitFinder::UnitFound, this,
                qOverload<sUnit>(&cSelectTargetFormBase::PopulateUnitsList));
        connect(gMultiUnitFinder, &cMultiUnitFinder::UnitLost, this,
                qOverload<sUnit>(&cSelectTargetFormBase::PopulateUnitsList));
    }
    connect(mKeyboard, &cIPKeyboardForm::KeyboardResult, this, &cSelectTargetFormBase::KeyboardResult);
    connect(mAddressButton, &cSwitchWidget::Released, this, &cSelectTargetFormBase::ShowIPAddressKeyboard);
    connect(mUnitList, &cListboxWidget::ItemClicked, this, &cSelectTargetFormBase::ListItemClicked);
    connect(mApplyButton, &cSwitchWidget::Released, this, &cSelectTargetFormBase::ApplyPressed);
    connect(mCancelButton, &cSwitchWidget::Released, this, &cSelectTargetFormBase::CancelPressed);
    // The target is applied from the event loop, once the popup has closed.
    connect(this, &cSelectTargetFormBase::CallSetHostName, this, &cSelectTargetFormBase::SetHostName,
            Qt::QueuedConnection);
}

void cSelectTargetFormBase::PopulateUnitsList(sUnit Unit)
{
    if (Unit.mFindName == mFindName)
    {
        PopulateUnitsList();
    }
}

void cSelectTargetFormBase::PopulateUnitsList()
{
    mUnits = gMultiUnitFinder != nullptr ? gMultiUnitFinder->GetFoundUnitsOfFindString(mFindName) : QList<sUnit>();
    QList<cAbstractListItem*> items;
    int selectedIndex = 0;
    for (int index = 0; index < mUnits.size(); ++index)
    {
        items.append(new cUnitListItem(mUnits.at(index), this));
        // The last matching unit wins.
        if (MatchesChoice(mUnits.at(index)))
        {
            selectedIndex = index;
        }
    }
    mUnitList->RemoveAndDeleteAllItems();
    mUnitList->AddItems(items);
    mUnitList->SetSelectedIndex(selectedIndex, true);
}

void cSelectTargetFormBase::CheckForDirtyState()
{
    const QString targetText = GetTargetText();
    const bool dirty =
        QHostAddress(targetText) != mChosenAddress || mAddressButton->GetLabelText() != targetText || IsChoiceDirty();
    const bool changeable = IsChoiceChangeable();
    mApplyButton->setEnabled(dirty && changeable);
    mCancelButton->setEnabled(dirty && changeable);
    mAddressButton->setEnabled(changeable);
    mUnitList->setEnabled(changeable);
}

void cSelectTargetFormBase::CancelPressed()
{
    const QString text = GetTargetText();
    SetChosenName(text);
    mChosenAddress = QHostAddress(text);
    mAddressButton->SetLabelText(text);
    RevertChoice();
    mApplyButton->setEnabled(false);
    mCancelButton->setEnabled(false);
}

void cSelectTargetFormBase::ShowIPAddressKeyboard()
{
    ResolveChosenAddress();
    mKeyboard->SetAddress(mChosenAddress);
    const double factor = cScreenScaling::GetScalingFactor();
    const int left = int((cScreenScaling::DESIGN_SCREEN_WIDTH * factor - mKeyboard->width()) / 2);
    const int top = int((cScreenScaling::DESIGN_SCREEN_HEIGHT * factor - mKeyboard->height()) / 2);
    mHolder->AddToLocalLayer(mKeyboard, QRect(QPoint(left, top), mKeyboard->size()), UI_LAYER_KEYBOARD, true);
    mKeyboard->PrepareForEditing();
}

void cSelectTargetFormBase::KeyboardResult(cIPKeyboardForm* Source, eMessageResult Result)
{
    if (Source != mKeyboard)
    {
        return;
    }
    switch (Result)
    {
    case MESSAGE_RESULT_POSITIVE_ACTION:
        SetHostAddress(mKeyboard->GetAddress());
        mHolder->RemoveFromLocalLayer(mKeyboard);
        break;
    case MESSAGE_RESULT_NEGATIVE_ACTION:
    case MESSAGE_RESULT_NO_ACTION:
        mHolder->RemoveFromLocalLayer(mKeyboard);
        break;
    default:
        break;
    }
}

void cSelectTargetFormBase::SetHostAddress(const QHostAddress& Address)
{
    mAddressButton->SetLabelText(Address.toString());
    mChosenAddress = Address;
    SetChosenName(QString());
    CheckForDirtyState();
}

void cSelectTargetFormBase::ListItemClicked()
{
    const cUnitListItem* item = qobject_cast<cUnitListItem*>(mUnitList->GetSelectedItem());
    if (item == nullptr)
    {
        return;
    }
    const sUnit unit = item->GetUnit();
    mAddressButton->SetLabelText(unit.mUnitName);
    SetChosenName(unit.mUnitName);
    mChosenAddress = unit.mAddress;
    CheckForDirtyState();
}

void cSelectTargetFormBase::ApplyPressed()
{
    mSetTargetPopup->Display(UI_LAYER_POPUP);
}

void cSelectTargetFormBase::ActionPopupResult(cPopupMessage* Popup, eMessageResult Result)
{
    if (Popup == mSetTargetPopup && Result == MESSAGE_RESULT_POSITIVE_ACTION)
    {
        hide();
        emit CallSetHostName();
    }
}

void cSelectTargetFormBase::SetHostName()
{
    char hostName[MAX_TARGET_HOST_NAME_LENGTH + 1];
    strlcpy(hostName, mAddressButton->GetLabelText().toLocal8Bit().constData(), sizeof(hostName));
    ApplyTarget(hostName);
    mAddressButton->setEnabled(false);
    mApplyButton->setEnabled(false);
    mCancelButton->setEnabled(false);
}
