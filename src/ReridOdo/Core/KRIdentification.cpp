#include "ReridOdo/Core/KRIdentification.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/QSnakeDeviceManager.h"
#include "QZTCommon/QZTDefines.h"
#include "ReridOdo/Core/AudioCoreRX.h"
#include "ReridOdo/Core/KRBox.h"
#include "ReridOdo/Core/QZTReridOdoSceneManager.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

#include <QSettings>
#include <cstring>
#include <unistd.h>

cKRIdentification* gKRIdentification = nullptr;

namespace
{
constexpr int ADDRESS_OFFSETS[] = {cKRBoxIdentificationBase::NETWORK_IP_OFFSET,
                                   cKRBoxIdentificationBase::NETWORK_NETMASK_OFFSET,
                                   cKRBoxIdentificationBase::NETWORK_GATEWAY_OFFSET};
const char* const DEFAULT_ADDRESSES[] = {"192.168.1.70", "255.255.255.0", "192.168.1.254"};
const char* const BOX_TYPE_NAMES[] = {"QZTRX32Reridodo",  "QZTRX48Reridodo",  "QZTRX64Reridodo", "QZTRXC32Reridodo",
                                      "QZTRXC48Reridodo", "QZTRXC64Reridodo", "QZTRX0Reridodo"};
constexpr int MIXER_BLOCK_LENGTH = sizeof(sMixerConfigurationSettings);
// Device positions of one expander link.
constexpr UBYTE NUMBER_OF_QSNAKE_DEVICE_POSITIONS = 10;

// The stored block is the settings' own eleven bytes; its bool and enum are
// checked before the bytes are taken as settings.
bool ReadStoredMixerConfiguration(const UBYTE* block, sMixerConfigurationSettings& settings)
{
    const sMixerConfigurationSettings* layout = nullptr;
    const size_t modeOffset =
        size_t(reinterpret_cast<const char*>(&layout->mMainMixMode) - reinterpret_cast<const char*>(layout));
    const size_t stereoOffset =
        size_t(reinterpret_cast<const char*>(&layout->mMainsStereo) - reinterpret_cast<const char*>(layout));
    if (block[modeOffset] > MAIN_MIX_MODE_LCR_PLUS || block[stereoOffset] > 1)
    {
        return false;
    }
    std::memcpy(&settings, block, MIXER_BLOCK_LENGTH);
    return true;
}
} // namespace

sMixerConfigurationSettings cKRIdentification::DefaultMixerConfiguration()
{
    sMixerConfigurationSettings settings;
    settings.mNumberOfMonoGroups = 10;
    settings.mNumberOfMonoAuxes = 10;
    settings.mMainMixMode = MAIN_MIX_MODE_LR;
    settings.mMainsStereo = true;
    settings.mNumberOfPAFL = 1;
    return settings;
}

cKRIdentification::cKRIdentification(cKRBox* rackRoot, cNonVolatileStorageManager& storage)
    : cKRBoxIdentificationBase("KR Box Identification", NUMBER_OF_PARAMETERS), mRackRoot(rackRoot),
      mUnitType(eUnitType(QSettings().value(SETTINGS_MIX_RACK_ID, SETTINGS_MIX_RACK_ID_DEFAULT).toInt()))
{
    LoadMixerConfiguration(storage);
    InitialiseToDefaultNetworkSettings();
}

cKRIdentification::~cKRIdentification()
{
    Unregister();
}

void cKRIdentification::LoadMixerConfiguration(cNonVolatileStorageManager& storage)
{
    mFirstSentinel = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mStoredMixerConfiguration = static_cast<UBYTE*>(storage.AllocateBBSRAM(MIXER_BLOCK_LENGTH));
    mInputConfiguration =
        static_cast<sInputConfigurationSettings*>(storage.AllocateBBSRAM(sizeof(sInputConfigurationSettings)));
    mSecondSentinel = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));

    const bool sentinelsCorrect = storage.AreSentinelsCorrect(mFirstSentinel, FIRST_SENTINEL, mSecondSentinel,
                                                              SECOND_SENTINEL, "KR Box Identification");
    if (sentinelsCorrect && ReadStoredMixerConfiguration(mStoredMixerConfiguration, mMixerConfiguration) &&
        IsAcceptable(mMixerConfiguration))
    {
        return;
    }
    if (sentinelsCorrect)
    {
        TRACE_ERROR("Stored mixer configuration is not valid, loading defaults");
    }
    StoreMixerConfiguration(DefaultMixerConfiguration());
    *mInputConfiguration = sInputConfigurationSettings();
    *mFirstSentinel = FIRST_SENTINEL;
    *mSecondSentinel = SECOND_SENTINEL;
}

