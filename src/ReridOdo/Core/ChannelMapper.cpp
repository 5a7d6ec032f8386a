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
#include "ReridOdo/Core/StorageBlockReservation.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/ParameterLinkingCommand.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/TVNetMessage.h"
#include "TVNet/Core/Trace.h"

#include <QMutexLocker>

#include <cstdio>

namespace
{
using cMapper = cChannelMapper;
using sInputSource = cChannelMapper::sInputSource;

constexpr UWORD FIRST_SENTINEL = 12897;
constexpr UWORD SECOND_SENTINEL = 14228;
constexpr int NUMBER_OF_RERIDODO_INPUTS = 64;
constexpr int TALKBACK_GROUP_ASSIGNMENTS_SIZE = 12 * 64;
constexpr int SIGNAL_GENERATOR_ASSIGNMENTS_SIZE = 64;
constexpr int TALKBACK_GROUP_NAME_SIZE = 19;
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
constexpr UBYTE EXTERNAL_TALK_TO_PAFL_VERSION = 5;
constexpr SLONG UNITY = 1 << 27;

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

void Fill(sAudioSource* table, int count, const sAudioSource& source)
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
    : cChannelMapperBase("Channel Mapper", NUMBER_OF_PARAMETERS, false), mAudioCore(audioCore),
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
    ReserveStorageBlocks(storage, {TALKBACK_GROUP_NAME_SIZE, TALKBACK_GROUP_NAME_SIZE, TALKBACK_GROUP_NAME_SIZE,
                                   TALKBACK_GROUP_NAME_SIZE, TALKBACK_GROUP_NAME_SIZE, TALKBACK_GROUP_NAME_SIZE,
                                   TALKBACK_GROUP_NAME_SIZE, TALKBACK_GROUP_NAME_SIZE, TALKBACK_GROUP_NAME_SIZE,
                                   TALKBACK_GROUP_NAME_SIZE, TALKBACK_GROUP_NAME_SIZE, TALKBACK_GROUP_NAME_SIZE,
                                   NUMBER_OF_TALKBACK_GROUPS});
    StartExternalInputSwitching();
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
        Fill(table, NUMBER_OF_INPUTS, muted);
    }
    for (sAudioSource* table :
         {mMonoGroupExternalInputSource, mMonoAuxExternalInputSource, mMonoMatrixExternalInputSource,
          mMonoGroupInsertReturnSource, mMonoAuxInsertReturnSource, mMonoMatrixInsertReturnSource})
    {
        Fill(table, NUMBER_OF_MONO_GROUPS, muted);
    }
    for (sAudioSource* table :
         {mStereoGroupExternalInputSource, mStereoAuxExternalInputSource, mStereoMatrixExternalInputSource,
          mStereoGroupInsertReturnSource, mStereoAuxInsertReturnSource, mStereoMatrixInsertReturnSource})
    {
        Fill(table, NUMBER_OF_STEREO_GROUPS, muted);
    }
    Fill(mMainExternalInputSource, NUMBER_OF_MAINS, muted);
    Fill(mMainInsertReturnSource, NUMBER_OF_MAINS, muted);
    Fill(mGVNXOutputSource, NUMBER_OF_GVNX_OUTPUTS, muted);
    mGVNXOutputSource[SURFACE_HEADPHONE_LEFT_GVNX_OUTPUT] = sAudioSource(SOURCE_PAFL_OUT, 0);
    mGVNXOutputSource[SURFACE_HEADPHONE_LEFT_GVNX_OUTPUT + 1] = sAudioSource(SOURCE_PAFL_OUT, 1);
    Fill(mQSnake1OutputSource, NUMBER_OF_QSNAKE_OUTPUTS, muted);
    Fill(mQSnake2OutputSource, NUMBER_OF_QSNAKE_OUTPUTS, muted);
    Fill(mPMXOutputSource, NUMBER_OF_PMX_OUTPUTS, muted);
    Fill(mTalkbackInputSource, 1, muted);
    Fill(mExternalTalkToPAFLSource, NUMBER_OF_EXTERNAL_TALK_TO_PAFL, muted);
    Fill(mDynamicsUnitInputSource, NUMBER_OF_DYNAMICS_INPUTS, muted);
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

