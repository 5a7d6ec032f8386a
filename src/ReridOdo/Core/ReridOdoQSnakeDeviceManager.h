#pragma once

#include "QZTCommon/QSnakeDeviceManager.h"

// The devices behind the rack's own expander link port; it also sends the
// personal-monitor mixer's channel names over the link.
//
// Not finished: it is the port's device manager; the channel names and the
// mixer configuration it follows come with the expander links.
class cReridOdoQSnakeDeviceManager : public cQSnakeDeviceManager
{
public:
    explicit cReridOdoQSnakeDeviceManager(cQSnakeDriverBase* driver);
};
