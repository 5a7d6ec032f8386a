#include "ReridOdo/Core/SceneSafeManager.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/ReridOdo/ReridOdoScene.h"
#include "ReridOdo/Core/KRIdentification.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

#include <cstring>

namespace
{
using sBase = sInputSceneSafeRecallFilterBase;
using cFilter = cReridOdoSceneSafesOrRecallFilter;
constexpr int MIXER_CONFIGURATION_PART = 7;
// The channel mapper's virtual sound check flag, and the RTA control driver's
// flag, the last of the other settings.
constexpr int VIRTUAL_SOUND_CHECK = 3;
constexpr int RTA_CONTROL = sReridOdoOtherSceneSafeRecallFilter::SIZE - 1;

template <typename tRecord> void Fill(tRecord& record, bool safe)
{
    std::memset(static_cast<void*>(&record), safe ? 1 : 0, sizeof(record));
}

void SetChannelSends(sBase& record, int first, int bus, bool safe)
{
    record.mFilters[first + bus] = safe ? 1 : 0;
}

bool IsAuxLike(eChannelStripType type)
{
    return type == MONO_AUX_CHANNEL || type == STEREO_AUX_CHANNEL || type == MONO_FX_SEND_CHANNEL ||
           type == STEREO_FX_SEND_CHANNEL;
}

template <typename tRecord, int COUNT>
void WriteFlag(tRecord (&records)[COUNT], int channel, bool partner, bool safe, UBYTE& (*flag)(tRecord&))
{
    if (channel >= COUNT)
    {
        TRACE_ERROR("Scene safe of channel %d dropped", channel);
        return;
    }
    flag(records[channel]) = safe ? 1 : 0;
    if (partner && channel + 1 < COUNT)
    {
        flag(records[channel + 1]) = safe ? 1 : 0;
    }
}

using sInput = sInputSceneSafeRecallFilter;
using sMix = sMixSceneSafeRecallFilter;
using sFXSend = sFXSendSceneSafeRecallFilter;
using sFXReturn = sFXReturnSceneSafeRecallFilter;
using sDCA = sDCASceneSafeRecallFilter;
} // namespace

bool cSceneSafeManager::IsGroup(eChannelStripType type)
{
    return type == MONO_GROUP_CHANNEL || type == STEREO_GROUP_CHANNEL;
}

bool cSceneSafeManager::IsMatrix(eChannelStripType type)
{
    return type == MONO_MATRIX_CHANNEL || type == STEREO_MATRIX_CHANNEL;
}

cSceneSafeManager::cSceneSafeManager(const char* name, cNonVolatileStorageManager& storage)
    : cNetObject(name, NUMBER_OF_PARAMETERS)
{
    mSentinelBegin = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mSafes = static_cast<cFilter*>(storage.AllocateBBSRAM(sizeof(cFilter)));
    mSentinelEnd = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(mSentinelBegin, SENTINEL_BEGINNING, mSentinelEnd, SENTINEL_END, name))
    {
        *mSafes = cFilter();
        mSafes->mOther.mFlags[VIRTUAL_SOUND_CHECK] = 1;
        mSafes->mOther.mFlags[RTA_CONTROL] = 1;
        mSafes->mMixerConfiguration = CurrentMixerConfiguration();
        *mSentinelBegin = SENTINEL_BEGINNING;
        *mSentinelEnd = SENTINEL_END;
    }
    UpdateAllChannelSafes();
}

cSceneSafeManager::~cSceneSafeManager()
{
    Unregister();
}

const sMixerConfigurationSettings& cSceneSafeManager::CurrentMixerConfiguration() const
{
    static const sMixerConfigurationSettings none;
    return gKRIdentification ? gKRIdentification->GetMixerConfiguration() : none;
}

const sInputConfigurationSettings& cSceneSafeManager::CurrentInputConfiguration() const
{
    static const sInputConfigurationSettings none;
    return gKRIdentification ? gKRIdentification->GetInputConfiguration() : none;
}

