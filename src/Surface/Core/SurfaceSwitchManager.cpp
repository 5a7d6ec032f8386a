#include "Surface/Core/SurfaceSwitchManager.h"

#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

#include <algorithm>

namespace
{
struct sModeKey
{
    const char* mSwitchName;
    bool mTwoWay;
};

// In the order of the switch types, from 1.
constexpr sModeKey MODE_KEYS[] = {
    {"Control Surface Setup Switch", true},
    {"Control Surface Listen Switch", true},
    {"Control Surface Copy Switch", false},
    {"Control Surface Paste Switch", false},
    {"Control Surface Reset Switch", true},
    {"Control Surface Safes Switch", false},
    {"Control Surface Freeze In Layers Switch", false},
};
} // namespace

cSurfaceSwitchManager::cSurfaceSwitchManager(const char* name) : cNetObject(name, NUMBER_OF_PARAMETERS)
{
    CreateAssignments();
}

cSurfaceSwitchManager::~cSurfaceSwitchManager()
{
    Unregister();
}

void cSurfaceSwitchManager::CreateAssignments()
{
    for (int key = 0; key < NUMBER_OF_PARAMETERS; ++key)
    {
        QueueLinkCommand(MODE_KEYS[key].mSwitchName, 0x1000, GetName(), UWORD(P_SETUP + key), false, false,
                         MODE_KEYS[key].mTwoWay);
    }
}

void cSurfaceSwitchManager::EntrypointMessage(cTVNetMessage& message)
{
    if (!IsKey(message.mMethod))
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Held keys stay held across messages: releasing them here would pass
    // every press on and lose the Reset combinations.
    if (HasParameterData(message, 1, GetName()))
    {
        HandleEntrypointMessage(message, eSurfaceSwitchType(message.mMethod - P_SETUP + 1));
    }
}

void cSurfaceSwitchManager::HandleEntrypointMessage(cTVNetMessage& message, eSurfaceSwitchType type)
{
    const bool pressed = message.GetDataBufferUBYTE(0) != 0;
    const bool held = CurrentlyPressedSwitchesContains(type);
    if (pressed)
    {
        if (held || !SwitchIsAllowedWithCurrenlyPressedSwitches(type))
        {
            return;
        }
        mPressedSwitches.push_back(type);
        InformOtherObjects(message);
    }
    else if (held)
    {
        mPressedSwitches.erase(std::remove(mPressedSwitches.begin(), mPressedSwitches.end(), int(type)),
                               mPressedSwitches.end());
        InformOtherObjects(message);
    }
}

bool cSurfaceSwitchManager::SwitchIsAllowedWithCurrenlyPressedSwitches(eSurfaceSwitchType type) const
{
    if (mPressedSwitches.empty())
    {
        return true;
    }
    return (type == SAFES_SWITCH_TYPE || type == FREEZE_IN_LAYERS_SWITCH_TYPE) && mPressedSwitches.size() == 1 &&
           mPressedSwitches.front() == RESET_SWITCH_TYPE;
}

bool cSurfaceSwitchManager::CurrentlyPressedSwitchesContains(eSurfaceSwitchType type) const
{
    return std::find(mPressedSwitches.begin(), mPressedSwitches.end(), int(type)) != mPressedSwitches.end();
}

bool cSurfaceSwitchManager::GetKey(UWORD method) const
{
    return IsKey(method) && CurrentlyPressedSwitchesContains(eSurfaceSwitchType(method - P_SETUP + 1));
}

void cSurfaceSwitchManager::ReleaseCurrentSwitches()
{
    const std::vector<int> held = std::move(mPressedSwitches);
    mPressedSwitches.clear();
    for (int type : held)
    {
        if (type < SETUP_SWITCH_TYPE || type > FREEZE_IN_LAYERS_SWITCH_TYPE)
        {
            TRACE_ERROR("Unhandled enum %d", type);
            continue;
        }
        PrepareInformMessage(mInformMessage, UWORD(P_SETUP + type - 1), 1);
        mInformMessage.SetDataBufferUBYTE(0, 0);
        InformOtherObjects(mInformMessage);
    }
}

void cSurfaceSwitchManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (!IsKey(sourceMethod))
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    PrepareSyncReply(mReplyMessage, connectionId, handle, method, 1);
    mReplyMessage.SetDataBufferUBYTE(GetKey(sourceMethod) ? 1 : 0, 0);
    SyscallSendMessage(mReplyMessage);
}
