#include "QZTEditor/EX32Card.h"

cEX32Card::cEX32Card(UBYTE ident, const QString& name, QObject* parent) : QObject(parent), mIdent(ident), mName(name) {}
