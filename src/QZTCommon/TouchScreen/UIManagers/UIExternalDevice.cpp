#include "QZTCommon/TouchScreen/UIManagers/UIExternalDevice.h"

#include "QZTCommon/Discovery.h"
#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

#include <cstdio>

namespace
{
// Parameters of the UI object; the rack's object numbers them one higher
// from the quadversity mode on, its parameter 6 being unused here.
enum eParameter : int
{
    P_NODE_NAME = 0,
    P_DEVICE_CATEGORY = 1,
    P_CONNECTED = 2,
    P_LOCATE = 3,
    P_MODEL_NAME = 4,
    P_DEVICE_NAME = 5,
    P_QUADVERSITY_MODE = 6,
    P_AUDIO_SOURCE = 7,
    P_CHANNEL_VALID = 11,
    P_CHANNEL_NAME = 15,
    P_BATTERY_BARS = 19,
    P_RF_LEVEL = 23,
    P_RMS_LEVEL = 27,
    P_PEAK_LEVEL = 31,
    P_GAIN = 35,
    P_MUTE = 39,
    P_CLIP = 43,
    P_FREQUENCY = 47,
    P_NEW_GAIN = 51,
    P_NEW_MUTE = 55,
    P_BATTERY_TYPE = 59,
    P_BATTERY_MINUTES = 63,
    P_POWER_SOURCE = 67
};

// The rack-to-UI channel values, in the order their links are made.
constexpr eParameter CHANNEL_LINKS[] = {P_AUDIO_SOURCE, P_CHANNEL_VALID,   P_CHANNEL_NAME, P_BATTERY_BARS,
                                        P_BATTERY_TYPE, P_BATTERY_MINUTES, P_POWER_SOURCE, P_RF_LEVEL,
                                        P_RMS_LEVEL,    P_PEAK_LEVEL,      P_GAIN,         P_MUTE,
                                        P_CLIP,         P_FREQUENCY};
constexpr int HIGHEST_SOURCE_TYPE = SOURCE_STEREO_PAFL_OUT;
constexpr SBYTE LOWEST_GAIN = -18;
constexpr SBYTE HIGHEST_GAIN = 42;
constexpr SBYTE LOWEST_AXT_GAIN = -30;
constexpr SBYTE HIGHEST_AXT_GAIN = 0;
constexpr DevCategory_t CATEGORY_AXT = 1;
constexpr DevCategory_t CATEGORY_QLXD = 4;

int RackParameter(int uiParameter)
{
    return uiParameter >= P_QUADVERSITY_MODE ? uiParameter + 1 : uiParameter;
}

UWORD Method(int parameter)
{
    return UWORD(PARAMETER_BASE + parameter);
}

QString ReadText(const cTVNetMessage& message)
{
    const char* text = reinterpret_cast<const char*>(message.GetData());
    return QString::fromUtf8(text, int(qstrnlen(text, uint(message.GetLength()))));
}

int ValueLength(int family)
{
    switch (family)
    {
    case P_AUDIO_SOURCE:
        return 3;
    case P_RF_LEVEL:
    case P_BATTERY_MINUTES:
        return 2;
    case P_RMS_LEVEL:
    case P_PEAK_LEVEL:
    case P_FREQUENCY:
        return 4;
    case P_CHANNEL_NAME:
        return 0;
    default:
        return 1;
    }
}
} // namespace

cUIExternalDevice::cUIExternalDevice(const char* name, UBYTE deviceIndex)
    : cNetObject(name, NUMBER_OF_PARAMETERS), mDeviceIndex(deviceIndex)
{
    setObjectName(QString::fromUtf8(name));
    qRegisterMetaType<sAudioSource>("sAudioSource");
    qRegisterMetaType<DevCategory_t>("DevCategory_t");
    // By these names the change signals reach connections made by name.
    qRegisterMetaType<UBYTE>("UBYTE");
    qRegisterMetaType<SBYTE>("SBYTE");
    qRegisterMetaType<UWORD>("UWORD");
    qRegisterMetaType<SWORD>("SWORD");
    qRegisterMetaType<ULONG>("ULONG");
    qRegisterMetaType<SLONG>("SLONG");
    ConnectPrivateSignals();
    CreateLinks();
}

