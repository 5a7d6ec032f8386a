#include "ReridOdo/Core/ChannelMapper.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/PortBPlusGigaVNX.h"
#include "QZTCommon/PortBPlusManager.h"
#include "QZTCommon/QSnakeStatusManager.h"
#include "ReridOdo/Core/AudioCoreRX.h"
#include "ReridOdo/Core/ChannelSelectorManager.h"
#include "ReridOdo/Core/CoeffLookup.h"
#include "ReridOdo/Core/KRIdentification.h"
#include "ReridOdo/Core/OutputPolarity.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/ParameterLinkingCommand.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/TVNetMessage.h"
#include "TVNet/Core/Trace.h"

#include <QMutexLocker>

#include <cstdio>
#include <iterator>

namespace
{
using cMapper = cChannelMapper;
using sInputSource = cChannelMapper::sInputSource;

constexpr int NUMBER_OF_RERIDODO_INPUTS = 64;
constexpr int TALKBACK_GROUP_ASSIGNMENTS_SIZE = 12 * 64;
constexpr int SIGNAL_GENERATOR_ASSIGNMENTS_SIZE = 64;
constexpr UBYTE DEFAULT_VIRTUAL_SOUND_CHECK_PORT = 3;
constexpr UBYTE DEFAULT_VIRTUAL_SOUND_CHECK_RANGE_END = 128;
constexpr int SURFACE_HEADPHONE_LEFT_GVNX_OUTPUT = 14;
constexpr int RERIDODO_TRIM_BASE = 2;
constexpr int QSNAKE_TRIM_BASE = 130;
constexpr int PORT_B_TRIM_OFFSET = 128;
constexpr int IO_MODULE_TRIM_BASE = 258;
constexpr int IO_MODULE_TRIM_BLOCK = 256;
constexpr int RTA_INPUT_RIGHT_OFFSET = 8;
constexpr int INPUTS_PER_RTA = 4;
constexpr int NUMBER_OF_BUSES = 64;
constexpr int NUMBER_OF_QSNAKE_INPUTS = 32;
constexpr int NUMBER_OF_IO_MODULE_INPUTS = 128;
constexpr int NUMBER_OF_GVNX_PATCHED_OUTPUTS = 306;
constexpr int PORT_A_FIRST_GVNX_OUTPUT = 48;
constexpr int PORT_B_FIRST_GVNX_OUTPUT = 176;
constexpr int GVNX_PORT_OUTPUTS = 128;
constexpr UBYTE VIRTUAL_PORT_GVNX_A = 3;
constexpr UBYTE VIRTUAL_PORT_GVNX_B = 4;
// The surface's I/O ports A and B as sound-check playback sources.
constexpr int VIRTUAL_GVNX_A_FIRST_INPUT = 44;
constexpr int VIRTUAL_GVNX_B_FIRST_INPUT = 172;
constexpr UWORD PARAMETER_METHOD = 0x1000;
// A status applied under the recall filters that its first three bytes name.
constexpr UWORD SET_STATUS_EXTRACT_FILTERS_METHOD = 20;
constexpr UBYTE EXTERNAL_TALK_TO_PAFL_VERSION = 5;
// The mix tables by strip type, as messages and the status carry them.
constexpr int MIX_TABLE_SIZES[7] = {64, 32, 64, 32, 6, 64, 32};
constexpr eChannelStripType MIX_TABLE_TYPES[7] = {MONO_GROUP_CHANNEL,   STEREO_GROUP_CHANNEL, MONO_AUX_CHANNEL,
                                                  STEREO_AUX_CHANNEL,   MAIN_CHANNEL,         MONO_MATRIX_CHANNEL,
                                                  STEREO_MATRIX_CHANNEL};

// Channel map offsets within their port's regions.
constexpr UWORD INPUT_CHANNEL_INPUTS = 128;
constexpr UWORD INPUT_INSERT_RETURN_1 = 512;
constexpr UWORD INPUT_INSERT_RETURN_2 = 896;
constexpr UWORD INPUT_GATE_SIDE_CHAIN = 256;
constexpr UWORD INPUT_GATE_SIDE_CHAIN_SECOND = 384;
constexpr UWORD INPUT_COMPRESSOR_SIDE_CHAIN = 640;
constexpr UWORD INPUT_COMPRESSOR_SIDE_CHAIN_SECOND = 768;
constexpr UWORD MIX_EXTERNAL_INPUTS = 64;
constexpr UWORD MIX_CHANNEL_INPUTS = 128;
constexpr UWORD MIX_INSERT_RETURNS = 192;
constexpr UWORD MIX_COMPRESSOR_SIDE_CHAIN = 256;
constexpr UWORD MIX_COMPRESSOR_SIDE_CHAIN_SECOND = 320;
constexpr UWORD DYNAMICS_SIDE_CHAIN = 64;
constexpr UWORD DYNAMICS_SIDE_CHAIN_SECOND = 128;
constexpr UWORD QSNAKE_2_OUTPUTS = 32;
constexpr UWORD PMX_OUTPUTS = 148;
constexpr UWORD MONITOR_TALKBACK_INPUT = 16;
constexpr UWORD MONITOR_STEREO_PAFL_LEFT = 24;
constexpr UWORD MONITOR_STEREO_PAFL_RIGHT = 32;
constexpr UWORD MONITOR_EXTERNAL_TALK_TO_PAFL = 40;
constexpr UWORD RERIDODO_HEADPHONE_LEFT = 32;

// Source points.
constexpr sInputSource DEFAULT_SOURCE = {cMapper::PORT_MUTE, 0, 1};
constexpr sInputSource RERIDODO_INPUTS = {cMapper::PORT_RERIDODO, 0, 64};
constexpr sInputSource INPUT_PROCESSOR_MIX_SOURCE_POINTS[4] = {
    {cMapper::PORT_INPUT_PROCESSOR, 768, 128},
    {cMapper::PORT_INPUT_PROCESSOR, 1024, 128},
    {cMapper::PORT_INPUT_PROCESSOR, 1280, 128},
    {cMapper::PORT_INPUT_PROCESSOR, 1536, 128},
};
constexpr sInputSource INPUT_PROCESSOR_DIRECT_OUTS = {cMapper::PORT_INPUT_PROCESSOR, 1792, 128};
constexpr sInputSource INPUT_PROCESSOR_INSERT_SEND1 = {cMapper::PORT_INPUT_PROCESSOR, 0, 128};
constexpr sInputSource INPUT_PROCESSOR_INSERT_SEND2 = {cMapper::PORT_INPUT_PROCESSOR, 512, 128};
constexpr sInputSource INPUT_PROCESSOR_DELAY_SEND = {cMapper::PORT_INPUT_PROCESSOR, 256, 128};
constexpr sInputSource DYNAMICS_PROCESSOR_OUTPUTS = {cMapper::PORT_DYNAMICS_PROCESSOR, 0, 64};
constexpr sInputSource MIXER_OUTPUTS = {cMapper::PORT_MIXER, 0, 64};
constexpr sInputSource GVNX_INPUTS = {cMapper::PORT_GVNX, 0, 512};
constexpr sInputSource IO_MODULE_INPUTS[3] = {
    {cMapper::PORT_IO_MODULE_1, 0, 128},
    {cMapper::PORT_IO_MODULE_2, 0, 128},
    {cMapper::PORT_IO_MODULE_3, 0, 128},
};
constexpr sInputSource QSNAKE1_INPUTS = {cMapper::PORT_QSNAKE, 0, 32};
constexpr sInputSource QSNAKE2_INPUTS = {cMapper::PORT_QSNAKE, 64, 32};
constexpr sInputSource MONITOR_PROCESSOR_SIG_GEN_OUTPUTS = {cMapper::PORT_MONITOR_PROCESSOR, 0, 8};
constexpr sInputSource MONITOR_PROCESSOR_TALKBACK_OUTPUTS = {cMapper::PORT_MONITOR_PROCESSOR, 8, 8};
constexpr sInputSource MONITOR_PROCESSOR_PAFL_OUTPUTS_L = {cMapper::PORT_MONITOR_PROCESSOR, 16, 8};
constexpr sInputSource MONITOR_PROCESSOR_PAFL_OUTPUTS_R = {cMapper::PORT_MONITOR_PROCESSOR, 24, 8};
constexpr sInputSource MONITOR_PROCESSOR_WEDGE_OUTPUTS = {cMapper::PORT_MONITOR_PROCESSOR, 32, 8};
constexpr sInputSource MONITOR_PROCESSOR_IEM_OUTPUTS = {cMapper::PORT_MONITOR_PROCESSOR, 40, 8};
constexpr sInputSource MONITOR_PROCESSOR_IEM_OUTPUTS_R = {cMapper::PORT_MONITOR_PROCESSOR, 48, 8};
constexpr sInputSource DELAY_UNIT = {cMapper::PORT_DELAY_UNIT, 0, 256};
constexpr sInputSource SERIAL_IO_OUTPUTS = {cMapper::PORT_SERIAL_IO, 0, 4};
constexpr sInputSource MIX_PROCESSOR_OUTPUTS = {cMapper::PORT_MIX_PROCESSOR, 768, 64};
constexpr sInputSource MIX_PROCESSOR_INSERT_SEND = {cMapper::PORT_MIX_PROCESSOR, 128, 64};
constexpr sInputSource MIX_PROCESSOR_MIX_SOURCE_POINTS[4] = {
    {cMapper::PORT_MIX_PROCESSOR, 256, 64},
    {cMapper::PORT_MIX_PROCESSOR, 384, 64},
    {cMapper::PORT_MIX_PROCESSOR, 512, 64},
    {cMapper::PORT_MIX_PROCESSOR, 640, 64},
};
constexpr sInputSource FX_OUTPUTS = {cMapper::PORT_FX, 0, 132};
// A side chain is keyed from the fourth tap of an input or a mix.
constexpr sInputSource INPUT_SIDE_CHAIN_SOURCES = INPUT_PROCESSOR_MIX_SOURCE_POINTS[3];
constexpr sInputSource MIX_SIDE_CHAIN_SOURCES = MIX_PROCESSOR_MIX_SOURCE_POINTS[3];

// The router's destination side, in channel map order.
constexpr cMapper::sSequenceRegion SEQUENCE_RAM_DEFINITION[cMapper::NUMBER_OF_SEQUENCE_REGIONS] = {
    {cMapper::PORT_RERIDODO, 0, 34, 1},
    {cMapper::PORT_SERIAL_IO, 0, 4, 1},
    {cMapper::PORT_INPUT_PROCESSOR, 0, 1024, 1},
    {cMapper::PORT_MIXER, 0, 512, 1},
    {cMapper::PORT_MIXER, 512, 4, 4},
    {cMapper::PORT_MIXER, 528, 32, 4},
    {cMapper::PORT_MIXER, 656, 4, 4},
    {cMapper::PORT_MIXER, 672, 256, 1},
    {cMapper::PORT_MIXER, 928, 4, 4},
    {cMapper::PORT_MIXER, 944, 4, 4},
    {cMapper::PORT_MIX_PROCESSOR, 0, 384, 1},
    {cMapper::PORT_DELAY_UNIT, 0, 256, 1},
    {cMapper::PORT_IO_MODULE_1, 0, 128, 1},
    {cMapper::PORT_IO_MODULE_2, 0, 128, 1},
    {cMapper::PORT_IO_MODULE_3, 0, 128, 1},
    {cMapper::PORT_GVNX, 0, 306, 1},
    {cMapper::PORT_DYNAMICS_PROCESSOR, 0, 192, 1},
    {cMapper::PORT_FX, 0, 32, 1},
    {cMapper::PORT_QSNAKE, 0, 192, 1},
    {cMapper::PORT_MONITOR_PROCESSOR, 0, 64, 1},
};
// The region whose addresses are the left and right inputs of the FX units.
constexpr int FX_INPUT_REGION = 17;

constexpr UBYTE LAST_MONO_TALK_TO_PAFL_VERSION = 3;
constexpr int LEGACY_TALK_TO_PAFL_DROPPED = 2;

// One side of an old mono talk-to-PAFL entry: stereo outputs take their pair,
// the two gigabit-link talk inputs and the main pairs theirs.
sAudioSource LegacyTalkToPAFLSide(const sAudioSource& mono, bool right)
{
    UWORD n = mono.mSourceNumber;
    switch (mono.mSourceType)
    {
    case SOURCE_STEREO_GROUP_OUT:
    case SOURCE_STEREO_AUX_OUT:
    case SOURCE_STEREO_MATRIX_OUT:
    case SOURCE_FX_OUT:
        n = UWORD((n & ~1u) + (right ? 1 : 0));
        break;
    case SOURCE_GVNX_INPUT:
        if (n == 300 || n == 301)
        {
            n = UWORD(right ? 301 : 300);
        }
        break;
    case SOURCE_MAIN_OUT:
        if (n == 0 || n == 1 || n == 4 || n == 5)
        {
            n = UWORD((n & ~1u) + (right ? 1 : 0));
        }
        break;
    default:
        break;
    }
    return sAudioSource(mono.mSourceType, n);
}

void FillSources(sAudioSource* table, int count, const sAudioSource& source)
{
    for (int i = 0; i < count; ++i)
    {
        table[i] = source;
    }
}

void Number(sAudioSource* table, int count, eAudioSourceType type, int modulo)
{
    for (int i = 0; i < count; ++i)
    {
        table[i] = sAudioSource(type, static_cast<UWORD>(i % modulo));
    }
}

// The network object of the preamp behind a source; false for a source
// without one.
bool GetPreampName(const sAudioSource& source, char* name, size_t size)
{
    const int n = source.mSourceNumber;
    switch (source.mSourceType)
    {
    case SOURCE_RERIDODO_INPUT:
        return n < NUMBER_OF_RERIDODO_INPUTS && snprintf(name, size, "ReridOdo Analogue Input, Number %02d", n + 1) > 0;
    case SOURCE_IO_MODULE_1_INPUT:
        return n < NUMBER_OF_IO_MODULE_INPUTS &&
               snprintf(name, size, "ReridOdo Port B QSnake Analogue Input, Slot 1, Number %02d", n + 1) > 0;
    case SOURCE_IO_MODULE_2_INPUT:
        return n < NUMBER_OF_IO_MODULE_INPUTS &&
               snprintf(name, size, "ReridOdo Port B QSnake Analogue Input, Slot 2 Number %02d", n + 1) > 0;
    case SOURCE_IO_MODULE_3_INPUT:
        return n < NUMBER_OF_IO_MODULE_INPUTS &&
               snprintf(name, size, "ReridOdo Port B QSnake Analogue Input, Slot 3, Number %02d", n + 1) > 0;
    case SOURCE_QSNAKE_1_INPUT:
        return n < NUMBER_OF_QSNAKE_INPUTS &&
               snprintf(name, size, "ReridOdo QSnake Analogue Input, Number %02d", n + 1) > 0;
    case SOURCE_QSNAKE_2_INPUT:
        return n < NUMBER_OF_QSNAKE_INPUTS &&
               snprintf(name, size, "ReridOdo QSnake Analogue Input, Number %02d", n + 1 + NUMBER_OF_QSNAKE_INPUTS) > 0;
    default:
        return false;
    }
}

// Queues one synchronised link; without a link builder there is nobody to
// make it.
void QueueLink(const char* source, UWORD sourceParameter, const char* destination, UWORD destinationParameter,
               bool remove)
{
    if (!gSystemBuilder)
    {
        return;
    }
    sParameterLinkingCommand command;
    strlcpy(command.mSourcePath, source, sizeof(command.mSourcePath));
    strlcpy(command.mDestinationPath, destination, sizeof(command.mDestinationPath));
    command.mSourceParam = sourceParameter;
    command.mDestParam = destinationParameter;
    command.mSync = true;
    command.mRemove = remove;
    gSystemBuilder->AddLinkCommandToList(command, false);
}
} // namespace

cChannelMapper::cChannelMapper(cNonVolatileStorageManager& storage, cAudioCoreRX* audioCore,
                               cQSnakeStatusManager* qsnakeStatus, cQSnakeStatusManager** qsnakeStatusList,
                               const cReridOdoSceneSafesOrRecallFilter& updateFilter)
    : cChannelMapperBase("Channel Mapper", NUMBER_OF_PARAMETERS, true), mAudioCore(audioCore),
      mQSnakeStatus(qsnakeStatus), mQSnakeStatusList(qsnakeStatusList), mUpdateFilter(updateFilter)
{
    BuildSequenceRAM();
    {
        QMutexLocker lock(&mCoeffRAMMutex);
        // The router multiplies by unity unless a trim says otherwise. Every
        // pair holds a gain and its inverse, which polarity-inverted outputs
        // use: entry 1 for sources without a trim.
        for (int i = 0; i < NUMBER_OF_COEFFICIENTS; ++i)
        {
            mCoeffRAM[i].mCoefficient = i % 2 ? -UNITY : UNITY;
            mCoeffRAM[i].mChanged = 1;
        }
        mCoeffRAMChanged = true;
    }
    AllocateStoredTables(storage);
    mOutputPolarity = new cOutputPolarity("Output Socket Polarity", storage, this);
    if (gKRIdentification)
    {
        mMixerConfiguration = gKRIdentification->GetMixerConfiguration();
        mInputStereoConfiguration = gKRIdentification->GetInputConfiguration().mIPStereoConfigurationData;
    }
    // Talkback group names and colours lie outside the sentinel pair.
    for (char*& name : mTalkbackGroupName)
    {
        name = static_cast<char*>(storage.AllocateBBSRAM(TALKBACK_GROUP_NAME_SIZE));
    }
    mTalkbackGroupColour = static_cast<UBYTE*>(storage.AllocateBBSRAM(NUMBER_OF_TALKBACK_GROUPS));
    // Every mix external input starts on its own source once the ticks run.
    for (int mix = 0; mix < NUMBER_OF_MIXES; ++mix)
    {
        ScheduleExternalInput(UBYTE(mix));
    }
    if (!storage.AreSentinelsCorrect(mFirstSentinel, FIRST_SENTINEL, mSecondSentinel, SECOND_SENTINEL,
                                     "Channel Mapper"))
    {
        ConfigureDefaultMap();
        ConfigureTalkbackDefaults();
        *mFirstSentinel = FIRST_SENTINEL;
        *mSecondSentinel = SECOND_SENTINEL;
    }
    PatchEverything();
    ResetSceneUpdateDirty();
}

cChannelMapper::~cChannelMapper()
{
    Unregister();
    delete mOutputPolarity;
}

sAudioSource* cChannelMapper::AllocateSources(cNonVolatileStorageManager& storage, int count)
{
    return static_cast<sAudioSource*>(storage.AllocateBBSRAM(count * sizeof(sAudioSource)));
}

void cChannelMapper::AllocateStoredTables(cNonVolatileStorageManager& storage)
{
    mFirstSentinel = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mActiveInputSource =
        static_cast<eActiveInputSource*>(storage.AllocateBBSRAM(NUMBER_OF_INPUTS * sizeof(eActiveInputSource)));
    mInputChannelSourceA = AllocateSources(storage, NUMBER_OF_INPUTS);
    mInputChannelSourceB = AllocateSources(storage, NUMBER_OF_INPUTS);
    mInputChannelSourceC = AllocateSources(storage, NUMBER_OF_INPUTS);
    mInputChannelSourceD = AllocateSources(storage, NUMBER_OF_INPUTS);
    mVirtualInputSource = AllocateSources(storage, NUMBER_OF_INPUTS);
    mInputInsertReturn1Source = AllocateSources(storage, NUMBER_OF_INPUTS);
    mInputInsertReturn2Source = AllocateSources(storage, NUMBER_OF_INPUTS);
    mMonoGroupExternalInputSource = AllocateSources(storage, NUMBER_OF_MONO_GROUPS);
    mStereoGroupExternalInputSource = AllocateSources(storage, NUMBER_OF_STEREO_GROUPS);
    mMonoAuxExternalInputSource = AllocateSources(storage, NUMBER_OF_MONO_AUXES);
    mStereoAuxExternalInputSource = AllocateSources(storage, NUMBER_OF_STEREO_AUXES);
    mMainExternalInputSource = AllocateSources(storage, NUMBER_OF_MAINS);
    mMonoMatrixExternalInputSource = AllocateSources(storage, NUMBER_OF_MONO_MATRICES);
    mStereoMatrixExternalInputSource = AllocateSources(storage, NUMBER_OF_STEREO_MATRICES);
    mMonoGroupInsertReturnSource = AllocateSources(storage, NUMBER_OF_MONO_GROUPS);
    mStereoGroupInsertReturnSource = AllocateSources(storage, NUMBER_OF_STEREO_GROUPS);
    mMonoAuxInsertReturnSource = AllocateSources(storage, NUMBER_OF_MONO_AUXES);
    mStereoAuxInsertReturnSource = AllocateSources(storage, NUMBER_OF_STEREO_AUXES);
    mMainInsertReturnSource = AllocateSources(storage, NUMBER_OF_MAINS);
    mMonoMatrixInsertReturnSource = AllocateSources(storage, NUMBER_OF_MONO_MATRICES);
    mStereoMatrixInsertReturnSource = AllocateSources(storage, NUMBER_OF_STEREO_MATRICES);
    mLocalOutputSource = AllocateSources(storage, NUMBER_OF_LOCAL_OUTPUTS);
    mTalkbackInputSource = AllocateSources(storage, 1);
    mRackInputSource = AllocateSources(storage, NUMBER_OF_RACK_INPUTS);
    mExternalTalkToPAFLSource = AllocateSources(storage, NUMBER_OF_EXTERNAL_TALK_TO_PAFL);
    mIOModule1OutputSource = AllocateSources(storage, NUMBER_OF_IO_MODULE_OUTPUTS);
    mIOModule2OutputSource = AllocateSources(storage, NUMBER_OF_IO_MODULE_OUTPUTS);
    mIOModule3OutputSource = AllocateSources(storage, NUMBER_OF_IO_MODULE_OUTPUTS);
    mGVNXOutputSource = AllocateSources(storage, NUMBER_OF_GVNX_OUTPUTS);
    mQSnake1OutputSource = AllocateSources(storage, NUMBER_OF_QSNAKE_OUTPUTS);
    mQSnake2OutputSource = AllocateSources(storage, NUMBER_OF_QSNAKE_OUTPUTS);
    mPMXOutputSource = AllocateSources(storage, NUMBER_OF_PMX_OUTPUTS);
    mTalkbackGroupAssignments = static_cast<UBYTE*>(storage.AllocateBBSRAM(TALKBACK_GROUP_ASSIGNMENTS_SIZE));
    mTalkbackGroupActive = static_cast<UBYTE*>(storage.AllocateBBSRAM(NUMBER_OF_TALKBACK_GROUPS));
    mSignalGeneratorAssignments = static_cast<UBYTE*>(storage.AllocateBBSRAM(SIGNAL_GENERATOR_ASSIGNMENTS_SIZE));
    mVirtualOutputSource = AllocateSources(storage, NUMBER_OF_VIRTUAL_OUTPUTS);
    mVirtualSoundCheckPort = static_cast<UBYTE*>(storage.AllocateBBSRAM(1));
    mVirtualInputActive = static_cast<UBYTE*>(storage.AllocateBBSRAM(NUMBER_OF_INPUTS));
    mVirtualOutputEnabled = static_cast<UBYTE*>(storage.AllocateBBSRAM(NUMBER_OF_VIRTUAL_OUTPUTS));
    mVirtualSoundCheckRangeStart = static_cast<UBYTE*>(storage.AllocateBBSRAM(1));
    mVirtualSoundCheckRangeEnd = static_cast<UBYTE*>(storage.AllocateBBSRAM(1));
    mVirtualSoundCheckMode =
        static_cast<eVirtualSoundCheckMode*>(storage.AllocateBBSRAM(sizeof(eVirtualSoundCheckMode)));
    mDynamicsUnitInputSource = AllocateSources(storage, NUMBER_OF_DYNAMICS_INPUTS);
    mIMX6InputSource = AllocateSources(storage, NUMBER_OF_IMX6_INPUTS);
    mTalkbackAdditiveMode = static_cast<UBYTE*>(storage.AllocateBBSRAM(1));
    mSecondSentinel = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
}

