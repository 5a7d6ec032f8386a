#pragma once

#include "ReridOdo/Core/UnitIntermediate.h"

// The preamp model proxy of a channel or pair: it keeps the eleven values the
// unit reports, and a stereo pair's right unit follows every change made
// through it.
class cPreampModelIntermediate : public cUnitIntermediate
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 11;

    cPreampModelIntermediate(const char* name, const char* unit, const char* partnerUnit);

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    UWORD GetValue(int parameter) const { return IsParameterIndex(parameter) ? mValues[parameter] : 0; }

    void NewMode(UBYTE value) { mValues[0] = value; }
    void NewIn(UBYTE value) { mValues[1] = value; }
    void NewStage1ValveType(UBYTE value) { mValues[2] = value; }
    void NewHarmonicGain(UWORD value) { mValues[3] = value; }
    void NewStage2ValveType(UBYTE value) { mValues[4] = value; }
    void NewHiDrive(UBYTE value) { mValues[5] = value; }
    void NewStage2Bias(UWORD value) { mValues[6] = value; }
    void NewHF(UWORD value) { mValues[7] = value; }
    void NewOutTrim(UWORD value) { mValues[8] = value; }
    void NewSingleStageType(UWORD value) { mValues[9] = value; }
    void NewSingleStageDrive(UWORD value) { mValues[10] = value; }

private:
    void CreateAssignments(const char* unit, const char* partnerUnit);

    UWORD mValues[NUMBER_OF_PARAMETERS] = {};
};
