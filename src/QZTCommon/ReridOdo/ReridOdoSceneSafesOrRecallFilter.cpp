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
