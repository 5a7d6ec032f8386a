#include "ReridOdo/Core/ReridOdoMIDIManager.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/AudioCoreRX.h"
#include "ReridOdo/Core/DCALevelsAndMutes.h"
#include "ReridOdo/Core/FXMixer.h"
#include "ReridOdo/Core/FXMixerDriver.h"
#include "ReridOdo/Core/FXSendMixer.h"
#include "ReridOdo/Core/FXSendMixerDriver.h"
#include "ReridOdo/Core/HighPassFilter.h"
#include "ReridOdo/Core/InputChannel.h"
#include "ReridOdo/Core/InputMixer.h"
#include "ReridOdo/Core/InputMixerDriver.h"
#include "ReridOdo/Core/KRIdentification.h"
#include "ReridOdo/Core/MixChannel.h"
#include "ReridOdo/Core/MixMixer.h"
#include "ReridOdo/Core/MixMixerDriver.h"
#include "ReridOdo/Core/ParametricEQUnit.h"
#include "ReridOdo/Core/ReridOdoMicPreDriver.h"
#include "ReridOdo/Core/ReridOdoQSnakeAnalogueInputDriver.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
constexpr UBYTE NOTE_ON = 0x90;
constexpr UBYTE CONTROL_CHANGE = 0xB0;
constexpr UBYTE PROGRAM_CHANGE = 0xC0;
constexpr UBYTE PITCH_BEND = 0xE0;
constexpr UBYTE TIMING_CLOCK = 0xF8;
constexpr UBYTE CC_BANK_SELECT = 0;
constexpr UBYTE CC_DATA_ENTRY = 6;
constexpr UBYTE CC_DATA_ENTRY_LSB = 38;
constexpr UBYTE CC_NRPN_LSB = 98;
constexpr UBYTE CC_NRPN_MSB = 99;
constexpr UBYTE NRPN_LEVEL = 23;
constexpr UBYTE NRPN_MAIN_ON = 24;
constexpr UBYTE NRPN_PREAMP_GAIN = 25;
constexpr UBYTE NRPN_PEQ_FIRST = 26;
constexpr UBYTE NRPN_PEQ_LAST = 41;
constexpr UBYTE NRPN_HPF_FREQUENCY = 48;
constexpr UBYTE NRPN_HPF_BYPASSED = 49;
constexpr UBYTE NRPN_DCA_ASSIGN = 64;
constexpr UBYTE MUTED_VELOCITY = 127;
constexpr UBYTE UNMUTED_VELOCITY = 63;
constexpr int NUMBER_OF_MIC_PRE_SOCKETS = 64;

constexpr UBYTE SYSEX_NAME_REPORT = 2;
constexpr int NAME_LENGTH = 8;

qint64 SystemMilliseconds()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// Every data byte that leaves stays a data byte.
UBYTE DataByte(int value)
{
    return UBYTE(std::clamp(value, 0, 127));
}

cInputMixer* InputMixerOf(cAudioCoreRX* audioCore)
{
    return audioCore && audioCore->GetInputMixer() ? audioCore->GetInputMixer()->GetInputMixer() : nullptr;
}

cFXMixer* FXMixerOf(cAudioCoreRX* audioCore)
{
    return audioCore && audioCore->GetFXMixer() ? audioCore->GetFXMixer()->GetFXMixer() : nullptr;
}

cFXSendMixer* FXSendMixerOf(cAudioCoreRX* audioCore)
{
    return audioCore && audioCore->GetFXSendMixer() ? audioCore->GetFXSendMixer()->GetFXSendMixer() : nullptr;
}

cMixMixer* MixMixerOf(cAudioCoreRX* audioCore)
{
    return audioCore && audioCore->GetMixMixer() ? audioCore->GetMixMixer()->GetMixMixer() : nullptr;
}

cDCALevelsAndMutes* DCAOf(cAudioCoreRX* audioCore)
{
    return audioCore ? audioCore->GetDCALevelsAndMutes() : nullptr;
}

} // namespace

cReridOdoMIDIManager::cReridOdoMIDIManager(const char* name, cAudioCoreRX* audioCore,
                                           cNonVolatileStorageManager& storage)
    : cMIDIManager(name, nullptr, NUMBER_OF_PARAMETERS), mAudioCore(audioCore), mNow(SystemMilliseconds)
{
    if (gKRIdentification)
    {
        mConfig = gKRIdentification->GetMixerConfiguration();
    }
    SetAsMainMIDIManager();

    mFirstSentinel = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mStoredChannel = static_cast<UBYTE*>(storage.AllocateBBSRAM(sizeof(UBYTE)));
    mSecondSentinel = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(mFirstSentinel, SENTINEL_BEGINNING, mSecondSentinel, SENTINEL_END, GetName()) ||
        *mStoredChannel > HIGHEST_BASE_CHANNEL)
    {
        *mFirstSentinel = SENTINEL_BEGINNING;
        *mStoredChannel = DEFAULT_CHANNEL;
        *mSecondSentinel = SENTINEL_END;
    }
    mMIDIChannel = *mStoredChannel;
}

cReridOdoMIDIManager::~cReridOdoMIDIManager()
{
    Unregister();
    cInputMixer* mixer = InputMixerOf(mAudioCore);
    if (mixer && mixer->GetMIDIManager() == this)
    {
        mixer->SetMIDIManager(nullptr);
    }
    cDCALevelsAndMutes* dca = DCAOf(mAudioCore);
    if (dca && dca->GetMIDIManager() == this)
    {
        dca->SetMIDIManager(nullptr);
    }
    cMixMixer* mixMixer = MixMixerOf(mAudioCore);
    if (mixMixer && mixMixer->GetMIDIManager() == this)
    {
        mixMixer->SetMIDIManager(nullptr);
    }
    cFXSendMixer* sends = FXSendMixerOf(mAudioCore);
    if (sends && sends->GetMIDIManager() == this)
    {
        sends->SetMIDIManager(nullptr);
    }
    cFXMixer* returns = FXMixerOf(mAudioCore);
    if (returns && returns->GetMIDIManager() == this)
    {
        returns->SetMIDIManager(nullptr);
    }
    if (mAudioCore && mAudioCore->GetReridOdoMIDIManager() == this)
    {
        mAudioCore->SetReridOdoMIDIManager(nullptr);
    }
}

void cReridOdoMIDIManager::SetAsMainMIDIManager()
{
    if (cInputMixer* mixer = InputMixerOf(mAudioCore))
    {
        mixer->SetMIDIManager(this);
    }
    if (cDCALevelsAndMutes* dca = DCAOf(mAudioCore))
    {
        dca->SetMIDIManager(this);
    }
    if (cMixMixer* mixer = MixMixerOf(mAudioCore))
    {
        mixer->SetMIDIManager(this);
    }
    if (cFXSendMixer* sends = FXSendMixerOf(mAudioCore))
    {
        sends->SetMIDIManager(this);
    }
    if (cFXMixer* returns = FXMixerOf(mAudioCore))
    {
        returns->SetMIDIManager(this);
    }
    if (mAudioCore)
    {
        mAudioCore->SetReridOdoMIDIManager(this);
    }
}

void cReridOdoMIDIManager::CreateAssignments(const char* sceneManagerName)
{
    // Both ways: role 0's recalls arrive on 0x1004, and the scene manager
    // subscribes to 0x1004 to hear program changes as recall requests.
    QueueLinkCommand(sceneManagerName, PARAMETER_BASE, "MIDI Manager", PARAMETER_SCENE, false, true, true);
}

const sMixerConfigurationSettings& cReridOdoMIDIManager::Config() const
{
    return gKRIdentification ? gKRIdentification->GetMixerConfiguration() : mConfig;
}

// Messages

void cReridOdoMIDIManager::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case PARAMETER_SCENE:
        CurrentSceneNumber(message);
        break;
    case PARAMETER_MIDI_CHANNEL:
        SetMIDIChannelNumber(message);
        InformOtherObjects(message);
        break;
    default:
        cMIDIManager::EntrypointMessage(message);
        break;
    }
}

void cReridOdoMIDIManager::SetMIDIChannelNumber(const cTVNetMessage& message)
{
    if (message.GetLength() < 1)
    {
        TRACE_ERROR("%s: short MIDI channel message", GetName());
        return;
    }
    UBYTE channel = message.GetDataBufferUBYTE(0);
    if (channel > HIGHEST_BASE_CHANNEL)
    {
        TRACE_ERROR("MIDI Channel Out of range");
        channel = 0;
    }
    mMIDIChannel = channel;
    StoreChannel();
}

void cReridOdoMIDIManager::StoreChannel()
{
    *mStoredChannel = mMIDIChannel;
}

void cReridOdoMIDIManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (sourceMethod != PARAMETER_TEMPO)
    {
        cMIDIManager::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    PrepareSyncReply(mReplyMessage, connectionId, handle, method, 2);
    mReplyMessage.SetDataBufferUWORD(mTempo, 0);
    SyscallSendMessage(mReplyMessage);
}

void cReridOdoMIDIManager::ActionTick()
{
    cMIDIManager::ActionTick();
    UpdateSettingsFromMIDI();
}

bool cReridOdoMIDIManager::MIDIChannelIsValid(UBYTE status) const
{
    const int channel = GetMIDIChannel(status);
    return channel >= mMIDIChannel && channel <= mMIDIChannel + 4;
}

// The strip map

sChannelStripKey cReridOdoMIDIManager::GetChannelStripKey(UBYTE channel, UBYTE note) const
{
    const int offset = int(channel) - mMIDIChannel;
    if (offset < 0 || offset > 4 || note > 127)
    {
        return {};
    }
    if (offset == 0)
    {
        return {INPUT_CHANNEL, note};
    }
    if (offset <= 3)
    {
        static constexpr eChannelStripType MONO[] = {MONO_GROUP_CHANNEL, MONO_AUX_CHANNEL, MONO_MATRIX_CHANNEL};
        static constexpr eChannelStripType STEREO[] = {STEREO_GROUP_CHANNEL, STEREO_AUX_CHANNEL, STEREO_MATRIX_CHANNEL};
        if (note < 64)
        {
            return {MONO[offset - 1], note};
        }
        if (note < 96)
        {
            return {STEREO[offset - 1], UBYTE(note - 64)};
        }
        return {};
    }
    if (note < 16)
    {
        return {MONO_FX_SEND_CHANNEL, note};
    }
    if (note < 32)
    {
        return {STEREO_FX_SEND_CHANNEL, UBYTE(note - 16)};
    }
    if (note < 48)
    {
        return {FX_RETURN_CHANNEL, UBYTE(note - 32)};
    }
    if (note < 54)
    {
        return {MAIN_CHANNEL, UBYTE(note - 48)};
    }
    if (note < 86)
    {
        return {DCA_CHANNEL, UBYTE(note - 54)};
    }
    return {};
}

bool cReridOdoMIDIManager::IsMix(eChannelStripType type) const
{
    switch (type)
    {
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
    case MAIN_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        return true;
    default:
        return false;
    }
}

bool cReridOdoMIDIManager::ChannelIsValid(const sChannelStripKey& key) const
{
    const eChannelStripType type = key.mChannelStripType;
    if (type == INPUT_CHANNEL)
    {
        return key.mChannelStripTypeNumber < NUMBER_OF_INPUTS;
    }
    if (type == FX_RETURN_CHANNEL || type == DCA_CHANNEL)
    {
        return key.mChannelStripTypeNumber < NUMBER_OF_DCAS;
    }
    return IsMix(type) && Config().DoesMixChannelExist(key);
}

UBYTE cReridOdoMIDIManager::BusOf(const sChannelStripKey& key) const
{
    return Config().GetBusNumberForMix(key);
}

sChannelStripKey cReridOdoMIDIManager::GetPairedMainChannel(const sChannelStripKey& key) const
{
    if (key.mChannelStripType != MAIN_CHANNEL)
    {
        TRACE_ERROR("Asking for paired main for a channel that isn't a main");
        return {};
    }
    const UBYTE main = key.mChannelStripTypeNumber;
    if (!Config().mMainsStereo || main == 2 || main == 3 || main > 5)
    {
        return {};
    }
    return {MAIN_CHANNEL, UBYTE(main % 2 == 0 ? main + 1 : main - 1)};
}

UBYTE cReridOdoMIDIManager::GetMIDIChannelForChannelType(eChannelStripType type) const
{
    switch (type)
    {
    case INPUT_CHANNEL:
        return mMIDIChannel;
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
        return UBYTE(mMIDIChannel + 1);
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
        return UBYTE(mMIDIChannel + 2);
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        return UBYTE(mMIDIChannel + 3);
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
    case MAIN_CHANNEL:
    case FX_RETURN_CHANNEL:
    case DCA_CHANNEL:
        return UBYTE(mMIDIChannel + 4);
    default:
        TRACE_ERROR("Trying to get MIDI channel for an invalid MIDI Channel: %d", int(type));
        return 0;
    }
}

UBYTE cReridOdoMIDIManager::GetNoteNumberForChannel(const sChannelStripKey& key) const
{
    const int number = key.mChannelStripTypeNumber;
    switch (key.mChannelStripType)
    {
    case INPUT_CHANNEL:
    case MONO_GROUP_CHANNEL:
    case MONO_AUX_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case MONO_FX_SEND_CHANNEL:
        return DataByte(number);
    case STEREO_GROUP_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        return DataByte(number + 64);
    case STEREO_FX_SEND_CHANNEL:
        return DataByte(number + 16);
    case MAIN_CHANNEL:
        return DataByte(number + 48);
    case FX_RETURN_CHANNEL:
        return DataByte(number + 32);
    case DCA_CHANNEL:
        return DataByte(number + 54);
    default:
        TRACE_ERROR("Trying to get note number for an invalid MIDI Channel: %d", int(key.mChannelStripType));
        return 0;
    }
}

// Incoming control

void cReridOdoMIDIManager::RecordChanged()
{
    mChangesPending = true;
}

bool cReridOdoMIDIManager::ProcessNoteOn(UBYTE channel, UBYTE note, UBYTE velocity)
{
    const sChannelStripKey key = GetChannelStripKey(channel, note);
    if (!ChannelIsValid(key))
    {
        return false;
    }
    if (velocity == 0)
    {
        return true;
    }
    const UBYTE muted = velocity > 63 ? 1 : 0;
    const UBYTE number = key.mChannelStripTypeNumber;
    switch (key.mChannelStripType)
    {
    case INPUT_CHANNEL:
        mInputMute.Record(number, muted);
        break;
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
        mFXSendMute.Record(Config().GetFXNumberFromChannelStripKey(key) % NUMBER_OF_FX, muted);
        break;
    case FX_RETURN_CHANNEL:
        if (number >= NUMBER_OF_FX)
        {
            return false;
        }
        mFXReturnMute.Record(number, muted);
        break;
    case DCA_CHANNEL:
        mDCAMute.Record(number, muted);
        break;
    case MAIN_CHANNEL:
    {
        const sChannelStripKey pair = GetPairedMainChannel(key);
        if (pair.mChannelStripType == MAIN_CHANNEL)
        {
            mMixMute.Record(BusOf(pair) % NUMBER_OF_MIXES, muted);
        }
        mMixMute.Record(BusOf(key) % NUMBER_OF_MIXES, muted);
        break;
    }
    default:
        mMixMute.Record(BusOf(key) % NUMBER_OF_MIXES, muted);
        break;
    }
    RecordChanged();
    return true;
}

bool cReridOdoMIDIManager::ProcessControlChange(UBYTE channel, UBYTE controller, UBYTE value, bool offNode)
{
    sNRPNRegisters& nrpn = mNRPN[offNode ? 1 : 0];
    switch (controller)
    {
    case CC_BANK_SELECT:
        if (value >= MAX_NUMBER_BANK_SELECTS)
        {
            return false;
        }
        mBank = value;
        return true;
    case CC_NRPN_MSB:
        nrpn.mNote = value;
        return true;
    case CC_NRPN_LSB:
        nrpn.mParameter = value;
        return true;
    case CC_DATA_ENTRY:
        return NewParameterValueMSB(value, nrpn.mParameter, channel, nrpn.mNote);
    case CC_DATA_ENTRY_LSB:
        return (nrpn.mParameter == NRPN_LEVEL || nrpn.mParameter == NRPN_MAIN_ON ||
                nrpn.mParameter == NRPN_PREAMP_GAIN || nrpn.mParameter == NRPN_DCA_ASSIGN) &&
               ChannelIsValid(GetChannelStripKey(channel, nrpn.mNote));
    default:
        return false;
    }
}

bool cReridOdoMIDIManager::NewParameterValueMSB(UBYTE value, UBYTE parameter, UBYTE channel, UBYTE note)
{
    const sChannelStripKey key = GetChannelStripKey(channel, note);
    if (parameter == NRPN_PREAMP_GAIN)
    {
        ForwardMicPreMessage(channel, note, value);
        return false;
    }
    if (!ChannelIsValid(key))
    {
        return false;
    }
    switch (parameter)
    {
    case NRPN_LEVEL:
        return MainGainMSB(value, key);
    case NRPN_MAIN_ON:
        return MainAssignMSB(value, key);
    case NRPN_HPF_FREQUENCY:
    case NRPN_HPF_BYPASSED:
        if (key.mChannelStripType != INPUT_CHANNEL)
        {
            return false;
        }
        if (parameter == NRPN_HPF_FREQUENCY)
        {
            mInputHPFFreq.Record(key.mChannelStripTypeNumber, value);
        }
        else
        {
            mInputHPFBypassed.Record(key.mChannelStripTypeNumber, value < 64 ? 1 : 0);
        }
        RecordChanged();
        return true;
    case NRPN_DCA_ASSIGN:
        return DCAAssignMSB(value, key);
    default:
        if (parameter >= NRPN_PEQ_FIRST && parameter <= NRPN_PEQ_LAST)
        {
            return PEQParameter(UBYTE(parameter - NRPN_PEQ_FIRST), value, key);
        }
        return false;
    }
}

