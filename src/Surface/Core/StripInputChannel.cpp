#include "Surface/Core/StripInputChannel.h"

#include "AES-Standards/Convert.h"
#include "QZTCommon/AudioSource.h"
#include "QZTCommon/PortBSocketType.h"
#include "QZTCommon/QSnakeStatusManager.h"
#include "QZTCommon/ReridOdoDiscoveryObjectBase.h"
#include "Surface/Core/BankSwitcherManager.h"
#include "Surface/Core/CX5000ChannelMapperDiscovery.h"
#include "Surface/Core/ChannelListener.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/Trace.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace
{
constexpr UWORD HPF_UPPER = 0xA162;
constexpr UWORD LPF_UPPER = 0xDD2E;
constexpr UWORD FREQUENCY_LOWER = 0x29CB;
constexpr int INPUTS = 128;

const char* const MATRIX_PROXY = "Input to Matrix Proxy";
const char* const COMPRESSOR = "Compressor, Input Channel %02d - Intermediate";
const char* const GATE = "Gate, Input Channel %02d - Intermediate";
const char* const DIRECT_OUTPUT = "Direct Output, Input Channel %02d";

bool IsBusType(eChannelStripType type)
{
    return (type >= MONO_GROUP_CHANNEL && type <= MAIN_CHANNEL) || type == MONO_MATRIX_CHANNEL ||
           type == STEREO_MATRIX_CHANNEL;
}

UBYTE Segments(UWORD lower, UWORD upper, UWORD value, bool coarse)
{
    return cChannelStripControl::CCValueToSegmentCount(lower, upper, value, coarse);
}

const char* const RACK_SLOT_LABELS[] = {"P1-%u%s", "P2-%u%s", "P3-%u%s"};

// A bad patch entry can carry any 16-bit number: the label keeps what fits.
void FormatLabel(char* label, size_t size, const char* format, unsigned number, const char* suffix)
{
    char text[24];
    std::snprintf(text, sizeof(text), format, number, suffix);
    const size_t length = std::min(std::strlen(text), size - 1);
    std::memcpy(label, text, length);
    label[length] = 0;
}
} // namespace

cStripInputChannel::cStripInputChannel(const char* name, sStripConfig config, cBankSwitcherManager* manager,
                                       cReridOdoDiscoveryObjectBase* rackDiscovery,
                                       cCX5000ChannelMapperDiscovery* channelMapper,
                                       cQSnakeStatusManager* surfaceStatus, cQSnakeStatusManager* rackStatus,
                                       cPortBSocketType** socketTypes)
    : cSourceChannelStrip(name, NUMBER_OF_PARAMETERS, config, manager, rackDiscovery, P_FIRST_MATRIX_ON),
      mChannelMapper(channelMapper), mSurfaceQSnakeStatus(surfaceStatus), mRackQSnakeStatus(rackStatus),
      mSocketTypes(socketTypes)
{
    const UBYTE channel = config.mStripNumber;
    mStereo = rackDiscovery && rackDiscovery->GetInputConfiguration().mIPStereoConfigurationData.IsStereo(channel / 2);
    mDSPChannel = channel;
    mLinkedDSPChannel = channel;
    mVirtualSoundCheckActive = mChannelMapper && mChannelMapper->VirtualInputActive(channel);
    SetDSPChannelString();
    SetSocketIDString();
    CreateAssignments(0);
}

cStripInputChannel::~cStripInputChannel()
{
    Unregister();
}

void cStripInputChannel::CreateAssignments(UBYTE remove)
{
    const int ch = mDSPChannel;
    LinkRack("Global Metering Sources", 0, 0x1000, P_METER_SOURCE, remove, ONE_WAY);
    LinkRack("Global Metering Sources", 0, 0x1002, P_AMM_METER_SOURCE, remove, ONE_WAY);
    LinkRack(INPUT_MIXER, 0, UWORD(0x3000 + ch), P_MAIN_LEVEL, remove, TWO_WAY);
    LinkRack(INPUT_MIXER, 0, UWORD(0x3080 + ch), P_MAIN_ASSIGN, remove, TWO_WAY);
    LinkRack(INPUT_MIXER, 0, UWORD(0x3100 + ch), P_MAIN_MONO_ASSIGN, remove, TWO_WAY);
    LinkRack(INPUT_MIXER, 0, UWORD(0x3180 + ch), P_MUTE, remove, TWO_WAY);
    LinkRack(INPUT_MIXER, 0, UWORD(0xEF00 + ch), P_DCA_MUTED, remove, ONE_WAY);
    for (UWORD i = 4; i <= 9; ++i)
    {
        LinkRack(INPUT_MIXER, 0, UWORD(0x3000 + 0x80 * i + ch), UWORD(P_MAIN_LEVEL + i), remove, TWO_WAY);
    }
    LinkSendsOfMixes(remove);
    for (int dca = 0; dca < NUMBER_OF_DCAS; ++dca)
    {
        LinkRack(INPUT_MIXER, 0, UWORD(0xDF00 + 32 * ch + dca), UWORD(P_FIRST_DCA_ASSIGN + dca), remove, TWO_WAY);
    }
    LinkRack(INPUT_MIXER, 0, UWORD(0xEF80 + ch), P_WEDGE_ON, remove, TWO_WAY);
    LinkRack(INPUT_MIXER, 0, UWORD(0xF000 + ch), P_IEM_ON, remove, TWO_WAY);
    LinkRack(RACK_SCENE_SAFE_MANAGER, 0, UWORD(0x1008 + ch), P_SCENE_SAFE, remove, TWO_WAY);
    LinkRack("Input Channel Name Colour Manager", 0, UWORD(0x1000 + ch), P_NAME, remove, ONE_WAY);
    LinkRack("Input Channel Name Colour Manager", 0, UWORD(0x1080 + ch), P_COLOUR, remove, ONE_WAY);
    if (mStereo)
    {
        LinkRack("Stereo Image Input Channel %02d", ch + 1, 0x1000, P_STEREO_WIDTH, remove, TWO_WAY);
        LinkRack("Stereo Image Input Channel %02d", ch + 1, 0x1001, P_STEREO_IMAGE_MODE, remove, ONE_WAY);
    }
    LinkRack(COMPRESSOR, ch + 1, 0x1008, P_COMP_TYPE, remove, ONE_WAY);
    LinkRack(COMPRESSOR, ch + 1, 0x1000, P_COMPRESSOR_THRESHOLD, remove, TWO_WAY);
    LinkRack(COMPRESSOR, ch + 1, 0x1007, P_COMP_ENABLED, remove, ONE_WAY);
    LinkRack(GATE, ch + 1, 0x100B, P_GATE_TYPE, remove, ONE_WAY);
    LinkRack(GATE, ch + 1, 0x1001, P_GATE_THRESHOLD, remove, TWO_WAY);
    LinkRack(GATE, ch + 1, 0x1006, P_GATE_DEPTH, remove, TWO_WAY);
    LinkRack(GATE, ch + 1, 0x1009, P_GATE_ENABLED, remove, ONE_WAY);
    LinkRack("Highpass Filter Input Channel %02d - Intermediate", ch + 1, 0x1001, P_HPF_FREQUENCY, remove, TWO_WAY);
    LinkRack("Lowpass Filter Input Channel %02d - Intermediate", ch + 1, 0x1004, P_LPF_FREQUENCY, remove, TWO_WAY);
    LinkRack("AutoMicMixer", 0, UWORD(0x1086 + ch), P_AMM_PRIORITY, remove, TWO_WAY);
    LinkRack("AutoMicMixer", 0, 0x1106, P_AMM_MODE, remove, ONE_WAY);
    LinkRack("AutoMicMixer", 0, UWORD(0x1001 + ch), P_AMM_ACTIVE_INPUT, remove, ONE_WAY);
    LinkRack(DIRECT_OUTPUT, ch + 1, 0x1001, P_DIRECT_OUT, remove, TWO_WAY);
    if (mStereo)
    {
        // The right-hand direct output follows the strip's level.
        char partner[PATH_SIZE];
        RackObjectName(partner, sizeof(partner), DIRECT_OUTPUT, ch + 2);
        QueueLinkCommand(GetName(), P_DIRECT_OUT, partner, 0x1001, remove != 0, NO_SYNC, ONE_WAY);
    }
    CreateChannelMeterAssignments(remove);
    LinkToStrip(METERING_REPEATER, UWORD(5001 + ch), P_GATE_GR, remove, NO_SYNC, ONE_WAY);
    LinkToStrip(METERING_REPEATER, UWORD(5129 + ch), P_COMP_GR, remove, NO_SYNC, ONE_WAY);
    LinkRack("PreAmp Option Manager", 0, UWORD(0x1000 + ch), P_TRIM_ON_SURFACE, remove, ONE_WAY);
    LinkMatrixSends(remove);
}

