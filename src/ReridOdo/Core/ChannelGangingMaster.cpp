#include "ReridOdo/Core/ChannelGangingMaster.h"

#include "Common/Qt/NonVolatileStorageManager.h"

cChannelGangingMaster::cChannelGangingMaster(cAudioCoreRX* /*audioCore*/, cNonVolatileStorageManager& storage,
                                             const sMixerConfigurationSettings& config)
    : cChannelGangingBase(config), mFirstSentinel(static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD))))
{
    mGangs = static_cast<sChannelGang*>(storage.AllocateBBSRAM(sizeof(sChannelGang) * NUMBER_OF_GANGS));
    mSecondSentinel = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(mFirstSentinel, FIRST_SENTINEL, mSecondSentinel, SECOND_SENTINEL,
                                     "Channel Ganging"))
    {
        *mFirstSentinel = FIRST_SENTINEL;
        *mSecondSentinel = SECOND_SENTINEL;
        for (int gang = 0; gang < NUMBER_OF_GANGS; ++gang)
        {
            mGangs[gang].Reset();
        }
    }
}