cUIExternalDevice::~cUIExternalDevice()
{
    Unregister();
}

void cUIExternalDevice::ConnectPrivateSignals()
{
    const auto queued = Qt::QueuedConnection;
    connect(this, &cUIExternalDevice::PrivateNodeNameUpdated, this, &cUIExternalDevice::SetNodeName, queued);
    connect(this, &cUIExternalDevice::PrivateDeviceCategoryUpdated, this, &cUIExternalDevice::SetDeviceCategory,
            queued);
    connect(this, &cUIExternalDevice::PrivateConnectedUpdated, this, &cUIExternalDevice::SetConnected, queued);
    connect(this, &cUIExternalDevice::PrivateLocateUpdated, this, &cUIExternalDevice::SetLocateOn, queued);
    connect(this, &cUIExternalDevice::PrivateModelNameUpdated, this, &cUIExternalDevice::SetModelName, queued);
    connect(this, &cUIExternalDevice::PrivateDeviceNameUpdated, this, &cUIExternalDevice::SetDeviceName, queued);
    connect(this, &cUIExternalDevice::PrivateQuadversityModeUpdated, this, &cUIExternalDevice::SetQuadversityMode,
            queued);
    connect(this, &cUIExternalDevice::PrivateAudioSourceUpdated, this, &cUIExternalDevice::SetAudioSource, queued);
    connect(this, &cUIExternalDevice::PrivateChannelValidityUpdated, this, &cUIExternalDevice::SetChannelValidity,
            queued);
    connect(this, &cUIExternalDevice::PrivateChannelNameUpdated, this, &cUIExternalDevice::SetChannelName, queued);
    connect(this, &cUIExternalDevice::PrivateBatteryBarsUpdated, this, &cUIExternalDevice::SetBatteryBars, queued);
    connect(this, &cUIExternalDevice::PrivateRFLevelUpdated, this, &cUIExternalDevice::SetRFLevel, queued);
    connect(this, &cUIExternalDevice::PrivateRMSAudioLevelUpdated, this, &cUIExternalDevice::SetRMSAudioLevel, queued);
    connect(this, &cUIExternalDevice::PrivatePeakAudioLevelUpdated, this, &cUIExternalDevice::SetPeakAudioLevel,
            queued);
    connect(this, &cUIExternalDevice::PrivateGainUpdated, this, &cUIExternalDevice::SetGain, queued);
    connect(this, &cUIExternalDevice::PrivateMuteUpdated, this, &cUIExternalDevice::SetMute, queued);
    connect(this, &cUIExternalDevice::PrivateClipUpdated, this, &cUIExternalDevice::SetClip, queued);
    connect(this, &cUIExternalDevice::PrivateFreqUpdated, this, &cUIExternalDevice::SetFreq, queued);
    connect(this, &cUIExternalDevice::PrivateBatteryTypeUpdated, this, &cUIExternalDevice::SetBatteryType, queued);
    connect(this, &cUIExternalDevice::PrivateBatteryMinsUpdated, this, &cUIExternalDevice::SetBatteryMins, queued);
    connect(this, &cUIExternalDevice::PrivatePowerSourceUpdated, this, &cUIExternalDevice::SetPowerSource, queued);
}

