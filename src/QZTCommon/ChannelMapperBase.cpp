#include "QZTCommon/ChannelMapperBase.h"

#include "TVNet/Core/Trace.h"

namespace
{
const sAudioSource NO_SOURCE(SOURCE_MUTED_CHANNEL, 0);
constexpr UBYTE MAXIMUM_MAIN_STRIP_NUMBER = 6;

sAudioSource LookUp(const sAudioSource* table, int size, UBYTE number)
{
    return number < size ? table[number] : NO_SOURCE;
}
} // namespace

cChannelMapperBase::cChannelMapperBase(const char* name, UWORD numberOfParameters, bool addToScan)
    : cNetObject(name, numberOfParameters, addToScan, false)
{
}

cChannelMapperBase::~cChannelMapperBase() = default;

const sAudioSource& cChannelMapperBase::NoSource()
{
    return NO_SOURCE;
}

bool cChannelMapperBase::ValidateMixTypeAndNumber(sAudioSource source) const
{
    const sMixerConfigurationSettings& config = mMixerConfiguration;
    const UWORD n = source.mSourceNumber;
    switch (source.mSourceType)
    {
    case SOURCE_MONO_GROUP_OUT:
    case SOURCE_MONO_GROUP_INSERT_SEND:
        return n < config.mNumberOfMonoGroups;
    case SOURCE_STEREO_GROUP_OUT:
    case SOURCE_STEREO_GROUP_INSERT_SEND:
        return n / 2 < config.mNumberOfStereoGroups;
    case SOURCE_MONO_AUX_OUT:
    case SOURCE_MONO_AUX_INSERT_SEND:
        return n < config.mNumberOfMonoAuxes;
    case SOURCE_STEREO_AUX_OUT:
    case SOURCE_STEREO_AUX_INSERT_SEND:
        return n / 2 < config.mNumberOfStereoAuxes;
    case SOURCE_MAIN_OUT:
    case SOURCE_MAIN_INSERT_SEND:
        return n < config.GetNumberOfMainMixChannels();
    case SOURCE_MONO_MATRIX_OUT:
    case SOURCE_MONO_MATRIX_INSERT_SEND:
        return n < config.mNumberOfMonoMatrices;
    case SOURCE_STEREO_MATRIX_OUT:
    case SOURCE_STEREO_MATRIX_INSERT_SEND:
        return n / 2 < config.mNumberOfStereoMatrices;
    case SOURCE_PAFL_OUT:
    case SOURCE_STEREO_PAFL_OUT:
        return n / 2 < config.mNumberOfPAFL;
    case SOURCE_FX_SEND:
        return n < config.mNumberOfMonoFXSends + config.mNumberOfStereoFXSends;
    default:
        break;
    }
    // The monitor outputs are no mixes, but asking about them is no fault.
    if (source.mSourceType >= SOURCE_WEDGE && source.mSourceType <= SOURCE_IEM)
    {
        return false;
    }
    TRACE_ERROR("Not Valid Function for this type of channel");
    return false;
}

