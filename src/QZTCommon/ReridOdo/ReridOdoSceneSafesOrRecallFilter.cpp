#include "QZTCommon/ReridOdo/ReridOdoSceneSafesOrRecallFilter.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

static_assert(std::is_trivially_copyable<cReridOdoSceneSafesOrRecallFilter>::value,
              "the filter is plain flag bytes, combined byte by byte");
static_assert(sizeof(sMixSceneSafeRecallFilter) == 429, "a mix record travels as 429 flag bytes");
static_assert(sizeof(sFXSendSceneSafeRecallFilter) == 37, "an FX send record travels as 37 flag bytes");

void sMixSceneSafeRecallFilter::ResetMixDependentSafes()
{
    for (UBYTE* flags : {mSendLevel, mSendOn, mSendPan, mMatrixSendLevel, mMatrixSendOn, mMatrixSendPan})
    {
        std::fill(flags, flags + NUMBER_OF_BUSES, UBYTE(0));
    }
}

bool cReridOdoSceneSafesOrRecallFilter::operator==(const cReridOdoSceneSafesOrRecallFilter& other) const
{
    return std::memcmp(this, &other, sizeof(*this)) == 0;
}

namespace
{
constexpr int NUMBER_OF_BUSES = sMixSceneSafeRecallFilter::NUMBER_OF_BUSES;
constexpr int NO_BUS = -1;

bool IsAuxLike(eChannelStripType type)
{
    return type == MONO_AUX_CHANNEL || type == STEREO_AUX_CHANNEL || type == MONO_FX_SEND_CHANNEL ||
           type == STEREO_FX_SEND_CHANNEL;
}

bool IsGroup(eChannelStripType type)
{
    return type == MONO_GROUP_CHANNEL || type == STEREO_GROUP_CHANNEL;
}

bool IsMatrix(eChannelStripType type)
{
    return type == MONO_MATRIX_CHANNEL || type == STEREO_MATRIX_CHANNEL;
}

// Old bus to new bus; the right bus of a stereo mix and mixes that do not
// survive map to no bus.
void BuildBusMap(const sMixerConfigurationSettings& oldConfiguration,
                 const sMixerConfigurationSettings& newConfiguration, int (&busMap)[NUMBER_OF_BUSES],
                 eChannelStripType (&oldTypes)[NUMBER_OF_BUSES])
{
    for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
    {
        busMap[bus] = NO_BUS;
        oldTypes[bus] = NO_CHANNEL;
        if (!oldConfiguration.IsMixChannelStereoLHS(UBYTE(bus)) && oldConfiguration.IsMixChannelStereo(UBYTE(bus)))
        {
            continue;
        }
        const sChannelStripKey key = oldConfiguration.GetChannelStripKeyFromMixNumber(UBYTE(bus));
        if (!oldConfiguration.DoesMixChannelExist(key))
        {
            continue;
        }
        oldTypes[bus] = key.mChannelStripType;
        const int target =
            newConfiguration.DoesMixChannelExist(key) ? newConfiguration.GetBusNumberForMix(key) : NO_BUS;
        busMap[bus] = target < NUMBER_OF_BUSES ? target : NO_BUS;
    }
}

void FitChannelFilter(sInputSceneSafeRecallFilterBase& filter, const int (&busMap)[NUMBER_OF_BUSES],
                      const eChannelStripType (&oldTypes)[NUMBER_OF_BUSES])
{
    using sBase = sInputSceneSafeRecallFilterBase;
    const sBase old = filter;
    for (int first : {sBase::GROUP_ON, sBase::AUX_GAIN, sBase::AUX_ON, sBase::AUX_PAN, sBase::MATRIX_GAIN,
                      sBase::MATRIX_ON, sBase::MATRIX_PAN})
    {
        std::fill(filter.mFilters + first, filter.mFilters + first + NUMBER_OF_BUSES, UBYTE(0));
    }
    for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
    {
        const int target = busMap[bus];
        if (target == NO_BUS)
        {
            continue;
        }
        int moved[3] = {};
        int count = 0;
        if (IsGroup(oldTypes[bus]))
        {
            moved[count++] = sBase::GROUP_ON;
        }
        else if (IsAuxLike(oldTypes[bus]))
        {
            moved[count++] = sBase::AUX_GAIN;
            moved[count++] = sBase::AUX_ON;
            moved[count++] = sBase::AUX_PAN;
        }
        else if (IsMatrix(oldTypes[bus]))
        {
            moved[count++] = sBase::MATRIX_GAIN;
            moved[count++] = sBase::MATRIX_ON;
            moved[count++] = sBase::MATRIX_PAN;
        }
        for (int i = 0; i < count; ++i)
        {
            const int first = moved[i];
            filter.mFilters[first + target] = old.mFilters[first + bus];
        }
    }
}

void CopySendFlags(UBYTE* const (&to)[3], const UBYTE* const (&from)[3], int toBus, int fromBus)
{
    for (int i = 0; i < 3; ++i)
    {
        to[i][toBus] = from[i][fromBus];
    }
}
} // namespace

