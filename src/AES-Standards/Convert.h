#pragma once

#include "TVNet/Core/TVNetTypes.h"

// Where physical quantities meet the parameter bytes and words of the object
// network. Pure functions, safe on any thread.

UBYTE BoolToUBYTE(bool value);
// Any byte but 0 and 1 is true and traced.
bool UBYTEToBool(UBYTE value);

// Offset binary with the floor (-32767) on word 0.
UWORD GainToUWORD(SWORD gain);
SWORD UWORDToGain(UWORD word);

// 4608 steps per octave above 4 Hz.
double UWORDToFreq(UWORD word);
UWORD FreqToUWORD(double frequency);

// 65536 logarithmic steps over 11 decades above 1 us; word 0 is no time.
double UWORDToTime(UWORD word);
UWORD TimeToUWORD(double time);
