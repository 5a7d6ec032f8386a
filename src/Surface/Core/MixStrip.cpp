#include "Surface/Core/MixStrip.h"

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

#include <cstdio>

namespace
{
constexpr UWORD THRESHOLD_LOWER = 0x5200;
constexpr UWORD THRESHOLD_UPPER = 0x9200;

UBYTE ThresholdSegments(UWORD value)
{
    return cChannelStripControl::CCValueToSegmentCount(THRESHOLD_LOWER, THRESHOLD_UPPER, value, false);
}
} // namespace

cMixStrip::cMixStrip(const char* name, UWORD parameters, sStripConfig config, cBankSwitcherManager* manager,
                     cReridOdoDiscoveryObjectBase* rackDiscovery, cCX5000ChannelMapperDiscovery* channelMapper,
                     cQSnakeStatusManager* surfaceStatus, cQSnakeStatusManager* rackStatus,
                     cPortBSocketType** socketTypes)
    : cChannelStripControl(name, parameters, false, config, manager, rackDiscovery),
      mChannelMapperDiscovery(channelMapper), mSurfaceQSnakeStatusManager(surfaceStatus),
      mReridOdoQSnakeStatusManager(rackStatus), mPortBSocketTypes(socketTypes)
{
    mTalkbackAssigned = false;
    SetSocketIDString();
}

cMixStrip::~cMixStrip()
{
    Unregister();
}

void cMixStrip::SetBus(UBYTE bus, bool stereo)
{
    mDSPChannel = bus;
    mLinkedDSPChannel = bus;
    mStereo = stereo;
}

void cMixStrip::CreateAssignments()
{
    const int m = GetBusNumber();
    LinkRack("Global Metering Sources", 0, 0x1001, P_METER_SOURCE, 0, ONE_WAY);
    LinkRack(MIX_MIXER, 0, UWORD(0x2000 + m), P_MAIN_LEVEL, 0, TWO_WAY);
    LinkRack(MIX_MIXER, 0, UWORD(0x2040 + m), P_MUTE, 0, TWO_WAY);
    LinkRack(MIX_MIXER, 0, UWORD(0xB002 + m), P_DCA_MUTED, 0, ONE_WAY);
    for (int dca = 0; dca < NUMBER_OF_DCAS; ++dca)
    {
        LinkRack(MIX_MIXER, 0, UWORD(0xA780 + m + 64 * dca), UWORD(P_FIRST_DCA_ASSIGN + dca), 0, TWO_WAY);
    }
    LinkRack(MIX_MIXER, 0, UWORD(0xB042 + m), P_WEDGE_ON, 0, TWO_WAY);
    LinkRack(MIX_MIXER, 0, UWORD(0xB082 + m), P_IEM_ON, 0, TWO_WAY);
    CreateChannelMeterAssignments(0);
    LinkToStrip(METERING_REPEATER, UWORD(0x1689 + m), P_COMP_GR, 0, NO_SYNC, ONE_WAY);
    LinkRack(RACK_SCENE_SAFE_MANAGER, 0, UWORD(0x1088 + m), P_SCENE_SAFE, 0, TWO_WAY);
    LinkRack("Channel Mapper", 0, UWORD(0x10A6 + m), P_TALKBACK, 0, TWO_WAY);
    CreatePreAmpAssignments(0, mChannelMapperDiscovery ? mChannelMapperDiscovery->GetFarEndGigaVNXConnection()
                                                       : GIGAVNX_NOT_CONNECTED);
    if (!IsFXSendStrip())
    {
        const char* compressor = "Compressor, Mix Channel %02d - Intermediate";
        LinkRack(compressor, m + 1, 0x1000, P_COMPRESSOR_THRESHOLD, 0, TWO_WAY);
        LinkRack(compressor, m + 1, 0x1007, P_COMP_ENABLED, 0, ONE_WAY);
        LinkRack(compressor, m + 1, 0x1008, P_COMP_TYPE, 0, ONE_WAY);
        LinkRack("Graphic EQ, Mix Channel %02d - Intermediate", m + 1, 0x1002, P_GEQ_TYPE, 0, ONE_WAY);
    }
}

void cMixStrip::CreateChannelMeterAssignments(UBYTE remove)
{
    const int m = GetBusNumber();
    LinkToStrip(METERING_REPEATER, UWORD(mMeterSourceBase + m), P_METER_MONO_LEFT, remove, NO_SYNC, ONE_WAY);
    LinkToStrip(METERING_REPEATER, UWORD(0x1D5B + m), P_PEAK_MONO_LEFT, remove, true, ONE_WAY);
    if (mStereo)
    {
        LinkToStrip(METERING_REPEATER, UWORD(mMeterSourceBase + m + 1), P_METER_RIGHT, remove, NO_SYNC, ONE_WAY);
        LinkToStrip(METERING_REPEATER, UWORD(0x1D5C + m), P_PEAK_RIGHT, remove, true, ONE_WAY);
    }
}

void cMixStrip::CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber)
{
    LinkRack(MIX_MIXER, 0, UWORD(0xA280 + 10 * GetBusNumber() + paflNumber), P_PAFL, remove, TWO_WAY);
}

void cMixStrip::CreateMatrixAssignments()
{
    if (!mReridOdoDiscovery)
    {
        return;
    }
    const sMixerConfigurationSettings& mixer = mReridOdoDiscovery->GetMixerConfiguration();
    const int m = GetBusNumber();
    auto link = [&](int t, bool stereo)
    {
        if (t >= NUMBER_OF_BUSES)
        {
            return;
        }
        const int x = 64 * m + t;
        LinkRack(MIX_MIXER, 0, UWORD(0x8280 + x), UWORD(P_FIRST_MATRIX_LEVEL + t), 0, TWO_WAY);
        LinkRack(MIX_MIXER, 0, UWORD(0x6280 + x), UWORD(P_FIRST_MATRIX_ON + t), 0, TWO_WAY);
        LinkRack(MIX_MIXER, 0, UWORD(0x7280 + x), UWORD(P_FIRST_MATRIX_PRE + t), 0, TWO_WAY);
        if (stereo)
        {
            LinkRack(MIX_MIXER, 0, UWORD(0x9280 + x), UWORD(P_FIRST_MATRIX_PAN + t), 0, TWO_WAY);
        }
    };
    ForEachMatrixBus(mixer, link);
}