void cReridOdoSceneSafesOrRecallFilter::Or(const cReridOdoSceneSafesOrRecallFilter& other)
{
    const sMixerConfigurationSettings ownConfiguration = mMixerConfiguration;
    UBYTE* flags = reinterpret_cast<UBYTE*>(this);
    const UBYTE* otherFlags = reinterpret_cast<const UBYTE*>(&other);
    for (size_t i = 0; i < sizeof(*this); ++i)
    {
        flags[i] |= otherFlags[i];
    }
    mMixerConfiguration = ownConfiguration;
}

void cReridOdoSceneSafesOrRecallFilter::Clear()
{
    // Copied from one cleared record: a temporary record would be cleared and
    // then copied, twice the work for every scene loaded.
    static const cReridOdoSceneSafesOrRecallFilter CLEARED;
    *this = CLEARED;
}

void cReridOdoSceneSafesOrRecallFilter::Reset()
{
    const sMixerConfigurationSettings ownConfiguration = mMixerConfiguration;
    Clear();
    mMixerConfiguration = ownConfiguration;
}

void cReridOdoSceneSafesOrRecallFilter::FitFilterToMixerConfig(const sMixerConfigurationSettings& newConfiguration)
{
    if (newConfiguration == mMixerConfiguration)
    {
        return;
    }
    int busMap[NUMBER_OF_BUSES];
    eChannelStripType oldTypes[NUMBER_OF_BUSES];
    BuildBusMap(mMixerConfiguration, newConfiguration, busMap, oldTypes);

    for (sInputSceneSafeRecallFilter& input : mInput)
    {
        FitChannelFilter(input, busMap, oldTypes);
    }
    for (sFXReturnSceneSafeRecallFilter& fxReturn : mFXReturn)
    {
        FitChannelFilter(fxReturn, busMap, oldTypes);
    }

    sMixSceneSafeRecallFilter fitted[NUMBER_OF_MIXES];
    for (int mix = 0; mix < NUMBER_OF_MIXES; ++mix)
    {
        const int target = busMap[mix];
        if (target == NO_BUS)
        {
            continue;
        }
        const sMixSceneSafeRecallFilter& old = mMix[mix];
        sMixSceneSafeRecallFilter& fit = fitted[target];
        fit = old;
        fit.ResetMixDependentSafes();
        for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
        {
            if (busMap[bus] == NO_BUS)
            {
                continue;
            }
            if (IsGroup(oldTypes[mix]) && IsAuxLike(oldTypes[bus]))
            {
                CopySendFlags({fit.mSendLevel, fit.mSendOn, fit.mSendPan}, {old.mSendLevel, old.mSendOn, old.mSendPan},
                              busMap[bus], bus);
            }
            CopySendFlags({fit.mMatrixSendLevel, fit.mMatrixSendOn, fit.mMatrixSendPan},
                          {old.mMatrixSendLevel, old.mMatrixSendOn, old.mMatrixSendPan}, busMap[bus], bus);
        }
    }
    std::copy(fitted, fitted + NUMBER_OF_MIXES, mMix);

    // FX sends are numbered mono first, then stereo.
    sFXSendSceneSafeRecallFilter fxSends[NUMBER_OF_FX];
    const int oldMono = mMixerConfiguration.mNumberOfMonoFXSends;
    const int newMono = newConfiguration.mNumberOfMonoFXSends;
    const int mono = std::min({oldMono, newMono, NUMBER_OF_FX});
    const int stereo =
        std::min<int>(mMixerConfiguration.mNumberOfStereoFXSends, newConfiguration.mNumberOfStereoFXSends);
    std::copy(mFXSend, mFXSend + mono, fxSends);
    for (int i = 0; i < stereo && oldMono + i < NUMBER_OF_FX && newMono + i < NUMBER_OF_FX; ++i)
    {
        fxSends[newMono + i] = mFXSend[oldMono + i];
    }
    std::copy(fxSends, fxSends + NUMBER_OF_FX, mFXSend);

    mMixerConfiguration = newConfiguration;
}

