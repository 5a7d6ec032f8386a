#pragma once

#include "QtGUIComponents/Widgets/SwitchControlObject.h"

#include <QList>

class cRadioButtonChangeListener;
class cSwitchWidget;
class QWidget;

// Makes two-state switches behave as radio buttons, one of them on. It is a
// switch control itself, so a switch driver can select a button from the
// network; a listener may refuse a change and allow it later.
class cRadioButtonContainer : public cSwitchControlObject
{
    Q_OBJECT

public:
    explicit cRadioButtonContainer(QObject* parent = nullptr);
    ~cRadioButtonContainer() override;

    // The group does not own its buttons.
    void AddButton(cSwitchWidget* Button);
    void RemoveButton(cSwitchWidget* Button);
    void SetSelectedButton(cSwitchWidget* Button);
    // Null for an empty group.
    cSwitchWidget* GetSelectedButton() const;
    UBYTE GetSelectedIndex() const { return mCurrentState; }
    int GetBlockedIndex() const { return mBlockedIndex; }
    int GetNumberOfButtons() const { return mButtons.size(); }
    void SetRadioButtonChangeListener(cRadioButtonChangeListener* Listener) { mListener = Listener; }
    // Selects the button the listener refused once the form allows it.
    void PerformBlockedButtonChange();

    // A driver writing the state selects that button.
    void SetState(UBYTE State) override { SetSelectedButtonIndex(State); }

signals:
    void SelectedIndexChanged(UBYTE Index);
    void SelectedButtonChanged(cSwitchWidget* Button);
    void UserButtonSelection(UBYTE Index);
    void UserButtonSelection(cSwitchWidget* Button);

public slots:
    // False when refused or out of range.
    bool SetSelectedButtonIndex(UBYTE Index);
    void RadioButtonInteraction(QWidget* Button);

private:
    QList<cSwitchWidget*> mButtons;
    int mBlockedIndex = -1;
    cRadioButtonChangeListener* mListener = nullptr;
};
