#include "QZTCommon/NameColourManager.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

#include <algorithm>
#include <cstdio>

namespace
{
constexpr UWORD FIRST_SENTINEL = 0x4E43;
constexpr UWORD SECOND_SENTINEL = 0x434E;
} // namespace

cNameColourManager::cNameColourManager(const char* name, UBYTE channels, eLCDBacklightColours defaultColour,
                                       const char* defaultNamePrefix, cNonVolatileStorageManager& storage,
                                       eChannelStripType stripType, UBYTE firstChannelNumber)
    : cNetObject(name, NUMBER_OF_PARAMETERS),
      mNumberOfChannels(UBYTE(std::min<int>(channels, MAXIMUM_NUMBER_OF_CHANNELS))), mStripType(stripType)
{
    if (channels > MAXIMUM_NUMBER_OF_CHANNELS)
    {
        TRACE_ERROR("%s: %d channels, only %d kept", name, channels, MAXIMUM_NUMBER_OF_CHANNELS);
    }
    // The block has room for the largest manager so that every manager's
    // layout stays the same whatever its channel count.
    mStorage = static_cast<sStorage*>(storage.AllocateBBSRAM(sizeof(sStorage)));
    if (!storage.AreSentinelsCorrect(&mStorage->mFirstSentinel, FIRST_SENTINEL, &mStorage->mSecondSentinel,
                                     SECOND_SENTINEL, name))
    {
        LoadDefaults(defaultColour, defaultNamePrefix, firstChannelNumber);
    }
}

cNameColourManager::~cNameColourManager()
{
    Unregister();
}

void cNameColourManager::LoadDefaults(eLCDBacklightColours defaultColour, const char* defaultNamePrefix,
                                      UBYTE firstChannelNumber)
{
    const bool numbered = defaultNamePrefix && defaultNamePrefix[0] != '\0';
    for (int channel = 0; channel < MAXIMUM_NUMBER_OF_CHANNELS; ++channel)
    {
        sChannel& entry = mStorage->mChannels[channel];
        entry.mName[0] = '\0';
        if (numbered)
        {
            snprintf(entry.mName, sizeof(entry.mName), "%s%d", defaultNamePrefix, firstChannelNumber + channel);
        }
        entry.mColour = UBYTE(defaultColour);
    }
    mStorage->mFirstSentinel = FIRST_SENTINEL;
    mStorage->mSecondSentinel = SECOND_SENTINEL;
}

void cNameColourManager::SetChannelName(UBYTE channel, const char* name)
{
    if (channel >= mNumberOfChannels || !name)
    {
        return;
    }
    strlcpy(mStorage->mChannels[channel].mName, name, sizeof(mStorage->mChannels[channel].mName));
}

const char* cNameColourManager::GetChannelName(UBYTE channel) const
{
    return channel < mNumberOfChannels ? mStorage->mChannels[channel].mName : nullptr;
}

void cNameColourManager::SetChannelColour(UBYTE channel, UBYTE colour)
{
    if (channel < mNumberOfChannels && colour <= LCD_BACKLIGHT_WHITE)
    {
        mStorage->mChannels[channel].mColour = colour;
    }
}

UBYTE cNameColourManager::GetChannelColour(UBYTE channel) const
{
    return channel < mNumberOfChannels ? mStorage->mChannels[channel].mColour : UBYTE(LCD_BACKLIGHT_NO_COLOUR);
}
