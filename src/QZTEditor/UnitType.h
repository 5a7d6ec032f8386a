#pragma once

#include "TVNet/Core/UnitType.h"

#include <QObject>
#include <QString>

// One model offered by the offline system set-up.
class cUnitType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int type READ type CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)

public:
    cUnitType(eUnitType type, QObject* parent);

    int type() const { return mType; }
    QString name() const;

    eUnitType GetType() const { return mType; }

private:
    const eUnitType mType;
};
