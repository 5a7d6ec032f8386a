#include "Surface/Core/ChannelMapperDiscovery.h"

#include "QZTCommon/PortBSocketType.h"
#include "QZTCommon/QSnakeStatusManager.h"
#include "QZTCommon/ReridOdoDiscoveryObjectBase.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/ParameterLinkingCommand.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

#include <algorithm>
#include <cstdio>

namespace
{
constexpr UWORD INPUT_SOURCE_A_METHOD = 0x1000;
constexpr UWORD ACTIVE_SOURCES_METHOD = 0x1004;
constexpr UWORD VIRTUAL_PATCH_METHOD = 0x1005;
constexpr UWORD VIRTUAL_FIRST_METHOD = 0x1006;
constexpr UWORD VIRTUAL_END_METHOD = 0x1007;
constexpr UWORD VIRTUAL_INPUT_METHOD = 0x1008;
constexpr UWORD VIRTUAL_MODE_METHOD = 0x1088;
constexpr UWORD LOCAL_OUTPUT_METHOD = 0x1089;
constexpr UWORD INSERT_RETURN_1_METHOD = 0x108A;
constexpr UWORD INSERT_RETURN_2_METHOD = 0x108B;
constexpr UWORD IO_MODULE_1_METHOD = 0x108C;
constexpr UWORD GVNX_OUTPUT_METHOD = 0x108F;
constexpr UWORD QSNAKE_1_OUTPUT_METHOD = 0x1090;
constexpr UWORD PMX_OUTPUT_METHOD = 0x1092;
constexpr UWORD MIX_INSERT_RETURN_METHOD = 0x1093;
constexpr UWORD MIX_EXTERNAL_INPUT_METHOD = 0x109A;
constexpr UWORD LAST_TABLE_METHOD = 0x10A0;
constexpr UBYTE HIGHEST_ACTIVE_SOURCE = ACTIVE_INPUT_SOURCE_D;

// The mirror's methods in runs, each at a fixed distance from the rack mapper's;
// the rack keeps gaps the mirror closes up.
struct sLinkRun
{
    UWORD mFirst;
    UWORD mLast;
    int mRackOffset;
};
const sLinkRun LINK_RUNS[] = {
    {0x1000, 0x1007, 0},  // sources, active sources, virtual sound-check patch and range
    {0x1008, 0x1088, 2},  // per-input virtual sound-check flags and mode
    {0x1089, 0x1092, 3},  // local outputs to personal monitor outputs
    {0x1093, 0x1099, 10}, // mix insert returns
    {0x109A, 0x10A0, -4}, // mix external inputs
};

constexpr UWORD RACK_LOCAL_MIC_COUNT = 64;
constexpr UBYTE SOCKET_DIGITAL = 1;
constexpr UBYTE SOCKET_MIC_PRE = 2;
constexpr UBYTE SOCKET_MIC_PRE_2 = 3;

bool IsMicPreSocket(UBYTE type)
{
    return type == SOCKET_MIC_PRE || type == SOCKET_MIC_PRE_2;
}

sAudioSource ReadEntry(const cTVNetMessage& message, int index)
{
    const UWORD offset = UWORD(index * cChannelMapperDiscovery::ENTRY_SIZE);
    return sAudioSource(eAudioSourceType(message.GetDataBufferUBYTE(offset)), message.GetDataBufferUWORD(offset + 1));
}
} // namespace

const cChannelMapperDiscovery::sMixTable cChannelMapperDiscovery::MIX_TABLES[NUMBER_OF_MIX_KINDS] = {
    {MONO_GROUP_CHANNEL, NUMBER_OF_MONO_GROUPS, 0},
    {STEREO_GROUP_CHANNEL, NUMBER_OF_STEREO_GROUPS, 64},
    {MONO_AUX_CHANNEL, NUMBER_OF_MONO_AUXES, 96},
    {STEREO_AUX_CHANNEL, NUMBER_OF_STEREO_AUXES, 160},
    {MAIN_CHANNEL, NUMBER_OF_MAINS, 192},
    {MONO_MATRIX_CHANNEL, NUMBER_OF_MONO_MATRICES, 198},
    {STEREO_MATRIX_CHANNEL, NUMBER_OF_STEREO_MATRICES, 262},
};

