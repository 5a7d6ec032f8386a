#include "Surface/Core/SurfaceSceneSafeManager.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/ReridOdo/ReridOdoSceneSafesOrRecallFilter.h"
#include "Surface/Core/RackObjectLink.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

namespace
{
using cFilter = cSurfaceSceneSafesOrRecallFilter;

constexpr int STATUS_LENGTH = 1 + cFilter::NUMBER_OF_FLAGS;
// The flag of the rack's other-section safes that the surface keeps.
constexpr int RERIDODO_OTHER_FLAG = 48;

struct sSection
{
    UWORD mFirstParameter;
    int mFirstFlag;
    int mCount;
};

// The sections with one parameter per flag, in the order their changes are announced.
constexpr sSection SINGLE_FLAG_SECTIONS[] = {
    {cSurfaceSceneSafeManager::P_PREAMP_FIRST, cFilter::PREAMPS_FIRST, cFilter::NUMBER_OF_PREAMPS},
    {cSurfaceSceneSafeManager::P_QSNAKE_PREAMP_FIRST, cFilter::QSNAKE_PREAMPS_FIRST, cFilter::NUMBER_OF_QSNAKE_PREAMPS},
    {cSurfaceSceneSafeManager::P_PORT_B_PLUS_QSNAKE_PREAMP_FIRST, cFilter::PORT_B_PLUS_QSNAKE_PREAMPS_FIRST,
     cFilter::NUMBER_OF_PORT_B_PLUS_QSNAKE_PREAMPS}};

int MIDIStripFlag(int strip)
{
    return cFilter::MIDI_STRIPS_FIRST + 2 * strip;
}
} // namespace

cSurfaceSceneSafeManager::cSurfaceSceneSafeManager(const char* name, cNonVolatileStorageManager& storage)
    : cNetObject(name, NUMBER_OF_PARAMETERS)
{
    mSentinelBeginning = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mStoredFlags = static_cast<UBYTE*>(storage.AllocateBBSRAM(cFilter::NUMBER_OF_FLAGS));
    mSentinelEnd = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(mSentinelBeginning, SENTINEL_BEGINNING, mSentinelEnd, SENTINEL_END, name))
    {
        mGlobalSafesFilter.Reset();
        Store();
        *mSentinelBeginning = SENTINEL_BEGINNING;
        *mSentinelEnd = SENTINEL_END;
    }
    for (int flag = 0; flag < cFilter::NUMBER_OF_FLAGS; ++flag)
    {
        mGlobalSafesFilter.SetFlag(flag, mStoredFlags[flag] != 0);
    }
    UpdateAllChannelSafes();
}

cSurfaceSceneSafeManager::~cSurfaceSceneSafeManager()
{
    Unregister();
}

void cSurfaceSceneSafeManager::CreateAssignments()
{
    QueueSyncLinkFromRack("Scene safe manager", 0x1007, GetName(), P_RERIDODO_OTHER_SAFES);
}

void cSurfaceSceneSafeManager::Store()
{
    for (int flag = 0; flag < cFilter::NUMBER_OF_FLAGS; ++flag)
    {
        mStoredFlags[flag] = mGlobalSafesFilter.GetFlag(flag) ? 1 : 0;
    }
}

int cSurfaceSceneSafeManager::FlagOfParameter(UWORD parameter)
{
    for (const sSection& section : SINGLE_FLAG_SECTIONS)
    {
        const int index = int(parameter) - section.mFirstParameter;
        if (index >= 0 && index < section.mCount)
        {
            return section.mFirstFlag + index;
        }
    }
    return -1;
}

void cSurfaceSceneSafeManager::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
    case P_ALL_SETTINGS:
        SetAllSettings(message);
        return;
    case P_RERIDODO_OTHER_SAFES:
        UpdateReridOdoOtherSettings(message);
        return;
    default:
        break;
    }
    const int strip = int(message.mMethod) - P_MIDI_STRIP_FIRST;
    const int flag = FlagOfParameter(message.mMethod);
    if (strip < 0 || (strip >= cFilter::NUMBER_OF_MIDI_STRIPS && flag < 0))
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!HasParameterData(message, 1, GetName()))
    {
        return;
    }
    const bool value = message.GetDataBufferUBYTE(0) != 0;
    if (strip < cFilter::NUMBER_OF_MIDI_STRIPS)
    {
        SetMIDIStripAllSafe(strip, value);
    }
    else
    {
        SetFlag(flag, value);
        InformOtherObjectsOfAllSettingsChanged();
    }
    InformOtherObjects(message);
}

void cSurfaceSceneSafeManager::SetFlag(int flag, bool value)
{
    mGlobalSafesFilter.SetFlag(flag, value);
    mStoredFlags[flag] = value ? 1 : 0;
}

void cSurfaceSceneSafeManager::SetPreampSafe(int index, bool value)
{
    if (index >= 0 && index < cFilter::NUMBER_OF_PREAMPS)
    {
        SetFlag(cFilter::PREAMPS_FIRST + index, value);
        InformOtherObjectsOfAllSettingsChanged();
    }
}

void cSurfaceSceneSafeManager::SetQSnakePreampSafe(int index, bool value)
{
    if (index >= 0 && index < cFilter::NUMBER_OF_QSNAKE_PREAMPS)
    {
        SetFlag(cFilter::QSNAKE_PREAMPS_FIRST + index, value);
        InformOtherObjectsOfAllSettingsChanged();
    }
}

void cSurfaceSceneSafeManager::SetPortBPlusQSnakePreampSafe(int index, bool value)
{
    if (index >= 0 && index < cFilter::NUMBER_OF_PORT_B_PLUS_QSNAKE_PREAMPS)
    {
        SetFlag(cFilter::PORT_B_PLUS_QSNAKE_PREAMPS_FIRST + index, value);
        InformOtherObjectsOfAllSettingsChanged();
    }
}