// Buses in the configuration's order: groups, then mono sends, then stereo sends.
void cStripInputChannel::LinkSendsOfMixes(UBYTE remove)
{
    if (!mReridOdoDiscovery)
    {
        return;
    }
    const sMixerConfigurationSettings& mixer = mReridOdoDiscovery->GetMixerConfiguration();
    const int ch = mDSPChannel;
    int bus = 0;
    auto linkGroup = [&](int b)
    { LinkRack(INPUT_MIXER, 0, UWORD(0x3F00 + 64 * ch + b), UWORD(P_FIRST_GROUP_ASSIGN + b), remove, TWO_WAY); };
    for (int group = 0; group < mixer.mNumberOfMonoGroups; ++group)
    {
        linkGroup(bus++);
    }
    for (int group = 0; group < mixer.mNumberOfStereoGroups; ++group, bus += 2)
    {
        linkGroup(bus);
    }
    auto linkSend = [&](int b, bool stereo)
    {
        LinkRack(INPUT_MIXER, 0, UWORD(0x9F00 + 64 * ch + b), UWORD(P_FIRST_SEND_LEVEL + b), remove, TWO_WAY);
        LinkRack(INPUT_MIXER, 0, UWORD(0x5F00 + 64 * ch + b), UWORD(P_FIRST_SEND_ON + b), remove, TWO_WAY);
        LinkRack(INPUT_MIXER, 0, UWORD(0x7F00 + 64 * ch + b), UWORD(P_FIRST_SEND_PRE + b), remove, TWO_WAY);
        if (stereo)
        {
            LinkRack(INPUT_MIXER, 0, UWORD(0xBF00 + 64 * ch + b), UWORD(P_FIRST_SEND_PAN + b), remove, TWO_WAY);
        }
    };
    for (int send = 0; send < mixer.mNumberOfMonoFXSends + mixer.mNumberOfMonoAuxes; ++send)
    {
        linkSend(bus++, false);
    }
    for (int send = 0; send < mixer.mNumberOfStereoFXSends + mixer.mNumberOfStereoAuxes; ++send, bus += 2)
    {
        linkSend(bus, true);
    }
}

void cStripInputChannel::LinkMatrixSends(UBYTE remove)
{
    if (!mReridOdoDiscovery)
    {
        return;
    }
    const sMixerConfigurationSettings& mixer = mReridOdoDiscovery->GetMixerConfiguration();
    const int ch = mDSPChannel;
    auto link = [&](int b, bool stereo)
    {
        if (b >= NUMBER_OF_BUSES)
        {
            return;
        }
        LinkRack(MATRIX_PROXY, 0, UWORD(0x5000 + 64 * ch + b), UWORD(P_FIRST_MATRIX_LEVEL + b), remove, TWO_WAY);
        LinkRack(MATRIX_PROXY, 0, UWORD(0x1000 + 64 * ch + b), UWORD(P_FIRST_MATRIX_ON + b), remove, TWO_WAY);
        LinkRack(MATRIX_PROXY, 0, UWORD(0x3000 + 64 * ch + b), UWORD(P_FIRST_MATRIX_PRE + b), remove, TWO_WAY);
        if (stereo)
        {
            LinkRack(MATRIX_PROXY, 0, UWORD(0x7000 + 64 * ch + b), UWORD(P_FIRST_MATRIX_PAN + b), remove, TWO_WAY);
        }
    };
    ForEachMatrixBus(mixer, link);
}

void cStripInputChannel::CreateChannelMeterAssignments(UBYTE remove)
{
    const int ch = mDSPChannel;
    const UWORD base = mAMMActiveInput ? mAMMMeterSource : mMeterSource;
    LinkToStrip(METERING_REPEATER, UWORD(base + ch), P_METER_MONO_LEFT, remove, NO_SYNC, ONE_WAY);
    LinkToStrip(METERING_REPEATER, UWORD(0x1CDB + ch), P_PEAK_MONO_LEFT, remove, true, ONE_WAY);
    if (mStereo)
    {
        LinkToStrip(METERING_REPEATER, UWORD(base + ch + 1), P_METER_RIGHT, remove, NO_SYNC, ONE_WAY);
        LinkToStrip(METERING_REPEATER, UWORD(0x1CDC + ch), P_PEAK_RIGHT, remove, true, ONE_WAY);
    }
}