cChannelMapperDiscovery::cChannelMapperDiscovery(const char* name, cReridOdoDiscoveryObjectBase* discovery,
                                                 cQSnakeStatusManager* surfacePortStatus,
                                                 cQSnakeStatusManager* rackPortStatus, cPortBSocketType** socketTypes)
    : cChannelMapperBase(name, NUMBER_OF_PARAMETERS, false), mDiscovery(discovery),
      mSurfacePortStatus(surfacePortStatus), mRackPortStatus(rackPortStatus)
{
    if (socketTypes)
    {
        std::copy(socketTypes, socketTypes + NUMBER_OF_SOCKET_SLOTS, mSocketTypes);
    }
    mActiveInputSource = mActiveSources;
    mInputChannelSourceA = mInputSources[0];
    mInputChannelSourceB = mInputSources[1];
    mInputChannelSourceC = mInputSources[2];
    mInputChannelSourceD = mInputSources[3];
    mVirtualInputSource = mVirtualInputs;
    mInputInsertReturn1Source = mInputInsertReturns[0];
    mInputInsertReturn2Source = mInputInsertReturns[1];
    sAudioSource** externalInputs[NUMBER_OF_MIX_KINDS] = {
        &mMonoGroupExternalInputSource,   &mStereoGroupExternalInputSource, &mMonoAuxExternalInputSource,
        &mStereoAuxExternalInputSource,   &mMainExternalInputSource,        &mMonoMatrixExternalInputSource,
        &mStereoMatrixExternalInputSource};
    sAudioSource** insertReturns[NUMBER_OF_MIX_KINDS] = {
        &mMonoGroupInsertReturnSource,   &mStereoGroupInsertReturnSource, &mMonoAuxInsertReturnSource,
        &mStereoAuxInsertReturnSource,   &mMainInsertReturnSource,        &mMonoMatrixInsertReturnSource,
        &mStereoMatrixInsertReturnSource};
    for (int kind = 0; kind < NUMBER_OF_MIX_KINDS; ++kind)
    {
        *externalInputs[kind] = mMixExternalInputs + MIX_TABLES[kind].mOffset;
        *insertReturns[kind] = mMixInsertReturns + MIX_TABLES[kind].mOffset;
    }
    mLocalOutputSource = mLocalOutputs;
    mVirtualOutputSource = mVirtualOutputs;
    mIOModule1OutputSource = mIOModuleOutputs[0];
    mIOModule2OutputSource = mIOModuleOutputs[1];
    mIOModule3OutputSource = mIOModuleOutputs[2];
    mGVNXOutputSource = mGVNXOutputs;
    mQSnake1OutputSource = mQSnakeOutputs[0];
    mQSnake2OutputSource = mQSnakeOutputs[1];
    mPMXOutputSource = mPMXOutputs;
    for (int i = 0; i < NUMBER_OF_VIRTUAL_OUTPUTS; ++i)
    {
        mVirtualOutputs[i] = sAudioSource(SOURCE_INPUT_CHANNEL, UWORD(i));
    }
    for (UBYTE& flag : mVirtualInputFlags)
    {
        flag = 1;
    }
    mVirtualInputActive = mVirtualInputFlags;
    mVirtualOutputEnabled = mVirtualOutputFlags;
    mVirtualSoundCheckPort = &mVirtualSoundCheckPortValue;
    mVirtualSoundCheckRangeStart = &mVirtualSoundCheckStart;
    mVirtualSoundCheckRangeEnd = &mVirtualSoundCheckEnd;
    mVirtualSoundCheckMode = &mVirtualSoundCheckModeValue;
    if (discovery)
    {
        NewMixerConfiguration(discovery->GetMixerConfiguration());
        NewInputConfiguration(discovery->GetInputConfiguration());
    }
    CreateAssignments(discovery ? discovery->GetUnitPrefix() : "");
}

void cChannelMapperDiscovery::CreateAssignments(const char* rackPrefix)
{
    char rackMapper[sParameterLinkingCommand::PATH_SIZE];
    std::snprintf(rackMapper, sizeof(rackMapper), "%s%s", rackPrefix, RACK_MAPPER_NAME);
    for (const sLinkRun& run : LINK_RUNS)
    {
        for (int method = run.mFirst; method <= run.mLast; ++method)
        {
            QueueLinkCommand(rackMapper, UWORD(method + run.mRackOffset), GetName(), UWORD(method), false, true, true);
        }
    }
}

