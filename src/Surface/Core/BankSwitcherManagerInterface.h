#pragma once

#include "QZTCommon/ChannelStripKey.h"

// What the spill manager sees of the bank switcher manager.
class cBankSwitcherManagerInterface
{
public:
    virtual ~cBankSwitcherManagerInterface() = default;
    virtual void SelectDefaultMixChannel() = 0;
    virtual eChannelStripType GetSelectedMixChannelType() const = 0;
    // Tells the manager's subscribers which channel is spilled now.
    virtual void SendSpillChannelMessage() = 0;
};
