#include "Surface/Core/CopyPasteResetHelpers.h"

#include "QZTCommon/Discovery.h"
#include "QZTCommon/PortBSocketType.h"
#include "QZTCommon/QSnakeStatusManager.h"
#include "QZTCommon/ReridOdoDiscoveryObject.h"
#include "QZTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "Surface/Core/CX5000ChannelMapperDiscovery.h"
#include "TVNet/Core/Trace.h"

#include <QMutexLocker>

#include <cstdio>

namespace
{
using cManager = cCopyPasteResetManager;

// Surface source numbers of the surface's own inputs, its expander port and its two I/O slots.
constexpr UWORD SURFACE_LOCAL_LAST = 7;
constexpr UWORD SURFACE_QSNAKE_FIRST = 12;
constexpr UWORD SURFACE_QSNAKE_LAST = 43;
constexpr UWORD SURFACE_SLOT_4_FIRST = 44;
constexpr UWORD SURFACE_SLOT_4_LAST = 171;
constexpr UWORD SURFACE_SLOT_5_FIRST = 172;
constexpr UWORD SURFACE_SLOT_5_LAST = 299;
constexpr int SURFACE_SLOT_4 = 3;
constexpr int SURFACE_SLOT_5 = 4;
constexpr UBYTE NO_MIX = 255;

bool IsInputOrMix(eChannelStripType type)
{
    switch (type)
    {
    case INPUT_CHANNEL:
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MAIN_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        return true;
    default:
        return false;
    }
}

bool IsStereoMixType(eChannelStripType type)
{
    return type == STEREO_GROUP_CHANNEL || type == STEREO_AUX_CHANNEL || type == STEREO_FX_SEND_CHANNEL ||
           type == STEREO_MATRIX_CHANNEL;
}

// Types 1 to 8, 10 and 11: every channel with a trim, a PEQ, a compressor and a delay.
bool HasChannelProcessing(eChannelStripType type)
{
    return IsInputOrMix(type) || type == MONO_FX_SEND_CHANNEL || type == STEREO_FX_SEND_CHANNEL;
}
} // namespace

QMutex cCopyPasteResetHelpers::sInstanceMutex;
cCopyPasteResetHelpers* cCopyPasteResetHelpers::sInstance = nullptr;

cCopyPasteResetHelpers* cCopyPasteResetHelpers::Instance()
{
    QMutexLocker lock(&sInstanceMutex);
    if (!sInstance)
    {
        sInstance = new cCopyPasteResetHelpers;
    }
    return sInstance;
}

void cCopyPasteResetHelpers::DeleteInstance()
{
    cCopyPasteResetHelpers* instance = nullptr;
    {
        QMutexLocker lock(&sInstanceMutex);
        instance = sInstance;
        sInstance = nullptr;
    }
    delete instance;
}

void cCopyPasteResetHelpers::SetHelpers(cCX5000ChannelMapperDiscovery* channelMapperDiscovery,
                                        cQSnakeStatusManager* surfacePortStatus, cQSnakeStatusManager* rackStatus,
                                        cPortBSocketType** socketTypes)
{
    mChannelMapperDiscovery = channelMapperDiscovery;
    mSurfacePortStatus = surfacePortStatus;
    mRackStatus = rackStatus;
    mSocketTypes = socketTypes;
}

const cReridOdoDiscoveryObjectBase* cCopyPasteResetHelpers::Rack() const
{
    return mRackDiscovery ? mRackDiscovery : cDiscovery::Instance()->GetReridOdoDiscoveryObject();
}

const char* cCopyPasteResetHelpers::Prefix() const
{
    const cReridOdoDiscoveryObjectBase* rack = Rack();
    return rack ? rack->GetUnitPrefix() : "";
}

UBYTE cCopyPasteResetHelpers::MixNumber(sChannelStripKey channel) const
{
    const cReridOdoDiscoveryObjectBase* rack = Rack();
    return rack ? rack->GetMixerConfiguration().GetNumberOfMixChannel(channel) : NO_MIX;
}