void cSceneSafeManager::EntrypointMessage(cTVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method == M_ALL_SET_CURRENT_STORE)
    {
        SetStatus(message);
        return;
    }
    if (method == M_ALL_GET_CURRENT_STORE)
    {
        GetStatus(message);
        return;
    }
    if (method < NONE || method > LAST_PARAMETER)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (method == NONE)
    {
        return;
    }
    if (method >= PREAMP)
    {
        if (message.GetLength() < 1)
        {
            TRACE_ERROR("Preamp safe %d without a value", int(method));
            return;
        }
        SetPreamp(method - PREAMP, message.GetDataBufferUBYTE(0) != 0);
        PublishSection(OTHER_SECTION);
        InformOtherObjects(message);
        return;
    }
    if (method == OTHER_SECTION)
    {
        SetOtherSceneSafes(message);
        InformOtherObjects(message);
        UpdateAllChannelSafes();
        return;
    }
    if (method < OTHER_SECTION)
    {
        SetSection(method - INPUT_SECTION, message);
        InformOtherObjects(message);
        return;
    }
    if (message.GetLength() < 1)
    {
        TRACE_ERROR("All-safe indication %d without a value", int(method));
        return;
    }
    const bool safe = message.GetDataBufferUBYTE(0) != 0;
    if (method < MIX_ALL_SAFE)
    {
        SetInputChannelAllSceneSafe(UBYTE(method - INPUT_ALL_SAFE), safe);
    }
    else if (method < FX_SEND_ALL_SAFE)
    {
        SetMixChannelAllSafe(UBYTE(method - MIX_ALL_SAFE), safe);
    }
    else if (method < FX_RETURN_ALL_SAFE)
    {
        SetFXSendChannelAllSafe(UBYTE(method - FX_SEND_ALL_SAFE), safe);
    }
    else if (method < DCA_ALL_SAFE)
    {
        SetFXReturnChannelAllSafe(UBYTE(method - FX_RETURN_ALL_SAFE), safe);
    }
    else
    {
        SetDCAChannelAllSafe(UBYTE(method - DCA_ALL_SAFE), safe);
    }
    InformOtherObjects(message);
}

void cSceneSafeManager::ConnectionTerminated(UWORD connectionId, bool flag)
{
    if (mStatusState != 0 && connectionId == mStatusConnection)
    {
        mStatusState = 0;
    }
    cNetObject::ConnectionTerminated(connectionId, flag);
}

void cSceneSafeManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (sourceMethod < INPUT_SECTION || sourceMethod > LAST_PARAMETER)
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    if (sourceMethod <= OTHER_SECTION)
    {
        cReridOdoScene::CreateFilterPartMessage(*mSafes, sourceMethod - INPUT_SECTION, mOutgoing);
    }
    else
    {
        mOutgoing.SetLength(1);
        mOutgoing.SetDataBufferUBYTE(sourceMethod >= PREAMP ? PreampFlag(sourceMethod - PREAMP)
                                                            : mAllSafeCache[sourceMethod - INPUT_ALL_SAFE],
                                     0);
    }
    mOutgoing.mConnectionId = connectionId;
    mOutgoing.mDestination = handle;
    mOutgoing.mSource = GetHandle();
    mOutgoing.mMethod = method;
    SyscallSendMessage(mOutgoing);
}

void cSceneSafeManager::PublishSection(UWORD parameter)
{
    cReridOdoScene::CreateFilterPartMessage(*mSafes, parameter - INPUT_SECTION, mOutgoing);
    mOutgoing.mConnectionId = 0xFFFF;
    mOutgoing.mSource = 0xFFFF;
    mOutgoing.mMethod = parameter;
    InformOtherObjects(mOutgoing);
}

void cSceneSafeManager::InformOtherObjectsOfSceneSafeChange(UWORD method, bool value)
{
    mOutgoing.SetLength(1);
    mOutgoing.SetDataBufferUBYTE(value ? 1 : 0, 0);
    mOutgoing.mConnectionId = 0xFFFF;
    mOutgoing.mSource = 0xFFFF;
    mOutgoing.mMethod = method;
    InformOtherObjects(mOutgoing);
}

void cSceneSafeManager::SetSection(int part, const cTVNetMessage& message)
{
    cReridOdoScene::UnpackFilterPartMessage(*mSafes, part, message);
}

// ---- All-safe indications

