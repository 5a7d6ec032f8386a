#pragma once

#include "ReridOdo/Core/ParametricEQBand.h"
#include "ReridOdo/Core/UnitIntermediate.h"

#include <vector>

// The parametric equaliser proxy of a channel or pair: views link here. It
// keeps a copy of every setting, splits whole and band records into single
// parameters for its subscribers, passes single changes on to the unit, and
// carries the first unit's computed bands on to a stereo partner.
class cParametricEQIntermediate : public cUnitIntermediate
{
public:
    static constexpr UWORD M_BYPASSED = 0x1000;
    static constexpr UWORD M_PARAMETRIC = 0x1001;
    static constexpr UWORD M_BAND_BASE = 0x1002;
    static constexpr int BAND_BLOCKS = 8;

    // The per-band blocks, in parameter order.
    enum eBandBlock
    {
        BAND_DATA = 0,
        BAND_GAIN,
        BAND_FREQUENCY,
        BAND_WIDTH_INDEX,
        BAND_TYPE,
        BAND_Q_TYPE,
        BAND_BYPASS,
        BAND_FREQUENCY_RANGE
    };

    cParametricEQIntermediate(const char* name, UBYTE bands, const char* leftUnit, const char* rightUnit);

    // Where a kind of band proxy keeps its whole-unit parameters and blocks.
    struct sLayout
    {
        UWORD mParametric;
        UWORD mBandBase;
        int mBlocks;
        // Bytes before the band records of a whole-settings record.
        int mHeader;
        // Whole-unit parameters from 0x1000 that go through to the unit.
        int mWholeParameters;
        UWORD mUnitParametric;
        UWORD mUnitBandBase;
    };

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    UBYTE GetNumberOfBands() const { return mNumberOfBands; }
    UWORD GetBandMethod(eBandBlock block, UBYTE band) const
    {
        return UWORD(mLayout.mBandBase + block * mNumberOfBands + band);
    }
    bool GetBypassed() const { return mBypassed; }
    const sPEQBandData& GetBand(UBYTE band) const { return mBands[band]; }
    UWORD GetRangeLower(UBYTE band) const { return mRangeLower[band]; }
    UWORD GetRangeUpper(UBYTE band) const { return mRangeUpper[band]; }

protected:
    cParametricEQIntermediate(const char* name, UBYTE bands, const char* leftUnit, const char* rightUnit,
                              const sLayout& layout);

    // The fields before the band records; the side-chain filter has more.
    virtual void SplitHeader(const cTVNetMessage& message);
    void SplitBypassed(const cTVNetMessage& from, bool bypassed);
    void InformFrom(const cTVNetMessage& from, UWORD method);

private:
    void CreateAssignments(const char* unit, const char* secondUnit);
    void SetParametric(const cTVNetMessage& message);
    void SetBandData(const cTVNetMessage& message, UBYTE band, int offset);
    // Stores a differing value and tells the proxy's subscribers, the record's
    // sender skipped.
    void SplitValue(const cTVNetMessage& from, eBandBlock block, UBYTE band, ULONG value);
    ULONG GetValue(eBandBlock block, UBYTE band) const;
    void HandleBandMessage(eBandBlock block, UBYTE band, cTVNetMessage& message);

    const sLayout mLayout;
    UBYTE mNumberOfBands;
    bool mBypassed = false;
    std::vector<sPEQBandData> mBands;
    std::vector<UWORD> mRangeLower;
    std::vector<UWORD> mRangeUpper;
};