bool cCopyPasteResetHelpers::Fail(tName& buffer, const char* format, int a, int b) const
{
    buffer[0] = '\0';
    TRACE_ERROR(format, a, b);
    return false;
}

bool cCopyPasteResetHelpers::FormatInputName(const char* format, sChannelStripKey channel, tName& buffer) const
{
    std::snprintf(buffer, NAME_SIZE, format, Prefix(), channel.mChannelStripTypeNumber + 1);
    return true;
}

bool cCopyPasteResetHelpers::FormatMixName(const char* format, sChannelStripKey channel, bool right,
                                           tName& buffer) const
{
    const eChannelStripType type = channel.mChannelStripType;
    const char* side = "";
    if (IsStereoMixType(type))
    {
        side = GetLeftRightString(right);
    }
    else if (type == MAIN_CHANNEL)
    {
        const cReridOdoDiscoveryObjectBase* rack = Rack();
        const UBYTE mix = MixNumber(channel);
        if (rack && mix != NO_MIX && rack->GetMixerConfiguration().IsMixChannelStereo(mix))
        {
            side = GetLeftRightString(right);
        }
    }
    std::snprintf(buffer, NAME_SIZE, format, Prefix(), GetMixTypeName(type), channel.mChannelStripTypeNumber + 1, side);
    return true;
}

bool cCopyPasteResetHelpers::GetDataNetObjectName(eCopyPasteResetDataType dataType, sChannelStripKey channel,
                                                  bool right, tName& buffer) const
{
    if (dataType >= cManager::PEQ_LF_GAIN_DATA_TYPE && dataType <= cManager::PEQ_HF_GAIN_DATA_TYPE)
    {
        return GetPEQIntermediateNetObjectName(channel, buffer);
    }
    if (dataType >= cManager::FX_UNIT_PEQ_LF_GAIN_DATA_TYPE && dataType <= cManager::FX_UNIT_PEQ_HF_GAIN_DATA_TYPE)
    {
        return GetFXUnitPEQIntermediateNetObjectName(channel, buffer);
    }
    if (dataType >= cManager::NEQ12_BAND_1_GAIN_DATA_TYPE && dataType <= cManager::NEQ12_BAND_12_GAIN_DATA_TYPE)
    {
        return GetGEQIntermediateNetObjectName(channel, buffer);
    }
    switch (dataType)
    {
    case cManager::PREAMP_DATA_TYPE:
        return GetPreampNetObjectName(channel, right, buffer);
    case cManager::DIGITAL_ATTENUATOR_DATA_TYPE:
        return GetDigitalAttenuatorNetObjectName(channel, right, buffer);
    case cManager::STEREO_IMAGE_DATA_TYPE:
        return GetStereoImageNetObjectName(channel, buffer);
    case cManager::PREAMP_MODEL_DATA_TYPE:
        return GetPreampModelNetObjectName(channel, buffer);
    case cManager::HPF_DATA_TYPE:
        return GetHPFNetObjectName(channel, buffer);
    case cManager::LPF_DATA_TYPE:
        return GetLPFNetObjectName(channel, buffer);
    case cManager::GATE_DATA_TYPE:
        return GetGateNetObjectName(channel, buffer);
    case cManager::GATE_SC_DATA_TYPE:
        return GetGateSCNetObjectName(channel, buffer);
    case cManager::GATE_SC_SOURCE_DATA_TYPE:
        return GetGateSCSourceNetObjectName(channel, buffer);
    case cManager::PEQ_DATA_TYPE:
        return GetPEQNetObjectName(channel, right, buffer);
    case cManager::GEQ_DATA_TYPE:
        return GetGEQNetObjectName(channel, right, buffer);
    case cManager::COMPRESSOR_DATA_TYPE:
        return GetCompressorNetObjectName(channel, right, buffer);
    case cManager::COMPRESSOR_SC_SOURCE_DATA_TYPE:
        return GetCompressorSCSourceNetObjectName(channel, right, buffer);
    case cManager::DELAY_DATA_TYPE:
        return GetDelayNetObjectName(channel, right, buffer);
    case cManager::DIRECT_OUT_DATA_TYPE:
        return GetDirectOutNetObjectName(channel, buffer);
    case cManager::MIX_ASSIGNMENTS_DATA_TYPE:
        GetMixAssignmentsNetObjectName(buffer);
        return true;
    case cManager::MIDI_STRIP_DATA_TYPE:
        return GetMIDIStripNetObjectName(channel, buffer);
    case cManager::FX_UNIT_PEQ_DATA_TYPE:
        return GetFXUnitPEQNetObjectName(channel, right, buffer);
    case cManager::METERING_BALLISTICS_DATA_TYPE:
        GetMeteringRepeaterNetObjectName(buffer);
        return true;
    case cManager::DYNAMICS_INSERT_A_DATA_TYPE:
        return GetDynamicsInsertANetObjectName(channel, buffer);
    case cManager::DYNAMICS_INSERT_B_DATA_TYPE:
        return GetDynamicsInsertBNetObjectName(channel, buffer);
    case cManager::AMM_PRIORITY_DATA_TYPE:
        GetAutoMicMixerNetObjectName(buffer);
        return true;
    case cManager::UNDO_STORE_SCENE_DATA_TYPE:
        GetSurfaceSceneManagerIntermediateNetObjectName(buffer);
        return true;
    default:
        TRACE_ERROR("Unknown target data type %d", int(dataType));
        return false;
    }
}

