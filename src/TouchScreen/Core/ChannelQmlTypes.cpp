#include "TouchScreen/Core/ChannelQmlTypes.h"

#include "QZTCommon/QQmlObjectListModel.h"
#include "QZTCommon/TouchScreen/UIManagers/Channel.h"

#include <QtQml>

void RegisterChannelListModelMetaType()
{
    qRegisterMetaType<QQmlObjectListModel<cChannel>*>("QQmlObjectListModel<cChannel>*");
}

void RegisterChannelQmlType()
{
    qmlRegisterUncreatableType<cChannel>("TVDrivers", 1, 0, "Channel", QStringLiteral("Cannot instantiate channels"));
}
