#include "ReridOdo/Core/FDSPDiagnosticManager.h"

#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

namespace
{
struct sProcessor
{
    UWORD mHighestAddress;
    UBYTE mTarget;
};

constexpr sProcessor PROCESSORS[] = {{127, 0x60}, {255, 0x80}, {255, 0xA0}};
constexpr int NUMBER_OF_PROC_TYPES = int(sizeof(PROCESSORS) / sizeof(PROCESSORS[0]));
constexpr UBYTE NUMBER_OF_MEMORY_TYPES = 2;
// Every request ends within this many steps; the bound only guards the loop.
constexpr int MAX_STEPS = 3 * cFDSPDiagnosticManager::MAX_WORDS + 3;
constexpr UBYTE WRITE_CODES[] = {8, 4, 5};
constexpr UWORD READ_REGISTERS[] = {0xE088, 0xE048, 0xE048};
constexpr UBYTE CHANNEL_SHIFTS[] = {7, 8, 8};
constexpr UWORD CHANNEL_STRIDES[] = {128, 256, 256};
constexpr UWORD CONTROL_REGISTER_BASE = 0xE000;
constexpr UWORD READ_POINTER_REGISTER = 0xE200;
constexpr UWORD PROGRAM_CODE_ADDRESS = 0x81CF;
constexpr UBYTE FUNCTION_REGISTER_WRITE = 0x0D;
constexpr UBYTE FUNCTION_REGISTER_READ = 0x14;
constexpr UBYTE FUNCTION_PROGRAM_WRITE = 0x15;
constexpr int READ_VALUE_PADDING = 11;
const char* const INVALID_CHANNEL = "Invalid Channel. Only channels in the first execution unit are supported.";
} // namespace

cFDSPDiagnosticManager::cFDSPDiagnosticManager(cUSBManager* usbManager)
    : cNetObject("FDSP Diagnostic Manager", 0), cUSBDriverBase(usbManager)
{
    AddDriver(PRIORITY, KICK_PERIOD);
}

cFDSPDiagnosticManager::~cFDSPDiagnosticManager()
{
    Unregister();
}