bool cCopyPasteResetHelpers::GetPreampNetObjectName(sChannelStripKey channel, bool right, tName& buffer) const
{
    if (!ChannelCanHaveAudioSource(channel))
    {
        return Fail(buffer, "Channel type %d cannot have an audio source", channel.mChannelStripType);
    }
    sAudioSource source = GetChannelAudioSource(channel);
    if (right)
    {
        ++source.mSourceNumber;
    }
    if (!GetPreampNetObjectNameFromAudioSource(source, buffer))
    {
        return Fail(buffer, "Channel type %d number %d does not have a preamp", channel.mChannelStripType,
                    channel.mChannelStripTypeNumber);
    }
    return true;
}

bool cCopyPasteResetHelpers::GetDigitalAttenuatorNetObjectName(sChannelStripKey channel, bool right,
                                                               tName& buffer) const
{
    const eChannelStripType type = channel.mChannelStripType;
    if (type == INPUT_CHANNEL)
    {
        std::snprintf(buffer, NAME_SIZE, "%sDigital Attenuator Input Channel %02d", Prefix(),
                      channel.mChannelStripTypeNumber + (right ? 1 : 0) + 1);
        return true;
    }
    if (HasChannelProcessing(type))
    {
        return FormatMixName("%sDigital Attenuator, %s Channel %02d %s", channel, right, buffer);
    }
    return Fail(buffer, "No Digital Attenuator for channel type %d", type);
}

bool cCopyPasteResetHelpers::GetStereoImageNetObjectName(sChannelStripKey channel, tName& buffer) const
{
    if (channel.mChannelStripType != INPUT_CHANNEL)
    {
        return Fail(buffer, "No Stereo Image for channel type %d", channel.mChannelStripType);
    }
    return FormatInputName("%sStereo Image Input Channel %02d", channel, buffer);
}

bool cCopyPasteResetHelpers::GetPreampModelNetObjectName(sChannelStripKey channel, tName& buffer) const
{
    if (channel.mChannelStripType != INPUT_CHANNEL)
    {
        return Fail(buffer, "No Preamp Model for channel type %d", channel.mChannelStripType);
    }
    return FormatInputName("%sPreamp Model Input Channel %02d", channel, buffer);
}

bool cCopyPasteResetHelpers::GetHPFNetObjectName(sChannelStripKey channel, tName& buffer) const
{
    if (channel.mChannelStripType != INPUT_CHANNEL)
    {
        return Fail(buffer, "No HPF for channel type %d", channel.mChannelStripType);
    }
    return FormatInputName("%sHighpass Filter Input Channel %02d", channel, buffer);
}

