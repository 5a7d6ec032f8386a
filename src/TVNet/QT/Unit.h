#pragma once

#include <QHostAddress>
#include <QMetaType>
#include <QString>

// Announcements go to this port; legacy queries and their answers use the next.
constexpr quint16 UNIT_DISCOVERY_PORT = 51319;
constexpr quint16 UNIT_QUERY_PORT = 51320;

// One unit found on the network. The extra text is not part of the unit's
// identity: a unit that changes its version text is still the same unit.
struct sUnit
{
    QHostAddress mAddress;
    QString mUnitName;
    QString mFindName;
    QString mExtraText;

    bool operator==(const sUnit& other) const
    {
        return mAddress == other.mAddress && mUnitName == other.mUnitName && mFindName == other.mFindName;
    }
    bool operator!=(const sUnit& other) const { return !(*this == other); }
};

Q_DECLARE_METATYPE(sUnit)