UBYTE cChannelMapperBase::GetNumberOfMixChannel(sAudioSource source) const
{
    const sMixerConfigurationSettings& config = mMixerConfiguration;
    // Bus arithmetic is 8-bit throughout, as the mixer's bus numbers are.
    const UBYTE n = static_cast<UBYTE>(source.mSourceNumber);
    const UBYTE g = config.mNumberOfMonoGroups;
    const UBYTE sg = config.mNumberOfStereoGroups;
    const UBYTE f = config.mNumberOfMonoFXSends;
    const UBYTE sf = config.mNumberOfStereoFXSends;
    const UBYTE a = config.mNumberOfMonoAuxes;
    const UBYTE sa = config.mNumberOfStereoAuxes;
    const UBYTE m = config.GetNumberOfMainMixChannels();
    const UBYTE p = config.mNumberOfPAFL;
    const UBYTE x = config.mNumberOfMonoMatrices;
    int bus = 0;
    switch (source.mSourceType)
    {
    case SOURCE_MONO_GROUP_OUT:
    case SOURCE_MONO_GROUP_INSERT_SEND:
        bus = n;
        break;
    case SOURCE_STEREO_GROUP_OUT:
    case SOURCE_STEREO_GROUP_INSERT_SEND:
        bus = g + n;
        break;
    case SOURCE_MONO_AUX_OUT:
    case SOURCE_MONO_AUX_INSERT_SEND:
        bus = g + 2 * sg + f + n;
        break;
    case SOURCE_STEREO_AUX_OUT:
    case SOURCE_STEREO_AUX_INSERT_SEND:
        bus = g + f + a + 2 * (sg + sf) + n;
        break;
    case SOURCE_MAIN_OUT:
    case SOURCE_MAIN_INSERT_SEND:
        bus = g + f + a + 2 * (sg + sf + sa) + n;
        break;
    case SOURCE_PAFL_OUT:
    case SOURCE_STEREO_PAFL_OUT:
        bus = g + f + a + m + 2 * (sg + sf + sa) + n;
        break;
    case SOURCE_MONO_MATRIX_OUT:
    case SOURCE_MONO_MATRIX_INSERT_SEND:
        bus = g + f + a + m + 2 * (sg + sf + sa + p) + n;
        break;
    case SOURCE_STEREO_MATRIX_OUT:
    case SOURCE_STEREO_MATRIX_INSERT_SEND:
        bus = g + f + a + m + x + 2 * (sg + sf + sa + p) + n;
        break;
    case SOURCE_FX_SEND:
        bus = n < f ? g + 2 * sg + n : g + 2 * sg + f + a + 2 * (n - f);
        break;
    default:
        TRACE_ERROR("Not Valid Function for this type of channel");
        return 0;
    }
    return static_cast<UBYTE>(bus);
}

sAudioSource cChannelMapperBase::GetExternalAudioSourceFromMixNumber(UBYTE mixNumber) const
{
    const sMixerConfigurationSettings& config = mMixerConfiguration;
    const int total = config.mNumberOfMonoGroups + config.mNumberOfMonoFXSends + config.mNumberOfMonoAuxes +
                      config.GetNumberOfMainMixChannels() + config.mNumberOfMonoMatrices +
                      2 * (config.mNumberOfStereoGroups + config.mNumberOfStereoFXSends + config.mNumberOfStereoAuxes +
                           config.mNumberOfPAFL + config.mNumberOfStereoMatrices);
    if (mixNumber >= total)
    {
        return NO_SOURCE;
    }
    const eChannelStripType type = config.GetChannelStripTypeIncPAFLFromMixNumber(mixNumber);
    const UBYTE number = config.GetChannelStripTypeNumberIncPAFLFromMixNumber(mixNumber);
    switch (type)
    {
    case MONO_GROUP_CHANNEL:
        return LookUp(mMonoGroupExternalInputSource, NUMBER_OF_MONO_GROUPS, number);
    case STEREO_GROUP_CHANNEL:
        return LookUp(mStereoGroupExternalInputSource, NUMBER_OF_STEREO_GROUPS, number);
    case MONO_AUX_CHANNEL:
        return LookUp(mMonoAuxExternalInputSource, NUMBER_OF_MONO_AUXES, number);
    case STEREO_AUX_CHANNEL:
        return LookUp(mStereoAuxExternalInputSource, NUMBER_OF_STEREO_AUXES, number);
    case MONO_MATRIX_CHANNEL:
        return LookUp(mMonoMatrixExternalInputSource, NUMBER_OF_MONO_MATRICES, number);
    case STEREO_MATRIX_CHANNEL:
        return LookUp(mStereoMatrixExternalInputSource, NUMBER_OF_STEREO_MATRICES, number);
    case MAIN_CHANNEL:
        if (number < MAXIMUM_MAIN_STRIP_NUMBER)
        {
            return mMainExternalInputSource[number];
        }
        if (number > MAXIMUM_MAIN_STRIP_NUMBER)
        {
            TRACE_ERROR("Invalid Number: ChannelStripType = %d, ChannelTypeNumber = %d,  MixNumber = %d",
                        static_cast<int>(MAIN_CHANNEL), number, mixNumber);
        }
        return NO_SOURCE;
    default:
        return NO_SOURCE;
    }
}