void cChannelMapper::ConfigureDefaultMap()
{
    // The storage manager has zeroed everything between the sentinels, which
    // is the right default for the flags, the active sources and the mode but
    // names rack input 0 in every source table.
    const sAudioSource muted;
    Number(mInputChannelSourceA, NUMBER_OF_INPUTS, SOURCE_RERIDODO_INPUT, NUMBER_OF_RERIDODO_INPUTS);
    for (sAudioSource* table :
         {mInputChannelSourceB, mInputChannelSourceC, mInputChannelSourceD, mInputInsertReturn1Source,
          mInputInsertReturn2Source, mIOModule1OutputSource, mIOModule2OutputSource, mIOModule3OutputSource})
    {
        FillSources(table, NUMBER_OF_INPUTS, muted);
    }
    for (sAudioSource* table :
         {mMonoGroupExternalInputSource, mMonoAuxExternalInputSource, mMonoMatrixExternalInputSource,
          mMonoGroupInsertReturnSource, mMonoAuxInsertReturnSource, mMonoMatrixInsertReturnSource})
    {
        FillSources(table, NUMBER_OF_MONO_GROUPS, muted);
    }
    for (sAudioSource* table :
         {mStereoGroupExternalInputSource, mStereoAuxExternalInputSource, mStereoMatrixExternalInputSource,
          mStereoGroupInsertReturnSource, mStereoAuxInsertReturnSource, mStereoMatrixInsertReturnSource})
    {
        FillSources(table, NUMBER_OF_STEREO_GROUPS, muted);
    }
    FillSources(mMainExternalInputSource, NUMBER_OF_MAINS, muted);
    FillSources(mMainInsertReturnSource, NUMBER_OF_MAINS, muted);
    FillSources(mGVNXOutputSource, NUMBER_OF_GVNX_OUTPUTS, muted);
    mGVNXOutputSource[SURFACE_HEADPHONE_LEFT_GVNX_OUTPUT] = sAudioSource(SOURCE_PAFL_OUT, 0);
    mGVNXOutputSource[SURFACE_HEADPHONE_LEFT_GVNX_OUTPUT + 1] = sAudioSource(SOURCE_PAFL_OUT, 1);
    FillSources(mQSnake1OutputSource, NUMBER_OF_QSNAKE_OUTPUTS, muted);
    FillSources(mQSnake2OutputSource, NUMBER_OF_QSNAKE_OUTPUTS, muted);
    FillSources(mPMXOutputSource, NUMBER_OF_PMX_OUTPUTS, muted);
    FillSources(mTalkbackInputSource, 1, muted);
    FillSources(mExternalTalkToPAFLSource, NUMBER_OF_EXTERNAL_TALK_TO_PAFL, muted);
    FillSources(mDynamicsUnitInputSource, NUMBER_OF_DYNAMICS_INPUTS, muted);
    Number(mVirtualInputSource, NUMBER_OF_INPUTS, SOURCE_VIRTUAL_SOUND_CHECK, NUMBER_OF_INPUTS);
    Number(mVirtualOutputSource, NUMBER_OF_VIRTUAL_OUTPUTS, SOURCE_INPUT_CHANNEL, NUMBER_OF_VIRTUAL_OUTPUTS);
    for (int i = 0; i < NUMBER_OF_INPUTS; ++i)
    {
        mVirtualInputActive[i] = 1;
        mVirtualOutputEnabled[i] = 1;
    }
    *mVirtualSoundCheckPort = DEFAULT_VIRTUAL_SOUND_CHECK_PORT;
    *mVirtualSoundCheckRangeStart = 0;
    *mVirtualSoundCheckRangeEnd = DEFAULT_VIRTUAL_SOUND_CHECK_RANGE_END;
    *mVirtualSoundCheckMode = VirtualSoundCheckOff;
    Number(mIMX6InputSource, NUMBER_OF_IMX6_INPUTS, SOURCE_RERIDODO_INPUT, NUMBER_OF_RERIDODO_INPUTS);
    for (int i = 0; i < NUMBER_OF_RACK_INPUTS; ++i)
    {
        mRackInputSource[i] = sAudioSource(SOURCE_FX_SEND, static_cast<UWORD>(i / 2));
    }

    const sMixerConfigurationSettings& config = mMixerConfiguration;
    const int mixes = config.GetNumberOfMixes();
    const int firstMain = config.GetBusNumberForMix(MAIN_CHANNEL, 0);
    for (int i = 0; i < NUMBER_OF_LOCAL_OUTPUTS; ++i)
    {
        if (i >= mixes)
        {
            mLocalOutputSource[i] = muted;
            continue;
        }
        const UBYTE bus = static_cast<UBYTE>(i);
        const eChannelStripType stripType = config.GetChannelStripTypeFromMixNumber(bus);
        const eAudioSourceType type = TranslateChannelStripTypeToAudioSourceType(stripType);
        const UBYTE number = config.GetChannelStripTypeNumberFromMixNumber(bus);
        if (type == SOURCE_MUTED_CHANNEL)
        {
            mLocalOutputSource[i] = muted;
        }
        else if (stripType == MAIN_CHANNEL)
        {
            // Main sources count main buses, also for a stereo main.
            mLocalOutputSource[i] = sAudioSource(type, static_cast<UWORD>(i - firstMain));
        }
        else if (config.IsMixChannelStereo(bus))
        {
            mLocalOutputSource[i] = sAudioSource(type, static_cast<UWORD>(2 * number + i % 2));
        }
        else
        {
            mLocalOutputSource[i] = sAudioSource(type, number);
        }
    }
}

void cChannelMapper::BuildSequenceRAM()
{
    // The FX units' inputs are the pairs 8u and 8u + 1 of their port.
    UWORD fxInputs[32];
    int found = 0;
    for (UWORD n = 0; found < 32; ++n)
    {
        if (n % 8 < 2)
        {
            fxInputs[found++] = n;
        }
    }
    int index = 0;
    for (int r = 0; r < NUMBER_OF_SEQUENCE_REGIONS; ++r)
    {
        const sSequenceRegion& region = SEQUENCE_RAM_DEFINITION[r];
        for (int l = 0; l < region.mCount; ++l)
        {
            if (index >= CHANNEL_MAP_SIZE)
            {
                TRACE_ERROR("ChannelMap size exceeded!");
                continue;
            }
            const int step = r == FX_INPUT_REGION ? fxInputs[l] : l;
            const int address = region.mStart + region.mStride * step;
            mSequenceRAM[index++] = UWORD(0x8000 + region.mPort * 2048 + address);
        }
    }
    std::fill(mSequenceRAM + index, mSequenceRAM + CHANNEL_MAP_SIZE, UWORD(0));
}

UWORD cChannelMapper::GetChannelMapIndex(eChannelMapperPorts port) const
{
    int index = 0;
    for (const sSequenceRegion& region : SEQUENCE_RAM_DEFINITION)
    {
        if (region.mPort == port)
        {
            return UWORD(index);
        }
        index += region.mCount;
    }
    TRACE_ERROR("ChannelMapperPort- %d, Not found!", port);
    return UWORD(index);
}

UWORD cChannelMapper::GetSequenceWord(UWORD index) const
{
    return index < CHANNEL_MAP_SIZE ? mSequenceRAM[index] : 0;
}

RouterStructures::sChannelMap cChannelMapper::GetChannelMapEntry(UWORD index) const
{
    QMutexLocker lock(&mChannelMapMutex);
    return index < CHANNEL_MAP_SIZE ? mChannelMap[index] : RouterStructures::sChannelMap();
}

void cChannelMapper::SetChannelMap(UWORD index, const RouterStructures::sChannelMap& entry)
{
    if (index >= CHANNEL_MAP_SIZE)
    {
        TRACE_ERROR("Channel map index out of range %d", index);
        return;
    }
    if (mChannelMap[index].SameRoute(entry))
    {
        return;
    }
    QMutexLocker lock(&mChannelMapMutex);
    RouterStructures::sChannelMap& stored = mChannelMap[index];
    stored.mCoeffAddress = entry.mCoeffAddress;
    stored.mMute = entry.mMute;
    stored.mInvert = entry.mInvert;
    stored.mPortNumber = entry.mPortNumber;
    stored.mPortAddress = entry.mPortAddress;
    stored.mChanged = 1;
    mChannelMapChanged = true;
}

void cChannelMapper::SetFixedRoute(UWORD index, UBYTE port, UWORD address)
{
    RouterStructures::sChannelMap entry;
    entry.mMute = 0;
    entry.mPortNumber = port;
    entry.mPortAddress = address;
    SetChannelMap(index, entry);
}

cChannelMapper::sInputSource cChannelMapper::DetermineInputSourceFromMixAudioSource(sAudioSource& source) const
{
    if (!ValidateMixTypeAndNumber(source))
    {
        source.mSourceNumber = 0;
        return DEFAULT_SOURCE;
    }
    source.mSourceNumber = GetNumberOfMixChannel(source);
    const bool insertSend =
        source.mSourceType >= SOURCE_MONO_GROUP_INSERT_SEND && source.mSourceType <= SOURCE_STEREO_MATRIX_INSERT_SEND;
    return insertSend ? MIX_PROCESSOR_INSERT_SEND : MIX_PROCESSOR_OUTPUTS;
}

cChannelMapper::sInputSource cChannelMapper::DetermineInputSourceFromFXSendSource(sAudioSource& source,
                                                                                  int offset) const
{
    const sAudioSource send(source.mSourceType, UWORD(source.mSourceNumber - offset));
    source.mSourceNumber = UWORD(offset + GetNumberOfMixChannel(send));
    return MIXER_OUTPUTS;
}

// Turns a source into its router source point and the number within it;
// false when the slot is to be muted. source carries the number on return.
bool cChannelMapper::ResolveSource(sAudioSource& source, UBYTE offset, sInputSource& point,
                                   UWORD& coefficientBase) const
{
    const UWORD n = source.mSourceNumber;
    coefficientBase = 0;
    switch (source.mSourceType)
    {
    case SOURCE_RERIDODO_INPUT:
        point = RERIDODO_INPUTS;
        coefficientBase = UWORD(RERIDODO_TRIM_BASE + 2 * n);
        return true;
    case SOURCE_GVNX_INPUT:
        point = GVNX_INPUTS;
        return true;
    case SOURCE_IO_MODULE_1_INPUT:
    case SOURCE_IO_MODULE_2_INPUT:
    case SOURCE_IO_MODULE_3_INPUT:
    {
        const int slot = source.mSourceType - SOURCE_IO_MODULE_1_INPUT;
        point = IO_MODULE_INPUTS[slot];
        coefficientBase = UWORD(IO_MODULE_TRIM_BASE + IO_MODULE_TRIM_BLOCK * slot + 2 * n);
        return true;
    }
    case SOURCE_QSNAKE_1_INPUT:
        point = QSNAKE1_INPUTS;
        coefficientBase = UWORD(QSNAKE_TRIM_BASE + 2 * n);
        return true;
    case SOURCE_QSNAKE_2_INPUT:
        point = QSNAKE2_INPUTS;
        coefficientBase = UWORD(QSNAKE_TRIM_BASE + 2 * NUMBER_OF_QSNAKE_INPUTS + 2 * n);
        return true;
    case SOURCE_INPUT_DIRECT_OUT:
        point = INPUT_PROCESSOR_DIRECT_OUTS;
        return true;
    case SOURCE_INPUT_INSERT_SEND_A:
        point = INPUT_PROCESSOR_INSERT_SEND1;
        return true;
    case SOURCE_INPUT_INSERT_SEND_B:
        point = INPUT_PROCESSOR_INSERT_SEND2;
        return true;
    case SOURCE_MIX_OUTS:
        point = INPUT_PROCESSOR_MIX_SOURCE_POINTS[2];
        return true;
    case SOURCE_MIX_INSERT_SEND:
        TRACE_ERROR("Audio Source Type NYI - %d", source.mSourceType);
        return false;
    case SOURCE_PAFL_OUT:
        if (n < 16)
        {
            point = n % 2 ? MONITOR_PROCESSOR_PAFL_OUTPUTS_R : MONITOR_PROCESSOR_PAFL_OUTPUTS_L;
            source.mSourceNumber = UWORD(n / 2);
            return true;
        }
        point = DetermineInputSourceFromMixAudioSource(source);
        return point.mPortNumber != PORT_MUTE;
    case SOURCE_MONO_GROUP_OUT:
    case SOURCE_STEREO_GROUP_OUT:
    case SOURCE_MONO_AUX_OUT:
    case SOURCE_STEREO_AUX_OUT:
    case SOURCE_MAIN_OUT:
    case SOURCE_MONO_MATRIX_OUT:
    case SOURCE_STEREO_MATRIX_OUT:
    case SOURCE_MONO_GROUP_INSERT_SEND:
    case SOURCE_STEREO_GROUP_INSERT_SEND:
    case SOURCE_MONO_AUX_INSERT_SEND:
    case SOURCE_STEREO_AUX_INSERT_SEND:
    case SOURCE_MAIN_INSERT_SEND:
    case SOURCE_MONO_MATRIX_INSERT_SEND:
    case SOURCE_STEREO_MATRIX_INSERT_SEND:
    case SOURCE_STEREO_PAFL_OUT:
        point = DetermineInputSourceFromMixAudioSource(source);
        return point.mPortNumber != PORT_MUTE;
    case SOURCE_MUTED_CHANNEL:
        // The stored number, not the right-side offset, says whether the
        // entry was malformed.
        if (source.mSourceNumber - offset != 0)
        {
            TRACE_ERROR("Forcing Muted audio source to 0 from %d", source.mSourceNumber - offset);
        }
        source.mSourceNumber = 0;
        return false;
    case SOURCE_FX_OUT:
        point = FX_OUTPUTS;
        source.mSourceNumber = UWORD(8 * (n / 2) + n % 2 + 2);
        return true;
    case SOURCE_FX_SEND:
        point = DetermineInputSourceFromFXSendSource(source, offset);
        return true;
    case SOURCE_WEDGE:
        point = MONITOR_PROCESSOR_WEDGE_OUTPUTS;
        return true;
    case SOURCE_IEM:
        point = n == 0 ? MONITOR_PROCESSOR_IEM_OUTPUTS : MONITOR_PROCESSOR_IEM_OUTPUTS_R;
        source.mSourceNumber = UWORD(n == 0 ? 0 : n - 1);
        return true;
    case SOURCE_FPGA_SIG_GEN:
        TRACE_ERROR("SOURCE_FPGA_SIG_GEN - No Longer available");
        return false;
    case SOURCE_MIXER_OUT:
        point = MIXER_OUTPUTS;
        return true;
    case SOURCE_DELAY_UNIT:
        point = DELAY_UNIT;
        return true;
    case SOURCE_MONITOR_OUTPUT:
        if (n == 9)
        {
            point = MONITOR_PROCESSOR_SIG_GEN_OUTPUTS;
            source.mSourceNumber = 0;
            return true;
        }
        if (n == 2 || n == 3 || n == 10 || n == 11)
        {
            TRACE_ERROR("Monitor output sources not valid");
        }
        return false;
    case SOURCE_VIRTUAL_SOUND_CHECK:
        switch (*mVirtualSoundCheckPort)
        {
        case 0:
        case 1:
        case 2:
            point = IO_MODULE_INPUTS[*mVirtualSoundCheckPort];
            return true;
        case VIRTUAL_PORT_GVNX_A:
        case VIRTUAL_PORT_GVNX_B:
            point = GVNX_INPUTS;
            source.mSourceNumber =
                UWORD(n + (*mVirtualSoundCheckPort == VIRTUAL_PORT_GVNX_A ? VIRTUAL_GVNX_A_FIRST_INPUT
                                                                          : VIRTUAL_GVNX_B_FIRST_INPUT));
            return true;
        default:
            return false;
        }
    case SOURCE_DYNAMICS_OUT:
        point = DYNAMICS_PROCESSOR_OUTPUTS;
        return true;
    case SOURCE_SERIAL_IO_OUT:
        point = SERIAL_IO_OUTPUTS;
        return true;
    case SOURCE_SIG_GEN:
        point = MONITOR_PROCESSOR_SIG_GEN_OUTPUTS;
        source.mSourceNumber = UWORD(n - offset);
        return true;
    case SOURCE_TALKBACK:
        point = MONITOR_PROCESSOR_TALKBACK_OUTPUTS;
        return true;
    default:
        return false;
    }
}

void cChannelMapper::ConfigurePatchBay(const sAudioSource& source, UWORD index, UBYTE offset, bool invert)
{
    // Every patch change reaches the router model here.
    NotePatchChange();
    sAudioSource resolved(source.mSourceType, UWORD(source.mSourceNumber + offset));
    sInputSource point = DEFAULT_SOURCE;
    UWORD coefficientBase = 0;
    const bool reached = ResolveSource(resolved, offset, point, coefficientBase);
    if (!reached)
    {
        point = DEFAULT_SOURCE;
        coefficientBase = 0;
    }
    if (resolved.mSourceNumber >= point.mNumberOfElements)
    {
        TRACE_ERROR("Source number out of range, AudioSource.mSourceType = %d, InputSource.mPortNumber = %d, "
                    "AudioSource.mSourceNumber = %d, InputSource.mNumberOfElements = %d",
                    source.mSourceType, point.mPortNumber, resolved.mSourceNumber, point.mNumberOfElements);
        return;
    }
    RouterStructures::sChannelMap entry;
    entry.mCoeffAddress = UWORD(coefficientBase + (invert ? 1 : 0));
    entry.mMute = reached ? 0 : 1;
    entry.mInvert = invert ? 1 : 0;
    entry.mPortNumber = point.mPortNumber;
    entry.mPortAddress = UWORD(point.mStartAddress + resolved.mSourceNumber);
    SetChannelMap(index, entry);
}

void cChannelMapper::ConfigurePatchBay(const sAudioSource* sources, UWORD count, UWORD firstIndex, const bool* invert)
{
    for (UWORD i = 0; i < count; ++i)
    {
        ConfigurePatchBay(sources[i], UWORD(firstIndex + i), 0, invert && invert[i]);
    }
}

bool cChannelMapper::IsChannelMapChanged() const
{
    QMutexLocker lock(&mChannelMapMutex);
    return mChannelMapChanged;
}

void cChannelMapper::AcknowledgeChannelMap()
{
    QMutexLocker lock(&mChannelMapMutex);
    if (!mChannelMapChanged)
    {
        return;
    }
    for (RouterStructures::sChannelMap& entry : mChannelMap)
    {
        entry.mChanged = 0;
    }
    mChannelMapChanged = false;
}

bool cChannelMapper::IsOutputInverted(int group, int output) const
{
    switch (group)
    {
    case POLARITY_LOCAL:
        return mOutputPolarity->GetLocalOutputPolarity(UBYTE(output));
    case POLARITY_QSNAKE_1:
        return mOutputPolarity->GetQSnake1Polarity(UBYTE(output));
    case POLARITY_QSNAKE_2:
        return mOutputPolarity->GetQSnake2Polarity(UBYTE(output));
    case NO_POLARITY:
        return false;
    default:
        return mOutputPolarity->GetQSnakePortBPolarity(UBYTE(group - POLARITY_IO_MODULE_1), UBYTE(output));
    }
}

void cChannelMapper::ConfigureOutputs(const sAudioSource* table, int count, UWORD firstIndex, int polarityGroup)
{
    for (int i = 0; i < count; ++i)
    {
        ConfigurePatchBay(table[i], UWORD(firstIndex + i), 0, IsOutputInverted(polarityGroup, i));
    }
}

void cChannelMapper::PatchEverything()
{
    ConfigureInputPatchBay();
    ConfigureInputInsertReturn1PatchBay();
    ConfigureInputInsertReturn2PatchBay();
    ConfigureReridOdoOutputPatchBay();
    for (UBYTE slot = 0; slot < NUMBER_OF_IO_MODULE_SLOTS; ++slot)
    {
        ConfigureIOModuleOutputPatchBay(slot);
    }
    ConfigureGVNXOutputPatchBay();
    ConfigureQSnake1OutputPatchBay();
    ConfigureQSnake2OutputPatchBay();
    ConfigurePMXOutputPatchBay();
    ConfigureMixExternalInputPatchBay();
    ConfigureMixInsertReturnPatchBay();
    ConfigureRackInputPatchBay();
    ConfigureFixedRouting();
    ConfigureMonitorProcessorInputs();
    ConfigureMutedRTAInputs();
    ConfigureReridOdoHeadphoneOutput();
    CheckForLongReturnsSendsAndInsertedFX();
    ConfigureDynamicsInputs();
    // The stored serial-I/O patch is in force from the start too.
    ConfigureiMX6PatchBay();
}

void cChannelMapper::ResetSceneUpdateDirty()
{
    mActiveInputSourceChanged.Clear();
    for (auto& flags : mInputSourceChanged)
    {
        flags.Clear();
    }
    mVirtualInputSourceChanged.Clear();
    mVirtualOutputSourceChanged.Clear();
    mVirtualInputActiveChanged.Clear();
    mVirtualSoundCheckRangeChanged.Clear();
    mVirtualSoundCheckPortChanged.Clear();
    for (auto& flags : mInsertReturnChanged)
    {
        flags.Clear();
    }
    mMonoGroupInsertReturnChanged.Clear();
    mStereoGroupInsertReturnChanged.Clear();
    mMonoAuxInsertReturnChanged.Clear();
    mStereoAuxInsertReturnChanged.Clear();
    mMainInsertReturnChanged.Clear();
    mMonoMatrixInsertReturnChanged.Clear();
    mStereoMatrixInsertReturnChanged.Clear();
    mTalkbackGroupChanged.Clear();
    mTalkbackActiveChanged.Clear();
    mTalkbackAdditiveChanged.Clear();
    mLocalOutputChanged.Clear();
    for (auto& flags : mIOModuleOutputChanged)
    {
        flags.Clear();
    }
    mGVNXOutputChanged.Clear();
    mQSnake1OutputChanged.Clear();
    mQSnake2OutputChanged.Clear();
    mPMXOutputChanged.Clear();
    mMonoGroupExternalInputChanged.Clear();
    mStereoGroupExternalInputChanged.Clear();
    mMonoAuxExternalInputChanged.Clear();
    mStereoAuxExternalInputChanged.Clear();
    mMainExternalInputChanged.Clear();
    mMonoMatrixExternalInputChanged.Clear();
    mStereoMatrixExternalInputChanged.Clear();
    mRackInputChanged.Clear();
    mTalkbackInputChanged.Clear();
    mExternalTalkToPAFLChanged.Clear();
    mDynamicsUnitInputChanged.Clear();
    mIMX6InputChanged.Clear();
}

void cChannelMapper::ConfigureInputPatchBay()
{
    for (int i = 0; i < NUMBER_OF_INPUTS; ++i)
    {
        PatchInputChannel(UBYTE(i));
    }
}

void cChannelMapper::ConfigureInputInsertReturn1PatchBay()
{
    ConfigurePatchBay(mInputInsertReturn1Source, NUMBER_OF_INPUTS,
                      UWORD(GetChannelMapIndex(PORT_INPUT_PROCESSOR) + INPUT_INSERT_RETURN_1), nullptr);
}

void cChannelMapper::ConfigureInputInsertReturn2PatchBay()
{
    ConfigurePatchBay(mInputInsertReturn2Source, NUMBER_OF_INPUTS,
                      UWORD(GetChannelMapIndex(PORT_INPUT_PROCESSOR) + INPUT_INSERT_RETURN_2), nullptr);
}

void cChannelMapper::ConfigureReridOdoOutputPatchBay()
{
    ConfigureOutputs(mLocalOutputSource, NUMBER_OF_LOCAL_OUTPUTS, GetChannelMapIndex(PORT_RERIDODO), POLARITY_LOCAL);
}

sAudioSource* cChannelMapper::IOModuleOutputTable(UBYTE slot) const
{
    sAudioSource* const tables[NUMBER_OF_IO_MODULE_SLOTS] = {mIOModule1OutputSource, mIOModule2OutputSource,
                                                             mIOModule3OutputSource};
    return tables[slot];
}

void cChannelMapper::ConfigureIOModuleOutput(UBYTE slot, UBYTE output)
{
    const UWORD index = UWORD(GetChannelMapIndex(eChannelMapperPorts(PORT_IO_MODULE_1 + slot)) + output);
    if (*mVirtualSoundCheckPort == slot && VirtualOutputActive(output))
    {
        ConfigurePatchBay(VirtualOutputSource(output), index, 0, false);
        return;
    }
    const sAudioSource& source = IOModuleOutputTable(slot)[output];
    DoGainSharingLinking(slot, output, source, false);
    ConfigurePatchBay(source, index, 0, IsOutputInverted(POLARITY_IO_MODULE_1 + slot, output));
}

void cChannelMapper::ConfigureIOModuleOutputPatchBay(UBYTE slot)
{
    for (int j = 0; j < NUMBER_OF_IO_MODULE_OUTPUTS; ++j)
    {
        ConfigureIOModuleOutput(slot, UBYTE(j));
    }
}

void cChannelMapper::ConfigureGVNXOutput(int output)
{
    const UWORD index = UWORD(GetChannelMapIndex(PORT_GVNX) + output);
    const bool portA = output >= PORT_A_FIRST_GVNX_OUTPUT && output < PORT_A_FIRST_GVNX_OUTPUT + GVNX_PORT_OUTPUTS;
    const bool portB = output >= PORT_B_FIRST_GVNX_OUTPUT && output < PORT_B_FIRST_GVNX_OUTPUT + GVNX_PORT_OUTPUTS;
    const UBYTE virtualPort = *mVirtualSoundCheckPort;
    if ((portA && virtualPort == VIRTUAL_PORT_GVNX_A) || (portB && virtualPort == VIRTUAL_PORT_GVNX_B))
    {
        const UBYTE virtualOutput = UBYTE(output - (portA ? PORT_A_FIRST_GVNX_OUTPUT : PORT_B_FIRST_GVNX_OUTPUT));
        if (VirtualOutputActive(virtualOutput))
        {
            ConfigurePatchBay(VirtualOutputSource(virtualOutput), index, 0, false);
            return;
        }
    }
    ConfigurePatchBay(mGVNXOutputSource[output], index, 0, false);
}

void cChannelMapper::ConfigureGVNXOutputPatchBay()
{
    for (int e = 0; e < NUMBER_OF_GVNX_PATCHED_OUTPUTS; ++e)
    {
        ConfigureGVNXOutput(e);
    }
}

void cChannelMapper::ConfigureQSnake1OutputPatchBay()
{
    ConfigureOutputs(mQSnake1OutputSource, NUMBER_OF_QSNAKE_OUTPUTS, GetChannelMapIndex(PORT_QSNAKE),
                     POLARITY_QSNAKE_1);
}

void cChannelMapper::ConfigureQSnake2OutputPatchBay()
{
    ConfigureOutputs(mQSnake2OutputSource, NUMBER_OF_QSNAKE_OUTPUTS,
                     UWORD(GetChannelMapIndex(PORT_QSNAKE) + QSNAKE_2_OUTPUTS), POLARITY_QSNAKE_2);
}

void cChannelMapper::ConfigurePMXOutputPatchBay()
{
    ConfigurePatchBay(mPMXOutputSource, NUMBER_OF_PMX_OUTPUTS, UWORD(GetChannelMapIndex(PORT_QSNAKE) + PMX_OUTPUTS),
                      nullptr);
}

void cChannelMapper::ConfigureiMX6PatchBay()
{
    ConfigurePatchBay(mIMX6InputSource, NUMBER_OF_IMX6_INPUTS, GetChannelMapIndex(PORT_SERIAL_IO), nullptr);
}

void cChannelMapper::ConfigureDynamicsInputs()
{
    ConfigurePatchBay(mDynamicsUnitInputSource, NUMBER_OF_DYNAMICS_INPUTS, GetChannelMapIndex(PORT_DYNAMICS_PROCESSOR),
                      nullptr);
}

void cChannelMapper::ConfigureRackInputPatchBay()
{
    const UWORD first = GetChannelMapIndex(PORT_FX);
    const int mono = mMixerConfiguration.mNumberOfMonoFXSends;
    const int sends = mono + mMixerConfiguration.mNumberOfStereoFXSends;
    for (int j = 0; j < NUMBER_OF_RACK_INPUTS; ++j)
    {
        const sAudioSource& source = mRackInputSource[j];
        const UWORD index = UWORD(first + j);
        if (source.mSourceType != SOURCE_FX_SEND || source.mSourceNumber < mono)
        {
            ConfigurePatchBay(source, index, 0, false);
        }
        else if (source.mSourceNumber < sends)
        {
            // A stereo send's right bus feeds the unit's right input.
            ConfigurePatchBay(source, index, UBYTE(j % 2), false);
        }
        else
        {
            ConfigurePatchBay(NoSource(), index, 0, false);
        }
    }
}

