#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "ReridOdo/Core/RTAMeterDataRaw.h"

class cTVNetMessage;
struct sRTAMeterFrameFlags;
struct sRTASonogramMeterData;

constexpr int NUMBER_OF_RTA_BANDS = sRTAMeterDataRaw::NUMBER_OF_BANDS;
constexpr int NUMBER_OF_GEQ_BANDS = 28;

// Scales the ballistics of the low bands down when LF damping is on.
extern const double RTA_FREQUENCY_WEIGHTS[NUMBER_OF_RTA_BANDS];
// The RTA band each graphic-EQ band lies on.
extern const UBYTE RTA_BAND_FOR_GEQ_BAND[NUMBER_OF_GEQ_BANDS];
extern const bool RTA_BAND_MATCHES_GEQ_BAND[NUMBER_OF_RTA_BANDS];

// One analyser's processed bands: smoothed, peak and held maximum levels.
struct sRTAProcessedMeterData
{
    static constexpr UBYTE CURRENT_MESSAGE_VERSION = 0;
    static constexpr GAIN FLOOR_LEVEL = -32767;
    // A dominant band must peak above -80 dB.
    static constexpr GAIN DOMINANT_THRESHOLD = -20480;
    static constexpr UBYTE NO_DOMINANT_BAND = 255;

    static UWORD GetSizeofData() { return 371; }

    void SetAllBandData(int band, GAIN level);
    void CalculateDominantBands();

    // One meter frame of raw levels, with the ballistics factors of the
    // analyser's effective control record; the sonogram frame follows it.
    void ProcessFrame(const sRTAMeterDataRaw& raw, sRTAMeterFrameFlags& flags, sRTASonogramMeterData& sonogram,
                      float attack, float decay, float peak, bool lfDamping);

    void PackMessage(cTVNetMessage& message, UWORD& position) const;
    // False, with a trace, for a short message or an unknown version.
    bool UnpackMessage(const cTVNetMessage& message, UWORD& position);

    // Every level to the floor, no dominant band.
    void ResetData();
    // Takes, from a combined message of both analysers, the data of the
    // analyser that belongs to the channel (given the two follow flags and the
    // PAFL bus in use); the floor when none does or the message is faulty.
    bool SetFromCombinedMessage(const cTVNetMessage& message, UWORD& position, const bool* follow,
                                const sChannelStripKey& key, UBYTE paflNumber);
    // The floor for band 255 (none) and, with a trace, for any other band
    // beyond the graphic EQ.
    GAIN GetRTADataForGEQBand(UBYTE band) const;
    GAIN GetRTAMaxDataForGEQBand(UBYTE band) const;
    UBYTE GetPeakGEQBand() const { return mDominantGEQBand; }

    GAIN mRMSLevels[NUMBER_OF_RTA_BANDS] = {};
    GAIN mPeakLevels[NUMBER_OF_RTA_BANDS] = {};
    GAIN mMaxLevels[NUMBER_OF_RTA_BANDS] = {};
    UBYTE mDominantBand = NO_DOMINANT_BAND;
    UBYTE mDominantGEQBand = NO_DOMINANT_BAND;
    GAIN mSignalLevel = FLOOR_LEVEL;

private:
    GAIN GetGEQBandLevel(const GAIN* levels, UBYTE band) const;
    void Restart(const sRTAMeterDataRaw& raw, sRTASonogramMeterData& sonogram);
    void Blank(sRTASonogramMeterData& sonogram);
    void ApplyBallistics(const sRTAMeterDataRaw& raw, sRTASonogramMeterData& sonogram, float attack, float decay,
                         float peak, bool lfDamping);
};
