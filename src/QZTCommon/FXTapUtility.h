#pragma once

#include "QZTCommon/FXProgramDefine.h"

// What the tap keys, the global tap tempo and the delay panels share about the
// delay programs that can follow a tapped tempo.
class cFXTapUtility
{
public:
    // Ordered by length.
    enum eFXTapNote
    {
        SIXTEENTH_TRIPLET,
        SIXTEENTH,
        EIGHTH_TRIPLET,
        DOTTED_SIXTEENTH,
        EIGHTH,
        QUARTER_TRIPLET,
        DOTTED_EIGHTH,
        QUARTER,
        HALF_TRIPLET,
        DOTTED_QUARTER,
        HALF,
        WHOLE_TRIPLET,
        DOTTED_HALF,
        WHOLE,
        DOTTED_WHOLE,
        NUMBER_OF_NOTES
    };

    // Network parameters of effect unit 0 to 15; 0 for a bad unit or a program without it.
    static UWORD GetFXProgramTypeParameter(UBYTE unit);
    static UWORD GetTapDelayParameter(eIFXDSPProgType type, UBYTE unit, bool left);
    static UWORD GetTapDelayLinkedParameter(eIFXDSPProgType type, UBYTE unit);
    static UWORD GetTapDelayLockedToGlobalParameter(eIFXDSPProgType type, UBYTE unit);
    static UWORD GetTapDelayBPMModeParameter(eIFXDSPProgType type, UBYTE unit);
    // Parameter indices, not network parameters.
    static UBYTE GetGlobalMsLeftParameterIndex(eIFXDSPProgType type);
    static UBYTE GetGlobalMsRightParameterIndex(eIFXDSPProgType type);

    static bool HasTapDelayParameter(eIFXDSPProgType type);
    static bool HasTapDelayMeterParameter(eIFXDSPProgType type);
    static bool HasGlobalLockParameter(eIFXDSPProgType type);
    static bool HasGlobalMsLeftParameter(eIFXDSPProgType type);
    static bool HasGlobalMsRightParameter(eIFXDSPProgType type);

    static UWORD GetTapDelayParameterMin(eIFXDSPProgType type, bool left);
    static UWORD GetTapDelayParameterMax(eIFXDSPProgType type, bool left);
    static eIFXDSPParamFormat GetTapDelayParameterFormat(eIFXDSPProgType type, bool left);
    static UWORD GetTapDelayLinkedParameterMin(eIFXDSPProgType type);
    static UWORD GetTapDelayLinkedParameterMax(eIFXDSPProgType type);
    static UWORD GetGlobalMsParameterMin(eIFXDSPProgType type);
    static UWORD GetGlobalMsParameterMax(eIFXDSPProgType type);
    static SWORD GetTapDelayMeterOnThreshold(eIFXDSPProgType type);
    static SWORD GetGlobalTapMeterOnThreshold();
    static UWORD GetGlobalBPMMin();
    static UWORD GetGlobalBPMMax();
    static UWORD GetGlobalMsMin();
    static UWORD GetGlobalMsMax();

    static bool IsTapDelayLinked(eIFXDSPProgType type, UWORD value);
    static bool IsTapDelayLockedToGlobal(eIFXDSPProgType type, UWORD value);
    static bool IsTapDelayInBPMMode(eIFXDSPProgType type, UWORD value);

    // Samples at 48 kHz.
    static unsigned MsToSamples(double ms);
    static double SamplesToMs(unsigned samples);
    static double BPMToMs(UWORD bpm, eFXTapNote note);
    static unsigned BPMToSamples(UWORD bpm, eFXTapNote note);
    static UWORD MsToBPMQuaterNote(double ms);
    static UWORD SamplesToBPMQuaterNote(unsigned samples);
    // The longest note whose delay still fits in the global delay range.
    static eFXTapNote GetMaximumNoteForBPM(UWORD bpm);
};