void cUIExternalDevice::CreateLinks()
{
    char rack[128];
    std::snprintf(rack, sizeof(rack), "%sExternal Device %03d", cDiscovery::GetRackPrefix(), int(mDeviceIndex) + 1);
    const auto fromRack = [this, &rack](int parameter, bool bidirect)
    { QueueLinkCommand(rack, Method(RackParameter(parameter)), GetName(), Method(parameter), false, true, bidirect); };
    for (int parameter : {P_NODE_NAME, P_DEVICE_CATEGORY, P_QUADVERSITY_MODE, P_CONNECTED, P_MODEL_NAME, P_DEVICE_NAME})
    {
        fromRack(parameter, false);
    }
    fromRack(P_LOCATE, true);
    for (int channel = 0; channel < NUMBER_OF_CHANNELS; ++channel)
    {
        for (eParameter family : CHANNEL_LINKS)
        {
            fromRack(family + channel, false);
        }
    }
    for (int channel = 0; channel < NUMBER_OF_CHANNELS; ++channel)
    {
        for (int family : {P_NEW_GAIN, P_NEW_MUTE})
        {
            QueueLinkCommand(GetName(), Method(family + channel), rack, Method(RackParameter(family + channel)), false,
                             false, false);
        }
    }
}

void cUIExternalDevice::EntrypointMessage(cTVNetMessage& message)
{
    const int parameter = int(message.mMethod) - PARAMETER_BASE;
    if (parameter < 0 || parameter >= NUMBER_OF_PARAMETERS)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (parameter < P_AUDIO_SOURCE)
    {
        const bool hasByte = message.GetLength() >= 1;
        if (!hasByte && parameter != P_NODE_NAME && parameter != P_MODEL_NAME && parameter != P_DEVICE_NAME)
        {
            TRACE_ERROR("External device message 0x%04X too short", message.mMethod);
            return;
        }
        switch (parameter)
        {
        case P_NODE_NAME:
            emit PrivateNodeNameUpdated(ReadText(message));
            break;
        case P_DEVICE_CATEGORY:
            emit PrivateDeviceCategoryUpdated(message.GetDataBufferUBYTE(0));
            break;
        case P_CONNECTED:
            emit PrivateConnectedUpdated(message.GetDataBufferUBYTE(0) != 0);
            break;
        case P_LOCATE:
            emit PrivateLocateUpdated(message.GetDataBufferUBYTE(0) != 0);
            InformOtherObjects(message);
            break;
        case P_MODEL_NAME:
            emit PrivateModelNameUpdated(ReadText(message));
            break;
        case P_DEVICE_NAME:
            emit PrivateDeviceNameUpdated(ReadText(message));
            break;
        case P_QUADVERSITY_MODE:
            emit PrivateQuadversityModeUpdated(message.GetDataBufferUBYTE(0));
            break;
        }
        return;
    }
    HandleChannelParameter(message, parameter);
}

bool cUIExternalDevice::HandleChannelParameter(const cTVNetMessage& message, int parameter)
{
    // Families of four from the audio source on.
    const int family = P_AUDIO_SOURCE + (parameter - P_AUDIO_SOURCE) / NUMBER_OF_CHANNELS * NUMBER_OF_CHANNELS;
    const auto channel = UBYTE((parameter - P_AUDIO_SOURCE) % NUMBER_OF_CHANNELS);
    if (message.GetLength() < ValueLength(family))
    {
        TRACE_ERROR("External device message 0x%04X too short", message.mMethod);
        return false;
    }
    switch (family)
    {
    case P_AUDIO_SOURCE:
    {
        const UBYTE type = message.GetDataBufferUBYTE(0);
        if (type > HIGHEST_SOURCE_TYPE)
        {
            TRACE_ERROR("External device source type %d out of range", int(type));
            return false;
        }
        emit PrivateAudioSourceUpdated(channel, sAudioSource(eAudioSourceType(type), message.GetDataBufferUWORD(1)));
        break;
    }
    case P_CHANNEL_VALID:
        emit PrivateChannelValidityUpdated(channel, message.GetDataBufferUBYTE(0) != 0);
        break;
    case P_CHANNEL_NAME:
        emit PrivateChannelNameUpdated(channel, ReadText(message));
        break;
    case P_BATTERY_BARS:
        emit PrivateBatteryBarsUpdated(channel, message.GetDataBufferUBYTE(0));
        break;
    case P_RF_LEVEL:
        emit PrivateRFLevelUpdated(channel, message.GetDataBufferSWORD(0));
        break;
    case P_RMS_LEVEL:
        emit PrivateRMSAudioLevelUpdated(channel, message.GetDataBufferSLONG(0));
        break;
    case P_PEAK_LEVEL:
        emit PrivatePeakAudioLevelUpdated(channel, message.GetDataBufferSLONG(0));
        break;
    case P_GAIN:
        emit PrivateGainUpdated(channel, message.GetDataBufferSBYTE(0));
        break;
    case P_MUTE:
        emit PrivateMuteUpdated(channel, message.GetDataBufferUBYTE(0));
        break;
    case P_CLIP:
        emit PrivateClipUpdated(channel, message.GetDataBufferUBYTE(0));
        break;
    case P_FREQUENCY:
        emit PrivateFreqUpdated(channel, message.GetDataBufferULONG(0));
        break;
    case P_NEW_GAIN:
    case P_NEW_MUTE:
        InformOtherObjects(message);
        break;
    case P_BATTERY_TYPE:
        emit PrivateBatteryTypeUpdated(channel, message.GetDataBufferUBYTE(0));
        break;
    case P_BATTERY_MINUTES:
        emit PrivateBatteryMinsUpdated(channel, message.GetDataBufferUWORD(0));
        break;
    case P_POWER_SOURCE:
        emit PrivatePowerSourceUpdated(channel, message.GetDataBufferUBYTE(0));
        break;
    }
    return true;
}