UBYTE cChannelMapper::RightSideOffset(const sAudioSource& source)
{
    const eAudioSourceType type = source.mSourceType;
    return type == SOURCE_MONO_GROUP_OUT || type == SOURCE_MONO_AUX_OUT || type == SOURCE_MONO_MATRIX_OUT ? 0 : 1;
}

// Walks the configuration's buses: tables holds the mono group, stereo group,
// mono aux, stereo aux, main, mono matrix and stereo matrix tables.
void cChannelMapper::ConfigureMixTablePatchBay(UWORD firstIndex, bool pafl, const sAudioSource* const* tables)
{
    const sMixerConfigurationSettings& config = mMixerConfiguration;
    const int mixes = std::min<int>(config.GetNumberOfMixes(), NUMBER_OF_BUSES);
    const int firstMain = config.GetBusNumberForMix(MAIN_CHANNEL, 0);
    for (int bus = 0; bus < mixes; ++bus)
    {
        const UBYTE mix = UBYTE(bus);
        const UWORD index = UWORD(firstIndex + bus);
        const UBYTE number = config.GetChannelStripTypeNumberFromMixNumber(mix);
        const sAudioSource* table = nullptr;
        switch (config.GetChannelStripTypeIncPAFLFromMixNumber(mix))
        {
        case MONO_GROUP_CHANNEL:
            table = tables[0];
            break;
        case STEREO_GROUP_CHANNEL:
            table = tables[1];
            break;
        case MONO_AUX_CHANNEL:
            table = tables[2];
            break;
        case STEREO_AUX_CHANNEL:
            table = tables[3];
            break;
        case MAIN_CHANNEL:
            // One entry per main bus, also for stereo mains.
            ConfigurePatchBay(tables[4][bus - firstMain], index, 0, false);
            continue;
        case MONO_MATRIX_CHANNEL:
            table = tables[5];
            break;
        case STEREO_MATRIX_CHANNEL:
            table = tables[6];
            break;
        case STEREO_PAFL_CHANNEL:
            if (pafl)
            {
                ConfigurePatchBay(NoSource(), index, 0, false);
            }
            continue;
        default:
            continue;
        }
        const sAudioSource& source = table[number];
        const bool right = config.IsMixChannelStereo(mix) && !config.IsMixChannelStereoLHS(mix);
        ConfigurePatchBay(source, index, right ? RightSideOffset(source) : 0, false);
    }
}

void cChannelMapper::ConfigureMixExternalInputPatchBay()
{
    const sAudioSource* const tables[] = {mMonoGroupExternalInputSource,   mStereoGroupExternalInputSource,
                                          mMonoAuxExternalInputSource,     mStereoAuxExternalInputSource,
                                          mMainExternalInputSource,        mMonoMatrixExternalInputSource,
                                          mStereoMatrixExternalInputSource};
    ConfigureMixTablePatchBay(UWORD(GetChannelMapIndex(PORT_MIX_PROCESSOR) + MIX_EXTERNAL_INPUTS), true, tables);
    // Talk and the signal generator keep the external inputs they hold.
    for (int mix = 0; mix < NUMBER_OF_MIXES; ++mix)
    {
        if (HoldsExternalInput(UBYTE(mix)) || IsSignalGeneratorAssigned(UBYTE(mix)))
        {
            ChangeExternalInputSource(UBYTE(mix));
        }
    }
}

void cChannelMapper::ConfigureMixInsertReturnPatchBay()
{
    const sAudioSource* const tables[] = {mMonoGroupInsertReturnSource,   mStereoGroupInsertReturnSource,
                                          mMonoAuxInsertReturnSource,     mStereoAuxInsertReturnSource,
                                          mMainInsertReturnSource,        mMonoMatrixInsertReturnSource,
                                          mStereoMatrixInsertReturnSource};
    ConfigureMixTablePatchBay(UWORD(GetChannelMapIndex(PORT_MIX_PROCESSOR) + MIX_INSERT_RETURNS), false, tables);
}

void cChannelMapper::ConfigureExternalTalkToPAFLPatchBay()
{
    const UWORD first = UWORD(GetChannelMapIndex(PORT_MONITOR_PROCESSOR) + MONITOR_EXTERNAL_TALK_TO_PAFL);
    for (int k = 0; k < NUMBER_OF_EXTERNAL_TALK_TO_PAFL; ++k)
    {
        ConfigurePatchBay(mExternalTalkToPAFLSource[k], UWORD(first + k / 2 + 8 * (k % 2)), 0, false);
    }
}

void cChannelMapper::ConfigureMixerInputs()
{
    const UWORD first = GetChannelMapIndex(PORT_MIXER);
    for (int i = 0; i < NUMBER_OF_INPUTS; ++i)
    {
        for (int k = 0; k < 4; ++k)
        {
            const sInputSource& tap = INPUT_PROCESSOR_MIX_SOURCE_POINTS[k];
            SetFixedRoute(UWORD(first + 4 * i + k), tap.mPortNumber, UWORD(tap.mStartAddress + i));
        }
    }
    // The processors' listen points lie 256 apart; FX units own eight
    // addresses each, the first two their return taps.
    for (int k = 0; k < 4; ++k)
    {
        SetFixedRoute(UWORD(first + 512 + k), PORT_INPUT_PROCESSOR, UWORD(128 + 256 * k));
    }
    for (int i = 0; i < 32; ++i)
    {
        SetFixedRoute(UWORD(first + 516 + i), PORT_FX, UWORD(8 * (i / 2) + i % 2));
    }
    for (int k = 0; k < 4; ++k)
    {
        SetFixedRoute(UWORD(first + 548 + k), PORT_FX, UWORD(128 + k));
    }
    for (int j = 0; j < NUMBER_OF_BUSES; ++j)
    {
        for (int k = 0; k < 4; ++k)
        {
            const sInputSource& tap = MIX_PROCESSOR_MIX_SOURCE_POINTS[k];
            SetFixedRoute(UWORD(first + 552 + 4 * j + k), tap.mPortNumber, UWORD(tap.mStartAddress + j));
        }
    }
    for (int k = 0; k < 4; ++k)
    {
        SetFixedRoute(UWORD(first + 808 + k), PORT_MIX_PROCESSOR, UWORD(64 + 128 * k));
        SetFixedRoute(UWORD(first + 812 + k), PORT_DYNAMICS_PROCESSOR, UWORD(64 + 128 * k));
    }
}

void cChannelMapper::ConfigureMixChannelInputs()
{
    const UWORD first = UWORD(GetChannelMapIndex(PORT_MIX_PROCESSOR) + MIX_CHANNEL_INPUTS);
    for (int j = 0; j < NUMBER_OF_BUSES; ++j)
    {
        SetFixedRoute(UWORD(first + j), MIXER_OUTPUTS.mPortNumber, UWORD(MIXER_OUTPUTS.mStartAddress + j));
    }
}

void cChannelMapper::ConfigureDelays()
{
    const UWORD delays = GetChannelMapIndex(PORT_DELAY_UNIT);
    const UWORD inputs = GetChannelMapIndex(PORT_INPUT_PROCESSOR);
    const UWORD mixes = GetChannelMapIndex(PORT_MIX_PROCESSOR);
    for (int j = 0; j < NUMBER_OF_INPUTS; ++j)
    {
        SetFixedRoute(UWORD(delays + j), PORT_INPUT_PROCESSOR, UWORD(INPUT_PROCESSOR_DELAY_SEND.mStartAddress + j));
        SetFixedRoute(UWORD(inputs + j), PORT_DELAY_UNIT, UWORD(j));
    }
    // The mixes use delay lines 128-159 and 192-223.
    for (int k = 0; k < NUMBER_OF_BUSES; ++k)
    {
        const int line = k < 32 ? k + 128 : k + 160;
        SetFixedRoute(UWORD(delays + line), PORT_MIX_PROCESSOR, UWORD(k));
        SetFixedRoute(UWORD(mixes + k), PORT_DELAY_UNIT, UWORD(line));
    }
}

void cChannelMapper::ConfigureFixedRouting()
{
    ConfigureMixerInputs();
    ConfigureMixChannelInputs();
    ConfigureDelays();
}

void cChannelMapper::ConfigureMonitorProcessorInputs()
{
    const UWORD first = GetChannelMapIndex(PORT_MONITOR_PROCESSOR);
    ConfigurePatchBay(*mTalkbackInputSource, UWORD(first + MONITOR_TALKBACK_INPUT), 0, false);
    for (int k = 0; k < 16; ++k)
    {
        const UWORD side = k % 2 ? MONITOR_STEREO_PAFL_RIGHT : MONITOR_STEREO_PAFL_LEFT;
        ConfigurePatchBay(sAudioSource(SOURCE_STEREO_PAFL_OUT, UWORD(k)), UWORD(first + side + k / 2), 0, false);
    }
    ConfigureExternalTalkToPAFLPatchBay();
}

void cChannelMapper::ConfigureReridOdoHeadphoneOutput()
{
    ConfigurePatchBay(sAudioSource(SOURCE_PAFL_OUT, 0), RERIDODO_HEADPHONE_LEFT, 0, false);
    ConfigurePatchBay(sAudioSource(SOURCE_PAFL_OUT, 1), UWORD(RERIDODO_HEADPHONE_LEFT + 1), 0, false);
}

void cChannelMapper::ConfigureMutedRTAInputs()
{
    sAudioSource left;
    sAudioSource right;
    ConfigureRTAInputs(0, left, right);
    ConfigureRTAInputs(INPUTS_PER_RTA, left, right);
}

void cChannelMapper::ConfigureRTAInputs(UBYTE first, sAudioSource& left, sAudioSource& right)
{
    if (first > RTA_INPUT_RIGHT_OFFSET - INPUTS_PER_RTA)
    {
        TRACE_ERROR("RTA input out-of-range %d", first);
        return;
    }
    const UWORD base = GetChannelMapIndex(PORT_MONITOR_PROCESSOR);
    for (int j = first; j < first + INPUTS_PER_RTA; ++j)
    {
        mRTAInputSource[j] = left;
        mRTAInputSource[j + RTA_INPUT_RIGHT_OFFSET] = right;
        ConfigurePatchBay(left, UWORD(base + j), 0, false);
        ConfigurePatchBay(right, UWORD(base + j + RTA_INPUT_RIGHT_OFFSET), 0, false);
    }
}

const sAudioSource& cChannelMapper::GetRTAInputSource(UBYTE index) const
{
    return index < NUMBER_OF_RTA_INPUTS ? mRTAInputSource[index] : NoSource();
}

void cChannelMapper::WriteSideChain(UWORD firstIndex, UWORD secondIndex, const sInputSource& point, UBYTE number,
                                    bool stereo)
{
    const char* const rangeTrace = "Source number out of range, InputSource.mPortNumber = %d, TargetChannelNumber = "
                                   "%d, InputSource.mNumberOfElements = %d";
    if (number >= point.mNumberOfElements)
    {
        TRACE_ERROR(rangeTrace, point.mPortNumber, number, point.mNumberOfElements);
        return;
    }
    const UWORD element = UWORD(point.mStartAddress + number);
    SetFixedRoute(firstIndex, point.mPortNumber, element);
    if (stereo && number + 1 >= point.mNumberOfElements)
    {
        TRACE_ERROR(rangeTrace, point.mPortNumber, number, point.mNumberOfElements);
        return;
    }
    SetFixedRoute(secondIndex, point.mPortNumber, UWORD(element + (stereo ? 1 : 0)));
}

namespace
{
// The tap a side chain is keyed from; false for a kind of channel that has
// none.
bool GetSideChainSource(eAudioChannelType type, sInputSource& point)
{
    switch (type)
    {
    case AUDIO_CHANNEL_TYPE_INPUT:
        point = INPUT_SIDE_CHAIN_SOURCES;
        return true;
    case AUDIO_CHANNEL_TYPE_MIX:
        point = MIX_SIDE_CHAIN_SOURCES;
        return true;
    default:
        TRACE_ERROR("SetSideChainSelect called using target eAudioChannelType of %d, which is unsupported as a "
                    "sidechain",
                    type);
        return false;
    }
}
} // namespace

void cChannelMapper::SetSideChainSelect(bool compressor, eAudioChannelType ownerType, UBYTE ownerNumber, bool stereo,
                                        eAudioChannelType sourceType, UBYTE sourceNumber)
{
    sInputSource point = DEFAULT_SOURCE;
    if (!GetSideChainSource(sourceType, point))
    {
        return;
    }
    UWORD first = 0;
    UWORD second = 0;
    switch (ownerType)
    {
    case AUDIO_CHANNEL_TYPE_MIX:
    {
        if (!compressor)
        {
            TRACE_ERROR("Attempting to set gate sidechain in Mix Channel. Compressor: %d", compressor);
            return;
        }
        if (ownerNumber >= NUMBER_OF_BUSES)
        {
            TRACE_ERROR("Side chain owner out of range %d", ownerNumber);
            return;
        }
        const UWORD region = GetChannelMapIndex(PORT_MIX_PROCESSOR);
        first = UWORD(region + MIX_COMPRESSOR_SIDE_CHAIN + ownerNumber);
        second = UWORD(region + MIX_COMPRESSOR_SIDE_CHAIN_SECOND + ownerNumber);
        break;
    }
    case AUDIO_CHANNEL_TYPE_INPUT:
    {
        if (ownerNumber >= NUMBER_OF_INPUTS)
        {
            TRACE_ERROR("Side chain owner out of range %d", ownerNumber);
            return;
        }
        const UWORD region = GetChannelMapIndex(PORT_INPUT_PROCESSOR);
        first = UWORD(region + (compressor ? INPUT_COMPRESSOR_SIDE_CHAIN : INPUT_GATE_SIDE_CHAIN) + ownerNumber);
        second = UWORD(region + (compressor ? INPUT_COMPRESSOR_SIDE_CHAIN_SECOND : INPUT_GATE_SIDE_CHAIN_SECOND) +
                       ownerNumber);
        break;
    }
    default:
        TRACE_ERROR("SetSideChainSelect called using eAudioChannelType of %d, which has no sidechain-related "
                    "functionality",
                    ownerType);
        return;
    }
    WriteSideChain(first, second, point, sourceNumber, stereo);
}

void cChannelMapper::SetDynamicsSideChainSelect(unsigned char unit, bool stereo, eAudioChannelType type,
                                                unsigned char number)
{
    sInputSource point = DEFAULT_SOURCE;
    if (!GetSideChainSource(type, point))
    {
        return;
    }
    if (unit >= NUMBER_OF_DYNAMICS_INPUTS)
    {
        TRACE_ERROR("Dynamics processor out of range %d", unit);
        return;
    }
    const UWORD region = GetChannelMapIndex(PORT_DYNAMICS_PROCESSOR);
    WriteSideChain(UWORD(region + DYNAMICS_SIDE_CHAIN + unit), UWORD(region + DYNAMICS_SIDE_CHAIN_SECOND + unit), point,
                   number, stereo);
}

const sAudioSource& cChannelMapper::GetDynamicsUnitInputSource(UBYTE unit) const
{
    return unit < NUMBER_OF_DYNAMICS_INPUTS ? mDynamicsUnitInputSource[unit] : NoSource();
}

cChannelMapper::sDynamicsKeyInput cChannelMapper::GetDynamicsKeyInput(UBYTE unit, bool second) const
{
    const UWORD index = UWORD(GetChannelMapIndex(PORT_DYNAMICS_PROCESSOR) +
                              (second ? DYNAMICS_SIDE_CHAIN_SECOND : DYNAMICS_SIDE_CHAIN) + unit);
    const RouterStructures::sChannelMap entry = GetChannelMapEntry(index);
    sDynamicsKeyInput input;
    input.mPort = entry.mPortNumber;
    input.mElement = entry.mPortAddress;
    return input;
}

bool cChannelMapper::AreDynamicsKeyInputsChanged() const
{
    const UWORD first = UWORD(GetChannelMapIndex(PORT_DYNAMICS_PROCESSOR) + DYNAMICS_SIDE_CHAIN);
    QMutexLocker lock(&mChannelMapMutex);
    return std::any_of(mChannelMap + first, mChannelMap + first + 2 * NUMBER_OF_DYNAMICS_INPUTS,
                       [](const RouterStructures::sChannelMap& entry) { return entry.mChanged != 0; });
}

void cChannelMapper::NewLocalOutputPolarity(UBYTE output)
{
    if (output >= NUMBER_OF_LOCAL_OUTPUTS)
    {
        return;
    }
    ConfigurePatchBay(mLocalOutputSource[output], UWORD(GetChannelMapIndex(PORT_RERIDODO) + output), 0,
                      IsOutputInverted(POLARITY_LOCAL, output));
}

void cChannelMapper::NewQSnake1Polarity(UBYTE output)
{
    if (output >= NUMBER_OF_QSNAKE_OUTPUTS)
    {
        return;
    }
    ConfigurePatchBay(mQSnake1OutputSource[output], UWORD(GetChannelMapIndex(PORT_QSNAKE) + output), 0,
                      IsOutputInverted(POLARITY_QSNAKE_1, output));
}

void cChannelMapper::NewQSnake2Polarity(UBYTE output)
{
    if (output >= NUMBER_OF_QSNAKE_OUTPUTS)
    {
        return;
    }
    ConfigurePatchBay(mQSnake2OutputSource[output], UWORD(GetChannelMapIndex(PORT_QSNAKE) + QSNAKE_2_OUTPUTS + output),
                      0, IsOutputInverted(POLARITY_QSNAKE_2, output));
}

void cChannelMapper::NewQSnakePortBPolarity(UBYTE slot, UBYTE output)
{
    if (slot >= NUMBER_OF_IO_MODULE_SLOTS)
    {
        TRACE_ERROR("Unhandled Port B Slot Index %d", slot);
        return;
    }
    if (output >= NUMBER_OF_IO_MODULE_OUTPUTS)
    {
        return;
    }
    ConfigurePatchBay(IOModuleOutputTable(slot)[output],
                      UWORD(GetChannelMapIndex(eChannelMapperPorts(PORT_IO_MODULE_1 + slot)) + output), 0,
                      IsOutputInverted(POLARITY_IO_MODULE_1 + slot, output));
}

void cChannelMapper::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    PrepareSyncReply(mReplyMessage, connectionId, handle, method, 0);
    if (sourceMethod < PARAMETER_METHOD || !FillParameterValue(mReplyMessage, UWORD(sourceMethod - PARAMETER_METHOD)))
    {
        cChannelMapperBase::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    SyscallSendMessage(mReplyMessage);
}

void cChannelMapper::NewMixerConfiguration()
{
    if (!gKRIdentification)
    {
        return;
    }
    const sMixerConfigurationSettings settings = gKRIdentification->GetMixerConfiguration();
    sMainsValidation mains;
    if (!mMixerConfiguration.mMainsStereo && settings.mMainsStereo)
    {
        for (UBYTE main : {UBYTE(0), UBYTE(4)})
        {
            ValidateMainsForStereoRules(main, settings.GetBusNumberForMix(MAIN_CHANNEL, main), mains);
        }
    }
    TalkbackAssignRemap(settings);
    mMixerConfiguration = settings;

    ConfigureInputPatchBay();
    ConfigureReridOdoOutputPatchBay();
    for (UBYTE slot = 0; slot < NUMBER_OF_IO_MODULE_SLOTS; ++slot)
    {
        ConfigureIOModuleOutputPatchBay(slot);
    }
    ConfigureGVNXOutputPatchBay();
    ConfigureQSnake1OutputPatchBay();
    ConfigureQSnake2OutputPatchBay();
    ConfigurePMXOutputPatchBay();
    ConfigureMixExternalInputPatchBay();
    ConfigureMixInsertReturnPatchBay();
    ConfigureDynamicsInputs();
    ConfigureMonitorProcessorInputs();
    ConfigureMutedRTAInputs();

    // The buses have moved: the signal generator starts from none, and every
    // external input that talk does not hold goes back to its own source.
    std::fill(mSignalGeneratorAssignments, mSignalGeneratorAssignments + NUMBER_OF_MIXES, UBYTE(0));
    for (int mix = 0; mix < NUMBER_OF_MIXES; ++mix)
    {
        if (!HoldsExternalInput(UBYTE(mix)))
        {
            ScheduleExternalInput(UBYTE(mix));
        }
    }

    ConfigureRackInputPatchBay();
    TakeActionAfterMainsStereoValidation(mains);
    CheckForLongReturnsSendsAndInsertedFX();
    SetInsertAssignments();
}

void cChannelMapper::NewInputStereoConfiguration()
{
    if (!gKRIdentification)
    {
        return;
    }
    const sIPStereoConfigurationData data = gKRIdentification->GetInputConfiguration().mIPStereoConfigurationData;
    sInputValidation result;
    for (int pair = 0; pair < NUMBER_OF_INPUTS / 2; ++pair)
    {
        if (!mInputStereoConfiguration.IsStereo(pair) && data.IsStereo(pair))
        {
            ValidateInputsForStereoRules(UBYTE(2 * pair), result);
        }
    }
    TakeActionAfterInputStereoValidation(result);
    mInputStereoConfiguration = data;
}

void cChannelMapper::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message, true, 0);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
    {
        const bool allInputs =
            std::all_of(mInputRecallFilters, mInputRecallFilters + NUMBER_OF_INPUTS, [](bool flag) { return flag; });
        if (!mRecallFilter.AreAllFiltersSet() || !allInputs)
        {
            SetStatus(message, false, 0);
        }
        return;
    }
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        UpdateCurrentStore(message);
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        SetTrackingChanges(message);
        return;
    case SET_STATUS_EXTRACT_FILTERS_METHOD:
        SetStatusExtractFilters(message);
        return;
    default:
        break;
    }
    if (message.mMethod < PARAMETER_METHOD || !HandleParameter(UWORD(message.mMethod - PARAMETER_METHOD), message))
    {
        cChannelMapperBase::EntrypointMessage(message);
    }
}

bool cChannelMapper::IsLongEnough(const cTVNetMessage& message, int length) const
{
    return HasParameterData(message, length, GetName());
}

sAudioSource cChannelMapper::ReadSource(const cTVNetMessage& message, UWORD& position)
{
    const sAudioSource source(eAudioSourceType(message.GetDataBufferUBYTE(position)),
                              message.GetDataBufferUWORD(position + 1));
    position = UWORD(position + PATCH_ENTRY_LENGTH);
    return source;
}

// During a status recall that is not forced, a protected insert keeps its
// insert-send patch and no other patch becomes one.
bool cChannelMapper::CanUpdateEvenIfInsertSend(eAudioSourceType oldType, eAudioSourceType newType) const
{
    const auto isInsertSend = [](eAudioSourceType type)
    {
        return type == SOURCE_INPUT_INSERT_SEND_A || type == SOURCE_INPUT_INSERT_SEND_B ||
               (type >= SOURCE_MONO_GROUP_INSERT_SEND && type <= SOURCE_STEREO_MATRIX_INSERT_SEND);
    };
    return !(mApplyingStatus && (isInsertSend(oldType) || isInsertSend(newType)) && mRecallFilter.mFlags[1] != 0 &&
             !mForcedStatus);
}

