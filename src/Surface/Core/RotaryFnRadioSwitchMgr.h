#pragma once

#include "Surface/Core/RadioSwitchManager.h"

class cSurfaceUserIdentification;

// The encoder function keys: a radio row that only users allowed to change
// the rotary function may press.
class cRotaryFnRadioSwitchMgr : public cRadioSwitchManager
{
public:
    using cRadioSwitchManager::cRadioSwitchManager;

    void EntrypointMessage(cTVNetMessage& message) override;
    void SetUserIdentification(cSurfaceUserIdentification* identification) { mUserIdentification = identification; }

private:
    cSurfaceUserIdentification* mUserIdentification = nullptr;
};