cChannelMapperDiscovery::~cChannelMapperDiscovery()
{
    Unregister();
}

void cChannelMapperDiscovery::EntrypointMessage(cTVNetMessage& message)
{
    using tPatchHandler = void (cChannelMapperDiscovery::*)(cTVNetMessage&);
    const UWORD method = message.mMethod;
    mTableRefused = false;
    if (method >= INPUT_SOURCE_A_METHOD && method < ACTIVE_SOURCES_METHOD)
    {
        static const tPatchHandler INPUT_SOURCE_HANDLERS[] = {
            &cChannelMapperDiscovery::NewIPChannelAPatch, &cChannelMapperDiscovery::NewIPChannelBPatch,
            &cChannelMapperDiscovery::NewIPChannelCPatch, &cChannelMapperDiscovery::NewIPChannelDPatch};
        (this->*INPUT_SOURCE_HANDLERS[method - INPUT_SOURCE_A_METHOD])(message);
    }
    else if (method == ACTIVE_SOURCES_METHOD)
    {
        NewActiveInputChannelSources(message);
    }
    else if (method == VIRTUAL_PATCH_METHOD)
    {
        NewVirtualSoundCheckPatch(message);
    }
    else if (method == VIRTUAL_FIRST_METHOD || method == VIRTUAL_END_METHOD)
    {
        NewVirtualSoundCheckRange(message);
    }
    else if (method >= VIRTUAL_INPUT_METHOD && method < VIRTUAL_MODE_METHOD)
    {
        NewVirtualInputActive(message, UBYTE(method - VIRTUAL_INPUT_METHOD));
    }
    else if (method == VIRTUAL_MODE_METHOD)
    {
        NewVirtualSoundCheckMode(message);
    }
    else if (method == LOCAL_OUTPUT_METHOD)
    {
        NewLocalOutputPatch(message);
    }
    else if (method == INSERT_RETURN_1_METHOD || method == INSERT_RETURN_2_METHOD)
    {
        const int insert = method - INSERT_RETURN_1_METHOD;
        UpdateTable(message, mInputInsertReturns[insert], NUMBER_OF_INPUTS, true,
                    ePatchEvent(PATCH_INPUT_INSERT_RETURN_1 + insert), INPUT_CHANNEL);
    }
    else if (method >= IO_MODULE_1_METHOD && method < GVNX_OUTPUT_METHOD)
    {
        static const tPatchHandler IO_MODULE_HANDLERS[] = {&cChannelMapperDiscovery::NewIOModule1Patch,
                                                           &cChannelMapperDiscovery::NewIOModule2Patch,
                                                           &cChannelMapperDiscovery::NewIOModule3Patch};
        (this->*IO_MODULE_HANDLERS[method - IO_MODULE_1_METHOD])(message);
    }
    else if (method == GVNX_OUTPUT_METHOD)
    {
        NewGVNXOutputPatch(message);
    }
    else if (method == QSNAKE_1_OUTPUT_METHOD)
    {
        NewQSnake1OutputPatch(message);
    }
    else if (method == QSNAKE_1_OUTPUT_METHOD + 1)
    {
        NewQSnake2OutputPatch(message);
    }
    else if (method == PMX_OUTPUT_METHOD)
    {
        NewPMXOutputPatch(message);
    }
    else if (method >= MIX_INSERT_RETURN_METHOD && method <= LAST_TABLE_METHOD)
    {
        const bool insert = method < MIX_EXTERNAL_INPUT_METHOD;
        const sMixTable& kind = MIX_TABLES[method - (insert ? MIX_INSERT_RETURN_METHOD : MIX_EXTERNAL_INPUT_METHOD)];
        UpdateTable(message, (insert ? mMixInsertReturns : mMixExternalInputs) + kind.mOffset, kind.mEntries, true,
                    insert ? PATCH_MIX_INSERT_RETURN : PATCH_MIX_EXTERNAL_INPUT, kind.mStripType);
    }
    else
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // The views would show a patch the mirror does not hold.
    if (!mTableRefused)
    {
        InformOtherObjects(message);
    }
}

