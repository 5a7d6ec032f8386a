#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <QString>

// Estimates of how tall an Arial text stands, from its letters alone.
class cFontUtility
{
public:
    static UBYTE ArialQStringHeight(QString Text, UBYTE Size);
    static UBYTE ArialQStringVerticalDisplacement(QString Text, UBYTE Size);
};
