#pragma once

#include "QtGUIComponents/Widgets/ListSwitchDriverBase.h"
#include "QtGUIComponents/Widgets/ListboxConnection.h"

class cExternalControllerManagerBase;
class cListboxWidget;

// A list box whose selected entry is a switch value.
class cListboxSwitchDriverQObject : public cListSwitchDriverBase
{
    Q_OBJECT

public:
    // The list box is the parent and takes the object's name; Manager may be null.
    cListboxSwitchDriverQObject(cListboxWidget* List, const char* Name, cExternalControllerManagerBase* Manager);
    ~cListboxSwitchDriverQObject() override;

public slots:
    void ToggleConnection() { mConnection.Toggle(); }
    void ConnectionRequested() { mConnection.Request(); }
    void DisconnectionRequested() { mConnection.RequestDisconnection(); }

protected:
    int GetEntryCount() const override;
    void SelectInWidget(UBYTE Index) override;

private slots:
    void ListSelectionIndexChanged();

private:
    cListboxWidget* mList;
    cListboxConnection mConnection;
};
