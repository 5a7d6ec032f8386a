#pragma once

#include "QZTCommon/QSnakeMessage.h"
#include "TVNet/Core/TVNetTypes.h"

class cQSnakeDriverBase;
class cPortBPlusManager;

// The devices behind one expander link.
//
// Not finished: no device is ever reached, so every port answers as empty
// unless SetPortDevice describes what a device would report for it, and a
// queued message is dropped after being counted (the last one is kept for
// inspection); the devices, their cards, the message queue and the link
// driver come with the expander links.
class cQSnakeDeviceManager
{
public:
    static constexpr int NO_OFFLINE_DEVICE = -1;
    static constexpr int NUMBER_OF_PORTS = 128;

    // What the device holding a port reports for it.
    struct sPortDevice
    {
        bool mAnalogueInput = false;
        bool mDigitalAssistance = false;
        bool mDeluxeMixPre = false;
    };

    cQSnakeDeviceManager(cQSnakeDriverBase* driver, bool surface, UBYTE port, cPortBPlusManager* portManager,
                         bool primary);
    virtual ~cQSnakeDeviceManager() = default;

    cQSnakeDeviceManager(const cQSnakeDeviceManager&) = delete;
    cQSnakeDeviceManager& operator=(const cQSnakeDeviceManager&) = delete;

    // Called as the link's messages are prepared; the rack's own port sends the
    // personal-monitor names from it.
    virtual void SendPMXNames() {}

    void LoadOfflineQSnakeDevice(UBYTE slot);
    int GetLastOfflineDeviceSlot() const { return mLastOfflineDeviceSlot; }

    // False for a port no device holds.
    bool IsAnalogueInput(UBYTE port) const;
    bool PortHasDigitalAssistance(UBYTE port) const;
    bool IsDeluxeMixPre(UBYTE port) const;
    void SetPortDevice(UBYTE port, const sPortDevice& device);

    void AddMessageToQueue(sQSnakeMessage& message, bool priority);
    ULONG GetNumberOfMessagesOffered() const { return mMessagesOffered; }
    const sQSnakeMessage& GetLastMessageOffered() const { return mLastMessage; }

private:
    int mLastOfflineDeviceSlot = NO_OFFLINE_DEVICE;
    sPortDevice mPorts[NUMBER_OF_PORTS];
    ULONG mMessagesOffered = 0;
    sQSnakeMessage mLastMessage;
};
