#pragma once

#include "ReridOdo/Core/UnitIntermediate.h"

// The delay proxy of a channel or pair: holds the amount and bypass it last
// received, so a view that links to it later is told them at once.
class cDelayIntermediate : public cUnitIntermediate
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 3;
    static constexpr UWORD NUMBER_OF_LINKED_PARAMETERS = 2;
    static constexpr UWORD AMOUNT_PARAMETER = PARAMETER_BASE;
    static constexpr UWORD BYPASS_PARAMETER = PARAMETER_BASE + 1;

    cDelayIntermediate(const char* name, const char* leftUnit, const char* rightUnit);

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    UWORD GetDelay() const { return mAmount; }
    bool GetBypass() const { return mBypass; }

private:
    UWORD mAmount = 0;
    bool mBypass = false;
};