bool cReridOdoMIDIManager::MainGainMSB(UBYTE value, const sChannelStripKey& key)
{
    const UBYTE number = key.mChannelStripTypeNumber;
    switch (key.mChannelStripType)
    {
    case INPUT_CHANNEL:
        mInputLevel.Record(number, value);
        break;
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
        mFXSendLevel.Record(Config().GetFXNumberFromChannelStripKey(key) % NUMBER_OF_FX, value);
        break;
    case FX_RETURN_CHANNEL:
        if (number >= NUMBER_OF_FX)
        {
            return false;
        }
        mFXReturnLevel.Record(number, value);
        break;
    case DCA_CHANNEL:
        if (number >= NUMBER_OF_DCA_LEVELS)
        {
            return false;
        }
        mDCALevel.Record(number, value);
        break;
    case MAIN_CHANNEL:
    {
        const sChannelStripKey pair = GetPairedMainChannel(key);
        if (pair.mChannelStripType == MAIN_CHANNEL)
        {
            mMixLevel.Record(BusOf(pair) % NUMBER_OF_MIXES, value);
        }
        mMixLevel.Record(BusOf(key) % NUMBER_OF_MIXES, value);
        break;
    }
    default:
        mMixLevel.Record(BusOf(key) % NUMBER_OF_MIXES, value);
        break;
    }
    RecordChanged();
    return true;
}

bool cReridOdoMIDIManager::MainAssignMSB(UBYTE value, const sChannelStripKey& key)
{
    const UBYTE on = value > 63 ? 1 : 0;
    const UBYTE number = key.mChannelStripTypeNumber;
    switch (key.mChannelStripType)
    {
    case INPUT_CHANNEL:
        mInputMainOn.Record(number, on);
        break;
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
        mMixMainOn.Record(BusOf(key) % NUMBER_OF_MIXES, on);
        break;
    case FX_RETURN_CHANNEL:
        if (number >= NUMBER_OF_FX)
        {
            return false;
        }
        mFXReturnMainOn.Record(number, on);
        break;
    default:
        return false;
    }
    RecordChanged();
    return true;
}

bool cReridOdoMIDIManager::DCAAssignMSB(UBYTE value, const sChannelStripKey& key)
{
    const bool assigned = value > 63;
    const int dca = assigned ? value - 64 : value;
    // The tables hold 32 DCAs a strip; a larger number addresses nothing.
    if (dca >= NUMBER_OF_DCAS)
    {
        TRACE_ERROR("MIDI DCA assignment to DCA %d out of range", dca);
        return true;
    }
    const UBYTE number = key.mChannelStripTypeNumber;
    switch (key.mChannelStripType)
    {
    case INPUT_CHANNEL:
        mInputDCA.Record(size_t(number * NUMBER_OF_DCAS + dca), assigned);
        break;
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
        mFXSendDCA.Record(size_t((Config().GetFXNumberFromChannelStripKey(key) % NUMBER_OF_FX) * NUMBER_OF_DCAS + dca),
                          assigned);
        break;
    case FX_RETURN_CHANNEL:
        if (number >= NUMBER_OF_FX)
        {
            return false;
        }
        mFXReturnDCA.Record(size_t(number * NUMBER_OF_DCAS + dca), assigned);
        break;
    case DCA_CHANNEL:
        return false;
    case MAIN_CHANNEL:
    {
        const sChannelStripKey pair = GetPairedMainChannel(key);
        if (pair.mChannelStripType == MAIN_CHANNEL)
        {
            mMixDCA.Record(size_t((BusOf(pair) % NUMBER_OF_MIXES) * NUMBER_OF_DCAS + dca), assigned);
        }
        mMixDCA.Record(size_t((BusOf(key) % NUMBER_OF_MIXES) * NUMBER_OF_DCAS + dca), assigned);
        break;
    }
    default:
        mMixDCA.Record(size_t((BusOf(key) % NUMBER_OF_MIXES) * NUMBER_OF_DCAS + dca), assigned);
        break;
    }
    RecordChanged();
    return true;
}

bool cReridOdoMIDIManager::PEQParameter(UBYTE parameter, UBYTE value, const sChannelStripKey& key)
{
    const UBYTE number = key.mChannelStripTypeNumber;
    switch (key.mChannelStripType)
    {
    case INPUT_CHANNEL:
        mInputPEQ.Record(size_t(number * PEQ_VALUES + parameter), value);
        break;
    case FX_RETURN_CHANNEL:
        if (number >= NUMBER_OF_FX)
        {
            return false;
        }
        mFXReturnPEQ.Record(size_t(number * PEQ_VALUES + parameter), value);
        break;
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
    case MAIN_CHANNEL:
        mMixPEQ.Record(size_t((BusOf(key) % NUMBER_OF_MIXES) * PEQ_VALUES + parameter), value);
        break;
    default:
        return false;
    }
    RecordChanged();
    return true;
}

void cReridOdoMIDIManager::ForwardMicPreMessage(UBYTE channel, UBYTE note, UBYTE value)
{
    Send({CONTROL_CHANGE | channel, CC_NRPN_MSB, note, CC_NRPN_LSB, NRPN_PREAMP_GAIN, CC_DATA_ENTRY, value});
}

bool cReridOdoMIDIManager::ProcessProgramChange(UBYTE program)
{
    const int scene = mBank * MAX_SCENES_PER_BANK + program;
    if (scene >= NUMBER_OF_SCENES)
    {
        return true;
    }
    PrepareInformMessage(mOutMessage, PARAMETER_SCENE, 3);
    mOutMessage.SetDataBufferUWORD(UWORD(scene), 0);
    mOutMessage.SetDataBufferUBYTE(1, 2);
    InformOtherObjects(mOutMessage);
    return true;
}

bool cReridOdoMIDIManager::ProcessPitchChange(UBYTE channel, UBYTE lsb, UBYTE msb)
{
    if (channel != mMIDIChannel)
    {
        return false;
    }
    const UWORD gain = UWORD(int(float(msb) / 127.0f * 14080.0f + 1280.0f));
    UBYTE socket = lsb;
    if (cAnalogueInputDriverBase* driver = PreampDriver(socket))
    {
        driver->MIDISetGain(socket, GAIN(gain));
    }
    return true;
}

cAnalogueInputDriverBase* cReridOdoMIDIManager::PreampDriver(UBYTE& socket) const
{
    if (!mAudioCore)
    {
        return nullptr;
    }
    if (socket < NUMBER_OF_MIC_PRE_SOCKETS)
    {
        return mAudioCore->GetMicPreDriver();
    }
    socket = UBYTE(socket - NUMBER_OF_MIC_PRE_SOCKETS);
    return mAudioCore->GetQSnakeAnalogueInputs();
}

bool cReridOdoMIDIManager::SystemRealtime(UBYTE status)
{
    if (status == TIMING_CLOCK)
    {
        MidiTimingClock();
    }
    return cMIDIManager::SystemRealtime(status);
}

void cReridOdoMIDIManager::MidiTimingClock()
{
    const qint64 now = mNow();
    if (mClockCount < CLOCKS_PER_BEAT - 1)
    {
        mClockTimes.push_back(now);
        ++mClockCount;
        return;
    }
    const qint64 elapsed = now - mClockTimes.front();
    if (mClockCount == CLOCKS_PER_BEAT - 1)
    {
        mClockCount = CLOCKS_PER_BEAT;
    }
    else
    {
        mClockTimes.pop_front();
    }
    mClockTimes.push_back(now);
    // Clocks with no time between them give no tempo.
    if (elapsed <= 0)
    {
        return;
    }
    mTempo = UWORD(std::min(std::floor(ONE_MIN_IN_MS / double(elapsed) + 0.5), 65535.0));
    PrepareInformMessage(mOutMessage, PARAMETER_TEMPO, 2);
    mOutMessage.SetDataBufferUWORD(mTempo, 0);
    InformOtherObjects(mOutMessage);
}

// Applying the pending changes

UWORD cReridOdoMIDIManager::GainWordFromLevel(UBYTE level)
{
    return level == 0 ? 0 : UWORD(std::min<int>(level, 127) * 129 + 18944);
}