bool cUIExternalDevice::MuteSupported() const
{
    return mDeviceCategory != 0 && mDeviceCategory != CATEGORY_QLXD;
}

QString cUIExternalDevice::DefaultDeviceName(DevCategory_t category)
{
    static const char* const NAMES[] = {"", "AXT", "PSM1000", "ULXD", "QLXD", "AD"};
    return category < std::size(NAMES) ? QString::fromLatin1(NAMES[category]) : QString();
}

void cUIExternalDevice::UpdateDeviceName()
{
    const QString shown = mDeviceNameReported.isEmpty() ? DefaultDeviceName(mDeviceCategory) : mDeviceNameReported;
    if (shown != mDeviceNameShown)
    {
        mDeviceNameShown = shown;
        emit DeviceNameChanged(shown);
    }
}

const cUIExternalDevice::sChannel& cUIExternalDevice::ChannelOrDefault(UBYTE channel) const
{
    static const sChannel NEVER_HEARD_OF;
    return channel < NUMBER_OF_CHANNELS ? mChannels[channel] : NEVER_HEARD_OF;
}

cUIExternalDevice::sChannel* cUIExternalDevice::WritableChannel(UBYTE channel)
{
    return channel < NUMBER_OF_CHANNELS ? &mChannels[channel] : nullptr;
}

// Getters

sAudioSource cUIExternalDevice::AudioSource(UBYTE channel) const
{
    if (channel >= NUMBER_OF_CHANNELS)
    {
        TRACE_ERROR("Invalid channel index");
    }
    return ChannelOrDefault(channel).mAudioSource;
}

bool cUIExternalDevice::IsChannelValid(UBYTE channel) const
{
    return ChannelOrDefault(channel).mValid;
}

QString cUIExternalDevice::ChannelName(UBYTE channel) const
{
    return ChannelOrDefault(channel).mName;
}

UBYTE cUIExternalDevice::BatteryBars(UBYTE channel) const
{
    return ChannelOrDefault(channel).mBatteryBars;
}

UBYTE cUIExternalDevice::BatteryType(UBYTE channel) const
{
    return ChannelOrDefault(channel).mBatteryType;
}

UWORD cUIExternalDevice::BatteryMins(UBYTE channel) const
{
    return ChannelOrDefault(channel).mBatteryMins;
}

UBYTE cUIExternalDevice::PowerSource(UBYTE channel) const
{
    return ChannelOrDefault(channel).mPowerSource;
}

