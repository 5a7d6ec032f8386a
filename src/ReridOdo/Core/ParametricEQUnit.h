#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "ReridOdo/Core/AudioObject.h"
#include "ReridOdo/Core/PEQBandStore.h"
#include "ReridOdo/Core/StoreMethodHandler.h"

#include <vector>

class cNonVolatileStorageManager;
class cParametricEQDriver;
class cReridOdoMIDIManager;

// The network object of one parametric EQ: a fixed number of bands with a
// whole-EQ bypass, owned by its driver. It computes a changed band once and
// passes the words on in its records, so a stereo partner or a mirror writes
// them without computing.
class cParametricEQUnit : public cAudioObject, public cStoreMethodHandler
{
public:
    // Whole-EQ bypass, whole settings and full-range switch, then eight
    // parameters per band.
    static constexpr UWORD PARAMETERS_PER_BAND = 8;
    static constexpr UWORD WHOLE_EQ_PARAMETERS = 3;
    static constexpr UWORD M_BYPASSED = 0x1000;
    static constexpr UWORD M_PARAMETRIC = 0x1001;
    static constexpr UWORD M_ALLOW_FULL_FREQ_RANGE = 0x1002;
    static constexpr UWORD M_BAND_BASE = 0x1003;
    static constexpr UBYTE STATUS_VERSION = 3;

    // The per-band blocks, in parameter order.
    enum eBandBlock
    {
        BAND_FULL_DATA = 0,
        BAND_GAIN,
        BAND_FREQUENCY,
        BAND_WIDTH_INDEX,
        BAND_TYPE,
        BAND_Q_TYPE,
        BAND_BYPASS,
        BAND_FREQUENCY_RANGE
    };

    // MIDI kinds of a band value.
    enum eMIDIKind
    {
        MIDI_TYPE = 0,
        MIDI_FREQUENCY,
        MIDI_WIDTH,
        MIDI_GAIN
    };

    cParametricEQUnit(const char* name, UBYTE numberOfBands, cParametricEQDriver* driver,
                      cNonVolatileStorageManager& storage, double divisor, double samplePeriod, double sampleRate,
                      ULONG coefficientScale, bool forceDefaults, bool flagBypass, const char* attributesName,
                      bool recalculateOlderStatus, bool enabled);
    ~cParametricEQUnit() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    UBYTE GetNumberOfBands() const { return mNumberOfBands; }
    cParametricEQDriver* GetDriver() const { return mDriver; }
    bool GetEnabled() const { return mEnabled; }
    UWORD GetBandMethod(eBandBlock block, UBYTE band) const { return UWORD(mBases[block] + band); }

    // While set, a scene recall leaves the EQ alone.
    void SetRecallSafe(bool safe) { mRecallSafe = safe; }
    bool GetRecallSafe() const { return mRecallSafe; }

    void SetReridOdoMIDIManager(cReridOdoMIDIManager* midiManager, eChannelStripType stripType, UBYTE stripNumber);
    cReridOdoMIDIManager* GetReridOdoMIDIManager() const { return mMIDIManager; }
    eChannelStripType GetChannelStripType() const { return mChannelStripType; }
    UBYTE GetChannelStripNumber() const { return mChannelStripNumber; }

    void LoadDefaults();
    void Reset() { LoadDefaults(); }
    void SetEnabled(bool enabled);

    bool GetBypassed() const { return *mBypassed != 0; }
    sPEQBandData GetBand(UBYTE band) const { return mBands.Get(band); }
    bool GetAllowFullFreqRange() const { return mAllowFullFreqRange; }
    bool GetChanged() const { return mChangeTracking.HasChanged(); }
    bool GetTrackingChanges() const { return mChangeTracking.IsTracking(); }

    // Direct setters; nothing in the engine calls them, and they send no MIDI.
    void SetBandType(UBYTE band, eParametricEQType type);
    void SetBandFrequency(int band, UWORD frequency);
    void SetBandWidthIndex(int band, UWORD width);
    void SetBandGain(int band, SWORD gain);

    // The MIDI manager's entry points.
    void MIDISetPEQParameter(UBYTE band, UBYTE kind, UBYTE value);
    void MIDIRequestPEQParameter(UBYTE band, UBYTE kind);

    void RefreshBand(UBYTE band, bool useDefaultQ);
    void RecalculateBandAndUpdate(UBYTE band);
    void SendBandCoeffsToDriver(UBYTE band);
    void UpdateParametric();
    void PackageSettings();
    void InformObjectsOfNewSettings();
    void FillStatus(cTVNetMessage& message) const;

    UWORD GetFrequencyRangesLower(UBYTE band) const;
    UWORD GetFrequencyRangesUpper(UBYTE band) const;

private:
    static constexpr UWORD FIRST_SENTINEL = 17281;
    static constexpr UWORD SECOND_SENTINEL = 64114;
    static constexpr int RECORD = cParametricEQBand::BAND_RECORD_SIZE;
    static constexpr int WORDS = cParametricEQBand::COEFFICIENTS;

    void GetStatus(const cTVNetMessage& request) override;
    void SetStatus(const cTVNetMessage& message) override;
    void CopyDefaultToCurrentStore() override { LoadDefaults(); }
    void SetBypassed(cTVNetMessage& message);
    void SetParametric(cTVNetMessage& message);
    void SetAllowFullFreqRange(cTVNetMessage& message);
    void SetBandFullData(cTVNetMessage& message);
    void HandleBandMessage(eBandBlock block, UBYTE band, cTVNetMessage& message);
    // Stores a received band's settings and words; MIDI feedback for the
    // values that changed.
    void StoreBandData(UBYTE band, const sPEQBandData& data);
    void StoreBandValue(eBandBlock block, UBYTE band, ULONG value);
    ULONG GetBandValue(eBandBlock block, UBYTE band) const;
    void SendMIDIFeedback(eBandBlock block, UBYTE band);
    void WriteBypassFlag();
    void SetFrequencyToFullRange(UBYTE band);
    void SetNormalFrequencyRange(UBYTE band);
    void InformBandRecord(UBYTE band);
    void InformRange(UBYTE band, UWORD lower, UWORD upper);
    void InformBandWord(eBandBlock block, UBYTE band, UWORD value);
    void CreateSharedAttributeAssignments(const char* attributesName);
    void PopulateCoeffData(UBYTE band, int offset);

    const UBYTE mNumberOfBands;
    sPEQCalculationConsts mConsts;
    const bool mFlagBypass;
    const bool mRecalculateOlderStatus;
    UWORD mBases[PARAMETERS_PER_BAND];
    UWORD* mFirstSentinel;
    UBYTE* mBypassed;
    sPEQBandStore mBands;
    UWORD* mSecondSentinel;
    cParametricEQDriver* const mDriver;
    bool mEnabled;
    std::vector<UBYTE> mCoefficientChanged;
    bool mAllowFullFreqRange = false;
    cReridOdoMIDIManager* mMIDIManager = nullptr;
    eChannelStripType mChannelStripType = NO_CHANNEL;
    UBYTE mChannelStripNumber = 0;
};