UBYTE cReridOdoMIDIManager::LevelFromGainWord(UWORD word)
{
    if (word == 0)
    {
        return 0;
    }
    if (word < 18945)
    {
        return 1;
    }
    if (word > 35327)
    {
        return 127;
    }
    return UBYTE((word - 18944) / 129);
}

void cReridOdoMIDIManager::UpdateSettingsFromMIDI()
{
    if (!mChangesPending)
    {
        return;
    }
    mChangesPending = false;
    ApplyInputs();
    ApplyMixes();
    ApplyDCAs();
    ApplyFX();
}

template <size_t N> void cReridOdoMIDIManager::ApplyPEQ(sPending<N>& table, int strip, cParametricEQUnit* peq)
{
    UBYTE value = 0;
    for (int p = 0; p < PEQ_VALUES; ++p)
    {
        if (table.Take(size_t(strip * PEQ_VALUES + p), value) && peq)
        {
            peq->MIDISetPEQParameter(UBYTE(p / 4), UBYTE(p % 4), value);
        }
    }
}

void cReridOdoMIDIManager::ApplyInputs()
{
    cInputMixer* mixer = InputMixerOf(mAudioCore);
    const sMixerConfigurationSettings& config = Config();
    UBYTE value = 0;
    for (int i = 0; i < NUMBER_OF_INPUTS; ++i)
    {
        const UBYTE input = UBYTE(i);
        if (mInputMute.Take(i, value) && mixer)
        {
            mixer->MIDISetMainMute(input, value != 0);
        }
        if (mInputLevel.Take(i, value) && mixer)
        {
            mixer->MIDISetMainGain(input, GainWordFromLevel(value));
        }
        for (int j = 0; j < NUMBER_OF_MIXES; ++j)
        {
            if (!mInputMixOn.Take(size_t(i * NUMBER_OF_MIXES + j), value) || !mixer)
            {
                continue;
            }
            const eChannelStripType type = config.GetChannelStripKeyFromMixNumber(UBYTE(j)).mChannelStripType;
            if (type == MONO_AUX_CHANNEL || type == STEREO_AUX_CHANNEL)
            {
                mixer->MIDISetInputAuxOn(input, UBYTE(j), value != 0);
            }
            else if (type == MONO_GROUP_CHANNEL || type == STEREO_GROUP_CHANNEL)
            {
                mixer->MIDISetInputGroupOn(input, UBYTE(j), value != 0);
            }
        }
        for (int d = 0; d < NUMBER_OF_DCAS; ++d)
        {
            if (mInputDCA.Take(size_t(i * NUMBER_OF_DCAS + d), value) && mixer)
            {
                mixer->MIDISetDCAGroupAssign(UBYTE(d), input, value != 0);
            }
        }
        if (mInputMainOn.Take(i, value) && mixer)
        {
            mixer->MIDISetMainOnSwitch(input, value != 0);
        }
        for (int j = 0; j < NUMBER_OF_MIXES; ++j)
        {
            if (mInputSendLevel.Take(size_t(i * NUMBER_OF_MIXES + j), value) && mixer)
            {
                mixer->MIDISetAuxGain(input, UBYTE(j), GainWordFromLevel(value));
            }
        }
        cInputChannel* channel = mAudioCore ? mAudioCore->GetInputChannel(i) : nullptr;
        ApplyPEQ(mInputPEQ, i, channel ? channel->GetParametricEQUnit() : nullptr);
        cHighPassFilter* hpf = channel ? channel->GetHPFUnit() : nullptr;
        if (mInputHPFFreq.mPending[size_t(i)])
        {
            if (hpf)
            {
                hpf->SetFrequency(cHighPassFilter::MIDIByteToFreq(mInputHPFFreq.mValue[size_t(i)]));
            }
            mInputHPFFreq.mPending[size_t(i)] = false;
        }
        if (mInputHPFBypassed.mPending[size_t(i)])
        {
            if (hpf)
            {
                hpf->MIDISetHPFBypassed(mInputHPFBypassed.mValue[size_t(i)] != 0);
            }
            mInputHPFBypassed.mPending[size_t(i)] = false;
        }
    }
}

void cReridOdoMIDIManager::ApplyMixes()
{
    cMixMixer* mixer = MixMixerOf(mAudioCore);
    const sMixerConfigurationSettings& config = Config();
    UBYTE value = 0;
    for (int j = 0; j < NUMBER_OF_MIXES; ++j)
    {
        const UBYTE bus = UBYTE(j);
        if (mMixMute.Take(j, value) && mixer)
        {
            mixer->MIDISetMixMute(bus, value != 0);
        }
        if (mMixLevel.Take(j, value) && mixer)
        {
            mixer->MIDISetMixGain(bus, GainWordFromLevel(value));
        }
        for (int d = 0; d < NUMBER_OF_DCAS; ++d)
        {
            if (mMixDCA.Take(size_t(j * NUMBER_OF_DCAS + d), value) && mixer)
            {
                mixer->MIDISetDCAGroupAssign(UBYTE(d), bus, value != 0);
            }
        }
        if (mMixMainOn.Take(j, value) && mixer)
        {
            mixer->MIDISetMainOnSwitch(bus, value != 0);
        }
        for (int m = 0; m < NUMBER_OF_MIXES; ++m)
        {
            if (!mMixSendLevel.Take(size_t(j * NUMBER_OF_MIXES + m), value) || !mixer)
            {
                continue;
            }
            switch (config.GetChannelStripKeyFromMixNumber(UBYTE(m)).mChannelStripType)
            {
            case MONO_AUX_CHANNEL:
            case STEREO_AUX_CHANNEL:
            case MONO_FX_SEND_CHANNEL:
            case STEREO_FX_SEND_CHANNEL:
                mixer->MIDISetAuxGain(bus, UBYTE(m), GainWordFromLevel(value));
                break;
            case MONO_MATRIX_CHANNEL:
            case STEREO_MATRIX_CHANNEL:
                mixer->MIDISetMatrixGain(bus, UBYTE(m), GainWordFromLevel(value));
                break;
            default:
                break;
            }
        }
        cMixChannel* channel = mAudioCore ? mAudioCore->GetMixChannel(j) : nullptr;
        ApplyPEQ(mMixPEQ, j, channel ? channel->GetParametricEQUnit() : nullptr);
    }
}

void cReridOdoMIDIManager::ApplyDCAs()
{
    cDCALevelsAndMutes* dcas = DCAOf(mAudioCore);
    UBYTE value = 0;
    for (int d = 0; d < NUMBER_OF_DCAS; ++d)
    {
        if (mDCAMute.Take(d, value) && dcas)
        {
            dcas->MIDISetDCAGroupMute(UBYTE(d), value != 0);
        }
        if (d < NUMBER_OF_DCA_LEVELS && mDCALevel.Take(d, value) && dcas)
        {
            dcas->MIDISetDCAGroupGain(UBYTE(d), GainWordFromLevel(value));
        }
    }
}

void cReridOdoMIDIManager::ApplyFX()
{
    // A return or send mixer this rack lacks still has its waiting values
    // cleared, so they do not apply long after they were sent.
    cFXMixer* returns = FXMixerOf(mAudioCore);
    cFXSendMixer* sends = FXSendMixerOf(mAudioCore);
    UBYTE value = 0;
    for (int r = 0; r < NUMBER_OF_FX; ++r)
    {
        // FX return r is the leading channel of its stereo pair.
        const UBYTE channel = UBYTE(2 * r);
        if (mFXReturnMute.Take(r, value) && returns)
        {
            returns->MIDISetMainMute(channel, value != 0);
        }
        if (mFXReturnLevel.Take(r, value) && returns)
        {
            returns->MIDISetMainGain(channel, GainWordFromLevel(value));
        }
        for (int d = 0; d < NUMBER_OF_DCAS; ++d)
        {
            if (mFXReturnDCA.Take(size_t(r * NUMBER_OF_DCAS + d), value) && returns)
            {
                returns->MIDISetDCAGroupAssign(UBYTE(d), channel, value != 0);
            }
        }
        if (mFXReturnMainOn.Take(r, value) && returns)
        {
            returns->MIDISetMainOnSwitch(channel, value != 0);
        }
        for (int m = 0; m < NUMBER_OF_MIXES; ++m)
        {
            if (mFXReturnSendLevel.Take(size_t(r * NUMBER_OF_MIXES + m), value) && returns)
            {
                returns->MIDISetAuxGain(channel, UBYTE(m), GainWordFromLevel(value));
            }
        }
        ApplyPEQ(mFXReturnPEQ, r, returns && mAudioCore ? mAudioCore->GetFXReturnParametricEQUnit(UBYTE(r)) : nullptr);

        const UBYTE send = UBYTE(r);
        if (mFXSendMute.Take(r, value) && sends)
        {
            sends->MIDISetMainMute(send, value != 0);
        }
        if (mFXSendLevel.Take(r, value) && sends)
        {
            sends->MIDISetMainGain(send, GainWordFromLevel(value));
        }
        for (int d = 0; d < NUMBER_OF_DCAS; ++d)
        {
            if (mFXSendDCA.Take(size_t(r * NUMBER_OF_DCAS + d), value) && sends)
            {
                sends->MIDISetDCAGroupAssign(UBYTE(d), send, value != 0);
            }
        }
    }
}