SWORD cUIExternalDevice::RFLevel(UBYTE channel) const
{
    return ChannelOrDefault(channel).mRFLevel;
}

SLONG cUIExternalDevice::RMSAudioLevel(UBYTE channel) const
{
    return ChannelOrDefault(channel).mRMSAudioLevel;
}

SLONG cUIExternalDevice::PeakAudioLevel(UBYTE channel) const
{
    return ChannelOrDefault(channel).mPeakAudioLevel;
}

SBYTE cUIExternalDevice::Gain(UBYTE channel) const
{
    return ChannelOrDefault(channel).mGain;
}

UBYTE cUIExternalDevice::Mute(UBYTE channel) const
{
    if (channel >= NUMBER_OF_CHANNELS)
    {
        TRACE_ERROR("Invalid External Device Channel index: %d", int(channel));
    }
    return ChannelOrDefault(channel).mMute;
}

UBYTE cUIExternalDevice::Clip(UBYTE channel) const
{
    return ChannelOrDefault(channel).mClip;
}

ULONG cUIExternalDevice::Freq(UBYTE channel) const
{
    return ChannelOrDefault(channel).mFreq;
}

// Commands

void cUIExternalDevice::SendToSelf(UWORD method, UBYTE value)
{
    cTVNetMessage message(1);
    message.SetDataBufferUBYTE(value, 0);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    message.mMethod = method;
    SyscallSendMessage(message);
}

void cUIExternalDevice::PostGainDelta(UBYTE channel, eGainDelta delta)
{
    if (channel >= NUMBER_OF_CHANNELS || delta == GAIN_NO_CHANGE)
    {
        return;
    }
    const int stored = mChannels[channel].mGain;
    const int stepped = stored + (delta == GAIN_STEP_UP ? 1 : -1);
    const bool axt = mDeviceCategory == CATEGORY_AXT;
    const int gain =
        qBound(int(axt ? LOWEST_AXT_GAIN : LOWEST_GAIN), stepped, int(axt ? HIGHEST_AXT_GAIN : HIGHEST_GAIN));
    if (gain != stored)
    {
        SendToSelf(Method(P_NEW_GAIN + channel), UBYTE(SBYTE(gain)));
    }
}

void cUIExternalDevice::PostMute(UBYTE channel, UBYTE mute)
{
    if (channel >= NUMBER_OF_CHANNELS)
    {
        TRACE_ERROR("Invalid External Device Channel index: %d", int(channel));
        return;
    }
    SendToSelf(Method(P_NEW_MUTE + channel), mute);
}

void cUIExternalDevice::PostLocateOn(bool on)
{
    SendToSelf(Method(P_LOCATE), on ? 1 : 0);
}

// Setters: each tells only a change.

namespace
{
template <typename T, typename Signal> void Store(T& stored, const T& value, Signal&& signal)
{
    if (stored != value)
    {
        stored = value;
        signal();
    }
}
} // namespace

void cUIExternalDevice::SetNodeName(QString name)
{
    Store(mNodeName, name, [&] { emit NodeNameChanged(name); });
}

void cUIExternalDevice::SetDeviceCategory(DevCategory_t category)
{
    Store(mDeviceCategory, category,
          [&]
          {
              emit DeviceCategoryChanged(category);
              UpdateDeviceName();
          });
}

void cUIExternalDevice::SetModelName(QString name)
{
    Store(mModelName, name, [&] { emit ModelNameChanged(name); });
}

void cUIExternalDevice::SetDeviceName(QString name)
{
    Store(mDeviceNameReported, name, [&] { UpdateDeviceName(); });
}

void cUIExternalDevice::SetConnected(bool connected)
{
    Store(mConnected, connected, [&] { emit ConnectedChanged(mDeviceIndex, connected); });
}

void cUIExternalDevice::SetQuadversityMode(UBYTE mode)
{
    Store(mQuadversityMode, mode, [&] { emit QuadversityModeChanged(mDeviceIndex, mode); });
}

