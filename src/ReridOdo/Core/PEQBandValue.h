#pragma once

#include "ReridOdo/Core/ParametricEQBand.h"

// One field of a parametric band as its single parameter carries it: gain,
// frequency and width in a word, type, Q type and bypass in a byte. A value
// is held as a ULONG: the gain's bits as a word, a bypass as 0 or 1, so that
// values of any field compare alike.
class cPEQBandValue
{
public:
    // In the order of the band parameters that follow the band record.
    enum eField
    {
        GAIN = 0,
        FREQUENCY,
        WIDTH,
        TYPE,
        Q_TYPE,
        BYPASS,
        NUMBER_OF_FIELDS
    };

    // The bytes the field's message carries.
    static int Length(eField field);
    static ULONG Read(const cTVNetMessage& message, eField field);
    static void Pack(cTVNetMessage& message, eField field, ULONG value);
    static ULONG Get(const sPEQBandData& band, eField field);
    static void Set(sPEQBandData& band, eField field, ULONG value);
};