// Reports

void cReridOdoMIDIManager::SendBytes(const UBYTE* bytes, UWORD length)
{
    TxMIDIData(bytes, length);
    SendOffNodeMessage(bytes, length);
}

void cReridOdoMIDIManager::Send(std::initializer_list<int> bytes)
{
    UBYTE data[16];
    UWORD length = 0;
    for (int byte : bytes)
    {
        // Only the first byte is a status byte.
        data[length] = length == 0 ? UBYTE(byte) : DataByte(byte);
        ++length;
    }
    SendBytes(data, length);
}

void cReridOdoMIDIManager::SendMuteReport(UBYTE channel, UBYTE note, bool muted)
{
    Send({NOTE_ON | channel, note, muted ? MUTED_VELOCITY : UNMUTED_VELOCITY, note, 0});
}

void cReridOdoMIDIManager::SendNRPNReport(UBYTE channel, UBYTE note, UBYTE parameter, int value)
{
    Send({CONTROL_CHANGE | channel, CC_NRPN_MSB, note, CC_NRPN_LSB, parameter, CC_DATA_ENTRY, value});
}

bool cReridOdoMIDIManager::ReportAddress(const sChannelStripKey& key, UBYTE& channel, UBYTE& note) const
{
    if (!ChannelIsValid(key))
    {
        return false;
    }
    channel = GetMIDIChannelForChannelType(key.mChannelStripType);
    note = GetNoteNumberForChannel(key);
    return true;
}

void cReridOdoMIDIManager::SendSysex(UBYTE channel, UBYTE type, std::initializer_list<int> payload)
{
    UBYTE data[32];
    UWORD length = 0;
    data[length++] = 0xF0;
    for (UBYTE byte : SYSEX_MANUFACTURER)
    {
        data[length++] = byte;
    }
    for (UBYTE byte : SYSEX_FAMILY)
    {
        data[length++] = byte;
    }
    data[length++] = SYSEX_MAJOR_VERSION;
    data[length++] = SYSEX_MINOR_VERSION;
    data[length++] = DataByte(channel);
    data[length++] = type;
    for (int byte : payload)
    {
        data[length++] = DataByte(byte);
    }
    data[length++] = 0xF7;
    SendBytes(data, length);
}

void cReridOdoMIDIManager::SendInputMixOn(sChannelStripKey source, sChannelStripKey mix, bool on)
{
    UBYTE sourceChannel = 0;
    UBYTE sourceNote = 0;
    UBYTE mixChannel = 0;
    UBYTE mixNote = 0;
    if (ReportAddress(source, sourceChannel, sourceNote) && ReportAddress(mix, mixChannel, mixNote))
    {
        SendSysex(sourceChannel, 14, {sourceNote, mixChannel, mixNote, on ? 127 : 63});
    }
}

void cReridOdoMIDIManager::SendSendLevel(sChannelStripKey source, sChannelStripKey destination, UWORD level)
{
    UBYTE sourceChannel = 0;
    UBYTE sourceNote = 0;
    UBYTE destinationChannel = 0;
    UBYTE destinationNote = 0;
    if (ReportAddress(source, sourceChannel, sourceNote) &&
        ReportAddress(destination, destinationChannel, destinationNote))
    {
        SendSysex(sourceChannel, 13, {sourceNote, destinationChannel, destinationNote, LevelFromGainWord(level)});
    }
}

void cReridOdoMIDIManager::SendPEQParameters(eChannelStripType stripType, UBYTE number, UBYTE band, UBYTE kind,
                                             UBYTE value)
{
    if (stripType == NO_CHANNEL || band > 3 || kind > 3)
    {
        return;
    }
    const size_t parameter = size_t(band * 4 + kind);
    switch (stripType)
    {
    case INPUT_CHANNEL:
        if (number < NUMBER_OF_INPUTS)
        {
            mInputPEQ.mPending[number * PEQ_VALUES + parameter] = false;
        }
        break;
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MAIN_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        mMixPEQ.mPending[(BusOf({stripType, number}) % NUMBER_OF_MIXES) * PEQ_VALUES + parameter] = false;
        break;
    case FX_RETURN_CHANNEL:
        if (number < NUMBER_OF_FX)
        {
            mFXReturnPEQ.mPending[number * PEQ_VALUES + parameter] = false;
        }
        break;
    default:
        TRACE_ERROR("Unhandled ChannelStripType!");
        break;
    }
    const sChannelStripKey key(stripType, number);
    SendNRPNReport(GetMIDIChannelForChannelType(stripType), GetNoteNumberForChannel(key),
                   UBYTE(NRPN_PEQ_FIRST + parameter), value);
}

void cReridOdoMIDIManager::SendHPFFreq(eChannelStripType stripType, UBYTE number, UBYTE value)
{
    if (stripType == INPUT_CHANNEL && number < NUMBER_OF_INPUTS)
    {
        mInputHPFFreq.mPending[number] = false;
    }
    else
    {
        TRACE_ERROR("Unhandled ChannelStripType!");
    }
    SendNRPNReport(GetMIDIChannelForChannelType(stripType), GetNoteNumberForChannel({stripType, number}),
                   NRPN_HPF_FREQUENCY, value);
}

void cReridOdoMIDIManager::SendHPFBypassed(eChannelStripType stripType, UBYTE number, bool bypassed)
{
    if (stripType == INPUT_CHANNEL && number < NUMBER_OF_INPUTS)
    {
        mInputHPFBypassed.mPending[number] = false;
    }
    else
    {
        TRACE_ERROR("Unhandled ChannelStripType!");
    }
    SendNRPNReport(GetMIDIChannelForChannelType(stripType), GetNoteNumberForChannel({stripType, number}),
                   NRPN_HPF_BYPASSED, bypassed ? 63 : 127);
}

void cReridOdoMIDIManager::SendDCAGain(UBYTE dca, UWORD word)
{
    if (dca >= NUMBER_OF_DCAS)
    {
        return;
    }
    if (dca < NUMBER_OF_DCA_LEVELS)
    {
        mDCALevel.mPending[dca] = false;
    }
    SendNRPNReport(UBYTE(mMIDIChannel + 4), UBYTE(dca + 54), NRPN_LEVEL, LevelFromGainWord(word));
}

void cReridOdoMIDIManager::SendDCAMute(UBYTE dca, bool on)
{
    if (dca < NUMBER_OF_DCAS)
    {
        SendMuteReport(UBYTE(mMIDIChannel + 4), UBYTE(dca + 54), on);
    }
}

void cReridOdoMIDIManager::SendMixMainGain(UBYTE bus, UWORD word)
{
    UBYTE channel = 0;
    UBYTE note = 0;
    if (bus < NUMBER_OF_MIXES && ReportAddress(Config().GetChannelStripKeyFromMixNumber(bus), channel, note))
    {
        mMixLevel.mPending[bus] = false;
        SendNRPNReport(channel, note, NRPN_LEVEL, LevelFromGainWord(word));
    }
}

void cReridOdoMIDIManager::SendMixMute(UBYTE bus, bool on)
{
    UBYTE channel = 0;
    UBYTE note = 0;
    if (bus < NUMBER_OF_MIXES && ReportAddress(Config().GetChannelStripKeyFromMixNumber(bus), channel, note))
    {
        SendMuteReport(channel, note, on);
    }
}

void cReridOdoMIDIManager::SendMixMainOn(UBYTE bus, bool on)
{
    UBYTE channel = 0;
    UBYTE note = 0;
    if (bus < NUMBER_OF_MIXES && ReportAddress(Config().GetChannelStripKeyFromMixNumber(bus), channel, note))
    {
        mMixMainOn.mPending[bus] = false;
        SendNRPNReport(channel, note, NRPN_MAIN_ON, on ? 127 : 0);
    }
}

void cReridOdoMIDIManager::SendMixDCAGroupAssign(UBYTE bus, UBYTE dca, bool on)
{
    UBYTE channel = 0;
    UBYTE note = 0;
    if (bus < NUMBER_OF_MIXES && dca < NUMBER_OF_DCAS &&
        ReportAddress(Config().GetChannelStripKeyFromMixNumber(bus), channel, note))
    {
        SendNRPNReport(channel, note, NRPN_DCA_ASSIGN, dca + (on ? 64 : 0));
    }
}

