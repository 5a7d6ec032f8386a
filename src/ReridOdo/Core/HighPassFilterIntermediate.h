#pragma once

#include "ReridOdo/Core/UnitIntermediate.h"

// The high-pass filter proxy of a channel or pair. Single changes go to the
// left filter; its full settings come back, are split for the views and, for
// a stereo pair, carried on to the right filter.
class cHighPassFilterIntermediate : public cUnitIntermediate
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 4;
    static constexpr UWORD M_BYPASS = 0x1000;
    static constexpr UWORD M_FREQUENCY = 0x1001;
    static constexpr UWORD M_TYPE = 0x1002;
    static constexpr UWORD M_FULL_SETTINGS = 0x1003;

    cHighPassFilterIntermediate(const char* name, const char* leftUnit, const char* rightUnit);

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    UWORD GetFrequency() const { return mFrequency; }
    UBYTE GetType() const { return mType; }
    bool GetBypassed() const { return mBypassed; }

private:
    void CreateAssignments(const char* filter, const char* secondFilter);
    void SetHPF(const cTVNetMessage& message);
    void InformSplit(const cTVNetMessage& from, UWORD method, UWORD value, int size);

    UWORD mFrequency = 0;
    UBYTE mType = 0;
    bool mBypassed = true;
};