void cMixStrip::SetSocketIDString()
{
    SocketIDText(mChannelMapperDiscovery, GetStripType(), GetStripNumber(), mStereo, mSocketIDText);
}

void cMixStrip::SocketIDText(const cCX5000ChannelMapperDiscovery* mapper, eChannelStripType type, UBYTE number,
                             bool stereo, char (&text)[TEXT_SIZE])
{
    std::snprintf(text, sizeof(text), "      ");
    if (!mapper)
    {
        return;
    }
    const sAudioSource own(cChannelMapperBase::TranslateChannelStripTypeToAudioSourceType(type),
                           UWORD(stereo ? 2 * number : number));
    struct sList
    {
        const sAudioSource* mEntries;
        int mFirst;
        int mLast;
        const char* mFormat;
        int mOffset;
        bool mSlash;
    };
    const sList lists[] = {
        {mapper->GetLocalOutputs(), 0, 31, "R-%d%s", 1, true},
        {mapper->GetQSnakeOutputs(0), 0, 31, "EX1-%d%s", 1, false},
        {mapper->GetQSnakeOutputs(1), 0, 31, "EX3-%d%s", 1, false},
        {mapper->GetGVNXOutputs(), 0, 13, "S-%d%s", 1, true},
        {mapper->GetGVNXOutputs(), 16, 47, "EX5-%d%s", -15, false},
        {mapper->GetPMXOutputs(), 0, 39, "M-%d%s", 1, false},
    };
    for (const sList& list : lists)
    {
        for (int entry = list.mFirst; entry <= list.mLast; ++entry)
        {
            if (list.mEntries[entry] == own)
            {
                std::snprintf(text, sizeof(text), list.mFormat, entry + list.mOffset, stereo && list.mSlash ? "/" : "");
                return;
            }
        }
    }
}

void cMixStrip::UsePreAmp(const char* prefix, const char* format, int number)
{
    mHasMicPre = true;
    char text[PATH_SIZE];
    std::snprintf(text, sizeof(text), format, number);
    std::snprintf(mPreAmpName, sizeof(mPreAmpName), "%s%s", prefix, text);
    std::snprintf(text, sizeof(text), format, number + 1);
    std::snprintf(mRightPreAmpName, sizeof(mRightPreAmpName), "%s%s", prefix, text);
}

void cMixStrip::LinkSurfacePreAmps(const sAudioSource& source, UBYTE remove)
{
    mHasMicPre = false;
    mPreAmpSafeLinked = false;
    const int s = source.mSourceNumber;
    const sAudioSource own(SOURCE_GVNX_INPUT, UWORD(s));
    if (s <= 7)
    {
        UsePreAmp("", "Surface Analogue Input, Number %02d", s + 1);
        if (s > 6)
        {
            mRightPreAmpName[0] = 0;
        }
        LinkSocketSafe("", SURFACE_SCENE_SAFE_MANAGER, 0x1020, s, remove);
    }
    else if (s >= 12 && s <= 43)
    {
        if (mSurfaceQSnakeStatusManager && mSurfaceQSnakeStatusManager->IsAnalogueInputCard(own))
        {
            UsePreAmp("", "Surface QSnake Analogue Input, Number %02d", s - 11);
            LinkSocketSafe("", SURFACE_SCENE_SAFE_MANAGER, 0x1028, s - 12, remove);
        }
        else if (mSurfaceQSnakeStatusManager && mSurfaceQSnakeStatusManager->IsDigitalInputCard(own))
        {
            LinkSocketSafe("", SURFACE_SCENE_SAFE_MANAGER, 0x1028, s - 12, remove);
        }
    }
    else if (s >= 44 && s <= 299)
    {
        const bool slot4 = s <= 171;
        const int socket = s - (slot4 ? 44 : 172);
        const cPortBSocketType* types = mPortBSocketTypes ? mPortBSocketTypes[slot4 ? 3 : 4] : nullptr;
        const UBYTE type = types ? types->GetSocketType(socket) : 0;
        const UWORD base = slot4 ? 0x1048 : 0x10C8;
        if (type == 2 || type == 3)
        {
            UsePreAmp("",
                      slot4 ? "Surface Port B QSnake Analogue Input, Slot 4, Number %02d"
                            : "Surface Port B QSnake Analogue Input, Slot 5 Number %02d",
                      socket + 1);
            LinkSocketSafe("", SURFACE_SCENE_SAFE_MANAGER, base, socket, remove);
        }
        else if (type == 1)
        {
            LinkSocketSafe("", SURFACE_SCENE_SAFE_MANAGER, base, socket, remove);
        }
    }
}

