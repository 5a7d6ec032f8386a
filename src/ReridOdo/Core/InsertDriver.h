#pragma once

#include "ReridOdo/Core/InsertNetObject.h"
#include "TVNet/Core/AudioDriver.h"

class cFPGAAudioProc;

// Owns an insert point and writes its send, return and direct-path
// coefficients. Without a processor nothing is written.
class cInsertDriver : public cAudioDriver
{
public:
    cInsertDriver(const char* name, cNonVolatileStorageManager& storage, cFPGAAudioProc* processor, ULONG sendAddress,
                  ULONG returnAddress, ULONG throughAddress, bool forceDefaults);
    ~cInsertDriver() override;

    cInsertNetObject* GetInsert() const { return mInsert; }
    void AssignInsert(bool assigned, bool fixedLevel) { mInsert->SetAssigned(assigned, fixedLevel); }
    void SetBypassAndLevel(bool assigned, bool bypass, eInsertLevelMode mode);
    // The return and the direct path both at the gain's coefficient.
    void MuteReturn(SWORD gain);
    void Reset() { mInsert->Reset(); }
    void SetRecallFilter(bool filter) { mInsert->SetRecallSafe(filter); }

private:
    static constexpr ULONG UNITY = 0x10000000;

    void Write(ULONG address, ULONG value);

    const ULONG mSendAddress;
    const ULONG mReturnAddress;
    const ULONG mThroughAddress;
    cFPGAAudioProc* const mProcessor;
    cInsertNetObject* mInsert = nullptr;
};