void cUIExternalDevice::SetLocateOn(bool on)
{
    Store(mLocateOn, on, [&] { emit LocateChanged(on); });
}

void cUIExternalDevice::SetAudioSource(UBYTE channel, sAudioSource source)
{
    if (sChannel* record = WritableChannel(channel))
    {
        Store(record->mAudioSource, source, [&] { emit AudioSourceChanged(mDeviceIndex, channel, source); });
    }
}

void cUIExternalDevice::SetChannelName(UBYTE channel, QString name)
{
    if (sChannel* record = WritableChannel(channel))
    {
        Store(record->mName, name, [&] { emit ChannelNameChanged(channel, name); });
    }
}

void cUIExternalDevice::SetChannelValidity(UBYTE channel, bool valid)
{
    if (sChannel* record = WritableChannel(channel))
    {
        Store(record->mValid, valid, [&] { emit ChannelValidityChanged(channel, valid); });
    }
}

void cUIExternalDevice::SetBatteryBars(UBYTE channel, UBYTE bars)
{
    if (sChannel* record = WritableChannel(channel))
    {
        Store(record->mBatteryBars, bars, [&] { emit BatteryBarsChanged(channel, bars); });
    }
}

void cUIExternalDevice::SetBatteryType(UBYTE channel, UBYTE type)
{
    if (sChannel* record = WritableChannel(channel))
    {
        Store(record->mBatteryType, type, [&] { emit BatteryTypeChanged(channel, type); });
    }
}

void cUIExternalDevice::SetBatteryMins(UBYTE channel, UWORD minutes)
{
    if (sChannel* record = WritableChannel(channel))
    {
        Store(record->mBatteryMins, minutes, [&] { emit BatteryMinsChanged(channel, minutes); });
    }
}

void cUIExternalDevice::SetPowerSource(UBYTE channel, UBYTE source)
{
    if (sChannel* record = WritableChannel(channel))
    {
        Store(record->mPowerSource, source, [&] { emit PowerSourceChanged(channel, source); });
    }
}

void cUIExternalDevice::SetGain(UBYTE channel, SBYTE gain)
{
    if (sChannel* record = WritableChannel(channel))
    {
        Store(record->mGain, gain, [&] { emit GainChanged(channel, gain); });
    }
}

void cUIExternalDevice::SetMute(UBYTE channel, UBYTE mute)
{
    sChannel* record = WritableChannel(channel);
    if (record == nullptr)
    {
        TRACE_ERROR("Invalid External Device Channel index: %d", int(channel));
        return;
    }
    Store(record->mMute, mute, [&] { emit MuteChanged(channel, mute); });
}

void cUIExternalDevice::SetRFLevel(UBYTE channel, SWORD level)
{
    if (sChannel* record = WritableChannel(channel))
    {
        Store(record->mRFLevel, level, [&] { emit RFLevelChanged(channel, level); });
    }
}

void cUIExternalDevice::SetRMSAudioLevel(UBYTE channel, SLONG level)
{
    if (sChannel* record = WritableChannel(channel))
    {
        Store(record->mRMSAudioLevel, level, [&] { emit RMSAudioLevelChanged(channel, level); });
    }
}

void cUIExternalDevice::SetPeakAudioLevel(UBYTE channel, SLONG level)
{
    if (sChannel* record = WritableChannel(channel))
    {
        Store(record->mPeakAudioLevel, level, [&] { emit PeakAudioLevelChanged(channel, level); });
    }
}

void cUIExternalDevice::SetClip(UBYTE channel, UBYTE clip)
{
    if (sChannel* record = WritableChannel(channel))
    {
        Store(record->mClip, clip, [&] { emit ClipChanged(channel, clip); });
    }
}

void cUIExternalDevice::SetFreq(UBYTE channel, ULONG frequency)
{
    if (sChannel* record = WritableChannel(channel))
    {
        Store(record->mFreq, frequency, [&] { emit FreqChanged(channel, frequency); });
    }
}
