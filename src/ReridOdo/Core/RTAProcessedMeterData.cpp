#include "ReridOdo/Core/RTAProcessedMeterData.h"

#include "AES-Standards/Convert.h"
#include "ReridOdo/Core/RTAMeterFrameFlags.h"
#include "ReridOdo/Core/RTASonogramMeterData.h"
#include "TVNet/Core/TVNetMessage.h"
#include "TVNet/Core/Trace.h"

const double RTA_FREQUENCY_WEIGHTS[NUMBER_OF_RTA_BANDS] = {
    0.1,  0.11, 0.12, 0.135, 0.15, 0.16, 0.17, 0.185, 0.2, 0.225, 0.25, 0.28, 0.31, 0.34, 0.37, 0.41,
    0.45, 0.49, 0.54, 0.59,  0.65, 0.71, 0.78, 0.84,  0.9, 0.925, 0.95, 0.96, 0.97, 0.98, 1.0,  1.0,
    1.0,  1.0,  1.0,  1.0,   1.0,  1.0,  1.0,  1.0,   1.0, 1.0,   1.0,  1.0,  1.0,  1.0,  1.0,  1.0,
    1.0,  1.0,  1.0,  1.0,   1.0,  1.0,  1.0,  1.0,   1.0, 1.0,   1.0,  1.0,  1.0};

const UBYTE RTA_BAND_FOR_GEQ_BAND[NUMBER_OF_GEQ_BANDS] = {4,  6,  8,  10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30,
                                                          32, 34, 36, 38, 40, 42, 44, 46, 48, 50, 52, 54, 56, 58};

const bool RTA_BAND_MATCHES_GEQ_BAND[NUMBER_OF_RTA_BANDS] = {
    false, false, false, false, true, false, true, false, true, false, true, false, true, false, true, false,
    true,  false, true,  false, true, false, true, false, true, false, true, false, true, false, true, false,
    true,  false, true,  false, true, false, true, false, true, false, true, false, true, false, true, false,
    true,  false, true,  false, true, false, true, false, true, false, true, false, false};

namespace
{
UBYTE DominantOf(const GAIN* peaks, const UBYTE* bands, int count)
{
    GAIN best = sRTAProcessedMeterData::DOMINANT_THRESHOLD;
    UBYTE index = sRTAProcessedMeterData::NO_DOMINANT_BAND;
    for (int i = 0; i < count; ++i)
    {
        const GAIN level = peaks[bands ? bands[i] : i];
        if (level > best)
        {
            best = level;
            index = UBYTE(i);
        }
    }
    return index;
}

void PackLevels(cTVNetMessage& message, UWORD& position, const GAIN* levels)
{
    for (int band = 0; band < NUMBER_OF_RTA_BANDS; ++band)
    {
        message.SetDataBufferUWORD(GainToUWORD(levels[band]), position);
        position += 2;
    }
}

void UnpackLevels(const cTVNetMessage& message, UWORD& position, GAIN* levels)
{
    for (int band = 0; band < NUMBER_OF_RTA_BANDS; ++band)
    {
        levels[band] = UWORDToGain(message.GetDataBufferUWORD(position));
        position += 2;
    }
}
} // namespace

void sRTAProcessedMeterData::SetAllBandData(int band, GAIN level)
{
    if (band < 0 || band >= NUMBER_OF_RTA_BANDS)
    {
        TRACE_ERROR("RTA band out of range: %d", band);
        return;
    }
    mRMSLevels[band] = level;
    mPeakLevels[band] = level;
    mMaxLevels[band] = level;
}

void sRTAProcessedMeterData::CalculateDominantBands()
{
    mDominantBand = DominantOf(mPeakLevels, nullptr, NUMBER_OF_RTA_BANDS);
    mDominantGEQBand = DominantOf(mPeakLevels, RTA_BAND_FOR_GEQ_BAND, NUMBER_OF_GEQ_BANDS);
}

