#pragma once

#include "ReridOdo/Core/USBDriverBase.h"
#include "TVNet/Core/NetObject.h"

// Reads and writes the memories of the FPGA's DSP processors for diagnostics,
// one request at a time through a small state machine.
//
// Every request is answered, deliberately unlike the first design, which only
// logged a refusal: a read with its words, a write with an empty reply OK and
// a refusal with an empty reply fail. No transfer cycle serves the object, so
// an accepted request is run to its end at once; otherwise the first request
// would leave the machine busy and every later one would be refused.
class cFDSPDiagnosticManager : public cNetObject, public cUSBDriverBase
{
public:
    static constexpr UWORD GET_FDSP_INFO = 0x100;
    static constexpr UWORD SET_FDSP_INFO = 0x101;
    static constexpr UWORD READ_REQUEST_LENGTH = 7;
    static constexpr UWORD WRITE_REQUEST_LENGTH = 9;
    static constexpr UWORD REPLY_HEADER_LENGTH = 7;
    static constexpr int MAX_WORDS = 255;
    static constexpr UBYTE CHANNELS_PER_EXECUTION_UNIT = 8;
    static constexpr UBYTE PRIORITY = 32;
    static constexpr UBYTE KICK_PERIOD = 12;

    enum eState : UBYTE
    {
        STATE_IDLE = 0,
        STATE_READ_SET_POINTER = 1,
        STATE_READ_SET_CODE = 2,
        STATE_READ_VALUE = 3,
        STATE_WRITE = 4,
        STATE_WRITE_VALUE = 5,
        STATE_CLEAR_CODE = 6
    };

    explicit cFDSPDiagnosticManager(cUSBManager* usbManager);
    ~cFDSPDiagnosticManager() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void GetFDSPInfo(cTVNetMessage& message);
    void SetFDSPInfo(cTVNetMessage& message);

    // Advances the state machine by one step.
    void USBReturn() override;

    // The device frames of the read and write steps; each returns whether it
    // was written. Nothing calls them while no device serves the object.
    bool SetDiagnosticWrite();
    bool SetDiagnosticReadPointer();
    bool SetCoefReadProgramCode();
    bool SetIntWriteProgramCode();
    bool ClearProgramCode();
    bool GetDiagnosticReadValue();

    UBYTE GetCurrentState() const { return mCurrentState; }

private:
    static constexpr UBYTE MIX_FPGA_TARGET = 0x5F;
    static constexpr UBYTE BOARD_TRANSFER_COMMAND = 0x02;
    static constexpr int FRAME_HEADER_LENGTH = 10;
    static constexpr int MAX_FRAME_LENGTH = 25;

    // Sends the payload to the mix FPGA, after the target's function byte and a 0.
    bool WriteFPGAFrame(UBYTE flags, UBYTE function, const UBYTE* data, int length);
    bool WriteProgramCode(const UBYTE* word);

    // Takes the processor and memory type and the channel of a request; false,
    // with the trace, for a type that does not exist or a channel beyond the
    // first execution unit of processor type 0.
    bool ParseProcessor(const cTVNetMessage& message);
    bool Accept(const cTVNetMessage& message);
    void Refuse(const cTVNetMessage& message);
    void RunRequest();
    void ReadStep();
    void SendReadReply();

    UBYTE mCurrentState = STATE_IDLE;
    UBYTE mProcType = 0;
    UBYTE mMemoryType = 0;
    UBYTE mChannel = 0;
    UBYTE mTarget = 0;
    UBYTE mExecutionUnit = 0;
    UBYTE mUnitChannel = 0;
    UWORD mHighestAddress = 0;
    UWORD mStartAddress = 0;
    UWORD mWordCount = 0;
    ULONG mWriteValue = 0;
    UWORD mWordsRead = 0;
    quint64 mReadValues[MAX_WORDS] = {};
    UWORD mRequesterConnection = 0;
    UWORD mRequesterHandle = 0;
};