void cChannelMapperDiscovery::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (sourceMethod != FAR_END_METHOD)
    {
        return;
    }
    PrepareSyncReply(mReplyMessage, connectionId, handle, method, 1);
    mReplyMessage.SetDataBufferUBYTE(UBYTE(mFarEndGigaVNXConnection), 0);
    SyscallSendMessage(mReplyMessage);
}

void cChannelMapperDiscovery::FarEndGigaVNXIdChanged(eGigaVNXConnection current)
{
    mFarEndGigaVNXConnection = current;
    PrepareInformMessage(mInformMessage, FAR_END_METHOD, 1);
    mInformMessage.SetDataBufferUBYTE(UBYTE(current), 0);
    InformOtherObjects(mInformMessage);
}

void cChannelMapperDiscovery::NewIPChannelAPatch(cTVNetMessage& message)
{
    NewInputSourcePatch(message, PATCH_INPUT_SOURCE_A, mInputSources[0]);
}

void cChannelMapperDiscovery::NewIPChannelBPatch(cTVNetMessage& message)
{
    NewInputSourcePatch(message, PATCH_INPUT_SOURCE_B, mInputSources[1]);
}

void cChannelMapperDiscovery::NewIPChannelCPatch(cTVNetMessage& message)
{
    NewInputSourcePatch(message, PATCH_INPUT_SOURCE_C, mInputSources[2]);
}

void cChannelMapperDiscovery::NewIPChannelDPatch(cTVNetMessage& message)
{
    NewInputSourcePatch(message, PATCH_INPUT_SOURCE_D, mInputSources[3]);
}

bool cChannelMapperDiscovery::NewActiveInputChannelSources(cTVNetMessage& message)
{
    if (message.GetLength() < NUMBER_OF_INPUTS)
    {
        TRACE_ERROR("Active input sources too short: %d bytes", message.GetLength());
        mTableRefused = true;
        return false;
    }
    bool changed = false;
    UBYTE received[NUMBER_OF_INPUTS];
    for (int input = 0; input < NUMBER_OF_INPUTS; ++input)
    {
        received[input] = message.GetDataBufferUBYTE(UWORD(input));
        // The right input of a stereo pair follows the left.
        if (input % 2 == 1 && mInputStereoConfiguration.IsStereo(input / 2))
        {
            received[input] = received[input - 1];
        }
        if (received[input] == mActiveSources[input])
        {
            continue;
        }
        if (received[input] > HIGHEST_ACTIVE_SOURCE)
        {
            TRACE_ERROR("Unhandled ACTIVE_INPUT_SOURCE: %d", received[input]);
            received[input] = ACTIVE_INPUT_SOURCE_OFF;
        }
        const eActiveInputSource newSource = eActiveInputSource(received[input]);
        if (SlotTable(newSource)[input] == GetActiveInputChannelSource(UBYTE(input)))
        {
            mActiveSources[input] = newSource;
            continue;
        }
        const eActiveInputSource oldSource = mActiveSources[input];
        if (oldSource > HIGHEST_ACTIVE_SOURCE)
        {
            TRACE_ERROR("Unhandled AIS");
        }
        else
        {
            AboutToChangeSource(SlotEvent(oldSource), SlotTable(oldSource), UWORD(input), NO_CHANNEL);
        }
        mActiveSources[input] = newSource;
        HaveChangedSource(SlotEvent(newSource), SlotTable(newSource), UWORD(input), NO_CHANNEL);
        changed = true;
    }
    return changed;
}

void cChannelMapperDiscovery::NewIOModule1Patch(cTVNetMessage& message)
{
    UpdateTable(message, mIOModuleOutputs[0], NUMBER_OF_IO_MODULE_OUTPUTS, false, PATCH_LOCAL_OUTPUT, NO_CHANNEL);
}

void cChannelMapperDiscovery::NewIOModule2Patch(cTVNetMessage& message)
{
    UpdateTable(message, mIOModuleOutputs[1], NUMBER_OF_IO_MODULE_OUTPUTS, false, PATCH_LOCAL_OUTPUT, NO_CHANNEL);
}

