#include "ReridOdo/Core/MonitorManagerDriver.h"

#include "ReridOdo/Core/DSPM5637x.h"
#include "ReridOdo/Core/DSPManager.h"
#include "ReridOdo/Core/FPGADynProc.h"
#include "ReridOdo/Core/FPGAInputProc.h"
#include "ReridOdo/Core/FPGAMixProc.h"
#include "ReridOdo/Core/FPGAMixer.h"
#include "ReridOdo/Core/FXMixer.h"
#include "ReridOdo/Core/FXMixerDriver.h"
#include "ReridOdo/Core/FXSendMixerDriver.h"
#include "ReridOdo/Core/InputMixer.h"
#include "ReridOdo/Core/MonitorManager.h"
#include "TVNet/Core/Trace.h"

namespace
{
// Listen registers, by bus and side (left, right).
constexpr UWORD INPUT_CHANNEL_SELECT[2][2] = {{0xE028, 0xE02A}, {0xE038, 0xE039}};
constexpr UWORD INPUT_TAP_SELECT[2][2] = {{0xE004, 0xE005}, {0xE006, 0xE007}};
constexpr UWORD MIX_CHANNEL_SELECT[2][2] = {{0xE01C, 0xE01D}, {0xE01E, 0xE01F}};
constexpr UWORD MIX_TAP_SELECT[2][2] = {{0xE018, 0xE019}, {0xE01A, 0xE01B}};
constexpr UWORD DYNAMICS_UNIT_SELECT[2][2] = {{0xE01D, 0xE01E}, {0xE01F, 0xE020}};
constexpr UWORD DYNAMICS_TAP_SELECT[2][2] = {{0xE019, 0xE01A}, {0xE01B, 0xE01C}};
// Dynamics taps of the multiband compressor bands, then the dynamic EQ bands.
constexpr ULONG DYNAMICS_TAPS[8] = {0x7B0, 0x7D0, 0x7F0, 0x810, 0x870, 0x8E0, 0x950, 0x9C0};
constexpr ULONG CHANNEL_TYPE_INPUT = 0;
constexpr ULONG CHANNEL_TYPE_MIX = 2;
} // namespace

cMonitorManagerDriver::cMonitorManagerDriver(cInputMixer* inputMixer, cFXMixerDriver* fxMixer, cMixMixer* mixMixer,
                                             cFXSendMixerDriver* fxSendMixer, cFPGAInputProc* inputProc,
                                             cFPGAMixProc* mixProc, cFPGADynProc* dynProc, cFPGAMixer* fpgaMixer,
                                             cDSPManager* dspManager)
    : mInputProc(inputProc), mMixProc(mixProc), mDynProc(dynProc), mFPGAMixer(fpgaMixer), mDSPManager(dspManager)
{
    mManager = new cMonitorManager(this, inputMixer, fxMixer ? fxMixer->GetFXMixer() : nullptr, mixMixer,
                                   fxSendMixer ? fxSendMixer->GetFXSendMixer() : nullptr);
}

cMonitorManagerDriver::~cMonitorManagerDriver()
{
    delete mManager;
}

ULONG cMonitorManagerDriver::SelectWord(UBYTE number)
{
    return ((ULONG(number << 5) | ULONG(number >> 3)) & 0xFF) << 4;
}

cMonitorManagerDriver::sTaps cMonitorManagerDriver::ChannelTaps(ULONG point)
{
    switch (point)
    {
    case MONITOR_HPF:
        return {0x1C0, 0x000};
    case MONITOR_LPF:
        return {0x0B0, 0x000};
    case MONITOR_PREAMP:
        return {0x030, 0x020};
    case MONITOR_TRIM:
        return {0x060, 0x030};
    case MONITOR_GATE_SC_FILTER:
        return {0x2A0, 0x000};
    case MONITOR_GATE:
        return {0x3E0, 0x000};
    case MONITOR_PEQ:
        return {0x410, 0x170};
    case MONITOR_GEQ:
        return {0x000, 0x820};
    case MONITOR_COMP_SC_FILTER:
        return {0x4B0, 0x8E0};
    case MONITOR_COMP:
        return {0x6B0, 0x990};
    default:
        TRACE_ERROR("Unknown Monitor Select Type");
        return {0, 0};
    }
}

void cMonitorManagerDriver::WriteRegister(cFPGAAudioProc* processor, UWORD address, ULONG word)
{
    if (processor)
    {
        processor->WriteConstantsMemoryAsULONG(UWORD(address - cFPGAAudioProc::CONSTANTS_MEMORY_BASE), word);
    }
}

