#include "ReridOdo/Core/USBDriverBase.h"

#include "ReridOdo/Core/USBManager.h"
#include "TVNet/Core/Trace.h"

#include <QFileDevice>
#include <QIODevice>

cUSBDriverBase::cUSBDriverBase(cUSBManager* manager) : mUSBManager(manager) {}

cUSBDriverBase::~cUSBDriverBase()
{
    if (mRegistered)
    {
        RemoveDriver();
    }
}

void cUSBDriverBase::AddDriver(UBYTE priority, UBYTE kickPeriod)
{
    if (!mUSBManager)
    {
        return;
    }
    mRegistered = mUSBManager->AddDriver(this, priority, kickPeriod);
}

void cUSBDriverBase::RemoveDriver()
{
    if (!mUSBManager)
    {
        return;
    }
    mUSBManager->RemoveDriver(this);
    mRegistered = false;
}

void cUSBDriverBase::USBStart()
{
    if (mUSBManager)
    {
        mUSBManager->USBStart();
    }
}

bool cUSBDriverBase::WriteFrame(const char* frame, int length, bool withErrorText) const
{
    QIODevice* device = mUSBManager ? mUSBManager->GetDevice() : nullptr;
    if (!device)
    {
        return false;
    }
    if (device->write(frame, length) != length)
    {
        if (withErrorText)
        {
            TRACE_ERROR("Error Tx File - %s", qPrintable(device->errorString()));
        }
        else
        {
            TRACE_ERROR("Error Tx File");
        }
        return false;
    }
    return true;
}

void cUSBDriverBase::FlushDevice() const
{
    auto* file = qobject_cast<QFileDevice*>(mUSBManager ? mUSBManager->GetDevice() : nullptr);
    if (file && !file->flush())
    {
        TRACE_ERROR("Flush failed");
    }
}

UBYTE cUSBDriverBase::ReadByte() const
{
    QIODevice* device = mUSBManager ? mUSBManager->GetDevice() : nullptr;
    char value = 0;
    if (!device || device->read(&value, 1) != 1)
    {
        return 0;
    }
    return UBYTE(value);
}
