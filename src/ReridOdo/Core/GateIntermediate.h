#pragma once

#include "ReridOdo/Core/UnitIntermediate.h"

// The gate proxy; a stereo pair has one gate proxy, linked to its left gate,
// which drives the right one itself. It keeps the last value of every setting
// as received and answers new subscribers from it.
class cGateIntermediate : public cUnitIntermediate
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 12;

    cGateIntermediate(const char* name, const char* gateName);

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    // The held value of a parameter as received; 0 for the status.
    ULONG GetHeld(UWORD method) const { return mHeld[method - PARAMETER_BASE]; }

private:
    void CreateAssignments(const char* gateName);
    static bool IsByteParameter(UWORD method);

    ULONG mHeld[NUMBER_OF_PARAMETERS] = {1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0};
    cTVNetMessage mOutgoing;
};