void cKRIdentification::StoreMixerConfiguration(const sMixerConfigurationSettings& settings)
{
    mMixerConfiguration = settings;
    std::memcpy(mStoredMixerConfiguration, &mMixerConfiguration, MIXER_BLOCK_LENGTH);
}

void cKRIdentification::InitialiseToDefaultNetworkSettings()
{
    mDHCP = false;
    for (int i = 0; i < 3; ++i)
    {
        CopyField(mAddresses[i], DEFAULT_ADDRESSES[i], ADDRESS_LENGTH);
    }
}

void cKRIdentification::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case GET_DSP_VERSION:
        Reply(message, M_REPLY_OK, mDSPVersion, sizeof(mDSPVersion));
        break;
    case SET_MIXER_CONFIGURATION:
        SetMixerConfiguration(message, false);
        break;
    case MIXER_CONFIGURATION_PARAMETER:
        SetMixerConfiguration(message, true);
        break;
    case SET_INPUT_CONFIGURATION:
        SetInputStereoConfiguration(message, false);
        break;
    case INPUT_CONFIGURATION_PARAMETER:
        SetInputStereoConfiguration(message, true);
        break;
    case SYNC_FILE_SYSTEMS:
        sync();
        break;
    case LOAD_OFFLINE_QSNAKE_DEVICE:
        LoadOfflineQSnakeDevice(message);
        break;
    case GET_JUMPER_SETTINGS:
    {
        UBYTE jumpers[cKRBox::NUMBER_OF_JUMPERS] = {};
        for (int i = 0; mRackRoot && i < cKRBox::NUMBER_OF_JUMPERS; ++i)
        {
            jumpers[i] = mRackRoot->GetJumper(i) ? 1 : 0;
        }
        Reply(message, M_REPLY_OK, jumpers, sizeof(jumpers));
        break;
    }
    case GET_HARDWARE_IDENTS:
        Reply(message, M_REPLY_OK, mHardwareIdents, sizeof(mHardwareIdents));
        break;
    case TCP_MIDI_MODE_PARAMETER:
        SetTCPMidiMode(message);
        break;
    case SSL_UPLOAD_BEGIN:
        Reply(message, M_REPLY_FAIL, nullptr, 0);
        break;
    case SSL_UPLOAD_DROP:
        // No upload receiver is ever made, so there is nothing to drop.
        break;
    case SSL_UPLOAD_CANCEL:
        CancelUploadSSLCert();
        break;
    default:
        cKRBoxIdentificationBase::EntrypointMessage(message);
        break;
    }
}

void cKRIdentification::Reply(const cTVNetMessage& request, UWORD method, const void* bytes, UWORD length)
{
    SendBytes(request.mConnectionId, request.mSource, method, bytes, length);
}

void cKRIdentification::SendBytes(UWORD connectionId, UWORD handle, UWORD method, const void* bytes, UWORD length)
{
    PrepareMessage(connectionId, handle, method, length);
    if (length > 0)
    {
        std::memcpy(mReplyMessage.GetData(), bytes, length);
    }
    SyscallSendMessage(mReplyMessage);
}

void cKRIdentification::GetBoxType(const cTVNetMessage& request)
{
    const char* name = "QZTUnknownReridodo";
    if (mUnitType >= UNIT_TYPE_RX32 && mUnitType <= UNIT_TYPE_RX0)
    {
        name = BOX_TYPE_NAMES[mUnitType - UNIT_TYPE_RX32];
    }
    else
    {
        TRACE_ERROR("Unknown UnitType: %d", int(mUnitType));
    }
    const QByteArray text = QByteArray(name) + ' ' + GetVersionText();
    Reply(request, M_REPLY_OK, text.constData(), UWORD(text.size() + 1));
}

UBYTE cKRIdentification::GetBootStatus() const
{
    return mRackRoot ? UBYTE(mRackRoot->GetBootStatus()) : 0;
}

void cKRIdentification::GetNetworkSettings(cTVNetMessage& request)
{
    // Every zero byte of a field, the terminator and what follows it, goes out
    // as a blank.
    QByteArray block(NETWORK_SETTINGS_LENGTH, ' ');
    block[0] = mDHCP ? 1 : 0;
    for (int i = 0; i < 3; ++i)
    {
        block.replace(ADDRESS_OFFSETS[i], int(std::strlen(mAddresses[i])), mAddresses[i]);
    }
    Reply(request, M_REPLY_OK, block.constData(), NETWORK_SETTINGS_LENGTH);
}

void cKRIdentification::SetACDM(cAudioCoreRX* audioCore)
{
    mAudioCore = audioCore;
    InformSubscribers(AUDIO_CORE_CREATED_PARAMETER, ParameterValue(AUDIO_CORE_CREATED_PARAMETER));
}

