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

cFXUnit::cFXUnit(UBYTE Unit, QObject* parent) : QObject(parent), mUnit(Unit) {}

void cFXUnit::SetFXSendShort(bool Short)
{
    if (Short != mFXSendShort)
    {
        mFXSendShort = Short;
        emit FXSendIsShort(Short);
    }
}

void cFXUnit::SetFXReturnShort(bool Short)
{
    if (Short != mFXReturnShort)
    {
        mFXReturnShort = Short;
        emit FXReturnIsShort(Short);
    }
}
