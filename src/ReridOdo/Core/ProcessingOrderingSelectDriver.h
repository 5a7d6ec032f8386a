#pragma once

#include "ReridOdo/Core/ProcessingOrderingSelect.h"
#include "TVNet/Core/AudioDriver.h"

class cFPGAAudioProc;
struct sInputFlagAddressList;

// Owns an input channel's processing order select and sets the order bit of
// the channel's flag word. Without a processor nothing is written.
class cProcessingOrderingSelectDriver : public cAudioDriver
{
public:
    cProcessingOrderingSelectDriver(const char* name, cNonVolatileStorageManager& storage, cFPGAAudioProc* processor,
                                    const sInputFlagAddressList* flagAddressList, UWORD channel);
    ~cProcessingOrderingSelectDriver() override;

    cProcessingOrderingSelect* GetSelect() const { return mSelect; }
    void SetPEQComp(bool peqFirst);
    void Reset() { mSelect->LoadDefaults(); }
    void SetRecallFilter(bool filter) { mSelect->SetRecallSafe(filter); }

private:
    cFPGAAudioProc* const mProcessor;
    const sInputFlagAddressList* const mFlagAddressList;
    const UBYTE mChannel;
    cProcessingOrderingSelect* mSelect = nullptr;
};
