#pragma once

#include <QObject>

// The back end of the firmware update page: finds units that can be updated
// and drives their updates.
// Not finished: the page has no units and starts no update yet.
class cUnitUpdatePageBackend : public QObject
{
    Q_OBJECT

public:
    explicit cUnitUpdatePageBackend(QObject* parent);
};