bool cCopyPasteResetHelpers::GetLPFNetObjectName(sChannelStripKey channel, tName& buffer) const
{
    if (channel.mChannelStripType != INPUT_CHANNEL)
    {
        return Fail(buffer, "No LPF for channel type %d", channel.mChannelStripType);
    }
    return FormatInputName("%sLowpass Filter Input Channel %02d", channel, buffer);
}

bool cCopyPasteResetHelpers::GetGateNetObjectName(sChannelStripKey channel, tName& buffer) const
{
    if (channel.mChannelStripType != INPUT_CHANNEL)
    {
        return Fail(buffer, "No Gate for channel type %d", channel.mChannelStripType);
    }
    return FormatInputName("%sGate, Input Channel %02d", channel, buffer);
}

bool cCopyPasteResetHelpers::GetGateSCNetObjectName(sChannelStripKey channel, tName& buffer) const
{
    if (channel.mChannelStripType != INPUT_CHANNEL)
    {
        return Fail(buffer, "No Gate SC for channel type %d", channel.mChannelStripType);
    }
    return FormatInputName("%sSCF Gate, Input Channel %02d", channel, buffer);
}

bool cCopyPasteResetHelpers::GetGateSCSourceNetObjectName(sChannelStripKey channel, tName& buffer) const
{
    if (channel.mChannelStripType != INPUT_CHANNEL)
    {
        return Fail(buffer, "No Gate SC Source for channel type %d", channel.mChannelStripType);
    }
    return FormatInputName("%sGate side chain source, Input Channel %02d", channel, buffer);
}

bool cCopyPasteResetHelpers::GetPEQNetObjectName(sChannelStripKey channel, bool right, tName& buffer) const
{
    const eChannelStripType type = channel.mChannelStripType;
    if (type == INPUT_CHANNEL)
    {
        return FormatInputName("%sParametric EQ, Input Channel %02d", channel, buffer);
    }
    if (HasChannelProcessing(type))
    {
        return FormatMixName("%sParametric EQ, %s Channel %02d %s", channel, right, buffer);
    }
    return Fail(buffer, "No PEQ for channel type %d", type);
}

bool cCopyPasteResetHelpers::GetPEQIntermediateNetObjectName(sChannelStripKey channel, tName& buffer) const
{
    const eChannelStripType type = channel.mChannelStripType;
    if (type == INPUT_CHANNEL)
    {
        return FormatInputName("%sParametric EQ, Input Channel %02d - Intermediate", channel, buffer);
    }
    if (HasChannelProcessing(type))
    {
        std::snprintf(buffer, NAME_SIZE, "%sParametric EQ, Mix Channel %02d - Intermediate", Prefix(),
                      MixNumber(channel) + 1);
        return true;
    }
    return Fail(buffer, "No PEQ Intermediate for channel type %d", type);
}

bool cCopyPasteResetHelpers::GetGEQNetObjectName(sChannelStripKey channel, bool right, tName& buffer) const
{
    const eChannelStripType type = channel.mChannelStripType;
    if (type != INPUT_CHANNEL && HasChannelProcessing(type))
    {
        return FormatMixName("%sGraphic EQ, %s Channel %02d %s", channel, right, buffer);
    }
    return Fail(buffer, "No GEQ for channel type %d", type);
}

bool cCopyPasteResetHelpers::GetGEQIntermediateNetObjectName(sChannelStripKey channel, tName& buffer) const
{
    const eChannelStripType type = channel.mChannelStripType;
    if (type != INPUT_CHANNEL && HasChannelProcessing(type))
    {
        std::snprintf(buffer, NAME_SIZE, "%sGraphic EQ, Mix Channel %02d - Intermediate", Prefix(),
                      MixNumber(channel) + 1);
        return true;
    }
    return Fail(buffer, "No GEQ PEQ Intermediate for channel type %d", type);
}

bool cCopyPasteResetHelpers::GetCompressorNetObjectName(sChannelStripKey channel, bool right, tName& buffer) const
{
    const eChannelStripType type = channel.mChannelStripType;
    if (type == INPUT_CHANNEL)
    {
        return FormatInputName("%sCompressor, Input Channel %02d", channel, buffer);
    }
    if (HasChannelProcessing(type))
    {
        return FormatMixName("%sCompressor, %s Channel %02d %s", channel, right, buffer);
    }
    return Fail(buffer, "No Compressor for channel type %d", type);
}

