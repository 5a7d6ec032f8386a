#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "QZTCommon/GigaVNXConnection.h"

#include <QString>

class cAudioReceivePoint;
class cAudioSendPoint;

// The three texts of every patch point: the description, the short
// description and the name after the point's owner. Built on the points'
// thread from the strip names, the configurations and the gigabit link.
class cAudioPointDescriptions
{
public:
    enum eText
    {
        TEXT_DESCRIPTION,
        TEXT_SHORT_DESCRIPTION,
        TEXT_PARENT_BASED_NAME,
    };

    static QString Describe(const cAudioSendPoint& point, eText text);
    static QString Describe(const cAudioReceivePoint& point, eText text);

    // Surface sockets reached over a gigabit link; port 0 is the rack's main
    // port, 1 to 3 its I/O ports.
    static QString LinkInputText(int number, int port, bool longText);
    static QString LinkOutputText(int number, int port, bool longText);
};