void cSceneSafeManager::UpdateAllChannelSafes()
{
    const sMixerConfigurationSettings& configuration = CurrentMixerConfiguration();
    const sInputConfigurationSettings& inputs = CurrentInputConfiguration();
    auto update = [&](int index, UWORD method, bool safe)
    {
        if (mAllSafeCache[index] != UBYTE(safe))
        {
            mAllSafeCache[index] = UBYTE(safe);
            InformOtherObjectsOfSceneSafeChange(method, safe);
        }
    };
    for (int input = 0; input < cFilter::NUMBER_OF_INPUTS; ++input)
    {
        update(input, UWORD(INPUT_ALL_SAFE + input),
               mSafes->GetInputSceneSafeAreAllFiltersSet(UBYTE(input), configuration, inputs));
    }
    for (int bus = 0; bus < cFilter::NUMBER_OF_MIXES; ++bus)
    {
        update(MIX_ALL_SAFE - INPUT_ALL_SAFE + bus, UWORD(MIX_ALL_SAFE + bus),
               mSafes->GetMixSceneSafeAreAllFiltersSet(UBYTE(bus), configuration, inputs));
    }
    for (int fx = 0; fx < cFilter::NUMBER_OF_FX; ++fx)
    {
        update(FX_SEND_ALL_SAFE - INPUT_ALL_SAFE + fx, UWORD(FX_SEND_ALL_SAFE + fx),
               mSafes->GetFXSendSceneSafeAreAllFiltersSet(UBYTE(fx), configuration, inputs));
    }
    // The right side of an FX return follows its left side.
    for (int fxReturn = 0; fxReturn < cFilter::NUMBER_OF_FX_RETURN_SIDES; fxReturn += 2)
    {
        update(FX_RETURN_ALL_SAFE - INPUT_ALL_SAFE + fxReturn, UWORD(FX_RETURN_ALL_SAFE + fxReturn),
               mSafes->GetFXReturnSceneSafeAreAllFiltersSet(UBYTE(fxReturn), configuration));
    }
    for (int dca = 0; dca < cFilter::NUMBER_OF_DCAS; ++dca)
    {
        update(DCA_ALL_SAFE - INPUT_ALL_SAFE + dca, UWORD(DCA_ALL_SAFE + dca),
               mSafes->GetDCASceneSafeAreAllFiltersSet(UBYTE(dca), configuration, inputs));
    }
}

bool cSceneSafeManager::IsStereoInputPairLeft(UBYTE input) const
{
    return (input & 1) == 0 && CurrentInputConfiguration().mIPStereoConfigurationData.IsStereo(input / 2);
}

void cSceneSafeManager::SetInputChannelAllSceneSafe(UBYTE input, bool safe)
{
    if (input >= cFilter::NUMBER_OF_INPUTS)
    {
        return;
    }
    Fill(mSafes->mInput[input], safe);
    if (IsStereoInputPairLeft(input))
    {
        Fill(mSafes->mInput[input + 1], safe);
    }
    SetInputAllRoutingSceneSafe(input, safe);
    PublishSection(INPUT_SECTION);
    UpdateAllChannelSafes();
}

// The routing flags are part of the record, written whole above; kept apart
// for the callers that set routing alone.
void cSceneSafeManager::SetInputAllRoutingSceneSafe(UBYTE input, bool safe)
{
    for (UBYTE channel : {input, UBYTE(IsStereoInputPairLeft(input) ? input + 1 : input)})
    {
        sBase& record = mSafes->mInput[channel];
        std::memset(record.mFilters + sBase::GROUP_ON, safe ? 1 : 0, sBase::NUMBER_OF_MIX_DEPENDENT_FLAGS);
        std::memset(record.mFilters + sBase::DCA, safe ? 1 : 0, cFilter::NUMBER_OF_DCAS);
        record.mFilters[sBase::MAIN_ROUTING] = safe ? 1 : 0;
        record.mFilters[sBase::MONITOR] = safe ? 1 : 0;
    }
}

void cSceneSafeManager::SetMixChannelAllSafe(UBYTE bus, bool safe)
{
    if (bus >= cFilter::NUMBER_OF_MIXES)
    {
        return;
    }
    const bool stereoLeft = CurrentMixerConfiguration().IsMixChannelStereoLHS(bus) && bus + 1 < NUMBER_OF_BUSES;
    Fill(mSafes->mMix[bus], safe);
    if (stereoLeft)
    {
        Fill(mSafes->mMix[bus + 1], safe);
    }
    SetMixAllRoutingSafe(bus, safe);
    PublishSection(INPUT_SECTION);
    PublishSection(FX_RETURN_SECTION);
    PublishSection(MIX_SECTION);
    UpdateAllChannelSafes();
}

