#include "ReridOdo/Core/DateTimeUSBDriver.h"

#include "ReridOdo/Core/USBManager.h"
#include "TVNet/Core/Trace.h"

#include <QIODevice>

void cDateTimeUSBDriver::PutLittleEndian(char* bytes, ULONG value)
{
    for (int i = 0; i < 4; ++i)
    {
        bytes[i] = char(value >> (8 * i));
    }
}

ULONG cDateTimeUSBDriver::GetLittleEndian(const char* bytes)
{
    ULONG value = 0;
    for (int i = 3; i >= 0; --i)
    {
        value = value << 8 | UBYTE(bytes[i]);
    }
    return value;
}

cDateTimeUSBDriver::cDateTimeUSBDriver(cUSBManager* manager) : cUSBDriverBase(manager)
{
    AddDriver(PRIORITY, KICK_PERIOD);
}

void cDateTimeUSBDriver::SetDateTime(ULONG seconds)
{
    const QDateTime local = QDateTime::fromSecsSinceEpoch(qint64(seconds), Qt::LocalTime);
    const QTime time = local.time();
    const QDate date = local.date();
    mTime = ULONG(time.second()) | ULONG(time.minute()) << 8 | ULONG(time.hour()) << 16;
    mDate = ULONG(date.day()) | ULONG(date.month()) << 8 | ULONG(date.year()) << 16;
    mRequest = REQUEST_WRITE;
    USBStart();
}

QDateTime cDateTimeUSBDriver::GetDateTime()
{
    mRequest = REQUEST_READ;
    USBStart();
    const QTime time(int(mTime >> 16 & 0x1F), int(mTime >> 8 & 0x3F), int(mTime & 0x3F));
    const QDate date(int(mDate >> 16 & 0xFFF), int(mDate >> 8 & 0xF), int(mDate & 0x1F));
    return QDateTime(date, time);
}

bool cDateTimeUSBDriver::USBSetup()
{
    if (mRequest == REQUEST_NONE)
    {
        return false;
    }
    char frame[FRAME_LENGTH] = {0, FRAME_LENGTH, char(CLOCK_COMMAND)};
    if (mRequest == REQUEST_READ)
    {
        frame[3] = 1;
    }
    else
    {
        PutLittleEndian(frame + 4, mTime);
        PutLittleEndian(frame + 8, mDate);
    }
    WriteFrame(frame, FRAME_LENGTH);
    if (mRequest == REQUEST_WRITE)
    {
        mRequest = REQUEST_NONE;
    }
    return true;
}

void cDateTimeUSBDriver::USBReturn()
{
    QIODevice* device = mUSBManager ? mUSBManager->GetDevice() : nullptr;
    if (mRequest != REQUEST_READ || !device)
    {
        return;
    }
    // The request ends even on a short answer, or the transfer cycle would
    // ask for it for ever.
    mRequest = REQUEST_NONE;
    char answer[ANSWER_LENGTH] = {};
    if (device->read(answer, ANSWER_LENGTH) != ANSWER_LENGTH)
    {
        TRACE_ERROR("Short date and time answer from the clock");
        return;
    }
    mTime = GetLittleEndian(answer);
    mDate = GetLittleEndian(answer + 4);
}