bool cChannelMapperBase::IsInputNumberValid(UBYTE input)
{
    if (input < NUMBER_OF_INPUTS)
    {
        return true;
    }
    TRACE_ERROR("InputNumber out-of-range %d", input);
    return false;
}

const sAudioSource& cChannelMapperBase::GetActiveInputChannelSource(UBYTE input) const
{
    if (input >= NUMBER_OF_INPUTS)
    {
        TRACE_ERROR("InputNumber out-of-range %d", input);
        return NO_SOURCE;
    }
    const ULONG active = mActiveInputSource[input];
    switch (active)
    {
    case ACTIVE_INPUT_SOURCE_OFF:
    case ACTIVE_INPUT_SOURCE_A:
        return mInputChannelSourceA[input];
    case ACTIVE_INPUT_SOURCE_B:
        return mInputChannelSourceB[input];
    case ACTIVE_INPUT_SOURCE_C:
        return mInputChannelSourceC[input];
    case ACTIVE_INPUT_SOURCE_D:
        return mInputChannelSourceD[input];
    default:
        TRACE_ERROR("ActiveInputChannelSources out-of-range %d", static_cast<int>(active));
        return NO_SOURCE;
    }
}

bool cChannelMapperBase::IsInputChannelSourceActive(UBYTE input, eActiveInputSource which) const
{
    if (!IsInputNumberValid(input))
    {
        return false;
    }
    const ULONG active = mActiveInputSource[input];
    switch (which)
    {
    case ACTIVE_INPUT_SOURCE_OFF:
    case ACTIVE_INPUT_SOURCE_A:
        return active == ACTIVE_INPUT_SOURCE_OFF || active == ACTIVE_INPUT_SOURCE_A;
    case ACTIVE_INPUT_SOURCE_B:
    case ACTIVE_INPUT_SOURCE_C:
    case ACTIVE_INPUT_SOURCE_D:
        return active == which;
    default:
        TRACE_ERROR("Unhandled ActiveInputSource: %d", static_cast<int>(which));
        return false;
    }
}

bool cChannelMapperBase::VirtualInputActive(UBYTE input) const
{
    if (!IsInputNumberValid(input))
    {
        return false;
    }
    const sAudioSource& source = mVirtualInputSource[input];
    const UBYTE playback = static_cast<UBYTE>(source.mSourceNumber);
    return mVirtualInputActive[input] != 0 && playback >= *mVirtualSoundCheckRangeStart &&
           playback < *mVirtualSoundCheckRangeEnd && *mVirtualSoundCheckMode == VirtualSoundCheckOn &&
           source.mSourceType == SOURCE_VIRTUAL_SOUND_CHECK;
}

bool cChannelMapperBase::VirtualOutputActive(UBYTE output) const
{
    if (output >= NUMBER_OF_VIRTUAL_OUTPUTS)
    {
        TRACE_ERROR("Virtual output out-of-range %d", output);
        return false;
    }
    if (mVirtualOutputSource[output].mSourceType == SOURCE_MUTED_CHANNEL || mVirtualOutputEnabled[output] == 0 ||
        output < *mVirtualSoundCheckRangeStart || output >= *mVirtualSoundCheckRangeEnd)
    {
        return false;
    }
    return *mVirtualSoundCheckMode == VirtualSoundCheckRecord;
}

const sAudioSource& cChannelMapperBase::VirtualOutputSource(UBYTE output) const
{
    if (output >= NUMBER_OF_VIRTUAL_OUTPUTS)
    {
        TRACE_ERROR("Virtual output out-of-range %d", output);
        return NO_SOURCE;
    }
    return GetActiveInputChannelSource(static_cast<UBYTE>(mVirtualOutputSource[output].mSourceNumber));
}