void cMixStrip::ResolveRackPreAmp(const sAudioSource& source, eGigaVNXConnection connection, UBYTE remove)
{
    const int s = source.mSourceNumber;
    const char* prefix = RackPrefix();
    switch (source.mSourceType)
    {
    case SOURCE_RERIDODO_INPUT:
        if (s < 64)
        {
            UsePreAmp(prefix, "ReridOdo Analogue Input, Number %02d", s + 1);
            LinkSocketSafe(prefix, RACK_SCENE_SAFE_MANAGER, 0x1118, s, remove);
        }
        break;
    case SOURCE_GVNX_INPUT:
        if (connection == GIGAVNX_PORT_1)
        {
            LinkSurfacePreAmps(source, remove);
        }
        break;
    case SOURCE_IO_MODULE_1_INPUT:
    case SOURCE_IO_MODULE_2_INPUT:
    case SOURCE_IO_MODULE_3_INPUT:
    {
        if (ULONG(connection) == ULONG(source.mSourceType))
        {
            LinkSurfacePreAmps(source, remove);
            break;
        }
        const int slot = int(source.mSourceType) - SOURCE_IO_MODULE_1_INPUT;
        const cPortBSocketType* types = mPortBSocketTypes ? mPortBSocketTypes[slot] : nullptr;
        const UBYTE type = types ? types->GetSocketType(s) : 0;
        if (type == 2 || type == 3)
        {
            UsePreAmp(prefix, RACK_SLOT_PREAMPS[slot], s + 1);
            LinkSocketSafe(prefix, RACK_SCENE_SAFE_MANAGER, RACK_SLOT_SAFE_BASES[slot], s, remove);
        }
        else if (type == 1)
        {
            LinkSocketSafe(prefix, RACK_SCENE_SAFE_MANAGER, RACK_SLOT_SAFE_BASES[slot], s, remove);
        }
        break;
    }
    case SOURCE_QSNAKE_1_INPUT:
    case SOURCE_QSNAKE_2_INPUT:
    {
        if (s > 31 || !mReridOdoQSnakeStatusManager)
        {
            break;
        }
        const bool second = source.mSourceType == SOURCE_QSNAKE_2_INPUT;
        const UWORD base = second ? 0x1178 : 0x1158;
        if (mReridOdoQSnakeStatusManager->IsAnalogueInputCard(source))
        {
            UsePreAmp(prefix, "ReridOdo QSnake Analogue Input, Number %02d", s + (second ? 33 : 1));
            LinkSocketSafe(prefix, RACK_SCENE_SAFE_MANAGER, base, s, remove);
        }
        else if (mReridOdoQSnakeStatusManager->IsDigitalInputCard(source))
        {
            LinkSocketSafe(prefix, RACK_SCENE_SAFE_MANAGER, base, s, remove);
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
        mNoExternalInput = true;
        break;
    default:
        TRACE_ERROR("Invalid source type AudioSource.mSourceType = %d", int(source.mSourceType));
        mNoExternalInput = true;
        break;
    }
}

void cMixStrip::CreatePreAmpAssignments(UBYTE remove, eGigaVNXConnection connection)
{
    mNoExternalInput = false;
    mHasMicPre = false;
    mPreAmpSafeLinked = false;
    mPreAmpName[0] = 0;
    mRightPreAmpName[0] = 0;
    if (!mChannelMapperDiscovery)
    {
        mNoExternalInput = true;
        return;
    }
    ResolveRackPreAmp(mChannelMapperDiscovery->GetExternalAudioSourceFromMixNumber(GetBusNumber()), connection, remove);
    if (mNoExternalInput)
    {
        return;
    }
    if (mHasMicPre)
    {
        LinkPreAmpPair(mPreAmpName, mStereo ? mRightPreAmpName : "", remove);
    }
    else if (mReridOdoDiscovery)
    {
        const sMixerConfigurationSettings& mixer = mReridOdoDiscovery->GetMixerConfiguration();
        char name[PATH_SIZE];
        std::snprintf(name, sizeof(name), "%sDigital Attenuator, %s Channel %02d %s", RackPrefix(),
                      mixer.GetChannelStripTypeNameFromMixNumber(GetBusNumber()),
                      mixer.GetChannelStripTypeNumberFromMixNumber(GetBusNumber()) + 1, mStereo ? "Left" : "");
        LinkToStrip(name, 0x1000, P_PREAMP, remove, true, TWO_WAY);
    }
    if (remove == 0)
    {
        UpdateListenersGainRotaryRange();
    }
}

void cMixStrip::LinkExternalInput(UBYTE bus, UBYTE remove)
{
    if (bus != GetBusNumber())
    {
        return;
    }
    CreatePreAmpAssignments(remove, mChannelMapperDiscovery ? mChannelMapperDiscovery->GetFarEndGigaVNXConnection()
                                                            : GIGAVNX_NOT_CONNECTED);
    if (mNoExternalInput)
    {
        ShowNoGainSource();
    }
}

void cMixStrip::SetCompressorThreshold(UWORD value)
{
    mCompressorThreshold = value;
    PublishUWORD(P_COMPRESSOR_THRESHOLD, value);
}

void cMixStrip::SetOutputBalance(UWORD value)
{
    mOutputBalance = value;
    PublishUWORD(P_OUTPUT_BALANCE, value);
}

bool cMixStrip::SetMatrixPan(UWORD value, UBYTE bus)
{
    if (bus >= NUMBER_OF_BUSES)
    {
        return false;
    }
    mMatrixPan[bus] = value;
    PublishUWORD(UWORD(P_FIRST_MATRIX_PAN + bus), value);
    return true;
}

void cMixStrip::SetMatrixFlag(bool* flags, UWORD first, bool on, UBYTE bus)
{
    if (bus < NUMBER_OF_BUSES && flags[bus] != on)
    {
        flags[bus] = on;
        PublishUBYTE(UWORD(first + bus), BoolToUBYTE(on));
    }
}

void cMixStrip::SetMatrixAssign(bool on, UBYTE bus)
{
    SetMatrixFlag(mMatrixOn, P_FIRST_MATRIX_ON, on, bus);
}

void cMixStrip::SetMatrixPre(bool on, UBYTE bus)
{
    SetMatrixFlag(mMatrixPre, P_FIRST_MATRIX_PRE, on, bus);
}

void cMixStrip::SetMatrixGain(UWORD gain, UBYTE bus)
{
    if (bus < NUMBER_OF_BUSES)
    {
        mMatrixLevel[bus] = gain;
        PublishUWORD(UWORD(P_FIRST_MATRIX_LEVEL + bus), gain);
    }
}

bool cMixStrip::ChannelHasMatrixSend() const
{
    switch (GetStripType())
    {
    case INPUT_CHANNEL:
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MAIN_CHANNEL:
    case FX_RETURN_CHANNEL:
        return true;
    default:
        return false;
    }
}

bool cMixStrip::ChannelHasAuxSend() const
{
    const eChannelStripType type = GetStripType();
    return type == INPUT_CHANNEL || type == MONO_GROUP_CHANNEL || type == STEREO_GROUP_CHANNEL ||
           type == FX_RETURN_CHANNEL;
}

void cMixStrip::ToggleMatrixOn()
{
    const UBYTE bus = SelectedBus();
    mMatrixOn[bus] = !mMatrixOn[bus];
    PublishUBYTE(UWORD(P_FIRST_MATRIX_ON + bus), BoolToUBYTE(mMatrixOn[bus]));
    UpdateListenersOnIcon(mMatrixOn[bus]);
}

void cMixStrip::ToggleMatrixPre()
{
    const UBYTE bus = SelectedBus();
    mMatrixPre[bus] = !mMatrixPre[bus];
    PublishUBYTE(UWORD(P_FIRST_MATRIX_PRE + bus), BoolToUBYTE(mMatrixPre[bus]));
    const bool on = mMatrixPre[bus];
    ForListeners(nullptr, [on](cChannelListener* listener) { listener->SetPreIcon(on); });
}

void cMixStrip::NewMeterSource(UBYTE type)
{
    UWORD base = 0;
    switch (type)
    {
    case 10:
        base = 0x1489;
        break;
    case 12:
        base = 0x1509;
        break;
    case 13:
        base = 0x1549;
        break;
    case 14:
        base = 0x1589;
        break;
    case 15:
        base = 0x15C9;
        break;
    case 16:
        base = 0x1609;
        break;
    default:
        TRACE_ERROR("Invalid meter type %d", type);
        return;
    }
    if (base == mMeterSourceBase)
    {
        return;
    }
    CreateChannelMeterAssignments(1);
    mMeterSourceBase = base;
    CreateChannelMeterAssignments(0);
}

void cMixStrip::EntrypointMessage(cTVNetMessage& message)
{
    const UWORD method = message.mMethod;
    const bool handled = method == P_PREAMP || method == P_PREAMP_PAD || method == P_COMPRESSOR_THRESHOLD ||
                         (method >= P_FIRST_MATRIX_ON && method <= P_METER_SOURCE);
    if (!handled)
    {
        cChannelStripControl::EntrypointMessage(message);
        return;
    }
    const bool word = method == P_PREAMP || method == P_COMPRESSOR_THRESHOLD || method == P_OUTPUT_BALANCE ||
                      (method >= P_FIRST_MATRIX_LEVEL && method < P_TALKBACK);
    if (!HasParameterData(message, word ? 2 : 1, GetName()))
    {
        return;
    }
    const UBYTE byte = message.GetDataBufferUBYTE(0);
    const UWORD value = word ? message.GetDataBufferUWORD(0) : 0;
    const UBYTE t = UBYTE(method - P_FIRST_MATRIX_ON) % NUMBER_OF_BUSES;
    const bool selectedMatrix = mMixChannelType == GetMixType(t) && mMixChannelByte == t;
    if (method == P_PREAMP)
    {
        NewPreAmpValue(value);
    }
    else if (method == P_PREAMP_PAD)
    {
        mPreAmpPad = byte != 0;
    }
    else if (method == P_COMPRESSOR_THRESHOLD)
    {
        NewCompressorThreshold(value);
    }
    else if (method < P_FIRST_MATRIX_PRE)
    {
        mMatrixOn[t] = byte != 0;
        if (selectedMatrix)
        {
            UpdateListenersOnIcon(mMatrixOn[t]);
        }
    }
    else if (method < P_FIRST_MATRIX_LEVEL)
    {
        mMatrixPre[t] = byte != 0;
        if (selectedMatrix)
        {
            const bool on = mMatrixPre[t];
            ForListeners(nullptr, [on](cChannelListener* listener) { listener->SetPreIcon(on); });
        }
    }
    else if (method < P_FIRST_MATRIX_PAN)
    {
        NewMatrixLevel(t, value);
    }
    else if (method < P_TALKBACK)
    {
        NewMatrixPan(t, value);
    }
    else if (method == P_TALKBACK)
    {
        mTalkbackAssigned = byte != 0;
        if (mBankSwitcherManager && mBankSwitcherManager->GetTalkbackAssign())
        {
            const bool on = mTalkbackAssigned;
            ForListeners(nullptr, [on](cChannelListener* listener) { listener->SetMix(on); });
        }
    }
    else if (method == P_OUTPUT_BALANCE)
    {
        mOutputBalance = value;
        if (mMixChannelType != STEREO_MATRIX_CHANNEL)
        {
            ForListeners(nullptr, [value](cChannelListener* listener) { listener->SetPanRotary(value); });
            if (RotaryFunction() == FUNCTION_PAN)
            {
                UpdateListenersLowerDisplay(LOWER_DISPLAY_PAN, PanSegments(value));
            }
        }
    }
    else
    {
        NewMeterSource(byte);
    }
}

void cMixStrip::NewPreAmpValue(UWORD value)
{
    mPreAmp = value;
    ForListeners(nullptr, [value](cChannelListener* listener) { listener->SetGainRotary(value); });
    if (RotaryFunction() != FUNCTION_GAIN)
    {
        return;
    }
    if (mHasMicPre)
    {
        UpdateListenersLowerDisplay(LOWER_DISPLAY_GAIN,
                                    CCValueToSegmentCount(MIC_PRE_GAIN_LOWER, MIC_PRE_GAIN_UPPER, value, false));
        SetRotaryTypeNameColour(ROTARY_TYPE_PREAMP_GAIN, NUMBER_OF_CUSTOM_ROTARIES);
    }
    else
    {
        UpdateListenersLowerDisplay(LOWER_DISPLAY_TRIM, CCValueToSegmentCount(TRIM_LOWER, TRIM_UPPER, value, false));
        SetRotaryTypeNameColour(ROTARY_TYPE_TRIM, NUMBER_OF_CUSTOM_ROTARIES);
    }
    UpdateListenersRotaryColour();
    UpdateListenersRotaryFunctionName();
}

void cMixStrip::UpdateMatrixCustomRotaries(UBYTE bus, UWORD value, bool selectedDisplay)
{
    for (int id = 0; id < NUMBER_OF_CUSTOM_ROTARIES; ++id)
    {
        UBYTE keyBus = 0;
        if (!CustomMatrixBus(id, keyBus) || keyBus != bus)
        {
            continue;
        }
        UpdateListenersCustomRotaryValue(eCustomRotaryId(id), nullptr, value);
        if (selectedDisplay && RotaryFunction() == ULONG(id + 2))
        {
            UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, LevelSegments(value));
        }
    }
}

void cMixStrip::NewMatrixLevel(UBYTE bus, UWORD value)
{
    mMatrixLevel[bus] = value;
    if (mMixChannelType == GetMixType(bus) && mMixChannelByte == bus)
    {
        if (!NoSendsOnFaders() && RotaryFunction() != FUNCTION_SENDS)
        {
            UpdateListenersFader(nullptr, value);
        }
        ForListeners(nullptr, [value](cChannelListener* listener) { listener->SetSORRotary(value); });
        if (RotaryFunction() == FUNCTION_SENDS)
        {
            UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, LevelSegments(value));
        }
    }
    UpdateMatrixCustomRotaries(bus, value, true);
}

