#include "TouchScreen/Core/TFTSwitchRotaryManager.h"

#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

cTFTSwitchRotaryManager::cTFTSwitchRotaryManager(cUserInterfaceDialog* Dialog)
    : QObject(nullptr), cNetObject("TFT Switch Rotary Manager Name", NUMBER_OF_PARAMETERS, true), cControlData(*Dialog),
      mState(Dialog->GetCurrentTFTState())
{
    // The state reaches the dialog through its event queue.
    qRegisterMetaType<eTFTSwitchStates>("eTFTSwitchStates");
    connect(this, &cTFTSwitchRotaryManager::TFTSwitchStateChanged, Dialog, &cUserInterfaceDialog::TFTSwitchStateChanged,
            Qt::QueuedConnection);
}

cTFTSwitchRotaryManager::~cTFTSwitchRotaryManager()
{
    Unregister();
}

void cTFTSwitchRotaryManager::SetTFTState(eTFTSwitchStates State)
{
    mState = State;
    emit TFTSwitchStateChanged(State);
}

void cTFTSwitchRotaryManager::DeselectChannel()
{
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
    {
        holder->SetSelectedChannel(nullptr);
    }
}
