#pragma once

#include "QZTCommon/QZTDefines.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"
#include "TVNet/QT/Unit.h"
#include "TouchScreen/Core/ControlData.h"

#include <QHostAddress>
#include <QList>

class cFormBase;
class cIPKeyboardForm;
class cPopupMessage;
class cQZTListboxWidget;
class cSwitchWidget;

// What the mix-rack and the surface target forms share: the units of one find
// name in a list, the chosen target on an address button, the address
// keyboard, Apply and Cancel enabled only while the choice differs from the
// target in force, and a confirmation before the target is applied.
class cSelectTargetFormBase : public cSquishableWidget, public cControlData
{
    Q_OBJECT

public:
    // Longest host name or address a target takes, in bytes.
    static constexpr int MAX_TARGET_HOST_NAME_LENGTH = 16;

    cSelectTargetFormBase(const QString& FindName, cFormBase* Holder);

    void PopulateUnitsList();
    void CheckForDirtyState();
    void SetHostAddress(const QHostAddress& Address);
    void ActionPopupResult(cPopupMessage* Popup, eMessageResult Result);

signals:
    void CallSetHostName();

public slots:
    void CancelPressed();

private slots:
    void PopulateUnitsList(sUnit Unit);
    void KeyboardResult(cIPKeyboardForm* Source, eMessageResult Result);
    void ShowIPAddressKeyboard();
    void ApplyPressed();
    void SetHostName();

protected:
    void CreateTitle(QWidget* Parent, const QString& Text, const QRect& Geometry);
    void CreateAddressButton(QWidget* Parent, const QRect& Geometry);
    void CreateUnitList(QWidget* Parent, const QRect& Geometry, const QString& Name);
    void CreateApplyAndCancelButtons(QWidget* Parent, const QRect& ApplyGeometry, const QRect& CancelGeometry);
    cPopupMessage* CreateSetTargetPopup(const QString& Title, const QString& Text);
    // After the widgets exist: keyboard, finder and control connections.
    void ConnectControls();

    // The target in force, as text.
    virtual QString GetTargetText() const = 0;
    // Whether the unit is the choice; the mix-rack form completes its choice from it.
    virtual bool MatchesChoice(const sUnit& Unit) = 0;
    // Whatever else makes the choice differ from the target in force.
    virtual bool IsChoiceDirty() const { return false; }
    // Whether the choice may be changed at all.
    virtual bool IsChoiceChangeable() const { return true; }
    // The chosen unit name or host text; a null string after an address was typed.
    virtual void SetChosenName(const QString&) {}
    // Back to the target in force, beyond name and address.
    virtual void RevertChoice() {}
    // Gives the chosen address a value before it is edited, where one can be found.
    virtual void ResolveChosenAddress() {}
    // Applies the confirmed target, at most MAX_TARGET_HOST_NAME_LENGTH bytes.
    virtual void ApplyTarget(const char* HostName) = 0;

    cSwitchWidget* GetAddressButton() const { return mAddressButton; }

    QHostAddress mChosenAddress;

private slots:
    void ListItemClicked();

private:
    QString mFindName;
    cFormBase* mHolder;
    QList<sUnit> mUnits;
    cSwitchWidget* mAddressButton = nullptr;
    cQZTListboxWidget* mUnitList = nullptr;
    cIPKeyboardForm* mKeyboard = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mCancelButton = nullptr;
    cPopupMessage* mSetTargetPopup = nullptr;
};
