#pragma once

#include "TVNet/Core/TVNetTypes.h"

class cDSPManager;
class cFPGAAudioProc;
class cFPGADynProc;
class cFPGAInputProc;
class cFPGAMixProc;
class cFPGAMixer;
class cFXMixerDriver;
class cFXSendMixerDriver;
class cInputMixer;
class cMixMixer;
class cMonitorManager;

// Routes a listen point to PAFL bus 0 or 1: through the channel, mix and
// dynamics listen selectors and the FPGA mixer's listen lanes, or through an
// FX DSP's monitor words. It owns the "Monitor Manager".
class cMonitorManagerDriver
{
public:
    static constexpr ULONG FX_MONITOR_BASE_EVEN = 0x800;
    static constexpr ULONG FX_MONITOR_BASE_ODD = 0x890;
    static constexpr ULONG FX_MONITOR_ON = 0x7FFFFF;

    cMonitorManagerDriver(cInputMixer* inputMixer, cFXMixerDriver* fxMixer, cMixMixer* mixMixer,
                          cFXSendMixerDriver* fxSendMixer, cFPGAInputProc* inputProc, cFPGAMixProc* mixProc,
                          cFPGADynProc* dynProc, cFPGAMixer* fpgaMixer, cDSPManager* dspManager);
    ~cMonitorManagerDriver();

    cMonitorManagerDriver(const cMonitorManagerDriver&) = delete;
    cMonitorManagerDriver& operator=(const cMonitorManagerDriver&) = delete;

    void NewMonitorSettings(ULONG type, UBYTE left, UBYTE right, UBYTE fxUnit, ULONG point, UBYTE bus);
    void ClearFPGAProcessorListenPoints(UBYTE bus);
    void ClearFXMonitorSettings(UBYTE fxUnit, ULONG point, UBYTE bus);

    cMonitorManager* GetMonitorManager() const { return mManager; }
    // The select word of a channel, mix or unit: its number rotated left by
    // five bits within a byte, in bits 4 to 11.
    static ULONG SelectWord(UBYTE number);

private:
    struct sTaps
    {
        ULONG mInput;
        ULONG mMix;
    };
    static sTaps ChannelTaps(ULONG point);
    static void WriteRegister(cFPGAAudioProc* processor, UWORD address, ULONG word);
    void WritePair(cFPGAAudioProc* processor, const UWORD (&addresses)[2][2], UBYTE bus, ULONG left, ULONG right);
    void SwitchLanes(UBYTE bus, bool on, ULONG source);
    void WriteFXMonitor(UBYTE fxUnit, ULONG point, UBYTE bus, ULONG word);

    cFPGAInputProc* mInputProc;
    cFPGAMixProc* mMixProc;
    cFPGADynProc* mDynProc;
    cFPGAMixer* mFPGAMixer;
    cDSPManager* mDSPManager;
    cMonitorManager* mManager = nullptr;
};