void cStripInputChannel::CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber)
{
    LinkRack(INPUT_MIXER, 0, UWORD(0x3500 + 10 * mDSPChannel + paflNumber), P_PAFL, remove, TWO_WAY);
}

void cStripInputChannel::SetSocketIDString()
{
    char* label = mSocketIDText;
    const size_t size = sizeof(mSocketIDText);
    if (!mChannelMapper)
    {
        std::snprintf(label, size, "      ");
        return;
    }
    const sAudioSource& source = mChannelMapper->GetActiveInputChannelSource(mDSPChannel);
    const unsigned n = source.mSourceNumber;
    const char* slash = mStereo ? "/" : "";
    // Every row is printed within the label's bound: a bad patch entry can
    // carry any number.
    switch (source.mSourceType)
    {
    case SOURCE_RERIDODO_INPUT:
        if (n <= 63)
        {
            FormatLabel(label, size, "R-%u%s", n + 1, slash);
        }
        break;
    case SOURCE_GVNX_INPUT:
        if (n <= 11)
        {
            FormatLabel(label, size, "S-%u%s", n + 1, slash);
        }
        else if (n <= 43)
        {
            FormatLabel(label, size, "EX5-%u", n - 11, "");
        }
        else if (n <= 171)
        {
            FormatLabel(label, size, "P4-%u", n - 43, "");
        }
        else if (n <= 299)
        {
            FormatLabel(label, size, "P5-%u", n - 171, "");
        }
        else if (n == 300)
        {
            std::snprintf(label, size, "%s", mStereo ? "USB LR" : "USB L");
        }
        else if (n == 301)
        {
            std::snprintf(label, size, "USB R");
        }
        break;
    case SOURCE_IO_MODULE_1_INPUT:
    case SOURCE_IO_MODULE_2_INPUT:
    case SOURCE_IO_MODULE_3_INPUT:
        FormatLabel(label, size, RACK_SLOT_LABELS[source.mSourceType - SOURCE_IO_MODULE_1_INPUT], n + 1, "");
        break;
    case SOURCE_QSNAKE_1_INPUT:
        FormatLabel(label, size, "EX1-%u", n + 1, "");
        break;
    case SOURCE_QSNAKE_2_INPUT:
        FormatLabel(label, size, "EX3-%u", n + 1, "");
        break;
    case SOURCE_MONO_GROUP_OUT:
        FormatLabel(label, size, "Grp%u", n + 1, "");
        break;
    case SOURCE_STEREO_GROUP_OUT:
        FormatLabel(label, size, "sGrp%u", n / 2 + 1, "");
        break;
    case SOURCE_MONO_AUX_OUT:
        FormatLabel(label, size, "Aux%u", n + 1, "");
        break;
    case SOURCE_STEREO_AUX_OUT:
        FormatLabel(label, size, "sAux%u", n / 2 + 1, "");
        break;
    case SOURCE_MAIN_OUT:
        if (n <= 1)
        {
            std::snprintf(label, size, "%s", mStereo ? "LR" : (n == 0 ? "L" : "R"));
        }
        else if (n == 2)
        {
            std::snprintf(label, size, "M/C");
        }
        else if (n == 3)
        {
            std::snprintf(label, size, "LFE");
        }
        else if (n <= 5)
        {
            std::snprintf(label, size, "%s", mStereo ? "sLR" : (n == 4 ? "sL" : "sR"));
        }
        break;
    case SOURCE_MONO_MATRIX_OUT:
        FormatLabel(label, size, "Mtx%u", n + 1, "");
        break;
    case SOURCE_STEREO_MATRIX_OUT:
        FormatLabel(label, size, "sMtx%u", n / 2 + 1, "");
        break;
    case SOURCE_PAFL_OUT:
        FormatLabel(label, size, "PFL%u", n / 2 + 1, "");
        break;
    case SOURCE_FX_OUT:
        FormatLabel(label, size, "FX-%u%s", n / 2 + 1, slash);
        break;
    case SOURCE_MONITOR_OUTPUT:
        if (n == 9)
        {
            std::snprintf(label, size, "SigGen");
        }
        else
        {
            std::snprintf(label, size, "      ");
        }
        break;
    case SOURCE_SIG_GEN:
        std::snprintf(label, size, "SigGen");
        break;
    default:
        std::snprintf(label, size, "      ");
        break;
    }
}

void cStripInputChannel::UsePreAmp(const char* name, const char* partner)
{
    mHasMicPre = true;
    std::snprintf(mPreAmpName, sizeof(mPreAmpName), "%s", name);
    std::snprintf(mPartnerPreAmpName, sizeof(mPartnerPreAmpName), "%s", mStereo && partner ? partner : "");
}

void cStripInputChannel::ChooseSurfacePreAmp(UWORD n, UBYTE remove)
{
    char name[PATH_SIZE];
    char partner[PATH_SIZE];
    const sAudioSource own(SOURCE_GVNX_INPUT, n);
    if (n <= 7)
    {
        if (!TrimOrVSC())
        {
            std::snprintf(name, sizeof(name), "Surface Analogue Input, Number %02d", n + 1);
            std::snprintf(partner, sizeof(partner), "Surface Analogue Input, Number %02d", n + 2);
            UsePreAmp(name, n <= 6 ? partner : nullptr);
            LinkSocketSafe("", SURFACE_SCENE_SAFE_MANAGER, 0x1020, UBYTE(n), remove);
        }
    }
    else if (n >= 12 && n <= 43)
    {
        const bool analogue = mSurfaceQSnakeStatus && mSurfaceQSnakeStatus->IsAnalogueInputCard(own);
        const bool digital = mSurfaceQSnakeStatus && mSurfaceQSnakeStatus->IsDigitalInputCard(own);
        if (!TrimOrVSC() && analogue)
        {
            std::snprintf(name, sizeof(name), "Surface QSnake Analogue Input, Number %02d", n - 11);
            std::snprintf(partner, sizeof(partner), "Surface QSnake Analogue Input, Number %02d", n - 10);
            UsePreAmp(name, n <= 42 ? partner : nullptr);
            LinkSocketSafe("", SURFACE_SCENE_SAFE_MANAGER, 0x1028, UBYTE(n - 12), remove);
        }
        else if (!TrimOrVSC() && digital)
        {
            LinkSocketSafe("", SURFACE_SCENE_SAFE_MANAGER, 0x1028, UBYTE(n - 12), remove);
        }
    }
    else if (n >= 44 && n <= 299)
    {
        const bool slot4 = n <= 171;
        const int socket = n - (slot4 ? 44 : 172);
        const cPortBSocketType* types = mSocketTypes ? mSocketTypes[slot4 ? 3 : 4] : nullptr;
        const UBYTE type = types ? types->GetSocketType(socket) : 0;
        const UWORD base = slot4 ? 0x1048 : 0x10C8;
        if ((type == 2 || type == 3) && !TrimOrVSC())
        {
            const char* format = slot4 ? "Surface Port B QSnake Analogue Input, Slot 4, Number %02d"
                                       : "Surface Port B QSnake Analogue Input, Slot 5 Number %02d";
            std::snprintf(name, sizeof(name), format, socket + 1);
            std::snprintf(partner, sizeof(partner), format, socket + 2);
            UsePreAmp(name, partner);
            LinkSocketSafe("", SURFACE_SCENE_SAFE_MANAGER, base, UBYTE(socket), remove);
        }
        else if (type == 1)
        {
            LinkSocketSafe("", SURFACE_SCENE_SAFE_MANAGER, base, UBYTE(socket), remove);
        }
    }
}

