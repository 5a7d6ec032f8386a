#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "ReridOdo/Core/MIDIManager.h"

#include <vector>

class cAudioCoreRX;
class cNonVolatileStorageManager;

// The rack's MIDI: incoming and outgoing MIDI for the engine's controls.
//
// Not finished: it registers, hands itself to the audio core and the input
// mixer and keeps the send echoes it is asked for; the MIDI mapping, its
// storage, the bytes of the send echoes and the other controls come with MIDI.
class cReridOdoMIDIManager : public cMIDIManager
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 2;

    // One send echo: a send's on state or level from a channel to a mix.
    struct sSendEcho
    {
        sChannelStripKey mSource;
        sChannelStripKey mDestination;
        bool mIsLevel;
        UWORD mValue;
    };

    explicit cReridOdoMIDIManager(const char* name, cAudioCoreRX* audioCore, cNonVolatileStorageManager& storage);
    ~cReridOdoMIDIManager() override;

    // Gives the engine's mixers this manager for their MIDI echo.
    void SetAsMainMIDIManager();
    void SendInputMixOn(sChannelStripKey source, sChannelStripKey mix, bool on);
    void SendSendLevel(sChannelStripKey source, sChannelStripKey destination, UWORD level);

    const std::vector<sSendEcho>& GetSendEchoes() const { return mSendEchoes; }

private:
    cAudioCoreRX* mAudioCore;
    std::vector<sSendEcho> mSendEchoes;
};
