#include "ReridOdo/Core/DSPM5637x.h"

#include "ReridOdo/Core/USBDriverDSP.h"
#include "TVNet/Core/Trace.h"

cDSPM5637x::cDSPM5637x(cUSBDriverDSP* driver, UBYTE ring) : mDriver(driver), mRing(ring) {}

void cDSPM5637x::Write(ULONG operation, const char* memory, ULONG address, ULONG value)
{
    if (address >= ADDRESS_LIMIT)
    {
        TRACE_ERROR("%s - Address out-of-range, %X", memory, address);
        return;
    }
    SetCommand(operation | address, value);
}

void cDSPM5637x::WriteULONGXMem(ULONG address, ULONG value)
{
    Write(X_MEM_WRITE, "XMem", address, value);
}

void cDSPM5637x::WriteULONGYMem(ULONG address, ULONG value)
{
    Write(Y_MEM_WRITE, "YMem", address, value);
}

void cDSPM5637x::WriteULONGPMem(ULONG address, ULONG value)
{
    Write(P_MEM_WRITE, "PMem", address, value);
}

void cDSPM5637x::LoadXMemConst(const ULONG* values, ULONG start, UWORD count)
{
    for (UWORD i = 0; i < count; ++i)
    {
        WriteULONGXMem(start + i, values[i]);
    }
}

void cDSPM5637x::LoadYMemConst(const ULONG* values, ULONG start, UWORD count)
{
    for (UWORD i = 0; i < count; ++i)
    {
        WriteULONGYMem(start + i, values[i]);
    }
}

void cDSPM5637x::LoadPMemConst(const ULONG* values, ULONG start, UWORD count)
{
    for (UWORD i = 0; i < count; ++i)
    {
        WriteULONGPMem(start + i, values[i]);
    }
}

ULONG cDSPM5637x::ReadULONGXMem(ULONG address)
{
    return Read(X_MEM_READ | address);
}

ULONG cDSPM5637x::ReadULONGYMem(ULONG address)
{
    return Read(Y_MEM_READ | address);
}

ULONG cDSPM5637x::ReadULONGPMem(ULONG address)
{
    return Read(P_MEM_READ | address);
}

void cDSPM5637x::SetCommand(ULONG command, ULONG value)
{
    mDriver->SetDSPCommand(command, value, mRing);
}

ULONG cDSPM5637x::Read(ULONG command)
{
    SetCommand(command, 0);
    mDriver->USBStart();
    return mDriver->GetDSPData(mRing);
}
