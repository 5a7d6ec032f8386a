#pragma once

#include "TVNet/Core/ContinuousControllerDriver.h"
#include "TVNet/Core/ContinuousControllerWithDeltaAndInformWatchDriver.h"
#include "TVNet/Core/ContinuousControllerWithDeltaDriver.h"

#include <QList>

// A controller driver whose control is a plain variable: reads give what was
// last written or set by the test.
template <class tBase> class cFakeControllerDriver : public tBase
{
public:
    using tBase::tBase;

    UBYTE ReadControllerTouched() override { return mTouched; }
    UWORD ReadControllerValue() override { return mValue; }
    void WriteControllerValue(UWORD value) override
    {
        mWritten.append(value);
        mValue = value;
    }

    UWORD mValue = 0;
    UBYTE mTouched = 0;
    QList<UWORD> mWritten;
};

// The same with an encoder: each read takes the movement the test set.
template <class tBase> class cFakeDeltaDriver : public cFakeControllerDriver<tBase>
{
public:
    using cFakeControllerDriver<tBase>::cFakeControllerDriver;

    SWORD ReadControllerDelta() override
    {
        const SWORD delta = mNextDelta;
        mNextDelta = 0;
        return delta;
    }
    void WriteControllerDelta(SWORD delta) override { mWrittenDeltas.append(delta); }

    SWORD mNextDelta = 0;
    QList<SWORD> mWrittenDeltas;
};

using cPlainDriver = cFakeControllerDriver<cContinuousControllerDriver>;
using cDeltaDriver = cFakeDeltaDriver<cContinuousControllerWithDeltaDriver>;
using cWatchDriver = cFakeDeltaDriver<cContinuousControllerWithDeltaAndInformWatchDriver>;
