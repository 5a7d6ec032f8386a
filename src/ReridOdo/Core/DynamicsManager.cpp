#include "ReridOdo/Core/DynamicsManager.h"

#include "QZTCommon/AudioSource.h"
#include "ReridOdo/Core/ChannelMapper.h"
#include "ReridOdo/Core/DynamicsUnit.h"
#include "ReridOdo/Core/UnitIntermediate.h"
#include "TVNet/Core/Trace.h"

#include <cstdio>

namespace
{
const char* const CHANNEL_MAPPER_NAME = "Channel Mapper";
constexpr int NUMBER_OF_INPUT_PAIRS = 64;
} // namespace

cDynamicsManager::cDynamicsManager(cFPGADynProc* processor, cChannelMapper* mapper, cNonVolatileStorageManager& storage)
    : cNetObject(NAME, NUMBER_OF_PARAMETERS), mMapper(mapper)
{
    for (int unit = 0; unit < NUMBER_OF_UNITS; ++unit)
    {
        char name[MAX_OBJECT_NAME_LENGTH + 1];
        snprintf(name, sizeof(name), "Dynamics Unit %02d", unit + 1);
        mUnits[unit] = new cDynamicsUnit(UBYTE(unit), name, processor, mapper, storage);
        if (unit % 2 == 1)
        {
            mUnits[unit - 1]->SetPairedUnit(mUnits[unit]);
            mUnits[unit]->SetPairedUnit(mUnits[unit - 1]);
        }
    }
    ValidateStereoStatus();
    for (int left = 0; left < NUMBER_OF_UNITS; left += 2)
    {
        mUnits[left]->PushAllUnitSettings();
        if (!mUnits[left]->IsMaster())
        {
            mUnits[left + 1]->PushAllUnitSettings();
        }
    }
    cUnitIntermediate::QueueLink(CHANNEL_MAPPER_NAME, CHANNEL_MAPPER_DYNAMICS_PATCH, NAME, PATCH_CHANGED_PARAMETER,
                                 false, false);
}

cDynamicsManager::~cDynamicsManager()
{
    Unregister();
    for (cDynamicsUnit*& unit : mUnits)
    {
        delete unit;
        unit = nullptr;
    }
}

cDynamicsUnit* cDynamicsManager::GetUnit(int unit) const
{
    return unit >= 0 && unit < NUMBER_OF_UNITS ? mUnits[unit] : nullptr;
}

void cDynamicsManager::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod == PATCH_CHANGED_PARAMETER)
    {
        ValidateStereoStatus();
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cDynamicsManager::SetRecallFilter(const sDynamicsProcessorsSceneSafeRecallFilter& filter)
{
    for (int unit = 0; unit < NUMBER_OF_UNITS; ++unit)
    {
        mUnits[unit]->SetRecallSafe(filter.mFlags[unit] != 0);
    }
}

bool cDynamicsManager::IsPairStereo(const sAudioSource& left, const sAudioSource& right) const
{
    if (left.mSourceType != right.mSourceType)
    {
        return false;
    }
    const UWORD number = left.mSourceNumber;
    const bool next = right.mSourceNumber == number + 1;
    switch (left.mSourceType)
    {
    case SOURCE_MUTED_CHANNEL:
        if (number != 0)
        {
            TRACE_ERROR("Unhandled mSourceType %d", int(left.mSourceType));
        }
        return false;
    case SOURCE_INPUT_INSERT_SEND_A:
    case SOURCE_INPUT_INSERT_SEND_B:
        // The pair's stereo flag is read at number / 2.
        if (number / 2 >= NUMBER_OF_INPUT_PAIRS)
        {
            TRACE_ERROR("Insert send out of range: %d", number);
            return false;
        }
        return number % 2 == 0 && next && mMapper->GetInputStereoConfiguration().IsStereo(number / 2);
    case SOURCE_MONO_GROUP_INSERT_SEND:
    case SOURCE_MONO_AUX_INSERT_SEND:
    case SOURCE_MONO_MATRIX_INSERT_SEND:
        return false;
    case SOURCE_STEREO_GROUP_INSERT_SEND:
    case SOURCE_STEREO_AUX_INSERT_SEND:
    case SOURCE_STEREO_MATRIX_INSERT_SEND:
        return number % 2 == 0 && next;
    case SOURCE_MAIN_INSERT_SEND:
    {
        if (number > UBYTE(~0))
        {
            return false;
        }
        const sMixerConfigurationSettings& configuration = mMapper->GetMixerConfiguration();
        const UBYTE bus = configuration.GetNumberOfMixChannel(MAIN_CHANNEL, UBYTE(number));
        return bus < NUMBER_OF_BUSES && configuration.IsMixChannelStereo(bus) && next;
    }
    default:
        TRACE_ERROR("Unhandled mSourceType %d", int(left.mSourceType));
        return false;
    }
}

void cDynamicsManager::ValidateStereoStatus()
{
    for (int left = 0; left < NUMBER_OF_UNITS; left += 2)
    {
        cDynamicsUnit* leftUnit = mUnits[left];
        cDynamicsUnit* rightUnit = mUnits[left + 1];
        const bool stereo = mMapper && IsPairStereo(mMapper->GetDynamicsUnitInputSource(UBYTE(left)),
                                                    mMapper->GetDynamicsUnitInputSource(UBYTE(left + 1)));
        if (leftUnit->IsStereo() == stereo && rightUnit->IsStereo() == stereo)
        {
            continue;
        }
        leftUnit->SetStereoMode(stereo);
        rightUnit->SetStereoMode(stereo);
        leftUnit->RefreshSideChainSource();
        if (!stereo)
        {
            rightUnit->RefreshSideChainSource();
        }
    }
}