void cSceneSafeManager::SetMixAllRoutingSafe(UBYTE bus, bool safe)
{
    const sMixerConfigurationSettings& configuration = CurrentMixerConfiguration();
    const eChannelStripType type = configuration.GetChannelStripTypeFromMixNumber(bus);
    const bool stereoLeft = configuration.IsMixChannelStereoLHS(bus) && bus + 1 < NUMBER_OF_BUSES;
    const UBYTE value = safe ? 1 : 0;
    if (!IsGroup(type) && !IsAuxLike(type) && !IsMatrix(type) && type != MAIN_CHANNEL)
    {
        TRACE_ERROR("Unhandled Channel Type for Mix Channel %d", int(bus));
        return;
    }
    for (int target = bus; target <= (stereoLeft ? bus + 1 : bus); ++target)
    {
        auto setChannels = [&](std::initializer_list<int> firsts)
        {
            for (sInputSceneSafeRecallFilter& input : mSafes->mInput)
            {
                for (int first : firsts)
                {
                    SetChannelSends(input, first, target, safe);
                }
            }
            for (sFXReturnSceneSafeRecallFilter& fxReturn : mSafes->mFXReturn)
            {
                for (int first : firsts)
                {
                    SetChannelSends(fxReturn, first, target, safe);
                }
            }
        };
        if (IsGroup(type))
        {
            setChannels({sBase::GROUP_ON});
        }
        else if (IsAuxLike(type))
        {
            setChannels({sBase::AUX_GAIN, sBase::AUX_ON, sBase::AUX_PAN});
            for (sMixSceneSafeRecallFilter& mix : mSafes->mMix)
            {
                mix.mSendLevel[target] = mix.mSendOn[target] = mix.mSendPan[target] = value;
            }
        }
        else if (IsMatrix(type))
        {
            setChannels({sBase::MATRIX_GAIN, sBase::MATRIX_ON, sBase::MATRIX_PAN});
            for (sMixSceneSafeRecallFilter& mix : mSafes->mMix)
            {
                mix.mMatrixSendLevel[target] = mix.mMatrixSendOn[target] = mix.mMatrixSendPan[target] = value;
            }
        }
    }
}

void cSceneSafeManager::SetFXSendChannelAllSafe(UBYTE fxSend, bool safe)
{
    if (fxSend >= cFilter::NUMBER_OF_FX)
    {
        return;
    }
    Fill(mSafes->mFXSend[fxSend], safe);
    SetFXSendAllRoutingSafe(fxSend, safe);
    PublishSection(INPUT_SECTION);
    PublishSection(FX_SEND_SECTION);
    PublishSection(FX_RETURN_SECTION);
    PublishSection(MIX_SECTION);
    UpdateAllChannelSafes();
}

void cSceneSafeManager::SetFXSendAllRoutingSafe(UBYTE fxSend, bool safe)
{
    const sMixerConfigurationSettings& configuration = CurrentMixerConfiguration();
    const sChannelStripKey key = configuration.GetChannelStripKeyFromFXNumber(fxSend);
    if (!configuration.DoesMixChannelExist(key))
    {
        return;
    }
    const int bus = configuration.GetBusNumberForMix(key);
    const bool stereoLeft = configuration.IsMixChannelStereoLHS(UBYTE(bus)) && bus + 1 < NUMBER_OF_BUSES;
    const UBYTE value = safe ? 1 : 0;
    for (int target = bus; target <= (stereoLeft ? bus + 1 : bus) && target < NUMBER_OF_BUSES; ++target)
    {
        for (int first : {sBase::AUX_GAIN, sBase::AUX_ON, sBase::AUX_PAN})
        {
            for (sInputSceneSafeRecallFilter& input : mSafes->mInput)
            {
                SetChannelSends(input, first, target, safe);
            }
            for (sFXReturnSceneSafeRecallFilter& fxReturn : mSafes->mFXReturn)
            {
                SetChannelSends(fxReturn, first, target, safe);
            }
        }
        for (int mix = 0; mix < cFilter::NUMBER_OF_MIXES; ++mix)
        {
            if (IsGroup(configuration.GetChannelStripTypeFromMixNumber(UBYTE(mix))))
            {
                sMixSceneSafeRecallFilter& record = mSafes->mMix[mix];
                record.mSendLevel[target] = record.mSendOn[target] = record.mSendPan[target] = value;
            }
        }
    }
}