void cMixStrip::NewMatrixPan(UBYTE bus, UWORD value)
{
    mMatrixPan[bus] = value;
    if (mMixChannelType != GetMixType(bus) || mMixChannelByte != bus)
    {
        return;
    }
    ForListeners(nullptr, [value](cChannelListener* listener) { listener->SetPanRotary(value); });
    if (RotaryFunction() == FUNCTION_PAN)
    {
        UpdateListenersLowerDisplay(LOWER_DISPLAY_PAN, PanSegments(value));
    }
}

void cMixStrip::NewCompressorThreshold(UWORD value)
{
    mCompressorThreshold = value;
    if (!CompressorTypeHasSurfaceThresholdControl(mCompressorType))
    {
        return;
    }
    for (int id = 0; id < NUMBER_OF_CUSTOM_ROTARIES; ++id)
    {
        if (CustomMode(id) != 5)
        {
            continue;
        }
        UpdateListenersCustomRotaryValue(eCustomRotaryId(id), nullptr, value);
        if (RotaryFunction() == ULONG(id + 2))
        {
            UpdateListenersLowerDisplay(LOWER_DISPLAY_GENERIC, ThresholdSegments(value));
        }
    }
}

int cMixStrip::CustomMode(int id) const
{
    return mBankSwitcherManager ? int(mBankSwitcherManager->GetCustomRotaryMode(eCustomRotaryId(id))) : 0;
}

