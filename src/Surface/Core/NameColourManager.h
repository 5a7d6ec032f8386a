#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "QZTCommon/Surface/LCDBacklightColours.h"
#include "TVNet/Core/NetObject.h"

#include <bitset>

class cNonVolatileStorageManager;

// The names and colours of one channel type.
//
// Not finished: it registers and keeps its channel count and strip type; the names,
// colours, filters and storage come with the surface settings.
class cNameColourManager : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;

    cNameColourManager(const char* name, UBYTE channels, eLCDBacklightColours backlightColour, const char* text,
                       cNonVolatileStorageManager& storage, eChannelStripType stripType, UBYTE value);
    ~cNameColourManager() override;

    UBYTE GetNumberOfChannels() const { return mNumberOfChannels; }
    eChannelStripType GetStripType() const { return mStripType; }

    // A channel outside the manager is ignored.
    void ResetUpdateFilters() { mSceneUpdateFilters.reset(); }
    void SetSceneUpdateFilter(UBYTE channel, bool filter)
    {
        if (channel < mNumberOfChannels)
        {
            mSceneUpdateFilters[channel] = filter;
        }
    }
    void SetChannelRecallFilter(UBYTE channel, bool filter)
    {
        if (channel < mNumberOfChannels)
        {
            mChannelRecallFilters[channel] = filter;
        }
    }
    bool GetSceneUpdateFilter(UBYTE channel) const
    {
        return channel < mNumberOfChannels && mSceneUpdateFilters[channel];
    }
    bool GetChannelRecallFilter(UBYTE channel) const
    {
        return channel < mNumberOfChannels && mChannelRecallFilters[channel];
    }

private:
    UBYTE mNumberOfChannels;
    eChannelStripType mStripType;
    std::bitset<256> mSceneUpdateFilters;
    std::bitset<256> mChannelRecallFilters;
};
