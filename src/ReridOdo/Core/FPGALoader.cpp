#include "ReridOdo/Core/FPGALoader.h"

#include "ReridOdo/Core/USBManager.h"
#include "TVNet/Core/Trace.h"

#include <QIODevice>
#include <algorithm>
#include <cstring>

namespace
{
// The frame length counts the bytes after its own two.
constexpr int FRAME_LENGTH_OVERHEAD = 10;
constexpr char TRANSFER_COMMAND = 0x02;
constexpr UBYTE WRITE_FLAG = 0x01;
} // namespace

cFPGALoader::cFPGALoader(cUSBManager* manager, UBYTE loaderId, const UBYTE* /*image*/, ULONG length,
                         bool firstChunkFlag, UBYTE /*spareByte*/, bool boardMode, UBYTE writeTarget, UBYTE readTarget,
                         UBYTE writeLength, UBYTE readLength, UBYTE progMask, UBYTE initMask, UBYTE doneMask,
                         UBYTE payloadByte, UWORD /*spareWord*/, UWORD controlRegister, UBYTE outputValue)
    : cUSBDriverBase(manager), mLoaderId(loaderId), mBoardMode(boardMode), mWriteTarget(writeTarget),
      mReadTarget(readTarget), mWriteLength(writeLength), mReadLength(readLength), mProgMask(progMask),
      mInitMask(initMask), mDoneMask(doneMask), mPayloadByte(payloadByte), mControlRegister(controlRegister),
      mOutputValue(outputValue), mState(boardMode ? STATE_CLEAR_PROG : STATE_SEND_IMAGE), mRemaining(length),
      mFirstChunkLength(firstChunkFlag ? CHUNK_LENGTH - 1 : CHUNK_LENGTH)
{
    AddDriver(PRIORITY, 0);
    if (mBoardMode)
    {
        // Without a device the cycle does nothing and the load stays unfinished.
        USBStart();
    }
    else
    {
        LoadDirect();
    }
}

void cFPGALoader::LoadDirect()
{
    if (!mUSBManager)
    {
        return;
    }
    mUSBManager->USBSetPortPin(mProgMask, false);
    mUSBManager->USBSetPortPin(mProgMask, true);
    // Each poll is a round trip to the board.
    int polls = 0;
    while (!mUSBManager->USBGetPortPin(mInitMask))
    {
        if (++polls >= MAX_INIT_POLLS)
        {
            TRACE_ERROR("FPGA %d - INIT not set after %d polls", mLoaderId, MAX_INIT_POLLS);
            return;
        }
    }
    USBStart();
    if (mState != STATE_FINISHED)
    {
        return;
    }
    mSuccess = mUSBManager->USBGetPortPin(mDoneMask);
    if (!mSuccess)
    {
        TRACE_ERROR("FPGA - programming failed");
    }
}

bool cFPGALoader::USBSetup()
{
    switch (mState)
    {
    case STATE_CLEAR_PROG:
        return WriteControl(true, UBYTE(mOutputValue & ~mProgMask));
    case STATE_SET_PROG:
        return WriteControl(true, mOutputValue);
    case STATE_WAIT_INIT:
    case STATE_READ_DONE:
        return WriteControl(false, 0);
    case STATE_SEND_IMAGE:
        SendFPGAData();
        return true;
    case STATE_FINISHED:
        return false;
    default:
        TRACE_ERROR("Unknown state");
        return false;
    }
}

void cFPGALoader::USBReturn()
{
    switch (mState)
    {
    case STATE_CLEAR_PROG:
        mState = STATE_SET_PROG;
        break;
    case STATE_SET_PROG:
        mState = STATE_WAIT_INIT;
        break;
    case STATE_WAIT_INIT:
        if ((ReadAnswerLastByte(mUSBManager, mReadLength) & mInitMask) == mInitMask)
        {
            mState = STATE_SEND_IMAGE;
        }
        else if (++mInitPolls >= MAX_INIT_POLLS)
        {
            // Polling for ever would hold the transfer cycle, and the start-up, for good.
            TRACE_ERROR("FPGA %d - INIT not set after %d polls", mLoaderId, MAX_INIT_POLLS);
            Finish(false);
        }
        break;
    case STATE_SEND_IMAGE:
        if (mRemaining == 0)
        {
            // In direct mode the DONE pin is read once the cycle has ended.
            mState = mBoardMode ? STATE_READ_DONE : STATE_FINISHED;
        }
        break;
    case STATE_READ_DONE:
        Finish((ReadAnswerLastByte(mUSBManager, mReadLength) & mDoneMask) == mDoneMask);
        break;
    default:
        break;
    }
}

void cFPGALoader::SendFPGAData()
{
    const ULONG chunk = std::min(mRemaining, mFirstChunk ? mFirstChunkLength : CHUNK_LENGTH);
    mFirstChunk = false;
    mPosition += chunk;
    mRemaining -= chunk;
}

bool cFPGALoader::WriteControl(bool write, UBYTE value)
{
    char frame[MAX_FRAME_LENGTH];
    const int length =
        write ? BuildTransferFrame(frame, true, mWriteTarget, mControlRegister, mPayloadByte, mWriteLength, value)
              : BuildTransferFrame(frame, false, mReadTarget, mControlRegister, mPayloadByte, mReadLength, 0);
    if (!WriteFrame(frame, length))
    {
        // A board that takes no frame cannot be loaded; carrying on would only poll it in vain.
        Finish(false);
        return false;
    }
    return true;
}

void cFPGALoader::Finish(bool success)
{
    mSuccess = success;
    mState = STATE_FINISHED;
}

int cFPGALoader::BuildTransferFrame(char* frame, bool write, UBYTE target, UWORD registerAddress, UBYTE payloadByte,
                                    UBYTE payloadLength, UBYTE value)
{
    const int length = HEADER_LENGTH + payloadLength;
    const int counted = payloadLength + FRAME_LENGTH_OVERHEAD;
    memset(frame, 0, size_t(length));
    frame[0] = char(counted >> 8);
    frame[1] = char(counted & 0xFF);
    frame[2] = TRANSFER_COMMAND;
    frame[6] = char(payloadLength);
    frame[7] = char(target);
    frame[8] = char((registerAddress >> 8) | (write ? WRITE_FLAG : 0));
    frame[9] = char(registerAddress & 0xFF);
    frame[10] = char(payloadByte);
    if (write && payloadLength > 0)
    {
        frame[length - 1] = char(value);
    }
    return length;
}

UBYTE cFPGALoader::ReadAnswerLastByte(cUSBManager* manager, UBYTE length)
{
    QIODevice* device = manager ? manager->GetDevice() : nullptr;
    if (!device || length == 0)
    {
        return 0;
    }
    char answer[MAX_FRAME_LENGTH];
    if (device->read(answer, length) != length)
    {
        TRACE_ERROR("FPGA - short answer from the board");
        return 0;
    }
    return UBYTE(answer[length - 1]);
}