// Per-channel queries. A flag indexed by bus is read at the bus the record's
// own configuration gives the mix, and only for mixes that exist in the
// configuration the step names.
namespace
{
bool IsStereoSend(eChannelStripType type)
{
    return type == STEREO_AUX_CHANNEL || type == STEREO_FX_SEND_CHANNEL || type == STEREO_MATRIX_CHANNEL;
}

bool IsFXSend(eChannelStripType type)
{
    return type == MONO_FX_SEND_CHANNEL || type == STEREO_FX_SEND_CHANNEL;
}

bool Set(UBYTE flag)
{
    return flag != 0;
}

bool AllSet(const UBYTE* flags, int count)
{
    return std::all_of(flags, flags + count, Set);
}

// Whole records are scanned often, so this leaves the work to the C library:
// no flag is set when the first is clear and every byte equals the next.
bool AnySet(const UBYTE* flags, int count)
{
    return count > 0 && (flags[0] != 0 || std::memcmp(flags, flags + 1, size_t(count - 1)) != 0);
}

template <typename tRecord> bool AllBytesSet(const tRecord& record)
{
    return AllSet(reinterpret_cast<const UBYTE*>(&record), int(sizeof(record)));
}

template <typename tRecord> bool AnyBytesSet(const tRecord& record)
{
    return AnySet(reinterpret_cast<const UBYTE*>(&record), int(sizeof(record)));
}

// Calls visit(mix, key) for each mix of the configuration, the right bus of a
// stereo mix stepped over; stops when visit returns true.
template <typename tVisit> bool AnyMix(const sMixerConfigurationSettings& configuration, tVisit visit)
{
    for (int mix = 0; mix < NUMBER_OF_BUSES; ++mix)
    {
        const sChannelStripKey key = configuration.GetChannelStripKeyFromMixNumber(UBYTE(mix));
        const bool stereoLeft = configuration.IsMixChannelStereoLHS(UBYTE(mix));
        if (configuration.DoesMixChannelExist(key) && visit(mix, key))
        {
            return true;
        }
        if (stereoLeft)
        {
            ++mix;
        }
    }
    return false;
}

// The channel's three send flags towards the mix at a bus; stereo adds pan.
bool ChannelSendFlags(const sInputSceneSafeRecallFilterBase& record, eChannelStripType type, int bus, bool all)
{
    using sBase = sInputSceneSafeRecallFilterBase;
    const bool stereo = IsStereoSend(type);
    auto combine = [&](int gain, int on, int pan)
    {
        const bool a = record.IsSet(gain + bus);
        const bool b = record.IsSet(on + bus);
        const bool c = stereo && record.IsSet(pan + bus);
        return all ? a && b && (!stereo || c) : a || b || c;
    };
    if (IsGroup(type))
    {
        return record.IsSet(sBase::GROUP_ON + bus);
    }
    if (IsAuxLike(type))
    {
        return combine(sBase::AUX_GAIN, sBase::AUX_ON, sBase::AUX_PAN);
    }
    if (IsMatrix(type))
    {
        return combine(sBase::MATRIX_GAIN, sBase::MATRIX_ON, sBase::MATRIX_PAN);
    }
    return all;
}

bool MixSendFlags(const UBYTE* level, const UBYTE* on, const UBYTE* pan, bool stereo, int bus, bool all)
{
    const bool a = Set(level[bus]);
    const bool b = Set(on[bus]);
    const bool c = stereo && Set(pan[bus]);
    return all ? a && b && (!stereo || c) : a || b || c;
}

bool IsRightOfStereoInputPair(int input, const sInputConfigurationSettings& inputConfiguration)
{
    return (input & 1) != 0 && inputConfiguration.mIPStereoConfigurationData.IsStereo(input / 2);
}
} // namespace