// The channels take their feeding source; the source switching itself comes
// with sources A-D and the virtual sound check.
void cChannelMapper::ConfigureInputPatchBay()
{
    const UWORD first = UWORD(GetChannelMapIndex(PORT_INPUT_PROCESSOR) + INPUT_CHANNEL_INPUTS);
    for (int i = 0; i < NUMBER_OF_INPUTS; ++i)
    {
        const UBYTE input = UBYTE(i);
        const sAudioSource& source =
            VirtualInputActive(input) ? mVirtualInputSource[i] : GetActiveInputChannelSource(input);
        ConfigurePatchBay(source, UWORD(first + i), 0, false);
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
    if (sourceMethod == DYNAMICS_UNIT_PATCH_METHOD)
    {
        PrepareSyncReply(mReplyMessage, connectionId, handle, method, PATCH_ENTRY_LENGTH * NUMBER_OF_DYNAMICS_INPUTS);
        for (int unit = 0; unit < NUMBER_OF_DYNAMICS_INPUTS; ++unit)
        {
            mReplyMessage.SetDataBufferUBYTE(UBYTE(mDynamicsUnitInputSource[unit].mSourceType),
                                             PATCH_ENTRY_LENGTH * unit);
            mReplyMessage.SetDataBufferUWORD(mDynamicsUnitInputSource[unit].mSourceNumber,
                                             PATCH_ENTRY_LENGTH * unit + 1);
        }
        SyscallSendMessage(mReplyMessage);
        return;
    }
    if (sourceMethod == TALKBACK_ACTIVE_METHOD)
    {
        PrepareSyncReply(mReplyMessage, connectionId, handle, method, 1);
        mReplyMessage.SetDataBufferUBYTE(0, 0);
        SyscallSendMessage(mReplyMessage);
        return;
    }
    const int input = sourceMethod - VIRTUAL_SOUND_CHECK_STATE_METHOD;
    if (input < 0 || input >= NUMBER_OF_INPUTS)
    {
        cChannelMapperBase::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    mReplyMessage.mConnectionId = connectionId;
    mReplyMessage.mDestination = handle;
    mReplyMessage.mMethod = method;
    mReplyMessage.SetLength(1);
    mReplyMessage.SetDataBufferUBYTE(VirtualInputActive(static_cast<UBYTE>(input)) ? 1 : 0, 0);
    SyscallSendMessage(mReplyMessage);
}

void cChannelMapper::NewMixerConfiguration()
{
    if (!gKRIdentification)
    {
        return;
    }
    const sMixerConfigurationSettings settings = gKRIdentification->GetMixerConfiguration();
    const bool mainsBecameStereo = !mMixerConfiguration.mMainsStereo && settings.mMainsStereo;
    const bool mainsChanged = mainsBecameStereo && ValidateStereoMains(settings);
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

    ScheduleExternalInputSwitching();

    ConfigureRackInputPatchBay();
    ActOnStereoMainsValidation(mainsChanged);
    CheckForLongReturnsSendsAndInsertedFX();
    SetInsertAssignments();
}

void cChannelMapper::NewInputStereoConfiguration()
{
    if (gKRIdentification)
    {
        mInputStereoConfiguration = gKRIdentification->GetInputConfiguration().mIPStereoConfigurationData;
    }
}

void cChannelMapper::EntrypointMessage(cTVNetMessage& message)
{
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
        const eChannelStripType types[] = {MONO_GROUP_CHANNEL,   STEREO_GROUP_CHANNEL, MONO_AUX_CHANNEL,
                                           STEREO_AUX_CHANNEL,   MAIN_CHANNEL,         MONO_MATRIX_CHANNEL,
                                           STEREO_MATRIX_CHANNEL};
        const int sizes[] = {NUMBER_OF_MONO_GROUPS,    NUMBER_OF_STEREO_GROUPS, NUMBER_OF_MONO_AUXES,
                             NUMBER_OF_STEREO_AUXES,   NUMBER_OF_MAINS,         NUMBER_OF_MONO_MATRICES,
                             NUMBER_OF_STEREO_MATRICES};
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

// While talk or the signal generator hold a mix's external input they own
// its router slot; until they come, every mix is patched.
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

// Statuses before version 4 carry the legacy mono form, which comes with the
// status recall; messages always carry the stereo form.
bool cChannelMapper::ExternalTalkToPAFLPatch(const cTVNetMessage& message, UWORD& position, UBYTE /*version*/)
{
    const UWORD first = UWORD(GetChannelMapIndex(PORT_MONITOR_PROCESSOR) + MONITOR_EXTERNAL_TALK_TO_PAFL);
    bool anyChanged = false;
    for (int k = 0; k < NUMBER_OF_EXTERNAL_TALK_TO_PAFL; ++k)
    {
        const sAudioSource source = ReadSource(message, position);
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
