#include "ReridOdo/Core/ProcessingOrderingSelectDriver.h"

#include "ReridOdo/Core/FPGAInputProc.h"

namespace
{
// The flag address list's entry of the order bit.
constexpr int ORDER_ENTRY = 2;
} // namespace

cProcessingOrderingSelectDriver::cProcessingOrderingSelectDriver(const char* name, cNonVolatileStorageManager& storage,
                                                                 cFPGAAudioProc* processor,
                                                                 const sInputFlagAddressList* flagAddressList,
                                                                 UWORD channel)
    : mProcessor(processor), mFlagAddressList(flagAddressList), mChannel(UBYTE(channel))
{
    mSelect = new cProcessingOrderingSelect(name, this, storage);
    mAudioObject = mSelect;
}

cProcessingOrderingSelectDriver::~cProcessingOrderingSelectDriver()
{
    DestroyAudioObject();
}

void cProcessingOrderingSelectDriver::SetPEQComp(bool peqFirst)
{
    if (mProcessor && mFlagAddressList)
    {
        mProcessor->SetFlagMemory(mChannel, mFlagAddressList->mFlagWord[ORDER_ENTRY], peqFirst);
    }
}