void cSceneSafeManager::SetFXReturnChannelAllSafe(UBYTE fxReturn, bool safe)
{
    if (fxReturn >= cFilter::NUMBER_OF_FX_RETURN_SIDES)
    {
        return;
    }
    Fill(mSafes->mFXReturn[fxReturn], safe);
    if ((fxReturn & 1) == 0)
    {
        Fill(mSafes->mFXReturn[fxReturn + 1], safe);
    }
    SetFXReturnAllRoutingSafe(fxReturn, safe);
    PublishSection(FX_RETURN_SECTION);
    UpdateAllChannelSafes();
}

void cSceneSafeManager::SetFXReturnAllRoutingSafe(UBYTE fxReturn, bool safe)
{
    const int last = (fxReturn & 1) == 0 ? fxReturn + 1 : fxReturn;
    for (int side = fxReturn; side <= last; ++side)
    {
        sBase& record = mSafes->mFXReturn[side];
        std::memset(record.mFilters + sBase::GROUP_ON, safe ? 1 : 0, sBase::NUMBER_OF_MIX_DEPENDENT_FLAGS);
        std::memset(record.mFilters + sBase::DCA, safe ? 1 : 0, cFilter::NUMBER_OF_DCAS);
        record.mFilters[sBase::MAIN_ROUTING] = safe ? 1 : 0;
        record.mFilters[sBase::MONITOR] = safe ? 1 : 0;
    }
}

void cSceneSafeManager::SetDCAChannelAllSafe(UBYTE dca, bool safe)
{
    if (dca >= cFilter::NUMBER_OF_DCAS)
    {
        return;
    }
    Fill(mSafes->mDCA[dca], safe);
    SetDCAAllRoutingSafe(dca, safe);
    for (UWORD section : {INPUT_SECTION, MIX_SECTION, FX_SEND_SECTION, FX_RETURN_SECTION, DCA_SECTION})
    {
        PublishSection(section);
    }
    UpdateAllChannelSafes();
}

void cSceneSafeManager::SetDCAAllRoutingSafe(UBYTE dca, bool safe)
{
    const UBYTE value = safe ? 1 : 0;
    for (sInputSceneSafeRecallFilter& input : mSafes->mInput)
    {
        input.mFilters[sBase::DCA + dca] = value;
    }
    for (sFXReturnSceneSafeRecallFilter& fxReturn : mSafes->mFXReturn)
    {
        fxReturn.mFilters[sBase::DCA + dca] = value;
    }
    for (sFXSendSceneSafeRecallFilter& fxSend : mSafes->mFXSend)
    {
        fxSend.mDCAAssign[dca] = value;
    }
    for (sMixSceneSafeRecallFilter& mix : mSafes->mMix)
    {
        mix.mDCAAssign[dca] = value;
    }
}

// ---- Preamps

UBYTE& cSceneSafeManager::PreampFlag(int index)
{
    if (index < cFilter::NUMBER_OF_LOCAL_IO)
    {
        return mSafes->mLocalIO[index].mSettings;
    }
    index -= cFilter::NUMBER_OF_LOCAL_IO;
    if (index < cFilter::NUMBER_OF_QSNAKE_IO)
    {
        return mSafes->mQSnakeIO[index].mSettings;
    }
    index -= cFilter::NUMBER_OF_QSNAKE_IO;
    return mSafes->mPortBIO[index / cFilter::NUMBER_OF_PORT_B_IO][index % cFilter::NUMBER_OF_PORT_B_IO].mSettings;
}

void cSceneSafeManager::SetPreamp(int index, bool safe)
{
    if (index >= 0 && index < NUMBER_OF_PREAMPS)
    {
        PreampFlag(index) = safe ? 1 : 0;
    }
}

void cSceneSafeManager::SetPreampSafe(UBYTE socket, bool safe)
{
    if (socket < cFilter::NUMBER_OF_LOCAL_IO)
    {
        SetPreamp(socket, safe);
        PublishSection(OTHER_SECTION);
    }
}

void cSceneSafeManager::SetQSnakePreampSafe(UBYTE socket, bool safe)
{
    if (socket < cFilter::NUMBER_OF_QSNAKE_IO)
    {
        SetPreamp(cFilter::NUMBER_OF_LOCAL_IO + socket, safe);
        PublishSection(OTHER_SECTION);
    }
}

void cSceneSafeManager::SetPortBPlusQSnakePreampSafe(UWORD index, bool safe)
{
    if (index < cFilter::NUMBER_OF_PORT_B_SLOTS * cFilter::NUMBER_OF_PORT_B_IO)
    {
        SetPreamp(cFilter::NUMBER_OF_LOCAL_IO + cFilter::NUMBER_OF_QSNAKE_IO + index, safe);
        PublishSection(OTHER_SECTION);
    }
}