bool cChannelMapper::HandleParameter(UWORD parameter, cTVNetMessage& message)
{
    UWORD position = 0;
    int entries = 0;
    if (parameter < ACTIVE_INPUT_CHANNEL_SOURCES)
    {
        if (IsLongEnough(message, NUMBER_OF_INPUTS * PATCH_ENTRY_LENGTH))
        {
            InputChannelSourcePatch(message, position, parameter);
            CheckForLongReturnsSendsAndInsertedFX();
            InformOtherObjects(message);
        }
        return true;
    }
    if (parameter == ACTIVE_INPUT_CHANNEL_SOURCES || parameter >= SET_ALL_ACTIVE_INPUT_SOURCE)
    {
        HandleActiveSourceParameter(parameter, message);
        return true;
    }
    if (HandleVirtualSoundCheckParameter(parameter, message) || HandleTalkbackParameter(parameter, message))
    {
        return true;
    }
    if (parameter >= MONO_GROUP_INSERT_RETURN_PATCH && parameter <= STEREO_MATRIX_INSERT_RETURN_PATCH)
    {
        const eChannelStripType* types = MIX_TABLE_TYPES;
        const int kind = parameter - MONO_GROUP_INSERT_RETURN_PATCH;
        const int count = MIX_TABLE_SIZES[kind];
        if (IsLongEnough(message, count * PATCH_ENTRY_LENGTH))
        {
            MixInsertReturnPatch(message, position, types[kind], count);
            CheckForLongReturnsSendsAndInsertedFX();
            InformOtherObjects(message);
        }
        return true;
    }
    switch (parameter)
    {
    case VIRTUAL_SOUND_CHECK_RANGE_START_LIMITS:
    case VIRTUAL_SOUND_CHECK_RANGE_END_LIMITS:
        return true;
    case SURFACE_HEADPHONE_PAFL:
        SetSurfaceHeadphonePAFLNumber(message);
        return true;
    case LOCAL_OUTPUT_PATCH:
        entries = NUMBER_OF_LOCAL_OUTPUTS;
        break;
    case INPUT_INSERT_RETURN_1_PATCH:
    case INPUT_INSERT_RETURN_2_PATCH:
        entries = NUMBER_OF_INPUTS;
        break;
    case IO_MODULE_1_OUTPUT_PATCH:
    case IO_MODULE_2_OUTPUT_PATCH:
    case IO_MODULE_3_OUTPUT_PATCH:
        entries = NUMBER_OF_IO_MODULE_OUTPUTS;
        break;
    case GVNX_OUTPUT_PATCH:
        entries = NUMBER_OF_GVNX_OUTPUTS;
        break;
    case QSNAKE_1_OUTPUT_PATCH:
    case QSNAKE_2_OUTPUT_PATCH:
        entries = NUMBER_OF_QSNAKE_OUTPUTS;
        break;
    case PMX_OUTPUT_PATCH:
        entries = NUMBER_OF_PMX_OUTPUTS;
        break;
    case MONO_GROUP_EXTERNAL_INPUT_PATCH:
    case STEREO_GROUP_EXTERNAL_INPUT_PATCH:
    case MONO_AUX_EXTERNAL_INPUT_PATCH:
    case STEREO_AUX_EXTERNAL_INPUT_PATCH:
    case MAIN_EXTERNAL_INPUT_PATCH:
    case MONO_MATRIX_EXTERNAL_INPUT_PATCH:
    case STEREO_MATRIX_EXTERNAL_INPUT_PATCH:
    {
        const eChannelStripType* types = MIX_TABLE_TYPES;
        const int* sizes = MIX_TABLE_SIZES;
        const int kind = parameter - MONO_GROUP_EXTERNAL_INPUT_PATCH;
        if (!IsLongEnough(message, sizes[kind] * PATCH_ENTRY_LENGTH))
        {
            return true;
        }
        MixExternalInputPatch(message, position, types[kind], sizes[kind]);
        CheckForLongReturnsSendsAndInsertedFX();
        InformOtherObjects(message);
        return true;
    }
    case RACK_PATCH:
        entries = NUMBER_OF_RACK_INPUTS;
        break;
    case TALKBACK_PATCH:
        entries = 1;
        break;
    case EXTERNAL_TALK_TO_PAFL_PATCH:
        entries = NUMBER_OF_EXTERNAL_TALK_TO_PAFL;
        break;
    case DYNAMICS_UNIT_PATCH:
        entries = NUMBER_OF_DYNAMICS_INPUTS;
        break;
    case IMX6_PATCH:
        entries = NUMBER_OF_IMX6_INPUTS;
        break;
    default:
        return false;
    }
    // A short message would be read past its end: refuse it whole.
    if (!IsLongEnough(message, entries * PATCH_ENTRY_LENGTH))
    {
        return true;
    }
    bool checkFX = true;
    switch (parameter)
    {
    case LOCAL_OUTPUT_PATCH:
        RouterOutputPatch(message, position, mLocalOutputSource, mLocalOutputChanged.mFlags, entries,
                          GetChannelMapIndex(PORT_RERIDODO), POLARITY_LOCAL);
        break;
    case INPUT_INSERT_RETURN_1_PATCH:
    case INPUT_INSERT_RETURN_2_PATCH:
        InputInsertReturnPatch(message, position, parameter - INPUT_INSERT_RETURN_1_PATCH);
        break;
    case IO_MODULE_1_OUTPUT_PATCH:
    case IO_MODULE_2_OUTPUT_PATCH:
    case IO_MODULE_3_OUTPUT_PATCH:
        IOPortOutputPatch(message, position, UBYTE(parameter - IO_MODULE_1_OUTPUT_PATCH));
        break;
    case GVNX_OUTPUT_PATCH:
        GVNXOutputPatch(message, position);
        break;
    case QSNAKE_1_OUTPUT_PATCH:
        RouterOutputPatch(message, position, mQSnake1OutputSource, mQSnake1OutputChanged.mFlags, entries,
                          GetChannelMapIndex(PORT_QSNAKE), POLARITY_QSNAKE_1);
        break;
    case QSNAKE_2_OUTPUT_PATCH:
        RouterOutputPatch(message, position, mQSnake2OutputSource, mQSnake2OutputChanged.mFlags, entries,
                          UWORD(GetChannelMapIndex(PORT_QSNAKE) + QSNAKE_2_OUTPUTS), POLARITY_QSNAKE_2);
        break;
    case PMX_OUTPUT_PATCH:
        RouterOutputPatch(message, position, mPMXOutputSource, mPMXOutputChanged.mFlags, entries,
                          UWORD(GetChannelMapIndex(PORT_QSNAKE) + PMX_OUTPUTS), NO_POLARITY);
        checkFX = false;
        break;
    case RACK_PATCH:
        RackPatch(message, position);
        break;
    case TALKBACK_PATCH:
        TalkbackPatch(message, position);
        checkFX = false;
        break;
    case EXTERNAL_TALK_TO_PAFL_PATCH:
        ExternalTalkToPAFLPatch(message, position, EXTERNAL_TALK_TO_PAFL_VERSION);
        checkFX = false;
        break;
    case DYNAMICS_UNIT_PATCH:
        RouterOutputPatch(message, position, mDynamicsUnitInputSource, mDynamicsUnitInputChanged.mFlags, entries,
                          GetChannelMapIndex(PORT_DYNAMICS_PROCESSOR), NO_POLARITY);
        checkFX = false;
        break;
    default:
        RouterOutputPatch(message, position, mIMX6InputSource, mIMX6InputChanged.mFlags, entries,
                          GetChannelMapIndex(PORT_SERIAL_IO), NO_POLARITY);
        checkFX = false;
        break;
    }
    if (checkFX)
    {
        CheckForLongReturnsSendsAndInsertedFX();
    }
    InformOtherObjects(message);
    return true;
}

bool cChannelMapper::RouterOutputPatch(const cTVNetMessage& message, UWORD& position, sAudioSource* table,
                                       bool* changed, int count, UWORD firstIndex, int polarityGroup)
{
    bool anyChanged = false;
    for (int i = 0; i < count; ++i)
    {
        const sAudioSource source = ReadSource(message, position);
        if (source == table[i] || !CanUpdateEvenIfInsertSend(table[i].mSourceType, source.mSourceType))
        {
            continue;
        }
        changed[i] = true;
        table[i] = source;
        anyChanged = true;
        ConfigurePatchBay(source, UWORD(firstIndex + i), 0, IsOutputInverted(polarityGroup, i));
    }
    return anyChanged;
}

bool cChannelMapper::IOPortOutputPatch(const cTVNetMessage& message, UWORD& position, UBYTE slot)
{
    sAudioSource* table = IOModuleOutputTable(slot);
    bool anyChanged = false;
    for (int j = 0; j < NUMBER_OF_IO_MODULE_OUTPUTS; ++j)
    {
        const sAudioSource source = ReadSource(message, position);
        if (source == table[j] || !CanUpdateEvenIfInsertSend(table[j].mSourceType, source.mSourceType))
        {
            continue;
        }
        DoGainSharingLinking(slot, UBYTE(j), table[j], true);
        table[j] = source;
        mIOModuleOutputChanged[slot].mFlags[j] = true;
        anyChanged = true;
        ConfigureIOModuleOutput(slot, UBYTE(j));
    }
    return anyChanged;
}

bool cChannelMapper::GVNXOutputPatch(const cTVNetMessage& message, UWORD& position)
{
    bool anyChanged = false;
    for (int e = 0; e < NUMBER_OF_GVNX_OUTPUTS; ++e)
    {
        const sAudioSource source = ReadSource(message, position);
        // The surface headphones follow the PAFL and the rest is unused.
        const bool patchable = e != SURFACE_HEADPHONE_LEFT_GVNX_OUTPUT && e != SURFACE_HEADPHONE_LEFT_GVNX_OUTPUT + 1 &&
                               e < NUMBER_OF_GVNX_PATCHED_OUTPUTS;
        if (!patchable || source == mGVNXOutputSource[e] ||
            !CanUpdateEvenIfInsertSend(mGVNXOutputSource[e].mSourceType, source.mSourceType))
        {
            continue;
        }
        mGVNXOutputSource[e] = source;
        mGVNXOutputChanged.mFlags[e] = true;
        anyChanged = true;
        ConfigureGVNXOutput(e);
    }
    return anyChanged;
}

cChannelMapper::sMixTable cChannelMapper::GetExternalInputTable(eChannelStripType type)
{
    const sMixerConfigurationSettings& config = mMixerConfiguration;
    switch (type)
    {
    case MONO_GROUP_CHANNEL:
        return {mMonoGroupExternalInputSource, mMonoGroupExternalInputChanged.mFlags, config.mNumberOfMonoGroups,
                false};
    case STEREO_GROUP_CHANNEL:
        return {mStereoGroupExternalInputSource, mStereoGroupExternalInputChanged.mFlags, config.mNumberOfStereoGroups,
                true};
    case MONO_AUX_CHANNEL:
        return {mMonoAuxExternalInputSource, mMonoAuxExternalInputChanged.mFlags, config.mNumberOfMonoAuxes, false};
    case STEREO_AUX_CHANNEL:
        return {mStereoAuxExternalInputSource, mStereoAuxExternalInputChanged.mFlags, config.mNumberOfStereoAuxes,
                true};
    case MAIN_CHANNEL:
        return {mMainExternalInputSource, mMainExternalInputChanged.mFlags, config.GetNumberOfMainMixChannels(), false};
    case MONO_MATRIX_CHANNEL:
        return {mMonoMatrixExternalInputSource, mMonoMatrixExternalInputChanged.mFlags, config.mNumberOfMonoMatrices,
                false};
    default:
        return {mStereoMatrixExternalInputSource, mStereoMatrixExternalInputChanged.mFlags,
                config.mNumberOfStereoMatrices, true};
    }
}

bool cChannelMapper::MixExternalInputPatch(const cTVNetMessage& message, UWORD& position, eChannelStripType type,
                                           int count)
{
    const sMixTable mix = GetExternalInputTable(type);
    const UWORD first = UWORD(GetChannelMapIndex(PORT_MIX_PROCESSOR) + MIX_EXTERNAL_INPUTS);
    const int firstMain = mMixerConfiguration.GetBusNumberForMix(MAIN_CHANNEL, 0);
    bool anyChanged = false;
    for (int i = 0; i < count; ++i)
    {
        const sAudioSource source = ReadSource(message, position);
        if (source == mix.mTable[i])
        {
            continue;
        }
        anyChanged = true;
        mix.mChanged[i] = true;
        if (i >= mix.mConfigured)
        {
            mix.mTable[i] = source;
            continue;
        }
        const int bus =
            type == MAIN_CHANNEL ? firstMain + i : mMixerConfiguration.GetNumberOfMixChannel(type, UBYTE(i));
        if (bus >= NUMBER_OF_BUSES)
        {
            mix.mTable[i] = source;
            continue;
        }
        // The selectors' links to the external input's preamp follow the patch.
        if (mChannelSelectorManager)
        {
            mChannelSelectorManager->LinkExternalInput(UBYTE(bus), true);
            if (mix.mStereo)
            {
                mChannelSelectorManager->LinkExternalInput(UBYTE(bus + 1), true);
            }
        }
        mix.mTable[i] = source;
        if (mChannelSelectorManager)
        {
            mChannelSelectorManager->LinkExternalInput(UBYTE(bus), false);
            if (mix.mStereo)
            {
                mChannelSelectorManager->LinkExternalInput(UBYTE(bus + 1), false);
            }
        }
        // Talk and the signal generator own the external input while they hold it.
        if (HoldsExternalInput(UBYTE(bus)) || IsSignalGeneratorAssigned(UBYTE(bus)))
        {
            continue;
        }
        ConfigurePatchBay(source, UWORD(first + bus), 0, false);
        if (mix.mStereo)
        {
            ConfigurePatchBay(source, UWORD(first + bus + 1), RightSideOffset(source), false);
        }
    }
    return anyChanged;
}

bool cChannelMapper::RackPatch(const cTVNetMessage& message, UWORD& position)
{
    bool anyChanged = false;
    for (int j = 0; j < NUMBER_OF_RACK_INPUTS; ++j)
    {
        const sAudioSource source = ReadSource(message, position);
        if (source == mRackInputSource[j] ||
            !CanUpdateEvenIfInsertSend(mRackInputSource[j].mSourceType, source.mSourceType))
        {
            continue;
        }
        mRackInputSource[j] = source;
        mRackInputChanged.mFlags[j] = true;
        anyChanged = true;
    }
    if (anyChanged)
    {
        ConfigureRackInputPatchBay();
    }
    return anyChanged;
}

bool cChannelMapper::TalkbackPatch(const cTVNetMessage& message, UWORD& position)
{
    const sAudioSource source = ReadSource(message, position);
    const bool changed = source != *mTalkbackInputSource;
    if (changed)
    {
        *mTalkbackInputSource = source;
        mTalkbackInputChanged.mFlags[0] = true;
    }
    ConfigurePatchBay(source, UWORD(GetChannelMapIndex(PORT_MONITOR_PROCESSOR) + MONITOR_TALKBACK_INPUT), 0, false);
    return changed;
}

// Statuses before version 4 carry ten mono entries, of which the first eight
// become left and right pairs; messages always carry the stereo form.
bool cChannelMapper::ExternalTalkToPAFLPatch(const cTVNetMessage& message, UWORD& position, UBYTE version)
{
    const UWORD first = UWORD(GetChannelMapIndex(PORT_MONITOR_PROCESSOR) + MONITOR_EXTERNAL_TALK_TO_PAFL);
    sAudioSource sources[NUMBER_OF_EXTERNAL_TALK_TO_PAFL];
    if (version <= LAST_MONO_TALK_TO_PAFL_VERSION)
    {
        for (int i = 0; i < NUMBER_OF_EXTERNAL_TALK_TO_PAFL / 2; ++i)
        {
            const sAudioSource mono = ReadSource(message, position);
            sources[2 * i] = LegacyTalkToPAFLSide(mono, false);
            sources[2 * i + 1] = LegacyTalkToPAFLSide(mono, true);
        }
        position = UWORD(position + LEGACY_TALK_TO_PAFL_DROPPED * PATCH_ENTRY_LENGTH);
    }
    else
    {
        for (sAudioSource& source : sources)
        {
            source = ReadSource(message, position);
        }
    }
    bool anyChanged = false;
    for (int k = 0; k < NUMBER_OF_EXTERNAL_TALK_TO_PAFL; ++k)
    {
        const sAudioSource& source = sources[k];
        if (source != mExternalTalkToPAFLSource[k])
        {
            mExternalTalkToPAFLSource[k] = source;
            mExternalTalkToPAFLChanged.mFlags[k] = true;
            anyChanged = true;
        }
        ConfigurePatchBay(source, UWORD(first + k / 2 + 8 * (k % 2)), 0, false);
    }
    return anyChanged;
}

void cChannelMapper::SetSurfaceHeadphonePAFLNumber(const cTVNetMessage& message)
{
    if (!IsLongEnough(message, 2))
    {
        return;
    }
    const UBYTE kind = message.GetDataBufferUBYTE(0);
    const UBYTE pair = message.GetDataBufferUBYTE(1);
    sAudioSource* table = nullptr;
    bool* changed = nullptr;
    eChannelMapperPorts port = PORT_GVNX;
    switch (kind)
    {
    case 0:
        return;
    case 1:
        table = mGVNXOutputSource;
        changed = mGVNXOutputChanged.mFlags;
        break;
    case 2:
    case 3:
    case 4:
    {
        const UBYTE slot = UBYTE(kind - 2);
        table = IOModuleOutputTable(slot);
        changed = mIOModuleOutputChanged[slot].mFlags;
        port = eChannelMapperPorts(PORT_IO_MODULE_1 + slot);
        break;
    }
    default:
        TRACE_ERROR("Invalid GigaVNXConnection = %d", kind);
        return;
    }
    const UWORD first = GetChannelMapIndex(port);
    for (int side = 0; side < 2; ++side)
    {
        const int entry = SURFACE_HEADPHONE_LEFT_GVNX_OUTPUT + side;
        table[entry] = sAudioSource(SOURCE_PAFL_OUT, UWORD(2 * pair + side));
        changed[entry] = true;
        ConfigurePatchBay(table[entry], UWORD(first + entry), 0, false);
    }
}

void cChannelMapper::SetCoefficientPair(int address, SLONG coefficient)
{
    QMutexLocker lock(&mCoeffRAMMutex);
    mCoeffRAM[address].mCoefficient = coefficient;
    mCoeffRAM[address + 1].mCoefficient = -coefficient;
    mCoeffRAM[address].mChanged = 1;
    mCoeffRAM[address + 1].mChanged = 1;
    mCoeffRAMChanged = true;
}

void cChannelMapper::SetTrim(int address, GAIN trim)
{
    QMutexLocker lock(&mCoeffRAMMutex);
    const SLONG coefficient = SLONG(COEFF_LOOKUP.GetCoeffS4d27(trim));
    if (mCoeffRAM[address].mCoefficient != coefficient)
    {
        SetCoefficientPair(address, coefficient);
    }
}

void cChannelMapper::SetReridOdoInputGain(UBYTE input, GAIN trim)
{
    if (input >= NUMBER_OF_RERIDODO_INPUTS)
    {
        TRACE_ERROR("ReridOdo input out-of-range %d", input);
        return;
    }
    SetTrim(RERIDODO_TRIM_BASE + 2 * input, trim);
}

void cChannelMapper::SetQSnakeInputGain(UWORD index, GAIN trim, bool portB)
{
    const int address = QSNAKE_TRIM_BASE + (portB ? PORT_B_TRIM_OFFSET : 0) + 2 * index;
    // The pair must lie inside the coefficient RAM: a slot number beyond the
    // last I/O module would write past it.
    if (address + 1 >= NUMBER_OF_COEFFICIENTS)
    {
        TRACE_ERROR("QSnake input out-of-range %d", index);
        return;
    }
    SetTrim(address, trim);
}

void cChannelMapper::QSnakeDeviceStatusChanged(int location, const sQSnakeDeviceStatus& status)
{
    QMutexLocker lock(&mCoeffRAMMutex);
    const auto product = cQSnakeStatusManager::eAudioRackProductType(status.mProductType);
    const int inputs = cQSnakeStatusManager::GetNumberOfInputsPerCard(product);
    const int cards = std::min<int>(cQSnakeStatusManager::GetNumberOfCards(product), sQSnakeDeviceStatus::MAX_CARDS);
    for (int c = 0; c < cards; ++c)
    {
        if (cQSnakeStatusManager::CardHasDigitalAssistance(status.mCardID[c]))
        {
            continue;
        }
        if (location < 0 || location >= cQSnakeStatusManager::SURFACE_QSNAKE)
        {
            TRACE_ERROR("Unhandled QSnakeLocation %d", location);
            return;
        }
        for (int j = 0; j < inputs; ++j)
        {
            const int k = (c * inputs + j + status.mInputOffset) % 256;
            const int address = QSNAKE_TRIM_BASE + PORT_B_TRIM_OFFSET * location + 2 * k;
            // The last slot's upper inputs have no trims.
            if (address + 1 < NUMBER_OF_COEFFICIENTS)
            {
                SetCoefficientPair(address, UNITY);
            }
        }
    }
}

ULONG cChannelMapper::GetCoefficient(UWORD address) const
{
    QMutexLocker lock(&mCoeffRAMMutex);
    return address < NUMBER_OF_COEFFICIENTS ? ULONG(mCoeffRAM[address].mCoefficient) : 0;
}

bool cChannelMapper::IsCoefficientRAMChanged() const
{
    QMutexLocker lock(&mCoeffRAMMutex);
    return mCoeffRAMChanged;
}

void cChannelMapper::AcknowledgeCoefficientRAM()
{
    QMutexLocker lock(&mCoeffRAMMutex);
    if (!mCoeffRAMChanged)
    {
        return;
    }
    for (RouterStructures::sCoeffRAM& coefficient : mCoeffRAM)
    {
        coefficient.mChanged = 0;
    }
    mCoeffRAMChanged = false;
}

void cChannelMapper::DoGainSharingLinking(UBYTE slot, UBYTE output, const sAudioSource& source, bool remove)
{
    cPortBPlusManager* cards = mAudioCore ? mAudioCore->GetPortBPlusManager() : nullptr;
    auto* card = dynamic_cast<cPortBPlusGigaVNX*>(cards ? cards->GetOptionCardDriver(slot) : nullptr);
    if (!card)
    {
        return;
    }
    // Only the rack's own and the remote links' preamps can be shared.
    const eAudioSourceType type = source.mSourceType;
    char preamp[MAX_OBJECT_NAME_LENGTH + 1];
    if ((type != SOURCE_RERIDODO_INPUT && type != SOURCE_QSNAKE_1_INPUT && type != SOURCE_QSNAKE_2_INPUT) ||
        !GetPreampName(source, preamp, sizeof(preamp)))
    {
        return;
    }
    char destination[MAX_OBJECT_NAME_LENGTH + 1];
    snprintf(destination, sizeof(destination), "Port B Plus GigaVNX. Option Card, %02d", slot + 1);
    QueueLink(preamp, 0x1001, destination, UWORD(0x1001 + output), remove);
    QueueLink(preamp, 0x1004, destination, UWORD(0x1101 + output), remove);
    QueueLink(preamp, 0x1003, destination, UWORD(0x1201 + output), remove);
    card->OutputHasMicPre(output, !remove);
}

void cChannelMapper::LinkMicPreToZerodB(const sAudioSource& source, UBYTE remove)
{
    char preamp[MAX_OBJECT_NAME_LENGTH + 1];
    if (!GetPreampName(source, preamp, sizeof(preamp)))
    {
        return;
    }
    const char* const zero = "Zero dB Mic-Pre";
    QueueLink(zero, 0x1000, preamp, 0x1001, remove != 0);
    QueueLink(zero, 0x1001, preamp, 0x1003, remove != 0);
    QueueLink(zero, 0x1002, preamp, 0x1004, remove != 0);
}

namespace
{
constexpr int NUMBER_OF_SOURCE_SLOTS = 4;
constexpr int INPUT_ENTRY_LENGTH = 1 + NUMBER_OF_SOURCE_SLOTS * cChannelMapper::PATCH_ENTRY_LENGTH;
constexpr UBYTE LAST_SOURCE_A_ONLY_VERSION = 3;
constexpr int RANGE_LIMIT = 128;
constexpr UBYTE LAST_INPUT = 127;
constexpr UBYTE DEFAULT_TALKBACK_COLOUR = 2;
constexpr int TALKBACK_KEY_LENGTH = 2;
constexpr int TALKBACK_GROUP_RECORD_LENGTH = 1 + cChannelMapper::TALKBACK_GROUP_NAME_SIZE + 64 * TALKBACK_KEY_LENGTH;
constexpr int TALKBACK_NAME_CHARACTERS = cChannelMapper::TALKBACK_GROUP_NAME_SIZE - 1;
constexpr int TALKBACK_ACTIVATION_LENGTH = 13;
constexpr int EXTERNAL_INPUT_COUNTDOWN = 4;
constexpr int FX_OUTPUTS_OF_UNITS = 2 * cChannelMapper::NUMBER_OF_FX_UNITS;
// Status lengths by version, 1 to 5.
constexpr int STATUS_LENGTHS[6] = {0, 6142, 7233, 7245, 10320, 10332};
constexpr int EXTRACT_FILTER_BYTES = 3;
// Flags of the recall filter.
constexpr int FILTER_PATCH = 0;
constexpr int FILTER_INSERTS = 1;
constexpr int FILTER_OUTPUTS = 2;
constexpr int FILTER_VIRTUAL_SOUND_CHECK = 3;
constexpr int FILTER_FIRST_TALKBACK_GROUP = 4;
constexpr int FILTER_TALKBACK_ACTIVE = 16;

bool IsInsertSend(eAudioSourceType type)
{
    return type == SOURCE_INPUT_INSERT_SEND_A || type == SOURCE_INPUT_INSERT_SEND_B ||
           (type >= SOURCE_MONO_GROUP_INSERT_SEND && type <= SOURCE_STEREO_MATRIX_INSERT_SEND);
}

bool IsMonoMixOutput(eAudioSourceType type)
{
    return type == SOURCE_MONO_GROUP_OUT || type == SOURCE_MONO_AUX_OUT || type == SOURCE_MONO_MATRIX_OUT;
}

bool UsesUnit(const sAudioSource& source)
{
    return source.mSourceType == SOURCE_FX_OUT || source.mSourceType == SOURCE_DYNAMICS_OUT;
}

void SetChanged(const sAudioSource& source, sAudioSource& entry, bool& flag, bool& any)
{
    if (source != entry)
    {
        entry = source;
        flag = true;
        any = true;
    }
}
} // namespace

// Input sources A-D and the active source.

sAudioSource* cChannelMapper::InputSourceTable(int slot) const
{
    sAudioSource* const tables[NUMBER_OF_SOURCE_SLOTS] = {mInputChannelSourceA, mInputChannelSourceB,
                                                          mInputChannelSourceC, mInputChannelSourceD};
    return tables[slot];
}

const sAudioSource* cChannelMapper::GetInputChannelSources(int slot) const
{
    return slot >= 0 && slot < NUMBER_OF_SOURCE_SLOTS ? InputSourceTable(slot) : nullptr;
}

void cChannelMapper::LinkInputPreamp(UBYTE input, bool remove)
{
    if (mChannelSelectorManager)
    {
        mChannelSelectorManager->LinkInputMicPre(input, remove);
    }
}

void cChannelMapper::PatchInputChannel(UBYTE input)
{
    const UWORD first = UWORD(GetChannelMapIndex(PORT_INPUT_PROCESSOR) + INPUT_CHANNEL_INPUTS);
    const sAudioSource& source =
        VirtualInputActive(input) ? mVirtualInputSource[input] : GetActiveInputChannelSource(input);
    ConfigurePatchBay(source, UWORD(first + input), 0, false);
}

// The record outputs carry the inputs' feeding sources.
void cChannelMapper::RepatchRecordOutputs()
{
    if (*mVirtualSoundCheckMode != VirtualSoundCheckRecord)
    {
        return;
    }
    for (UBYTE slot = 0; slot < NUMBER_OF_IO_MODULE_SLOTS; ++slot)
    {
        ConfigureIOModuleOutputPatchBay(slot);
    }
    ConfigureGVNXOutputPatchBay();
}

bool cChannelMapper::InputChannelSourcePatch(const cTVNetMessage& message, UWORD& position, int slot)
{
    sAudioSource* table = InputSourceTable(slot);
    const auto which = eActiveInputSource(slot + 1);
    bool anyChanged = false;
    for (int i = 0; i < NUMBER_OF_INPUTS; ++i)
    {
        const UBYTE input = UBYTE(i);
        const sAudioSource source = ReadSource(message, position);
        if (source == table[i])
        {
            continue;
        }
        mInputSourceChanged[slot].mFlags[i] = true;
        anyChanged = true;
        const bool feeds = IsInputChannelSourceActive(input, which);
        if (feeds)
        {
            LinkInputPreamp(input, true);
        }
        table[i] = source;
        if (feeds)
        {
            LinkInputPreamp(input, false);
            PatchInputChannel(input);
        }
    }
    if (anyChanged)
    {
        RepatchRecordOutputs();
    }
    return anyChanged;
}