bool cCopyPasteResetHelpers::GetCompressorSCSourceNetObjectName(sChannelStripKey channel, bool right,
                                                                tName& buffer) const
{
    const eChannelStripType type = channel.mChannelStripType;
    if (type == INPUT_CHANNEL)
    {
        return FormatInputName("%sCompressor side chain source, Input Channel %02d", channel, buffer);
    }
    if (HasChannelProcessing(type))
    {
        return FormatMixName("%sCompressor side chain source, %s Channel %02d %s", channel, right, buffer);
    }
    return Fail(buffer, "No Compressor SC Source for channel type %d", type);
}

bool cCopyPasteResetHelpers::GetDelayNetObjectName(sChannelStripKey channel, bool right, tName& buffer) const
{
    const eChannelStripType type = channel.mChannelStripType;
    if (type == INPUT_CHANNEL)
    {
        return FormatInputName("%sDelay, Input Channel %02d", channel, buffer);
    }
    if (HasChannelProcessing(type))
    {
        return FormatMixName("%sMix Delay, %s Channel %02d %s", channel, right, buffer);
    }
    return Fail(buffer, "No Delay for channel type %d", type);
}

bool cCopyPasteResetHelpers::GetDirectOutNetObjectName(sChannelStripKey channel, tName& buffer) const
{
    if (channel.mChannelStripType != INPUT_CHANNEL)
    {
        return Fail(buffer, "No Direct Out for channel type %d", channel.mChannelStripType);
    }
    return FormatInputName("%sDirect Output, Input Channel %02d", channel, buffer);
}

bool cCopyPasteResetHelpers::GetMIDIStripNetObjectName(sChannelStripKey channel, tName& buffer) const
{
    if (channel.mChannelStripType != MIDI_CHANNEL)
    {
        return Fail(buffer, "No MIDI strip for channel type %d", channel.mChannelStripType);
    }
    std::snprintf(buffer, NAME_SIZE, "Surface Strip, MIDI %02d", channel.mChannelStripTypeNumber + 1);
    return true;
}

bool cCopyPasteResetHelpers::GetFXUnitPEQNetObjectName(sChannelStripKey channel, bool right, tName& buffer) const
{
    if (channel.mChannelStripType != FX_RETURN_CHANNEL)
    {
        return Fail(buffer, "No PEQ for channel type %d", channel.mChannelStripType);
    }
    std::snprintf(buffer, NAME_SIZE,
                  right ? "%sParametric EQ, FX Return Right %02d" : "%sParametric EQ, FX Return Left %02d", Prefix(),
                  channel.mChannelStripTypeNumber + 1);
    return true;
}

bool cCopyPasteResetHelpers::GetFXUnitPEQIntermediateNetObjectName(sChannelStripKey channel, tName& buffer) const
{
    if (channel.mChannelStripType != FX_RETURN_CHANNEL)
    {
        return Fail(buffer, "No PEQ Intermediate for channel type %d", channel.mChannelStripType);
    }
    return FormatInputName("%sParametric EQ, FX Return %02d - Intermediate", channel, buffer);
}

bool cCopyPasteResetHelpers::GetDynamicsInsertANetObjectName(sChannelStripKey channel, tName& buffer) const
{
    if (!IsInputOrMix(channel.mChannelStripType) || !ChannelHasDynamicsInsertATarget(channel))
    {
        return Fail(buffer, "No Zarel for channel type %d, Num: %d", channel.mChannelStripType,
                    channel.mChannelStripTypeNumber);
    }
    std::snprintf(buffer, NAME_SIZE, "%sDynamics Unit %02d", Prefix(),
                  GetChannelInsertASource(channel).mSourceNumber + 1);
    return true;
}

