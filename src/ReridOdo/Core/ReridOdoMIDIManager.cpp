#include "ReridOdo/Core/ReridOdoMIDIManager.h"

#include "ReridOdo/Core/AudioCoreRX.h"
#include "ReridOdo/Core/InputMixer.h"
#include "ReridOdo/Core/InputMixerDriver.h"

cReridOdoMIDIManager::cReridOdoMIDIManager(const char* name, cAudioCoreRX* audioCore, cNonVolatileStorageManager&)
    : cMIDIManager(name, NUMBER_OF_PARAMETERS), mAudioCore(audioCore)
{
    audioCore->SetReridOdoMIDIManager(this);
    SetAsMainMIDIManager();
}

cReridOdoMIDIManager::~cReridOdoMIDIManager()
{
    Unregister();
    if (mAudioCore->GetInputMixer() && mAudioCore->GetInputMixer()->GetInputMixer()->GetMIDIManager() == this)
    {
        mAudioCore->GetInputMixer()->GetInputMixer()->SetMIDIManager(nullptr);
    }
}

void cReridOdoMIDIManager::SetAsMainMIDIManager()
{
    if (mAudioCore->GetInputMixer())
    {
        mAudioCore->GetInputMixer()->GetInputMixer()->SetMIDIManager(this);
    }
}

void cReridOdoMIDIManager::SendInputMixOn(sChannelStripKey source, sChannelStripKey mix, bool on)
{
    mSendEchoes.push_back({source, mix, false, UWORD(on ? 1 : 0)});
}

void cReridOdoMIDIManager::SendSendLevel(sChannelStripKey source, sChannelStripKey destination, UWORD level)
{
    mSendEchoes.push_back({source, destination, true, level});
}
