#include "ReridOdo/Core/DigitalAttenuator.h"

#include "Common/Qt/NonVolatileStorageManager.h"

namespace
{
constexpr UWORD FIRST_SENTINEL = 0x4441;
constexpr UWORD SECOND_SENTINEL = 0x4144;
} // namespace

cDigitalAttenuator::cDigitalAttenuator(const char* name, cNonVolatileStorageManager& storage, bool loadDefaults)
    : cAudioObject(name, NUMBER_OF_PARAMETERS, false),
      mStorage(static_cast<sStorage*>(storage.AllocateBBSRAM(sizeof(sStorage))))
{
    if (!storage.AreSentinelsCorrect(&mStorage->mFirstSentinel, FIRST_SENTINEL, &mStorage->mSecondSentinel,
                                     SECOND_SENTINEL, name) ||
        loadDefaults)
    {
        Reset();
    }
}

void cDigitalAttenuator::Reset()
{
    mStorage->mGain = DEFAULT_GAIN;
    mStorage->mMute = 0;
    mStorage->mPolarity = 0;
    mStorage->mSetting = 0;
    mStorage->mSpare = 0;
    mStorage->mFirstSentinel = FIRST_SENTINEL;
    mStorage->mSecondSentinel = SECOND_SENTINEL;
}
