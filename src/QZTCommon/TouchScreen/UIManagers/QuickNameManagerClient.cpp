#include "QZTCommon/TouchScreen/UIManagers/QuickNameManagerClient.h"

#include "TVNet/Core/Trace.h"

cQuickNameManagerClient::cQuickNameManagerClient(QObject* parent) : QObject(parent)
{
    // Grids follow the lists through queued connections.
    qRegisterMetaType<eQuickNameType>("eQuickNameType");
    for (QStringList& names : mNames)
    {
        for (int index = 0; index < NUMBER_OF_QUICK_NAMES; ++index)
        {
            names.append(QString());
        }
    }
}

QStringList cQuickNameManagerClient::GetQuickNames(eQuickNameType Type) const
{
    if (!IsType(Type))
    {
        TRACE_ERROR("Unknown quick name type %d", int(Type));
        return QStringList();
    }
    return mNames[Type];
}

void cQuickNameManagerClient::SetQuickNameAtIndex(eQuickNameType Type, QString Name, UBYTE Index)
{
    if (!IsType(Type) || Index >= NUMBER_OF_QUICK_NAMES)
    {
        TRACE_ERROR("Quick name %d of type %d out of range", int(Index), int(Type));
        return;
    }
    Name.truncate(MAX_QUICK_NAME_LENGTH);
    if (mNames[Type][Index] == Name)
    {
        return;
    }
    mNames[Type][Index] = Name;
    emit QuickNamesChanged(Type);
}