bool cMixStrip::CustomMatrixBus(int id, UBYTE& bus) const
{
    if (CustomMode(id) != CUSTOM_ROTARY_SEND_LEVEL || !ChannelHasMatrixSend() || !mReridOdoDiscovery)
    {
        return false;
    }
    const sChannelStripKey key = mBankSwitcherManager->GetCustomRotaryChannelStripKey(eCustomRotaryId(id));
    const sMixerConfigurationSettings& mixer = mReridOdoDiscovery->GetMixerConfiguration();
    if (!IsMatrix(key.mChannelStripType) || !mixer.DoesMixChannelExist(key))
    {
        return false;
    }
    bus = mixer.GetBusNumberForMix(key);
    return bus < NUMBER_OF_BUSES;
}

void cMixStrip::ShowRotaryLabel(cChannelListener* only)
{
    if (only)
    {
        only->SetRotaryColour(mRotaryColour);
        only->SetRotaryFunctionName(mRotaryFunctionName);
        return;
    }
    UpdateListenersRotaryColour();
    UpdateListenersRotaryFunctionName();
}

void cMixStrip::ShowFaderValue(cChannelListener* only, UWORD value)
{
    if (only)
    {
        only->SetFader(value);
        return;
    }
    UpdateListenersFader(nullptr, value);
}

void cMixStrip::ShowPanRotaryView(cChannelListener* only)
{
    UWORD pan = 0;
    if (GetPanValue(pan))
    {
        ShowLowerDisplay(only, LOWER_DISPLAY_PAN, PanSegments(pan));
        SetRotaryTypeNameColour(IsBalance() ? ROTARY_TYPE_BALANCE : ROTARY_TYPE_PAN, NUMBER_OF_CUSTOM_ROTARIES);
    }
    else
    {
        ShowLowerDisplay(only, LOWER_DISPLAY_OFF, 0);
        SetRotaryTypeNameColour(ROTARY_TYPE_NONE, NUMBER_OF_CUSTOM_ROTARIES);
    }
}

void cMixStrip::ShowPanFunction()
{
    if (RotaryFunction() == FUNCTION_PAN)
    {
        ShowPanRotaryView(nullptr);
        ShowRotaryLabel(nullptr);
    }
}

void cMixStrip::ShowOwnLevel(cChannelListener* only, eChannelStripShiftMode mode)
{
    mFaderOnMainLevel = true;
    auto show = [mode](cChannelListener* listener)
    {
        listener->SetMixChannelIcon(MAIN_CHANNEL);
        listener->SetOnIcon(false);
        listener->SetMixAssignMode(mode);
        listener->SetPreIcon(false);
        listener->SetPrePostMode(mode);
    };
    if (only)
    {
        show(only);
    }
    else
    {
        ForListeners(nullptr, show);
    }
    ShowFaderValue(only, mMainGain);
}

