#pragma once

#include "ReridOdo/Core/SideChainSelect.h"
#include "TVNet/Core/AudioDriver.h"

class cFPGAAudioProc;

// Owns a side-chain select and writes its two flag bits: whether the
// processor keys from its own channel, and whether the channel is stereo.
// Without a processor no bit is written.
class cSideChainSelectDriver : public cAudioDriver
{
public:
    cSideChainSelectDriver(const char* name, cChannelMapper* channelMapper, eAudioChannelType ownType, UWORD number,
                           bool compressor, cNonVolatileStorageManager& storage, cFPGAAudioProc* processor,
                           UWORD stereoBit, UWORD ownKeyBit, bool forceDefaults);
    ~cSideChainSelectDriver() override;

    cSideChainSelect* GetSelect() const { return mSelect; }
    void SetSource(bool stereo, bool ownKey);
    void Reset() { mSelect->Reset(); }
    void IdentifyAndRefresh() { mSelect->IdentifyAndRefresh(); }
    void RefreshSource() { mSelect->RefreshSource(); }
    void SetRecallFilter(bool filter) { mSelect->SetRecallSafe(filter); }

private:
    cFPGAAudioProc* const mProcessor;
    const UWORD mStereoBit;
    const UWORD mOwnKeyBit;
    const UBYTE mChannel;
    cSideChainSelect* mSelect = nullptr;
};
