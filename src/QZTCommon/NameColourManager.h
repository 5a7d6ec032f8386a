#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "QZTCommon/Surface/LCDBacklightColours.h"
#include "TVNet/Core/NetObject.h"

#include <bitset>

class cNonVolatileStorageManager;
class cReridOdoMIDIManager;

// The names and colours of one channel type, kept in the unit's storage image.
//
// Not finished: names and colours are stored and read back; their network
// parameters, the views' messages and the reports to MIDI come with the
// surface settings.
class cNameColourManager : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;
    static constexpr int NAME_LENGTH = 8;
    static constexpr int MAXIMUM_NUMBER_OF_CHANNELS = 128;

    cNameColourManager(const char* name, UBYTE channels, eLCDBacklightColours defaultColour,
                       const char* defaultNamePrefix, cNonVolatileStorageManager& storage, eChannelStripType stripType,
                       UBYTE firstChannelNumber);
    ~cNameColourManager() override;

    UBYTE GetNumberOfChannels() const { return mNumberOfChannels; }
    eChannelStripType GetStripType() const { return mStripType; }

    // A channel outside the manager is ignored, and reads as none or no colour.
    void SetChannelName(UBYTE channel, const char* name);
    const char* GetChannelName(UBYTE channel) const;
    void SetChannelColour(UBYTE channel, UBYTE colour);
    UBYTE GetChannelColour(UBYTE channel) const;

    void SetReridOdoMIDIManager(cReridOdoMIDIManager* midiManager) { mMIDIManager = midiManager; }
    cReridOdoMIDIManager* GetReridOdoMIDIManager() const { return mMIDIManager; }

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
    struct sChannel
    {
        char mName[NAME_LENGTH + 1];
        UBYTE mColour;
    };

    struct sStorage
    {
        UWORD mFirstSentinel;
        sChannel mChannels[MAXIMUM_NUMBER_OF_CHANNELS];
        UWORD mSecondSentinel;
    };

    void LoadDefaults(eLCDBacklightColours defaultColour, const char* defaultNamePrefix, UBYTE firstChannelNumber);

    UBYTE mNumberOfChannels;
    eChannelStripType mStripType;
    sStorage* mStorage;
    cReridOdoMIDIManager* mMIDIManager = nullptr;
    std::bitset<MAXIMUM_NUMBER_OF_CHANNELS> mSceneUpdateFilters;
    std::bitset<MAXIMUM_NUMBER_OF_CHANNELS> mChannelRecallFilters;
};
