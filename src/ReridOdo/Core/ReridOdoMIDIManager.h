#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "TVNet/Core/NetObject.h"

#include <deque>

class cAudioCoreRX;
class cNonVolatileStorageManager;

// The rack's MIDI: incoming and outgoing MIDI for the engine's controls.
//
// Not finished: it registers and hands itself to the audio core, and keeps the
// equaliser and high-pass feedback it would send; the MIDI mapping, its
// storage, the MIDI output and the controls it reaches come with MIDI.
class cReridOdoMIDIManager : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 2;

    explicit cReridOdoMIDIManager(const char* name, cAudioCoreRX* audioCore, cNonVolatileStorageManager& storage);
    ~cReridOdoMIDIManager() override;

    // One feedback value as it would go out.
    struct sFeedback
    {
        enum eKind
        {
            PEQ_PARAMETER,
            HPF_FREQUENCY,
            HPF_BYPASSED
        };
        eKind mKind;
        eChannelStripType mStripType;
        UBYTE mNumber;
        UBYTE mBand;
        UBYTE mParameter;
        UBYTE mValue;
    };

    // kind: 0 type, 1 frequency, 2 width, 3 gain; value is 7-bit.
    void SendPEQParameters(eChannelStripType stripType, UBYTE number, UBYTE band, UBYTE kind, UBYTE value);
    void SendHPFFreq(eChannelStripType stripType, UBYTE number, UBYTE value);
    void SendHPFBypassed(eChannelStripType stripType, UBYTE number, bool bypassed);

    // The latest feedback, oldest first; a long session keeps only the last ones.
    static constexpr size_t MAX_KEPT_FEEDBACK = 1024;
    const std::deque<sFeedback>& GetSentFeedback() const { return mSentFeedback; }
    void ClearSentFeedback() { mSentFeedback.clear(); }

private:
    void Keep(const sFeedback& feedback);

    std::deque<sFeedback> mSentFeedback;
};
