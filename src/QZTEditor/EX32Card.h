#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <QObject>
#include <QString>

// One card that a slot of an offline EX32 expander can hold.
class cEX32Card : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int ident READ ident CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)

public:
    cEX32Card(UBYTE ident, const QString& name, QObject* parent);

    int ident() const { return mIdent; }
    QString name() const { return mName; }

    UBYTE GetIdent() const { return mIdent; }

private:
    const UBYTE mIdent;
    const QString mName;
};
