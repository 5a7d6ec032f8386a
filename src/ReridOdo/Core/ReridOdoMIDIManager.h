#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "ReridOdo/Core/MIDIManager.h"

#include <deque>

class cAudioCoreRX;
class cNonVolatileStorageManager;

// The rack's MIDI: incoming and outgoing MIDI for the engine's controls.
//
// Not finished: it registers, hands itself to the audio core and the input
// mixer, and keeps the send echoes and the equaliser and high-pass feedback it
// would send; the MIDI mapping, its storage, the bytes of that feedback and the
// controls it reaches come with MIDI.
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

    explicit cReridOdoMIDIManager(const char* name, cAudioCoreRX* audioCore, cNonVolatileStorageManager& storage);
    ~cReridOdoMIDIManager() override;

    // Gives the engine's mixers this manager for their MIDI echo.
    void SetAsMainMIDIManager();
    void SendInputMixOn(sChannelStripKey source, sChannelStripKey mix, bool on);
    void SendSendLevel(sChannelStripKey source, sChannelStripKey destination, UWORD level);

    // kind: 0 type, 1 frequency, 2 width, 3 gain; value is 7-bit.
    void SendPEQParameters(eChannelStripType stripType, UBYTE number, UBYTE band, UBYTE kind, UBYTE value);
    void SendHPFFreq(eChannelStripType stripType, UBYTE number, UBYTE value);
    void SendHPFBypassed(eChannelStripType stripType, UBYTE number, bool bypassed);

    // The latest feedback and send echoes, oldest first; a long session keeps
    // only the last ones.
    static constexpr size_t MAX_KEPT_FEEDBACK = 1024;
    const std::deque<sFeedback>& GetSentFeedback() const { return mSentFeedback; }
    void ClearSentFeedback() { mSentFeedback.clear(); }
    const std::deque<sSendEcho>& GetSendEchoes() const { return mSendEchoes; }

    // The DCA echoes, kept like the send echoes until their bytes come.
    struct sDCAEcho
    {
        UBYTE mDCA;
        bool mIsMute;
        UWORD mValue;
    };
    void SendDCAGain(UBYTE dca, UWORD word);
    void SendDCAMute(UBYTE dca, bool on);
    const std::deque<sDCAEcho>& GetDCAEchoes() const { return mDCAEchoes; }

    // The FX send masters' echoes, kept the same way.
    struct sFXSendEcho
    {
        enum eKind
        {
            GAIN,
            MUTE,
            DCA_ASSIGN
        };
        eKind mKind;
        UBYTE mSend;
        UBYTE mDCA;
        UWORD mValue;
    };
    void SendFXSendGain(UBYTE send, UWORD word);
    void SendFXSendMute(UBYTE send, bool on);
    void SendFXSendDCAGroupAssign(UBYTE send, UBYTE dca, bool on);
    const std::deque<sFXSendEcho>& GetFXSendEchoes() const { return mFXSendEchoes; }

    // The mix buses' echoes, kept the same way.
    struct sMixEcho
    {
        enum eKind
        {
            MAIN_GAIN,
            MUTE,
            MAIN_ON,
            DCA_ASSIGN
        };
        eKind mKind;
        UBYTE mBus;
        UBYTE mDCA;
        UWORD mValue;
    };
    void SendMixMainGain(UBYTE bus, UWORD word);
    void SendMixMute(UBYTE bus, bool on);
    void SendMixMainOn(UBYTE bus, bool on);
    void SendMixDCAGroupAssign(UBYTE bus, UBYTE dca, bool on);
    const std::deque<sMixEcho>& GetMixEchoes() const { return mMixEchoes; }
    // Incoming mix-to-mix send levels waiting for the next MIDI tick; numbers
    // out of range are traced and read as not pending.
    void SetPendingMixSendLevel(UBYTE source, UBYTE destination, bool pending);
    bool IsMixSendLevelPending(UBYTE source, UBYTE destination) const;

private:
    void Keep(const sFeedback& feedback);
    void Keep(const sSendEcho& echo);
    void Keep(const sDCAEcho& echo);
    void Keep(const sMixEcho& echo);
    void Keep(const sFXSendEcho& echo);

    cAudioCoreRX* mAudioCore;
    std::deque<sFeedback> mSentFeedback;
    std::deque<sSendEcho> mSendEchoes;
    std::deque<sDCAEcho> mDCAEchoes;
    std::deque<sMixEcho> mMixEchoes;
    std::deque<sFXSendEcho> mFXSendEchoes;
    bool mPendingMixSendLevel[NUMBER_OF_MIXES][NUMBER_OF_MIXES] = {};
};