void cChannelMapperDiscovery::NewIOModule3Patch(cTVNetMessage& message)
{
    UpdateTable(message, mIOModuleOutputs[2], NUMBER_OF_IO_MODULE_OUTPUTS, false, PATCH_LOCAL_OUTPUT, NO_CHANNEL);
}

void cChannelMapperDiscovery::NewLocalOutputPatch(cTVNetMessage& message)
{
    UpdateTable(message, mLocalOutputs, NUMBER_OF_LOCAL_OUTPUTS, true, PATCH_LOCAL_OUTPUT, NO_CHANNEL);
}

void cChannelMapperDiscovery::NewGVNXOutputPatch(cTVNetMessage& message)
{
    UpdateTable(message, mGVNXOutputs, NUMBER_OF_GVNX_OUTPUTS, true, PATCH_GVNX_OUTPUT, NO_CHANNEL);
}

void cChannelMapperDiscovery::NewQSnake1OutputPatch(cTVNetMessage& message)
{
    UpdateTable(message, mQSnakeOutputs[0], NUMBER_OF_QSNAKE_OUTPUTS, true, PATCH_QSNAKE_1_OUTPUT, NO_CHANNEL);
}

void cChannelMapperDiscovery::NewQSnake2OutputPatch(cTVNetMessage& message)
{
    UpdateTable(message, mQSnakeOutputs[1], NUMBER_OF_QSNAKE_OUTPUTS, true, PATCH_QSNAKE_2_OUTPUT, NO_CHANNEL);
}

void cChannelMapperDiscovery::NewPMXOutputPatch(cTVNetMessage& message)
{
    UpdateTable(message, mPMXOutputs, NUMBER_OF_PMX_OUTPUTS, true, PATCH_PMX_OUTPUT, NO_CHANNEL);
}

void cChannelMapperDiscovery::AboutToChangeSource(ePatchEvent, sAudioSource*, UWORD, eChannelStripType) {}

void cChannelMapperDiscovery::HaveChangedSource(ePatchEvent, sAudioSource*, UWORD, eChannelStripType) {}

void cChannelMapperDiscovery::FarEndGigaVNXIdChanging(eGigaVNXConnection) {}

void cChannelMapperDiscovery::NewInputConfiguration(const sInputConfigurationSettings& settings)
{
    mInputConfiguration = settings;
    mInputStereoConfiguration = settings.mIPStereoConfigurationData;
}

void cChannelMapperDiscovery::NewVirtualSoundCheckPatch(cTVNetMessage& message)
{
    if (!HasLength(message, NUMBER_OF_INPUTS * ENTRY_SIZE))
    {
        return;
    }
    for (int index = 0; index < NUMBER_OF_INPUTS; ++index)
    {
        const sAudioSource source = ReadEntry(message, index);
        if (source == mVirtualInputs[index])
        {
            continue;
        }
        AboutToChangeSource(PATCH_VIRTUAL_SOUND_CHECK, mVirtualInputs, UWORD(index), INPUT_CHANNEL);
        mVirtualInputs[index] = source;
        HaveChangedSource(PATCH_VIRTUAL_SOUND_CHECK, mVirtualInputs, UWORD(index), INPUT_CHANNEL);
        VirtualSoundCheckUpdated(UBYTE(index));
    }
}

void cChannelMapperDiscovery::NewVirtualSoundCheckRange(cTVNetMessage& message)
{
    if (!HasLength(message, 2))
    {
        return;
    }
    const UWORD value = message.GetDataBufferUWORD(0);
    if (message.mMethod == VIRTUAL_FIRST_METHOD)
    {
        // The rack counts channels from 1.
        mVirtualSoundCheckStart = UBYTE(value - 1);
    }
    else
    {
        mVirtualSoundCheckEnd = UBYTE(value);
    }
    VirtualSoundCheckUpdated();
}

void cChannelMapperDiscovery::NewVirtualInputActive(cTVNetMessage& message, UBYTE input)
{
    if (!HasLength(message, 1))
    {
        return;
    }
    mVirtualInputFlags[input] = message.GetDataBufferUBYTE(0) != 0;
    VirtualSoundCheckUpdated(input);
}

