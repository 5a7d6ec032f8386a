#include "QZTEditor/UnitUpdatePageBackend.h"

cUnitUpdatePageBackend::cUnitUpdatePageBackend(QObject* parent) : QObject(parent) {}