bool cCopyPasteResetHelpers::GetDynamicsInsertBNetObjectName(sChannelStripKey channel, tName& buffer) const
{
    if (!IsInputOrMix(channel.mChannelStripType) || !ChannelHasDynamicsInsertBTarget(channel))
    {
        return Fail(buffer, "No Zarel for channel type %d, Num: %d", channel.mChannelStripType,
                    channel.mChannelStripTypeNumber);
    }
    std::snprintf(buffer, NAME_SIZE, "%sDynamics Unit %02d", Prefix(),
                  GetChannelInsertBSource(channel).mSourceNumber + 1);
    return true;
}

void cCopyPasteResetHelpers::GetMixAssignmentsNetObjectName(tName& buffer) const
{
    std::snprintf(buffer, NAME_SIZE, "%s", "Mix Assignments Copy Paste Reset Manager");
}

void cCopyPasteResetHelpers::GetMeteringRepeaterNetObjectName(tName& buffer) const
{
    std::snprintf(buffer, NAME_SIZE, "%s", "Metering Repeater");
}

void cCopyPasteResetHelpers::GetAutoMicMixerNetObjectName(tName& buffer) const
{
    std::snprintf(buffer, NAME_SIZE, "%sAutoMicMixer", Prefix());
}

void cCopyPasteResetHelpers::GetSurfaceSceneManagerIntermediateNetObjectName(tName& buffer) const
{
    std::snprintf(buffer, NAME_SIZE, "%s", "Scene Manager Intermediate");
}

void cCopyPasteResetHelpers::GetReridOdoSceneManagerNetObjectName(tName& buffer) const
{
    std::snprintf(buffer, NAME_SIZE, "%sReridOdo Scene Manager", Prefix());
}

void cCopyPasteResetHelpers::GetSurfaceSceneManagerNetObjectName(tName& buffer) const
{
    std::snprintf(buffer, NAME_SIZE, "%sSurface Scene Manager", Prefix());
}

bool cCopyPasteResetHelpers::GetPreampNetObjectNameFromAudioSource(sAudioSource source, tName& buffer) const
{
    buffer[0] = '\0';
    const int n = source.mSourceNumber;
    const char* prefix = Prefix();
    switch (source.mSourceType)
    {
    case SOURCE_RERIDODO_INPUT:
        if (n > 63)
        {
            return false;
        }
        std::snprintf(buffer, NAME_SIZE, "%sReridOdo Analogue Input, Number %02d", prefix, n + 1);
        return true;
    case SOURCE_GVNX_INPUT:
        if (n <= SURFACE_LOCAL_LAST)
        {
            std::snprintf(buffer, NAME_SIZE, "Surface Analogue Input, Number %02d", n + 1);
            return true;
        }
        if (n >= SURFACE_QSNAKE_FIRST && n <= SURFACE_QSNAKE_LAST && IsAnalogueCard(mSurfacePortStatus, source))
        {
            std::snprintf(buffer, NAME_SIZE, "Surface QSnake Analogue Input, Number %02d", n - 11);
            return true;
        }
        if (n >= SURFACE_SLOT_4_FIRST && n <= SURFACE_SLOT_4_LAST &&
            SlotSocketHasPreamp(SURFACE_SLOT_4, n - SURFACE_SLOT_4_FIRST))
        {
            std::snprintf(buffer, NAME_SIZE, "Surface Port B QSnake Analogue Input, Slot 4, Number %02d", n - 43);
            return true;
        }
        if (n >= SURFACE_SLOT_5_FIRST && n <= SURFACE_SLOT_5_LAST &&
            SlotSocketHasPreamp(SURFACE_SLOT_5, n - SURFACE_SLOT_5_FIRST))
        {
            std::snprintf(buffer, NAME_SIZE, "Surface Port B QSnake Analogue Input, Slot 5 Number %02d", n - 171);
            return true;
        }
        return false;
    case SOURCE_IO_MODULE_1_INPUT:
        if (!SlotSocketHasPreamp(0, n))
        {
            return false;
        }
        std::snprintf(buffer, NAME_SIZE, "%sReridOdo Port B QSnake Analogue Input, Slot 1, Number %02d", prefix, n + 1);
        return true;
    case SOURCE_IO_MODULE_2_INPUT:
        if (!SlotSocketHasPreamp(1, n))
        {
            return false;
        }
        std::snprintf(buffer, NAME_SIZE, "%sReridOdo Port B QSnake Analogue Input, Slot 2 Number %02d", prefix, n + 1);
        return true;
    case SOURCE_IO_MODULE_3_INPUT:
        if (!SlotSocketHasPreamp(2, n))
        {
            return false;
        }
        std::snprintf(buffer, NAME_SIZE, "%sReridOdo Port B QSnake Analogue Input, Slot 3, Number %02d", prefix, n + 1);
        return true;
    case SOURCE_QSNAKE_1_INPUT:
    case SOURCE_QSNAKE_2_INPUT:
        if (!IsAnalogueCard(mRackStatus, source))
        {
            return false;
        }
        std::snprintf(buffer, NAME_SIZE, "%sReridOdo QSnake Analogue Input, Number %02d", prefix,
                      n + (source.mSourceType == SOURCE_QSNAKE_1_INPUT ? 1 : 33));
        return true;
    default:
        return false;
    }
}

