#pragma once

#include "ReridOdo/Core/AudioObject.h"
#include "ReridOdo/Core/ParametricEQBand.h"
#include "ReridOdo/Core/StoreMethodHandler.h"

class cNonVolatileStorageManager;
class cSideChainDriverInterface;
class cSideChainPEQUnit;

// The gate's side-chain filter of an input channel as a network object: it
// owns the filter unit, turns parameter messages into its operations, answers
// the scene status methods and runs the band-pass transition from its tick.
class cSideChainPEQNetObject : public cAudioObject, public cStoreMethodHandler
{
public:
    static constexpr UWORD M_BYPASSED = 0x1000;
    static constexpr UWORD M_BAND_PASS = 0x1001;
    static constexpr UWORD M_BAND_PASS_FREQ = 0x1002;
    static constexpr UWORD M_PARAMETRIC = 0x1003;
    static constexpr UWORD M_BAND_BASE = 0x1004;
    static constexpr int BAND_BLOCKS = 7;
    static constexpr int WHOLE_SETTINGS_HEADER = 4;
    static constexpr UBYTE STATUS_VERSION = 3;

    enum eBandBlock
    {
        BAND_FULL_DATA = 0,
        BAND_GAIN,
        BAND_FREQUENCY,
        BAND_WIDTH_INDEX,
        BAND_TYPE,
        BAND_Q_TYPE,
        BAND_BYPASS
    };

    cSideChainPEQNetObject(const char* name, UBYTE numberOfBands, cSideChainDriverInterface* driver,
                           cNonVolatileStorageManager& storage, double divisor, double samplePeriod, double sampleRate,
                           ULONG coefficientScale, bool forceDefaults);
    ~cSideChainPEQNetObject() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    cSideChainPEQUnit* GetUnit() const { return mUnit; }
    UWORD GetBandMethod(eBandBlock block, UBYTE band) const;
    void SetRecallSafe(bool safe) { mRecallSafe = safe; }
    bool GetRecallSafe() const { return mRecallSafe; }

    void Reset();
    void InformObjectsOfNewSettings();
    void BandFullDataInformObjects(UBYTE band);
    void PackageSettings(cTVNetMessage& message) const;
    void FillStatus(cTVNetMessage& message) const;

private:
    static constexpr int RECORD = cParametricEQBand::BAND_RECORD_SIZE;
    static constexpr int WORDS = cParametricEQBand::COEFFICIENTS;

    void HandleBandMessage(eBandBlock block, UBYTE band, cTVNetMessage& message);
    void SetParametric(cTVNetMessage& message);
    void SetBandFullData(cTVNetMessage& message);
    void GetStatus(const cTVNetMessage& request) override;
    void SetStatus(const cTVNetMessage& message) override;
    void CopyDefaultToCurrentStore() override { Reset(); }
    bool GetPartChanged() const override;
    void ClearPartChanged() override;

    cSideChainPEQUnit* mUnit;
};