// The rotary's lower display and type for the current rotary function.
void cMixStrip::ShowMixRotaryView(cChannelListener* only)
{
    const ULONG function = RotaryFunction();
    auto none = [&]
    {
        ShowLowerDisplay(only, LOWER_DISPLAY_OFF, 0);
        SetRotaryTypeNameColour(ROTARY_TYPE_NONE, NUMBER_OF_CUSTOM_ROTARIES);
    };
    if (function == FUNCTION_GAIN)
    {
        if (mNoExternalInput)
        {
            none();
        }
        else if (mHasMicPre)
        {
            ShowLowerDisplay(only, LOWER_DISPLAY_GAIN,
                             CCValueToSegmentCount(MIC_PRE_GAIN_LOWER, MIC_PRE_GAIN_UPPER, mPreAmp, false));
            SetRotaryTypeNameColour(ROTARY_TYPE_PREAMP_GAIN, NUMBER_OF_CUSTOM_ROTARIES);
        }
        else
        {
            ShowLowerDisplay(only, LOWER_DISPLAY_TRIM, CCValueToSegmentCount(TRIM_LOWER, TRIM_UPPER, mPreAmp, false));
            SetRotaryTypeNameColour(ROTARY_TYPE_TRIM, NUMBER_OF_CUSTOM_ROTARIES);
        }
    }
    else if (function == FUNCTION_PAN)
    {
        ShowPanRotaryView(only);
    }
    else if (function == FUNCTION_SENDS)
    {
        if (ChannelHasMatrixSend() && IsMatrixMix())
        {
            ShowLowerDisplay(only, LOWER_DISPLAY_LEVEL, LevelSegments(mMatrixLevel[SelectedBus()]));
            SetRotarySendTypeNameColour(sChannelStripKey(mMixChannelType, mMixChannelNumber));
        }
        else
        {
            none();
        }
    }
    else if (function >= 2 && function <= 5)
    {
        const int id = int(function - 2);
        const int mode = CustomMode(id);
        UBYTE bus = 0;
        if (mode == CUSTOM_ROTARY_SEND_LEVEL && CustomMatrixBus(id, bus))
        {
            ShowLowerDisplay(only, LOWER_DISPLAY_LEVEL, LevelSegments(mMatrixLevel[bus]));
            SetRotarySendTypeNameColour(mBankSwitcherManager->GetCustomRotaryChannelStripKey(eCustomRotaryId(id)));
        }
        else if (mode == CUSTOM_ROTARY_CHANNEL_LEVEL)
        {
            SetRotaryTypeNameColour(ROTARY_TYPE_CHANNEL_LEVEL, eCustomRotaryId(id));
            ShowLowerDisplay(only, LOWER_DISPLAY_LEVEL, LevelSegments(mMainGain));
        }
        else if (mode == 5 && !IsFXSendStrip() && CompressorTypeHasSurfaceThresholdControl(mCompressorType))
        {
            ShowLowerDisplay(only, LOWER_DISPLAY_GENERIC, ThresholdSegments(mCompressorThreshold));
            SetRotaryTypeNameColour(ROTARY_TYPE_THRESHOLD, eCustomRotaryId(id));
        }
        else
        {
            none();
        }
    }
    else
    {
        none();
    }
}

void cMixStrip::Connect(cChannelListener* listener)
{
    cChannelStripControl::Connect(listener);
    ShowMixRotaryView(listener);
    ShowRotaryLabel(listener);
    listener->SetGainRotary(mPreAmp);
    UWORD pan = 0;
    GetPanValue(pan);
    listener->SetPanRotary(pan);
    for (int id = 0; id < NUMBER_OF_CUSTOM_ROTARIES; ++id)
    {
        UBYTE bus = 0;
        if (CustomMatrixBus(id, bus))
        {
            listener->SetCustomRotaryRange(eCustomRotaryId(id), LEVEL_ROTARY_LOWER, LEVEL_ROTARY_UPPER, true);
            listener->SetCustomRotaryValue(eCustomRotaryId(id), mMatrixLevel[bus]);
        }
        else if (CustomMode(id) == 5 && !IsFXSendStrip() && CompressorTypeHasSurfaceThresholdControl(mCompressorType))
        {
            listener->SetCustomRotaryRange(eCustomRotaryId(id), THRESHOLD_LOWER, THRESHOLD_UPPER, false);
            listener->SetCustomRotaryValue(eCustomRotaryId(id), mCompressorThreshold);
        }
    }
    const UBYTE bus = SelectedBus();
    const eChannelStripType type = mMixChannelType;
    if (IsMatrixMix())
    {
        listener->SetMixChannelIcon(type);
        listener->SetOnIcon(mMatrixOn[bus]);
        mFaderOnMainLevel = NoSendsOnFaders() || RotaryFunction() == FUNCTION_SENDS;
        listener->SetFader(mFaderOnMainLevel ? mMainGain : mMatrixLevel[bus]);
        listener->SetPreIcon(mMatrixPre[bus]);
        const eChannelStripShiftMode mode = IsSelectedMix() ? SHIFT_MODE_ON : SHIFT_MODE_OFF;
        listener->SetMixAssignMode(mode);
        listener->SetPrePostMode(mode);
        listener->SetSORRotary(mMatrixLevel[bus]);
    }
    else if (type == DCA_CHANNEL || type == MONO_WEDGE_CHANNEL || type == STEREO_IEM_CHANNEL)
    {
        listener->SetMixChannelIcon(type);
        mFaderOnMainLevel = true;
        listener->SetOnIcon(type == DCA_CHANNEL          ? GetDCAAssign(bus)
                            : type == MONO_WEDGE_CHANNEL ? mWedgeAssign
                                                         : mIEMAssign);
        listener->SetMixAssignMode(SHIFT_MODE_OFF);
        listener->SetFader(mMainGain);
        listener->SetPreIcon(false);
        listener->SetPrePostMode(SHIFT_MODE_HIDDEN);
    }
}

