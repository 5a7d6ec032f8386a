#pragma once

#include "TVNet/Core/TVNetTypes.h"

class cUSBDriverDSP;

// One FX DSP: its ring on the driver of its pair. Writes are queued, never
// waited for.
class cDSPM5637x
{
public:
    static constexpr ULONG ADDRESS_LIMIT = 0x10000;
    static constexpr ULONG X_MEM_WRITE = 0x500000;
    static constexpr ULONG Y_MEM_WRITE = 0x100000;
    static constexpr ULONG P_MEM_WRITE = 0x180000;
    static constexpr ULONG X_MEM_READ = 0x700000;
    static constexpr ULONG Y_MEM_READ = 0x300000;
    static constexpr ULONG P_MEM_READ = 0x380000;

    cDSPM5637x(cUSBDriverDSP* driver, UBYTE ring);

    void WriteULONGXMem(ULONG address, ULONG value);
    void WriteULONGYMem(ULONG address, ULONG value);
    void WriteULONGPMem(ULONG address, ULONG value);

    void LoadXMemConst(const ULONG* values, ULONG start, UWORD count);
    void LoadYMemConst(const ULONG* values, ULONG start, UWORD count);
    void LoadPMemConst(const ULONG* values, ULONG start, UWORD count);

    // Without a device nothing answers, so these give 0 and leave the read queued.
    ULONG ReadULONGXMem(ULONG address);
    ULONG ReadULONGYMem(ULONG address);
    ULONG ReadULONGPMem(ULONG address);

    // Queues a command as it is, for callers that have checked the address.
    void SetCommand(ULONG command, ULONG value);
    // Queues a read command, runs a transfer cycle and gives the word read.
    ULONG Read(ULONG command);

    cUSBDriverDSP* GetDriver() const { return mDriver; }
    UBYTE GetRing() const { return mRing; }

private:
    void Write(ULONG operation, const char* memory, ULONG address, ULONG value);

    cUSBDriverDSP* mDriver;
    UBYTE mRing;
};
