#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "TVNet/Core/NetObject.h"

class cNonVolatileStorageManager;

// "Main PAFL Gains": for each PAFL bus, the mix that feeds it while nothing is
// selected on it (the main mix unless chosen otherwise) and a left and right
// gain for each of up to six channels of that mix, so a surround main folds
// down into the stereo bus. It only keeps and publishes them; the mix mixer
// links to every parameter and applies them.
class cMainPAFLGains : public cNetObject
{
public:
    static constexpr int NUMBER_OF_PAFL_BUSES = 10;
    static constexpr int NUMBER_OF_GAINS = 6;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 130;
    static constexpr UWORD TARGET_INDEX = 0;
    static constexpr UWORD LEFT_GAIN_INDEX = 10;
    static constexpr UWORD RIGHT_GAIN_INDEX = 70;
    static constexpr UWORD FIRST_SENTINEL = 0xC7CB;
    static constexpr UWORD SECOND_SENTINEL = 0x427E;
    static constexpr UBYTE STATUS_VERSION = 2;
    static constexpr int STATUS_LENGTH = 261;
    static constexpr int OLD_STATUS_LENGTH = 241;

    explicit cMainPAFLGains(cNonVolatileStorageManager& storage);
    ~cMainPAFLGains() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    void SetTargetPAFLMixChannel(UBYTE bus, const sChannelStripKey& target);
    void SetMainPAFLLeftGain(UBYTE bus, UBYTE gain, UWORD word);
    void SetMainPAFLRightGain(UBYTE bus, UBYTE gain, UWORD word);

    const sChannelStripKey& GetTargetPAFLMixChannel(UBYTE bus) const { return mTargets[bus]; }
    UWORD GetMainPAFLLeftGain(UBYTE bus, UBYTE gain) const { return mGains[2 * gain][bus]; }
    UWORD GetMainPAFLRightGain(UBYTE bus, UBYTE gain) const { return mGains[2 * gain + 1][bus]; }

private:
    static constexpr const char* NAME = "Main PAFL Gains";

    using tGainArray = UWORD[NUMBER_OF_PAFL_BUSES];

    void LoadDefaults();
    void SetStatus(const cTVNetMessage& message);
    void GetStatus(const cTVNetMessage& request);
    void InformObjectsOfNewSettings();
    // The parameter's value as its message carries it.
    void FillParameter(UWORD index, cTVNetMessage& message) const;
    UWORD& GainOf(UWORD index) const;

    UWORD* mFirstSentinel;
    sChannelStripKey* mTargets;
    // left 0, right 0, left 1, right 1, ... as the image stores them.
    tGainArray* mGains;
    UWORD* mSecondSentinel;
    cTVNetMessage mStatusMessage;
};