bool cCopyPasteResetHelpers::SlotSocketHasPreamp(int slot, int entry) const
{
    if (!mSocketTypes || !mSocketTypes[slot])
    {
        return false;
    }
    const UBYTE type = mSocketTypes[slot]->GetSocketType(entry);
    return type == 2 || type == 3;
}

bool cCopyPasteResetHelpers::IsAnalogueCard(const cQSnakeStatusManager* status, sAudioSource source) const
{
    return status && status->IsAnalogueInputCard(source);
}

const char* cCopyPasteResetHelpers::GetMixTypeName(eChannelStripType type)
{
    if (const char* name = GetMixBusTypeName(type))
    {
        return name;
    }
    switch (type)
    {
    case MONO_WEDGE_CHANNEL:
        return "Mono Wedge";
    case STEREO_IEM_CHANNEL:
        return "Stereo IEM";
    default:
        TRACE_ERROR("Fool, this ain't no mix channel type %d", int(type));
        return "";
    }
}

bool cCopyPasteResetHelpers::ChannelExists(sChannelStripKey channel) const
{
    const UBYTE number = channel.mChannelStripTypeNumber;
    switch (channel.mChannelStripType)
    {
    case INPUT_CHANNEL:
        return number < 128;
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
    case MAIN_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
    {
        const cReridOdoDiscoveryObjectBase* rack = Rack();
        return rack && rack->GetMixerConfiguration().DoesMixChannelExist(channel);
    }
    case FX_RETURN_CHANNEL:
    case DCA_CHANNEL:
    case MIDI_CHANNEL:
        return number < 32;
    case MONO_WEDGE_CHANNEL:
    case STEREO_IEM_CHANNEL:
        return number == 0;
    default:
        TRACE_ERROR("Unhandled ChannelStripType:%d", int(channel.mChannelStripType));
        return false;
    }
}

bool cCopyPasteResetHelpers::ChannelIsStereo(sChannelStripKey channel) const
{
    const cReridOdoDiscoveryObjectBase* rack = Rack();
    if (IsMixChannel(channel))
    {
        const UBYTE mix = MixNumber(channel);
        return rack && mix != NO_MIX && rack->GetMixerConfiguration().IsMixChannelStereo(mix);
    }
    switch (channel.mChannelStripType)
    {
    case INPUT_CHANNEL:
        return rack &&
               rack->GetInputConfiguration().mIPStereoConfigurationData.IsStereo(channel.mChannelStripTypeNumber / 2);
    case FX_RETURN_CHANNEL:
        return true;
    default:
        return false;
    }
}

bool cCopyPasteResetHelpers::IsMixChannel(sChannelStripKey channel)
{
    const eChannelStripType type = channel.mChannelStripType;
    return type != INPUT_CHANNEL && HasChannelProcessing(type);
}

bool cCopyPasteResetHelpers::ChannelCanHaveAudioSource(sChannelStripKey channel)
{
    return IsInputOrMix(channel.mChannelStripType);
}

