#include "QZTEditor/RemoteConnection/SurfaceQmlBackEnd.h"

cSurfaceQmlBackEnd::cSurfaceQmlBackEnd(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("SurfaceQmlBackEnd"));
}

void cSurfaceQmlBackEnd::tabPressed() {}

void cSurfaceQmlBackEnd::backTabPressed() {}