void cChannelMapperDiscovery::NewVirtualSoundCheckMode(cTVNetMessage& message)
{
    if (!HasLength(message, 1))
    {
        return;
    }
    mVirtualSoundCheckModeValue = eVirtualSoundCheckMode(message.GetDataBufferUBYTE(0));
    VirtualSoundCheckUpdated();
}

bool cChannelMapperDiscovery::HasLength(const cTVNetMessage& message, int length)
{
    if (message.GetLength() >= length)
    {
        return true;
    }
    TRACE_ERROR("Channel mapper message 0x%X too short: %d bytes, %d needed", message.mMethod, message.GetLength(),
                length);
    mTableRefused = true;
    return false;
}

bool cChannelMapperDiscovery::HasChannelGotMicPre(eAudioChannelType type, UBYTE number) const
{
    switch (type)
    {
    case AUDIO_CHANNEL_TYPE_INPUT:
        if (number >= NUMBER_OF_INPUTS || VirtualInputActive(number))
        {
            return false;
        }
        return HasAudioSourceGotMicPre(GetActiveInputChannelSource(number));
    case AUDIO_CHANNEL_TYPE_MIX:
        return HasAudioSourceGotMicPre(GetExternalAudioSourceFromMixNumber(number));
    default:
        return false;
    }
}

bool cChannelMapperDiscovery::HasChannelGotTrim(eAudioChannelType type, UBYTE number) const
{
    switch (type)
    {
    case AUDIO_CHANNEL_TYPE_INPUT:
        if (number >= NUMBER_OF_INPUTS)
        {
            return false;
        }
        return HasAudioSourceGotTrim(mVirtualInputFlags[number] ? GetActiveInputChannelSource(number)
                                                                : mVirtualInputs[number]);
    case AUDIO_CHANNEL_TYPE_MIX:
        return HasAudioSourceGotTrim(GetExternalAudioSourceFromMixNumber(number));
    default:
        return false;
    }
}

bool cChannelMapperDiscovery::HasChannelGotSRCBypass(eAudioChannelType type, UBYTE number) const
{
    switch (type)
    {
    case AUDIO_CHANNEL_TYPE_INPUT:
        return number < NUMBER_OF_INPUTS && HasAudioSourceGotSRCBypass(GetActiveInputChannelSource(number));
    case AUDIO_CHANNEL_TYPE_MIX:
        return HasAudioSourceGotSRCBypass(GetExternalAudioSourceFromMixNumber(number));
    default:
        return false;
    }
}

bool cChannelMapperDiscovery::HasAudioSourceGotTrim(const sAudioSource& source)
{
    return source.mSourceType != SOURCE_MUTED_CHANNEL;
}

bool cChannelMapperDiscovery::HasAudioSourceGotMicPre(const sAudioSource& source) const
{
    switch (source.mSourceType)
    {
    case SOURCE_RERIDODO_INPUT:
        return source.mSourceNumber < RACK_LOCAL_MIC_COUNT;
    case SOURCE_GVNX_INPUT:
    case SOURCE_IO_MODULE_1_INPUT:
    case SOURCE_IO_MODULE_2_INPUT:
    case SOURCE_IO_MODULE_3_INPUT:
        if (int(source.mSourceType) == int(mFarEndGigaVNXConnection))
        {
            return HasGotSurfaceMicPre(source);
        }
        return source.mSourceType != SOURCE_GVNX_INPUT &&
               IsMicPreSocket(
                   SocketType(int(source.mSourceType - SOURCE_IO_MODULE_1_INPUT), UBYTE(source.mSourceNumber)));
    case SOURCE_QSNAKE_1_INPUT:
    case SOURCE_QSNAKE_2_INPUT:
        return IsAnalogueInputCard(mRackPortStatus, source);
    default:
        return false;
    }
}

bool cChannelMapperDiscovery::HasGotSurfaceMicPre(const sAudioSource& source) const
{
    const UWORD number = source.mSourceNumber;
    if (number <= SURFACE_LOCAL_MIC_LAST)
    {
        return true;
    }
    if (number < SURFACE_QSNAKE_FIRST)
    {
        return false;
    }
    if (number <= SURFACE_QSNAKE_LAST)
    {
        return IsAnalogueInputCard(mSurfacePortStatus, source);
    }
    if (number < SURFACE_SLOT_2_FIRST)
    {
        return IsMicPreSocket(SocketType(SURFACE_SLOT_1, number - SURFACE_SLOT_1_FIRST));
    }
    if (number <= SURFACE_SLOT_2_LAST)
    {
        return IsMicPreSocket(SocketType(SURFACE_SLOT_2, number - SURFACE_SLOT_2_FIRST));
    }
    return false;
}

