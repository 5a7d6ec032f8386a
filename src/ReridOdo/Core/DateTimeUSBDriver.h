#pragma once

#include "ReridOdo/Core/USBDriverBase.h"

#include <QDateTime>

// The processing board's real-time clock. Without a device nothing reaches
// the clock: the driver keeps the last date and time it was given.
class cDateTimeUSBDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE PRIORITY = 37;
    static constexpr UBYTE KICK_PERIOD = 0;
    static constexpr int FRAME_LENGTH = 12;
    static constexpr int ANSWER_LENGTH = 8;
    static constexpr UBYTE CLOCK_COMMAND = 0x12;

    enum eRequest : UBYTE
    {
        REQUEST_NONE = 0,
        REQUEST_READ = 1,
        REQUEST_WRITE = 2
    };

    explicit cDateTimeUSBDriver(cUSBManager* manager);

    // Seconds since 1970, set as the local date and time.
    void SetDateTime(ULONG seconds);
    // Invalid until a date and time has been set or read.
    QDateTime GetDateTime();

    bool USBSetup() override;
    void USBReturn() override;

    UBYTE GetRequest() const { return mRequest; }
    ULONG GetTimeWord() const { return mTime; }
    ULONG GetDateWord() const { return mDate; }

private:
    static void PutLittleEndian(char* bytes, ULONG value);
    static ULONG GetLittleEndian(const char* bytes);

    UBYTE mRequest = REQUEST_NONE;
    // Second in bits 0 to 7, minute in 8 to 15, hour from 16.
    ULONG mTime = 0;
    // Day in bits 0 to 7, month in 8 to 15, year from 16.
    ULONG mDate = 0;
};