bool cChannelMapper::SetChannelActiveInputSource(UBYTE input, eActiveInputSource source)
{
    if (input >= NUMBER_OF_INPUTS || source == mActiveInputSource[input])
    {
        return false;
    }
    if (source > ACTIVE_INPUT_SOURCE_D)
    {
        TRACE_ERROR("Unhandled ACTIVE_INPUT_SOURCE: %d", source);
        source = ACTIVE_INPUT_SOURCE_OFF;
    }
    const sAudioSource& feeding =
        source <= ACTIVE_INPUT_SOURCE_A ? mInputChannelSourceA[input] : InputSourceTable(source - 1)[input];
    if (feeding == GetActiveInputChannelSource(input))
    {
        mActiveInputSource[input] = source;
        mActiveInputSourceChanged.mFlags[input] = true;
        return false;
    }
    LinkInputPreamp(input, true);
    mActiveInputSource[input] = source;
    mActiveInputSourceChanged.mFlags[input] = true;
    LinkInputPreamp(input, false);
    PatchInputChannel(input);
    return true;
}

// The right input of a stereo pair follows its left one.
bool cChannelMapper::ApplyActiveSources(const UBYTE* requested, bool& overruled)
{
    bool anyPatched = false;
    for (int i = 0; i < NUMBER_OF_INPUTS; ++i)
    {
        UBYTE value = requested[i];
        if (i % 2 && mInputStereoConfiguration.IsStereo(i / 2))
        {
            const UBYTE left = UBYTE(mActiveInputSource[i - 1]);
            overruled = overruled || value != left;
            value = left;
        }
        anyPatched = SetChannelActiveInputSource(UBYTE(i), eActiveInputSource(value)) || anyPatched;
    }
    if (anyPatched)
    {
        RepatchRecordOutputs();
    }
    return anyPatched;
}

bool cChannelMapper::ActiveInputChannelSources(const cTVNetMessage& message, bool& overruled)
{
    UBYTE requested[NUMBER_OF_INPUTS];
    for (int i = 0; i < NUMBER_OF_INPUTS; ++i)
    {
        requested[i] = message.GetDataBufferUBYTE(i);
    }
    return ApplyActiveSources(requested, overruled);
}

void cChannelMapper::SetAllActiveInputSource(eActiveInputSource source)
{
    // Inputs outside A-D switching stay outside.
    UBYTE requested[NUMBER_OF_INPUTS];
    for (int i = 0; i < NUMBER_OF_INPUTS; ++i)
    {
        requested[i] = mActiveInputSource[i] != ACTIVE_INPUT_SOURCE_OFF ? UBYTE(source) : UBYTE(0);
    }
    bool overruled = false;
    ApplyActiveSources(requested, overruled);
    CheckForLongReturnsSendsAndInsertedFX();
    InformActiveSources();
}

bool cChannelMapper::SetPairActiveInputSource(UBYTE input, eActiveInputSource source, bool& called)
{
    if (input >= NUMBER_OF_INPUTS)
    {
        return false;
    }
    const int pair = input / 2;
    const bool stereo = mInputStereoConfiguration.IsStereo(pair);
    const UBYTE left = stereo ? UBYTE(2 * pair) : input;
    bool patched = false;
    if (mActiveInputSource[left] != source)
    {
        called = true;
        patched = SetChannelActiveInputSource(left, source);
    }
    if (stereo && mActiveInputSource[left + 1] != source)
    {
        called = true;
        patched = SetChannelActiveInputSource(UBYTE(left + 1), source) || patched;
    }
    return patched;
}

void cChannelMapper::FinishActiveSourceChange(bool anyPatched, bool called)
{
    if (anyPatched)
    {
        RepatchRecordOutputs();
    }
    CheckForLongReturnsSendsAndInsertedFX();
    if (called)
    {
        InformActiveSources();
    }
}

void cChannelMapper::HandleActiveSourceParameter(UWORD parameter, cTVNetMessage& message)
{
    bool patched = false;
    bool called = false;
    switch (parameter)
    {
    case ACTIVE_INPUT_CHANNEL_SOURCES:
    {
        if (!IsLongEnough(message, NUMBER_OF_INPUTS))
        {
            return;
        }
        bool overruled = false;
        ActiveInputChannelSources(message, overruled);
        CheckForLongReturnsSendsAndInsertedFX();
        if (overruled)
        {
            InformActiveSources();
        }
        else
        {
            InformOtherObjects(message);
        }
        return;
    }
    case SET_ALL_ACTIVE_INPUT_SOURCE:
        if (IsLongEnough(message, 1))
        {
            InformOtherObjects(message);
            SetAllActiveInputSource(eActiveInputSource(message.GetDataBufferUBYTE(0)));
        }
        return;
    case SET_CHANNEL_ACTIVE_INPUT_SOURCE:
        if (!IsLongEnough(message, 2))
        {
            return;
        }
        patched = SetPairActiveInputSource(message.GetDataBufferUBYTE(0),
                                           eActiveInputSource(message.GetDataBufferUBYTE(1)), called);
        break;
    case SET_CHANNEL_RANGE_ACTIVE_INPUT_SOURCE:
    {
        if (!IsLongEnough(message, 3))
        {
            return;
        }
        InformOtherObjects(message);
        const UBYTE first = message.GetDataBufferUBYTE(0);
        const UBYTE last = std::min(message.GetDataBufferUBYTE(1), LAST_INPUT);
        const auto source = eActiveInputSource(message.GetDataBufferUBYTE(2));
        for (int input = first; input <= last; ++input)
        {
            patched = SetPairActiveInputSource(UBYTE(input), source, called) || patched;
        }
        break;
    }
    case SET_CHANNEL_ARRAY_ACTIVE_INPUT_SOURCE:
    {
        // The request names every input: any other length is not one.
        if (message.GetLength() != NUMBER_OF_INPUTS + 1)
        {
            return;
        }
        const auto source = eActiveInputSource(message.GetDataBufferUBYTE(0));
        for (int input = 0; input < NUMBER_OF_INPUTS; ++input)
        {
            if (message.GetDataBufferUBYTE(input + 1))
            {
                patched = SetPairActiveInputSource(UBYTE(input), source, called) || patched;
            }
        }
        break;
    }
    default:
        cChannelMapperBase::EntrypointMessage(message);
        return;
    }
    FinishActiveSourceChange(patched, called);
}

void cChannelMapper::FullInputChannelPatch(const cTVNetMessage& message, UWORD& position, UBYTE version,
                                           const bool* applyActive, bool applyPatch, bool* changed)
{
    bool anyRelinked = false;
    for (int i = 0; i < NUMBER_OF_INPUTS; ++i)
    {
        const UBYTE input = UBYTE(i);
        auto active = mActiveInputSource[i];
        sAudioSource sources[NUMBER_OF_SOURCE_SLOTS];
        for (int slot = 0; slot < NUMBER_OF_SOURCE_SLOTS; ++slot)
        {
            sources[slot] = InputSourceTable(slot)[i];
        }
        if (version <= LAST_SOURCE_A_ONLY_VERSION)
        {
            if (applyActive[i])
            {
                active = ACTIVE_INPUT_SOURCE_OFF;
            }
            if (applyPatch)
            {
                sources[0] = ReadSource(message, position);
                std::fill(sources + 1, sources + NUMBER_OF_SOURCE_SLOTS, NoSource());
            }
            else
            {
                position = UWORD(position + PATCH_ENTRY_LENGTH);
            }
        }
        else
        {
            if (applyActive[i])
            {
                active = eActiveInputSource(message.GetDataBufferUBYTE(position));
            }
            position = UWORD(position + 1);
            for (sAudioSource& source : sources)
            {
                if (applyPatch)
                {
                    source = ReadSource(message, position);
                }
                else
                {
                    position = UWORD(position + PATCH_ENTRY_LENGTH);
                }
            }
        }
        if (active > ACTIVE_INPUT_SOURCE_D)
        {
            TRACE_ERROR("Unhandled ACTIVE_INPUT_SOURCE: %d", active);
            active = ACTIVE_INPUT_SOURCE_OFF;
        }
        const sAudioSource& feeding = sources[active <= ACTIVE_INPUT_SOURCE_A ? 0 : active - 1];
        const bool relink = feeding != GetActiveInputChannelSource(input);
        if (relink)
        {
            LinkInputPreamp(input, true);
        }
        if (active != mActiveInputSource[i])
        {
            mActiveInputSource[i] = active;
            mActiveInputSourceChanged.mFlags[i] = true;
            changed[0] = true;
        }
        for (int slot = 0; slot < NUMBER_OF_SOURCE_SLOTS; ++slot)
        {
            SetChanged(sources[slot], InputSourceTable(slot)[i], mInputSourceChanged[slot].mFlags[i],
                       changed[slot + 1]);
        }
        if (relink)
        {
            LinkInputPreamp(input, false);
            PatchInputChannel(input);
            anyRelinked = true;
        }
    }
    if (anyRelinked)
    {
        RepatchRecordOutputs();
    }
}

// Virtual sound check.

bool cChannelMapper::VirtualSoundCheckPatch(const cTVNetMessage& message, UWORD& position)
{
    const bool inputs = VirtualInputChannelPatch(message, position);
    const bool outputs = VirtualSoundCheckOutputPatch(message, position);
    return inputs || outputs;
}

bool cChannelMapper::VirtualInputChannelPatch(const cTVNetMessage& message, UWORD& position)
{
    bool anyChanged = false;
    for (int i = 0; i < NUMBER_OF_INPUTS; ++i)
    {
        const UBYTE input = UBYTE(i);
        const sAudioSource source = ReadSource(message, position);
        if (source == mVirtualInputSource[i])
        {
            continue;
        }
        if (VirtualInputActive(input))
        {
            LinkInputPreamp(input, true);
        }
        mVirtualInputSource[i] = source;
        mVirtualInputSourceChanged.mFlags[i] = true;
        anyChanged = true;
        LinkInputPreamp(input, false);
        PatchInputChannel(input);
    }
    return anyChanged;
}

bool cChannelMapper::VirtualSoundCheckOutputPatch(const cTVNetMessage& message, UWORD& position)
{
    const UBYTE port = *mVirtualSoundCheckPort;
    bool anyChanged = false;
    for (int j = 0; j < NUMBER_OF_VIRTUAL_OUTPUTS; ++j)
    {
        const sAudioSource source = ReadSource(message, position);
        SetChanged(source, mVirtualOutputSource[j], mVirtualOutputSourceChanged.mFlags[j], anyChanged);
        if (port < NUMBER_OF_IO_MODULE_SLOTS)
        {
            ConfigureIOModuleOutput(port, UBYTE(j));
        }
        else if (port == VIRTUAL_PORT_GVNX_A || port == VIRTUAL_PORT_GVNX_B)
        {
            ConfigureGVNXOutput((port == VIRTUAL_PORT_GVNX_A ? PORT_A_FIRST_GVNX_OUTPUT : PORT_B_FIRST_GVNX_OUTPUT) +
                                j);
        }
    }
    return anyChanged;
}

// The router follows a new port or range at once, as a recalled status does.
void cChannelMapper::RepatchAfterVirtualSoundCheckChange()
{
    if (*mVirtualSoundCheckMode == VirtualSoundCheckRecord)
    {
        RepatchRecordOutputs();
    }
    else if (*mVirtualSoundCheckMode == VirtualSoundCheckOn)
    {
        ConfigureInputPatchBay();
    }
}

void cChannelMapper::SetVirtualSoundCheckRangeStart(UBYTE value)
{
    const UBYTE start = value >= 1 && value <= LAST_INPUT ? UBYTE(value - 1) : LAST_INPUT;
    bool endRaised = false;
    if (*mVirtualSoundCheckRangeEnd < start)
    {
        *mVirtualSoundCheckRangeEnd = start;
        endRaised = true;
    }
    const bool changed = start != *mVirtualSoundCheckRangeStart;
    if (changed)
    {
        *mVirtualSoundCheckRangeStart = start;
        Announce(VIRTUAL_SOUND_CHECK_RANGE_END_LIMITS);
    }
    if (endRaised)
    {
        Announce(VIRTUAL_SOUND_CHECK_RANGE_END);
        Announce(VIRTUAL_SOUND_CHECK_RANGE_START_LIMITS);
    }
    if (changed || endRaised)
    {
        mVirtualSoundCheckRangeChanged.mFlags[0] = true;
        RepatchAfterVirtualSoundCheckChange();
    }
}

void cChannelMapper::SetVirtualSoundCheckRangeEnd(UBYTE value)
{
    const UBYTE end = std::max(*mVirtualSoundCheckRangeStart, value);
    if (end == *mVirtualSoundCheckRangeEnd)
    {
        return;
    }
    *mVirtualSoundCheckRangeEnd = end;
    mVirtualSoundCheckRangeChanged.mFlags[0] = true;
    Announce(VIRTUAL_SOUND_CHECK_RANGE_START_LIMITS);
    RepatchAfterVirtualSoundCheckChange();
}

void cChannelMapper::SetVirtualSoundCheckPort(UBYTE port)
{
    if (port == *mVirtualSoundCheckPort)
    {
        return;
    }
    // The old port's outputs return to their own sources as well.
    *mVirtualSoundCheckPort = port;
    mVirtualSoundCheckPortChanged.mFlags[0] = true;
    RepatchAfterVirtualSoundCheckChange();
}

bool cChannelMapper::SetVirtualInputActiveState(UBYTE input, bool active)
{
    if (input >= NUMBER_OF_INPUTS || (mVirtualInputActive[input] != 0) == active)
    {
        return false;
    }
    mVirtualInputActive[input] = active ? 1 : 0;
    mVirtualInputActiveChanged.mFlags[input] = true;
    PatchInputChannel(input);
    return true;
}

bool cChannelMapper::SetVirtualSoundCheckMode(eVirtualSoundCheckMode mode)
{
    if (mode > VirtualSoundCheckOn)
    {
        TRACE_ERROR("Unhandled virtual sound check mode %d", mode);
        return false;
    }
    if (mode == *mVirtualSoundCheckMode)
    {
        return false;
    }
    *mVirtualSoundCheckMode = mode;
    if (mode == VirtualSoundCheckOn)
    {
        for (int i = 0; i < NUMBER_OF_INPUTS; ++i)
        {
            if (SetVirtualInputActiveState(UBYTE(i), true))
            {
                Announce(UWORD(VIRTUAL_INPUT_ACTIVE + i));
            }
        }
    }
    ConfigureInputPatchBay();
    for (UBYTE slot = 0; slot < NUMBER_OF_IO_MODULE_SLOTS; ++slot)
    {
        ConfigureIOModuleOutputPatchBay(slot);
    }
    ConfigureGVNXOutputPatchBay();
    return true;
}

void cChannelMapper::InformObjectsOfVirtualSoundCheckPatch()
{
    Announce(VIRTUAL_SOUND_CHECK_PATCH);
}

bool cChannelMapper::HandleVirtualSoundCheckParameter(UWORD parameter, cTVNetMessage& message)
{
    UWORD position = 0;
    switch (parameter)
    {
    case VIRTUAL_SOUND_CHECK_PATCH:
        if (!IsLongEnough(message, (NUMBER_OF_INPUTS + NUMBER_OF_VIRTUAL_OUTPUTS) * PATCH_ENTRY_LENGTH))
        {
            return true;
        }
        VirtualSoundCheckPatch(message, position);
        break;
    case VIRTUAL_SOUND_CHECK_RANGE_START:
    case VIRTUAL_SOUND_CHECK_RANGE_END:
    {
        if (!IsLongEnough(message, 2))
        {
            return true;
        }
        const UBYTE value = UBYTE(message.GetDataBufferUWORD(0) & 0xFF);
        if (parameter == VIRTUAL_SOUND_CHECK_RANGE_START)
        {
            SetVirtualSoundCheckRangeStart(value);
        }
        else
        {
            SetVirtualSoundCheckRangeEnd(UBYTE(std::min<int>(value, RANGE_LIMIT)));
        }
        break;
    }
    case VIRTUAL_SOUND_CHECK_MODE:
        if (!IsLongEnough(message, 1))
        {
            return true;
        }
        SetVirtualSoundCheckMode(eVirtualSoundCheckMode(message.GetDataBufferUBYTE(0)));
        break;
    case VIRTUAL_SOUND_CHECK_PORT:
        if (!IsLongEnough(message, 1))
        {
            return true;
        }
        SetVirtualSoundCheckPort(message.GetDataBufferUBYTE(0));
        break;
    default:
        if (parameter < VIRTUAL_INPUT_ACTIVE || parameter >= VIRTUAL_INPUT_ACTIVE + NUMBER_OF_INPUTS)
        {
            return false;
        }
        if (!IsLongEnough(message, 1))
        {
            return true;
        }
        SetVirtualInputActiveState(UBYTE(parameter - VIRTUAL_INPUT_ACTIVE), message.GetDataBufferUBYTE(0) != 0);
        break;
    }
    InformOtherObjects(message);
    return true;
}

// Insert returns and the FX paths.

void cChannelMapper::AssignInputInsert(int which, UBYTE input)
{
    if (!mAudioCore)
    {
        return;
    }
    const sAudioSource& source = (which ? mInputInsertReturn2Source : mInputInsertReturn1Source)[input];
    const bool assigned = source.mSourceType != SOURCE_MUTED_CHANNEL;
    const bool unit = assigned && UsesUnit(source);
    if (which)
    {
        mAudioCore->AssignInputInsert2(input, assigned, unit);
    }
    else
    {
        mAudioCore->AssignInputInsert1(input, assigned, unit);
    }
}

void cChannelMapper::AssignMixInsert(int bus, const sAudioSource& source)
{
    if (mAudioCore && bus < NUMBER_OF_MIXES)
    {
        const bool assigned = source.mSourceType != SOURCE_MUTED_CHANNEL;
        mAudioCore->AssignMixInsert(UBYTE(bus), assigned, assigned && UsesUnit(source));
    }
}

bool cChannelMapper::InputInsertReturnPatch(const cTVNetMessage& message, UWORD& position, int which)
{
    sAudioSource* table = which ? mInputInsertReturn2Source : mInputInsertReturn1Source;
    const UWORD first =
        UWORD(GetChannelMapIndex(PORT_INPUT_PROCESSOR) + (which ? INPUT_INSERT_RETURN_2 : INPUT_INSERT_RETURN_1));
    bool changed[NUMBER_OF_INPUTS] = {};
    bool anyChanged = false;
    for (int i = 0; i < NUMBER_OF_INPUTS; ++i)
    {
        const sAudioSource source = ReadSource(message, position);
        if (source == table[i] || !CanUpdateEvenIfInsertSend(table[i].mSourceType, source.mSourceType))
        {
            continue;
        }
        mInsertReturnChanged[which].mFlags[i] = true;
        table[i] = source;
        changed[i] = true;
        anyChanged = true;
        ConfigurePatchBay(source, UWORD(first + i), 0, false);
    }
    if (!anyChanged)
    {
        return false;
    }
    // Every channel hears its assignment again, but only a newly patched
    // preamp is zeroed: the others keep what was set since.
    for (int i = 0; i < NUMBER_OF_INPUTS; ++i)
    {
        AssignInputInsert(which, UBYTE(i));
        if (changed[i] && table[i].mSourceType != SOURCE_MUTED_CHANNEL)
        {
            LinkMicPreToZerodB(table[i], 0);
            LinkMicPreToZerodB(table[i], 1);
        }
    }
    return true;
}

cChannelMapper::sMixTable cChannelMapper::GetInsertReturnTable(eChannelStripType type)
{
    const sMixTable external = GetExternalInputTable(type);
    switch (type)
    {
    case MONO_GROUP_CHANNEL:
        return {mMonoGroupInsertReturnSource, mMonoGroupInsertReturnChanged.mFlags, external.mConfigured, false};
    case STEREO_GROUP_CHANNEL:
        return {mStereoGroupInsertReturnSource, mStereoGroupInsertReturnChanged.mFlags, external.mConfigured, true};
    case MONO_AUX_CHANNEL:
        return {mMonoAuxInsertReturnSource, mMonoAuxInsertReturnChanged.mFlags, external.mConfigured, false};
    case STEREO_AUX_CHANNEL:
        return {mStereoAuxInsertReturnSource, mStereoAuxInsertReturnChanged.mFlags, external.mConfigured, true};
    case MAIN_CHANNEL:
        return {mMainInsertReturnSource, mMainInsertReturnChanged.mFlags, external.mConfigured, false};
    case MONO_MATRIX_CHANNEL:
        return {mMonoMatrixInsertReturnSource, mMonoMatrixInsertReturnChanged.mFlags, external.mConfigured, false};
    default:
        return {mStereoMatrixInsertReturnSource, mStereoMatrixInsertReturnChanged.mFlags, external.mConfigured, true};
    }
}

bool cChannelMapper::MixInsertReturnPatch(const cTVNetMessage& message, UWORD& position, eChannelStripType type,
                                          int count)
{
    const sMixTable mix = GetInsertReturnTable(type);
    const UWORD first = UWORD(GetChannelMapIndex(PORT_MIX_PROCESSOR) + MIX_INSERT_RETURNS);
    const int firstMain = mMixerConfiguration.GetBusNumberForMix(MAIN_CHANNEL, 0);
    bool anyChanged = false;
    for (int i = 0; i < count; ++i)
    {
        const sAudioSource source = ReadSource(message, position);
        if (source == mix.mTable[i])
        {
            continue;
        }
        mix.mTable[i] = source;
        mix.mChanged[i] = true;
        anyChanged = true;
        if (i >= mix.mConfigured)
        {
            continue;
        }
        const int bus =
            type == MAIN_CHANNEL ? firstMain + i : mMixerConfiguration.GetNumberOfMixChannel(type, UBYTE(i));
        if (bus >= NUMBER_OF_BUSES)
        {
            continue;
        }
        AssignMixInsert(bus, source);
        if (source.mSourceType != SOURCE_MUTED_CHANNEL)
        {
            LinkMicPreToZerodB(source, 0);
            LinkMicPreToZerodB(source, 1);
        }
        ConfigurePatchBay(source, UWORD(first + bus), 0, false);
        if (mix.mStereo)
        {
            AssignMixInsert(bus + 1, source);
            if (source.mSourceType != SOURCE_MUTED_CHANNEL)
            {
                const sAudioSource right(source.mSourceType, UWORD(source.mSourceNumber + 1));
                LinkMicPreToZerodB(right, 0);
                LinkMicPreToZerodB(right, 1);
            }
            ConfigurePatchBay(source, UWORD(first + bus + 1), 1, false);
        }
    }
    return anyChanged;
}

void cChannelMapper::SetInsertAssignments()
{
    for (int i = 0; i < NUMBER_OF_INPUTS; ++i)
    {
        AssignInputInsert(0, UBYTE(i));
        AssignInputInsert(1, UBYTE(i));
    }
    const int firstMain = mMixerConfiguration.GetBusNumberForMix(MAIN_CHANNEL, 0);
    for (eChannelStripType type : MIX_TABLE_TYPES)
    {
        const sMixTable mix = GetInsertReturnTable(type);
        for (int k = 0; k < mix.mConfigured; ++k)
        {
            const int bus =
                type == MAIN_CHANNEL ? firstMain + k : mMixerConfiguration.GetNumberOfMixChannel(type, UBYTE(k));
            AssignMixInsert(bus, mix.mTable[k]);
            if (mix.mStereo)
            {
                AssignMixInsert(bus + 1, mix.mTable[k]);
            }
        }
    }
}

// An FX output that feeds something other than its own return makes the
// unit's return long. Numbers from 32 belong to no unit.
void cChannelMapper::MarkFXOutputsLong(const sAudioSource* table, int count, bool* shortReturn) const
{
    for (int i = 0; i < count; ++i)
    {
        if (table[i].mSourceType == SOURCE_FX_OUT && table[i].mSourceNumber < FX_OUTPUTS_OF_UNITS)
        {
            shortReturn[table[i].mSourceNumber / 2] = false;
        }
    }
}

void cChannelMapper::CheckForLongReturnsSendsAndInsertedFX()
{
    for (int u = 0; u < NUMBER_OF_FX_UNITS; ++u)
    {
        const eAudioSourceType left = mRackInputSource[2 * u].mSourceType;
        mFXReturnIsShort[u] = true;
        mFXSendIsShort[u] = left == SOURCE_FX_SEND;
        mFXInserted[u] = IsInsertSend(left);
        if (mFXInserted[u])
        {
            mFXReturnIsShort[u] = false;
        }
    }
    sAudioSource feeding[NUMBER_OF_INPUTS];
    for (int i = 0; i < NUMBER_OF_INPUTS; ++i)
    {
        feeding[i] = GetActiveInputChannelSource(UBYTE(i));
    }
    MarkFXOutputsLong(feeding, NUMBER_OF_INPUTS, mFXReturnIsShort);
    MarkFXOutputsLong(mRackInputSource, NUMBER_OF_RACK_INPUTS, mFXReturnIsShort);
    const auto external = MixTables(false);
    for (int k = 0; k < 7; ++k)
    {
        MarkFXOutputsLong(external[k], MIX_TABLE_SIZES[k], mFXReturnIsShort);
    }
    for (int u = 0; u < NUMBER_OF_FX_UNITS; ++u)
    {
        if (mAudioCore)
        {
            mAudioCore->FXHasShortReturn(UBYTE(u), mFXReturnIsShort[u]);
            mAudioCore->FXHasShortSend(UBYTE(u), mFXSendIsShort[u]);
            mAudioCore->FXIsInserted(UBYTE(u), mFXInserted[u]);
        }
        Announce(UWORD(FX_RETURN_IS_SHORT + u));
        Announce(UWORD(FX_SEND_IS_SHORT + u));
    }
}

std::array<const sAudioSource*, 7> cChannelMapper::MixTables(bool insertReturns) const
{
    if (insertReturns)
    {
        return {mMonoGroupInsertReturnSource,   mStereoGroupInsertReturnSource, mMonoAuxInsertReturnSource,
                mStereoAuxInsertReturnSource,   mMainInsertReturnSource,        mMonoMatrixInsertReturnSource,
                mStereoMatrixInsertReturnSource};
    }
    return {mMonoGroupExternalInputSource,   mStereoGroupExternalInputSource, mMonoAuxExternalInputSource,
            mStereoAuxExternalInputSource,   mMainExternalInputSource,        mMonoMatrixExternalInputSource,
            mStereoMatrixExternalInputSource};
}

