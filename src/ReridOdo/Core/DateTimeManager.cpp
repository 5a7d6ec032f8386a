#include "ReridOdo/Core/DateTimeManager.h"

#include "ReridOdo/Core/DateTimeUSBDriver.h"
#include "TVNet/Core/Trace.h"

cDateTimeManager::cDateTimeManager(const char* name, cUSBManager* usbManager)
    : cNetObject(name, NUMBER_OF_PARAMETERS, true), mDriver(new cDateTimeUSBDriver(usbManager))
{
}

cDateTimeManager::~cDateTimeManager()
{
    Unregister();
    delete mDriver;
}

void cDateTimeManager::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case SET_DATE_TIME:
        if (message.GetLength() < SET_DATE_TIME_LENGTH)
        {
            TRACE_ERROR("Short date and time message, %d bytes", message.GetLength());
            return;
        }
        StoreDateTime(message.GetDataBufferULONG(0));
        InformOtherObjectsOfDateTimeChange();
        break;
    case DATE_TIME_CHANGED:
        InformOtherObjectsOfDateTimeChange();
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cDateTimeManager::StoreDateTime(ULONG seconds)
{
    mDriver->SetDateTime(seconds);
}

void cDateTimeManager::InformOtherObjectsOfDateTimeChange()
{
    cTVNetMessage message(0);
    message.mConnectionId = INVALID_CONNECTION_ID;
    message.mSource = INVALID_HANDLE;
    message.mMethod = DATE_TIME_CHANGED;
    InformOtherObjects(message);
}
