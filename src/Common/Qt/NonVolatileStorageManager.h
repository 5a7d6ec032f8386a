#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <QFile>
#include <QString>
#include <memory>
#include <vector>

// The battery-backed memory of a unit, modelled by a memory-mapped file. Every
// object that keeps state takes its blocks here, in construction order, and
// brackets them with two sentinel words; a store into a block is the write.
class cNonVolatileStorageManager
{
public:
    cNonVolatileStorageManager(QString fileName, long long sizeOfSRAM, bool clear, bool align);
    virtual ~cNonVolatileStorageManager();

    cNonVolatileStorageManager(const cNonVolatileStorageManager&) = delete;
    cNonVolatileStorageManager& operator=(const cNonVolatileStorageManager&) = delete;

    // The next block of the image. When there is no image or the block does not
    // fit, the owner gets a zeroed block of its own that is not kept, so it runs
    // on its defaults and nothing is written outside the image.
    void* AllocateBBSRAM(unsigned long size);

    // True when both sentinels hold their values. Otherwise clears the bytes
    // from the first sentinel up to the second and returns false; the caller
    // then writes its defaults and both sentinels.
    bool AreSentinelsCorrect(UWORD* firstSentinel, UWORD firstValue, UWORD* secondSentinel, UWORD secondValue,
                             const char* name);

    void Reset();

    // Where the next block will be handed out. Moving back to a position taken
    // earlier rebuilds a run of objects on the blocks they had; a position
    // outside the image is refused.
    void* GetAllocationPosition() const { return mNextFreeAddress; }
    void SetAllocationPosition(void* position);

    bool HasImage() const { return mStartAddress != nullptr; }

private:
    bool IsInImage(const unsigned char* address, unsigned long size) const;
    void* AllocateDetachedBlock(unsigned long size);

    long long mSizeOfSRAM;
    unsigned char* mStartAddress = nullptr;
    unsigned char* mNextFreeAddress = nullptr;
    QFile mFile;
    bool mAlign;
    std::vector<std::unique_ptr<unsigned char[]>> mDetachedBlocks;
};