void sRTAProcessedMeterData::ProcessFrame(const sRTAMeterDataRaw& raw, sRTAMeterFrameFlags& flags,
                                          sRTASonogramMeterData& sonogram, float attack, float decay, float peak,
                                          bool lfDamping)
{
    if (flags.mChangePending)
    {
        if (flags.mCountdown > 0)
        {
            --flags.mCountdown;
        }
        if (flags.mCountdown == 0)
        {
            flags.mChangePending = false;
            flags.mBlank = false;
            flags.mRestart = true;
        }
        else
        {
            flags.mBlank = true;
        }
    }

    if (flags.mClear)
    {
        flags.mClear = false;
        flags.mRestart = false;
        Restart(raw, sonogram);
        sonogram.mRestart = flags.mClearSonogram;
        flags.mClearSonogram = false;
    }
    else if (flags.mBlank)
    {
        flags.mBlank = false;
        Blank(sonogram);
        sonogram.mRestart = true;
    }
    else if (flags.mRestart)
    {
        flags.mRestart = false;
        Restart(raw, sonogram);
        sonogram.mRestart = false;
    }
    else
    {
        ApplyBallistics(raw, sonogram, attack, decay, peak, lfDamping);
        sonogram.mRestart = false;
    }
}

void sRTAProcessedMeterData::Restart(const sRTAMeterDataRaw& raw, sRTASonogramMeterData& sonogram)
{
    for (int band = 0; band < NUMBER_OF_RTA_BANDS; ++band)
    {
        SetAllBandData(band, raw.GetBandLevel(band));
        sonogram.mLevels[band] = raw.GetBandLevel(band);
    }
    mSignalLevel = raw.GetSignalLevel();
    CalculateDominantBands();
}

void sRTAProcessedMeterData::Blank(sRTASonogramMeterData& sonogram)
{
    for (int band = 0; band < NUMBER_OF_RTA_BANDS; ++band)
    {
        SetAllBandData(band, FLOOR_LEVEL);
    }
    sonogram.SetFloor();
    mSignalLevel = FLOOR_LEVEL;
    CalculateDominantBands();
}

void sRTAProcessedMeterData::ApplyBallistics(const sRTAMeterDataRaw& raw, sRTASonogramMeterData& sonogram, float attack,
                                             float decay, float peak, bool lfDamping)
{
    // The filters work on offset-binary words, so the floor is 0 and levels compare unsigned.
    for (int band = 0; band < NUMBER_OF_RTA_BANDS; ++band)
    {
        const float weight = lfDamping ? float(RTA_FREQUENCY_WEIGHTS[band]) : 1.0f;
        const float a = attack * weight;
        const float d = decay * weight;
        const float p = peak * weight;
        const GAIN level = raw.GetBandLevel(band);
        sonogram.mLevels[band] = level;

        const UWORD x = GainToUWORD(level);
        const UWORD y = GainToUWORD(mRMSLevels[band]);
        const float k = x > y ? a : d;
        mRMSLevels[band] = UWORDToGain(UWORD(float(y) * (1.0f - k) + float(x) * k));

        const UWORD z = GainToUWORD(mPeakLevels[band]);
        mPeakLevels[band] = UWORDToGain(x > z ? x : UWORD(float(z) * (1.0f - p) + float(x) * p));

        const UWORD m = GainToUWORD(mMaxLevels[band]);
        mMaxLevels[band] = UWORDToGain(x > m ? x : m);
    }
    mSignalLevel = raw.GetSignalLevel();
    CalculateDominantBands();
}

void sRTAProcessedMeterData::PackMessage(cTVNetMessage& message, UWORD& position) const
{
    message.SetDataBufferUBYTE(CURRENT_MESSAGE_VERSION, position++);
    PackLevels(message, position, mRMSLevels);
    PackLevels(message, position, mPeakLevels);
    PackLevels(message, position, mMaxLevels);
    message.SetDataBufferUBYTE(mDominantBand, position++);
    message.SetDataBufferUBYTE(mDominantGEQBand, position++);
    message.SetDataBufferUWORD(GainToUWORD(mSignalLevel), position);
    position += 2;
}

