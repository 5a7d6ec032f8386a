#pragma once

#include "QZTCommon/FXProgramDefine.h"

// Which effect parameter each of the six soft rotaries of the effect page controls.
class cFXSoftRotaryUtility
{
public:
    static constexpr int NUMBER_OF_SOFT_ROTARIES = 6;

    // No assignment is type 0 with mode fixed: callers show and drive nothing for it.
    static sIFXCCParameter GetSoftRotaryIFXParameter(eIFXDSPProgType type, UBYTE rotary);

    // One program family each; without an assignment they give back the record passed in.
    static sIFXCCParameter GetVRB1SoftRotaryIFXParameter(eIFXDSPProgType type, UBYTE rotary,
                                                         const sIFXCCParameter& parameter);
    static sIFXCCParameter GetTwoTapDelaySoftRotaryIFXParameter(eIFXDSPProgType type, UBYTE rotary,
                                                                const sIFXCCParameter& parameter);
    static sIFXCCParameter GetFlangerSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& parameter);
    static sIFXCCParameter GetChorusSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& parameter);
    static sIFXCCParameter GetDoublerSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& parameter);
    static sIFXCCParameter GetSymphSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& parameter);
    static sIFXCCParameter GetSubHarmonicSynthSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& parameter);
    static sIFXCCParameter GetGatedVerbSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& parameter);
    static sIFXCCParameter GetPhaserSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& parameter);
    static sIFXCCParameter GetDeEsserSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& parameter);
    static sIFXCCParameter GetVocalShifterSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& parameter);
    static sIFXCCParameter GetPitchDoublerSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& parameter);
    static sIFXCCParameter GetRotarySpeakerSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& parameter);
    static sIFXCCParameter GetDynEq4SoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& parameter);
    static sIFXCCParameter GetMultiBandComp4SoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& parameter);
    static sIFXCCParameter GetMultiBandComp3SoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& parameter);
    static sIFXCCParameter GetTransientDesignerSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& parameter);
    static sIFXCCParameter GetStereoBeatDelaySoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& parameter);
    static sIFXCCParameter GetBucketBrigadeSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& parameter);
    static sIFXCCParameter GetSpaceEchoSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& parameter);
};
