#include "QZTCommon/TouchScreen/FXUnits/FXUnit.h"

#include "QZTCommon/QZTDefines.h"

int cFXUnit::GetFXClassTypeIndex(const QString& fxClass)
{
    const int count = int(sizeof(FX_CLASS_TYPES) / sizeof(FX_CLASS_TYPES[0]));
    for (int index = 0; index < count; ++index)
    {
        if (FX_CLASS_TYPES[index] == fxClass)
        {
            return index;
        }
    }
    return -1;
}
