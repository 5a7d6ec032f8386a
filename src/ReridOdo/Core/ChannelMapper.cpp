#include "ReridOdo/Core/ChannelMapper.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/CoeffLookup.h"
#include "ReridOdo/Core/KRIdentification.h"
#include "ReridOdo/Core/OutputPolarity.h"
#include "ReridOdo/Core/StorageBlockReservation.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

#include <QMutexLocker>

namespace
{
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
constexpr int RTA_INPUT_RIGHT_OFFSET = 8;
constexpr int INPUTS_PER_RTA = 4;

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
} // namespace

cChannelMapper::cChannelMapper(cNonVolatileStorageManager& storage, cAudioCoreRX* audioCore,
                               cQSnakeStatusManager* qsnakeStatus, cQSnakeStatusManager** qsnakeStatusList,
                               const cReridOdoSceneSafesOrRecallFilter& updateFilter)
    : cChannelMapperBase("Channel Mapper", NUMBER_OF_PARAMETERS, false), mAudioCore(audioCore),
      mQSnakeStatus(qsnakeStatus), mQSnakeStatusList(qsnakeStatusList), mUpdateFilter(updateFilter)
{
    {
        QMutexLocker lock(&mCoeffRAMMutex);
        // The router multiplies by unity unless a trim says otherwise; entry 1
        // is the inverted unity of polarity-inverted outputs.
        const ULONG unity = COEFF_LOOKUP.GetCoeffS4d27(0);
        for (sCoefficient& coefficient : mCoeffRAM)
        {
            coefficient.mValue = unity;
            coefficient.mChanged = true;
        }
        mCoeffRAM[1].mValue = static_cast<ULONG>(-static_cast<qint64>(unity));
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
    if (!storage.AreSentinelsCorrect(mFirstSentinel, FIRST_SENTINEL, mSecondSentinel, SECOND_SENTINEL,
                                     "Channel Mapper"))
    {
        ConfigureDefaultMap();
        *mFirstSentinel = FIRST_SENTINEL;
        *mSecondSentinel = SECOND_SENTINEL;
    }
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
    if (gKRIdentification)
    {
        mMixerConfiguration = gKRIdentification->GetMixerConfiguration();
    }
}

void cChannelMapper::NewInputStereoConfiguration()
{
    if (gKRIdentification)
    {
        mInputStereoConfiguration = gKRIdentification->GetInputConfiguration().mIPStereoConfigurationData;
    }
}

void cChannelMapper::ConfigureRTAInputs(UBYTE first, sAudioSource& left, sAudioSource& right)
{
    if (first > RTA_INPUT_RIGHT_OFFSET - INPUTS_PER_RTA)
    {
        TRACE_ERROR("RTA input out-of-range %d", first);
        return;
    }
    for (int j = first; j < first + INPUTS_PER_RTA; ++j)
    {
        mRTAInputSource[j] = left;
        mRTAInputSource[j + RTA_INPUT_RIGHT_OFFSET] = right;
    }
}

const sAudioSource& cChannelMapper::GetRTAInputSource(UBYTE index) const
{
    return index < NUMBER_OF_RTA_INPUTS ? mRTAInputSource[index] : NoSource();
}

void cChannelMapper::SetTrim(int address, GAIN trim)
{
    QMutexLocker lock(&mCoeffRAMMutex);
    const ULONG coefficient = COEFF_LOOKUP.GetCoeffS4d27(trim);
    if (mCoeffRAM[address].mValue == coefficient)
    {
        return;
    }
    mCoeffRAM[address].mValue = coefficient;
    mCoeffRAM[address + 1].mValue = static_cast<ULONG>(-static_cast<qint64>(coefficient));
    mCoeffRAM[address].mChanged = true;
    mCoeffRAM[address + 1].mChanged = true;
    mCoeffRAMChanged = true;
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

ULONG cChannelMapper::GetCoefficient(UWORD address) const
{
    QMutexLocker lock(&mCoeffRAMMutex);
    return address < NUMBER_OF_COEFFICIENTS ? mCoeffRAM[address].mValue : 0;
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
    for (sCoefficient& coefficient : mCoeffRAM)
    {
        coefficient.mChanged = false;
    }
    mCoeffRAMChanged = false;
}

// The router's channel map comes with patching; until then there is no patch
// point to reprogram.
void cChannelMapper::NewLocalOutputPolarity(UBYTE /*output*/) {}

void cChannelMapper::NewQSnake1Polarity(UBYTE /*output*/) {}

void cChannelMapper::NewQSnake2Polarity(UBYTE /*output*/) {}

void cChannelMapper::NewQSnakePortBPolarity(UBYTE /*slot*/, UBYTE /*output*/) {}

// The dynamics units' audio inputs and their key inputs.

namespace
{
// Where the key sources of each channel type lie in the channel map: the
// fourth tap of an input channel or of a mix.
constexpr UBYTE INPUT_KEY_PORT = 1;
constexpr UWORD INPUT_KEY_BASE = 1536;
constexpr int INPUT_KEY_CHANNELS = 128;
constexpr UBYTE MIX_KEY_PORT = 2;
constexpr UWORD MIX_KEY_BASE = 640;
constexpr int MIX_KEY_CHANNELS = 64;
} // namespace

void cChannelMapper::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod == DYNAMICS_UNIT_PATCH_METHOD)
    {
        if (DynamicsUnitPatch(message))
        {
            InformOtherObjects(message);
        }
        return;
    }
    cChannelMapperBase::EntrypointMessage(message);
}