// Stereo rules.

bool cChannelMapper::AreStereoAlignmentRulesBroken(const sAudioSource* table, UWORD left)
{
    const sAudioSource& l = table[left];
    const sAudioSource& r = table[left + 1];
    switch (l.mSourceType)
    {
    case SOURCE_MONO_GROUP_OUT:
    case SOURCE_MONO_AUX_OUT:
    case SOURCE_MONO_MATRIX_OUT:
        // A mono mix feeds both sides.
        return !(r.mSourceType == l.mSourceType && r.mSourceNumber == l.mSourceNumber);
    case SOURCE_MUTED_CHANNEL:
        return !(l.mSourceNumber % 2 == 0 && r.mSourceType == SOURCE_MUTED_CHANNEL);
    case SOURCE_SIG_GEN:
        return r.mSourceType != SOURCE_SIG_GEN;
    case SOURCE_MONITOR_OUTPUT:
        if (l.mSourceNumber == 9 && r.mSourceNumber == 9 && r.mSourceType == l.mSourceType)
        {
            return false;
        }
        break;
    default:
        break;
    }
    return !(l.mSourceNumber % 2 == 0 && r.mSourceType == l.mSourceType && r.mSourceNumber == l.mSourceNumber + 1);
}

void cChannelMapper::ClearPair(const sPairTable& table, UWORD left)
{
    bool any = false;
    for (UWORD x = left; x <= left + 1; ++x)
    {
        SetChanged(NoSource(), table.mTable[x], table.mChanged[x], any);
    }
}

bool cChannelMapper::RemoveInsertAndRevertToNonDualFX(const sPairTable& table, eAudioSourceType sendType, UWORD left)
{
    bool changed = false;
    for (UWORD x = left; x <= left + 1; ++x)
    {
        const sAudioSource& entry = table.mTable[x];
        if (entry.mSourceType != SOURCE_FX_OUT || entry.mSourceNumber >= FX_OUTPUTS_OF_UNITS)
        {
            continue;
        }
        const int unit = entry.mSourceNumber / 2;
        for (int e = 2 * unit; e <= 2 * unit + 1; ++e)
        {
            if (mRackInputSource[e] == sAudioSource(sendType, x))
            {
                SetChanged(NoSource(), mRackInputSource[e], mRackInputChanged.mFlags[e], changed);
            }
        }
    }
    // The channel that shared the unit as a dual insert keeps it whole.
    for (UWORD x = left; x <= left + 1; ++x)
    {
        const sAudioSource entry = table.mTable[x];
        if (entry.mSourceType != SOURCE_FX_OUT || entry.mSourceNumber >= FX_OUTPUTS_OF_UNITS)
        {
            continue;
        }
        const UWORD other = UWORD(entry.mSourceNumber ^ 1);
        const int unit = entry.mSourceNumber / 2;
        for (int k = 0; k < table.mCount; ++k)
        {
            if (k == left || k == left + 1 || table.mTable[k] != sAudioSource(SOURCE_FX_OUT, other))
            {
                continue;
            }
            for (int e = 2 * unit; e <= 2 * unit + 1; ++e)
            {
                SetChanged(sAudioSource(sendType, UWORD(k)), mRackInputSource[e], mRackInputChanged.mFlags[e], changed);
            }
            SetChanged(sAudioSource(SOURCE_FX_OUT, UWORD(other & ~1u)), table.mTable[k], table.mChanged[k], changed);
        }
    }
    return changed;
}

bool cChannelMapper::RemoveInsertAndRevertToNonDynamics(const sAudioSource* table, eAudioSourceType sendType,
                                                        UWORD left)
{
    bool changed = false;
    for (UWORD x = left; x <= left + 1; ++x)
    {
        if (table[x].mSourceType != SOURCE_DYNAMICS_OUT)
        {
            continue;
        }
        // Numbers from 64 belong to no processor.
        const int unit = table[x].mSourceNumber;
        if (unit < NUMBER_OF_DYNAMICS_INPUTS && mDynamicsUnitInputSource[unit] == sAudioSource(sendType, x))
        {
            SetChanged(NoSource(), mDynamicsUnitInputSource[unit], mDynamicsUnitInputChanged.mFlags[unit], changed);
        }
    }
    return changed;
}

bool cChannelMapper::ValidateInsertReturnPair(const sPairTable& table, eAudioSourceType sendType, UWORD left,
                                              bool& rackInputs, bool& dynamicsInputs)
{
    if (!AreStereoAlignmentRulesBroken(table.mTable, left))
    {
        return false;
    }
    if (table.mTable[left].mSourceType == SOURCE_FX_OUT || table.mTable[left + 1].mSourceType == SOURCE_FX_OUT)
    {
        rackInputs = RemoveInsertAndRevertToNonDualFX(table, sendType, left) || rackInputs;
    }
    dynamicsInputs = RemoveInsertAndRevertToNonDynamics(table.mTable, sendType, left) || dynamicsInputs;
    ClearPair(table, left);
    return true;
}

void cChannelMapper::ValidateInputsForStereoRules(UBYTE left, sInputValidation& result)
{
    const UBYTE right = UBYTE(left + 1);
    const bool differ = mActiveInputSource[left] != mActiveInputSource[right];
    result.mActive = result.mActive || differ;
    auto followLeft = [this, left, right]()
    {
        if (mActiveInputSource[right] != mActiveInputSource[left])
        {
            mActiveInputSource[right] = mActiveInputSource[left];
            mActiveInputSourceChanged.mFlags[right] = true;
        }
    };
    for (int slot = 0; slot < NUMBER_OF_SOURCE_SLOTS; ++slot)
    {
        const bool feedsLeft = IsInputChannelSourceActive(left, eActiveInputSource(slot + 1));
        if (AreStereoAlignmentRulesBroken(InputSourceTable(slot), left))
        {
            result.mSlots[slot] = true;
            if (feedsLeft)
            {
                LinkInputPreamp(left, true);
                LinkInputPreamp(right, true);
                followLeft();
            }
            ClearPair({InputSourceTable(slot), mInputSourceChanged[slot].mFlags, NUMBER_OF_INPUTS}, left);
            if (feedsLeft)
            {
                LinkInputPreamp(left, false);
                LinkInputPreamp(right, false);
            }
        }
        else if (differ && feedsLeft)
        {
            LinkInputPreamp(right, true);
            followLeft();
            LinkInputPreamp(right, false);
        }
    }
    if (AreStereoAlignmentRulesBroken(mVirtualInputSource, left))
    {
        result.mVirtual = true;
        ClearPair({mVirtualInputSource, mVirtualInputSourceChanged.mFlags, NUMBER_OF_INPUTS}, left);
    }
    const eAudioSourceType sends[2] = {SOURCE_INPUT_INSERT_SEND_A, SOURCE_INPUT_INSERT_SEND_B};
    for (int which = 0; which < 2; ++which)
    {
        const sPairTable table = {which ? mInputInsertReturn2Source : mInputInsertReturn1Source,
                                  mInsertReturnChanged[which].mFlags, NUMBER_OF_INPUTS};
        if (ValidateInsertReturnPair(table, sends[which], left, result.mRackInputs, result.mDynamicsInputs))
        {
            result.mInsertReturns[which] = true;
            AssignInputInsert(which, left);
            AssignInputInsert(which, right);
        }
    }
}

void cChannelMapper::TakeActionAfterInputStereoValidation(const sInputValidation& result)
{
    const bool anySlot = std::any_of(result.mSlots, result.mSlots + NUMBER_OF_SOURCE_SLOTS, [](bool b) { return b; });
    if (result.mActive || anySlot || result.mVirtual)
    {
        ConfigureInputPatchBay();
    }
    for (int slot = 0; slot < NUMBER_OF_SOURCE_SLOTS; ++slot)
    {
        if (result.mSlots[slot])
        {
            InformObjectsOfChannelPatch(UWORD(INPUT_CHANNEL_A_PATCH + slot));
        }
    }
    if (result.mVirtual)
    {
        InformObjectsOfVirtualSoundCheckPatch();
    }
    if (result.mActive)
    {
        InformActiveSources();
    }
    if (result.mInsertReturns[0])
    {
        ConfigureInputInsertReturn1PatchBay();
        InformObjectsOfChannelPatch(INPUT_INSERT_RETURN_1_PATCH);
    }
    if (result.mInsertReturns[1])
    {
        ConfigureInputInsertReturn2PatchBay();
        InformObjectsOfChannelPatch(INPUT_INSERT_RETURN_2_PATCH);
    }
    if (result.mRackInputs)
    {
        ConfigureRackInputPatchBay();
        InformObjectsOfChannelPatch(RACK_PATCH);
    }
    if (result.mDynamicsInputs)
    {
        ConfigureDynamicsInputs();
        InformObjectsOfChannelPatch(DYNAMICS_UNIT_PATCH);
    }
}

void cChannelMapper::ValidateMainsForStereoRules(UBYTE main, UBYTE bus, sMainsValidation& result)
{
    if (AreStereoAlignmentRulesBroken(mMainExternalInputSource, main))
    {
        result.mExternalInputs = true;
        if (mChannelSelectorManager && bus + 1 < NUMBER_OF_BUSES)
        {
            mChannelSelectorManager->LinkExternalInput(bus, true);
            mChannelSelectorManager->LinkExternalInput(UBYTE(bus + 1), true);
        }
        ClearPair({mMainExternalInputSource, mMainExternalInputChanged.mFlags, NUMBER_OF_MAINS}, main);
    }
    const sPairTable returns = {mMainInsertReturnSource, mMainInsertReturnChanged.mFlags, NUMBER_OF_MAINS};
    if (ValidateInsertReturnPair(returns, SOURCE_MAIN_INSERT_SEND, main, result.mRackInputs, result.mDynamicsInputs))
    {
        result.mInsertReturns = true;
        AssignMixInsert(bus, NoSource());
        AssignMixInsert(bus + 1, NoSource());
    }
}

void cChannelMapper::TakeActionAfterMainsStereoValidation(const sMainsValidation& result)
{
    if (result.mExternalInputs)
    {
        InformObjectsOfChannelPatch(MAIN_EXTERNAL_INPUT_PATCH);
    }
    if (result.mInsertReturns)
    {
        InformObjectsOfChannelPatch(UWORD(MONO_GROUP_INSERT_RETURN_PATCH + 4));
    }
    if (result.mRackInputs)
    {
        InformObjectsOfChannelPatch(RACK_PATCH);
    }
    if (result.mDynamicsInputs)
    {
        InformObjectsOfChannelPatch(DYNAMICS_UNIT_PATCH);
    }
}

// Talkback.

void cChannelMapper::ConfigureTalkbackDefaults()
{
    std::fill(mTalkbackGroupActive, mTalkbackGroupActive + NUMBER_OF_TALKBACK_GROUPS, UBYTE(0));
    std::fill(mTalkbackGroupAssignments, mTalkbackGroupAssignments + TALKBACK_GROUP_ASSIGNMENTS_SIZE, UBYTE(0));
    std::fill(mSignalGeneratorAssignments, mSignalGeneratorAssignments + SIGNAL_GENERATOR_ASSIGNMENTS_SIZE, UBYTE(0));
    for (int g = 0; g < NUMBER_OF_TALKBACK_GROUPS; ++g)
    {
        snprintf(mTalkbackGroupName[g], TALKBACK_GROUP_NAME_SIZE, "Talkback Group %d", g + 1);
        mTalkbackGroupColour[g] = DEFAULT_TALKBACK_COLOUR;
    }
    *mTalkbackAdditiveMode = 0;
}

QByteArray cChannelMapper::GetTalkbackGroupName(UBYTE group) const
{
    return group < NUMBER_OF_TALKBACK_GROUPS
               ? QByteArray(mTalkbackGroupName[group],
                            int(qstrnlen(mTalkbackGroupName[group], TALKBACK_NAME_CHARACTERS)))
               : QByteArray();
}

bool cChannelMapper::IsTalkbackRoutedWith(UBYTE mix, int group, bool active) const
{
    if (mix >= NUMBER_OF_MIXES)
    {
        return false;
    }
    for (int g = 0; g < NUMBER_OF_TALKBACK_GROUPS; ++g)
    {
        const bool groupActive = g == group ? active : mTalkbackGroupActive[g] != 0;
        if (groupActive && mTalkbackGroupAssignments[NUMBER_OF_MIXES * g + mix])
        {
            return true;
        }
    }
    return false;
}

bool cChannelMapper::GetTalkbackAssignedAnyActiveGroup(UBYTE mix) const
{
    return IsTalkbackRoutedWith(mix, -1, false);
}

bool cChannelMapper::GetTalkbackActive() const
{
    if (!mTalk)
    {
        return false;
    }
    for (int mix = 0; mix < NUMBER_OF_MIXES; ++mix)
    {
        if (GetTalkbackAssignedAnyActiveGroup(UBYTE(mix)))
        {
            return true;
        }
    }
    return false;
}

int cChannelMapper::NumberOfTalkbackGroupsActive() const
{
    return int(std::count_if(mTalkbackGroupActive, mTalkbackGroupActive + NUMBER_OF_TALKBACK_GROUPS,
                             [](UBYTE active) { return active != 0; }));
}

bool cChannelMapper::HoldsExternalInput(UBYTE mix) const
{
    return mTalk && GetTalkbackAssignedAnyActiveGroup(mix);
}

void cChannelMapper::TalkbackTalkChanged()
{
    for (int mix = 0; mix < NUMBER_OF_MIXES; ++mix)
    {
        if (GetTalkbackAssignedAnyActiveGroup(UBYTE(mix)))
        {
            ScheduleExternalInput(UBYTE(mix));
        }
    }
    SendTalkbackActive();
    if (mTalk)
    {
        NotifyOthersOfTalkbackActivation(false);
    }
}

bool cChannelMapper::TalkbackUpdateActiveGroup(UBYTE group, bool active)
{
    if (group >= NUMBER_OF_TALKBACK_GROUPS || (mTalkbackGroupActive[group] != 0) == active)
    {
        return false;
    }
    bool before[NUMBER_OF_MIXES];
    for (int m = 0; m < NUMBER_OF_MIXES; ++m)
    {
        before[m] = GetTalkbackAssignedAnyActiveGroup(UBYTE(m));
    }
    mTalkbackGroupActive[group] = active ? 1 : 0;
    for (int m = 0; m < NUMBER_OF_MIXES; ++m)
    {
        if (GetTalkbackAssignedAnyActiveGroup(UBYTE(m)) == before[m])
        {
            continue;
        }
        if (mTalk)
        {
            ScheduleExternalInput(UBYTE(m));
        }
        Announce(UWORD(TALKBACK_MIX_ROUTED + m));
    }
    mTalkbackActiveChanged.mFlags[0] = true;
    if (mTalk)
    {
        NotifyOthersOfTalkbackActivation(false);
        SendTalkbackActive();
    }
    InformTalkbackNumberOfGroupsActive();
    if (!*mTalkbackAdditiveMode && active)
    {
        for (int g = 0; g < NUMBER_OF_TALKBACK_GROUPS; ++g)
        {
            if (g != group && TalkbackUpdateActiveGroup(UBYTE(g), false))
            {
                Announce(UWORD(TALKBACK_GROUP_ACTIVE + g));
            }
        }
    }
    return true;
}

void cChannelMapper::TalkbackNormalizeSelectedGroupsForNonAdditive()
{
    bool kept = false;
    for (int g = 0; g < NUMBER_OF_TALKBACK_GROUPS; ++g)
    {
        if (!mTalkbackGroupActive[g])
        {
            continue;
        }
        if (!kept)
        {
            kept = true;
        }
        else if (TalkbackUpdateActiveGroup(UBYTE(g), false))
        {
            Announce(UWORD(TALKBACK_GROUP_ACTIVE + g));
        }
    }
}

bool cChannelMapper::SetTalkbackAssigned(UBYTE group, UBYTE mix, bool assign)
{
    UBYTE& entry = mTalkbackGroupAssignments[NUMBER_OF_MIXES * group + mix];
    if ((entry != 0) == assign)
    {
        return false;
    }
    entry = assign ? 1 : 0;
    mTalkbackGroupChanged.mFlags[group] = true;
    return true;
}

bool cChannelMapper::SetTalkbackAssignState(UBYTE group, UBYTE mix, bool assign, bool announceMix)
{
    if (group >= NUMBER_OF_TALKBACK_GROUPS || mix >= NUMBER_OF_MIXES)
    {
        return false;
    }
    const bool stereo = mMixerConfiguration.IsMixChannelStereo(mix);
    if (stereo && mix % 2)
    {
        return false;
    }
    const int sides = stereo && mix + 1 < NUMBER_OF_MIXES ? 2 : 1;
    bool wasRouted[2] = {};
    bool changed = false;
    for (int s = 0; s < sides; ++s)
    {
        wasRouted[s] = GetTalkbackAssignedAnyActiveGroup(UBYTE(mix + s));
        changed = SetTalkbackAssigned(group, UBYTE(mix + s), assign) || changed;
    }
    if (!changed)
    {
        return false;
    }
    for (int s = 0; s < sides; ++s)
    {
        const UBYTE m = UBYTE(mix + s);
        if (assign || !(IsSignalGeneratorAssigned(m) && HoldsExternalInput(m)))
        {
            ScheduleExternalInput(m);
        }
    }
    SendTalkbackActive();
    for (int s = 0; s < sides; ++s)
    {
        if ((s == 1 || announceMix) && GetTalkbackAssignedAnyActiveGroup(UBYTE(mix + s)) != wasRouted[s])
        {
            Announce(UWORD(TALKBACK_MIX_ROUTED + mix + s));
        }
    }
    return true;
}

void cChannelMapper::NotifyOthersOfTalkbackActivation(bool assignmentsOnly)
{
    PrepareInformMessage(mInformMessage, UWORD(PARAMETER_METHOD + TALKBACK_ACTIVATION), TALKBACK_ACTIVATION_LENGTH);
    for (int g = 0; g < NUMBER_OF_TALKBACK_GROUPS; ++g)
    {
        mInformMessage.SetDataBufferUBYTE(mTalkbackGroupActive[g] ? 1 : 0, g);
    }
    mInformMessage.SetDataBufferUBYTE(assignmentsOnly ? 1 : 0, NUMBER_OF_TALKBACK_GROUPS);
    InformOtherObjects(mInformMessage);
}

void cChannelMapper::InformTalkbackNumberOfGroupsActive()
{
    Announce(TALKBACK_GROUPS_ACTIVE);
}

void cChannelMapper::SendTalkbackActive()
{
    Announce(TALKBACK_ACTIVE);
}

void cChannelMapper::InformTalkbackMixAssignsByGroup(UBYTE group)
{
    Announce(UWORD(TALKBACK_GROUP_MIX_ASSIGNS + group));
}

void cChannelMapper::InformAllTalkbackState()
{
    for (int m = 0; m < NUMBER_OF_MIXES; ++m)
    {
        Announce(UWORD(TALKBACK_MIX_ROUTED + m));
    }
    for (int g = 0; g < NUMBER_OF_TALKBACK_GROUPS; ++g)
    {
        InformTalkbackMixAssignsByGroup(UBYTE(g));
    }
}

// A name is read no further than the message's data, NUL or not.
void cChannelMapper::SetTalkbackGroupName(UBYTE group, const char* name, int length)
{
    const int characters = int(qstrnlen(name, uint(std::min(length, TALKBACK_NAME_CHARACTERS))));
    std::fill(mTalkbackGroupName[group], mTalkbackGroupName[group] + TALKBACK_GROUP_NAME_SIZE, '\0');
    std::copy(name, name + characters, mTalkbackGroupName[group]);
}

void cChannelMapper::TalkbackAssignRemap(const sMixerConfigurationSettings& settings)
{
    for (int g = 0; g < NUMBER_OF_TALKBACK_GROUPS; ++g)
    {
        UBYTE* assigns = mTalkbackGroupAssignments + NUMBER_OF_MIXES * g;
        sChannelStripKey keys[NUMBER_OF_MIXES];
        int count = 0;
        for (int m = 0; m < NUMBER_OF_MIXES; ++m)
        {
            if (assigns[m])
            {
                keys[count++] = mMixerConfiguration.GetChannelStripKeyFromMixNumber(UBYTE(m));
                assigns[m] = 0;
            }
        }
        for (int k = 0; k < count; ++k)
        {
            if (keys[k].mChannelStripType == NO_CHANNEL || !settings.DoesMixChannelExist(keys[k]))
            {
                continue;
            }
            const int bus = settings.GetBusNumberForMix(keys[k]);
            if (bus >= NUMBER_OF_MIXES)
            {
                continue;
            }
            assigns[bus] = 1;
            if (bus % 2 == 0 && settings.IsMixChannelStereo(UBYTE(bus)) && bus + 1 < NUMBER_OF_MIXES)
            {
                assigns[bus + 1] = 1;
                // The right side carried the same key.
                if (k + 1 < count && keys[k + 1] == keys[k])
                {
                    ++k;
                }
            }
        }
    }
}

bool cChannelMapper::HandleTalkbackParameter(UWORD parameter, cTVNetMessage& message)
{
    const bool noData = parameter == TALKBACK_ASSIGN_RESET;
    const int length = parameter >= TALKBACK_GROUP_MIX_ASSIGNS && parameter < TALK ? NUMBER_OF_MIXES
                       : parameter == TALKBACK_RESET_GROUP_1                       ? NUMBER_OF_MIXES
                                                                                   : 1;
    const bool talkback = (parameter >= TALKBACK_MIX_ROUTED && parameter < TALKBACK_ACTIVE) || noData ||
                          (parameter >= SIGNAL_GENERATOR_ASSIGN && parameter < FX_RETURN_IS_SHORT) ||
                          (parameter >= TALKBACK_ADDITIVE && parameter < TALKBACK_GROUPS_ACTIVE) ||
                          (parameter >= TALKBACK_GROUP_NAME && parameter < TALKBACK_ACTIVATION) ||
                          parameter == TALKBACK_RESET_GROUP_1;
    if (!talkback)
    {
        return false;
    }
    // A name may be empty; it is read no further than the data.
    const bool name = parameter >= TALKBACK_GROUP_NAME && parameter < TALKBACK_GROUP_COLOUR;
    if (!noData && !name && !IsLongEnough(message, length))
    {
        return true;
    }
    const bool value = message.GetDataBufferUBYTE(0) != 0;
    if (parameter < TALKBACK_GROUP_MIX_ASSIGNS)
    {
        const UBYTE mix = UBYTE(parameter - TALKBACK_MIX_ROUTED);
        bool passed = false;
        bool anyActive = false;
        for (int g = 0; g < NUMBER_OF_TALKBACK_GROUPS; ++g)
        {
            if (!mTalkbackGroupActive[g])
            {
                continue;
            }
            anyActive = true;
            if (SetTalkbackAssignState(UBYTE(g), mix, value, false))
            {
                if (!passed)
                {
                    InformOtherObjects(message);
                    passed = true;
                }
                InformTalkbackMixAssignsByGroup(UBYTE(g));
            }
        }
        // With no group to take it, the sender's control falls back.
        if (!anyActive && value)
        {
            Announce(parameter);
        }
    }
    else if (parameter < TALK)
    {
        const UBYTE group = UBYTE(parameter - TALKBACK_GROUP_MIX_ASSIGNS);
        UBYTE before[NUMBER_OF_MIXES];
        UBYTE* assigns = mTalkbackGroupAssignments + NUMBER_OF_MIXES * group;
        std::copy(assigns, assigns + NUMBER_OF_MIXES, before);
        for (int m = 0; m < NUMBER_OF_MIXES; ++m)
        {
            SetTalkbackAssignState(group, UBYTE(m), message.GetDataBufferUBYTE(m) != 0, true);
        }
        if (!std::equal(assigns, assigns + NUMBER_OF_MIXES, before))
        {
            InformTalkbackMixAssignsByGroup(group);
        }
    }
    else if (parameter <= TALK_2)
    {
        mTalk = value;
        TalkbackTalkChanged();
        InformOtherObjects(message);
    }
    else if (parameter == TALKBACK_ASSIGN_RESET)
    {
        for (int m = 0; m < NUMBER_OF_MIXES; ++m)
        {
            for (int g = 0; g < NUMBER_OF_TALKBACK_GROUPS; ++g)
            {
                if (mTalkbackGroupActive[g] && IsTalkbackAssigned(UBYTE(g), UBYTE(m)))
                {
                    SetTalkbackAssignState(UBYTE(g), UBYTE(m), false, true);
                }
            }
        }
        for (int g = 0; g < NUMBER_OF_TALKBACK_GROUPS; ++g)
        {
            InformTalkbackMixAssignsByGroup(UBYTE(g));
        }
    }
    else if (parameter < FX_RETURN_IS_SHORT)
    {
        const UBYTE mix = UBYTE(parameter - SIGNAL_GENERATOR_ASSIGN);
        mSignalGeneratorAssignments[mix] = value ? 1 : 0;
        if (!HoldsExternalInput(mix))
        {
            ScheduleExternalInput(mix);
        }
        InformOtherObjects(message);
    }
    else if (parameter == TALKBACK_ADDITIVE)
    {
        if (value != (*mTalkbackAdditiveMode != 0))
        {
            *mTalkbackAdditiveMode = value ? 1 : 0;
            mTalkbackAdditiveChanged.mFlags[0] = true;
            if (!value)
            {
                TalkbackNormalizeSelectedGroupsForNonAdditive();
            }
            InformOtherObjects(message);
        }
    }
    else if (parameter < TALKBACK_GROUPS_ACTIVE)
    {
        if (TalkbackUpdateActiveGroup(UBYTE(parameter - TALKBACK_GROUP_ACTIVE), value))
        {
            InformOtherObjects(message);
        }
    }
    else if (parameter < TALKBACK_GROUP_COLOUR)
    {
        const UBYTE group = UBYTE(parameter - TALKBACK_GROUP_NAME);
        SetTalkbackGroupName(group, reinterpret_cast<const char*>(message.GetData()), message.GetLength());
        mTalkbackGroupChanged.mFlags[group] = true;
        InformOtherObjects(message);
    }
    else if (parameter < TALKBACK_ACTIVATION)
    {
        const UBYTE group = UBYTE(parameter - TALKBACK_GROUP_COLOUR);
        mTalkbackGroupColour[group] = message.GetDataBufferUBYTE(0);
        mTalkbackGroupChanged.mFlags[group] = true;
        InformOtherObjects(message);
    }
    else
    {
        SetTalkbackGroupName(0, "Talkback Group 1", TALKBACK_NAME_CHARACTERS);
        mTalkbackGroupColour[0] = DEFAULT_TALKBACK_COLOUR;
        mTalkbackGroupChanged.mFlags[0] = true;
        Announce(TALKBACK_GROUP_NAME);
        Announce(TALKBACK_GROUP_COLOUR);
        bool routed[NUMBER_OF_MIXES];
        for (int m = 0; m < NUMBER_OF_MIXES; ++m)
        {
            routed[m] = GetTalkbackAssignedAnyActiveGroup(UBYTE(m));
        }
        for (int g = 0; g < NUMBER_OF_TALKBACK_GROUPS; ++g)
        {
            mTalkbackGroupActive[g] = g == 0 ? 1 : 0;
            Announce(UWORD(TALKBACK_GROUP_ACTIVE + g));
        }
        mTalkbackActiveChanged.mFlags[0] = true;
        InformTalkbackNumberOfGroupsActive();
        for (int m = 0; m < NUMBER_OF_MIXES; ++m)
        {
            const bool wanted = message.GetDataBufferUBYTE(m) != 0;
            if (routed[m] == wanted)
            {
                continue;
            }
            SetTalkbackAssigned(0, UBYTE(m), wanted);
            mTalkbackGroupChanged.mFlags[0] = true;
            Announce(UWORD(TALKBACK_MIX_ROUTED + m));
            if (mTalk)
            {
                ScheduleExternalInput(UBYTE(m));
            }
        }
        for (int g = 0; g < NUMBER_OF_TALKBACK_GROUPS; ++g)
        {
            InformTalkbackMixAssignsByGroup(UBYTE(g));
        }
    }
    return true;
}