bool cKRIdentification::IsAcceptable(const sMixerConfigurationSettings& settings)
{
    return settings.mMainMixMode <= MAIN_MIX_MODE_LCR_PLUS && settings.IsValid();
}

bool cKRIdentification::SetMixerConfiguration(const sMixerConfigurationSettings& settings)
{
    if (settings == mMixerConfiguration)
    {
        return false;
    }
    if (!IsAcceptable(settings))
    {
        TRACE_ERROR("Not a valid mixer configuration");
        return false;
    }
    TraceMixerConfiguration("Old");
    StoreMixerConfiguration(settings);
    TraceMixerConfiguration("New");
    return true;
}

void cKRIdentification::TraceMixerConfiguration(const char* heading) const
{
    const sMixerConfigurationSettings& c = mMixerConfiguration;
    TRACE_DIAGNOSTIC("%s Mixer Configuration: MG = %d, SG = %d, MFx = %d, SFx = %d, MA = %d, SA = %d, MC = %d, "
                     "MSt = %s, P = %d, MM = %d, SM = %d",
                     heading, c.mNumberOfMonoGroups, c.mNumberOfStereoGroups, c.mNumberOfMonoFXSends,
                     c.mNumberOfStereoFXSends, c.mNumberOfMonoAuxes, c.mNumberOfStereoAuxes, int(c.mMainMixMode),
                     c.mMainsStereo ? "true" : "false", c.mNumberOfPAFL, c.mNumberOfMonoMatrices,
                     c.mNumberOfStereoMatrices);
}

void cKRIdentification::SetMixerConfiguration(cTVNetMessage& message, bool fromSubscriber)
{
    if (!HasLength(message, sMixerConfigurationSettings::MESSAGE_LENGTH))
    {
        return;
    }
    sMixerConfigurationSettings oldSettings = mMixerConfiguration;
    sMixerConfigurationSettings newSettings;
    const UBYTE sceneFlag = message.GetDataBufferUBYTE(newSettings.UnpackTVNetMessage(message, 0));
    // A configuration that is refused must not reach views as if it were in force.
    if (newSettings != mMixerConfiguration && !IsAcceptable(newSettings))
    {
        TRACE_ERROR("Not a valid mixer configuration");
        if (!fromSubscriber)
        {
            Reply(message, M_REPLY_FAIL, nullptr, 0);
        }
        return;
    }
    const bool changed = SetMixerConfiguration(newSettings);
    PassOn(message, fromSubscriber, MIXER_CONFIGURATION_PARAMETER);
    if (!changed)
    {
        return;
    }
    if (mAudioCore)
    {
        mAudioCore->NewMixerConfiguration(&oldSettings);
    }
    if (mRackRoot && mRackRoot->GetSceneManager())
    {
        mRackRoot->GetSceneManager()->NewMixerConfiguration(sceneFlag != 0);
    }
}

void cKRIdentification::PassOn(cTVNetMessage& message, bool fromSubscriber, UWORD parameter)
{
    if (!fromSubscriber)
    {
        // A request is answered and goes out as the rack's own parameter
        // message, so the requester hears the configuration in force as well.
        Reply(message, M_REPLY_OK, nullptr, 0);
        message.mMethod = parameter;
        message.mSource = mHandle;
        message.mConnectionId = INVALID_CONNECTION_ID;
    }
    InformOtherObjects(message);
}

void cKRIdentification::SetInputStereoConfiguration(cTVNetMessage& message, bool fromSubscriber)
{
    if (!HasLength(message, mInputConfiguration->GetTVNetMessageLength()))
    {
        return;
    }
    sIPStereoConfigurationData oldData = mInputConfiguration->mIPStereoConfigurationData;
    const UBYTE sceneFlag = message.GetDataBufferUBYTE(mInputConfiguration->UnpackTVNetMessage(message, 0));
    PassOn(message, fromSubscriber, INPUT_CONFIGURATION_PARAMETER);
    // Applied again even when unchanged.
    if (mAudioCore)
    {
        mAudioCore->NewInputStereoConfiguration(&oldData);
    }
    if (sceneFlag == 0 && mRackRoot && mRackRoot->GetSceneManager())
    {
        mRackRoot->GetSceneManager()->NewInputStereoConfiguration();
    }
}

void cKRIdentification::LoadOfflineQSnakeDevice(const cTVNetMessage& message)
{
    if (!HasLength(message, 1))
    {
        return;
    }
    const UBYTE device = message.GetDataBufferUBYTE(0);
    if (device >= NUMBER_OF_QSNAKE_DEVICE_POSITIONS)
    {
        TRACE_ERROR("Offline expander device %d out of range", device);
        return;
    }
    cQSnakeDeviceManager* manager = mAudioCore ? mAudioCore->GetQSnakeDeviceManager() : nullptr;
    if (!manager)
    {
        TRACE_ERROR("No expander device manager to load offline device %d", device);
        return;
    }
    manager->LoadOfflineQSnakeDevice(device);
}