void cMonitorManagerDriver::WritePair(cFPGAAudioProc* processor, const UWORD (&addresses)[2][2], UBYTE bus, ULONG left,
                                      ULONG right)
{
    WriteRegister(processor, addresses[bus][0], left);
    WriteRegister(processor, addresses[bus][1], right);
}

void cMonitorManagerDriver::SwitchLanes(UBYTE bus, bool on, ULONG source)
{
    if (!mFPGAMixer)
    {
        return;
    }
    for (UBYTE lane = UBYTE(2 * bus); lane < 2 * bus + 2; ++lane)
    {
        if (on)
        {
            mFPGAMixer->SetListenOn(lane, eListenSourceType(source));
        }
        else
        {
            mFPGAMixer->SetListenOff(lane);
        }
    }
}

void cMonitorManagerDriver::WriteFXMonitor(UBYTE fxUnit, ULONG point, UBYTE bus, ULONG word)
{
    cDSPM5637x* dsp = mDSPManager ? mDSPManager->GetFxDSP(UBYTE(fxUnit / 2)) : nullptr;
    if (dsp)
    {
        const ULONG base = fxUnit % 2 ? FX_MONITOR_BASE_ODD : FX_MONITOR_BASE_EVEN;
        dsp->WriteULONGYMem(base | (point - MONITOR_FX_POINT_1 + 4 * bus), word);
    }
}

void cMonitorManagerDriver::NewMonitorSettings(ULONG type, UBYTE left, UBYTE right, UBYTE fxUnit, ULONG point,
                                               UBYTE bus)
{
    if (bus >= cMonitorManager::NUMBER_OF_LISTEN_BUSES)
    {
        TRACE_ERROR("PAFL Number out of range for listen");
        return;
    }
    if (cMonitorManager::IsChannelPoint(point))
    {
        if (type == CHANNEL_TYPE_MIX)
        {
            WritePair(mMixProc, MIX_CHANNEL_SELECT, bus, SelectWord(left), SelectWord(right));
        }
        else if (type == CHANNEL_TYPE_INPUT)
        {
            WritePair(mInputProc, INPUT_CHANNEL_SELECT, bus, SelectWord(left), SelectWord(right));
        }
        else
        {
            return;
        }
    }
    else if (cMonitorManager::IsDynamicsPoint(point))
    {
        WritePair(mDynProc, DYNAMICS_UNIT_SELECT, bus, SelectWord(left), SelectWord(right));
    }
    sTaps taps = {0, 0};
    if (point == MONITOR_OFF)
    {
        SwitchLanes(bus, false, 0);
    }
    else if (cMonitorManager::IsFXPoint(point))
    {
        WriteFXMonitor(fxUnit, point, bus, FX_MONITOR_ON);
    }
    else if (cMonitorManager::IsDynamicsPoint(point))
    {
        const ULONG tap = DYNAMICS_TAPS[point - MONITOR_MBC_BAND_1];
        WritePair(mDynProc, DYNAMICS_TAP_SELECT, bus, tap, tap);
        SwitchLanes(bus, true, LISTEN_SOURCE_2);
    }
    else
    {
        taps = ChannelTaps(point);
    }
    if (point == MONITOR_OFF)
    {
        return;
    }
    if (type == CHANNEL_TYPE_MIX)
    {
        WritePair(mMixProc, MIX_TAP_SELECT, bus, taps.mMix, taps.mMix);
        SwitchLanes(bus, true, LISTEN_SOURCE_1);
    }
    else if (type == CHANNEL_TYPE_INPUT)
    {
        WritePair(mInputProc, INPUT_TAP_SELECT, bus, taps.mInput, taps.mInput);
        SwitchLanes(bus, true, LISTEN_SOURCE_0);
    }
}

void cMonitorManagerDriver::ClearFPGAProcessorListenPoints(UBYTE bus)
{
    if (bus >= cMonitorManager::NUMBER_OF_LISTEN_BUSES)
    {
        TRACE_ERROR("PAFLNumber Out of Range");
        return;
    }
    SwitchLanes(bus, false, 0);
}

void cMonitorManagerDriver::ClearFXMonitorSettings(UBYTE fxUnit, ULONG point, UBYTE bus)
{
    if (!cMonitorManager::IsFXPoint(point))
    {
        TRACE_ERROR("ClearFXMonitorSettings: Bad switch value: %d", int(point));
        return;
    }
    if (bus >= cMonitorManager::NUMBER_OF_LISTEN_BUSES)
    {
        TRACE_ERROR("PAFLNumber Out of Range");
        return;
    }
    WriteFXMonitor(fxUnit, point, bus, 0);
}