void cFDSPDiagnosticManager::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case GET_FDSP_INFO:
        GetFDSPInfo(message);
        break;
    case SET_FDSP_INFO:
        SetFDSPInfo(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cFDSPDiagnosticManager::Refuse(const cTVNetMessage& message)
{
    SendEmptyReply(message.mConnectionId, message.mSource, M_REPLY_FAIL);
}

bool cFDSPDiagnosticManager::Accept(const cTVNetMessage& message)
{
    if (mCurrentState != STATE_IDLE)
    {
        TRACE_ERROR("New diagnostic request failed. mCurrentState %d.", mCurrentState);
        return false;
    }
    const UWORD minimum = message.mMethod == GET_FDSP_INFO ? READ_REQUEST_LENGTH : WRITE_REQUEST_LENGTH;
    if (message.GetLength() < minimum)
    {
        TRACE_ERROR("Short FDSP diagnostic request, %d bytes", message.GetLength());
        return false;
    }
    return ParseProcessor(message);
}

bool cFDSPDiagnosticManager::ParseProcessor(const cTVNetMessage& message)
{
    const UBYTE procType = message.GetDataBufferUBYTE(0);
    const UBYTE memoryType = message.GetDataBufferUBYTE(1);
    const UBYTE channel = message.GetDataBufferUBYTE(2);
    if (procType >= NUMBER_OF_PROC_TYPES)
    {
        TRACE_ERROR("Invalid ProcType");
        return false;
    }
    if (memoryType >= NUMBER_OF_MEMORY_TYPES)
    {
        TRACE_ERROR("Invalid MemoryType");
        return false;
    }
    if (procType == 0 && channel >= CHANNELS_PER_EXECUTION_UNIT)
    {
        TRACE_ERROR("%s", INVALID_CHANNEL);
        return false;
    }
    mProcType = procType;
    mMemoryType = memoryType;
    mChannel = channel;
    mTarget = PROCESSORS[procType].mTarget;
    mHighestAddress = PROCESSORS[procType].mHighestAddress;
    mExecutionUnit = UBYTE(channel / CHANNELS_PER_EXECUTION_UNIT);
    mUnitChannel = UBYTE(channel % CHANNELS_PER_EXECUTION_UNIT);
    return true;
}

void cFDSPDiagnosticManager::GetFDSPInfo(cTVNetMessage& message)
{
    if (!Accept(message))
    {
        Refuse(message);
        return;
    }
    const UWORD start = message.GetDataBufferUWORD(3);
    const UWORD count = message.GetDataBufferUWORD(5);
    if (count == 0 || count > MAX_WORDS || int(start) + count - 1 > mHighestAddress)
    {
        TRACE_ERROR("Invalid address range.");
        Refuse(message);
        return;
    }
    if (mExecutionUnit != 0)
    {
        TRACE_ERROR("%s", INVALID_CHANNEL);
        Refuse(message);
        return;
    }
    mStartAddress = start;
    mWordCount = count;
    mWordsRead = 0;
    mRequesterConnection = message.mConnectionId;
    mRequesterHandle = message.mSource;
    mCurrentState = STATE_READ_SET_POINTER;
    RunRequest();
}

void cFDSPDiagnosticManager::SetFDSPInfo(cTVNetMessage& message)
{
    if (!Accept(message))
    {
        Refuse(message);
        return;
    }
    const UWORD address = message.GetDataBufferUWORD(3);
    if (address > mHighestAddress)
    {
        TRACE_ERROR("Invalid address.");
        Refuse(message);
        return;
    }
    mStartAddress = address;
    mWriteValue = message.GetDataBufferULONG(5);
    mRequesterConnection = message.mConnectionId;
    mRequesterHandle = message.mSource;
    mCurrentState = STATE_WRITE;
    RunRequest();
    SendEmptyReply(mRequesterConnection, mRequesterHandle, M_REPLY_OK);
}

void cFDSPDiagnosticManager::RunRequest()
{
    for (int step = 0; step < MAX_STEPS && mCurrentState != STATE_IDLE; ++step)
    {
        USBReturn();
    }
    mCurrentState = STATE_IDLE;
}

void cFDSPDiagnosticManager::USBReturn()
{
    if (mMemoryType >= NUMBER_OF_MEMORY_TYPES)
    {
        TRACE_ERROR("Invalid FDSP Diagnostic memory type %d.", mMemoryType);
        mCurrentState = STATE_IDLE;
        return;
    }
    const bool coefficients = mMemoryType == 0;
    switch (mCurrentState)
    {
    case STATE_IDLE:
        break;
    case STATE_READ_SET_POINTER:
        mCurrentState = coefficients ? STATE_READ_VALUE : STATE_READ_SET_CODE;
        break;
    case STATE_READ_SET_CODE:
        mCurrentState = STATE_READ_VALUE;
        break;
    case STATE_READ_VALUE:
        ReadStep();
        break;
    case STATE_WRITE:
        mCurrentState = coefficients ? STATE_WRITE_VALUE : STATE_IDLE;
        break;
    case STATE_WRITE_VALUE:
        mCurrentState = STATE_CLEAR_CODE;
        break;
    case STATE_CLEAR_CODE:
        mCurrentState = STATE_IDLE;
        break;
    default:
        TRACE_ERROR("Invalid FDSP Diagnostic state %d.", mCurrentState);
        mCurrentState = STATE_IDLE;
        break;
    }
}

void cFDSPDiagnosticManager::ReadStep()
{
    const bool coefficients = mMemoryType == 0;
    // Nothing answers without a device, so every word reads 0.
    if (mWordsRead < MAX_WORDS)
    {
        mReadValues[mWordsRead++] = 0;
    }
    if (mWordsRead < mWordCount)
    {
        mCurrentState = coefficients ? STATE_READ_SET_POINTER : STATE_READ_SET_CODE;
        return;
    }
    SendReadReply();
    mCurrentState = coefficients ? STATE_IDLE : STATE_CLEAR_CODE;
}

void cFDSPDiagnosticManager::SendReadReply()
{
    mReplyMessage.SetLength(UWORD(REPLY_HEADER_LENGTH + 8 * mWordsRead));
    mReplyMessage.SetDataBufferUBYTE(mProcType, 0);
    mReplyMessage.SetDataBufferUBYTE(mMemoryType, 1);
    mReplyMessage.SetDataBufferUBYTE(mChannel, 2);
    mReplyMessage.SetDataBufferUWORD(mStartAddress, 3);
    mReplyMessage.SetDataBufferUWORD(mWordsRead, 5);
    for (UWORD i = 0; i < mWordsRead; ++i)
    {
        const int offset = REPLY_HEADER_LENGTH + 8 * i;
        mReplyMessage.SetDataBufferULONG(ULONG(mReadValues[i] >> 32), offset);
        mReplyMessage.SetDataBufferULONG(ULONG(mReadValues[i]), offset + 4);
    }
    mReplyMessage.mConnectionId = mRequesterConnection;
    mReplyMessage.mDestination = mRequesterHandle;
    mReplyMessage.mMethod = M_REPLY_OK;
    SyscallSendMessage(mReplyMessage);
}

bool cFDSPDiagnosticManager::WriteFPGAFrame(UBYTE flags, UBYTE function, const UBYTE* data, int length)
{
    if (mProcType >= NUMBER_OF_PROC_TYPES)
    {
        return false;
    }
    const int payload = 2 + length;
    const int total = FRAME_HEADER_LENGTH + payload;
    char frame[MAX_FRAME_LENGTH] = {char(total >> 8),
                                    char(total),
                                    char(BOARD_TRANSFER_COMMAND),
                                    0,
                                    0,
                                    char(payload >> 8),
                                    char(payload),
                                    char(MIX_FPGA_TARGET),
                                    char(flags),
                                    0,
                                    char(mTarget | function),
                                    0};
    for (int i = 0; i < length; ++i)
    {
        frame[FRAME_HEADER_LENGTH + 2 + i] = char(data[i]);
    }
    return WriteFrame(frame, total);
}

bool cFDSPDiagnosticManager::SetDiagnosticWrite()
{
    if (mProcType >= NUMBER_OF_PROC_TYPES)
    {
        return false;
    }
    const UWORD reg = mMemoryType == 0 ? UWORD(CONTROL_REGISTER_BASE + WRITE_CODES[mProcType])
                                       : UWORD(mChannel * CHANNEL_STRIDES[mProcType] + mStartAddress);
    const UBYTE data[] = {UBYTE(reg >> 8),          UBYTE(reg),
                          UBYTE(mWriteValue >> 24), UBYTE(mWriteValue >> 16),
                          UBYTE(mWriteValue >> 8),  UBYTE(mWriteValue)};
    return WriteFPGAFrame(0x01, FUNCTION_REGISTER_WRITE, data, int(sizeof(data)));
}

bool cFDSPDiagnosticManager::SetDiagnosticReadPointer()
{
    if (mProcType >= NUMBER_OF_PROC_TYPES)
    {
        return false;
    }
    const ULONG address = mMemoryType == 0 ? ULONG(mStartAddress + mWordsRead) : 0;
    const ULONG pointer = address | ULONG(mUnitChannel) << CHANNEL_SHIFTS[mProcType];
    const UBYTE data[] = {UBYTE(READ_POINTER_REGISTER >> 8),
                          UBYTE(READ_POINTER_REGISTER & 0xFF),
                          UBYTE(pointer >> 24),
                          UBYTE(pointer >> 16),
                          UBYTE(pointer >> 8),
                          UBYTE(pointer)};
    return WriteFPGAFrame(0x01, FUNCTION_REGISTER_WRITE, data, int(sizeof(data)));
}

bool cFDSPDiagnosticManager::WriteProgramCode(const UBYTE* word)
{
    const UBYTE data[] = {UBYTE(PROGRAM_CODE_ADDRESS >> 8),
                          UBYTE(PROGRAM_CODE_ADDRESS & 0xFF),
                          0x08,
                          0x04,
                          word[0],
                          word[1],
                          word[2],
                          word[3]};
    return WriteFPGAFrame(0x01, FUNCTION_PROGRAM_WRITE, data, int(sizeof(data)));
}

bool cFDSPDiagnosticManager::SetCoefReadProgramCode()
{
    const ULONG code = ULONG(mStartAddress + mWordsRead) << 14;
    const UBYTE word[] = {UBYTE((code >> 24) | 0x01), UBYTE(code >> 16), UBYTE((code >> 8) | 0x04), 0x00};
    return WriteProgramCode(word);
}

bool cFDSPDiagnosticManager::SetIntWriteProgramCode()
{
    if (mProcType >= NUMBER_OF_PROC_TYPES)
    {
        return false;
    }
    const ULONG code = (ULONG(WRITE_CODES[mProcType]) << 14) + 2 * ULONG(mStartAddress);
    const UBYTE word[] = {UBYTE(((code >> 24) | 0x01) % 64), UBYTE((code >> 16) | 0x80), UBYTE((code >> 8) | 0x04),
                          UBYTE(2 * mStartAddress)};
    return WriteProgramCode(word);
}

bool cFDSPDiagnosticManager::ClearProgramCode()
{
    const UBYTE word[] = {0, 0, 0, 0};
    return WriteProgramCode(word);
}

bool cFDSPDiagnosticManager::GetDiagnosticReadValue()
{
    if (mProcType >= NUMBER_OF_PROC_TYPES)
    {
        return false;
    }
    UBYTE data[2 + READ_VALUE_PADDING] = {UBYTE(READ_REGISTERS[mProcType] >> 8), UBYTE(READ_REGISTERS[mProcType])};
    return WriteFPGAFrame(0x00, FUNCTION_REGISTER_READ, data, int(sizeof(data)));
}