// The mix external inputs change over muted: attenuated on the next tick,
// re-patched on the fourth and released on the fifth.

void cChannelMapper::ScheduleExternalInput(UBYTE mix)
{
    if (mix >= NUMBER_OF_MIXES)
    {
        return;
    }
    mExternalInputState[mix] = EXTERNAL_INPUT_SWITCHING;
    mExternalInputCountdown[mix] = EXTERNAL_INPUT_COUNTDOWN;
    mExternalInputPending = true;
}

void cChannelMapper::ActionTick()
{
    if (!mExternalInputPending)
    {
        return;
    }
    mExternalInputPending = false;
    for (int m = 0; m < NUMBER_OF_MIXES; ++m)
    {
        const UBYTE mix = UBYTE(m);
        const bool channel = mAudioCore && mAudioCore->GetMixChannel(m);
        switch (mExternalInputState[m])
        {
        case EXTERNAL_INPUT_SWITCHED:
            if (--mExternalInputCountdown[m] != 0)
            {
                mExternalInputState[m] = EXTERNAL_INPUT_IDLE;
                if (channel)
                {
                    mAudioCore->UnMuteExternalInput(mix);
                }
            }
            mExternalInputPending = true;
            break;
        case EXTERNAL_INPUT_SWITCHING:
            if (mExternalInputCountdown[m] == EXTERNAL_INPUT_COUNTDOWN)
            {
                if (!channel)
                {
                    mExternalInputCountdown[m] = EXTERNAL_INPUT_COUNTDOWN - 1;
                    mExternalInputPending = true;
                    continue;
                }
                mAudioCore->MuteExternalInput(mix, EXTERNAL_INPUT_SWITCH_ATTENUATION);
            }
            if (--mExternalInputCountdown[m] == 0)
            {
                mExternalInputCountdown[m] = EXTERNAL_INPUT_COUNTDOWN;
                mExternalInputState[m] = EXTERNAL_INPUT_SWITCHED;
                ChangeExternalInputSource(mix);
            }
            mExternalInputPending = true;
            break;
        default:
            break;
        }
    }
}

void cChannelMapper::ChangeExternalInputSource(UBYTE mix)
{
    const UWORD index = UWORD(GetChannelMapIndex(PORT_MIX_PROCESSOR) + MIX_EXTERNAL_INPUTS + mix);
    if (HoldsExternalInput(mix))
    {
        ConfigurePatchBay(sAudioSource(SOURCE_TALKBACK, 0), index, 0, false);
        return;
    }
    if (IsSignalGeneratorAssigned(mix))
    {
        ConfigurePatchBay(sAudioSource(SOURCE_SIG_GEN, 0), index, 0, false);
        return;
    }
    const sAudioSource source = GetExternalAudioSourceFromMixNumber(mix);
    const bool right = mix % 2 && mMixerConfiguration.IsMixChannelStereo(mix) && !IsMonoMixOutput(source.mSourceType) &&
                       mMixerConfiguration.GetChannelStripTypeIncPAFLFromMixNumber(mix) != STEREO_PAFL_CHANNEL;
    ConfigurePatchBay(source, index, right ? 1 : 0, false);
}

// Parameter values: announced with the mapper's own message and sent to new
// subscribers, in one layout.

void cChannelMapper::FillInMessageData(cTVNetMessage& message, const sAudioSource* table, int count, int& position)
{
    for (int i = 0; i < count; ++i)
    {
        message.SetDataBufferUBYTE(UBYTE(table[i].mSourceType), position);
        message.SetDataBufferUWORD(table[i].mSourceNumber, position + 1);
        position += PATCH_ENTRY_LENGTH;
    }
}

bool cChannelMapper::FillParameterValue(cTVNetMessage& message, UWORD parameter) const
{
    int position = 0;
    auto sources = [&](const sAudioSource* table, int count)
    {
        message.SetLength(UWORD(count * PATCH_ENTRY_LENGTH));
        FillInMessageData(message, table, count, position);
        return true;
    };
    auto byte = [&](int value)
    {
        message.SetLength(1);
        message.SetDataBufferUBYTE(UBYTE(value), 0);
        return true;
    };
    auto limits = [&](int first, int second)
    {
        message.SetLength(5);
        message.SetDataBufferUWORD(UWORD(first), 0);
        message.SetDataBufferUWORD(UWORD(second), 2);
        message.SetDataBufferUBYTE(0, 4);
        return true;
    };
    auto bytes = [&](const UBYTE* values, int count)
    {
        message.SetLength(UWORD(count));
        for (int i = 0; i < count; ++i)
        {
            message.SetDataBufferUBYTE(values[i] ? 1 : 0, i);
        }
        return true;
    };
    if (parameter < ACTIVE_INPUT_CHANNEL_SOURCES)
    {
        return sources(InputSourceTable(parameter), NUMBER_OF_INPUTS);
    }
    if (parameter >= VIRTUAL_INPUT_ACTIVE && parameter < VIRTUAL_INPUT_ACTIVE + NUMBER_OF_INPUTS)
    {
        return byte(mVirtualInputActive[parameter - VIRTUAL_INPUT_ACTIVE] != 0);
    }
    if (parameter >= MONO_GROUP_EXTERNAL_INPUT_PATCH && parameter <= STEREO_MATRIX_INSERT_RETURN_PATCH)
    {
        const bool returns = parameter >= MONO_GROUP_INSERT_RETURN_PATCH;
        const int kind = parameter - (returns ? MONO_GROUP_INSERT_RETURN_PATCH : MONO_GROUP_EXTERNAL_INPUT_PATCH);
        return sources(MixTables(returns)[size_t(kind)], MIX_TABLE_SIZES[kind]);
    }
    if (parameter >= TALKBACK_MIX_ROUTED && parameter < TALKBACK_GROUP_MIX_ASSIGNS)
    {
        return byte(GetTalkbackAssignedAnyActiveGroup(UBYTE(parameter - TALKBACK_MIX_ROUTED)));
    }
    if (parameter >= TALKBACK_GROUP_MIX_ASSIGNS && parameter < TALK)
    {
        return bytes(mTalkbackGroupAssignments + NUMBER_OF_MIXES * (parameter - TALKBACK_GROUP_MIX_ASSIGNS),
                     NUMBER_OF_MIXES);
    }
    if (parameter >= SIGNAL_GENERATOR_ASSIGN && parameter < FX_RETURN_IS_SHORT)
    {
        return byte(mSignalGeneratorAssignments[parameter - SIGNAL_GENERATOR_ASSIGN] != 0);
    }
    if (parameter >= FX_RETURN_IS_SHORT && parameter < EXTERNAL_TALK_TO_PAFL_PATCH)
    {
        const bool send = parameter >= FX_SEND_IS_SHORT;
        const int unit = parameter - (send ? FX_SEND_IS_SHORT : FX_RETURN_IS_SHORT);
        return byte(send ? mFXSendIsShort[unit] : mFXReturnIsShort[unit]);
    }
    if (parameter >= TALKBACK_GROUP_ACTIVE && parameter < TALKBACK_GROUPS_ACTIVE)
    {
        return byte(mTalkbackGroupActive[parameter - TALKBACK_GROUP_ACTIVE] != 0);
    }
    if (parameter >= TALKBACK_GROUP_NAME && parameter < TALKBACK_GROUP_COLOUR)
    {
        message.SetLength(TALKBACK_GROUP_NAME_SIZE);
        const char* name = mTalkbackGroupName[parameter - TALKBACK_GROUP_NAME];
        const int length = int(qstrnlen(name, TALKBACK_NAME_CHARACTERS));
        for (int i = 0; i < TALKBACK_GROUP_NAME_SIZE; ++i)
        {
            message.SetDataBufferUBYTE(i < length ? UBYTE(name[i]) : UBYTE(0), i);
        }
        return true;
    }
    if (parameter >= TALKBACK_GROUP_COLOUR && parameter < TALKBACK_ACTIVATION)
    {
        return byte(mTalkbackGroupColour[parameter - TALKBACK_GROUP_COLOUR]);
    }
    switch (parameter)
    {
    case ACTIVE_INPUT_CHANNEL_SOURCES:
        message.SetLength(NUMBER_OF_INPUTS);
        for (int i = 0; i < NUMBER_OF_INPUTS; ++i)
        {
            message.SetDataBufferUBYTE(UBYTE(mActiveInputSource[i]), i);
        }
        return true;
    case VIRTUAL_SOUND_CHECK_PATCH:
        message.SetLength(UWORD((NUMBER_OF_INPUTS + NUMBER_OF_VIRTUAL_OUTPUTS) * PATCH_ENTRY_LENGTH));
        FillInMessageData(message, mVirtualInputSource, NUMBER_OF_INPUTS, position);
        FillInMessageData(message, mVirtualOutputSource, NUMBER_OF_VIRTUAL_OUTPUTS, position);
        return true;
    case VIRTUAL_SOUND_CHECK_RANGE_START:
    case VIRTUAL_SOUND_CHECK_RANGE_END:
        message.SetLength(2);
        message.SetDataBufferUWORD(parameter == VIRTUAL_SOUND_CHECK_RANGE_START
                                       ? UWORD(*mVirtualSoundCheckRangeStart + 1)
                                       : UWORD(*mVirtualSoundCheckRangeEnd),
                                   0);
        return true;
    case VIRTUAL_SOUND_CHECK_RANGE_START_LIMITS:
        return limits(1, *mVirtualSoundCheckRangeEnd);
    case VIRTUAL_SOUND_CHECK_RANGE_END_LIMITS:
        return limits(*mVirtualSoundCheckRangeStart + 1, RANGE_LIMIT);
    case VIRTUAL_SOUND_CHECK_MODE:
        return byte(int(*mVirtualSoundCheckMode) & 0xFF);
    case VIRTUAL_SOUND_CHECK_PORT:
        return byte(*mVirtualSoundCheckPort);
    case LOCAL_OUTPUT_PATCH:
        return sources(mLocalOutputSource, NUMBER_OF_LOCAL_OUTPUTS);
    case INPUT_INSERT_RETURN_1_PATCH:
        return sources(mInputInsertReturn1Source, NUMBER_OF_INPUTS);
    case INPUT_INSERT_RETURN_2_PATCH:
        return sources(mInputInsertReturn2Source, NUMBER_OF_INPUTS);
    case IO_MODULE_1_OUTPUT_PATCH:
    case IO_MODULE_2_OUTPUT_PATCH:
    case IO_MODULE_3_OUTPUT_PATCH:
        return sources(IOModuleOutputTable(UBYTE(parameter - IO_MODULE_1_OUTPUT_PATCH)), NUMBER_OF_IO_MODULE_OUTPUTS);
    case GVNX_OUTPUT_PATCH:
        return sources(mGVNXOutputSource, NUMBER_OF_GVNX_OUTPUTS);
    case QSNAKE_1_OUTPUT_PATCH:
        return sources(mQSnake1OutputSource, NUMBER_OF_QSNAKE_OUTPUTS);
    case QSNAKE_2_OUTPUT_PATCH:
        return sources(mQSnake2OutputSource, NUMBER_OF_QSNAKE_OUTPUTS);
    case PMX_OUTPUT_PATCH:
        return sources(mPMXOutputSource, NUMBER_OF_PMX_OUTPUTS);
    case RACK_PATCH:
        return sources(mRackInputSource, NUMBER_OF_RACK_INPUTS);
    case TALKBACK_PATCH:
        return sources(mTalkbackInputSource, 1);
    case TALK:
    case TALK_2:
        return byte(mTalk);
    case TALKBACK_ACTIVE:
        return byte(GetTalkbackActive());
    case EXTERNAL_TALK_TO_PAFL_PATCH:
        return sources(mExternalTalkToPAFLSource, NUMBER_OF_EXTERNAL_TALK_TO_PAFL);
    case DYNAMICS_UNIT_PATCH:
        return sources(mDynamicsUnitInputSource, NUMBER_OF_DYNAMICS_INPUTS);
    case IMX6_PATCH:
        return sources(mIMX6InputSource, NUMBER_OF_IMX6_INPUTS);
    case TALKBACK_ADDITIVE:
        return byte(*mTalkbackAdditiveMode != 0);
    case TALKBACK_GROUPS_ACTIVE:
        return byte(NumberOfTalkbackGroupsActive());
    default:
        return false;
    }
}

void cChannelMapper::Announce(UWORD parameter)
{
    PrepareInformMessage(mInformMessage, UWORD(PARAMETER_METHOD + parameter), 0);
    if (FillParameterValue(mInformMessage, parameter))
    {
        InformOtherObjects(mInformMessage);
    }
}

// The scene status.

namespace
{
// Where each section lies in a version-5 status.
constexpr int STATUS_INPUTS = 1;
constexpr int STATUS_VIRTUAL_INPUTS = 1665;
constexpr int STATUS_VIRTUAL_OUTPUTS = 2049;
constexpr int STATUS_VIRTUAL_ACTIVE = 2433;
constexpr int STATUS_VIRTUAL_PORT = 2561;
constexpr int STATUS_VIRTUAL_START = 2562;
constexpr int STATUS_VIRTUAL_END = 2563;
constexpr int STATUS_INSERT_RETURN_1 = 2564;
constexpr int STATUS_GVNX = 3332;
constexpr int STATUS_MIX_EXTERNAL = 4868;
constexpr int STATUS_MIX_INSERT_RETURNS = 5750;
constexpr int STATUS_LOCAL = 6632;
constexpr int STATUS_TALKBACK_INPUT = 6728;
constexpr int STATUS_RACK = 6731;
constexpr int STATUS_TALK_TO_PAFL = 6827;
constexpr int STATUS_IO_MODULES = 6875;
constexpr int STATUS_QSNAKE = 8027;
constexpr int STATUS_PMX = 8219;
constexpr int STATUS_DYNAMICS = 8339;
constexpr int STATUS_IMX6 = 8531;
constexpr int STATUS_TALKBACK_ACTIVE = 8543;
constexpr int STATUS_TALKBACK_ADDITIVE = 8555;
constexpr int STATUS_TALKBACK_GROUPS = 8556;
constexpr int LEGACY_TALK_TO_PAFL_ENTRIES = 10;
constexpr UBYTE FIRST_VIRTUAL_SOUND_CHECK_VERSION = 2;
constexpr UBYTE FIRST_IMX6_VERSION = 3;
constexpr UBYTE FIRST_TALKBACK_VERSION = 4;

bool IsTalkbackKeyType(eChannelStripType type)
{
    return std::find(std::begin(MIX_TABLE_TYPES), std::end(MIX_TABLE_TYPES), type) != std::end(MIX_TABLE_TYPES);
}
} // namespace

void cChannelMapper::WriteStatus(cTVNetMessage& message) const
{
    message.SetLength(STATUS_LENGTH);
    int position = 0;
    message.SetDataBufferUBYTE(UBYTE(STATUS_VERSION), position++);
    for (int i = 0; i < NUMBER_OF_INPUTS; ++i)
    {
        message.SetDataBufferUBYTE(UBYTE(mActiveInputSource[i]), position++);
        for (int slot = 0; slot < NUMBER_OF_SOURCE_SLOTS; ++slot)
        {
            FillInMessageData(message, InputSourceTable(slot) + i, 1, position);
        }
    }
    FillInMessageData(message, mVirtualInputSource, NUMBER_OF_INPUTS, position);
    FillInMessageData(message, mVirtualOutputSource, NUMBER_OF_VIRTUAL_OUTPUTS, position);
    for (int i = 0; i < NUMBER_OF_INPUTS; ++i)
    {
        message.SetDataBufferUBYTE(mVirtualInputActive[i] ? 1 : 0, position++);
    }
    message.SetDataBufferUBYTE(*mVirtualSoundCheckPort, position++);
    message.SetDataBufferUBYTE(*mVirtualSoundCheckRangeStart, position++);
    message.SetDataBufferUBYTE(*mVirtualSoundCheckRangeEnd, position++);
    FillInMessageData(message, mInputInsertReturn1Source, NUMBER_OF_INPUTS, position);
    FillInMessageData(message, mInputInsertReturn2Source, NUMBER_OF_INPUTS, position);
    FillInMessageData(message, mGVNXOutputSource, NUMBER_OF_GVNX_OUTPUTS, position);
    for (bool returns : {false, true})
    {
        const auto tables = MixTables(returns);
        for (int k = 0; k < 7; ++k)
        {
            FillInMessageData(message, tables[size_t(k)], MIX_TABLE_SIZES[k], position);
        }
    }
    FillInMessageData(message, mLocalOutputSource, NUMBER_OF_LOCAL_OUTPUTS, position);
    FillInMessageData(message, mTalkbackInputSource, 1, position);
    FillInMessageData(message, mRackInputSource, NUMBER_OF_RACK_INPUTS, position);
    FillInMessageData(message, mExternalTalkToPAFLSource, NUMBER_OF_EXTERNAL_TALK_TO_PAFL, position);
    for (UBYTE slot = 0; slot < NUMBER_OF_IO_MODULE_SLOTS; ++slot)
    {
        FillInMessageData(message, IOModuleOutputTable(slot), NUMBER_OF_IO_MODULE_OUTPUTS, position);
    }
    FillInMessageData(message, mQSnake1OutputSource, NUMBER_OF_QSNAKE_OUTPUTS, position);
    FillInMessageData(message, mQSnake2OutputSource, NUMBER_OF_QSNAKE_OUTPUTS, position);
    FillInMessageData(message, mPMXOutputSource, NUMBER_OF_PMX_OUTPUTS, position);
    FillInMessageData(message, mDynamicsUnitInputSource, NUMBER_OF_DYNAMICS_INPUTS, position);
    FillInMessageData(message, mIMX6InputSource, NUMBER_OF_IMX6_INPUTS, position);
    for (int g = 0; g < NUMBER_OF_TALKBACK_GROUPS; ++g)
    {
        message.SetDataBufferUBYTE(mTalkbackGroupActive[g] ? 1 : 0, position++);
    }
    message.SetDataBufferUBYTE(*mTalkbackAdditiveMode ? 1 : 0, position++);
    for (int g = 0; g < NUMBER_OF_TALKBACK_GROUPS; ++g)
    {
        message.SetDataBufferUBYTE(mTalkbackGroupColour[g], position++);
        const int length = int(qstrnlen(mTalkbackGroupName[g], TALKBACK_NAME_CHARACTERS));
        for (int c = 0; c < TALKBACK_GROUP_NAME_SIZE; ++c)
        {
            message.SetDataBufferUBYTE(c < length ? UBYTE(mTalkbackGroupName[g][c]) : UBYTE(0), position++);
        }
        // A stereo mix travels as one key on its left mix.
        for (int m = 0; m < NUMBER_OF_MIXES; ++m)
        {
            sChannelStripKey key;
            const bool right = m % 2 && mMixerConfiguration.IsMixChannelStereo(UBYTE(m));
            if (!right && mTalkbackGroupAssignments[NUMBER_OF_MIXES * g + m])
            {
                key = mMixerConfiguration.GetChannelStripKeyFromMixNumber(UBYTE(m));
            }
            message.SetDataBufferUBYTE(UBYTE(key.mChannelStripType), position++);
            message.SetDataBufferUBYTE(key.mChannelStripType == NO_CHANNEL ? 0 : key.mChannelStripTypeNumber,
                                       position++);
        }
    }
}

void cChannelMapper::GetStatus(const cTVNetMessage& request)
{
    WriteStatus(mReplyMessage);
    mReplyMessage.mConnectionId = request.mConnectionId;
    mReplyMessage.mDestination = request.mSource;
    mReplyMessage.mMethod = M_REPLY_OK;
    SyscallSendMessage(mReplyMessage);
}

bool cChannelMapper::IsUpdateFlagSet(int flag) const
{
    return mUpdateFilter.mOther.mFlags[flag] != 0;
}