void cMixStrip::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE bus)
{
    cChannelStripControl::SelectMixChannel(type, number, bus);
    if (RotaryFunction() == FUNCTION_SENDS && !IsFXSendStrip() && !IsMatrix(GetStripType()))
    {
        ShowMixRotaryView(nullptr);
        ShowRotaryLabel(nullptr);
    }
    const UBYTE selected = SelectedBus();
    if (IsMatrixMix())
    {
        mFaderOnMainLevel = !ChannelHasMatrixSend() || NoSendsOnFaders() || RotaryFunction() == FUNCTION_SENDS;
        const UWORD level = mMatrixLevel[selected];
        const bool on = mMatrixOn[selected];
        const bool pre = mMatrixPre[selected];
        const eChannelStripShiftMode mode = IsSelectedMix() ? SHIFT_MODE_ON : SHIFT_MODE_OFF;
        ForListeners(nullptr,
                     [&](cChannelListener* listener)
                     {
                         listener->SetMixChannelIcon(type);
                         listener->SetOnIcon(on);
                         listener->SetPreIcon(pre);
                         listener->SetMixAssignMode(mode);
                         listener->SetPrePostMode(mode);
                         listener->SetSORRotary(level);
                     });
        ShowFaderValue(nullptr, mFaderOnMainLevel ? mMainGain : level);
    }
    else if (type == DCA_CHANNEL || type == MONO_WEDGE_CHANNEL || type == STEREO_IEM_CHANNEL)
    {
        mFaderOnMainLevel = true;
        const bool on = type == DCA_CHANNEL          ? GetDCAAssign(selected)
                        : type == MONO_WEDGE_CHANNEL ? mWedgeAssign
                                                     : mIEMAssign;
        ForListeners(nullptr,
                     [&](cChannelListener* listener)
                     {
                         listener->SetMixChannelIcon(type);
                         listener->SetOnIcon(on);
                         listener->SetMixAssignMode(SHIFT_MODE_OFF);
                         listener->SetPreIcon(false);
                         listener->SetPrePostMode(SHIFT_MODE_HIDDEN);
                     });
        ShowFaderValue(nullptr, mMainGain);
    }
}

void cMixStrip::RotaryFunctionChange()
{
    ShowMixRotaryView(nullptr);
    ShowRotaryLabel(nullptr);
    if (RotaryFunction() == FUNCTION_SENDS)
    {
        mFaderOnMainLevel = true;
        UpdateListenersFader(nullptr, mMainGain);
        return;
    }
    if (IsFXSendStrip() || IsMatrix(GetStripType()) || NoSendsOnFaders())
    {
        return;
    }
    if (IsMatrixMix())
    {
        mFaderOnMainLevel = false;
        UpdateListenersFader(nullptr, mMatrixLevel[SelectedBus()]);
    }
}

void cMixStrip::NewRotaryMode(eCustomRotaryId id)
{
    if (id < CUSTOM_ROTARY_1 || id >= NUMBER_OF_CUSTOM_ROTARIES)
    {
        return;
    }
    const int mode = CustomMode(id);
    UBYTE bus = 0;
    if (mode == CUSTOM_ROTARY_CHANNEL_LEVEL)
    {
        ForListeners(nullptr, [id](cChannelListener* listener)
                     { listener->SetCustomRotaryRange(id, LEVEL_ROTARY_LOWER, LEVEL_ROTARY_UPPER, true); });
        UpdateListenersCustomRotaryValue(id, nullptr, mMainGain);
    }
    else if (mode == 5 && !IsFXSendStrip() && CompressorTypeHasSurfaceThresholdControl(mCompressorType))
    {
        ForListeners(nullptr, [id](cChannelListener* listener)
                     { listener->SetCustomRotaryRange(id, THRESHOLD_LOWER, THRESHOLD_UPPER, false); });
        UpdateListenersCustomRotaryValue(id, nullptr, mCompressorThreshold);
    }
    else if (CustomMatrixBus(id, bus))
    {
        ForListeners(nullptr, [id](cChannelListener* listener)
                     { listener->SetCustomRotaryRange(id, LEVEL_ROTARY_LOWER, LEVEL_ROTARY_UPPER, true); });
        UpdateListenersCustomRotaryValue(id, nullptr, mMatrixLevel[bus]);
    }
    if (RotaryFunction() == ULONG(id + 2))
    {
        ShowMixRotaryView(nullptr);
        ShowRotaryLabel(nullptr);
    }
}

void cMixStrip::NoSendsOnFadersChanged()
{
    if (NoSendsOnFaders())
    {
        mFaderOnMainLevel = true;
        UpdateListenersFader(nullptr, mMainGain);
    }
    else if (RotaryFunction() != FUNCTION_SENDS && IsMatrixMix() && ChannelHasMatrixSend())
    {
        mFaderOnMainLevel = false;
        UpdateListenersFader(nullptr, mMatrixLevel[SelectedBus()]);
    }
}

void cMixStrip::ChannelColoursChanged()
{
    const ULONG function = RotaryFunction();
    const eChannelStripType own = GetStripType();
    const bool sourceStrip =
        own == INPUT_CHANNEL || own == MONO_GROUP_CHANNEL || own == STEREO_GROUP_CHANNEL || own == FX_RETURN_CHANNEL;
    auto isSend = [](eChannelStripType type) { return type >= MONO_AUX_CHANNEL && type <= STEREO_FX_SEND_CHANNEL; };
    bool changed = false;
    if (function >= 2 && function <= 5 && CustomMode(int(function - 2)) == CUSTOM_ROTARY_SEND_LEVEL &&
        mReridOdoDiscovery)
    {
        const sChannelStripKey key =
            mBankSwitcherManager->GetCustomRotaryChannelStripKey(eCustomRotaryId(function - 2));
        const eChannelStripType keyType = key.mChannelStripType;
        const bool bus = (keyType >= MONO_GROUP_CHANNEL && keyType <= MAIN_CHANNEL) || IsMatrix(keyType);
        bool take = bus && mReridOdoDiscovery->GetMixerConfiguration().DoesMixChannelExist(key);
        if (take && !sourceStrip)
        {
            const bool busOrMain = own == MONO_AUX_CHANNEL || own == STEREO_AUX_CHANNEL || own == MAIN_CHANNEL;
            take = busOrMain ? !isSend(key.mChannelStripType)
                             : !isSend(key.mChannelStripType) && !IsMatrix(key.mChannelStripType);
        }
        take ? SetRotarySendTypeNameColour(key) : SetRotaryTypeNameColour(ROTARY_TYPE_NONE, NUMBER_OF_CUSTOM_ROTARIES);
        changed = true;
    }
    else if (function == FUNCTION_SENDS && (isSend(mMixChannelType) || IsMatrixMix()))
    {
        const bool take = isSend(mMixChannelType) ? sourceStrip : ChannelHasMatrixSend();
        take ? SetRotarySendTypeNameColour(sChannelStripKey(mMixChannelType, mMixChannelNumber))
             : SetRotaryTypeNameColour(ROTARY_TYPE_NONE, NUMBER_OF_CUSTOM_ROTARIES);
        changed = true;
    }
    if (changed)
    {
        UpdateListenersRotaryColour();
    }
}

