#pragma once

#include "QZTCommon/ChannelStripKey.h"

#include <QString>

// Told by the name and colour manager when the name of a strip it listens to changes.
class cNameChangeListener
{
public:
    virtual ~cNameChangeListener() = default;
    virtual void NameChanged(sChannelStripKey key, QString name) = 0;
};
