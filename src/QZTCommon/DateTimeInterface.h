#pragma once

#include <QDateTime>

// A date and time source the date and time forms read and set, whatever clock
// stands behind it.
class cDateTimeInterface
{
public:
    cDateTimeInterface() = default;
    virtual ~cDateTimeInterface() = default;

    virtual void SetDateTime(unsigned int secondsSinceEpoch) = 0;
    virtual QDateTime GetDateTime() const = 0;
};
