#include "ReridOdo/Core/SideChainSelect.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/ChannelMapper.h"
#include "ReridOdo/Core/KRIdentification.h"
#include "ReridOdo/Core/SideChainSelectDriver.h"
#include "ReridOdo/Core/StorageBlockReservation.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

namespace
{
constexpr int NUMBER_OF_INPUTS = 128;
// An older name of the mains' strip type, routed as the mains.
constexpr ULONG OLD_MAIN_CHANNEL = 9;

bool IsMixStrip(ULONG type)
{
    switch (type)
    {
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

bool IsFXStrip(ULONG type)
{
    return type == MONO_FX_SEND_CHANNEL || type == STEREO_FX_SEND_CHANNEL || type == FX_RETURN_CHANNEL;
}
} // namespace

cSideChainSelect::cSideChainSelect(const char* name, cSideChainSelectDriver* driver, cChannelMapper* channelMapper,
                                   eAudioChannelType ownType, UBYTE ownNumber, bool compressor,
                                   cNonVolatileStorageManager& storage, bool forceDefaults)
    : cStoredUnit(name, NUMBER_OF_PARAMETERS), mDriver(driver), mChannelMapper(channelMapper), mOwnType(ownType),
      mOwnNumber(ownNumber), mCompressor(compressor), mFirstSentinel(AllocateStorageBlock<UWORD>(storage)),
      mSourceType(AllocateStorageBlock<ULONG>(storage)), mSourceNumber(AllocateStorageBlock<UBYTE>(storage)),
      mSecondSentinel(AllocateStorageBlock<UWORD>(storage))
{
    if (!storage.AreSentinelsCorrect(mFirstSentinel, FIRST_SENTINEL, mSecondSentinel, SECOND_SENTINEL, name) ||
        forceDefaults)
    {
        Reset();
        *mFirstSentinel = FIRST_SENTINEL;
        *mSecondSentinel = SECOND_SENTINEL;
    }
    else
    {
        IdentifyAndRefresh();
    }
    mRecallSafe = false;
    mChangeTracking.Reset();
}

cSideChainSelect::~cSideChainSelect()
{
    Unregister();
}

void cSideChainSelect::EntrypointMessage(cTVNetMessage& message)
{
    if (HandleStoreMethod(message))
    {
        return;
    }
    switch (message.mMethod)
    {
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        LoadDefaults();
        return;
    case M_SOURCE:
        if (HasLength(message, 2))
        {
            mChangeTracking.MarkChanged();
            StoreSource(
                sChannelStripKey(eChannelStripType(message.GetDataBufferUBYTE(0)), message.GetDataBufferUBYTE(1)));
            RefreshSource();
            InformOtherObjects(message);
        }
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

sChannelStripKey cSideChainSelect::GetSource() const
{
    return sChannelStripKey(eChannelStripType(*mSourceType), *mSourceNumber);
}

void cSideChainSelect::StoreSource(const sChannelStripKey& source)
{
    *mSourceType = source.mChannelStripType;
    *mSourceNumber = source.mChannelStripTypeNumber;
}

void cSideChainSelect::InformSource()
{
    cTVNetMessage message;
    message.mConnectionId = INVALID_CONNECTION_ID;
    message.mDestination = INVALID_HANDLE;
    message.mMethod = M_SOURCE;
    message.SetLength(2);
    message.SetDataBufferUBYTE(UBYTE(*mSourceType), 0);
    message.SetDataBufferUBYTE(*mSourceNumber, 1);
    InformOtherObjects(message);
}

void cSideChainSelect::LoadDefaults()
{
    mChangeTracking.MarkChanged();
    StoreSource(mOwnKey);
    RefreshSource();
    InformSource();
}

void cSideChainSelect::Reset()
{
    IdentifySelf();
    LoadDefaults();
}

void cSideChainSelect::SetSource(eChannelStripType type, UBYTE number)
{
    mChangeTracking.MarkChanged();
    StoreSource(sChannelStripKey(type, number));
    RefreshSource();
}

void cSideChainSelect::IdentifyAndRefresh()
{
    IdentifySelf();
    RefreshSource();
}

bool cSideChainSelect::IdentifySelf()
{
    switch (mOwnType)
    {
    case AUDIO_CHANNEL_TYPE_MIX:
        mOwnKey = CurrentMixerConfiguration().GetChannelStripKeyFromMixNumber(mOwnNumber);
        mStereo = CurrentMixerConfiguration().IsMixChannelStereo(mOwnNumber);
        break;
    case AUDIO_CHANNEL_TYPE_INPUT:
        mOwnKey = sChannelStripKey(INPUT_CHANNEL, mOwnNumber);
        mStereo = IsInputPairStereo(mOwnNumber);
        break;
    default:
        mOwnKey = sChannelStripKey();
        mStereo = false;
        TRACE_ERROR("Unhandled eAudioChannelType: %d", int(mOwnType));
        break;
    }
    mMaster = !mStereo || mOwnNumber % 2 == 0;
    return mMaster;
}

bool cSideChainSelect::MustKeyInternally() const
{
    const sChannelStripKey source = GetSource();
    const ULONG ownType = mOwnKey.mChannelStripType;
    bool ownKey = false;
    if (source == mOwnKey)
    {
        ownKey = true;
    }
    else if (ownType == NO_CHANNEL)
    {
        return true;
    }
    else
    {
        ownKey = source.mChannelStripType == NO_CHANNEL;
    }
    if (IsMixStrip(ownType))
    {
        return ownKey || !CurrentMixerConfiguration().DoesMixChannelExist(mOwnKey);
    }
    if (IsFXStrip(ownType))
    {
        return true;
    }
    if (ownType == INPUT_CHANNEL && mStereo && !mMaster && !ownKey)
    {
        // The right half of a pair keyed from its own left half keys itself.
        return source.mChannelStripType == INPUT_CHANNEL && source.mChannelStripTypeNumber + 1 == mOwnNumber;
    }
    return ownKey;
}

void cSideChainSelect::RefreshSource()
{
    const sChannelStripKey source = GetSource();
    bool keyInternally = MustKeyInternally();
    bool ownKey = true;
    if (IsMixStrip(source.mChannelStripType))
    {
        keyInternally = keyInternally || !CurrentMixerConfiguration().DoesMixChannelExist(source);
        ownKey = keyInternally || !SetChannelMapperForSource();
    }
    else if (!IsFXStrip(source.mChannelStripType))
    {
        ownKey = keyInternally || !SetChannelMapperForSource();
    }
    mDriver->SetSource(mStereo, ownKey);
}

bool cSideChainSelect::SetChannelMapperForSource()
{
    if (*mSourceType == OLD_MAIN_CHANNEL)
    {
        *mSourceType = MAIN_CHANNEL;
    }
    const sChannelStripKey source = GetSource();
    if (IsMixStrip(source.mChannelStripType))
    {
        const sMixerConfigurationSettings& settings = CurrentMixerConfiguration();
        const UBYTE mix = settings.GetNumberOfMixChannel(source);
        if (mChannelMapper)
        {
            mChannelMapper->SetSideChainSelect(mCompressor, mOwnType, mOwnNumber, settings.IsMixChannelStereo(mix),
                                               AUDIO_CHANNEL_TYPE_MIX, mix);
        }
        return true;
    }
    if (source.mChannelStripType == INPUT_CHANNEL)
    {
        const int number = source.mChannelStripTypeNumber;
        // Only 64 pairs carry a stereo flag.
        if (number >= NUMBER_OF_INPUTS)
        {
            TRACE_ERROR("Side chain source input %d out of range", number);
            return false;
        }
        const bool stereo = IsInputPairStereo(number);
        if (mChannelMapper)
        {
            mChannelMapper->SetSideChainSelect(mCompressor, mOwnType, mOwnNumber, stereo, AUDIO_CHANNEL_TYPE_INPUT,
                                               UBYTE(stereo ? number & ~1 : number));
        }
        return true;
    }
    TRACE_ERROR("Unhandled eChannelStripType: %d", int(source.mChannelStripType));
    return false;
}

void cSideChainSelect::FillStatus(cTVNetMessage& message) const
{
    message.SetLength(STATUS_SIZE);
    message.SetDataBufferUBYTE(STATUS_VERSION, 0);
    message.SetDataBufferUBYTE(UBYTE(*mSourceType), 1);
    message.SetDataBufferUBYTE(*mSourceNumber, 2);
}

void cSideChainSelect::SetStatus(cTVNetMessage& message)
{
    if (!HasLength(message, 1))
    {
        return;
    }
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version != STATUS_VERSION)
    {
        TRACE_ERROR("Side chain select version mismatch: %d", int(version));
        return;
    }
    if (!HasLength(message, STATUS_SIZE))
    {
        return;
    }
    const sChannelStripKey source(eChannelStripType(message.GetDataBufferUBYTE(1)), message.GetDataBufferUBYTE(2));
    if (source != GetSource())
    {
        StoreSource(source);
        RefreshSource();
        InformSource();
    }
    mChangeTracking.MarkChanged();
}

void cSideChainSelect::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (sourceMethod != M_SOURCE)
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    mReplyMessage.mConnectionId = connectionId;
    mReplyMessage.mDestination = handle;
    mReplyMessage.mMethod = method;
    mReplyMessage.SetLength(2);
    mReplyMessage.SetDataBufferUBYTE(UBYTE(*mSourceType), 0);
    mReplyMessage.SetDataBufferUBYTE(*mSourceNumber, 1);
    SyscallSendMessage(mReplyMessage);
}
