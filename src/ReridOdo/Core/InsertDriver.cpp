#include "ReridOdo/Core/InsertDriver.h"

#include "ReridOdo/Core/CoeffLookup.h"
#include "ReridOdo/Core/FPGAAudioProc.h"

namespace
{
struct sLevelWords
{
    ULONG mSend;
    ULONG mReturn;
};

// Indexed by eInsertLevelMode.
const sLevelWords LEVEL_WORDS[] = {
    {0x40000000, 0x04000000},
    {0x40000000, 0x02763B30},
    {0x107A2130, 0x09D8ECD0},
};
constexpr ULONG NUMBER_OF_LEVEL_MODES = sizeof(LEVEL_WORDS) / sizeof(LEVEL_WORDS[0]);
} // namespace

cInsertDriver::cInsertDriver(const char* name, cNonVolatileStorageManager& storage, cFPGAAudioProc* processor,
                             ULONG sendAddress, ULONG returnAddress, ULONG throughAddress, bool forceDefaults)
    : mSendAddress(sendAddress), mReturnAddress(returnAddress), mThroughAddress(throughAddress), mProcessor(processor)
{
    mInsert = new cInsertNetObject(name, this, storage, forceDefaults);
    mAudioObject = mInsert;
}

cInsertDriver::~cInsertDriver()
{
    DestroyAudioObject();
}

void cInsertDriver::Write(ULONG address, ULONG value)
{
    mProcessor->WriteCoefficientMemory(UWORD(address), value);
}

void cInsertDriver::SetBypassAndLevel(bool assigned, bool bypass, eInsertLevelMode mode)
{
    if (!mProcessor)
    {
        return;
    }
    const bool knownMode = mode < NUMBER_OF_LEVEL_MODES;
    if (assigned && !bypass)
    {
        if (knownMode)
        {
            Write(mReturnAddress, LEVEL_WORDS[mode].mReturn);
            Write(mSendAddress, LEVEL_WORDS[mode].mSend);
        }
        Write(mThroughAddress, 0);
        return;
    }
    // The send keeps running while the direct path replaces the return.
    Write(mReturnAddress, 0);
    Write(mThroughAddress, UNITY);
    if (knownMode)
    {
        Write(mSendAddress, LEVEL_WORDS[mode].mSend);
    }
}

void cInsertDriver::MuteReturn(SWORD gain)
{
    if (!mProcessor)
    {
        return;
    }
    const ULONG word = COEFF_LOOKUP.GetCoeffS3d24(gain, false) & cFPGAAudioProc::COEFFICIENT_MASK;
    Write(mReturnAddress, word);
    Write(mThroughAddress, word);
}