void cStripInputChannel::ChooseRackPreAmp(const sAudioSource& source, eGigaVNXConnection connection, UBYTE remove)
{
    const UWORD n = source.mSourceNumber;
    char name[PATH_SIZE];
    char partner[PATH_SIZE];
    switch (source.mSourceType)
    {
    case SOURCE_RERIDODO_INPUT:
        if (n <= 63 && !TrimOrVSC())
        {
            RackObjectName(name, sizeof(name), "ReridOdo Analogue Input, Number %02d", n + 1);
            RackObjectName(partner, sizeof(partner), "ReridOdo Analogue Input, Number %02d", n + 2);
            UsePreAmp(name, n <= 62 ? partner : nullptr);
            LinkSocketSafe(RackPrefix(), RACK_SCENE_SAFE_MANAGER, 0x1118, UBYTE(n), remove);
        }
        break;
    case SOURCE_GVNX_INPUT:
        if (connection == GIGAVNX_PORT_1)
        {
            ChooseSurfacePreAmp(n, remove);
        }
        break;
    case SOURCE_IO_MODULE_1_INPUT:
    case SOURCE_IO_MODULE_2_INPUT:
    case SOURCE_IO_MODULE_3_INPUT:
    {
        if (ULONG(connection) == ULONG(source.mSourceType))
        {
            ChooseSurfacePreAmp(n, remove);
            break;
        }
        const int slot = int(source.mSourceType) - SOURCE_IO_MODULE_1_INPUT;
        const cPortBSocketType* types = mSocketTypes ? mSocketTypes[slot] : nullptr;
        const UBYTE type = types ? types->GetSocketType(n) : 0;
        if ((type == 2 || type == 3) && !TrimOrVSC())
        {
            RackObjectName(name, sizeof(name), RACK_SLOT_PREAMPS[slot], n + 1);
            RackObjectName(partner, sizeof(partner), RACK_SLOT_PREAMPS[slot], n + 2);
            UsePreAmp(name, partner);
            LinkSocketSafe(RackPrefix(), RACK_SCENE_SAFE_MANAGER, RACK_SLOT_SAFE_BASES[slot], UBYTE(n), remove);
        }
        else if (type == 1)
        {
            LinkSocketSafe(RackPrefix(), RACK_SCENE_SAFE_MANAGER, RACK_SLOT_SAFE_BASES[slot], UBYTE(n), remove);
        }
        break;
    }
    case SOURCE_QSNAKE_1_INPUT:
    case SOURCE_QSNAKE_2_INPUT:
    {
        // Each expander port carries 32 inputs.
        if (n > 31 || TrimOrVSC() || !mRackQSnakeStatus)
        {
            break;
        }
        const bool second = source.mSourceType == SOURCE_QSNAKE_2_INPUT;
        const UWORD safeBase = second ? 0x1178 : 0x1158;
        const int offset = second ? 33 : 1;
        if (mRackQSnakeStatus->IsAnalogueInputCard(source))
        {
            RackObjectName(name, sizeof(name), "ReridOdo QSnake Analogue Input, Number %02d", n + offset);
            RackObjectName(partner, sizeof(partner), "ReridOdo QSnake Analogue Input, Number %02d", n + offset + 1);
            UsePreAmp(name, n <= 30 ? partner : nullptr);
            LinkSocketSafe(RackPrefix(), RACK_SCENE_SAFE_MANAGER, safeBase, UBYTE(n), remove);
        }
        else if (mRackQSnakeStatus->IsDigitalInputCard(source))
        {
            LinkSocketSafe(RackPrefix(), RACK_SCENE_SAFE_MANAGER, safeBase, UBYTE(n), remove);
        }
        break;
    }
    case SOURCE_MONO_GROUP_OUT:
    case SOURCE_STEREO_GROUP_OUT:
    case SOURCE_MONO_AUX_OUT:
    case SOURCE_STEREO_AUX_OUT:
    case SOURCE_MAIN_OUT:
    case SOURCE_MONO_MATRIX_OUT:
    case SOURCE_STEREO_MATRIX_OUT:
    case SOURCE_PAFL_OUT:
    case SOURCE_FX_OUT:
    case SOURCE_MONITOR_OUTPUT:
    case SOURCE_SIG_GEN:
    case SOURCE_TALKBACK:
    case SOURCE_STEREO_PAFL_OUT:
        break;
    case SOURCE_MUTED_CHANNEL:
        mNoGainSource = true;
        break;
    default:
        TRACE_ERROR("Invalid source type AudioSource.mSourceType = %d", int(source.mSourceType));
        mNoGainSource = true;
        break;
    }
}

void cStripInputChannel::CreatePreAmpAssignments(UBYTE remove, eGigaVNXConnection connection)
{
    mHasMicPre = false;
    mPreAmpSafeLinked = false;
    mNoGainSource = false;
    mPreAmpName[0] = 0;
    mPartnerPreAmpName[0] = 0;
    if (!mChannelMapper)
    {
        mNoGainSource = true;
        return;
    }
    ChooseRackPreAmp(mChannelMapper->GetActiveInputChannelSource(mDSPChannel), connection, remove);
    if (mNoGainSource)
    {
        return;
    }
    if (mHasMicPre)
    {
        LinkPreAmpPair(mPreAmpName, mPartnerPreAmpName, remove);
    }
    else
    {
        LinkRack("Digital Attenuator Input Channel %02d", mDSPChannel + 1, 0x1000, P_PREAMP, remove, TWO_WAY);
    }
    if (remove == 0)
    {
        UpdateListenersGainRotaryRange();
    }
}

