#pragma once

#include "ReridOdo/Core/UnitIntermediate.h"

// The side-chain source proxy of a channel or pair: both channels of a stereo
// pair take the source set through it.
class cSideChainSelectIntermediate : public cUnitIntermediate
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;
    static constexpr UWORD M_SOURCE = 0x1000;

    cSideChainSelectIntermediate(const char* name, const char* select, const char* secondSelect);

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    ULONG GetSourceType() const { return mSourceType; }
    UBYTE GetSourceNumber() const { return mSourceNumber; }

private:
    void CreateAssignments(const char* select, const char* secondSelect);

    ULONG mSourceType = 0;
    UBYTE mSourceNumber = 0;
};