eAudioSourceType cChannelMapperBase::TranslateChannelStripTypeToAudioSourceType(eChannelStripType type)
{
    switch (type)
    {
    case MONO_GROUP_CHANNEL:
        return SOURCE_MONO_GROUP_OUT;
    case STEREO_GROUP_CHANNEL:
        return SOURCE_STEREO_GROUP_OUT;
    case MONO_AUX_CHANNEL:
        return SOURCE_MONO_AUX_OUT;
    case STEREO_AUX_CHANNEL:
        return SOURCE_STEREO_AUX_OUT;
    case MAIN_CHANNEL:
        return SOURCE_MAIN_OUT;
    case MONO_MATRIX_CHANNEL:
        return SOURCE_MONO_MATRIX_OUT;
    case STEREO_MATRIX_CHANNEL:
        return SOURCE_STEREO_MATRIX_OUT;
    case MONO_WEDGE_CHANNEL:
        return SOURCE_WEDGE;
    case STEREO_IEM_CHANNEL:
        return SOURCE_IEM;
    default:
        return SOURCE_MUTED_CHANNEL;
    }
}

sAudioSource cChannelMapperBase::GetChannelInsertASource(sChannelStripKey key) const
{
    struct sInsertTable
    {
        const sAudioSource* mTable;
        int mSize;
        const char* mRangeTrace;
    };
    const UBYTE n = key.mChannelStripTypeNumber;
    sInsertTable insert{};
    switch (key.mChannelStripType)
    {
    case INPUT_CHANNEL:
        insert = {mInputInsertReturn1Source, NUMBER_OF_INPUTS, "Input ChannelNumber out-of-range: %d"};
        break;
    case MONO_GROUP_CHANNEL:
        insert = {mMonoGroupInsertReturnSource, NUMBER_OF_MONO_GROUPS, "Mono Group ChannelNumber out-of-range: %d"};
        break;
    case STEREO_GROUP_CHANNEL:
        insert = {mStereoGroupInsertReturnSource, NUMBER_OF_STEREO_GROUPS,
                  "Stereo Group ChannelNumber out-of-range: %d"};
        break;
    case MONO_AUX_CHANNEL:
        insert = {mMonoAuxInsertReturnSource, NUMBER_OF_MONO_AUXES, "Mono Aux ChannelNumber out-of-range: %d"};
        break;
    case STEREO_AUX_CHANNEL:
        insert = {mStereoAuxInsertReturnSource, NUMBER_OF_STEREO_AUXES, "Stereo Aux ChannelNumber out-of-range: %d"};
        break;
    case MAIN_CHANNEL:
        insert = {mMainInsertReturnSource, NUMBER_OF_MAINS, "Main ChannelNumber out-of-range: %d"};
        break;
    case MONO_MATRIX_CHANNEL:
        insert = {mMonoMatrixInsertReturnSource, NUMBER_OF_MONO_MATRICES, "Mono Matrix ChannelNumber out-of-range: %d"};
        break;
    case STEREO_MATRIX_CHANNEL:
        insert = {mStereoMatrixInsertReturnSource, NUMBER_OF_STEREO_MATRICES,
                  "Stereo Matrix ChannelNumber out-of-range: %d"};
        break;
    default:
        TRACE_ERROR("Channel type %d: %d cannot have an audio source", static_cast<int>(key.mChannelStripType), n);
        return NO_SOURCE;
    }
    if (n >= insert.mSize)
    {
        TRACE_ERROR(insert.mRangeTrace, n);
        return NO_SOURCE;
    }
    return insert.mTable[n];
}

sAudioSource cChannelMapperBase::GetChannelInsertBSource(sChannelStripKey key) const
{
    const UBYTE n = key.mChannelStripTypeNumber;
    if (key.mChannelStripType != INPUT_CHANNEL)
    {
        TRACE_ERROR("Channel type %d: %d cannot have an audio source", static_cast<int>(key.mChannelStripType), n);
        return NO_SOURCE;
    }
    if (n >= NUMBER_OF_INPUTS)
    {
        TRACE_ERROR("Input ChannelNumber out-of-range: %d", n);
        return NO_SOURCE;
    }
    return mInputInsertReturn2Source[n];
}
