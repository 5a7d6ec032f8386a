#pragma once

#include "ReridOdo/Core/ChangeTracking.h"
#include "ReridOdo/Core/FPGAInputProc.h"
#include "TVNet/Core/NetObject.h"

class cDirectOutputDriver;
class cNonVolatileStorageManager;

// An input channel's direct output: a copy of the channel signal with its own
// trim, kept in the rack's storage image. Its level can follow the channel's
// fader, mute or total main gain, and its trim can make up for preamp gain
// changes. Nothing is written until the global settings first arrive.
class cDirectOutput : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 7;
    static constexpr UWORD SOURCE_POINT = 0x1000;
    static constexpr UWORD M_TRIM = 0x1001;
    static constexpr UWORD FOLLOW_FADER = 0x1002;
    static constexpr UWORD FOLLOW_MUTE = 0x1003;
    static constexpr UWORD PREAMP_COMPENSATION = 0x1004;
    static constexpr UWORD FOLLOW_TOTAL_GAIN = 0x1005;
    static constexpr UWORD TOTAL_MAIN_GAIN = 0x1006;
    static constexpr UWORD FADER_GAIN = 0x100;
    static constexpr UWORD CHANNEL_MUTE = 0x101;
    static constexpr UWORD PREAMP_GAIN = 0x102;
    static constexpr UBYTE STATUS_VERSION = 1;
    static constexpr UWORD STATUS_LENGTH = 3;
    // A compensated trim stays between -100 dB and +10 dB.
    static constexpr int LOWEST_COMPENSATED_TRIM = -25600;
    static constexpr int HIGHEST_COMPENSATED_TRIM = 2560;

    cDirectOutput(const char* name, cDirectOutputDriver* driver, UBYTE channel, cNonVolatileStorageManager& storage);
    ~cDirectOutput() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    // Trim 0 dB, written and informed.
    void Reset();
    void LoadDefaults() { Reset(); }
    void SetTrim(GAIN trim);
    void SetRecallSafe(bool safe) { mRecallSafe = safe; }
    bool GetRecallSafe() const { return mRecallSafe; }
    bool IsStereo() const { return mStereo; }
    // The links from the input mixer's fader, mute and total gain of the
    // channel, or of its pair's left input; remove takes them down.
    void CreateAssignments(bool remove);
    void NewInputStereoConfiguration();
    void UpdateDriverTrim();
    void UpdateDriverSource();
    GAIN GetTrim() const { return *mTrim; }
    UBYTE GetSourcePoint() const { return mSourcePoint; }
    bool IsActive() const { return mActive; }
    bool GetChanged() const { return mChangeTracking.HasChanged(); }

private:
    static constexpr UWORD FIRST_SENTINEL = 55709;
    static constexpr UWORD SECOND_SENTINEL = 47685;
    static constexpr GAIN OFF = GAIN(0x8001);

    // Either term off, or a sum at the bottom of the range, is off; a sum above it
    // is held at the top.
    static GAIN Sum(GAIN a, GAIN b);

    void InformTrim();
    void NewPreAmpGain(const cTVNetMessage& message);
    void SetStatus(const cTVNetMessage& message);
    void ReplyStatus(const cTVNetMessage& request);
    // False when the message is too short for the method.
    bool HandleParameter(const cTVNetMessage& message);

    cDirectOutputDriver* const mDriver;
    const UBYTE mChannel;
    UWORD* mFirstSentinel;
    SWORD* mTrim;
    UWORD* mSecondSentinel;
    bool mStereo = false;
    // As received, so a point beyond the last is answered as it came.
    UBYTE mSourcePoint = INPUT_SOURCE_POST_GATE;
    bool mFollowFader = true;
    bool mFollowMute = true;
    bool mFollowTotalGain = false;
    bool mPreampCompensation = false;
    GAIN mFaderGain;
    bool mChannelMuted = true;
    GAIN mTotalMainGain;
    bool mActive = false;
    bool mFirstPreampGain = true;
    GAIN mLastPreampGain = 0;
    bool mRecallSafe = false;
    cChangeTracking mChangeTracking;
};