bool sRTAProcessedMeterData::UnpackMessage(const cTVNetMessage& message, UWORD& position)
{
    if (position + GetSizeofData() > message.GetLength())
    {
        TRACE_ERROR("RTAProcessedMeterData too short: %d bytes at %d", message.GetLength(), position);
        return false;
    }
    const UBYTE version = message.GetDataBufferUBYTE(position++);
    if (version != CURRENT_MESSAGE_VERSION)
    {
        TRACE_ERROR("Unhandled RTAProcessedMeterData Version: %d", version);
        return false;
    }
    UnpackLevels(message, position, mRMSLevels);
    UnpackLevels(message, position, mPeakLevels);
    UnpackLevels(message, position, mMaxLevels);
    mDominantBand = message.GetDataBufferUBYTE(position++);
    mDominantGEQBand = message.GetDataBufferUBYTE(position++);
    mSignalLevel = UWORDToGain(message.GetDataBufferUWORD(position));
    position += 2;
    return true;
}

void sRTAProcessedMeterData::ResetData()
{
    for (int band = 0; band < NUMBER_OF_RTA_BANDS; ++band)
    {
        SetAllBandData(band, FLOOR_LEVEL);
    }
    mDominantBand = NO_DOMINANT_BAND;
    mDominantGEQBand = NO_DOMINANT_BAND;
    mSignalLevel = FLOOR_LEVEL;
}

bool sRTAProcessedMeterData::SetFromCombinedMessage(const cTVNetMessage& message, UWORD& position, const bool* follow,
                                                    const sChannelStripKey& key, UBYTE paflNumber)
{
    constexpr int KEY_BYTES = 5;
    if (position + KEY_BYTES + 2 * GetSizeofData() > message.GetLength())
    {
        TRACE_ERROR("RTACombinedMeterData too short: %d bytes at %d", message.GetLength(), position);
        ResetData();
        return false;
    }
    const UBYTE version = message.GetDataBufferUBYTE(position++);
    if (version != 0)
    {
        TRACE_ERROR("Unhandled RTACombinedMeterData Version: %d", version);
        ResetData();
        return false;
    }
    sChannelStripKey sources[2];
    for (sChannelStripKey& source : sources)
    {
        source.mChannelStripType = eChannelStripType(message.GetDataBufferUBYTE(position++));
        source.mChannelStripTypeNumber = message.GetDataBufferUBYTE(position++);
    }
    const sChannelStripKey pafl(STEREO_PAFL_CHANNEL, paflNumber);
    // Following analysers first, then the channel before the PAFL bus.
    int analyser = -1;
    for (int rule = 0; rule < 8 && analyser < 0; ++rule)
    {
        const int candidate = rule % 2;
        const bool wantFollow = rule < 4;
        const sChannelStripKey& wanted = (rule / 2) % 2 == 0 ? key : pafl;
        if (follow[candidate] == wantFollow && sources[candidate] == wanted)
        {
            analyser = candidate;
        }
    }
    if (analyser < 0)
    {
        ResetData();
        position = UWORD(position + 2 * GetSizeofData());
        return false;
    }
    UWORD block = UWORD(position + analyser * GetSizeofData());
    position = UWORD(position + 2 * GetSizeofData());
    if (!UnpackMessage(message, block))
    {
        ResetData();
        return false;
    }
    return true;
}

GAIN sRTAProcessedMeterData::GetGEQBandLevel(const GAIN* levels, UBYTE band) const
{
    if (band == NO_DOMINANT_BAND)
    {
        return FLOOR_LEVEL;
    }
    if (band >= NUMBER_OF_GEQ_BANDS)
    {
        TRACE_ERROR("Geq band out of range! %d", band);
        return FLOOR_LEVEL;
    }
    return levels[RTA_BAND_FOR_GEQ_BAND[band]];
}

GAIN sRTAProcessedMeterData::GetRTADataForGEQBand(UBYTE band) const
{
    return GetGEQBandLevel(mPeakLevels, band);
}

GAIN sRTAProcessedMeterData::GetRTAMaxDataForGEQBand(UBYTE band) const
{
    return GetGEQBandLevel(mMaxLevels, band);
}
