#include "ReridOdo/Core/KRIdentification.h"

#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"

#include <cstring>

namespace
{
constexpr int ADDRESS_OFFSETS[] = {cKRBoxIdentificationBase::NETWORK_IP_OFFSET,
                                   cKRBoxIdentificationBase::NETWORK_NETMASK_OFFSET,
                                   cKRBoxIdentificationBase::NETWORK_GATEWAY_OFFSET};
} // namespace

cKRIdentification::cKRIdentification(const char* boxTypeName)
    : cKRBoxIdentificationBase("KR Box Identification", NUMBER_OF_PARAMETERS),
      mBoxType(QByteArray(boxTypeName) + ' ' + GetVersionText())
{
}

cKRIdentification::~cKRIdentification()
{
    Unregister();
}

void cKRIdentification::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case GET_DSP_VERSION:
        ReplyBytes(message, mDSPVersion, sizeof(mDSPVersion));
        break;
    case SET_MIXER_CONFIGURATION:
        StoreMixerConfiguration(message);
        break;
    case SET_INPUT_CONFIGURATION:
        StoreInputConfiguration(message);
        break;
    case GET_JUMPER_SETTINGS:
        ReplyBytes(message, mJumpers, sizeof(mJumpers));
        break;
    case GET_HARDWARE_IDENTS:
        ReplyBytes(message, mHardwareIdents, sizeof(mHardwareIdents));
        break;
    default:
        cKRBoxIdentificationBase::EntrypointMessage(message);
        break;
    }
}

void cKRIdentification::ReplyBytes(const cTVNetMessage& request, const void* bytes, UWORD length)
{
    SendBytes(request.mConnectionId, request.mSource, M_REPLY_OK, bytes, length);
}

void cKRIdentification::SendBytes(UWORD connectionId, UWORD handle, UWORD method, const void* bytes, UWORD length)
{
    PrepareMessage(connectionId, handle, method, length);
    std::memcpy(mReplyMessage.GetData(), bytes, length);
    SyscallSendMessage(mReplyMessage);
}

void cKRIdentification::GetBoxType(const cTVNetMessage& request)
{
    ReplyBytes(request, mBoxType.constData(), UWORD(mBoxType.size() + 1));
}

void cKRIdentification::GetNetworkSettings(cTVNetMessage& request)
{
    QByteArray block(NETWORK_SETTINGS_LENGTH, ' ');
    block[0] = mDHCP ? 1 : 0;
    for (int i = 0; i < 3; ++i)
    {
        block.replace(ADDRESS_OFFSETS[i], int(std::strlen(mAddresses[i])), mAddresses[i]);
    }
    ReplyBytes(request, block.constData(), NETWORK_SETTINGS_LENGTH);
}

void cKRIdentification::SetNetworkSettingsFromMessage(cTVNetMessage& request)
{
    if (!HasLength(request, NETWORK_SETTINGS_LENGTH))
    {
        return;
    }
    mDHCP = request.GetDataBufferUBYTE(0) != 0;
    for (int i = 0; i < 3; ++i)
    {
        CopyMessageField(mAddresses[i], request, ADDRESS_OFFSETS[i], ADDRESS_LENGTH);
        StripTrailingSpaces(mAddresses[i], ADDRESS_LENGTH - 1);
    }
}

void cKRIdentification::StoreMixerConfiguration(const cTVNetMessage& message)
{
    if (!HasLength(message, sMixerConfigurationSettings::MESSAGE_LENGTH + 1))
    {
        return;
    }
    const UWORD loadingOffset = mMixerConfiguration.UnpackTVNetMessage(message, 0);
    mLoading = message.GetDataBufferUBYTE(loadingOffset) != 0;
    InformSubscribers(MIXER_CONFIGURATION_PARAMETER, ParameterValue(MIXER_CONFIGURATION_PARAMETER));
}

void cKRIdentification::StoreInputConfiguration(const cTVNetMessage& message)
{
    if (!HasLength(message, mInputConfiguration.GetTVNetMessageLength() + 1))
    {
        return;
    }
    const UWORD flagOffset = mInputConfiguration.UnpackTVNetMessage(message, 0);
    mInputConfigurationFlag = message.GetDataBufferUBYTE(flagOffset);
    InformSubscribers(INPUT_CONFIGURATION_PARAMETER, ParameterValue(INPUT_CONFIGURATION_PARAMETER));
}

void cKRIdentification::SetAudioCoreCreated(bool created)
{
    mAudioCoreCreated = created;
    InformSubscribers(AUDIO_CORE_CREATED_PARAMETER, ParameterValue(AUDIO_CORE_CREATED_PARAMETER));
}

QByteArray cKRIdentification::ParameterValue(UWORD parameter) const
{
    cTVNetMessage message;
    switch (parameter)
    {
    case MIXER_CONFIGURATION_PARAMETER:
        message.SetLength(sMixerConfigurationSettings::MESSAGE_LENGTH + 1);
        message.SetDataBufferUBYTE(mLoading ? 1 : 0, mMixerConfiguration.PackTVNetMessage(message, 0));
        break;
    case INPUT_CONFIGURATION_PARAMETER:
        message.SetLength(UWORD(mInputConfiguration.GetTVNetMessageLength() + 1));
        message.SetDataBufferUBYTE(mInputConfigurationFlag, mInputConfiguration.PackTVNetMessage(message, 0));
        break;
    default:
        message.SetLength(1);
        message.SetDataBufferUBYTE(mAudioCoreCreated ? 1 : 0, 0);
        break;
    }
    return QByteArray(reinterpret_cast<const char*>(message.GetData()), message.GetLength());
}

void cKRIdentification::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (sourceMethod < MIXER_CONFIGURATION_PARAMETER || sourceMethod > AUDIO_CORE_CREATED_PARAMETER)
    {
        cKRBoxIdentificationBase::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    const QByteArray value = ParameterValue(sourceMethod);
    SendBytes(connectionId, handle, method, value.constData(), UWORD(value.size()));
}