void cSceneSafeManager::SetOtherSceneSafes(const cTVNetMessage& message)
{
    UBYTE before[NUMBER_OF_PREAMPS];
    for (int index = 0; index < NUMBER_OF_PREAMPS; ++index)
    {
        before[index] = PreampFlag(index);
    }
    if (!cReridOdoScene::UnpackFilterPartMessage(*mSafes, OTHER_SECTION - INPUT_SECTION, message))
    {
        return;
    }
    for (int index = 0; index < NUMBER_OF_PREAMPS; ++index)
    {
        if (PreampFlag(index) != before[index])
        {
            InformOtherObjectsOfSceneSafeChange(UWORD(PREAMP + index), PreampFlag(index) != 0);
        }
    }
}

// ---- Status

void cSceneSafeManager::GetStatus(const cTVNetMessage& request)
{
    if (request.mConnectionId == 0xFFFF || request.mSource == 0xFFFF)
    {
        return;
    }
    auto send = [&]()
    {
        mOutgoing.mConnectionId = request.mConnectionId;
        mOutgoing.mDestination = request.mSource;
        mOutgoing.mSource = GetHandle();
        mOutgoing.mMethod = M_REPLY_OK;
        SyscallSendMessage(mOutgoing);
    };
    mOutgoing.SetLength(1);
    mOutgoing.SetDataBufferUBYTE(STATUS_VERSION, 0);
    send();
    for (int part = 0; part <= MIXER_CONFIGURATION_PART; ++part)
    {
        cReridOdoScene::CreateFilterPartMessage(*mSafes, part, mOutgoing);
        send();
    }
}

// A one-byte message always opens a sequence, and a section of the wrong
// length ends it, so that a sequence cut short is not read on as the wrong
// sections.
void cSceneSafeManager::SetStatus(const cTVNetMessage& message)
{
    if (message.GetLength() == 1 || mStatusState == 0)
    {
        mStatusState = 0;
        if (message.GetLength() == 1 && message.GetDataBufferUBYTE(0) == STATUS_VERSION)
        {
            mStatusState = 1;
            mStatusConnection = message.mConnectionId;
        }
        else
        {
            TRACE_ERROR("Version mismatch");
        }
    }
    else
    {
        const int part = mStatusState - 1;
        if (!cReridOdoScene::UnpackFilterPartMessage(*mSafes, part, message))
        {
            mStatusState = 0;
        }
        else if (part == MIXER_CONFIGURATION_PART)
        {
            mSafes->mMixerConfiguration = CurrentMixerConfiguration();
            mStatusState = 0;
        }
        else
        {
            ++mStatusState;
        }
    }
    UpdateAllChannelSafes();
    for (UWORD section = INPUT_SECTION; section <= OTHER_SECTION; ++section)
    {
        PublishSection(section);
    }
}

void cSceneSafeManager::SetSceneSafes(const cReridOdoSceneSafesOrRecallFilter& safes)
{
    *mSafes = safes;
    UpdateAllChannelSafes();
}

void cSceneSafeManager::NewMixerConfiguration()
{
    mSafes->FitFilterToMixerConfig(CurrentMixerConfiguration());
}

// ---- Single flags

void cSceneSafeManager::SetInputFlag(UBYTE input, bool safe, tFlag<sInput> flag)
{
    WriteFlag(mSafes->mInput, input, input < cFilter::NUMBER_OF_INPUTS && IsStereoInputPairLeft(input), safe, flag);
}

void cSceneSafeManager::SetMixFlag(UBYTE bus, bool safe, tFlag<sMix> flag)
{
    WriteFlag(mSafes->mMix, bus,
              bus < cFilter::NUMBER_OF_MIXES && CurrentMixerConfiguration().IsMixChannelStereoLHS(bus), safe, flag);
}

void cSceneSafeManager::SetFXSendFlag(UBYTE fxSend, bool safe, tFlag<sFXSend> flag)
{
    WriteFlag(mSafes->mFXSend, fxSend, false, safe, flag);
}

void cSceneSafeManager::SetFXReturnFlag(UBYTE fxReturn, bool safe, tFlag<sFXReturn> flag)
{
    WriteFlag(mSafes->mFXReturn, fxReturn, (fxReturn & 1) == 0, safe, flag);
}

