#pragma once

#include "ReridOdo/Core/UnitIntermediate.h"

#include <vector>

// The compressor proxy of a channel or pair. It keeps the last value of every
// setting as received, so new subscribers are answered without asking the
// unit; side-chain edits go to the left unit only, and the band records and
// side-chain package the unit answers with are split into the single values
// views subscribe to, and passed on to the right unit.
class cCompressorIntermediate : public cUnitIntermediate
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 53;
    static constexpr UWORD INITIAL_RATIO = 256;

    cCompressorIntermediate(const char* name, const char* leftUnit, const char* rightUnit);

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    // The held value of a plain setting (0x1000 to 0x1022) as received.
    UWORD GetHeldSetting(UWORD method) const { return mSettings[method - PARAMETER_BASE]; }

private:
    struct sBand
    {
        SWORD mGain = 0;
        UWORD mFrequency = 41314;
        UWORD mWidth = 3328;
        ULONG mType = 0;
        UBYTE mQType = 0;
        bool mBypass = false;
    };

    void CreateAssignments(const char* unitName, const char* secondUnitName);
    // The bytes a message of the parameter must carry to be read.
    int RequiredLength(UWORD method) const;
    void SetSideChainParametric(const cTVNetMessage& message);
    void SetSideChainBandData(const cTVNetMessage& message, UBYTE band, int offset);
    // Compares with the held value, holds it and returns whether it changed.
    bool HoldBandField(UWORD group, UBYTE band, UWORD value);
    bool HoldSideChainField(UWORD method, UWORD value);
    // Writes a held single value into mOutgoing; false when there is none.
    bool FillHeld(UWORD method);
    void InformHeld(const cTVNetMessage& aggregate, UWORD method);

    UBYTE mBands = 2;
    UWORD mSettings[0x23] = {};
    bool mSideChainBypassed = false;
    bool mBandPass = false;
    UWORD mBandPassFrequency = 26007;
    std::vector<sBand> mBandData;
    cTVNetMessage mOutgoing;
};