bool cChannelMapperDiscovery::HasAudioSourceGotSRCBypass(const sAudioSource& source) const
{
    const UWORD number = source.mSourceNumber;
    switch (source.mSourceType)
    {
    case SOURCE_GVNX_INPUT:
        if (number < SURFACE_QSNAKE_FIRST)
        {
            return false;
        }
        if (number <= SURFACE_QSNAKE_LAST)
        {
            return IsDigitalInputCard(mSurfacePortStatus, source);
        }
        if (number < SURFACE_SLOT_2_FIRST)
        {
            return SocketType(SURFACE_SLOT_1, number - SURFACE_SLOT_1_FIRST) == SOCKET_DIGITAL;
        }
        return number <= SURFACE_SLOT_2_LAST &&
               SocketType(SURFACE_SLOT_2, number - SURFACE_SLOT_2_FIRST) == SOCKET_DIGITAL;
    case SOURCE_IO_MODULE_1_INPUT:
    case SOURCE_IO_MODULE_2_INPUT:
    case SOURCE_IO_MODULE_3_INPUT:
        return SocketType(int(source.mSourceType - SOURCE_IO_MODULE_1_INPUT), UBYTE(number)) == SOCKET_DIGITAL;
    case SOURCE_QSNAKE_1_INPUT:
    case SOURCE_QSNAKE_2_INPUT:
        return IsDigitalInputCard(mRackPortStatus, source);
    default:
        return false;
    }
}

UBYTE cChannelMapperDiscovery::SocketType(int slot, int channel) const
{
    // The slot's object answers 0 for a channel outside its 128 sockets.
    const cPortBSocketType* socketType = mSocketTypes[slot];
    return socketType ? socketType->GetSocketType(channel) : 0;
}

bool cChannelMapperDiscovery::IsAnalogueInputCard(const cQSnakeStatusManager* status, const sAudioSource& source) const
{
    return status && status->IsAnalogueInputCard(source);
}

bool cChannelMapperDiscovery::IsDigitalInputCard(const cQSnakeStatusManager* status, const sAudioSource& source) const
{
    return status && status->IsDigitalInputCard(source);
}

bool cChannelMapperDiscovery::UpdateTable(const cTVNetMessage& message, sAudioSource* table, int entries, bool events,
                                          ePatchEvent event, eChannelStripType stripType)
{
    if (message.GetLength() < entries * ENTRY_SIZE)
    {
        TRACE_ERROR("Patch table 0x%X too short: %d bytes for %d entries", message.mMethod, message.GetLength(),
                    entries);
        mTableRefused = true;
        return false;
    }
    const bool inputSource = event <= PATCH_INPUT_SOURCE_D;
    for (int index = 0; index < entries; ++index)
    {
        const sAudioSource source = ReadEntry(message, index);
        if (source == table[index])
        {
            continue;
        }
        const bool announce =
            events && (!inputSource || IsInputChannelSourceActive(UBYTE(index), eActiveInputSource(event + 1)));
        if (announce)
        {
            AboutToChangeSource(event, table, UWORD(index), stripType);
        }
        table[index] = source;
        if (announce)
        {
            HaveChangedSource(event, table, UWORD(index), stripType);
        }
    }
    return true;
}

void cChannelMapperDiscovery::NewInputSourcePatch(cTVNetMessage& message, ePatchEvent event, sAudioSource* table)
{
    UpdateTable(message, table, NUMBER_OF_INPUTS, true, event, INPUT_CHANNEL);
}

ePatchEvent cChannelMapperDiscovery::SlotEvent(eActiveInputSource source)
{
    return source <= ACTIVE_INPUT_SOURCE_A ? PATCH_INPUT_SOURCE_A : ePatchEvent(source - 1);
}

sAudioSource* cChannelMapperDiscovery::SlotTable(eActiveInputSource source)
{
    return mInputSources[SlotEvent(source)];
}
