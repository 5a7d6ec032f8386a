#include "QZTEditor/IOPortCardType.h"

cIOPortCardType::cIOPortCardType(UBYTE ident, const QString& name, QObject* parent)
    : QObject(parent), mIdent(ident), mName(name)
{
}
