#include "QZTCommon/QSnakeDeviceManager.h"

#include "TVNet/Core/Trace.h"

cQSnakeDeviceManager::cQSnakeDeviceManager(cQSnakeDriverBase*, bool, UBYTE, cPortBPlusManager*, bool) {}

void cQSnakeDeviceManager::LoadOfflineQSnakeDevice(UBYTE slot)
{
    mLastOfflineDeviceSlot = slot;
    TRACE_NOTIFICATION("Offline expander device %d requested", slot);
}

bool cQSnakeDeviceManager::IsAnalogueInput(UBYTE port) const
{
    return port < NUMBER_OF_PORTS && mPorts[port].mAnalogueInput;
}

bool cQSnakeDeviceManager::PortHasDigitalAssistance(UBYTE port) const
{
    return port < NUMBER_OF_PORTS && mPorts[port].mDigitalAssistance;
}

bool cQSnakeDeviceManager::IsDeluxeMixPre(UBYTE port) const
{
    return port < NUMBER_OF_PORTS && mPorts[port].mDeluxeMixPre;
}

void cQSnakeDeviceManager::SetPortDevice(UBYTE port, const sPortDevice& device)
{
    if (port >= NUMBER_OF_PORTS)
    {
        TRACE_ERROR("Expander port %d out of range", port);
        return;
    }
    mPorts[port] = device;
}

void cQSnakeDeviceManager::AddMessageToQueue(sQSnakeMessage& message, bool)
{
    ++mMessagesOffered;
    mLastMessage = message;
}
