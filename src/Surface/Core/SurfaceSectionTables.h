#pragma once

#include "TVNet/Core/TVNetTypes.h"

// Where a named section key or LED sits on each surface model. The columns
// are KS-1, KS-2 and KS-3 (one layout), KC-1, KC-2, KC-3.
constexpr int SECTION_LAYOUTS = 5;
constexpr UWORD NO_LED = 0xFFFF;

struct sSectionSwitchPlace
{
    bool mPresent;
    UBYTE mSwitchByte;
    UBYTE mSwitchMask;
    UWORD mLEDPosition;
    UBYTE mLEDMask;
};

struct sSectionSwitchRow
{
    const char* mName;
    bool mLayer;
    bool mLatching;
    bool mLEDInverted;
    bool mPressOnlySets;
    UBYTE mHoldCount;
    sSectionSwitchPlace mPlaces[SECTION_LAYOUTS];
    // The diagnostic test's label of a key without LED; nullptr for none.
    const char* mTestLabels[SECTION_LAYOUTS];
};

struct sSectionLEDPlace
{
    bool mPresent;
    UWORD mPosition;
    // Bit mask, or for an RGB LED 1 for the high nibble.
    UBYTE mMaskOrNibble;
};

struct sSectionLEDRow
{
    const char* mName;
    bool mRGB;
    int mDiagnosticIds[SECTION_LAYOUTS];
    sSectionLEDPlace mPlaces[SECTION_LAYOUTS];
};

extern const sSectionSwitchRow SECTION_SWITCHES[];
extern const int NUMBER_OF_SECTION_SWITCHES;
extern const sSectionLEDRow SECTION_LEDS[];
extern const int NUMBER_OF_SECTION_LEDS;