void sInputSceneSafeRecallFilterBase::ResetMixDependentSafes()
{
    // The group, aux and matrix blocks lie together.
    std::fill(mFilters + GROUP_ON, mFilters + GROUP_ON + NUMBER_OF_MIX_DEPENDENT_FLAGS, UBYTE(0));
}

bool sInputSceneSafeRecallFilterBase::AreAnyFiltersSet(const sMixerConfigurationSettings& filterConfiguration,
                                                       const sMixerConfigurationSettings& currentConfiguration) const
{
    for (int single : {MAIN_GAIN, MUTE, IMAGE, MAIN_ROUTING, MONITOR})
    {
        if (IsSet(single))
        {
            return true;
        }
    }
    if (AnyMix(filterConfiguration,
               [&](int mix, sChannelStripKey key)
               {
                   return currentConfiguration.DoesMixChannelExist(key) &&
                          ChannelSendFlags(*this, key.mChannelStripType, mix, false);
               }))
    {
        return true;
    }
    return AnySet(mFilters + DCA, sMixSceneSafeRecallFilter::NUMBER_OF_DCAS);
}

bool sInputSceneSafeRecallFilterBase::AreAllFiltersSet(const sMixerConfigurationSettings& filterConfiguration,
                                                       const sMixerConfigurationSettings& currentConfiguration) const
{
    for (int single : {MAIN_GAIN, MUTE, IMAGE, MONITOR})
    {
        if (!IsSet(single))
        {
            return false;
        }
    }
    if (currentConfiguration.mMainMixMode != MAIN_MIX_MODE_NONE && !IsSet(MAIN_ROUTING))
    {
        return false;
    }
    for (int mix = 0; mix < NUMBER_OF_BUSES; ++mix)
    {
        const sChannelStripKey key = currentConfiguration.GetChannelStripKeyFromMixNumber(UBYTE(mix));
        const eChannelStripType type = key.mChannelStripType;
        if (!IsGroup(type) && !IsAuxLike(type) && !IsMatrix(type))
        {
            continue;
        }
        if (!filterConfiguration.DoesMixChannelExist(key) ||
            !ChannelSendFlags(*this, type, filterConfiguration.GetBusNumberForMix(key), true))
        {
            return false;
        }
    }
    return AllSet(mFilters + DCA, sMixSceneSafeRecallFilter::NUMBER_OF_DCAS);
}

bool sInputSceneSafeRecallFilterBase::AreAllMixFiltersSet(UBYTE mixNumber,
                                                          const sMixerConfigurationSettings& filterConfiguration,
                                                          const sMixerConfigurationSettings& currentConfiguration) const
{
    const sChannelStripKey key = currentConfiguration.GetChannelStripKeyFromMixNumber(mixNumber);
    if (!filterConfiguration.DoesMixChannelExist(key))
    {
        return true;
    }
    return ChannelSendFlags(*this, key.mChannelStripType, filterConfiguration.GetBusNumberForMix(key), true);
}

