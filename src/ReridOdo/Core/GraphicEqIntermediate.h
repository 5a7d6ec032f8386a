#pragma once

#include "ReridOdo/Core/PEQBandValue.h"
#include "ReridOdo/Core/UnitIntermediate.h"

// The graphic equaliser proxy of a mix or stereo mix: views link here. It
// keeps a copy of everything they show, including every band's words (the
// graph data they draw the response from), passes their changes to the left
// unit and its results back, and makes a stereo mix's right unit follow.
class cGraphicEqIntermediate : public cUnitIntermediate
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 160;
    static constexpr int BANDS = 28;
    static constexpr int PEQ_BANDS = 12;

    // Parameter indexes (method 0x1000 + index).
    enum eParameter
    {
        P_BYPASS = 0,
        P_SETTINGS = 1,
        P_TYPE = 2,
        P_BAND_COEFFICIENTS = 3,
        P_GRAPH_INVALIDATE = 4,
        P_FADER_AND_COEFFICIENTS = 5,
        P_FADER = 33,
        P_LPF_TYPE = 62,
        P_HPF_TYPE = 63,
        P_BAND_UPDATE = 64,
        P_BAND_GAIN = 76,
        P_BAND_FREQUENCY = 88,
        P_BAND_WIDTH = 100,
        P_BAND_TYPE = 112,
        P_BAND_Q_TYPE = 124,
        P_BAND_BYPASS = 136,
        P_BAND_FREQUENCY_RANGE = 148
    };

    cGraphicEqIntermediate(const char* name, const char* leftUnit, const char* rightUnit);

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    UBYTE GetBypass() const { return mBypass; }
    UBYTE GetType() const { return mType; }
    UWORD GetFader(UBYTE band) const { return mFaders[band]; }
    const ULONG* GetGraphData(UBYTE band) const { return mGraphData[band]; }
    const sPEQBandData& GetPEQBand(UBYTE band) const { return mPEQ[band]; }

private:
    static constexpr int WORDS = cParametricEQBand::COEFFICIENTS;
    static constexpr UWORD INITIAL_FREQUENCY = 41314;

    void CreateAssignments(const char* unit, const char* rightUnit);
    void NewBandCoeffData(cTVNetMessage& message);
    void GraphicSet(const cTVNetMessage& message);
    void SetBandData(const cTVNetMessage& message, UBYTE band, int offset);
    // The parametric band fields from P_BAND_GAIN on, twelve parameters each.
    bool StorePEQValue(cPEQBandValue::eField field, UBYTE band, ULONG value);
    void SplitPEQValue(const cTVNetMessage& from, cPEQBandValue::eField field, UBYTE band, ULONG value);
    void HandlePEQValue(cPEQBandValue::eField field, UBYTE band, cTVNetMessage& message);
    void PackBandCoefficients(cTVNetMessage& message, UBYTE band) const;
    void InformFrom(const cTVNetMessage& from, UWORD parameter);
    void InformOwn(UWORD parameter);
    void InformInvalidate();

    UBYTE mBypass = 0;
    UBYTE mType = 0;
    UWORD mFaders[BANDS];
    ULONG mGraphData[BANDS][cParametricEQBand::COEFFICIENTS];
    sPEQBandData mPEQ[PEQ_BANDS];
    UWORD mRangeLower[PEQ_BANDS];
    UWORD mRangeUpper[PEQ_BANDS];
    ULONG mLPFType = 0;
    ULONG mHPFType = 0;
};
