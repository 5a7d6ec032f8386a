#include "ReridOdo/Core/ReridOdoMIDIManager.h"

#include "ReridOdo/Core/AudioCoreRX.h"
#include "ReridOdo/Core/DCALevelsAndMutes.h"
#include "ReridOdo/Core/FXMixer.h"
#include "ReridOdo/Core/FXMixerDriver.h"
#include "ReridOdo/Core/FXSendMixer.h"
#include "ReridOdo/Core/FXSendMixerDriver.h"
#include "ReridOdo/Core/InputMixer.h"
#include "ReridOdo/Core/InputMixerDriver.h"
#include "ReridOdo/Core/MixMixer.h"
#include "ReridOdo/Core/MixMixerDriver.h"
#include "TVNet/Core/Trace.h"

namespace
{
// The strip types that have a MIDI channel of their own.
bool HasMIDIChannel(eChannelStripType type)
{
    return (type >= INPUT_CHANNEL && type <= MAIN_CHANNEL) || type == MONO_MATRIX_CHANNEL ||
           type == STEREO_MATRIX_CHANNEL || type == FX_RETURN_CHANNEL;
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
} // namespace

cReridOdoMIDIManager::cReridOdoMIDIManager(const char* name, cAudioCoreRX* audioCore, cNonVolatileStorageManager&)
    : cMIDIManager(name, NUMBER_OF_PARAMETERS), mAudioCore(audioCore)
{
    if (audioCore)
    {
        audioCore->SetReridOdoMIDIManager(this);
    }
    SetAsMainMIDIManager();
}

cReridOdoMIDIManager::~cReridOdoMIDIManager()
{
    Unregister();
    cInputMixer* mixer = InputMixerOf(mAudioCore);
    if (mixer && mixer->GetMIDIManager() == this)
    {
        mixer->SetMIDIManager(nullptr);
    }
    cDCALevelsAndMutes* dca = mAudioCore ? mAudioCore->GetDCALevelsAndMutes() : nullptr;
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
}

void cReridOdoMIDIManager::SetAsMainMIDIManager()
{
    if (cInputMixer* mixer = InputMixerOf(mAudioCore))
    {
        mixer->SetMIDIManager(this);
    }
    if (cDCALevelsAndMutes* dca = mAudioCore ? mAudioCore->GetDCALevelsAndMutes() : nullptr)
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
}

void cReridOdoMIDIManager::SendInputMixOn(sChannelStripKey source, sChannelStripKey mix, bool on)
{
    Keep(sSendEcho{source, mix, false, UWORD(on ? 1 : 0)});
}

void cReridOdoMIDIManager::SendSendLevel(sChannelStripKey source, sChannelStripKey destination, UWORD level)
{
    Keep(sSendEcho{source, destination, true, level});
}

void cReridOdoMIDIManager::SendPEQParameters(eChannelStripType stripType, UBYTE number, UBYTE band, UBYTE kind,
                                             UBYTE value)
{
    if (stripType == NO_CHANNEL)
    {
        return;
    }
    if (!HasMIDIChannel(stripType))
    {
        TRACE_ERROR("Unhandled ChannelStripType!");
        return;
    }
    Keep({sFeedback::PEQ_PARAMETER, stripType, number, band, kind, UBYTE(value & 0x7F)});
}

void cReridOdoMIDIManager::SendHPFFreq(eChannelStripType stripType, UBYTE number, UBYTE value)
{
    if (stripType != INPUT_CHANNEL)
    {
        TRACE_ERROR("Unhandled ChannelStripType!");
        return;
    }
    Keep({sFeedback::HPF_FREQUENCY, stripType, number, 0, 0, UBYTE(value & 0x7F)});
}

void cReridOdoMIDIManager::SendHPFBypassed(eChannelStripType stripType, UBYTE number, bool bypassed)
{
    if (stripType != INPUT_CHANNEL)
    {
        TRACE_ERROR("Unhandled ChannelStripType!");
        return;
    }
    Keep({sFeedback::HPF_BYPASSED, stripType, number, 0, 0, UBYTE(bypassed ? 1 : 0)});
}

void cReridOdoMIDIManager::Keep(const sFeedback& feedback)
{
    if (mSentFeedback.size() == MAX_KEPT_FEEDBACK)
    {
        mSentFeedback.pop_front();
    }
    mSentFeedback.push_back(feedback);
}

void cReridOdoMIDIManager::Keep(const sSendEcho& echo)
{
    if (mSendEchoes.size() == MAX_KEPT_FEEDBACK)
    {
        mSendEchoes.pop_front();
    }
    mSendEchoes.push_back(echo);
}

void cReridOdoMIDIManager::SendDCAGain(UBYTE dca, UWORD word)
{
    Keep(sDCAEcho{dca, false, word});
}

void cReridOdoMIDIManager::SendDCAMute(UBYTE dca, bool on)
{
    Keep(sDCAEcho{dca, true, UWORD(on ? 1 : 0)});
}

void cReridOdoMIDIManager::Keep(const sDCAEcho& echo)
{
    if (mDCAEchoes.size() == MAX_KEPT_FEEDBACK)
    {
        mDCAEchoes.pop_front();
    }
    mDCAEchoes.push_back(echo);
}

void cReridOdoMIDIManager::SendMixMainGain(UBYTE bus, UWORD word)
{
    Keep(sMixEcho{sMixEcho::MAIN_GAIN, bus, 0, word});
}

void cReridOdoMIDIManager::SendMixMute(UBYTE bus, bool on)
{
    Keep(sMixEcho{sMixEcho::MUTE, bus, 0, UWORD(on ? 1 : 0)});
}

void cReridOdoMIDIManager::SendMixMainOn(UBYTE bus, bool on)
{
    Keep(sMixEcho{sMixEcho::MAIN_ON, bus, 0, UWORD(on ? 1 : 0)});
}

void cReridOdoMIDIManager::SendMixDCAGroupAssign(UBYTE bus, UBYTE dca, bool on)
{
    Keep(sMixEcho{sMixEcho::DCA_ASSIGN, bus, dca, UWORD(on ? 1 : 0)});
}

void cReridOdoMIDIManager::Keep(const sMixEcho& echo)
{
    if (mMixEchoes.size() == MAX_KEPT_FEEDBACK)
    {
        mMixEchoes.pop_front();
    }
    mMixEchoes.push_back(echo);
}

void cReridOdoMIDIManager::SetPendingMixSendLevel(UBYTE source, UBYTE destination, bool pending)
{
    if (source >= NUMBER_OF_MIXES || destination >= NUMBER_OF_MIXES)
    {
        TRACE_ERROR("Mix send %d to %d out of range", int(source), int(destination));
        return;
    }
    mPendingMixSendLevel[source][destination] = pending;
}

bool cReridOdoMIDIManager::IsMixSendLevelPending(UBYTE source, UBYTE destination) const
{
    return source < NUMBER_OF_MIXES && destination < NUMBER_OF_MIXES && mPendingMixSendLevel[source][destination];
}

void cReridOdoMIDIManager::SendFXSendGain(UBYTE send, UWORD word)
{
    Keep(sFXSendEcho{sFXSendEcho::GAIN, send, 0, word});
}

void cReridOdoMIDIManager::SendFXSendMute(UBYTE send, bool on)
{
    Keep(sFXSendEcho{sFXSendEcho::MUTE, send, 0, UWORD(on ? 1 : 0)});
}

void cReridOdoMIDIManager::SendFXSendDCAGroupAssign(UBYTE send, UBYTE dca, bool on)
{
    Keep(sFXSendEcho{sFXSendEcho::DCA_ASSIGN, send, dca, UWORD(on ? 1 : 0)});
}

void cReridOdoMIDIManager::Keep(const sFXSendEcho& echo)
{
    if (mFXSendEchoes.size() == MAX_KEPT_FEEDBACK)
    {
        mFXSendEchoes.pop_front();
    }
    mFXSendEchoes.push_back(echo);
}