void cChannelMapper::SetStatus(const cTVNetMessage& message, bool forced, int offset)
{
    const UBYTE version = message.GetDataBufferUBYTE(offset);
    if (version < 1 || version > STATUS_VERSION)
    {
        TRACE_ERROR("Version number mismatch: %d", version);
        return;
    }
    // Every section lies at a fixed offset for its version: a shorter status
    // would be read as zeros.
    if (message.GetLength() - offset < STATUS_LENGTHS[version])
    {
        TRACE_ERROR("Status of version %d refused: %d bytes, needs %d", version, message.GetLength() - offset,
                    STATUS_LENGTHS[version]);
        return;
    }
    UWORD position = UWORD(offset + 1);
    mForcedStatus = forced;
    mApplyingStatus = true;
    auto applies = [this, forced](int flag) { return forced || !mRecallFilter.mFlags[flag]; };
    auto skip = [&position](int bytes) { position = UWORD(position + bytes); };
    sInputValidation inputs;
    sMainsValidation mains;

    bool applyActive[NUMBER_OF_INPUTS];
    bool anyInput = applies(FILTER_PATCH);
    for (int i = 0; i < NUMBER_OF_INPUTS; ++i)
    {
        applyActive[i] = forced || !mInputRecallFilters[i];
        anyInput = anyInput || applyActive[i];
    }
    if (anyInput)
    {
        bool changed[1 + NUMBER_OF_SOURCE_SLOTS] = {};
        FullInputChannelPatch(message, position, version, applyActive, applies(FILTER_PATCH), changed);
        inputs.mActive = changed[0];
        std::copy(changed + 1, changed + 1 + NUMBER_OF_SOURCE_SLOTS, inputs.mSlots);
    }
    else
    {
        skip(NUMBER_OF_INPUTS * (version <= LAST_SOURCE_A_ONLY_VERSION ? PATCH_ENTRY_LENGTH : INPUT_ENTRY_LENGTH));
    }

    if (version >= FIRST_VIRTUAL_SOUND_CHECK_VERSION)
    {
        if (applies(FILTER_VIRTUAL_SOUND_CHECK))
        {
            inputs.mVirtual = VirtualSoundCheckPatch(message, position);
            for (int i = 0; i < NUMBER_OF_INPUTS; ++i)
            {
                if (SetVirtualInputActiveState(UBYTE(i), message.GetDataBufferUBYTE(position++) != 0))
                {
                    Announce(UWORD(VIRTUAL_INPUT_ACTIVE + i));
                }
            }
            const UBYTE port = message.GetDataBufferUBYTE(position++);
            const UBYTE start = message.GetDataBufferUBYTE(position++);
            const UBYTE end = message.GetDataBufferUBYTE(position++);
            bool moved = false;
            const std::pair<UBYTE*, std::pair<UBYTE, UWORD>> settings[] = {
                {mVirtualSoundCheckPort, {port, VIRTUAL_SOUND_CHECK_PORT}},
                {mVirtualSoundCheckRangeStart, {start, VIRTUAL_SOUND_CHECK_RANGE_START}},
                {mVirtualSoundCheckRangeEnd, {end, VIRTUAL_SOUND_CHECK_RANGE_END}}};
            for (const auto& setting : settings)
            {
                if (*setting.first != setting.second.first)
                {
                    *setting.first = setting.second.first;
                    Announce(setting.second.second);
                    moved = true;
                }
            }
            if (moved)
            {
                RepatchAfterVirtualSoundCheckChange();
            }
        }
        else
        {
            skip(2 * NUMBER_OF_INPUTS * PATCH_ENTRY_LENGTH + NUMBER_OF_INPUTS + 3);
        }
    }

    if (applies(FILTER_INSERTS))
    {
        for (int which = 0; which < 2; ++which)
        {
            inputs.mInsertReturns[which] = InputInsertReturnPatch(message, position, which);
        }
    }
    else
    {
        skip(2 * NUMBER_OF_INPUTS * PATCH_ENTRY_LENGTH);
    }

    if (applies(FILTER_OUTPUTS))
    {
        if (GVNXOutputPatch(message, position))
        {
            Announce(GVNX_OUTPUT_PATCH);
        }
    }
    else
    {
        skip(NUMBER_OF_GVNX_OUTPUTS * PATCH_ENTRY_LENGTH);
    }

    for (bool returns : {false, true})
    {
        if (!applies(returns ? FILTER_INSERTS : FILTER_PATCH))
        {
            skip(NUMBER_OF_MIX_TABLE_ENTRIES * PATCH_ENTRY_LENGTH);
            continue;
        }
        for (int k = 0; k < 7; ++k)
        {
            const eChannelStripType type = MIX_TABLE_TYPES[k];
            const bool changed = returns ? MixInsertReturnPatch(message, position, type, MIX_TABLE_SIZES[k])
                                         : MixExternalInputPatch(message, position, type, MIX_TABLE_SIZES[k]);
            if (!changed)
            {
                continue;
            }
            // The mains wait for the stereo rules.
            if (type == MAIN_CHANNEL)
            {
                (returns ? mains.mInsertReturns : mains.mExternalInputs) = true;
            }
            else
            {
                Announce(UWORD((returns ? MONO_GROUP_INSERT_RETURN_PATCH : MONO_GROUP_EXTERNAL_INPUT_PATCH) + k));
            }
        }
    }

    if (applies(FILTER_OUTPUTS))
    {
        if (RouterOutputPatch(message, position, mLocalOutputSource, mLocalOutputChanged.mFlags,
                              NUMBER_OF_LOCAL_OUTPUTS, GetChannelMapIndex(PORT_RERIDODO), POLARITY_LOCAL))
        {
            Announce(LOCAL_OUTPUT_PATCH);
        }
    }
    else
    {
        skip(NUMBER_OF_LOCAL_OUTPUTS * PATCH_ENTRY_LENGTH);
    }

    const int talkToPAFLBytes =
        (version <= LAST_MONO_TALK_TO_PAFL_VERSION ? LEGACY_TALK_TO_PAFL_ENTRIES : NUMBER_OF_EXTERNAL_TALK_TO_PAFL) *
        PATCH_ENTRY_LENGTH;
    if (applies(FILTER_PATCH))
    {
        if (TalkbackPatch(message, position))
        {
            Announce(TALKBACK_PATCH);
        }
        inputs.mRackInputs = RackPatch(message, position);
        if (ExternalTalkToPAFLPatch(message, position, version))
        {
            Announce(EXTERNAL_TALK_TO_PAFL_PATCH);
        }
    }
    else
    {
        skip(PATCH_ENTRY_LENGTH + NUMBER_OF_RACK_INPUTS * PATCH_ENTRY_LENGTH + talkToPAFLBytes);
    }

    if (applies(FILTER_OUTPUTS))
    {
        for (UBYTE slot = 0; slot < NUMBER_OF_IO_MODULE_SLOTS; ++slot)
        {
            if (IOPortOutputPatch(message, position, slot))
            {
                Announce(UWORD(IO_MODULE_1_OUTPUT_PATCH + slot));
            }
        }
        const UWORD qsnake = GetChannelMapIndex(PORT_QSNAKE);
        if (RouterOutputPatch(message, position, mQSnake1OutputSource, mQSnake1OutputChanged.mFlags,
                              NUMBER_OF_QSNAKE_OUTPUTS, qsnake, POLARITY_QSNAKE_1))
        {
            Announce(QSNAKE_1_OUTPUT_PATCH);
        }
        if (RouterOutputPatch(message, position, mQSnake2OutputSource, mQSnake2OutputChanged.mFlags,
                              NUMBER_OF_QSNAKE_OUTPUTS, UWORD(qsnake + QSNAKE_2_OUTPUTS), POLARITY_QSNAKE_2))
        {
            Announce(QSNAKE_2_OUTPUT_PATCH);
        }
        if (RouterOutputPatch(message, position, mPMXOutputSource, mPMXOutputChanged.mFlags, NUMBER_OF_PMX_OUTPUTS,
                              UWORD(qsnake + PMX_OUTPUTS), NO_POLARITY))
        {
            Announce(PMX_OUTPUT_PATCH);
        }
    }
    else
    {
        skip((NUMBER_OF_IO_MODULE_SLOTS * NUMBER_OF_IO_MODULE_OUTPUTS + 2 * NUMBER_OF_QSNAKE_OUTPUTS +
              NUMBER_OF_PMX_OUTPUTS) *
             PATCH_ENTRY_LENGTH);
    }

    if (version < FIRST_VIRTUAL_SOUND_CHECK_VERSION)
    {
        // The first statuses had no dynamics processors.
        for (int unit = 0; unit < NUMBER_OF_DYNAMICS_INPUTS; ++unit)
        {
            SetChanged(NoSource(), mDynamicsUnitInputSource[unit], mDynamicsUnitInputChanged.mFlags[unit],
                       inputs.mDynamicsInputs);
        }
        ConfigureDynamicsInputs();
    }
    else if (applies(FILTER_INSERTS))
    {
        inputs.mDynamicsInputs =
            RouterOutputPatch(message, position, mDynamicsUnitInputSource, mDynamicsUnitInputChanged.mFlags,
                              NUMBER_OF_DYNAMICS_INPUTS, GetChannelMapIndex(PORT_DYNAMICS_PROCESSOR), NO_POLARITY);
    }
    else
    {
        skip(NUMBER_OF_DYNAMICS_INPUTS * PATCH_ENTRY_LENGTH);
    }

    if (version >= FIRST_IMX6_VERSION &&
        RouterOutputPatch(message, position, mIMX6InputSource, mIMX6InputChanged.mFlags, NUMBER_OF_IMX6_INPUTS,
                          GetChannelMapIndex(PORT_SERIAL_IO), NO_POLARITY))
    {
        Announce(IMX6_PATCH);
    }

    if (version >= FIRST_TALKBACK_VERSION)
    {
        ApplyStatusTalkback(message, position, version);
    }

    // The stereo rules, then every table announced once.
    for (int pair = 0; pair < NUMBER_OF_INPUTS / 2; ++pair)
    {
        if (mInputStereoConfiguration.IsStereo(pair))
        {
            ValidateInputsForStereoRules(UBYTE(2 * pair), inputs);
        }
    }
    if (mMixerConfiguration.mMainsStereo)
    {
        for (UBYTE main : {UBYTE(0), UBYTE(4)})
        {
            if (main < mMixerConfiguration.GetNumberOfMainMixChannels())
            {
                ValidateMainsForStereoRules(main, mMixerConfiguration.GetBusNumberForMix(MAIN_CHANNEL, main), mains);
            }
        }
    }
    TakeActionAfterInputStereoValidation(inputs);
    if (mains.mExternalInputs)
    {
        ConfigureMixExternalInputPatchBay();
    }
    if (mains.mInsertReturns)
    {
        ConfigureMixInsertReturnPatchBay();
    }
    // The input action has announced the FX and dynamics inputs already.
    mains.mRackInputs = mains.mRackInputs && !inputs.mRackInputs;
    mains.mDynamicsInputs = mains.mDynamicsInputs && !inputs.mDynamicsInputs;
    TakeActionAfterMainsStereoValidation(mains);
    CheckForLongReturnsSendsAndInsertedFX();
    mForcedStatus = false;
    mApplyingStatus = false;
}

void cChannelMapper::ApplyStatusTalkback(const cTVNetMessage& message, UWORD& position, UBYTE version)
{
    bool wasRouted[NUMBER_OF_MIXES];
    for (int m = 0; m < NUMBER_OF_MIXES; ++m)
    {
        wasRouted[m] = HoldsExternalInput(UBYTE(m));
    }
    bool active[NUMBER_OF_TALKBACK_GROUPS];
    bool additive = false;
    if (version == FIRST_TALKBACK_VERSION)
    {
        const UBYTE index = message.GetDataBufferUBYTE(position++);
        for (int g = 0; g < NUMBER_OF_TALKBACK_GROUPS; ++g)
        {
            active[g] = g == index;
        }
    }
    else
    {
        for (bool& flag : active)
        {
            flag = message.GetDataBufferUBYTE(position++) != 0;
        }
        additive = message.GetDataBufferUBYTE(position++) != 0;
    }
    bool applied = false;
    bool activeChanged = false;
    if (mForcedStatus || !mRecallFilter.mFlags[FILTER_TALKBACK_ACTIVE])
    {
        applied = true;
        for (int g = 0; g < NUMBER_OF_TALKBACK_GROUPS; ++g)
        {
            activeChanged = activeChanged || (mTalkbackGroupActive[g] != 0) != active[g];
            mTalkbackGroupActive[g] = active[g] ? 1 : 0;
        }
        *mTalkbackAdditiveMode = additive ? 1 : 0;
        Announce(TALKBACK_ADDITIVE);
        for (int g = 0; g < NUMBER_OF_TALKBACK_GROUPS; ++g)
        {
            Announce(UWORD(TALKBACK_GROUP_ACTIVE + g));
        }
        if (activeChanged)
        {
            InformTalkbackNumberOfGroupsActive();
        }
        if (!additive)
        {
            TalkbackNormalizeSelectedGroupsForNonAdditive();
        }
    }
    for (int g = 0; g < NUMBER_OF_TALKBACK_GROUPS; ++g)
    {
        if (!mForcedStatus && mRecallFilter.mFlags[FILTER_FIRST_TALKBACK_GROUP + g])
        {
            position = UWORD(position + TALKBACK_GROUP_RECORD_LENGTH);
            continue;
        }
        applied = true;
        mTalkbackGroupColour[g] = message.GetDataBufferUBYTE(position++);
        Announce(UWORD(TALKBACK_GROUP_COLOUR + g));
        SetTalkbackGroupName(UBYTE(g), reinterpret_cast<const char*>(message.GetData()) + position,
                             TALKBACK_NAME_CHARACTERS);
        position = UWORD(position + TALKBACK_GROUP_NAME_SIZE);
        Announce(UWORD(TALKBACK_GROUP_NAME + g));
        UBYTE* assigns = mTalkbackGroupAssignments + NUMBER_OF_MIXES * g;
        std::fill(assigns, assigns + NUMBER_OF_MIXES, UBYTE(0));
        for (int k = 0; k < NUMBER_OF_MIXES; ++k)
        {
            const sChannelStripKey key(
                eChannelStripType(message.GetDataBufferUBYTE(position + TALKBACK_KEY_LENGTH * k)),
                message.GetDataBufferUBYTE(position + TALKBACK_KEY_LENGTH * k + 1));
            if (!IsTalkbackKeyType(key.mChannelStripType) || !mMixerConfiguration.DoesMixChannelExist(key))
            {
                continue;
            }
            const int mix = mMixerConfiguration.GetBusNumberForMix(key);
            if (mix >= NUMBER_OF_MIXES)
            {
                continue;
            }
            assigns[mix] = 1;
            if (mix % 2 == 0 && mMixerConfiguration.IsMixChannelStereo(UBYTE(mix)) && mix + 1 < NUMBER_OF_MIXES)
            {
                assigns[mix + 1] = 1;
                ++k;
            }
        }
        position = UWORD(position + NUMBER_OF_MIXES * TALKBACK_KEY_LENGTH);
    }
    if (!applied)
    {
        return;
    }
    bool mixChanged = false;
    for (int m = 0; m < NUMBER_OF_MIXES; ++m)
    {
        if (HoldsExternalInput(UBYTE(m)) != wasRouted[m])
        {
            mixChanged = true;
            ScheduleExternalInput(UBYTE(m));
        }
    }
    if (mixChanged || activeChanged)
    {
        NotifyOthersOfTalkbackActivation(!activeChanged && mixChanged);
    }
    InformAllTalkbackState();
}

void cChannelMapper::SetStatusExtractFilters(const cTVNetMessage& message)
{
    if (!IsLongEnough(message, EXTRACT_FILTER_BYTES + 1))
    {
        return;
    }
    mSavedRecallFilter = mRecallFilter;
    std::copy(mInputRecallFilters, mInputRecallFilters + NUMBER_OF_INPUTS, mSavedInputRecallFilters);
    mRecallFilter.SetAll(true);
    std::fill(mInputRecallFilters, mInputRecallFilters + NUMBER_OF_INPUTS, true);
    for (int flag = 0; flag < EXTRACT_FILTER_BYTES; ++flag)
    {
        mRecallFilter.mFlags[flag] = message.GetDataBufferUBYTE(flag);
    }
    SetStatus(message, false, EXTRACT_FILTER_BYTES);
    mRecallFilter = mSavedRecallFilter;
    std::copy(mSavedInputRecallFilters, mSavedInputRecallFilters + NUMBER_OF_INPUTS, mInputRecallFilters);
}

// Change tracking and the current-store update.

void cChannelMapper::SetTrackingChanges(const cTVNetMessage& message)
{
    if (!IsLongEnough(message, 1))
    {
        return;
    }
    mChangeTracking.SetTracking(message);
    ResetSceneUpdateDirty();
}

bool cChannelMapper::GetDirty() const
{
    auto any = [](const auto& flags)
    { return std::any_of(std::begin(flags.mFlags), std::end(flags.mFlags), [](bool b) { return b; }); };
    bool dirty =
        any(mActiveInputSourceChanged) || any(mVirtualInputSourceChanged) || any(mVirtualOutputSourceChanged) ||
        any(mVirtualInputActiveChanged) || any(mVirtualSoundCheckRangeChanged) || any(mVirtualSoundCheckPortChanged) ||
        any(mMonoGroupInsertReturnChanged) || any(mStereoGroupInsertReturnChanged) ||
        any(mMonoAuxInsertReturnChanged) || any(mStereoAuxInsertReturnChanged) || any(mMainInsertReturnChanged) ||
        any(mMonoMatrixInsertReturnChanged) || any(mStereoMatrixInsertReturnChanged) || any(mTalkbackGroupChanged) ||
        any(mTalkbackActiveChanged) || any(mTalkbackAdditiveChanged) || any(mLocalOutputChanged) ||
        any(mGVNXOutputChanged) || any(mQSnake1OutputChanged) || any(mQSnake2OutputChanged) || any(mPMXOutputChanged) ||
        any(mMonoGroupExternalInputChanged) || any(mStereoGroupExternalInputChanged) ||
        any(mMonoAuxExternalInputChanged) || any(mStereoAuxExternalInputChanged) || any(mMainExternalInputChanged) ||
        any(mMonoMatrixExternalInputChanged) || any(mStereoMatrixExternalInputChanged) || any(mRackInputChanged) ||
        any(mTalkbackInputChanged) || any(mExternalTalkToPAFLChanged) || any(mDynamicsUnitInputChanged) ||
        any(mIMX6InputChanged);
    for (int k = 0; k < NUMBER_OF_SOURCE_SLOTS; ++k)
    {
        dirty = dirty || any(mInputSourceChanged[k]);
    }
    for (int k = 0; k < 2; ++k)
    {
        dirty = dirty || any(mInsertReturnChanged[k]);
    }
    for (int slot = 0; slot < NUMBER_OF_IO_MODULE_SLOTS; ++slot)
    {
        dirty = dirty || any(mIOModuleOutputChanged[slot]);
    }
    return dirty;
}

// The stored status with the entries to be taken live left at their live
// values: changed entries while tracking, else the sections of the update
// filter's set flags.
void cChannelMapper::UpdateCurrentStore(const cTVNetMessage& stored)
{
    if (!mChangeTracking.WantsStatus(stored, mReplyMessage, GetDirty()))
    {
        return;
    }
    const UWORD connection = stored.mConnectionId;
    const UWORD handle = stored.mSource;
    const UBYTE version = stored.GetDataBufferUBYTE(0);
    if (version < 1 || version > STATUS_VERSION)
    {
        TRACE_ERROR("Version number mismatch %d", version);
        SendEmptyReply(connection, handle, M_REPLY_FAIL);
        return;
    }
    if (stored.GetLength() < STATUS_LENGTHS[version])
    {
        TRACE_ERROR("Status of version %d refused: %d bytes, needs %d", version, stored.GetLength(),
                    STATUS_LENGTHS[version]);
        SendEmptyReply(connection, handle, M_REPLY_FAIL);
        return;
    }
    cTVNetMessage& out = mReplyMessage;
    WriteStatus(out);
    int in = 1;
    const bool tracking = mChangeTracking.IsTracking();
    auto live = [this, tracking](const bool* flags, int entry, int filter)
    { return tracking ? flags[entry] : IsUpdateFlagSet(filter); };
    auto copy = [&](int to, int length)
    {
        for (int b = 0; b < length; ++b)
        {
            out.SetDataBufferUBYTE(stored.GetDataBufferUBYTE(in + b), to + b);
        }
    };
    auto section = [&](int to, int count, int size, const bool* flags, int filter, bool insertAware)
    {
        for (int e = 0; e < count; ++e, in += size)
        {
            const int at = to + e * size;
            if (live(flags, e, filter))
            {
                continue;
            }
            if (insertAware && !tracking && IsUpdateFlagSet(FILTER_INSERTS) &&
                (IsInsertSend(eAudioSourceType(out.GetDataBufferUBYTE(at))) ||
                 IsInsertSend(eAudioSourceType(stored.GetDataBufferUBYTE(in)))))
            {
                continue;
            }
            copy(at, size);
        }
    };

    for (int i = 0; i < NUMBER_OF_INPUTS; ++i)
    {
        const int at = STATUS_INPUTS + INPUT_ENTRY_LENGTH * i;
        const bool activeLive =
            tracking ? mActiveInputSourceChanged.mFlags[i]
                     : mUpdateFilter.mInput[i].IsProcessingSafe(sInputSceneSafeRecallFilter::ABCD_ASSIGNMENT);
        if (version > LAST_SOURCE_A_ONLY_VERSION)
        {
            if (!activeLive)
            {
                copy(at, 1);
            }
            ++in;
            for (int slot = 0; slot < NUMBER_OF_SOURCE_SLOTS; ++slot, in += PATCH_ENTRY_LENGTH)
            {
                if (!live(mInputSourceChanged[slot].mFlags, i, FILTER_PATCH))
                {
                    copy(at + 1 + PATCH_ENTRY_LENGTH * slot, PATCH_ENTRY_LENGTH);
                }
            }
            continue;
        }
        // Source A only: A-D switching is off and B to D are empty.
        if (!live(mInputSourceChanged[0].mFlags, i, FILTER_PATCH))
        {
            copy(at + 1, PATCH_ENTRY_LENGTH);
        }
        in += PATCH_ENTRY_LENGTH;
        if (!activeLive)
        {
            out.SetDataBufferUBYTE(UBYTE(ACTIVE_INPUT_SOURCE_OFF), at);
        }
        for (int slot = 1; slot < NUMBER_OF_SOURCE_SLOTS; ++slot)
        {
            if (!live(mInputSourceChanged[slot].mFlags, i, FILTER_PATCH))
            {
                out.SetDataBufferUBYTE(UBYTE(SOURCE_MUTED_CHANNEL), at + 1 + PATCH_ENTRY_LENGTH * slot);
                out.SetDataBufferUWORD(0, at + 2 + PATCH_ENTRY_LENGTH * slot);
            }
        }
    }
    if (version >= FIRST_VIRTUAL_SOUND_CHECK_VERSION)
    {
        section(STATUS_VIRTUAL_INPUTS, NUMBER_OF_INPUTS, PATCH_ENTRY_LENGTH, mVirtualInputSourceChanged.mFlags,
                FILTER_VIRTUAL_SOUND_CHECK, false);
        section(STATUS_VIRTUAL_OUTPUTS, NUMBER_OF_VIRTUAL_OUTPUTS, PATCH_ENTRY_LENGTH,
                mVirtualOutputSourceChanged.mFlags, FILTER_VIRTUAL_SOUND_CHECK, false);
        section(STATUS_VIRTUAL_ACTIVE, NUMBER_OF_INPUTS, 1, mVirtualInputActiveChanged.mFlags,
                FILTER_VIRTUAL_SOUND_CHECK, false);
        section(STATUS_VIRTUAL_PORT, 1, 1, mVirtualSoundCheckPortChanged.mFlags, FILTER_VIRTUAL_SOUND_CHECK, false);
        section(STATUS_VIRTUAL_START, 1, 1, mVirtualSoundCheckRangeChanged.mFlags, FILTER_VIRTUAL_SOUND_CHECK, false);
        section(STATUS_VIRTUAL_END, 1, 1, mVirtualSoundCheckRangeChanged.mFlags, FILTER_VIRTUAL_SOUND_CHECK, false);
    }
    for (int which = 0; which < 2; ++which)
    {
        section(STATUS_INSERT_RETURN_1 + which * NUMBER_OF_INPUTS * PATCH_ENTRY_LENGTH, NUMBER_OF_INPUTS,
                PATCH_ENTRY_LENGTH, mInsertReturnChanged[which].mFlags, FILTER_INSERTS, false);
    }
    section(STATUS_GVNX, NUMBER_OF_GVNX_OUTPUTS, PATCH_ENTRY_LENGTH, mGVNXOutputChanged.mFlags, FILTER_OUTPUTS, true);
    for (bool returns : {false, true})
    {
        int at = returns ? STATUS_MIX_INSERT_RETURNS : STATUS_MIX_EXTERNAL;
        for (int k = 0; k < 7; ++k)
        {
            const eChannelStripType type = MIX_TABLE_TYPES[k];
            const sMixTable mix = returns ? GetInsertReturnTable(type) : GetExternalInputTable(type);
            section(at, MIX_TABLE_SIZES[k], PATCH_ENTRY_LENGTH, mix.mChanged, returns ? FILTER_INSERTS : FILTER_PATCH,
                    false);
            at += MIX_TABLE_SIZES[k] * PATCH_ENTRY_LENGTH;
        }
    }
    section(STATUS_LOCAL, NUMBER_OF_LOCAL_OUTPUTS, PATCH_ENTRY_LENGTH, mLocalOutputChanged.mFlags, FILTER_OUTPUTS,
            true);
    section(STATUS_TALKBACK_INPUT, 1, PATCH_ENTRY_LENGTH, mTalkbackInputChanged.mFlags, FILTER_PATCH, false);
    section(STATUS_RACK, NUMBER_OF_RACK_INPUTS, PATCH_ENTRY_LENGTH, mRackInputChanged.mFlags, FILTER_PATCH, true);
    if (version > LAST_MONO_TALK_TO_PAFL_VERSION)
    {
        section(STATUS_TALK_TO_PAFL, NUMBER_OF_EXTERNAL_TALK_TO_PAFL, PATCH_ENTRY_LENGTH,
                mExternalTalkToPAFLChanged.mFlags, FILTER_PATCH, false);
    }
    else
    {
        for (int i = 0; i < LEGACY_TALK_TO_PAFL_ENTRIES; ++i, in += PATCH_ENTRY_LENGTH)
        {
            if (i >= NUMBER_OF_EXTERNAL_TALK_TO_PAFL / 2 ||
                live(mExternalTalkToPAFLChanged.mFlags, 2 * i, FILTER_PATCH))
            {
                continue;
            }
            const sAudioSource mono(eAudioSourceType(stored.GetDataBufferUBYTE(in)), stored.GetDataBufferUWORD(in + 1));
            int at = STATUS_TALK_TO_PAFL + 2 * i * PATCH_ENTRY_LENGTH;
            for (bool right : {false, true})
            {
                const sAudioSource side = LegacyTalkToPAFLSide(mono, right);
                FillInMessageData(out, &side, 1, at);
            }
        }
    }
    for (UBYTE slot = 0; slot < NUMBER_OF_IO_MODULE_SLOTS; ++slot)
    {
        section(STATUS_IO_MODULES + slot * NUMBER_OF_IO_MODULE_OUTPUTS * PATCH_ENTRY_LENGTH,
                NUMBER_OF_IO_MODULE_OUTPUTS, PATCH_ENTRY_LENGTH, mIOModuleOutputChanged[slot].mFlags, FILTER_OUTPUTS,
                true);
    }
    section(STATUS_QSNAKE, NUMBER_OF_QSNAKE_OUTPUTS, PATCH_ENTRY_LENGTH, mQSnake1OutputChanged.mFlags, FILTER_OUTPUTS,
            true);
    section(STATUS_QSNAKE + NUMBER_OF_QSNAKE_OUTPUTS * PATCH_ENTRY_LENGTH, NUMBER_OF_QSNAKE_OUTPUTS, PATCH_ENTRY_LENGTH,
            mQSnake2OutputChanged.mFlags, FILTER_OUTPUTS, true);
    section(STATUS_PMX, NUMBER_OF_PMX_OUTPUTS, PATCH_ENTRY_LENGTH, mPMXOutputChanged.mFlags, FILTER_OUTPUTS, true);
    if (version >= FIRST_VIRTUAL_SOUND_CHECK_VERSION)
    {
        section(STATUS_DYNAMICS, NUMBER_OF_DYNAMICS_INPUTS, PATCH_ENTRY_LENGTH, mDynamicsUnitInputChanged.mFlags,
                FILTER_INSERTS, false);
    }
    if (version >= FIRST_IMX6_VERSION)
    {
        section(STATUS_IMX6, NUMBER_OF_IMX6_INPUTS, PATCH_ENTRY_LENGTH, mIMX6InputChanged.mFlags, FILTER_OUTPUTS,
                false);
    }
    if (version >= FIRST_TALKBACK_VERSION)
    {
        if (version == FIRST_TALKBACK_VERSION)
        {
            const UBYTE index = stored.GetDataBufferUBYTE(in++);
            if (!live(mTalkbackActiveChanged.mFlags, 0, FILTER_TALKBACK_ACTIVE))
            {
                for (int g = 0; g < NUMBER_OF_TALKBACK_GROUPS; ++g)
                {
                    out.SetDataBufferUBYTE(g == index ? 1 : 0, STATUS_TALKBACK_ACTIVE + g);
                }
            }
            if (!live(mTalkbackAdditiveChanged.mFlags, 0, FILTER_TALKBACK_ACTIVE))
            {
                out.SetDataBufferUBYTE(0, STATUS_TALKBACK_ADDITIVE);
            }
        }
        else
        {
            if (!live(mTalkbackActiveChanged.mFlags, 0, FILTER_TALKBACK_ACTIVE))
            {
                copy(STATUS_TALKBACK_ACTIVE, NUMBER_OF_TALKBACK_GROUPS);
            }
            in += NUMBER_OF_TALKBACK_GROUPS;
            section(STATUS_TALKBACK_ADDITIVE, 1, 1, mTalkbackAdditiveChanged.mFlags, FILTER_TALKBACK_ACTIVE, false);
        }
        for (int g = 0; g < NUMBER_OF_TALKBACK_GROUPS; ++g, in += TALKBACK_GROUP_RECORD_LENGTH)
        {
            if (live(mTalkbackGroupChanged.mFlags, g, FILTER_FIRST_TALKBACK_GROUP + g))
            {
                continue;
            }
            const int at = STATUS_TALKBACK_GROUPS + g * TALKBACK_GROUP_RECORD_LENGTH;
            copy(at, TALKBACK_GROUP_RECORD_LENGTH);
            out.SetDataBufferUBYTE(0, at + TALKBACK_GROUP_NAME_SIZE);
        }
    }
    out.mConnectionId = connection;
    out.mDestination = handle;
    out.mMethod = M_REPLY_OK;
    SyscallSendMessage(out);
}