bool sInputSceneSafeRecallFilter::AreAnyFiltersSet(const sMixerConfigurationSettings& filterConfiguration,
                                                   const sMixerConfigurationSettings& currentConfiguration,
                                                   bool isStereo) const
{
    if (sInputSceneSafeRecallFilterBase::AreAnyFiltersSet(filterConfiguration, currentConfiguration) ||
        Set(mNameColour))
    {
        return true;
    }
    for (int flag = 0; flag < NUMBER_OF_PROCESSING_FLAGS; ++flag)
    {
        if (Set(mProcessingFlags[flag]) && (flag != STEREO_IMAGE || isStereo))
        {
            return true;
        }
    }
    return false;
}

bool sInputSceneSafeRecallFilter::AreAllFiltersSet(const sMixerConfigurationSettings& filterConfiguration,
                                                   const sMixerConfigurationSettings& currentConfiguration,
                                                   bool isStereo) const
{
    if (!Set(mNameColour))
    {
        return false;
    }
    for (int flag = 0; flag < NUMBER_OF_PROCESSING_FLAGS; ++flag)
    {
        if (!Set(mProcessingFlags[flag]) && (flag != STEREO_IMAGE || isStereo))
        {
            return false;
        }
    }
    return sInputSceneSafeRecallFilterBase::AreAllFiltersSet(filterConfiguration, currentConfiguration);
}

bool sFXReturnSceneSafeRecallFilter::AreAnyFiltersSet(const sMixerConfigurationSettings& filterConfiguration,
                                                      const sMixerConfigurationSettings& currentConfiguration) const
{
    return Set(mNameColour) ||
           sInputSceneSafeRecallFilterBase::AreAnyFiltersSet(filterConfiguration, currentConfiguration);
}

bool sFXReturnSceneSafeRecallFilter::AreAllFiltersSet(const sMixerConfigurationSettings& filterConfiguration,
                                                      const sMixerConfigurationSettings& currentConfiguration) const
{
    return Set(mNameColour) &&
           sInputSceneSafeRecallFilterBase::AreAllFiltersSet(filterConfiguration, currentConfiguration);
}

bool sMixSceneSafeRecallFilter::AreAnyFiltersSet(sChannelStripKey key,
                                                 const sMixerConfigurationSettings& filterConfiguration,
                                                 const sMixerConfigurationSettings& currentConfiguration) const
{
    if (IsFXSend(key.mChannelStripType))
    {
        return false;
    }
    for (UBYTE flag : {mExternalInputTrim, mInsert, mPEQ, mComp, mGEQ, mGain, mMute, mImageControls, mMainOn, mIEMWedge,
                       mDelay, mNameColour, mSendSource})
    {
        if (Set(flag))
        {
            return true;
        }
    }
    const bool group = IsGroup(key.mChannelStripType);
    if (AnyMix(filterConfiguration,
               [&](int mix, sChannelStripKey target)
               {
                   const eChannelStripType type = target.mChannelStripType;
                   if (!currentConfiguration.DoesMixChannelExist(target))
                   {
                       return false;
                   }
                   if (group && IsAuxLike(type))
                   {
                       return MixSendFlags(mSendLevel, mSendOn, mSendPan, IsStereoSend(type), mix, false);
                   }
                   return IsMatrix(type) &&
                          MixSendFlags(mMatrixSendLevel, mMatrixSendOn, mMatrixSendPan, IsStereoSend(type), mix, false);
               }))
    {
        return true;
    }
    return AnySet(mDCAAssign, NUMBER_OF_DCAS);
}

