#pragma once

#include "QZTCommon/ChannelStripKey.h"

#include <QObject>

// One channel strip of the touch screen's mixer model.
// Not finished: only the kind, number and strip key, and the FX unit behind
// an FX send or return; the channel model itself comes with the mixer model.
class cChannel : public QObject
{
    Q_OBJECT

public:
    enum eChannelType : ULONG
    {
        CHANNEL_TYPE_INPUT = 0,
        CHANNEL_TYPE_MIX = 1,
        CHANNEL_TYPE_FX_RETURN = 2,
        CHANNEL_TYPE_DCA = 3,
        CHANNEL_TYPE_MONITOR = 4,
        CHANNEL_TYPE_MIDI = 5,
        CHANNEL_TYPE_MUTE_GROUP = 7
    };

    cChannel(eChannelType Type, UBYTE Number, sChannelStripKey Key);

    eChannelType GetChannelType() const { return mChannelType; }
    UBYTE GetChannelNumber() const { return mChannelNumber; }
    sChannelStripKey GetChannelStripKey() const { return mKey; }
    bool IsFXSend() const;
    UBYTE GetFXUnitNumber() const;

private:
    eChannelType mChannelType;
    UBYTE mChannelNumber;
    sChannelStripKey mKey;
};
