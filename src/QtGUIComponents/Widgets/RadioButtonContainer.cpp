#include "QtGUIComponents/Widgets/RadioButtonContainer.h"

#include "QtGUIComponents/Widgets/RadioButtonChangeListener.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TVNet/Core/Trace.h"

cRadioButtonContainer::cRadioButtonContainer(QObject* parent) : cSwitchControlObject(parent) {}

cRadioButtonContainer::~cRadioButtonContainer()
{
    SignalDeletion();
}

void cRadioButtonContainer::AddButton(cSwitchWidget* Button)
{
    if (Button == nullptr || Button->GetNumberOfStates() != 2 || mButtons.contains(Button))
    {
        return;
    }
    Button->SetRadioSwitch(true);
    Button->SetMouseControlSuspended(true);
    mButtons.append(Button);
    // A button deleted before the group must not stay selectable.
    connect(Button, &QObject::destroyed, this, [this, Button]() { mButtons.removeAll(Button); });
    if (mButtons.size() - 1 == mCurrentState)
    {
        Button->SetState(1);
    }
    auto interaction = [this, Button]() { RadioButtonInteraction(Button); };
    if (Button->IsPressActivated())
    {
        connect(Button, &cSwitchWidget::Pressed, this, interaction);
    }
    else
    {
        connect(Button, &cSwitchWidget::Released, this, interaction);
    }
}

void cRadioButtonContainer::RemoveButton(cSwitchWidget* Button)
{
    if (!mButtons.contains(Button))
    {
        return;
    }
    disconnect(Button, nullptr, this, nullptr);
    mButtons.removeAll(Button);
}

bool cRadioButtonContainer::SetSelectedButtonIndex(UBYTE Index)
{
    if (Index >= mButtons.size())
    {
        TRACE_ERROR("Index %d out of range. Number of buttons is %d", Index, mButtons.size());
        return false;
    }
    if (Index == mCurrentState)
    {
        return true;
    }
    if (mListener != nullptr && !mListener->CanChangeRadioButton())
    {
        mBlockedIndex = Index;
        return false;
    }
    for (cSwitchWidget* button : qAsConst(mButtons))
    {
        button->SetState(0);
    }
    cSwitchWidget* selected = mButtons.at(Index);
    selected->SetState(1);
    mCurrentState = Index;
    emit SelectedIndexChanged(Index);
    emit SelectedButtonChanged(selected);
    return true;
}

void cRadioButtonContainer::SetSelectedButton(cSwitchWidget* Button)
{
    const int index = mButtons.indexOf(Button);
    if (index < 0)
    {
        TRACE_ERROR("Cannot set selected button to a button not in the radio container");
        return;
    }
    SetSelectedButtonIndex(UBYTE(index));
}

cSwitchWidget* cRadioButtonContainer::GetSelectedButton() const
{
    return mCurrentState < mButtons.size() ? mButtons.at(mCurrentState) : nullptr;
}

void cRadioButtonContainer::RadioButtonInteraction(QWidget* Button)
{
    const int index = mButtons.indexOf(qobject_cast<cSwitchWidget*>(Button));
    if (index < 0)
    {
        TRACE_ERROR("Unknown button linked to radio button container");
        return;
    }
    cSwitchWidget* button = mButtons.at(index);
    if (index == mCurrentState)
    {
        button->SetState(1);
    }
    if (SetSelectedButtonIndex(UBYTE(index)))
    {
        emit UserButtonSelection(mCurrentState);
        emit UserButtonSelection(button);
    }
}

void cRadioButtonContainer::PerformBlockedButtonChange()
{
    if (mBlockedIndex < 0)
    {
        TRACE_ERROR("PerformBlockedButtonChange when button change was not blocked");
        return;
    }
    SetSelectedButtonIndex(UBYTE(mBlockedIndex));
    mBlockedIndex = -1;
}
