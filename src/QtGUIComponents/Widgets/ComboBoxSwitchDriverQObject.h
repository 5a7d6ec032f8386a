#pragma once

#include "QtGUIComponents/Widgets/ListSwitchDriverBase.h"

class cComboBoxWidget;
class cExternalControllerManagerBase;

// A combo box whose current entry is a switch value. The encoder is handed to
// it while its popup is open.
class cComboBoxSwitchDriverQObject : public cListSwitchDriverBase
{
    Q_OBJECT

public:
    // The combo box is the parent and takes the object's name; Manager may be null.
    cComboBoxSwitchDriverQObject(cComboBoxWidget* Combo, const char* Name, cExternalControllerManagerBase* Manager);

public slots:
    void UserControl(bool Open);

protected:
    int GetEntryCount() const override;
    // The combo box belongs to the GUI thread: the index goes there queued.
    void SelectInWidget(UBYTE Index) override;

private slots:
    void ComboIndexChanged(int Index);

private:
    cComboBoxWidget* mCombo;
    cExternalControllerManagerBase* mManager;
    QByteArray mName;
};
