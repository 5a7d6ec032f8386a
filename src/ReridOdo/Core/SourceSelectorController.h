#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "QZTCommon/IPStereoConfigurationData.h"
#include "QZTCommon/MixerConfigurationSettings.h"
#include "ReridOdo/Core/ChangeTracking.h"
#include "ReridOdo/Core/GainXFade.h"
#include "TVNet/Core/NetObject.h"

class cNonVolatileStorageManager;

// Lets one aux or matrix take one of up to twenty listed sources at a time. It
// carries no audio: each listed source has a live gain linked to the mixers'
// send level from that source to the output, and choosing a source fades its
// live gain up to its stored level and every other one down to off.
class cSourceSelectorController : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 86;
    static constexpr int NUMBER_OF_SOURCES = 20;
    static constexpr int NAME_SIZE = 9;
    static constexpr UBYTE SOURCE_SELECTOR_CONTROLLER_VERSION = 1;
    static constexpr UWORD STATUS_LENGTH = 288;

    static constexpr UWORD SOURCES_PARAMETER = 0x1000;
    static constexpr UWORD OUTPUT_CHANNEL_PARAMETER = 0x1001;
    static constexpr UWORD LEVEL_PARAMETER = 0x1002;
    static constexpr UWORD NAME_PARAMETER = 0x1016;
    static constexpr UWORD COLOUR_PARAMETER = 0x102A;
    static constexpr UWORD FADE_IN_PARAMETER = 0x103E;
    static constexpr UWORD FADE_OUT_PARAMETER = 0x103F;
    static constexpr UWORD NUMBER_OF_SOURCES_PARAMETER = 0x1040;
    static constexpr UWORD CURRENT_SOURCE_PARAMETER = 0x1041;
    static constexpr UWORD LIVE_GAIN_PARAMETER = 0x1042;

    cSourceSelectorController(const char* name, cNonVolatileStorageManager& storage);
    ~cSourceSelectorController() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    void SetSource(UBYTE position);
    void UpdateNumberOfSources();
    // 0 makes the links to the mixers, 1 removes them.
    void CreateAssignments(UBYTE remove);
    void NewMixerConfiguration();
    void NewInputStereoConfiguration();
    void GetStatus(cTVNetMessage& message) const;
    void SetStatus(const cTVNetMessage& message);

    void SetSourceSelectSources(const cTVNetMessage& message);
    void SetSourceSelectOutputChannel(const cTVNetMessage& message);
    void StoreChannelName(UBYTE position, const char* text);
    void StoreChannelColour(UBYTE position, UBYTE colour);
    void SendLevel(UBYTE position);
    bool CheckForAndRemoveStereoRHS();

    void SetRecallSafe(bool safe) { mRecallSafe = safe; }

    UBYTE GetCurrentSource() const { return *mCurrentSource; }
    UBYTE GetNumberOfSources() const { return mNumberOfSources; }
    sChannelStripKey GetOutputChannel() const { return *mOutputChannel; }
    sChannelStripKey GetSourceEntry(int position) const;
    const char* GetSourceName(int position) const;
    // Off for a position out of range.
    GAIN GetStoredLevel(int position) const;
    GAIN GetLiveGain(int position) const;
    GAIN GetLiveTarget(int position) const;
    bool IsFading() const { return mFading; }

private:
    static constexpr UWORD FIRST_SENTINEL = 54701;
    static constexpr UWORD SECOND_SENTINEL = 19372;
    // Inputs the mixers have send gains for; higher numbers index nothing.
    static constexpr int NUMBER_OF_INPUTS = 128;
    static constexpr int NUMBER_OF_BUSES = 64;

    static constexpr UBYTE REMOVE_LINKS = 1;
    static constexpr UBYTE MAKE_LINKS = 0;

    static bool IsMatrix(eChannelStripType type);

    void LoadDefaults();
    void LinkSource(int position, UBYTE bus, bool remove) const;
    void RemoveSource(int position);
    void ReadSources(const cTVNetMessage& message, int offset);
    // Copies at most the stored characters of a name that may not be terminated
    // inside the message; answers whether the name changed.
    bool ReadName(const cTVNetMessage& message, int offset, int position);
    // The wire form of a parameter; false for a method that is not one.
    bool FillParameter(UWORD method, cTVNetMessage& message) const;
    void InformParameter(UWORD method);
    // Informs every subscriber but the one that sent the change.
    void InformParameterExceptSender(UWORD method, const cTVNetMessage& cause);
    void InformParameterRange(UWORD firstMethod);
    void ReplyWithStatus(const cTVNetMessage& request);
    bool IsLongEnough(const cTVNetMessage& message, UWORD length) const;
    static bool IsSourcePosition(int position) { return position >= 0 && position < NUMBER_OF_SOURCES; }

    UWORD* mFirstSentinel;
    sChannelStripKey* mOutputChannel;
    sChannelStripKey* mSources;
    GAIN* mLevels;
    UWORD* mFadeInTime;
    UWORD* mFadeOutTime;
    UBYTE* mCurrentSource;
    char* mNames[NUMBER_OF_SOURCES];
    UBYTE* mColours[NUMBER_OF_SOURCES];
    UWORD* mSecondSentinel;

    sMixerConfigurationSettings mMixerConfiguration;
    sIPStereoConfigurationData mIPStereoConfiguration;
    UBYTE mNumberOfSources = 0;
    sGainXFade mLiveGains[NUMBER_OF_SOURCES] = {};
    bool mFading = false;
    UBYTE mTickCountdown = 4;
    bool mRecallSafe = false;
    cChangeTracking mChangeTracking;
};
