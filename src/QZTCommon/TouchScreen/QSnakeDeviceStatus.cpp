#include "QZTCommon/TouchScreen/QSnakeDeviceStatus.h"

#include "QZTCommon/TouchScreen/QSnakeUtils.h"
#include "QZTCommon/TouchScreen/TouchScreenQSnakeStatusManager.h"

cQSnakeDeviceStatus::cQSnakeDeviceStatus(cTouchScreenQSnakeStatusManager* manager, UBYTE device)
    : QObject(manager), mManager(manager), mDevice(device)
{
}

bool cQSnakeDeviceStatus::IsPresent() const
{
    return mManager->GetDeviceStatus(mDevice).mPresent;
}

cQSnakeStatusManager::eAudioRackProductType cQSnakeDeviceStatus::GetAudioRackProductType() const
{
    return mManager->GetAudioRackProductType(mDevice);
}

QList<UBYTE> cQSnakeDeviceStatus::GetIOCards() const
{
    const sQSnakeDeviceStatus& status = mManager->GetDeviceStatus(mDevice);
    return QList<UBYTE>(std::begin(status.mCardID), std::end(status.mCardID));
}

QString cQSnakeDeviceStatus::GetAlias() const
{
    const eQSnakeLocation location = mManager->GetLocation();
    // An HX4816 on the link takes over the first pairs' numbering.
    if (mManager->HasHX48Connected())
    {
        if (mDevice == 6)
        {
            return QSnakeUtils::GetQSnakeDeviceString(location, eQSnakeDevice(2));
        }
        if (mDevice == 4)
        {
            return QSnakeUtils::GetQSnakeDeviceString(location, eQSnakeDevice(0));
        }
    }
    return QSnakeUtils::GetQSnakeDeviceString(location, eQSnakeDevice(mDevice));
}
