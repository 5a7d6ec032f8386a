#pragma once

#include "TVNet/Core/SwitchObject.h"

class cLayerSwitchDriver;

// The network side of a layer key: reports changes and every new press.
class cLayerSwitchNetObject : public cSwitchObject
{
public:
    cLayerSwitchNetObject(const char* name, cLayerSwitchDriver* driver);

    void ActionTick() override;

private:
    cLayerSwitchDriver* mLayerDriver;
    bool mFirstLayerTick = true;
    UBYTE mLayerValue = 0;
};