void cKRIdentification::SetDSPVersion(const char* version)
{
    CopyField(mDSPVersion, version, DSP_VERSION_LENGTH);
}

void cKRIdentification::TCPMIDISecurty(cTVNetMessage& message)
{
    const UBYTE mode = message.GetDataBufferUBYTE(0);
    if (mode > TCP_MIDI_OFF)
    {
        TRACE_ERROR("MIDI over TCP mode %d out of range", mode);
        return;
    }
    // Secure mode needs a certificate, and this program never has one.
    if (mode == TCP_MIDI_SECURE && !mCertificatePresent[0] && !mCertificatePresent[1])
    {
        return;
    }
    mTCPMidiMode = eTCPMidiMode(mode);
}

void cKRIdentification::SetTCPMidiMode(cTVNetMessage& message)
{
    if (!HasLength(message, 1))
    {
        return;
    }
    TCPMIDISecurty(message);
    // The mode in force goes to every subscriber, the requester included, so no
    // view keeps showing a refused mode.
    InformSubscribers(TCP_MIDI_MODE_PARAMETER, ParameterValue(TCP_MIDI_MODE_PARAMETER));
}

void cKRIdentification::PackSSLStatusMessage(cTVNetMessage& message) const
{
    message.SetLength(SSL_STATUS_LENGTH);
    std::memset(message.GetData(), 0, SSL_STATUS_LENGTH);
    message.SetDataBufferUBYTE(mSSLStatus, 0);
    message.SetDataBufferUBYTE(mCertificatePresent[0] ? 1 : 0, 1);
    message.SetDataBufferUBYTE(mCertificatePresent[1] ? 1 : 0, 2);
    int offset = 3;
    for (const char* text : mSSLTexts)
    {
        const int length = int(std::strlen(text)) + 1;
        std::memcpy(message.GetData() + offset, text, size_t(length));
        offset += length;
    }
}

void cKRIdentification::InformSSLStatus()
{
    InformSubscribers(SSL_STATUS_PARAMETER, ParameterValue(SSL_STATUS_PARAMETER));
}

void cKRIdentification::InformUploadSSLCertResult(bool done, bool result)
{
    if (done)
    {
        InformSubscribers(SSL_UPLOAD_DONE_PARAMETER, QByteArray());
        return;
    }
    InformSubscribers(SSL_UPLOAD_RESULT_PARAMETER, QByteArray(1, result ? 1 : 0));
}

void cKRIdentification::CancelUploadSSLCert()
{
    InformUploadSSLCertResult(false, false);
}

void cKRIdentification::InstallUploadedSSLCert()
{
    InformUploadSSLCertResult(false, false);
    InformSSLStatus();
}

QByteArray cKRIdentification::ParameterValue(UWORD parameter) const
{
    cTVNetMessage message;
    switch (parameter)
    {
    case MIXER_CONFIGURATION_PARAMETER:
        message.SetLength(sMixerConfigurationSettings::MESSAGE_LENGTH + 1);
        message.SetDataBufferUBYTE(CONFIGURATION_END, mMixerConfiguration.PackTVNetMessage(message, 0));
        break;
    case INPUT_CONFIGURATION_PARAMETER:
        message.SetLength(UWORD(mInputConfiguration->GetTVNetMessageLength() + 1));
        message.SetDataBufferUBYTE(CONFIGURATION_END, mInputConfiguration->PackTVNetMessage(message, 0));
        break;
    case AUDIO_CORE_CREATED_PARAMETER:
        message.SetLength(1);
        message.SetDataBufferUBYTE(mAudioCore ? 1 : 0, 0);
        break;
    case TCP_MIDI_MODE_PARAMETER:
        message.SetLength(1);
        message.SetDataBufferUBYTE(UBYTE(mTCPMidiMode), 0);
        break;
    default:
        PackSSLStatusMessage(message);
        break;
    }
    return QByteArray(reinterpret_cast<const char*>(message.GetData()), message.GetLength());
}

void cKRIdentification::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    case MIXER_CONFIGURATION_PARAMETER:
    case INPUT_CONFIGURATION_PARAMETER:
    case AUDIO_CORE_CREATED_PARAMETER:
    case TCP_MIDI_MODE_PARAMETER:
    case SSL_STATUS_PARAMETER:
    {
        const QByteArray value = ParameterValue(sourceMethod);
        SendBytes(connectionId, handle, method, value.constData(), UWORD(value.size()));
        break;
    }
    default:
        cKRBoxIdentificationBase::UpdateNewObject(connectionId, handle, method, sourceMethod);
        break;
    }
}