sAudioSource cCopyPasteResetHelpers::GetChannelAudioSource(sChannelStripKey channel) const
{
    const eChannelStripType type = channel.mChannelStripType;
    if (!ChannelCanHaveAudioSource(channel))
    {
        TRACE_ERROR("Channel type %d cannot have an audio source", int(type));
        return sAudioSource(SOURCE_MUTED_CHANNEL, 0);
    }
    if (!mChannelMapperDiscovery)
    {
        return sAudioSource(SOURCE_MUTED_CHANNEL, 0);
    }
    if (type == INPUT_CHANNEL)
    {
        return mChannelMapperDiscovery->GetActiveInputChannelSource(channel.mChannelStripTypeNumber);
    }
    return mChannelMapperDiscovery->GetExternalAudioSourceFromMixNumber(MixNumber(channel));
}

bool cCopyPasteResetHelpers::ChannelHasPreamp(sChannelStripKey channel) const
{
    return ChannelCanHaveAudioSource(channel) && AudioSourceHasPreamp(GetChannelAudioSource(channel));
}

sAudioSource cCopyPasteResetHelpers::GetChannelInsertASource(sChannelStripKey channel) const
{
    return mChannelMapperDiscovery ? mChannelMapperDiscovery->GetChannelInsertASource(channel)
                                   : sAudioSource(SOURCE_MUTED_CHANNEL, 0);
}

sAudioSource cCopyPasteResetHelpers::GetChannelInsertBSource(sChannelStripKey channel) const
{
    return mChannelMapperDiscovery ? mChannelMapperDiscovery->GetChannelInsertBSource(channel)
                                   : sAudioSource(SOURCE_MUTED_CHANNEL, 0);
}

bool cCopyPasteResetHelpers::ChannelHasDynamicsInsertATarget(sChannelStripKey channel) const
{
    return GetChannelInsertASource(channel).mSourceType == SOURCE_DYNAMICS_OUT;
}

bool cCopyPasteResetHelpers::ChannelHasDynamicsInsertBTarget(sChannelStripKey channel) const
{
    return GetChannelInsertBSource(channel).mSourceType == SOURCE_DYNAMICS_OUT;
}

bool cCopyPasteResetHelpers::AudioSourceHasPreamp(sAudioSource source) const
{
    const int n = source.mSourceNumber;
    switch (source.mSourceType)
    {
    case SOURCE_RERIDODO_INPUT:
    {
        const cReridOdoDiscoveryObjectBase* rack = Rack();
        return rack && n < rack->GetNumberOfInputSockets();
    }
    case SOURCE_GVNX_INPUT:
        if (n <= SURFACE_LOCAL_LAST)
        {
            return mSurfaceHardware && n < mSurfaceHardware->GetNumberOfAnalogueInputs();
        }
        if (n >= SURFACE_QSNAKE_FIRST && n <= SURFACE_QSNAKE_LAST)
        {
            return IsAnalogueCard(mSurfacePortStatus, source);
        }
        if (n >= SURFACE_SLOT_4_FIRST && n <= SURFACE_SLOT_4_LAST)
        {
            return SlotSocketHasPreamp(SURFACE_SLOT_4, n - SURFACE_SLOT_4_FIRST);
        }
        if (n >= SURFACE_SLOT_5_FIRST && n <= SURFACE_SLOT_5_LAST)
        {
            return SlotSocketHasPreamp(SURFACE_SLOT_5, n - SURFACE_SLOT_5_FIRST);
        }
        return false;
    case SOURCE_IO_MODULE_1_INPUT:
    case SOURCE_IO_MODULE_2_INPUT:
    case SOURCE_IO_MODULE_3_INPUT:
        return SlotSocketHasPreamp(int(source.mSourceType - SOURCE_IO_MODULE_1_INPUT), n);
    case SOURCE_QSNAKE_1_INPUT:
    case SOURCE_QSNAKE_2_INPUT:
        return IsAnalogueCard(mRackStatus, source);
    default:
        return false;
    }
}
