#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <QObject>
#include <QString>

// One option card that an I/O port of the offline system can hold.
class cIOPortCardType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int ident READ ident CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)

public:
    cIOPortCardType(UBYTE ident, const QString& name, QObject* parent);

    int ident() const { return mIdent; }
    QString name() const { return mName; }

    UBYTE GetIdent() const { return mIdent; }

private:
    const UBYTE mIdent;
    const QString mName;
};