void cSurfaceSceneSafeManager::SetMIDIStripAllSafe(int index, bool value)
{
    if (index >= 0 && index < cFilter::NUMBER_OF_MIDI_STRIPS)
    {
        SetFlag(MIDIStripFlag(index), value);
        SetFlag(MIDIStripFlag(index) + 1, value);
        InformOtherObjectsOfAllSettingsChanged();
    }
}

void cSurfaceSceneSafeManager::UpdateAllChannelSafes()
{
    for (int strip = 0; strip < cFilter::NUMBER_OF_MIDI_STRIPS; ++strip)
    {
        const bool allSafe =
            mGlobalSafesFilter.GetFlag(MIDIStripFlag(strip)) && mGlobalSafesFilter.GetFlag(MIDIStripFlag(strip) + 1);
        if (allSafe != mAllSafe[strip])
        {
            mAllSafe[strip] = allSafe;
            InformOtherObjectsOfSceneSafeChange(UWORD(P_MIDI_STRIP_FIRST + strip), allSafe ? 1 : 0);
        }
    }
}

void cSurfaceSceneSafeManager::InformOtherObjectsOfAllSettingsChanged()
{
    cTVNetMessage message;
    PrepareInformMessage(message, P_ALL_SETTINGS, cFilter::NUMBER_OF_FLAGS);
    int offset = 0;
    mGlobalSafesFilter.AddSceneSafesOrRecallFilterToTVNetMessage(message, offset);
    InformOtherObjects(message);
}

void cSurfaceSceneSafeManager::InformOtherObjectsOfSceneSafeChange(UWORD parameter, UBYTE value)
{
    cTVNetMessage message;
    PrepareInformMessage(message, parameter, 1);
    message.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(message);
}

void cSurfaceSceneSafeManager::GetStatus(const cTVNetMessage& request)
{
    PrepareSyncReply(mReplyMessage, request.mConnectionId, request.mSource, M_REPLY_OK, STATUS_LENGTH);
    mReplyMessage.SetDataBufferUBYTE(SURFACE_SCENE_SAFE_MANAGER_VERSION1, 0);
    int offset = 1;
    mGlobalSafesFilter.AddSceneSafesOrRecallFilterToTVNetMessage(mReplyMessage, offset);
    SyscallSendMessage(mReplyMessage);
}

void cSurfaceSceneSafeManager::SetStatus(const cTVNetMessage& message)
{
    if (message.GetLength() < 1 || message.GetDataBufferUBYTE(0) != SURFACE_SCENE_SAFE_MANAGER_VERSION1)
    {
        TRACE_ERROR("Version mismatch");
        return;
    }
    cFilter received;
    int offset = 1;
    if (!received.GetSceneSafesOrRecallFilterFromTVNetMessage(message, offset))
    {
        SendEmptyReply(message.mConnectionId, message.mSource, M_REPLY_FAIL);
        return;
    }
    mGlobalSafesFilter = received;
    Store();
    UpdateAllChannelSafes();
    InformOtherObjectsOfAllSettingsChanged();
}

void cSurfaceSceneSafeManager::SetAllSettings(cTVNetMessage& message)
{
    const cFilter previous = mGlobalSafesFilter;
    cFilter received;
    int offset = 0;
    if (!received.GetSceneSafesOrRecallFilterFromTVNetMessage(message, offset))
    {
        return;
    }
    mGlobalSafesFilter = received;
    Store();
    for (const sSection& section : SINGLE_FLAG_SECTIONS)
    {
        for (int index = 0; index < section.mCount; ++index)
        {
            const int flag = section.mFirstFlag + index;
            if (previous.GetFlag(flag) != received.GetFlag(flag))
            {
                InformOtherObjectsOfSceneSafeChange(UWORD(section.mFirstParameter + index),
                                                    received.GetFlag(flag) ? 1 : 0);
            }
        }
    }
    UpdateAllChannelSafes();
    InformOtherObjects(message);
}

void cSurfaceSceneSafeManager::UpdateReridOdoOtherSettings(const cTVNetMessage& message)
{
    cReridOdoSceneSafesOrRecallFilter rackSafes;
    if (rackSafes.GetOtherSceneSafesOrRecallFilterFromTVNetMessage(message, 0))
    {
        mRackFlag = message.GetDataBufferUBYTE(RERIDODO_OTHER_FLAG) != 0;
    }
}

void cSurfaceSceneSafeManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    const int strip = int(sourceMethod) - P_MIDI_STRIP_FIRST;
    const int flag = FlagOfParameter(sourceMethod);
    if (sourceMethod == P_ALL_SETTINGS)
    {
        PrepareSyncReply(mReplyMessage, connectionId, handle, method, cFilter::NUMBER_OF_FLAGS);
        int offset = 0;
        mGlobalSafesFilter.AddSceneSafesOrRecallFilterToTVNetMessage(mReplyMessage, offset);
    }
    else if (strip >= 0 && strip < cFilter::NUMBER_OF_MIDI_STRIPS)
    {
        PrepareSyncReply(mReplyMessage, connectionId, handle, method, 1);
        mReplyMessage.SetDataBufferUBYTE(mAllSafe[strip] ? 1 : 0, 0);
    }
    else if (flag >= 0)
    {
        PrepareSyncReply(mReplyMessage, connectionId, handle, method, 1);
        mReplyMessage.SetDataBufferUBYTE(mGlobalSafesFilter.GetFlag(flag) ? 1 : 0, 0);
    }
    else
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    SyscallSendMessage(mReplyMessage);
}