void cStripInputChannel::RefreshRotaryWithoutGainSource()
{
    if (mNoGainSource)
    {
        ShowNoGainSource();
    }
}

void cStripInputChannel::LinkInputPreAmp(eGigaVNXConnection connection, UBYTE remove)
{
    CreatePreAmpAssignments(remove, connection);
    RefreshRotaryWithoutGainSource();
}

void cStripInputChannel::LinkSurfacePreAmps(eGigaVNXConnection connection, UBYTE remove)
{
    if (mChannelMapper &&
        mChannelMapper->GetActiveInputChannelSource(mDSPChannel).mSourceType <= SOURCE_IO_MODULE_3_INPUT)
    {
        CreatePreAmpAssignments(remove, connection);
    }
}

template <typename tChange> void cStripInputChannel::RelinkPreAmp(tChange change)
{
    const eGigaVNXConnection connection =
        mChannelMapper ? mChannelMapper->GetFarEndGigaVNXConnection() : GIGAVNX_NOT_CONNECTED;
    CreatePreAmpAssignments(1, connection);
    change();
    CreatePreAmpAssignments(0, connection);
    ViewChanged();
}

void cStripInputChannel::VirtualSoundCheckActiveChanged()
{
    const bool active = mChannelMapper && mChannelMapper->VirtualInputActive(mDSPChannel);
    if (active != mVirtualSoundCheckActive)
    {
        RelinkPreAmp([&] { mVirtualSoundCheckActive = active; });
    }
}

void cStripInputChannel::TrimOnSurface(bool on)
{
    RelinkPreAmp([&] { mTrimOnSurface = on; });
}

void cStripInputChannel::EntrypointMessage(cTVNetMessage& message)
{
    if (TakeSendParameter(message))
    {
        return;
    }
    const UWORD method = message.mMethod;
    const bool handled = method == P_PREAMP || method == P_PREAMP_PAD || method == P_COMPRESSOR_THRESHOLD ||
                         (method >= P_DIRECT_OUT && method <= P_AMM_METER_SOURCE);
    if (!handled)
    {
        cChannelStripControl::EntrypointMessage(message);
        return;
    }
    const bool word = method == P_PREAMP || method == P_COMPRESSOR_THRESHOLD || method == P_DIRECT_OUT ||
                      (method >= P_HPF_FREQUENCY && method <= P_GATE_DEPTH) || method == P_AMM_PRIORITY;
    if (!HasParameterData(message, word ? 2 : 1, GetName()))
    {
        return;
    }
    const bool on = message.GetDataBufferUBYTE(0) != 0;
    if (method == P_PREAMP)
    {
        NewPreAmpTrimLevel(message);
    }
    else if (method == P_PREAMP_PAD)
    {
        mPreAmpPad = on;
    }
    else if (method == P_COMPRESSOR_THRESHOLD)
    {
        NewCustomValue(5, mCompressorThreshold, message);
    }
    else
    {
        switch (method)
        {
        case P_DIRECT_OUT:
            NewCustomValue(1, mDirectOutLevel, message);
            break;
        case P_TRIM_ON_SURFACE:
            TrimOnSurface(on);
            break;
        case P_HPF_FREQUENCY:
            NewCustomValue(3, mHPFFrequency, message);
            break;
        case P_LPF_FREQUENCY:
            NewCustomValue(4, mLPFFrequency, message);
            break;
        case P_GATE_THRESHOLD:
            NewCustomValue(6, mGateThreshold, message);
            break;
        case P_GATE_DEPTH:
            NewCustomValue(7, mGateDepth, message);
            break;
        case P_METER_SOURCE:
            NewMeterSource(message, false);
            break;
        case P_AMM_PRIORITY:
            NewCustomValue(9, mAMMPriorityGain, message);
            break;
        case P_AMM_MODE:
            mAMMMode = on;
            RotaryFunctionChange();
            break;
        case P_AMM_ACTIVE_INPUT:
            NewAMMActiveInput(on);
            break;
        case P_AMM_METER_SOURCE:
            NewMeterSource(message, true);
            break;
        default:
            // The unlisted methods inside the range are the base's to refuse.
            cChannelStripControl::EntrypointMessage(message);
            break;
        }
    }
}

void cStripInputChannel::NewMeterSource(const cTVNetMessage& message, bool amm)
{
    const int tap = message.GetDataBufferUBYTE(0);
    if (tap < 2 || tap > 5)
    {
        TRACE_ERROR("Invalid meter type %d", tap);
        return;
    }
    static const UWORD SOURCES[] = {0x1089, 0x1109, 0x1189, 0x1209};
    static const UWORD AMM_SOURCES[] = {0x1009, 0x1109, 0x1189, 0x1209};
    UWORD& source = amm ? mAMMMeterSource : mMeterSource;
    const UWORD value = (amm ? AMM_SOURCES : SOURCES)[tap - 2];
    if (value == source)
    {
        return;
    }
    CreateChannelMeterAssignments(1);
    source = value;
    CreateChannelMeterAssignments(0);
}

void cStripInputChannel::NewAMMActiveInput(bool on)
{
    CreateChannelMeterAssignments(1);
    mAMMActiveInput = on;
    RotaryFunctionChange();
    ForListeners(nullptr, [on](cChannelListener* listener) { listener->SetTop1Text(on ? "AmmIp" : "Ip"); });
    CreateChannelMeterAssignments(0);
}

// ---- Surface side ----

// Without a main mix the on key shows the main assign off, but while connecting.
bool cStripInputChannel::ShowsMainAssign(bool connecting) const
{
    return connecting || MainMixMode() != MAIN_MIX_MODE_NONE;
}

int cStripInputChannel::CustomMode(int id) const
{
    return mBankSwitcherManager ? int(mBankSwitcherManager->GetCustomRotaryMode(eCustomRotaryId(id))) : 0;
}