void cSceneSafeManager::SetDCAFlag(UBYTE dca, bool safe, tFlag<sDCA> flag)
{
    WriteFlag(mSafes->mDCA, dca, false, safe, flag);
}

void cSceneSafeManager::SetInputTrimSceneSafe(UBYTE input, bool safe)
{
    SetInputFlag(input, safe, [](sInput& r) -> UBYTE& { return r.mProcessingFlags[sInput::INPUT_TRIM]; });
}

void cSceneSafeManager::SetInputStereoImageSceneSafe(UBYTE input, bool safe)
{
    SetInputFlag(input, safe, [](sInput& r) -> UBYTE& { return r.mProcessingFlags[sInput::STEREO_IMAGE]; });
}

void cSceneSafeManager::SetInputPreampModelSceneSafe(UBYTE input, bool safe)
{
    SetInputFlag(input, safe, [](sInput& r) -> UBYTE& { return r.mProcessingFlags[sInput::PREAMP_MODEL]; });
}

void cSceneSafeManager::SetInputHPFSceneSafe(UBYTE input, bool safe)
{
    SetInputFlag(input, safe, [](sInput& r) -> UBYTE& { return r.mProcessingFlags[sInput::FILTERS]; });
}

void cSceneSafeManager::SetInputInsertSceneSafe(UBYTE input, bool safe)
{
    SetInputFlag(input, safe, [](sInput& r) -> UBYTE& { return r.mProcessingFlags[sInput::INSERTS]; });
}

void cSceneSafeManager::SetInputPEQSceneSafe(UBYTE input, bool safe)
{
    SetInputFlag(input, safe, [](sInput& r) -> UBYTE& { return r.mProcessingFlags[sInput::PARAMETRIC_EQ]; });
}

void cSceneSafeManager::SetInputGateSceneSafe(UBYTE input, bool safe)
{
    SetInputFlag(input, safe, [](sInput& r) -> UBYTE& { return r.mProcessingFlags[sInput::GATE]; });
}

void cSceneSafeManager::SetInputCompSceneSafe(UBYTE input, bool safe)
{
    SetInputFlag(input, safe, [](sInput& r) -> UBYTE& { return r.mProcessingFlags[sInput::COMPRESSOR]; });
}

void cSceneSafeManager::SetInputGainSceneSafe(UBYTE input, bool safe)
{
    SetInputFlag(input, safe, [](sInput& r) -> UBYTE& { return r.mFilters[sBase::MAIN_GAIN]; });
}

void cSceneSafeManager::SetInputMuteSceneSafe(UBYTE input, bool safe)
{
    SetInputFlag(input, safe, [](sInput& r) -> UBYTE& { return r.mFilters[sBase::MUTE]; });
}

void cSceneSafeManager::SetInputImageControlsSceneSafe(UBYTE input, bool safe)
{
    SetInputFlag(input, safe, [](sInput& r) -> UBYTE& { return r.mFilters[sBase::IMAGE]; });
}

void cSceneSafeManager::SetInputDelaySceneSafe(UBYTE input, bool safe)
{
    SetInputFlag(input, safe, [](sInput& r) -> UBYTE& { return r.mProcessingFlags[sInput::DELAY]; });
}

void cSceneSafeManager::SetInputDirectOutSceneSafe(UBYTE input, bool safe)
{
    SetInputFlag(input, safe, [](sInput& r) -> UBYTE& { return r.mProcessingFlags[sInput::DIRECT_OUTPUT]; });
}

void cSceneSafeManager::SetInputNameColourSceneSafe(UBYTE input, bool safe)
{
    SetInputFlag(input, safe, [](sInput& r) -> UBYTE& { return r.mNameColour; });
}

void cSceneSafeManager::SetInputABCDAssignmentSceneSafe(UBYTE input, bool safe)
{
    SetInputFlag(input, safe, [](sInput& r) -> UBYTE& { return r.mProcessingFlags[sInput::ABCD_ASSIGNMENT]; });
}

void cSceneSafeManager::SetMixExternalInputTrimSafe(UBYTE bus, bool safe)
{
    SetMixFlag(bus, safe, [](sMix& r) -> UBYTE& { return r.mExternalInputTrim; });
}

void cSceneSafeManager::SetMixInsertSafe(UBYTE bus, bool safe)
{
    SetMixFlag(bus, safe, [](sMix& r) -> UBYTE& { return r.mInsert; });
}

void cSceneSafeManager::SetMixPEQSafe(UBYTE bus, bool safe)
{
    SetMixFlag(bus, safe, [](sMix& r) -> UBYTE& { return r.mPEQ; });
}

