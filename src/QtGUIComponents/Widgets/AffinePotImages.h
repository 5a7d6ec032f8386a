#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <QImage>

// The image set of an image-drawn rotary: background layers and a pointer
// image that is turned. Filled once by the image caches; never owned by a
// widget.
struct sAffinePotImages
{
    sAffinePotImages(const QImage& Off, const QImage& On, const QImage& Disabled, const QImage& Pointer, UWORD Steps,
                     UWORD PointerOffset, UWORD HorizontalMargin, UWORD VerticalMargin, UWORD Step)
        : mOff(Off), mOn(On), mDisabled(Disabled), mPointer(Pointer), mSteps(Steps), mPointerOffset(PointerOffset),
          mHorizontalMargin(HorizontalMargin), mVerticalMargin(VerticalMargin), mStep(Step)
    {
    }

    QImage mOff;
    QImage mOn;
    QImage mDisabled;
    QImage mPointer;
    UWORD mSteps;
    UWORD mPointerOffset;
    UWORD mHorizontalMargin;
    UWORD mVerticalMargin;
    // Degrees per step.
    UWORD mStep;
};
