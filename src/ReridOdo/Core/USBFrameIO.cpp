#include "ReridOdo/Core/USBFrameIO.h"

#include <QIODevice>

bool WriteUSBFrame(QIODevice* device, const UBYTE* frame, int length)
{
    if (!device)
    {
        return true;
    }
    return device->write(reinterpret_cast<const char*>(frame), length) == length;
}

UBYTE ReadUSBByte(QIODevice* device)
{
    char value = 0;
    if (!device || device->read(&value, 1) != 1)
    {
        return 0;
    }
    return UBYTE(value);
}