void cReridOdoMIDIManager::SendFXSendGain(UBYTE send, UWORD word)
{
    UBYTE channel = 0;
    UBYTE note = 0;
    if (send < NUMBER_OF_FX && ReportAddress(Config().GetChannelStripKeyFromFXNumber(send), channel, note))
    {
        mFXSendLevel.mPending[send] = false;
        SendNRPNReport(channel, note, NRPN_LEVEL, LevelFromGainWord(word));
    }
}

void cReridOdoMIDIManager::SendFXSendMute(UBYTE send, bool on)
{
    UBYTE channel = 0;
    UBYTE note = 0;
    if (send < NUMBER_OF_FX && ReportAddress(Config().GetChannelStripKeyFromFXNumber(send), channel, note))
    {
        SendMuteReport(channel, note, on);
    }
}

void cReridOdoMIDIManager::SendFXSendDCAGroupAssign(UBYTE send, UBYTE dca, bool on)
{
    UBYTE channel = 0;
    UBYTE note = 0;
    if (send < NUMBER_OF_FX && dca < NUMBER_OF_DCAS &&
        ReportAddress(Config().GetChannelStripKeyFromFXNumber(send), channel, note))
    {
        SendNRPNReport(channel, note, NRPN_DCA_ASSIGN, dca + (on ? 64 : 0));
    }
}

void cReridOdoMIDIManager::SendChannelName(const sChannelStripKey& key, const char* name)
{
    if (mStoringReceivedName)
    {
        return;
    }
    // Bytes of 0x80 and above would become status bytes: they go as spaces.
    int characters[NAME_LENGTH] = {};
    for (int i = 0; name && i < NAME_LENGTH && name[i] != '\0'; ++i)
    {
        const UBYTE character = UBYTE(name[i]);
        characters[i] = character >= 0x80 ? ' ' : character;
    }
    SendSysex(GetMIDIChannelForChannelType(key.mChannelStripType), SYSEX_NAME_REPORT,
              {GetNoteNumberForChannel(key), characters[0], characters[1], characters[2], characters[3], characters[4],
               characters[5], characters[6], characters[7]});
}

void cReridOdoMIDIManager::SendPreampGain(UBYTE socket, UWORD gain)
{
    const int value = (int(gain) * 127 - 162560) / 14080;
    Send({PITCH_BEND | mMIDIChannel, socket, value});
}

void cReridOdoMIDIManager::CurrentSceneNumber(const cTVNetMessage& message)
{
    if (message.GetLength() < 2)
    {
        TRACE_ERROR("%s: short scene number message", GetName());
        return;
    }
    const UWORD scene = message.GetDataBufferUWORD(0);
    if (scene >= NUMBER_OF_SCENES)
    {
        return;
    }
    mBank = UBYTE(scene / MAX_SCENES_PER_BANK);
    Send({CONTROL_CHANGE | mMIDIChannel, CC_BANK_SELECT, mBank});
    Send({PROGRAM_CHANGE | mMIDIChannel, scene % MAX_SCENES_PER_BANK});
}

// Pending flags as the mixers clear them

void cReridOdoMIDIManager::SetPendingMainGain(UBYTE input, bool pending)
{
    if (input < NUMBER_OF_INPUTS)
    {
        mInputLevel.mPending[input] = pending;
    }
}

bool cReridOdoMIDIManager::IsMainGainPending(UBYTE input) const
{
    return input < NUMBER_OF_INPUTS && mInputLevel.mPending[input];
}

void cReridOdoMIDIManager::SetPendingMainOn(UBYTE input, bool pending)
{
    if (input < NUMBER_OF_INPUTS)
    {
        mInputMainOn.mPending[input] = pending;
    }
}

bool cReridOdoMIDIManager::IsMainOnPending(UBYTE input) const
{
    return input < NUMBER_OF_INPUTS && mInputMainOn.mPending[input];
}

void cReridOdoMIDIManager::SetPendingSendOn(UBYTE input, UBYTE mix, bool pending)
{
    if (input < NUMBER_OF_INPUTS && mix < NUMBER_OF_MIXES)
    {
        mInputMixOn.mPending[size_t(input * NUMBER_OF_MIXES + mix)] = pending;
    }
}

bool cReridOdoMIDIManager::IsSendOnPending(UBYTE input, UBYTE mix) const
{
    return input < NUMBER_OF_INPUTS && mix < NUMBER_OF_MIXES &&
           mInputMixOn.mPending[size_t(input * NUMBER_OF_MIXES + mix)];
}

void cReridOdoMIDIManager::SetPendingSendLevel(UBYTE input, UBYTE mix, bool pending)
{
    if (input < NUMBER_OF_INPUTS && mix < NUMBER_OF_MIXES)
    {
        mInputSendLevel.mPending[size_t(input * NUMBER_OF_MIXES + mix)] = pending;
    }
}

bool cReridOdoMIDIManager::IsSendLevelPending(UBYTE input, UBYTE mix) const
{
    return input < NUMBER_OF_INPUTS && mix < NUMBER_OF_MIXES &&
           mInputSendLevel.mPending[size_t(input * NUMBER_OF_MIXES + mix)];
}

void cReridOdoMIDIManager::SetPendingMixSendLevel(UBYTE source, UBYTE destination, bool pending)
{
    if (source >= NUMBER_OF_MIXES || destination >= NUMBER_OF_MIXES)
    {
        TRACE_ERROR("Mix send %d to %d out of range", int(source), int(destination));
        return;
    }
    mMixSendLevel.mPending[size_t(source * NUMBER_OF_MIXES + destination)] = pending;
}

bool cReridOdoMIDIManager::IsMixSendLevelPending(UBYTE source, UBYTE destination) const
{
    return source < NUMBER_OF_MIXES && destination < NUMBER_OF_MIXES &&
           mMixSendLevel.mPending[size_t(source * NUMBER_OF_MIXES + destination)];
}

// System-exclusive requests and settings

bool cReridOdoMIDIManager::ProcessSysex()
{
    const UBYTE* bytes = GetSysExBuffer();
    const int length = GetSysExLength();
    // F0, maker, family, two version bytes, channel, type and the closing F7.
    if (length < 11 || bytes[0] != 0xF0 || bytes[length - 1] != 0xF7 ||
        std::memcmp(bytes + 1, SYSEX_MANUFACTURER, sizeof(SYSEX_MANUFACTURER)) != 0 ||
        std::memcmp(bytes + 4, SYSEX_FAMILY, sizeof(SYSEX_FAMILY)) != 0 || bytes[8] > HIGHEST_CHANNEL ||
        !MIDIChannelIsValid(bytes[8]))
    {
        return false;
    }
    sSysex sysex{bytes, length - 1, bytes[8], 10};
    switch (bytes[9])
    {
    case 1:
        return GetNameOfChannel(sysex);
    case 3:
        return SetNameOfChannel(sysex);
    case 4:
        return GetColourOfChannel(sysex);
    case 5:
        return GetValue(sysex);
    case 6:
        return SetColourOfChannel(sysex);
    case 7:
        return PreampRequest(sysex, false);
    case 9:
        return PreampSetting(sysex, false);
    case 10:
        return PreampRequest(sysex, true);
    case 12:
        return PreampSetting(sysex, true);
    case 13:
        return SetSendLevel(sysex);
    case 14:
        return SetInputMixOn(sysex);
    default:
        return false;
    }
}

bool cReridOdoMIDIManager::IsNamedStrip(const sChannelStripKey& key) const
{
    if (key.mChannelStripType == DCA_CHANNEL)
    {
        return key.mChannelStripTypeNumber < NUMBER_OF_DCA_LEVELS;
    }
    return ChannelIsValid(key);
}

bool cReridOdoMIDIManager::GetNameOfChannel(sSysex& sysex)
{
    if (!sysex.Has(1) || !mAudioCore)
    {
        return false;
    }
    const sChannelStripKey key = GetChannelStripKey(sysex.mChannel, sysex.Next());
    const char* name =
        IsNamedStrip(key) ? mAudioCore->GetChannelName(key.mChannelStripType, key.mChannelStripTypeNumber) : nullptr;
    if (!name)
    {
        return false;
    }
    SendChannelName(key, name);
    return true;
}

