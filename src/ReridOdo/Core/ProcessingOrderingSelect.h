#pragma once

#include "ReridOdo/Core/StoredUnit.h"

class cNonVolatileStorageManager;
class cProcessingOrderingSelectDriver;

// Whether an input channel runs its parametric EQ ahead of its compressor.
// It keeps no change tracking of its own.
class cProcessingOrderingSelect : public cStoredUnit
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;
    static constexpr UWORD M_PEQ_COMP = 0x1000;
    static constexpr UBYTE STATUS_VERSION = 1;
    static constexpr int STATUS_SIZE = 2;

    cProcessingOrderingSelect(const char* name, cProcessingOrderingSelectDriver* driver,
                              cNonVolatileStorageManager& storage);
    ~cProcessingOrderingSelect() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    void LoadDefaults();
    void Reset() { LoadDefaults(); }
    // Informs nobody.
    void SetPEQComp(bool peqFirst);
    bool GetPEQComp() const { return *mPEQComp != 0; }

protected:
    void SetStatus(cTVNetMessage& message) override;
    void FillStatus(cTVNetMessage& message) const override;

private:
    static constexpr UWORD FIRST_SENTINEL = 292;
    static constexpr UWORD SECOND_SENTINEL = 16912;

    UWORD* mFirstSentinel;
    UBYTE* mPEQComp;
    UWORD* mSecondSentinel;
    cProcessingOrderingSelectDriver* const mDriver;
};
