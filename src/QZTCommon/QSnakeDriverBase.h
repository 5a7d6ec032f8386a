#pragma once

#include "TVNet/Core/NetObject.h"

class cQSnakeDeviceManager;
class cPortBPlusManager;

// The base of the expander link drivers.
//
// Not finished: it registers, keeps its device manager and port manager and
// notes when it is initialised; the link protocol comes with the expander links.
class cQSnakeDriverBase : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;

    explicit cQSnakeDriverBase(const char* name);
    ~cQSnakeDriverBase() override;

    void Initialised() { mInitialised = true; }
    bool IsInitialised() const { return mInitialised; }

    // Kept, not owned.
    void SetQSnakeDeviceManager(cQSnakeDeviceManager* deviceManager) { mDeviceManager = deviceManager; }
    void SetPortBPlusManager(cPortBPlusManager* portManager) { mPortManager = portManager; }
    cQSnakeDeviceManager* GetQSnakeDeviceManager() const { return mDeviceManager; }
    cPortBPlusManager* GetPortBPlusManager() const { return mPortManager; }

private:
    cQSnakeDeviceManager* mDeviceManager = nullptr;
    cPortBPlusManager* mPortManager = nullptr;
    bool mInitialised = false;
};
