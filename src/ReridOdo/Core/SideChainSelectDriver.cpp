#include "ReridOdo/Core/SideChainSelectDriver.h"

#include "ReridOdo/Core/FPGAAudioProc.h"

cSideChainSelectDriver::cSideChainSelectDriver(const char* name, cChannelMapper* channelMapper,
                                               eAudioChannelType ownType, UWORD number, bool compressor,
                                               cNonVolatileStorageManager& storage, cFPGAAudioProc* processor,
                                               UWORD stereoBit, UWORD ownKeyBit, bool forceDefaults)
    : mProcessor(processor), mStereoBit(stereoBit), mOwnKeyBit(ownKeyBit), mChannel(UBYTE(number))
{
    mSelect =
        new cSideChainSelect(name, this, channelMapper, ownType, UBYTE(number), compressor, storage, forceDefaults);
    mAudioObject = mSelect;
}

cSideChainSelectDriver::~cSideChainSelectDriver()
{
    DestroyAudioObject();
}

void cSideChainSelectDriver::SetSource(bool stereo, bool ownKey)
{
    if (!mProcessor)
    {
        return;
    }
    mProcessor->SetFlagMemory(mChannel, mOwnKeyBit, ownKey);
    mProcessor->SetFlagMemory(mChannel, mStereoBit, stereo);
}
