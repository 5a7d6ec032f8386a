#pragma once

#include "QZTCommon/QZTDefines.h"

#include <QSize>

// Not finished: only the effect type look-up and the size of the FX area of
// the effects UI identity exist yet.
class cFXGUIIdentity
{
public:
    // The record of the unit type; the "Empty Rack" record for any unknown type.
    static sFXUnitType GetSFXUnitType(eFXUnitType unitType);
    // The FX area in window pixels, set by the screen when it is built for a
    // scaling factor.
    static QSize GetFXSize() { return mFXSize; }
    static void SetFXSize(QSize Size) { mFXSize = Size; }

private:
    static inline QSize mFXSize{790, 274};
};
