#include "QtGUIComponents/Widgets/NonLinearContCntrDriver.h"

#include "Common/Misc/NonLinearLookup.h"
#include "QtGUIComponents/Widgets/NonLinearContCntrNetObject.h"
#include "TVNet/Core/LinkCommandQueue.h"

#include <algorithm>

cNonLinearContCntrDriver::cNonLinearContCntrDriver(const char* Name, const cNonLinearLookup* Lookup)
    : mLookup(Lookup), mValue(Lookup->GetValue(0)), mUpperIndex(Lookup->GetLastIndex())
{
    if (Name != nullptr)
    {
        mAudioObject = new cNonLinearContCntrNetObject(Name, this, 6);
    }
}

cNonLinearContCntrDriver::~cNonLinearContCntrDriver()
{
    DestroyAudioObject();
}

void cNonLinearContCntrDriver::Link(const char* SourceName, UWORD SourceParameter, UBYTE Remove, bool Bidirect)
{
    if (mAudioObject != nullptr)
    {
        QueueLinkCommand(SourceName, SourceParameter, mAudioObject->GetName(), 0x1000, Remove != 0, true, Bidirect);
    }
}

void cNonLinearContCntrDriver::ReverseLink(const char* DestinationName, UWORD DestinationParameter, UBYTE Remove,
                                           bool Bidirect)
{
    if (mAudioObject != nullptr)
    {
        QueueLinkCommand(mAudioObject->GetName(), 0x1000, DestinationName, DestinationParameter, Remove != 0, true,
                         Bidirect);
    }
}

UWORD cNonLinearContCntrDriver::GetControllerRangeLower() const
{
    return mLookup->GetValue(0);
}

UWORD cNonLinearContCntrDriver::GetControllerRangeUpper() const
{
    return mLookup->GetValue(UBYTE(mUpperIndex));
}

UWORD cNonLinearContCntrDriver::RangeLimitLinearValue(int Index) const
{
    if (Index > mUpperIndex)
    {
        return mUpperIndex;
    }
    return UWORD(std::max<int>(Index, mLowerIndex));
}

UWORD cNonLinearContCntrDriver::RangeLimitValue(UWORD Value) const
{
    if (Value > GetControllerRangeUpper())
    {
        return GetControllerRangeUpper();
    }
    return std::max(Value, GetControllerRangeLower());
}

void cNonLinearContCntrDriver::SetLinearValue(int Index)
{
    const UWORD limited = RangeLimitLinearValue(Index);
    if (limited != mIndex)
    {
        mIndex = limited;
        InternalValueChanged();
    }
}

bool cNonLinearContCntrDriver::MoveToIndex(int Index)
{
    const UWORD limited = RangeLimitLinearValue(Index);
    if (limited == mIndex)
    {
        return false;
    }
    mValue = RangeLimitValue(mLookup->GetValue(UBYTE(limited)));
    mIndex = limited;
    return true;
}

void cNonLinearContCntrDriver::SetAndFlushLinearValueToNonLinearValue(int Index)
{
    if (MoveToIndex(Index))
    {
        InternalValueChanged();
    }
}

void cNonLinearContCntrDriver::SyncLinearValue(int Index)
{
    SetAndFlushLinearValueToNonLinearValue(Index);
}

UWORD cNonLinearContCntrDriver::SetAndFlushNonLinearValueToLinearValue(UWORD Value)
{
    mValue = RangeLimitValue(Value);
    const UBYTE index = mLookup->GetIndex(mValue);
    if (index == mIndex)
    {
        InternalValueChanged();
    }
    else
    {
        SetLinearValue(index);
    }
    return mValue;
}

void cNonLinearContCntrDriver::FlushdBValueToLinearValue()
{
    SetAndFlushNonLinearValueToLinearValue(mValue);
}

void cNonLinearContCntrDriver::FlushLinearValueTodBValue(int Index)
{
    mValue = RangeLimitValue(mLookup->GetValue(UBYTE(std::clamp(Index, 0, 255))));
}

void cNonLinearContCntrDriver::WritedBControllerValue(UWORD Value)
{
    mValue = RangeLimitValue(Value);
}
