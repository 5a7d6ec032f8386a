#pragma once

#include "ReridOdo/Core/USBDriverBase.h"

class cDSPM5637x;
class cDspDiagnosticManager;
class cUSBDriverDSP;

// The rack's eight FX DSPs, their four command drivers, the DSP program's
// boot loading and the DSP diagnostic object. It never registers with the
// manager: it only writes boot frames itself while it is built.
class cDSPManager : public cUSBDriverBase
{
public:
    static constexpr int NUMBER_OF_DSPS = 8;
    static constexpr int NUMBER_OF_DRIVERS = 4;
    static constexpr UBYTE FIRST_DRIVER_ID = 97;
    static constexpr int FX_DSP_CODE_SIZE = 4096;
    static constexpr int CONST_TABLE_SIZE = 128;
    static constexpr ULONG XMEM_CONST_START = 0;
    static constexpr ULONG YMEM_CONST_START = 11;
    static constexpr int BOOT_FRAME_LENGTH = 42;
    // The failure whose text is "Failed to program DSPs".
    static constexpr int FAILED_TO_PROGRAM_DSPS = 13;
    static constexpr ULONG CHECK_ADDRESS = 0x5C;
    static constexpr ULONG CHECK_ANSWER = 0x39;
    static constexpr int CHECK_DELAY_MS = 200;

    static const ULONG FX_DSP_CODE[FX_DSP_CODE_SIZE];
    static const ULONG FX_DSP_XMEM_CONST_TABLE[CONST_TABLE_SIZE];
    static const ULONG FX_DSP_YMEM_CONST_TABLE[CONST_TABLE_SIZE];

    explicit cDSPManager(cUSBManager* usbManager);
    ~cDSPManager() override;

    // None, with a trace, for a number above 7.
    cDSPM5637x* GetFxDSP(UBYTE number) const;
    cUSBDriverDSP* GetDriver(int index) const;
    cDspDiagnosticManager* GetDiagnosticManager() const { return mDiagnosticManager; }
    int GetFailureCode() const { return mFailureCode; }

    void ProgramDSPs();
    void InitialiseFxDSPS();
    void ProgramDSPsTranaction();
    UWORD GetProgramWordsSent() const { return mProgramWordsSent; }

private:
    bool CheckDSPs();

    cUSBDriverDSP* mDrivers[NUMBER_OF_DRIVERS] = {};
    cDSPM5637x* mDSPs[NUMBER_OF_DSPS] = {};
    cDspDiagnosticManager* mDiagnosticManager = nullptr;
    int mFailureCode = 0;
    bool mHeaderSent = false;
    bool mBlankSent = false;
    UWORD mProgramWordsSent = 0;
};