cStripInputChannel::sRotaryView cStripInputChannel::CustomRotaryView(eCustomRotaryId id) const
{
    sRotaryView view;
    view.mCondition = true;
    const int mode = CustomMode(id);
    auto set = [&](UWORD value, UWORD lower, UWORD upper, bool coarse, eChannelRotaryType type,
                   eLowerDisplayType display, int permission, UWORD method)
    {
        view.mControls = true;
        view.mValue = value;
        view.mLower = lower;
        view.mUpper = upper;
        view.mCoarse = coarse;
        view.mType = type;
        view.mDisplay = display;
        view.mPermission = permission;
        view.mMethod = method;
    };
    switch (mode)
    {
    case 1:
        set(mDirectOutLevel, LEVEL_ROTARY_LOWER, LEVEL_ROTARY_UPPER, true, ROTARY_TYPE_DIRECT_OUT, LOWER_DISPLAY_LEVEL,
            -1, P_DIRECT_OUT);
        break;
    case 2:
    {
        const sChannelStripKey key = mBankSwitcherManager->GetCustomRotaryChannelStripKey(id);
        const sMixerConfigurationSettings* mixer =
            mReridOdoDiscovery ? &mReridOdoDiscovery->GetMixerConfiguration() : nullptr;
        view.mCondition = mixer && IsBusType(key.mChannelStripType) && mixer->DoesMixChannelExist(key);
        const UBYTE bus = view.mCondition ? mixer->GetBusNumberForMix(key) : 0;
        const bool matrix = IsMatrix(key.mChannelStripType);
        const UBYTE safeBus = bus < NUMBER_OF_BUSES ? bus : 0;
        set((matrix ? mMatrixLevels : mSendLevels)[safeBus], LEVEL_ROTARY_LOWER, LEVEL_ROTARY_UPPER, true,
            ROTARY_TYPE_SEND, LOWER_DISPLAY_LEVEL, -1, UWORD(FirstLevelMethod(matrix) + safeBus));
        view.mSend = true;
        view.mKey = key;
        view.mBus = safeBus;
        break;
    }
    case 3:
        set(mHPFFrequency, FREQUENCY_LOWER, HPF_UPPER, false, ROTARY_TYPE_FILTER_FREQUENCY, LOWER_DISPLAY_GENERIC, 12,
            P_HPF_FREQUENCY);
        break;
    case 4:
        set(mLPFFrequency, FREQUENCY_LOWER, LPF_UPPER, false, ROTARY_TYPE_FILTER_FREQUENCY, LOWER_DISPLAY_GENERIC, 12,
            P_LPF_FREQUENCY);
        break;
    case 5:
        set(mCompressorThreshold, 0x5200, 0x9200, false, ROTARY_TYPE_THRESHOLD, LOWER_DISPLAY_GENERIC, 13,
            P_COMPRESSOR_THRESHOLD);
        view.mCondition = CompressorTypeHasSurfaceThresholdControl(mCompressorType);
        break;
    case 6:
        set(mGateThreshold, 0x3800, 0x8C00, false, ROTARY_TYPE_THRESHOLD, LOWER_DISPLAY_GENERIC, 13, P_GATE_THRESHOLD);
        view.mCondition = GateTypeHasSurfaceThresholdControl(mGateType);
        break;
    case 7:
        set(mGateDepth, 0x8000, 0xBC00, false, ROTARY_TYPE_GATE_DEPTH, LOWER_DISPLAY_GENERIC, 13, P_GATE_DEPTH);
        break;
    case 8:
        set(mMainGain, LEVEL_ROTARY_LOWER, LEVEL_ROTARY_UPPER, true, ROTARY_TYPE_CHANNEL_LEVEL, LOWER_DISPLAY_LEVEL, -1,
            0);
        // Shown only: the fader moves the level.
        view.mControls = false;
        break;
    case 9:
        set(mAMMPriorityGain, 0x7100, 0x8F00, false, ROTARY_TYPE_AMM_PRIORITY, LOWER_DISPLAY_AMM, 47, P_AMM_PRIORITY);
        view.mCondition = !mAMMMode && mAMMActiveInput;
        break;
    case 10:
        set(mMainDivergence, PAN_LOWER, PAN_UPPER, false, ROTARY_TYPE_DIVERGENCE, LOWER_DISPLAY_GENERIC, -1,
            P_MAIN_DIVERGENCE);
        view.mCondition = IsDivergenceValidForMainMixMode(MainMixMode()) && mMainLCRMode == LCR_MODE_DIVERGENCE;
        break;
    case 11:
        set(mImageControl2, PAN_LOWER, PAN_UPPER, false, ROTARY_TYPE_FRONT_REAR_PAN, LOWER_DISPLAY_PAN, -1,
            P_IMAGE_CONTROL_2);
        view.mCondition = MainMixMode() == MAIN_MIX_MODE_5P1;
        break;
    case 12:
        set(mStereoWidth, 0, WIDTH_UPPER, false, ROTARY_TYPE_STEREO_WIDTH, LOWER_DISPLAY_STEREO_WIDTH, -1,
            P_STEREO_WIDTH);
        view.mCondition = mStereo && IsStereoWidthMode();
        break;
    default:
        view.mCondition = false;
        break;
    }
    return view;
}

cStripInputChannel::sRotaryView cStripInputChannel::FunctionView() const
{
    sRotaryView view;
    const ULONG function = RotaryFunction();
    if (function == FUNCTION_GAIN)
    {
        view.mCondition = !mNoGainSource;
        view.mValue = mPreAmp;
        view.mLower = mHasMicPre ? MIC_PRE_GAIN_LOWER : TRIM_LOWER;
        view.mUpper = mHasMicPre ? MIC_PRE_GAIN_UPPER : TRIM_UPPER;
        view.mType = mHasMicPre ? ROTARY_TYPE_PREAMP_GAIN : ROTARY_TYPE_TRIM;
        view.mDisplay = mHasMicPre ? LOWER_DISPLAY_GAIN : LOWER_DISPLAY_TRIM;
    }
    else if (function == FUNCTION_PAN)
    {
        view.mCondition = GetPanValue(view.mValue);
        view.mUpper = PAN_UPPER;
        view.mType = mStereo ? ROTARY_TYPE_BALANCE : ROTARY_TYPE_PAN;
        view.mDisplay = LOWER_DISPLAY_PAN;
    }
    else if (function >= 2 && function <= 5)
    {
        view = CustomRotaryView(eCustomRotaryId(function - 2));
    }
    else if (function == FUNCTION_SENDS)
    {
        view.mCondition = IsSendMix();
        view.mValue = CurrentSendLevel();
        view.mLower = LEVEL_ROTARY_LOWER;
        view.mUpper = LEVEL_ROTARY_UPPER;
        view.mCoarse = true;
        view.mDisplay = LOWER_DISPLAY_LEVEL;
        view.mSend = true;
        view.mKey = sChannelStripKey(mMixChannelType, mMixChannelNumber);
    }
    return view;
}