bool cReridOdoMIDIManager::IsValidString(char* name)
{
    static const char ALLOWED[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 !\"`%^&*()_-+={}[]:;@'~#\\/|?<>,.";
    for (int i = 0; i < NAME_LENGTH; ++i)
    {
        if (name[i] == '\0')
        {
            std::memset(name + i, ' ', size_t(NAME_LENGTH - i));
            break;
        }
    }
    name[NAME_LENGTH] = '\0';
    for (int i = 0; i < NAME_LENGTH; ++i)
    {
        if (!std::strchr(ALLOWED, name[i]))
        {
            TRACE_ERROR("Error in MIDI string: String contains invalid character '%c'", name[i]);
            return false;
        }
    }
    return true;
}

bool cReridOdoMIDIManager::SetNameOfChannel(sSysex& sysex)
{
    if (!sysex.Has(1) || !mAudioCore)
    {
        return false;
    }
    const sChannelStripKey key = GetChannelStripKey(sysex.mChannel, sysex.Next());
    char name[NAME_LENGTH + 1] = {};
    for (int i = 0; i < NAME_LENGTH && sysex.Has(1); ++i)
    {
        name[i] = char(sysex.Next());
    }
    if (!IsValidString(name))
    {
        return false;
    }
    if (IsNamedStrip(key))
    {
        mStoringReceivedName = true;
        mAudioCore->SetChannelName(key.mChannelStripType, key.mChannelStripTypeNumber, name);
        mStoringReceivedName = false;
    }
    return true;
}

bool cReridOdoMIDIManager::GetColourOfChannel(sSysex& sysex)
{
    if (!sysex.Has(1) || !mAudioCore)
    {
        return false;
    }
    const UBYTE note = sysex.Next();
    const sChannelStripKey key = GetChannelStripKey(sysex.mChannel, note);
    if (!IsNamedStrip(key))
    {
        return false;
    }
    SendSysex(sysex.mChannel, 5,
              {note, mAudioCore->GetChannelColour(key.mChannelStripType, key.mChannelStripTypeNumber)});
    return true;
}

bool cReridOdoMIDIManager::SetColourOfChannel(sSysex& sysex)
{
    if (!sysex.Has(2) || !mAudioCore)
    {
        return false;
    }
    const sChannelStripKey key = GetChannelStripKey(sysex.mChannel, sysex.Next());
    const UBYTE colour = sysex.Next();
    if (!IsNamedStrip(key))
    {
        return false;
    }
    mAudioCore->SetChannelColour(key.mChannelStripType, key.mChannelStripTypeNumber, colour);
    return true;
}

bool cReridOdoMIDIManager::PreampRequest(sSysex& sysex, bool phantomPower)
{
    if (sysex.mChannel != mMIDIChannel || !sysex.Has(1))
    {
        return false;
    }
    const UBYTE requested = sysex.Next();
    UBYTE socket = requested;
    cAnalogueInputDriverBase* driver = PreampDriver(socket);
    if (!driver)
    {
        return false;
    }
    const bool on = phantomPower ? driver->MIDIGetPhantomPower(socket) : driver->MIDIGetPad(socket);
    SendSysex(mMIDIChannel, phantomPower ? 11 : 8, {requested, on ? 127 : 0});
    return true;
}

bool cReridOdoMIDIManager::PreampSetting(sSysex& sysex, bool phantomPower)
{
    if (sysex.mChannel != mMIDIChannel || !sysex.Has(2))
    {
        return false;
    }
    UBYTE socket = sysex.Next();
    const bool on = sysex.Next() > 63;
    cAnalogueInputDriverBase* driver = PreampDriver(socket);
    if (!driver)
    {
        return false;
    }
    if (phantomPower)
    {
        driver->MIDISetPhantomPower(socket, on);
    }
    else
    {
        driver->MIDISetPad(socket, on);
    }
    return true;
}

bool cReridOdoMIDIManager::GetValue(sSysex& sysex)
{
    if (!sysex.Has(1))
    {
        return false;
    }
    switch (sysex.Next() & 0x0F)
    {
    case 0x09:
        return sysex.Has(1) && GetMainMute(GetChannelStripKey(sysex.mChannel, sysex.Next()));
    case 0x0B:
    {
        if (!sysex.Has(2))
        {
            return false;
        }
        const UBYTE parameter = sysex.Next();
        return GetControlChange(parameter, sysex.mChannel, sysex.Next());
    }
    case 0x0F:
    {
        if (!sysex.Has(4))
        {
            return false;
        }
        const UBYTE kind = sysex.Next();
        const sChannelStripKey source = GetChannelStripKey(sysex.mChannel, sysex.Next());
        const UBYTE destinationChannel = sysex.Next();
        const sChannelStripKey destination = GetChannelStripKey(destinationChannel, sysex.Next());
        if (kind == 13)
        {
            return GetSendLevel(source, destination);
        }
        return kind == 14 && GetInputGroupOn(source, destination);
    }
    default:
        return false;
    }
}

bool cReridOdoMIDIManager::GetMainMute(const sChannelStripKey& key)
{
    if (!ChannelIsValid(key))
    {
        return false;
    }
    const UBYTE number = key.mChannelStripTypeNumber;
    switch (key.mChannelStripType)
    {
    case INPUT_CHANNEL:
        if (cInputMixer* mixer = InputMixerOf(mAudioCore))
        {
            mixer->MIDIRequestMainMute(number);
        }
        return true;
    case DCA_CHANNEL:
        if (cDCALevelsAndMutes* dcas = DCAOf(mAudioCore))
        {
            dcas->MIDIRequestDCAGroupMute(number);
        }
        return true;
    case FX_RETURN_CHANNEL:
        if (cFXMixer* returns = FXMixerOf(mAudioCore); returns && number < NUMBER_OF_FX)
        {
            returns->MIDIRequestMainMute(UBYTE(2 * number));
        }
        return true;
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
        if (cFXSendMixer* sends = FXSendMixerOf(mAudioCore))
        {
            sends->MIDIRequestMainMute(Config().GetFXNumberFromChannelStripKey(key) % NUMBER_OF_FX);
        }
        return true;
    default:
        if (cMixMixer* mixer = MixMixerOf(mAudioCore))
        {
            mixer->MIDIRequestMixMute(BusOf(key));
        }
        return true;
    }
}

bool cReridOdoMIDIManager::GetControlChange(UBYTE parameter, UBYTE channel, UBYTE note)
{
    const sChannelStripKey key = GetChannelStripKey(channel, note);
    const eChannelStripType type = key.mChannelStripType;
    const UBYTE number = key.mChannelStripTypeNumber;
    cInputChannel* input = type == INPUT_CHANNEL && mAudioCore ? mAudioCore->GetInputChannel(number) : nullptr;
    if (parameter == NRPN_PREAMP_GAIN)
    {
        UBYTE socket = note;
        cAnalogueInputDriverBase* driver = channel == mMIDIChannel ? PreampDriver(socket) : nullptr;
        if (driver)
        {
            SendPreampGain(note, UWORD(driver->MIDIGetGain(socket)));
        }
        return driver != nullptr;
    }
    if (!ChannelIsValid(key))
    {
        return false;
    }
    if (parameter == NRPN_LEVEL)
    {
        if (type == INPUT_CHANNEL && InputMixerOf(mAudioCore))
        {
            InputMixerOf(mAudioCore)->MIDIRequestMainGain(number);
        }
        else if (type == DCA_CHANNEL && DCAOf(mAudioCore))
        {
            DCAOf(mAudioCore)->MIDIRequestDCAGroupGain(number);
        }
        else if ((type == MONO_FX_SEND_CHANNEL || type == STEREO_FX_SEND_CHANNEL) && FXSendMixerOf(mAudioCore))
        {
            FXSendMixerOf(mAudioCore)->MIDIRequestMainGain(Config().GetFXNumberFromChannelStripKey(key) % NUMBER_OF_FX);
        }
        else if (type == FX_RETURN_CHANNEL && number < NUMBER_OF_FX && FXMixerOf(mAudioCore))
        {
            FXMixerOf(mAudioCore)->MIDIRequestMainGain(UBYTE(2 * number));
        }
        else if (IsMix(type) && type != MONO_FX_SEND_CHANNEL && type != STEREO_FX_SEND_CHANNEL &&
                 MixMixerOf(mAudioCore))
        {
            MixMixerOf(mAudioCore)->MIDIRequestMixGain(BusOf(key));
        }
        return true;
    }
    if (parameter == NRPN_MAIN_ON)
    {
        if (type == INPUT_CHANNEL && InputMixerOf(mAudioCore))
        {
            InputMixerOf(mAudioCore)->MIDIRequestMainOn(number);
        }
        else if ((type == MONO_GROUP_CHANNEL || type == STEREO_GROUP_CHANNEL) && MixMixerOf(mAudioCore))
        {
            MixMixerOf(mAudioCore)->MIDIRequestMainOn(BusOf(key));
        }
        else if (type == FX_RETURN_CHANNEL && number < NUMBER_OF_FX && FXMixerOf(mAudioCore))
        {
            FXMixerOf(mAudioCore)->MIDIRequestMainOn(UBYTE(2 * number));
        }
        return type == INPUT_CHANNEL || type == MONO_GROUP_CHANNEL || type == STEREO_GROUP_CHANNEL ||
               type == FX_RETURN_CHANNEL;
    }
    if (parameter >= NRPN_PEQ_FIRST && parameter <= NRPN_PEQ_LAST)
    {
        const UBYTE index = UBYTE(parameter - NRPN_PEQ_FIRST);
        cParametricEQUnit* peq = nullptr;
        if (input)
        {
            peq = input->GetParametricEQUnit();
        }
        else if (type == FX_RETURN_CHANNEL && number < NUMBER_OF_FX && mAudioCore)
        {
            peq = mAudioCore->GetFXReturnParametricEQUnit(number);
        }
        else if (IsMix(type) && type != MAIN_CHANNEL && type != MONO_FX_SEND_CHANNEL &&
                 type != STEREO_FX_SEND_CHANNEL && mAudioCore)
        {
            // Mains answer no PEQ request.
            cMixChannel* channel = mAudioCore->GetMixChannel(BusOf(key));
            peq = channel ? channel->GetParametricEQUnit() : nullptr;
        }
        if (peq)
        {
            peq->MIDIRequestPEQParameter(UBYTE(index / 4), UBYTE(index % 4));
        }
        return peq != nullptr;
    }
    if ((parameter == NRPN_HPF_FREQUENCY || parameter == NRPN_HPF_BYPASSED) && input && input->GetHPFUnit())
    {
        if (parameter == NRPN_HPF_FREQUENCY)
        {
            input->GetHPFUnit()->NotifyMIDIHPFFreq();
        }
        else
        {
            input->GetHPFUnit()->NotifyMIDIHPFBypass();
        }
        return true;
    }
    return false;
}

bool cReridOdoMIDIManager::GetSendLevel(const sChannelStripKey& source, const sChannelStripKey& destination)
{
    if (!ChannelIsValid(source) || !ChannelIsValid(destination))
    {
        return false;
    }
    const eChannelStripType to = destination.mChannelStripType;
    const eChannelStripType from = source.mChannelStripType;
    const bool toAuxOrFX = to == MONO_AUX_CHANNEL || to == STEREO_AUX_CHANNEL || to == MONO_FX_SEND_CHANNEL ||
                           to == STEREO_FX_SEND_CHANNEL;
    const bool toMatrix = to == MONO_MATRIX_CHANNEL || to == STEREO_MATRIX_CHANNEL;
    const UBYTE bus = BusOf(destination);
    cInputMixer* inputs = InputMixerOf(mAudioCore);
    cMixMixer* mixes = MixMixerOf(mAudioCore);
    if (from == INPUT_CHANNEL && (toAuxOrFX || toMatrix))
    {
        if (inputs)
        {
            toMatrix ? inputs->MIDIRequestMatrixGain(source.mChannelStripTypeNumber, bus)
                     : inputs->MIDIRequestAuxGain(source.mChannelStripTypeNumber, bus);
        }
        return true;
    }
    const bool fromGroup = from == MONO_GROUP_CHANNEL || from == STEREO_GROUP_CHANNEL;
    const bool fromAuxOrMain = from == MONO_AUX_CHANNEL || from == STEREO_AUX_CHANNEL || from == MAIN_CHANNEL;
    if ((toAuxOrFX && fromGroup) || (toMatrix && (fromGroup || fromAuxOrMain)))
    {
        if (mixes)
        {
            toMatrix ? mixes->MIDIRequestMatrixGain(BusOf(source), bus) : mixes->MIDIRequestAuxGain(BusOf(source), bus);
        }
        return true;
    }
    if (from == FX_RETURN_CHANNEL && toAuxOrFX && source.mChannelStripTypeNumber < NUMBER_OF_FX)
    {
        if (cFXMixer* returns = FXMixerOf(mAudioCore))
        {
            returns->MIDIRequestAuxGain(UBYTE(2 * source.mChannelStripTypeNumber), bus);
        }
        return true;
    }
    return false;
}

bool cReridOdoMIDIManager::GetInputGroupOn(const sChannelStripKey& source, const sChannelStripKey& destination)
{
    const eChannelStripType to = destination.mChannelStripType;
    const bool toGroup = to == MONO_GROUP_CHANNEL || to == STEREO_GROUP_CHANNEL;
    const bool toAux = to == MONO_AUX_CHANNEL || to == STEREO_AUX_CHANNEL;
    if (source.mChannelStripType != INPUT_CHANNEL || !(toGroup || toAux))
    {
        const sChannelStripKey& offending = source.mChannelStripType != INPUT_CHANNEL ? source : destination;
        TRACE_ERROR("Unhandled ChannelStripType: %d,  %d", int(offending.mChannelStripType),
                    int(offending.mChannelStripTypeNumber));
        return false;
    }
    if (!ChannelIsValid(source) || !ChannelIsValid(destination))
    {
        return false;
    }
    if (cInputMixer* inputs = InputMixerOf(mAudioCore))
    {
        toGroup ? inputs->MIDIRequestGroupOn(source.mChannelStripTypeNumber, BusOf(destination))
                : inputs->MIDIRequestAuxOn(source.mChannelStripTypeNumber, BusOf(destination));
    }
    return true;
}

bool cReridOdoMIDIManager::SetSendLevel(sSysex& sysex)
{
    if (!sysex.Has(4))
    {
        return false;
    }
    const sChannelStripKey source = GetChannelStripKey(sysex.mChannel, sysex.Next());
    const UBYTE destinationChannel = sysex.Next();
    const sChannelStripKey destination = GetChannelStripKey(destinationChannel, sysex.Next());
    const UBYTE level = std::min<UBYTE>(sysex.Next(), 127);
    if (!ChannelIsValid(source) || !ChannelIsValid(destination))
    {
        return false;
    }
    const eChannelStripType to = destination.mChannelStripType;
    const eChannelStripType from = source.mChannelStripType;
    const size_t bus = BusOf(destination) % NUMBER_OF_MIXES;
    const UBYTE number = source.mChannelStripTypeNumber;
    if (to == MONO_AUX_CHANNEL || to == STEREO_AUX_CHANNEL || to == MONO_FX_SEND_CHANNEL ||
        to == STEREO_FX_SEND_CHANNEL)
    {
        if (from == INPUT_CHANNEL)
        {
            mInputSendLevel.Record(number * NUMBER_OF_MIXES + bus, level);
        }
        else if (from == MONO_GROUP_CHANNEL || from == STEREO_GROUP_CHANNEL)
        {
            mMixSendLevel.Record((BusOf(source) % NUMBER_OF_MIXES) * NUMBER_OF_MIXES + bus, level);
        }
        else if (from == FX_RETURN_CHANNEL && number < NUMBER_OF_FX)
        {
            mFXReturnSendLevel.Record(number * NUMBER_OF_MIXES + bus, level);
        }
        else
        {
            return false;
        }
    }
    else if (to == MONO_MATRIX_CHANNEL || to == STEREO_MATRIX_CHANNEL)
    {
        if (from == MONO_GROUP_CHANNEL || from == STEREO_GROUP_CHANNEL || from == MONO_AUX_CHANNEL ||
            from == STEREO_AUX_CHANNEL || from == MAIN_CHANNEL)
        {
            mMixSendLevel.Record((BusOf(source) % NUMBER_OF_MIXES) * NUMBER_OF_MIXES + bus, level);
            if (from == MAIN_CHANNEL)
            {
                const sChannelStripKey pair = GetPairedMainChannel(source);
                if (pair.mChannelStripType == MAIN_CHANNEL)
                {
                    mMixSendLevel.Record((BusOf(pair) % NUMBER_OF_MIXES) * NUMBER_OF_MIXES + bus, level);
                }
            }
        }
        else
        {
            return false;
        }
    }
    else
    {
        return false;
    }
    RecordChanged();
    return true;
}

bool cReridOdoMIDIManager::SetInputMixOn(sSysex& sysex)
{
    if (!sysex.Has(4))
    {
        return false;
    }
    const sChannelStripKey source = GetChannelStripKey(sysex.mChannel, sysex.Next());
    const UBYTE destinationChannel = sysex.Next();
    const sChannelStripKey destination = GetChannelStripKey(destinationChannel, sysex.Next());
    const bool on = sysex.Next() > 63;
    const eChannelStripType to = destination.mChannelStripType;
    if (source.mChannelStripType != INPUT_CHANNEL || !ChannelIsValid(source) || !ChannelIsValid(destination) ||
        !(to == MONO_GROUP_CHANNEL || to == STEREO_GROUP_CHANNEL || to == MONO_AUX_CHANNEL || to == STEREO_AUX_CHANNEL))
    {
        return false;
    }
    mInputMixOn.Record(size_t(source.mChannelStripTypeNumber * NUMBER_OF_MIXES + BusOf(destination) % NUMBER_OF_MIXES),
                       on);
    RecordChanged();
    return true;
}
