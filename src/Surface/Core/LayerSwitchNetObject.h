#pragma once

#include "TVNet/Core/SwitchObject.h"

class cLayerSwitchDriver;

// The network side of a layer key: reports changes and every new press. It
// keeps the switch object's state, so a new subscriber and a state written
// from the network see what the ticks report.
class cLayerSwitchNetObject : public cSwitchObject
{
public:
    cLayerSwitchNetObject(const char* name, cLayerSwitchDriver* driver);

    void ActionTick() override;

private:
    cLayerSwitchDriver* mLayerDriver;
};