void cStripInputChannel::ShowRotaryView(const sRotaryView& view, cChannelListener* only)
{
    if (!view.mCondition)
    {
        ShowLowerDisplay(only, LOWER_DISPLAY_OFF, 0);
        SetRotaryTypeNameColour(ROTARY_TYPE_NONE, NUMBER_OF_CUSTOM_ROTARIES);
    }
    else
    {
        ShowLowerDisplay(only, view.mDisplay, Segments(view.mLower, view.mUpper, view.mValue, view.mCoarse));
        if (view.mSend)
        {
            SetRotarySendTypeNameColour(view.mKey);
        }
        else
        {
            const ULONG function = RotaryFunction();
            const eCustomRotaryId id =
                function >= 2 && function <= 5 ? eCustomRotaryId(function - 2) : NUMBER_OF_CUSTOM_ROTARIES;
            SetRotaryTypeNameColour(view.mType, id);
        }
    }
    if (only)
    {
        only->SetRotaryColour(mRotaryColour);
        only->SetRotaryFunctionName(mRotaryFunctionName);
        return;
    }
    UpdateListenersRotaryColour();
    UpdateListenersRotaryFunctionName();
}

void cStripInputChannel::Connect(cChannelListener* listener)
{
    cChannelStripControl::Connect(listener);
    listener->SetTop1Text(mAMMActiveInput ? "AmmIp" : "Ip");
    ShowRotaryView(FunctionView(), listener);
    listener->SetGainRotary(mPreAmp);
    UWORD pan = 0;
    GetPanValue(pan);
    listener->SetPanRotary(pan);
    for (int id = 0; id < NUMBER_OF_CUSTOM_ROTARIES; ++id)
    {
        const sRotaryView view = CustomRotaryView(eCustomRotaryId(id));
        const int mode = CustomMode(id);
        // The fixed-range modes are set up whatever their display condition.
        const bool always = mode == 1 || (mode >= 3 && mode <= 7) || mode == 9;
        if (view.mType == ROTARY_TYPE_NONE || mode == 8 || (!always && !view.mCondition))
        {
            continue;
        }
        listener->SetCustomRotaryRange(eCustomRotaryId(id), view.mLower, view.mUpper, view.mCoarse);
        listener->SetCustomRotaryValue(eCustomRotaryId(id), view.mValue);
    }
    ShowMixState(listener, true);
    listener->SetText(GetCurrentTextDisplay());
}

void cStripInputChannel::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE bus)
{
    cChannelStripControl::SelectMixChannel(type, number, bus);
    UpdateListenersPanRotary();
    const ULONG function = RotaryFunction();
    const bool custom = function >= 2 && function <= 5;
    const int mode = custom ? CustomMode(int(function - 2)) : 0;
    if ((custom && mode >= 10 && mode <= 12) || function == FUNCTION_SENDS || function == FUNCTION_PAN)
    {
        ShowRotaryView(FunctionView(), nullptr);
    }
    else
    {
        UpdateListenersRotaryColour();
        UpdateListenersRotaryFunctionName();
    }
    ShowMixState(nullptr, false);
}

void cStripInputChannel::RotaryFunctionChange()
{
    ShowRotaryView(FunctionView(), nullptr);
    ShowFaderOfRotaryFunction();
}

void cStripInputChannel::NewRotaryMode(eCustomRotaryId id)
{
    if (id < CUSTOM_ROTARY_1 || id >= NUMBER_OF_CUSTOM_ROTARIES)
    {
        return;
    }
    const sRotaryView view = CustomRotaryView(id);
    if (view.mType != ROTARY_TYPE_NONE)
    {
        ForListeners(nullptr, [&](cChannelListener* listener)
                     { listener->SetCustomRotaryRange(id, view.mLower, view.mUpper, view.mCoarse); });
        UpdateListenersCustomRotaryValue(id, nullptr, view.mValue);
    }
    if (RotaryFunction() == ULONG(id + 2))
    {
        ShowRotaryView(view, nullptr);
    }
}

void cStripInputChannel::ChannelColoursChanged()
{
    const ULONG function = RotaryFunction();
    if (function >= 2 && function <= 5 && CustomMode(int(function - 2)) == CUSTOM_ROTARY_SEND_LEVEL)
    {
        const sRotaryView view = CustomRotaryView(eCustomRotaryId(function - 2));
        if (view.mCondition)
        {
            SetRotarySendTypeNameColour(view.mKey);
        }
        else
        {
            SetRotaryTypeNameColour(ROTARY_TYPE_NONE, NUMBER_OF_CUSTOM_ROTARIES);
        }
        UpdateListenersRotaryColour();
    }
    else if (function == FUNCTION_SENDS && IsSendMix())
    {
        SetRotarySendTypeNameColour(sChannelStripKey(mMixChannelType, mMixChannelNumber));
        UpdateListenersRotaryColour();
    }
}

void cStripInputChannel::SurfaceGainRotary(UWORD value, cChannelListener* source)
{
    if (!HasPermission(USER_PERMISSION_PREAMP))
    {
        PermissionBlocked();
        return;
    }
    ForListeners(source, [value](cChannelListener* listener) { listener->SetGainRotary(value); });
    SetPreAmp(value);
    UWORD shown = value;
    if (mHasMicPre)
    {
        shown = UWORD((mPreAmpPad ? UWORD(value - PAD_DROP) : value) & 0xFF00);
        UpdateListenersLowerDisplay(LOWER_DISPLAY_GAIN, Segments(MIC_PRE_GAIN_LOWER, MIC_PRE_GAIN_UPPER, value, false));
    }
    else if (mNoGainSource)
    {
        UpdateListenersLowerDisplay(LOWER_DISPLAY_OFF, 0);
        return;
    }
    else
    {
        UpdateListenersLowerDisplay(LOWER_DISPLAY_TRIM, Segments(TRIM_LOWER, TRIM_UPPER, value, false));
    }
    DisplayGainValueText(source, shown);
}

void cStripInputChannel::SurfacePanRotary(UWORD value, cChannelListener* source)
{
    ForListeners(source, [value](cChannelListener* listener) { listener->SetPanRotary(value); });
    const UBYTE bus = CurrentBus();
    if (IsMainPan())
    {
        SetImageControl1(value);
    }
    else if (IsAuxPan())
    {
        mSendPans[bus] = value;
        PublishUWORD(UWORD(P_FIRST_SEND_PAN + bus), value);
    }
    else if (IsMatrixPan())
    {
        mMatrixPans[bus] = value;
        PublishUWORD(UWORD(P_FIRST_MATRIX_PAN + bus), value);
    }
    else
    {
        return;
    }
    UpdateListenersLowerDisplay(LOWER_DISPLAY_PAN, PanSegments(value));
    DisplayPanValueText(source, value);
}

