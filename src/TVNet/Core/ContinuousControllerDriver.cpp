#include "TVNet/Core/ContinuousControllerDriver.h"

#include "TVNet/Core/ContinuousController.h"
#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/Trace.h"

#include <cmath>

cContinuousControllerDriver::cContinuousControllerDriver(const char* name, UWORD minimum, UWORD maximum, bool levelType,
                                                         bool create)
{
    StoreRange(minimum, maximum, levelType);
    if (name && create)
    {
        mAudioObject = new cContinuousController(name, this, 4);
    }
}

cContinuousControllerDriver::~cContinuousControllerDriver()
{
    DestroyAudioObject();
}

void cContinuousControllerDriver::StoreRange(UWORD minimum, UWORD maximum, bool levelType)
{
    mMinimum = minimum;
    mMaximum = maximum;
    mRange = maximum > minimum ? UWORD(maximum - minimum) : 0;
    mLevelType = levelType;
}

void cContinuousControllerDriver::WriteControllerRange(UWORD minimum, UWORD maximum, bool levelType)
{
    StoreRange(minimum, maximum, levelType);
}

void cContinuousControllerDriver::WriteControllerFaderNULL(bool faderNull)
{
    mFaderNULL = faderNull;
}

UWORD cContinuousControllerDriver::ClampValue(int value) const
{
    if (value > mMaximum)
    {
        value = mMaximum;
    }
    if (value < mMinimum)
    {
        value = mMinimum;
    }
    return UWORD(value);
}

UWORD cContinuousControllerDriver::EncodeLevelTypeValue(const UWORD& value) const
{
    return mLevelType && value == mMinimum ? 0 : value;
}

UWORD cContinuousControllerDriver::DecodeLevelTypeValue(const UWORD& value) const
{
    return mLevelType && value == 0 ? mMinimum : value;
}

float cContinuousControllerDriver::GetFloatForUWORD(UWORD value) const
{
    if (mRange == 0)
    {
        return 0.0f;
    }
    return float(ClampValue(value) - mMinimum) / float(mRange);
}

UWORD cContinuousControllerDriver::GetUWORDForFloat(float fraction) const
{
    if (!(fraction > 0.0f)) // NaN included
    {
        fraction = 0.0f;
    }
    else if (fraction > 1.0f)
    {
        fraction = 1.0f;
    }
    if (fraction == 0.0f && mLevelType)
    {
        return 0;
    }
    return UWORD(mMinimum + std::lround(double(mRange) * double(fraction)));
}

cContinuousController* cContinuousControllerDriver::GetController() const
{
    auto* controller = dynamic_cast<cContinuousController*>(mAudioObject);
    if (!controller)
    {
        TRACE_ERROR("Audio object not created!");
    }
    return controller;
}

void cContinuousControllerDriver::PostContinuousControllerValue(UWORD value)
{
    if (cContinuousController* controller = GetController())
    {
        controller->PostContinuousControllerValue(value);
    }
}

void cContinuousControllerDriver::PostContinuousControllerRangeAndValue(UWORD minimum, UWORD maximum, UWORD value)
{
    if (cContinuousController* controller = GetController())
    {
        controller->PostContinuousControllerRangeAndValue(minimum, maximum, value);
    }
}

void cContinuousControllerDriver::LinkController(UWORD ownParameter, const char* name, UWORD parameter, UBYTE remove,
                                                 bool sync, bool bidirect, bool reverse)
{
    const cContinuousController* controller = GetController();
    if (!controller)
    {
        return;
    }
    if (reverse)
    {
        QueueLinkCommand(controller->GetName(), ownParameter, name, parameter, remove, sync, bidirect);
    }
    else
    {
        QueueLinkCommand(name, parameter, controller->GetName(), ownParameter, remove, sync, bidirect);
    }
}

void cContinuousControllerDriver::LinkRange(const char* name, UWORD parameter, UBYTE remove)
{
    LinkController(M_CONTINUOUS_CONTROLLER_RANGE, name, parameter, remove, true, false, false);
}

void cContinuousControllerDriver::ReverseLinkRange(const char* name, UWORD parameter, UBYTE remove)
{
    LinkController(M_CONTINUOUS_CONTROLLER_RANGE, name, parameter, remove, true, false, true);
}

void cContinuousControllerDriver::Link(const char* name, UWORD parameter, UBYTE remove, bool bidirect)
{
    LinkController(M_CONTINUOUS_CONTROLLER_VALUE, name, parameter, remove, true, bidirect, false);
}

void cContinuousControllerDriver::ReverseLink(const char* name, UWORD parameter, UBYTE remove, bool bidirect)
{
    LinkController(M_CONTINUOUS_CONTROLLER_VALUE, name, parameter, remove, true, bidirect, true);
}
