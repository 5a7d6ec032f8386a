#pragma once

#include "QZTCommon/IPCtlrManager.h"

// A remote controller manager of the control surface, whose controls reach
// the rack's objects through their name prefix.
// Not finished: it is its base's stand-in under its name; the owner name, the
// rack objects' name prefix and the metering object its continuous
// controllers read come with the network remote controllers.
class cIPCtlrSurfaceManager : public cIPCtlrManager
{
public:
    cIPCtlrSurfaceManager(const char* name, eIPControllerManagerType type, UWORD slot, UWORD numberOfParameters);
    ~cIPCtlrSurfaceManager() override;
};