bool cChannelMapper::DynamicsUnitPatch(const cTVNetMessage& message)
{
    if (!HasParameterData(message, PATCH_ENTRY_LENGTH * NUMBER_OF_DYNAMICS_INPUTS, GetName()))
    {
        return false;
    }
    for (int unit = 0; unit < NUMBER_OF_DYNAMICS_INPUTS; ++unit)
    {
        const sAudioSource source(eAudioSourceType(message.GetDataBufferUBYTE(PATCH_ENTRY_LENGTH * unit)),
                                  message.GetDataBufferUWORD(PATCH_ENTRY_LENGTH * unit + 1));
        mDynamicsUnitInputSource[unit] = source;
    }
    return true;
}

const sAudioSource& cChannelMapper::GetDynamicsUnitInputSource(UBYTE unit) const
{
    return unit < NUMBER_OF_DYNAMICS_INPUTS ? mDynamicsUnitInputSource[unit] : NoSource();
}

void cChannelMapper::SetDynamicsSideChainSelect(unsigned char unit, bool stereo, eAudioChannelType type,
                                                unsigned char number)
{
    UBYTE port = 0;
    UWORD base = 0;
    int channels = 0;
    switch (type)
    {
    case AUDIO_CHANNEL_TYPE_INPUT:
        port = INPUT_KEY_PORT;
        base = INPUT_KEY_BASE;
        channels = INPUT_KEY_CHANNELS;
        break;
    case AUDIO_CHANNEL_TYPE_MIX:
        port = MIX_KEY_PORT;
        base = MIX_KEY_BASE;
        channels = MIX_KEY_CHANNELS;
        break;
    default:
        TRACE_ERROR(
            "SetSideChainSelect called using target eAudioChannelType of %d, which is unsupported as a sidechain",
            int(type));
        return;
    }
    if (unit >= NUMBER_OF_DYNAMICS_INPUTS)
    {
        TRACE_ERROR("Dynamics unit out of range: %d", unit);
        return;
    }
    if (number >= channels)
    {
        TRACE_ERROR("Source number out of range, InputSource.mPortNumber = %d, TargetChannelNumber = %d, "
                    "InputSource.mNumberOfElements = %d",
                    port, number, channels);
        return;
    }
    SetDynamicsKeyInput(unit, false, {port, UWORD(base + number)});
    if (stereo && number + 1 >= channels)
    {
        TRACE_ERROR("Source number out of range, InputSource.mPortNumber = %d, TargetChannelNumber = %d, "
                    "InputSource.mNumberOfElements = %d",
                    port, number, channels);
        return;
    }
    SetDynamicsKeyInput(unit, true, {port, UWORD(base + number + (stereo ? 1 : 0))});
}

void cChannelMapper::SetDynamicsKeyInput(UBYTE unit, bool second, const sDynamicsKeyInput& input)
{
    QMutexLocker lock(&mDynamicsKeyMutex);
    sDynamicsKeyInput& entry = mDynamicsKeyInputs[second ? 1 : 0][unit];
    if (entry != input)
    {
        entry = input;
        mDynamicsKeyInputsChanged = true;
    }
}

cChannelMapper::sDynamicsKeyInput cChannelMapper::GetDynamicsKeyInput(UBYTE unit, bool second) const
{
    QMutexLocker lock(&mDynamicsKeyMutex);
    return mDynamicsKeyInputs[second ? 1 : 0][unit];
}

bool cChannelMapper::AreDynamicsKeyInputsChanged() const
{
    QMutexLocker lock(&mDynamicsKeyMutex);
    return mDynamicsKeyInputsChanged;
}

void cChannelMapper::AcknowledgeDynamicsKeyInputs()
{
    QMutexLocker lock(&mDynamicsKeyMutex);
    mDynamicsKeyInputsChanged = false;
}
