#pragma once

#include "TVNet/Core/AudioDriver.h"
#include "TVNet/Core/TVNetTypes.h"

class cNonLinearLookup;

// A controller whose steps (the linear index) map onto the entries of a
// rising value table. The index is limited to [lower, upper], the value to
// the table entries at those ends.
class cNonLinearContCntrDriver : public cAudioDriver
{
public:
    // Without a name no network object is made. The table is not owned and
    // holds at least two entries.
    cNonLinearContCntrDriver(const char* Name, const cNonLinearLookup* Lookup);
    ~cNonLinearContCntrDriver() override;

    virtual void Link(const char* SourceName, UWORD SourceParameter, UBYTE Remove, bool Bidirect);
    virtual void ReverseLink(const char* DestinationName, UWORD DestinationParameter, UBYTE Remove, bool Bidirect);
    // The subclass moves its control here.
    virtual void InternalValueChanged() {}
    // The subclass takes its control's position here, at every tick.
    virtual void SyncControl() {}

    UWORD GetControllerRangeLower() const;
    UWORD GetControllerRangeUpper() const;
    UWORD RangeLimitLinearValue(int Index) const;
    void SetLinearValue(int Index);
    void SetAndFlushLinearValueToNonLinearValue(int Index);
    void SyncLinearValue(int Index);
    UWORD SetAndFlushNonLinearValueToLinearValue(UWORD Value);
    void FlushLinearValueTodBValue(int Index);
    void WritedBControllerValue(UWORD Value);
    void FlushdBValueToLinearValue();

    UWORD GetValue() const { return mValue; }
    UWORD GetLinearValue() const { return mIndex; }
    UWORD GetLowerLinearLimit() const { return mLowerIndex; }
    UWORD GetUpperLinearLimit() const { return mUpperIndex; }

protected:
    UWORD RangeLimitValue(UWORD Value) const;
    // Moves to the index and its table value; false when already there.
    bool MoveToIndex(int Index);

    const cNonLinearLookup* mLookup;
    UWORD mValue;
    UWORD mIndex = 0;
    UWORD mLowerIndex = 0;
    UWORD mUpperIndex;
};