bool sMixSceneSafeRecallFilter::AreAllFiltersSet(sChannelStripKey key,
                                                 const sMixerConfigurationSettings& filterConfiguration,
                                                 const sMixerConfigurationSettings& currentConfiguration) const
{
    const eChannelStripType own = key.mChannelStripType;
    for (UBYTE flag : {mExternalInputTrim, mInsert, mPEQ, mComp, mGEQ, mGain, mMute, mIEMWedge, mDelay, mNameColour})
    {
        if (!Set(flag))
        {
            return false;
        }
    }
    if (IsGroup(own) &&
        (!Set(mImageControls) || (currentConfiguration.mMainMixMode != MAIN_MIX_MODE_NONE && !Set(mMainOn))))
    {
        return false;
    }
    if (IsAuxLike(own) && !Set(mSendSource))
    {
        return false;
    }
    for (int mix = 0; mix < NUMBER_OF_BUSES; ++mix)
    {
        const sChannelStripKey target = currentConfiguration.GetChannelStripKeyFromMixNumber(UBYTE(mix));
        const eChannelStripType type = target.mChannelStripType;
        const bool groupToAux = IsGroup(own) && IsAuxLike(type);
        const bool toMatrix = !IsMatrix(own) && IsMatrix(type);
        if (!groupToAux && !toMatrix)
        {
            continue;
        }
        if (!filterConfiguration.DoesMixChannelExist(target))
        {
            return false;
        }
        const int bus = filterConfiguration.GetBusNumberForMix(target);
        const bool set =
            groupToAux ? MixSendFlags(mSendLevel, mSendOn, mSendPan, IsStereoSend(type), bus, true)
                       : MixSendFlags(mMatrixSendLevel, mMatrixSendOn, mMatrixSendPan, IsStereoSend(type), bus, true);
        if (!set)
        {
            return false;
        }
    }
    return AllSet(mDCAAssign, NUMBER_OF_DCAS);
}

bool sMixSceneSafeRecallFilter::AreAllMixFiltersSet(sChannelStripKey targetKey, UBYTE mixNumber,
                                                    const sMixerConfigurationSettings& filterConfiguration,
                                                    const sMixerConfigurationSettings& currentConfiguration) const
{
    const sChannelStripKey source = currentConfiguration.GetChannelStripKeyFromMixNumber(mixNumber);
    const eChannelStripType target = targetKey.mChannelStripType;
    if (!filterConfiguration.DoesMixChannelExist(source) || !filterConfiguration.DoesMixChannelExist(targetKey))
    {
        return true;
    }
    const int bus = filterConfiguration.GetBusNumberForMix(targetKey);
    if (IsAuxLike(target) && IsGroup(source.mChannelStripType))
    {
        return MixSendFlags(mSendLevel, mSendOn, mSendPan, IsStereoSend(target), bus, true);
    }
    if (IsMatrix(target) && !IsMatrix(source.mChannelStripType))
    {
        return MixSendFlags(mMatrixSendLevel, mMatrixSendOn, mMatrixSendPan, IsStereoSend(target), bus, true);
    }
    return true;
}

