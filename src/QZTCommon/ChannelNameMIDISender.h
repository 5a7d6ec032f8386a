#pragma once

#include "QZTCommon/ChannelStripKey.h"

// Where a channel's new name goes out as MIDI: the rack's MIDI manager, which
// lives in a layer above the name keepers.
class cChannelNameMIDISender
{
public:
    virtual ~cChannelNameMIDISender() = default;
    virtual void SendChannelName(const sChannelStripKey& key, const char* name) = 0;
};