// Wherever the level came from, the selected rotary shows it as a level.
void cStripInputChannel::UpdateSendCustomRotaries(UBYTE bus, bool matrix, UWORD value, eSendLevelSource)
{
    for (int id = 0; id < NUMBER_OF_CUSTOM_ROTARIES; ++id)
    {
        const sRotaryView view = CustomRotaryView(eCustomRotaryId(id));
        if (!view.mSend || !view.mCondition || view.mBus != bus || IsMatrix(view.mKey.mChannelStripType) != matrix)
        {
            continue;
        }
        UpdateListenersCustomRotaryValue(eCustomRotaryId(id), nullptr, value);
        if (RotaryFunction() == ULONG(id + 2))
        {
            UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, LevelSegments(value));
        }
    }
}

void cStripInputChannel::ApplyCustomValue(int mode, UWORD value)
{
    switch (mode)
    {
    case 1:
        mDirectOutLevel = value;
        break;
    case 3:
        mHPFFrequency = value;
        break;
    case 4:
        mLPFFrequency = value;
        break;
    case 5:
        mCompressorThreshold = value;
        break;
    case 6:
        mGateThreshold = value;
        break;
    case 7:
        mGateDepth = value;
        break;
    case 9:
        mAMMPriorityGain = value;
        break;
    default:
        break;
    }
}

void cStripInputChannel::PerformCustomRotaryFunction(eCustomRotaryId id, cChannelListener* source, UWORD value)
{
    if (id < CUSTOM_ROTARY_1 || id >= NUMBER_OF_CUSTOM_ROTARIES || !mBankSwitcherManager)
    {
        return;
    }
    const int mode = CustomMode(id);
    if (mode == CUSTOM_ROTARY_CHANNEL_LEVEL)
    {
        cChannelStripControl::PerformCustomRotaryFunction(id, source, value);
        return;
    }
    const sRotaryView view = CustomRotaryView(id);
    if (!view.mControls)
    {
        return;
    }
    if (view.mPermission >= 0 && !HasPermission(view.mPermission))
    {
        PermissionBlocked();
        return;
    }
    if (!view.mCondition)
    {
        if (mode == 9)
        {
            // The priority snaps back to the stored value.
            UpdateListenersCustomRotaryValue(id, nullptr, mAMMPriorityGain);
        }
        return;
    }
    switch (mode)
    {
    case 2:
        (IsMatrix(view.mKey.mChannelStripType) ? mMatrixLevels : mSendLevels)[view.mBus] = value;
        PublishUWORD(view.mMethod, value);
        break;
    case 10:
        SetMainDivergence(value);
        break;
    case 11:
        SetImageControl2(value);
        break;
    case 12:
        SetStereoWidth(value);
        break;
    default:
        ApplyCustomValue(mode, value);
        PublishUWORD(view.mMethod, value);
        break;
    }
    UpdateListenersLowerDisplay(view.mDisplay, Segments(view.mLower, view.mUpper, value, view.mCoarse));
    if (mode == 3 || mode == 4)
    {
        DisplayFrequencyValueText(source, value);
    }
    else if (mode == 10)
    {
        DisplayDivergenceValueText(source, value);
    }
    else if (mode == 11)
    {
        DisplayFrontRearPanValueText(source, value);
    }
    else if (mode == 12)
    {
        DisplayStereoWidthValueText(source, value);
    }
    else
    {
        DisplayGainValueText(source, value);
    }
    UpdateListenersOtherCustomRotaryValue(id, eCustomRotaryMode(mode), value);
    if (mode == 2 && view.mKey.mChannelStripType == mMixChannelType && view.mBus == CurrentBus())
    {
        ForListeners(nullptr, [value](cChannelListener* listener) { listener->SetSORRotary(value); });
        if (!NoSendsOnFaders())
        {
            UpdateListenersFader(nullptr, value);
        }
    }
}

void cStripInputChannel::StoreAndPublish(UWORD& member, UWORD method, UWORD value)
{
    member = value;
    PublishUWORD(method, value);
}

void cStripInputChannel::NewPreAmpTrimLevel(const cTVNetMessage& message)
{
    mPreAmp = message.GetDataBufferUWORD(0);
    const UWORD value = mPreAmp;
    ForListeners(nullptr, [value](cChannelListener* listener) { listener->SetGainRotary(value); });
    if (RotaryFunction() != FUNCTION_GAIN)
    {
        return;
    }
    if (!mHasMicPre)
    {
        UpdateListenersLowerDisplay(LOWER_DISPLAY_TRIM, Segments(TRIM_LOWER, TRIM_UPPER, value, false));
        SetRotaryTypeNameColour(ROTARY_TYPE_TRIM, NUMBER_OF_CUSTOM_ROTARIES);
    }
    else if (HasPermission(USER_PERMISSION_PREAMP))
    {
        UpdateListenersLowerDisplay(LOWER_DISPLAY_GAIN, Segments(MIC_PRE_GAIN_LOWER, MIC_PRE_GAIN_UPPER, value, false));
        SetRotaryTypeNameColour(ROTARY_TYPE_PREAMP_GAIN, NUMBER_OF_CUSTOM_ROTARIES);
    }
    else
    {
        UpdateListenersLowerDisplay(LOWER_DISPLAY_OFF, 0);
        SetRotaryTypeNameColour(ROTARY_TYPE_NONE, NUMBER_OF_CUSTOM_ROTARIES);
    }
    UpdateListenersRotaryColour();
    UpdateListenersRotaryFunctionName();
}

void cStripInputChannel::NewCustomValue(int mode, UWORD& member, const cTVNetMessage& message)
{
    member = message.GetDataBufferUWORD(0);
    if ((mode == 5 && !CompressorTypeHasSurfaceThresholdControl(mCompressorType)) ||
        (mode == 6 && !GateTypeHasSurfaceThresholdControl(mGateType)))
    {
        return;
    }
    for (int id = 0; id < NUMBER_OF_CUSTOM_ROTARIES; ++id)
    {
        if (CustomMode(id) != mode)
        {
            continue;
        }
        const sRotaryView view = CustomRotaryView(eCustomRotaryId(id));
        UpdateListenersCustomRotaryValue(eCustomRotaryId(id), nullptr, member);
        if (RotaryFunction() != ULONG(id + 2) || (mode == 9 && !view.mCondition))
        {
            continue;
        }
        const eLowerDisplayType display = mode == 9 ? LOWER_DISPLAY_GENERIC : view.mDisplay;
        UpdateListenersLowerDisplay(display, Segments(view.mLower, view.mUpper, member, view.mCoarse));
    }
}
