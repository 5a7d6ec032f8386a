#pragma once

#include "QZTCommon/IPCtlrManager.h"

// A remote controller manager of the rack, beside the objects its controls
// act on.
// Not finished: it is its base's stand-in under its name; the owner name and
// the metering object its continuous controllers read come with the network
// remote controllers.
class cIPCtlrReridOdoManager : public cIPCtlrManager
{
public:
    cIPCtlrReridOdoManager(const char* name, eIPControllerManagerType type, UWORD slot, UWORD numberOfParameters);
    ~cIPCtlrReridOdoManager() override;
};
