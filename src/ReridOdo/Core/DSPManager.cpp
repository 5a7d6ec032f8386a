#include "ReridOdo/Core/DSPManager.h"

#include "ReridOdo/Core/DSPM5637x.h"
#include "ReridOdo/Core/DspDiagnosticManager.h"
#include "ReridOdo/Core/USBDriverDSP.h"
#include "ReridOdo/Core/USBManager.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"


// The DSP program and its constant tables are firmware; only their leading
// words are known here, the rest is carried as zeros.
const ULONG cDSPManager::FX_DSP_CODE[FX_DSP_CODE_SIZE] = {};
const ULONG cDSPManager::FX_DSP_XMEM_CONST_TABLE[CONST_TABLE_SIZE] = {0,    256, 0,    0, 0,    3840,
                                                                      3072, 0,   1024, 0, 2048, 656};
const ULONG cDSPManager::FX_DSP_YMEM_CONST_TABLE[CONST_TABLE_SIZE] = {0, 38, 0, 101};

namespace
{
struct sStartUpWord
{
    ULONG mAddress;
    ULONG mValue;
};

constexpr ULONG DSP_MODE_ADDRESS = 0x200;
constexpr ULONG DSP_MODE = 3;
constexpr ULONG DSP_SLOT_ADDRESS = 0x201;
constexpr ULONG EVEN_DSP_SLOT = 0x70;
constexpr ULONG ODD_DSP_SLOT = 0x78;
constexpr sStartUpWord START_UP_WORDS[] = {
    {0x49, 0x2000}, {0x4A, 0x4000}, {0x4B, 0x4000}, {0x4C, 0xC80}, {0x4D, 0xD80}, {0x4E, 0x1000}, {0x4F, 0x1000},
    {0x50, 0x2000}, {0x51, 0x6000}, {0x52, 0x8000}, {0x53, 0xD00}, {0x54, 0xDC0}, {0x55, 0x1800}, {0x56, 0x8000}};
constexpr ULONG Y_START_ADDRESS = 0x12C;
constexpr ULONG Y_START_VALUE = 0x555555;

// Board transfer to target 0x60, which addresses all eight DSPs at once.
constexpr UBYTE BOOT_FRAME_HEADER[] = {0x00, 0x2A, 0x02, 0x00, 0x00, 0x00, 0x20, 0x60, 0x41, 0x00};
constexpr ULONG BOOT_HEADER_WORD = 0x800;
} // namespace

cDSPManager::cDSPManager(cUSBManager* usbManager) : cUSBDriverBase(usbManager)
{
    if (usbManager && usbManager->HasDevice())
    {
        ProgramDSPs();
    }
    for (int i = 0; i < NUMBER_OF_DRIVERS; ++i)
    {
        mDrivers[i] = new cUSBDriverDSP(usbManager, UBYTE(FIRST_DRIVER_ID + i));
    }
    for (int n = 0; n < NUMBER_OF_DSPS; ++n)
    {
        mDSPs[n] = new cDSPM5637x(mDrivers[n / 2], UBYTE(n % 2));
    }
    for (cDSPM5637x* dsp : mDSPs)
    {
        dsp->LoadXMemConst(FX_DSP_XMEM_CONST_TABLE, XMEM_CONST_START, CONST_TABLE_SIZE);
        dsp->LoadYMemConst(FX_DSP_YMEM_CONST_TABLE, YMEM_CONST_START, CONST_TABLE_SIZE);
    }
    InitialiseFxDSPS();
    for (cDSPM5637x* dsp : mDSPs)
    {
        dsp->WriteULONGYMem(Y_START_ADDRESS, Y_START_VALUE);
    }
    USBStart();
    if (usbManager && usbManager->HasDevice() && !CheckDSPs())
    {
        return;
    }
    mDiagnosticManager = new cDspDiagnosticManager(mDSPs);
}

cDSPManager::~cDSPManager()
{
    delete mDiagnosticManager;
    for (cDSPM5637x* dsp : mDSPs)
    {
        delete dsp;
    }
    for (cUSBDriverDSP* driver : mDrivers)
    {
        delete driver;
    }
}

bool cDSPManager::CheckDSPs()
{
    Wait(CHECK_DELAY_MS);
    for (int n = 0; n < NUMBER_OF_DSPS; ++n)
    {
        if (mDSPs[n]->ReadULONGXMem(CHECK_ADDRESS) != CHECK_ANSWER)
        {
            TRACE_ERROR("FX DSP number %d failed", n);
            mFailureCode = FAILED_TO_PROGRAM_DSPS;
            return false;
        }
    }
    return true;
}

cDSPM5637x* cDSPManager::GetFxDSP(UBYTE number) const
{
    if (number >= NUMBER_OF_DSPS)
    {
        TRACE_ERROR("DSPNumber = %d, out of range!", number);
        return nullptr;
    }
    return mDSPs[number];
}

cUSBDriverDSP* cDSPManager::GetDriver(int index) const
{
    return index >= 0 && index < NUMBER_OF_DRIVERS ? mDrivers[index] : nullptr;
}

void cDSPManager::InitialiseFxDSPS()
{
    for (int n = 0; n < NUMBER_OF_DSPS; ++n)
    {
        cDSPM5637x* dsp = mDSPs[n];
        dsp->WriteULONGXMem(DSP_MODE_ADDRESS, DSP_MODE);
        dsp->WriteULONGXMem(DSP_SLOT_ADDRESS, n % 2 == 0 ? EVEN_DSP_SLOT : ODD_DSP_SLOT);
        for (const sStartUpWord& word : START_UP_WORDS)
        {
            dsp->WriteULONGXMem(word.mAddress, word.mValue);
        }
    }
}

void cDSPManager::ProgramDSPs()
{
    QIODevice* device = mUSBManager ? mUSBManager->GetDevice() : nullptr;
    if (!device)
    {
        return;
    }
    mHeaderSent = false;
    mBlankSent = false;
    mProgramWordsSent = 0;
    while (mProgramWordsSent < FX_DSP_CODE_SIZE)
    {
        ProgramDSPsTranaction();
    }
    FlushDevice();
}

void cDSPManager::ProgramDSPsTranaction()
{
    ULONG word = 0;
    if (!mHeaderSent)
    {
        word = BOOT_HEADER_WORD;
        mHeaderSent = true;
    }
    else if (!mBlankSent)
    {
        mBlankSent = true;
    }
    else if (mProgramWordsSent < FX_DSP_CODE_SIZE)
    {
        word = FX_DSP_CODE[mProgramWordsSent++];
    }
    else
    {
        return;
    }
    char frame[BOOT_FRAME_LENGTH] = {};
    int position = 0;
    for (UBYTE byte : BOOT_FRAME_HEADER)
    {
        frame[position++] = char(byte);
    }
    for (int dsp = 0; dsp < NUMBER_OF_DSPS; ++dsp)
    {
        for (int shift = 0; shift < 32; shift += 8)
        {
            frame[position++] = char(word >> shift);
        }
    }
    WriteFrame(frame, BOOT_FRAME_LENGTH);
}
