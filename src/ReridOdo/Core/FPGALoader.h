#pragma once

#include "ReridOdo/Core/USBDriverBase.h"
#include "TVNet/Core/TVNetTypes.h"

// Loads one FPGA image through its board, either by board-transfer frames to
// the board's FPGA control register (board mode) or by driving the PROG, INIT
// and DONE port pins itself (direct mode). It lives only for its load: the
// constructor registers, loads and leaves the outcome in the success flag.
class cFPGALoader : public cUSBDriverBase
{
public:
    // Boot statuses of a failed load, by the failure texts the front ends show.
    enum eProgrammingFailure
    {
        FAILED_TO_PROGRAM_MIXER_FPGA = 7,
        FAILED_TO_PROGRAM_GIGAVNX_FPGA = 8,
        FAILED_TO_PROGRAM_QSNAKE_FPGA = 9,
        FAILED_TO_PROGRAM_AUDIO_SLAVE_FPGA = 10,
        FAILED_TO_PROGRAM_DSP_FX_FPGA = 11,
        FAILED_TO_PROGRAM_ROUTING_FPGA = 12
    };

    // The firmware is not shipped with this program: an image is known by its
    // length only, and the load counts through it without reading its bytes.
    struct sImage
    {
        const UBYTE* mData;
        ULONG mLength;
    };

    static constexpr UBYTE PRIORITY = 16;
    static constexpr int HEADER_LENGTH = 12;
    static constexpr int MAX_FRAME_LENGTH = HEADER_LENGTH + 255;
    static constexpr ULONG CHUNK_LENGTH = 512;
    // A board that has not raised INIT after this many polls is not going to.
    static constexpr int MAX_INIT_POLLS = 1000;

    enum eState
    {
        STATE_CLEAR_PROG = 0,
        STATE_SET_PROG = 2,
        STATE_WAIT_INIT = 3,
        STATE_SEND_IMAGE = 4,
        STATE_READ_DONE = 5,
        STATE_FINISHED = 6
    };

    cFPGALoader(cUSBManager* manager, UBYTE loaderId, const UBYTE* image, ULONG length, bool firstChunkFlag,
                UBYTE spareByte, bool boardMode, UBYTE writeTarget, UBYTE readTarget, UBYTE writeLength,
                UBYTE readLength, UBYTE progMask, UBYTE initMask, UBYTE doneMask, UBYTE payloadByte, UWORD spareWord,
                UWORD controlRegister, UBYTE outputValue);
    bool USBSetup() override;
    void USBReturn() override;

    bool GetSuccess() const { return mSuccess; }
    int GetState() const { return mState; }
    ULONG GetImagePosition() const { return mPosition; }

    // Builds a board-transfer frame and gives its length. A write frame
    // carries the value in the last byte of its payload; a read frame carries
    // an empty payload the board fills.
    static int BuildTransferFrame(char* frame, bool write, UBYTE target, UWORD registerAddress, UBYTE payloadByte,
                                  UBYTE payloadLength, UBYTE value);
    // Reads the board's answer of the given length and gives its last byte;
    // a short answer reads as 0, so no status bit is taken as set.
    static UBYTE ReadAnswerLastByte(cUSBManager* manager, UBYTE length);

private:
    void LoadDirect();
    bool WriteControl(bool write, UBYTE value);
    void SendFPGAData();
    void Finish(bool success);

    UBYTE mLoaderId;
    bool mBoardMode;
    UBYTE mWriteTarget;
    UBYTE mReadTarget;
    UBYTE mWriteLength;
    UBYTE mReadLength;
    UBYTE mProgMask;
    UBYTE mInitMask;
    UBYTE mDoneMask;
    UBYTE mPayloadByte;
    UWORD mControlRegister;
    UBYTE mOutputValue;

    int mState;
    ULONG mRemaining;
    ULONG mPosition = 0;
    ULONG mFirstChunkLength;
    bool mFirstChunk = true;
    bool mSuccess = false;
    int mInitPolls = 0;
};