void cMixStrip::SurfaceGainRotary(UWORD value, cChannelListener* source)
{
    if (mHasMicPre)
    {
        const bool group = GetStripType() == MONO_GROUP_CHANNEL || GetStripType() == STEREO_GROUP_CHANNEL;
        if (!HasPermission(group ? USER_PERMISSION_PREAMP : USER_PERMISSION_EXT_IN))
        {
            PermissionBlocked();
            return;
        }
    }
    ForListeners(source, [value](cChannelListener* listener) { listener->SetGainRotary(value); });
    SetPreAmp(value);
    if (mHasMicPre)
    {
        UpdateListenersLowerDisplay(LOWER_DISPLAY_GAIN,
                                    CCValueToSegmentCount(MIC_PRE_GAIN_LOWER, MIC_PRE_GAIN_UPPER, value, false));
        DisplayGainValueText(source, UWORD((mPreAmpPad ? UWORD(value - PAD_DROP) : value) & 0xFF00));
    }
    else if (mNoExternalInput)
    {
        UpdateListenersLowerDisplay(LOWER_DISPLAY_OFF, 0);
    }
    else
    {
        UpdateListenersLowerDisplay(LOWER_DISPLAY_TRIM, CCValueToSegmentCount(TRIM_LOWER, TRIM_UPPER, value, false));
        DisplayGainValueText(source, value);
    }
}

void cMixStrip::SurfaceFader(UWORD value, cChannelListener* source)
{
    cChannelStripControl::SurfaceFader(value, source);
    if (IsMatrix(GetStripType()) || mFaderOnMainLevel || !IsMatrixMix())
    {
        return;
    }
    const UBYTE bus = SelectedBus();
    mMatrixLevel[bus] = value;
    PublishUWORD(UWORD(P_FIRST_MATRIX_LEVEL + bus), value);
    UpdateMatrixCustomRotaries(bus, value, true);
    ForListeners(nullptr, [value](cChannelListener* listener) { listener->SetSORRotary(value); });
    if (RotaryFunction() == FUNCTION_SENDS)
    {
        UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, LevelSegments(value));
    }
}

void cMixStrip::SurfaceSORRotary(UWORD value, cChannelListener* source)
{
    ForListeners(source, [value](cChannelListener* listener) { listener->SetSORRotary(value); });
    if (IsFXSendStrip() || IsMatrix(GetStripType()) || !IsMatrixMix())
    {
        return;
    }
    const UBYTE bus = SelectedBus();
    mMatrixLevel[bus] = value;
    PublishUWORD(UWORD(P_FIRST_MATRIX_LEVEL + bus), value);
    UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, LevelSegments(value));
    DisplayGainValueText(source, value);
    UpdateMatrixCustomRotaries(bus, value, false);
}

void cMixStrip::PerformCustomRotaryFunction(eCustomRotaryId id, cChannelListener* source, UWORD value)
{
    if (id < CUSTOM_ROTARY_1 || id >= NUMBER_OF_CUSTOM_ROTARIES)
    {
        return;
    }
    const int mode = CustomMode(id);
    UBYTE bus = 0;
    if (mode == CUSTOM_ROTARY_SEND_LEVEL && CustomMatrixBus(id, bus))
    {
        mMatrixLevel[bus] = value;
        PublishUWORD(UWORD(P_FIRST_MATRIX_LEVEL + bus), value);
        UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, LevelSegments(value));
        DisplayGainValueText(source, value);
        UpdateListenersOtherCustomRotaryValue(id, CUSTOM_ROTARY_SEND_LEVEL, value);
        const sChannelStripKey key = mBankSwitcherManager->GetCustomRotaryChannelStripKey(id);
        if (key.mChannelStripType == mMixChannelType && bus == mMixChannelByte)
        {
            ForListeners(nullptr, [value](cChannelListener* listener) { listener->SetSORRotary(value); });
            if (!NoSendsOnFaders())
            {
                UpdateListenersFader(nullptr, value);
            }
        }
    }
    else if (mode == 5 && !IsFXSendStrip() && CompressorTypeHasSurfaceThresholdControl(mCompressorType))
    {
        const bool group = GetStripType() == MONO_GROUP_CHANNEL || GetStripType() == STEREO_GROUP_CHANNEL;
        if (!HasPermission(group ? USER_PERMISSION_DYNAMICS : USER_PERMISSION_COMPRESSOR))
        {
            PermissionBlocked();
            return;
        }
        SetCompressorThreshold(value);
        UpdateListenersLowerDisplay(LOWER_DISPLAY_GENERIC, ThresholdSegments(value));
        DisplayGainValueText(source, value);
        UpdateListenersOtherCustomRotaryValue(id, eCustomRotaryMode(5), value);
    }
    else if (mode == CUSTOM_ROTARY_CHANNEL_LEVEL)
    {
        cChannelStripControl::PerformCustomRotaryFunction(id, source, value);
    }
}

void cMixStrip::SurfaceTalkback(bool, cChannelListener* source)
{
    if (!HasPermission(USER_PERMISSION_AUDIO_SETTINGS))
    {
        if (source)
        {
            source->SetMix(mTalkbackAssigned);
        }
        PermissionBlocked();
        return;
    }
    if (IsFXSendStrip())
    {
        if (source)
        {
            source->SetMix(false);
        }
        return;
    }
    mTalkbackAssigned = !mTalkbackAssigned;
    PublishUBYTE(P_TALKBACK, BoolToUBYTE(mTalkbackAssigned));
    const bool on = mTalkbackAssigned;
    ForListeners(nullptr, [on](cChannelListener* listener) { listener->SetMix(on); });
}
