#include "Common/Qt/NonVolatileStorageManager.h"

#include "TVNet/Core/Trace.h"

#include <QDir>
#include <QFileInfo>
#include <cstring>

namespace
{
constexpr quintptr BLOCK_ALIGNMENT = 8;
}

cNonVolatileStorageManager::cNonVolatileStorageManager(QString fileName, long long sizeOfSRAM, bool clear, bool align)
    : mSizeOfSRAM(sizeOfSRAM), mFile(fileName), mAlign(align)
{
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    if (!mFile.open(QIODevice::ReadWrite))
    {
        TRACE_ERROR("Could not create SRAM File: %s\n%s", qPrintable(mFile.errorString()), qPrintable(fileName));
        return;
    }
    mFile.flush();
    if (mFile.size() == 0 || mFile.size() < mSizeOfSRAM)
    {
        // A new or short image holds nothing worth keeping. A file that could
        // not grow is not mapped: a store past its end would fault.
        if (!mFile.resize(mSizeOfSRAM))
        {
            TRACE_ERROR("Could not resize SRAM File %s to %lld bytes: %s", qPrintable(mFile.fileName()), mSizeOfSRAM,
                        qPrintable(mFile.errorString()));
            mFile.close();
            return;
        }
        mFile.close();
        if (!mFile.open(QIODevice::ReadWrite))
        {
            TRACE_ERROR("Could not re-open file %s", qPrintable(mFile.fileName()));
            return;
        }
        clear = true;
    }
    mStartAddress = mSizeOfSRAM > 0 ? mFile.map(0, mSizeOfSRAM) : nullptr;
    if (!mStartAddress)
    {
        TRACE_ERROR("SRAM Mapping Failed");
        return;
    }
    mNextFreeAddress = mStartAddress;
    if (clear)
    {
        Reset();
    }
}

cNonVolatileStorageManager::~cNonVolatileStorageManager()
{
    if (mFile.isOpen() && !mFile.flush())
    {
        TRACE_ERROR("Failed to flush NonVolatileStorage! Err: %d, - %s - %s", int(mFile.error()),
                    qPrintable(mFile.errorString()), qPrintable(mFile.fileName()));
    }
    mFile.close();
}

void* cNonVolatileStorageManager::AllocateBBSRAM(unsigned long size)
{
    if (!mStartAddress)
    {
        TRACE_ERROR("No storage image for a block of %lu bytes; it will not be kept", size);
        return AllocateDetachedBlock(size);
    }
    quintptr block = quintptr(mNextFreeAddress);
    if (mAlign)
    {
        block = (block + BLOCK_ALIGNMENT - 1) & ~(BLOCK_ALIGNMENT - 1);
    }
    const quintptr end = quintptr(mStartAddress) + quintptr(mSizeOfSRAM);
    if (block > end || size > end - block)
    {
        TRACE_ERROR("Alloccation out of range. Size = %lu", size);
        TRACE_ERROR("mNextFreeAddress = %llX, mStartAddress = %llX, mSizeOfSRAM = %llX",
                    static_cast<unsigned long long>(block + size),
                    static_cast<unsigned long long>(quintptr(mStartAddress)),
                    static_cast<unsigned long long>(mSizeOfSRAM));
        return AllocateDetachedBlock(size);
    }
    mNextFreeAddress = reinterpret_cast<unsigned char*>(block + size);
    return reinterpret_cast<void*>(block);
}

bool cNonVolatileStorageManager::AreSentinelsCorrect(UWORD* firstSentinel, UWORD firstValue, UWORD* secondSentinel,
                                                     UWORD secondValue, const char* /*name*/)
{
    // A packed image puts sentinels at odd addresses: read them bytewise.
    const auto read = [](const UWORD* sentinel)
    {
        UWORD value = 0;
        std::memcpy(&value, sentinel, sizeof(value));
        return value;
    };
    if (read(firstSentinel) == firstValue && read(secondSentinel) == secondValue)
    {
        return true;
    }
    unsigned char* first = reinterpret_cast<unsigned char*>(firstSentinel);
    unsigned char* second = reinterpret_cast<unsigned char*>(secondSentinel);
    // Blocks that did not fit in the image are separate and already zero; the
    // span between such a block and the image is not ours to clear.
    if (first < second && IsInImage(first, 0) && IsInImage(second, sizeof(UWORD)))
    {
        std::memset(first, 0, size_t(second - first));
    }
    return false;
}

void cNonVolatileStorageManager::Reset()
{
    if (mStartAddress)
    {
        std::memset(mStartAddress, 0, size_t(mSizeOfSRAM));
    }
}

void cNonVolatileStorageManager::SetAllocationPosition(void* position)
{
    unsigned char* address = static_cast<unsigned char*>(position);
    if (!IsInImage(address, 0))
    {
        TRACE_ERROR("Storage position outside the image refused");
        return;
    }
    mNextFreeAddress = address;
}

bool cNonVolatileStorageManager::IsInImage(const unsigned char* address, unsigned long size) const
{
    if (!mStartAddress || address < mStartAddress)
    {
        return false;
    }
    return quintptr(address - mStartAddress) + size <= quintptr(mSizeOfSRAM);
}

void* cNonVolatileStorageManager::AllocateDetachedBlock(unsigned long size)
{
    mDetachedBlocks.emplace_back(new unsigned char[size > 0 ? size : 1]());
    return mDetachedBlocks.back().get();
}