bool cReridOdoSceneSafesOrRecallFilter::AreAnyFiltersSet(const sMixerConfigurationSettings& currentConfiguration,
                                                         const sInputConfigurationSettings& inputConfiguration) const
{
    // Records without a single flag set need no walk over the mixes; every
    // scene of a show is asked this after a configuration change.
    for (int input = 0; input < NUMBER_OF_INPUTS; ++input)
    {
        if (AnyBytesSet(mInput[input]) && !IsRightOfStereoInputPair(input, inputConfiguration) &&
            mInput[input].AreAnyFiltersSet(mMixerConfiguration, currentConfiguration,
                                           inputConfiguration.mIPStereoConfigurationData.IsStereo(input / 2)))
        {
            return true;
        }
    }
    if (AnyBytesSet(mMix) && AnyMix(mMixerConfiguration,
                                    [&](int, sChannelStripKey key)
                                    {
                                        if (!currentConfiguration.DoesMixChannelExist(key))
                                        {
                                            return false;
                                        }
                                        const int mix = currentConfiguration.GetNumberOfMixChannel(key);
                                        return mix < NUMBER_OF_MIXES &&
                                               mMix[mix].AreAnyFiltersSet(key, mMixerConfiguration,
                                                                          currentConfiguration);
                                    }))
    {
        return true;
    }
    if (std::any_of(std::begin(mFX), std::end(mFX), AnyBytesSet<sFXSceneSafeRecallFilter>))
    {
        return true;
    }
    const int fxSends =
        std::min(NUMBER_OF_FX, currentConfiguration.mNumberOfMonoFXSends + currentConfiguration.mNumberOfStereoFXSends);
    if (std::any_of(mFXSend, mFXSend + fxSends, AnyBytesSet<sFXSendSceneSafeRecallFilter>))
    {
        return true;
    }
    for (const sFXReturnSceneSafeRecallFilter& fxReturn : mFXReturn)
    {
        if (AnyBytesSet(fxReturn) && fxReturn.AreAnyFiltersSet(mMixerConfiguration, currentConfiguration))
        {
            return true;
        }
    }
    return std::any_of(std::begin(mDCA), std::end(mDCA), AnyBytesSet<sDCASceneSafeRecallFilter>) ||
           AnyBytesSet(mOther) || AnyBytesSet(mLocalIO) || AnyBytesSet(mQSnakeIO) || AnyBytesSet(mPortBIO) ||
           AnyBytesSet(mIPControllers) || AnyBytesSet(mDynamicsProcessors);
}

bool cReridOdoSceneSafesOrRecallFilter::GetInputSceneSafeAreAllFiltersSet(
    UBYTE input, const sMixerConfigurationSettings& currentConfiguration,
    const sInputConfigurationSettings& inputConfiguration) const
{
    return input < NUMBER_OF_INPUTS &&
           mInput[input].AreAllFiltersSet(mMixerConfiguration, currentConfiguration,
                                          inputConfiguration.mIPStereoConfigurationData.IsStereo(input / 2));
}

bool cReridOdoSceneSafesOrRecallFilter::GetFXReturnSceneSafeAreAllFiltersSet(
    UBYTE fxReturn, const sMixerConfigurationSettings& currentConfiguration) const
{
    return fxReturn < NUMBER_OF_FX_RETURN_SIDES &&
           mFXReturn[fxReturn].AreAllFiltersSet(mMixerConfiguration, currentConfiguration);
}

// Every channel that sends to the mix at the bus must have its send flags set:
// the inputs (right of a stereo pair stepped over), the FX returns' left sides
// and every mix record, each asked as the source it is.
namespace
{
bool AllSendersSafe(const cReridOdoSceneSafesOrRecallFilter& filter, sChannelStripKey key, UBYTE bus,
                    const sMixerConfigurationSettings& currentConfiguration,
                    const sInputConfigurationSettings& inputConfiguration)
{
    const sMixerConfigurationSettings& stored = filter.mMixerConfiguration;
    for (int input = 0; input < cReridOdoSceneSafesOrRecallFilter::NUMBER_OF_INPUTS; ++input)
    {
        if (!IsRightOfStereoInputPair(input, inputConfiguration) &&
            !filter.mInput[input].AreAllMixFiltersSet(bus, stored, currentConfiguration))
        {
            return false;
        }
    }
    for (int fxReturn = 0; fxReturn < cReridOdoSceneSafesOrRecallFilter::NUMBER_OF_FX_RETURN_SIDES; fxReturn += 2)
    {
        if (!filter.mFXReturn[fxReturn].AreAllMixFiltersSet(bus, stored, currentConfiguration))
        {
            return false;
        }
    }
    for (int mix = 0; mix < cReridOdoSceneSafesOrRecallFilter::NUMBER_OF_MIXES; ++mix)
    {
        if (!filter.mMix[mix].AreAllMixFiltersSet(key, UBYTE(mix), stored, currentConfiguration))
        {
            return false;
        }
    }
    return true;
}
} // namespace

