#pragma once

#include "TVNet/Core/NetObject.h"

class cSystemBusyStatusManager;

// Decides when a recalled show may take effect, holding it back while the
// system is busy.
// Not finished: only the network object and its busy-status manager exist;
// activating a recalled show comes with the show services.
class cShowRecallActivationManager : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Show Recall Activation Manager";

    explicit cShowRecallActivationManager(cSystemBusyStatusManager* busyStatusManager);
    ~cShowRecallActivationManager() override;

    cSystemBusyStatusManager* GetSystemBusyStatusManager() const { return mSystemBusyStatusManager; }

private:
    cSystemBusyStatusManager* mSystemBusyStatusManager;
};

// The manager of the current pass of the editor; null between passes.
extern cShowRecallActivationManager* gShowRecallActivationManager;