void cSceneSafeManager::SetMixCompSafe(UBYTE bus, bool safe)
{
    SetMixFlag(bus, safe, [](sMix& r) -> UBYTE& { return r.mComp; });
}

void cSceneSafeManager::SetMixGEQSafe(UBYTE bus, bool safe)
{
    SetMixFlag(bus, safe, [](sMix& r) -> UBYTE& { return r.mGEQ; });
}

void cSceneSafeManager::SetMixGainSafe(UBYTE bus, bool safe)
{
    SetMixFlag(bus, safe, [](sMix& r) -> UBYTE& { return r.mGain; });
}

void cSceneSafeManager::SetMixMuteSafe(UBYTE bus, bool safe)
{
    SetMixFlag(bus, safe, [](sMix& r) -> UBYTE& { return r.mMute; });
}

void cSceneSafeManager::SetMixImageControlsSafe(UBYTE bus, bool safe)
{
    SetMixFlag(bus, safe, [](sMix& r) -> UBYTE& { return r.mImageControls; });
}

void cSceneSafeManager::SetMixDelaySafe(UBYTE bus, bool safe)
{
    SetMixFlag(bus, safe, [](sMix& r) -> UBYTE& { return r.mDelay; });
}

void cSceneSafeManager::SetMixNameColourSafe(UBYTE bus, bool safe)
{
    SetMixFlag(bus, safe, [](sMix& r) -> UBYTE& { return r.mNameColour; });
}

void cSceneSafeManager::SetSendSourceSelectSafe(UBYTE bus, bool safe)
{
    SetMixFlag(bus, safe, [](sMix& r) -> UBYTE& { return r.mSendSource; });
}

void cSceneSafeManager::SetFXSendGainSafe(UBYTE fxSend, bool safe)
{
    SetFXSendFlag(fxSend, safe, [](sFXSend& r) -> UBYTE& { return r.mGain; });
}

void cSceneSafeManager::SetFXSendMuteSafe(UBYTE fxSend, bool safe)
{
    SetFXSendFlag(fxSend, safe, [](sFXSend& r) -> UBYTE& { return r.mMute; });
}

void cSceneSafeManager::SetFXSendNameAndColourSafe(UBYTE fxSend, bool safe)
{
    SetFXSendFlag(fxSend, safe, [](sFXSend& r) -> UBYTE& { return r.mNameColour; });
}

void cSceneSafeManager::SetFXSendSendSourceSelectSafe(UBYTE fxSend, bool safe)
{
    SetFXSendFlag(fxSend, safe, [](sFXSend& r) -> UBYTE& { return r.mSendSource; });
}

void cSceneSafeManager::SetFXReturnGainSafe(UBYTE fxReturn, bool safe)
{
    SetFXReturnFlag(fxReturn, safe, [](sFXReturn& r) -> UBYTE& { return r.mFilters[sBase::MAIN_GAIN]; });
}

void cSceneSafeManager::SetFXReturnMuteSafe(UBYTE fxReturn, bool safe)
{
    SetFXReturnFlag(fxReturn, safe, [](sFXReturn& r) -> UBYTE& { return r.mFilters[sBase::MUTE]; });
}

void cSceneSafeManager::SetFXReturnImageControlsSafe(UBYTE fxReturn, bool safe)
{
    SetFXReturnFlag(fxReturn, safe, [](sFXReturn& r) -> UBYTE& { return r.mFilters[sBase::IMAGE]; });
}

void cSceneSafeManager::SetFXReturnNameAndColourSafe(UBYTE fxReturn, bool safe)
{
    SetFXReturnFlag(fxReturn, safe, [](sFXReturn& r) -> UBYTE& { return r.mNameColour; });
}

void cSceneSafeManager::SetDCAGainSafe(UBYTE dca, bool safe)
{
    SetDCAFlag(dca, safe, [](sDCA& r) -> UBYTE& { return r.mGain; });
}

void cSceneSafeManager::SetDCAMuteSafe(UBYTE dca, bool safe)
{
    SetDCAFlag(dca, safe, [](sDCA& r) -> UBYTE& { return r.mMute; });
}

void cSceneSafeManager::SetDCANameAndColourSafe(UBYTE dca, bool safe)
{
    SetDCAFlag(dca, safe, [](sDCA& r) -> UBYTE& { return r.mNameColour; });
}