bool cReridOdoSceneSafesOrRecallFilter::GetMixSceneSafeAreAllFiltersSet(
    UBYTE mixNumber, const sMixerConfigurationSettings& currentConfiguration,
    const sInputConfigurationSettings& inputConfiguration) const
{
    if (mixNumber >= NUMBER_OF_MIXES)
    {
        return false;
    }
    const sChannelStripKey key = currentConfiguration.GetChannelStripKeyFromMixNumber(mixNumber);
    return mMixerConfiguration.DoesMixChannelExist(key) &&
           mMix[mixNumber].AreAllFiltersSet(key, mMixerConfiguration, currentConfiguration) &&
           AllSendersSafe(*this, key, mixNumber, currentConfiguration, inputConfiguration);
}

bool cReridOdoSceneSafesOrRecallFilter::GetFXSendSceneSafeAreAllFiltersSet(
    UBYTE fxNumber, const sMixerConfigurationSettings& currentConfiguration,
    const sInputConfigurationSettings& inputConfiguration) const
{
    if (fxNumber >= NUMBER_OF_FX)
    {
        return false;
    }
    const sChannelStripKey key = currentConfiguration.GetChannelStripKeyFromFXNumber(fxNumber);
    if (!mMixerConfiguration.DoesMixChannelExist(key) || !currentConfiguration.DoesMixChannelExist(key) ||
        !AllBytesSet(mFXSend[fxNumber]))
    {
        return false;
    }
    return AllSendersSafe(*this, key, currentConfiguration.GetBusNumberForMix(key), currentConfiguration,
                          inputConfiguration);
}

bool cReridOdoSceneSafesOrRecallFilter::GetDCASceneSafeAreAllFiltersSet(
    UBYTE dca, const sMixerConfigurationSettings& currentConfiguration,
    const sInputConfigurationSettings& inputConfiguration) const
{
    if (dca >= NUMBER_OF_DCAS || !AllBytesSet(mDCA[dca]))
    {
        return false;
    }
    const int flag = sInputSceneSafeRecallFilterBase::DCA + dca;
    for (int input = 0; input < NUMBER_OF_INPUTS; ++input)
    {
        if (!IsRightOfStereoInputPair(input, inputConfiguration) && !mInput[input].IsSet(flag))
        {
            return false;
        }
    }
    for (int fxReturn = 0; fxReturn < NUMBER_OF_FX_RETURN_SIDES; fxReturn += 2)
    {
        if (!mFXReturn[fxReturn].IsSet(flag))
        {
            return false;
        }
    }
    for (int fx = 0; fx < NUMBER_OF_FX; ++fx)
    {
        const sChannelStripKey key = currentConfiguration.GetChannelStripKeyFromFXNumber(UBYTE(fx));
        if (IsFXSend(key.mChannelStripType) && currentConfiguration.DoesMixChannelExist(key) &&
            mMixerConfiguration.DoesMixChannelExist(key))
        {
            const int stored = mMixerConfiguration.GetFXNumberFromChannelStripKey(key);
            if (stored < NUMBER_OF_FX && !Set(mFXSend[stored].mDCAAssign[dca]))
            {
                return false;
            }
        }
    }
    for (int mix = 0; mix < NUMBER_OF_MIXES; ++mix)
    {
        const sChannelStripKey key = currentConfiguration.GetChannelStripKeyFromMixNumber(UBYTE(mix));
        const eChannelStripType type = key.mChannelStripType;
        if (IsFXSend(type) || !(IsGroup(type) || IsAuxLike(type) || IsMatrix(type) || type == MAIN_CHANNEL) ||
            !mMixerConfiguration.DoesMixChannelExist(key))
        {
            continue;
        }
        const int stored = mMixerConfiguration.GetBusNumberForMix(key);
        if (stored < NUMBER_OF_MIXES && !Set(mMix[stored].mDCAAssign[dca]))
        {
            return false;
        }
    }
    return true;
}
