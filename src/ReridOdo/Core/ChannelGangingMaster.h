#pragma once

#include "ReridOdo/Core/ChannelGangingBase.h"

class cAudioCoreRX;
class cNonVolatileStorageManager;

// The rack's channel ganging, its gangs kept in the storage image.
class cChannelGangingMaster : public cChannelGangingBase
{
public:
    static constexpr UWORD FIRST_SENTINEL = 0xAB2A;
    static constexpr UWORD SECOND_SENTINEL = 0x31CE;

    cChannelGangingMaster(cAudioCoreRX* audioCore, cNonVolatileStorageManager& storage,
                          const sMixerConfigurationSettings& config);

private:
    UWORD* mFirstSentinel;
    UWORD* mSecondSentinel;
};
