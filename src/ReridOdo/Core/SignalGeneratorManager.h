#pragma once

#include "ReridOdo/Core/SignalGeneratorDriver.h"
#include "TVNet/Core/NetObject.h"

class cNonVolatileStorageManager;

// The test signal's type, frequency, level and mute, stored and offered as
// "Signal Generator Manager". Decides what the driver writes and when: a new
// signal is silenced while its coefficients change.
class cSignalGeneratorManager : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 4;
    static constexpr UBYTE SIGNAL_GENERATOR_VERSION = 1;
    static constexpr UWORD STATUS_LENGTH = 7;

    static constexpr UWORD SIGNAL_TYPE_PARAMETER = 0x1000;
    static constexpr UWORD FREQUENCY_PARAMETER = 0x1001;
    static constexpr UWORD LEVEL_PARAMETER = 0x1002;
    static constexpr UWORD MUTE_PARAMETER = 0x1003;

    enum eSignalType : ULONG
    {
        SIGNAL_SINE = 0,
        SIGNAL_WHITE_NOISE = 1,
        SIGNAL_PINK_NOISE = 2,
        SIGNAL_BAND_PASS_NOISE = 3,
    };

    // The level the user sees is the internal gain plus this.
    static constexpr int LEVEL_OFFSET = 7690;
    static constexpr GAIN GAIN_OFF = -32767;
    // Action ticks after the start of an update.
    static constexpr UWORD SIGNAL_CHANGE_TICK = 9;
    static constexpr UWORD UPDATE_END_TICK = 18;

    using tFilterWords = ULONG[cSignalGeneratorDriver::NUMBER_OF_FILTER_WORDS];

    cSignalGeneratorManager(cSignalGeneratorDriver* driver, cNonVolatileStorageManager& storage);
    ~cSignalGeneratorManager() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    void OnSignalChange();
    void OnGainChange();
    void UpdateWhileMuted();

    void ProcessSignalType(const cTVNetMessage& message);
    void ProcessFrequencyControl(const cTVNetMessage& message);
    void ProcessGainControl(const cTVNetMessage& message);
    void ProcessMuteControl(const cTVNetMessage& message);

    ULONG OscCoef() const;
    ULONG OscTapInit() const;
    static void FillCoeffsWhiteNoise(tFilterWords& words);
    static void FillCoeffsPinkNoise(tFilterWords& words);
    void FillCoeffsBandPassNoise(tFilterWords& words) const;

    void GetStatus(cTVNetMessage& message) const;
    void SetStatus(const cTVNetMessage& message);

    // Saturates to off where the subtraction would leave the 16-bit range.
    static GAIN LevelToInternalGain(GAIN level);
    static GAIN InternalGainToLevel(GAIN gain);

    ULONG GetSignalType() const { return *mSignalType; }
    UWORD GetFrequencyWord() const { return *mFrequency; }
    GAIN GetInternalGain() const { return *mInternalGain; }
    bool GetMute() const { return *mMute != 0; }
    bool IsUpdating() const { return mUpdating; }

private:
    static constexpr UWORD FIRST_SENTINEL = 59375;
    static constexpr UWORD SECOND_SENTINEL = 41554;
    static constexpr double SAMPLE_RATE = 96000.0;
    static constexpr double TWO_PI = 6.283185308;
    static constexpr double PI = 3.141592654;
    static constexpr double ONE = 1073741824.0;

    bool IsLongEnough(const cTVNetMessage& message, UWORD length) const;
    void StartUpdate();
    void InformParameter(UWORD method, const cTVNetMessage& cause);
    // The wire form of a parameter; false for a method that is not one.
    bool FillParameter(UWORD method, cTVNetMessage& message) const;
    void ReplyWithStatus(const cTVNetMessage& request);
    double GetFrequency() const;

    cSignalGeneratorDriver* mDriver;
    UWORD* mFirstSentinel;
    ULONG* mSignalType;
    UWORD* mFrequency;
    GAIN* mInternalGain;
    UBYTE* mMute;
    UWORD* mSecondSentinel;
    bool mUpdating = false;
    UWORD mTickCounter = 0;
};
