#include "ReridOdo/Core/USBDriverFDSP.h"

#include "ReridOdo/Core/USBManager.h"
#include "TVNet/Core/Trace.h"

#include <QIODevice>
#include <QMutexLocker>

namespace
{
constexpr int PROGRAM_WORD_BYTES = 6;
constexpr int PROGRAM_CHUNK_WORDS = 84;
constexpr int PROGRAM_FRAME_OVERHEAD = 14;
constexpr int READ_BACK_CHUNK_WORDS = 56;
constexpr int READ_BACK_WORD_BYTES = 9;
constexpr int READ_BACK_FRAME_OVERHEAD = 16;
constexpr int READ_BACK_FIRST_WORD = 5;
constexpr int COMMAND_WORD_BYTES = 6;
constexpr int TRANSACTION_BYTES = 482;

struct sProcessorInfo
{
    UWORD mBufferEntries;
    UWORD mProgramWords;
    UWORD mProgramStart;
    UBYTE mProgramCode;
    UBYTE mMicroCode; // 0: none
};

const sProcessorInfo PROCESSOR_INFO[NUMBER_OF_FPGA_PROCESSORS] = {
    {32768, 1024, 0x8000, 0x15, 0x00}, {32768, 512, 0x8000, 0x75, 0x65}, {16384, 512, 0x8000, 0x95, 0x85},
    {32768, 512, 0x8000, 0xB5, 0xA5},  {512, 1472, 0x8000, 0x55, 0x00},  {512, 64, 0x85C0, 0x55, 0x00},
    {16384, 512, 0x8000, 0xD5, 0xC5}};

const UBYTE MIXER_MICRO_CODE_FRAME[] = {0x00, 0x13, 0x02, 0x00, 0x00, 0x00, 0x09, 0x5F, 0x01, 0x00,
                                        0x01, 0x00, 0xC0, 0x00, 0x03, 0x08, 0x09, 0x12, 0x07};

constexpr int AUDIO_MICRO_CODE_FRAME_LENGTH = 66;
constexpr int AUDIO_MICRO_CODE_BYTE_POSITION = 10;
// The processor's microcode byte goes in at AUDIO_MICRO_CODE_BYTE_POSITION.
const UBYTE AUDIO_MICRO_CODE_FRAME[AUDIO_MICRO_CODE_FRAME_LENGTH] = {
    0x00, 0x42, 0x02, 0x00, 0x00, 0x00, 0x38, 0x5F, 0x01, 0x00, 0x00, 0x00, 0xC0, 0x00, 0x00, 0x00, 0x02,
    0x0F, 0x08, 0x07, 0x74, 0x0B, 0x20, 0x10, 0x30, 0x21, 0x00, 0x01, 0x00, 0x00, 0x00, 0x0F, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x47, 0x00, 0x80, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0E};

void AppendUWORD(QByteArray& frame, int value)
{
    frame.append(char((value >> 8) & 0xFF));
    frame.append(char(value & 0xFF));
}

void AppendProgramWord(QByteArray& frame, unsigned long long word)
{
    for (int shift = 40; shift >= 0; shift -= 8)
    {
        frame.append(char((word >> shift) & 0xFF));
    }
}

unsigned long long ReadProgramWord(const QByteArray& reply, int offset)
{
    unsigned long long word = 0;
    for (int i = 0; i < PROGRAM_WORD_BYTES; ++i)
    {
        word = (word << 8) | UBYTE(reply.at(offset + i));
    }
    return word;
}

QByteArray BuildReadBackFrame(UWORD address, int count)
{
    QByteArray frame;
    AppendUWORD(frame, READ_BACK_WORD_BYTES * count + READ_BACK_FRAME_OVERHEAD);
    frame.append("\x02\x00\x00", 3);
    AppendUWORD(frame, READ_BACK_WORD_BYTES * count + 6);
    frame.append("\x5F\x00\x00\x54\x00", 5);
    AppendUWORD(frame, address);
    frame.append(QByteArray(READ_BACK_WORD_BYTES * count + 2, '\0'));
    return frame;
}
} // namespace

cUSBDriverFDSP::cFDSPCommandBuffer::cFDSPCommandBuffer(eFPGAProcessors processor, UWORD capacity)
    : mProcessor(processor), mCapacity(capacity), mEntries(new sFDSPCommand[capacity])
{
}

cUSBDriverFDSP::cFDSPCommandBuffer::~cFDSPCommandBuffer()
{
    delete[] mEntries;
}

UWORD cUSBDriverFDSP::cFDSPCommandBuffer::SetFDSPCommand(UWORD address, const ULONG* words, UBYTE count)
{
    // A bad count would read past the caller's words and write past the entry.
    if (!words || count == 0 || count > MAX_COMMAND_WORDS)
    {
        TRACE_ERROR("Bad FPGA DSP command, FPGAProcessor = %d, count = %d", int(mProcessor), int(count));
        return mWriteIndex;
    }
    sFDSPCommand& entry = mEntries[mWriteIndex];
    entry.mAddress = address;
    for (UBYTE i = 0; i < count; ++i)
    {
        entry.mWords[i] = words[i];
    }
    entry.mCount = count;
    mWriteIndex = UWORD((mWriteIndex + 1) % mCapacity);
    return mWriteIndex;
}

void cUSBDriverFDSP::cFDSPCommandBuffer::OutFDSPCommandSent()
{
    mReadIndex = UWORD((mReadIndex + 1) % mCapacity);
}

UWORD cUSBDriverFDSP::cFDSPCommandBuffer::TotalCommands() const
{
    if (mWriteIndex >= mReadIndex)
    {
        return UWORD(mWriteIndex - mReadIndex);
    }
    return UWORD(mWriteIndex + mCapacity - mReadIndex);
}

const cUSBDriverFDSP::sFDSPCommand& cUSBDriverFDSP::cFDSPCommandBuffer::GetLastCommand() const
{
    return mEntries[(mWriteIndex + mCapacity - 1) % mCapacity];
}

void cUSBDriverFDSP::cFDSPCommandBuffer::SetIndices(UWORD writeIndex, UWORD readIndex)
{
    mWriteIndex = UWORD(writeIndex % mCapacity);
    mReadIndex = UWORD(readIndex % mCapacity);
}

cUSBDriverFDSP::cUSBDriverFDSP(cUSBManager* usbManager) : cUSBDriverBase(usbManager)
{
    for (int processor = 0; processor < NUMBER_OF_FPGA_PROCESSORS; ++processor)
    {
        mBuffers[processor] =
            new cFDSPCommandBuffer(eFPGAProcessors(processor), PROCESSOR_INFO[processor].mBufferEntries);
    }
    AddDriver(PRIORITY, KICK_PERIOD);
}

cUSBDriverFDSP::~cUSBDriverFDSP()
{
    RemoveDriver();
    for (cFDSPCommandBuffer*& buffer : mBuffers)
    {
        delete buffer;
        buffer = nullptr;
    }
}

void cUSBDriverFDSP::SetDSPCommand(eFPGAProcessors processor, UWORD address, const ULONG* words, UBYTE count)
{
    if (!mEnabled)
    {
        return;
    }
    // A bad processor would index past the buffers.
    if (processor < 0 || processor >= NUMBER_OF_FPGA_PROCESSORS)
    {
        TRACE_ERROR("Bad FPGA DSP command, FPGAProcessor = %d, count = %d", int(processor), int(count));
        return;
    }
    QMutexLocker lock(&mLock);
    mBuffers[processor]->SetFDSPCommand(address, words, count);
}

QByteArray cUSBDriverFDSP::BuildMixerMicroCodeFrame()
{
    return QByteArray(reinterpret_cast<const char*>(MIXER_MICRO_CODE_FRAME), int(sizeof(MIXER_MICRO_CODE_FRAME)));
}

QByteArray cUSBDriverFDSP::BuildAudioProcessorMicroCodeFrame(eFPGAProcessors processor)
{
    QByteArray frame(reinterpret_cast<const char*>(AUDIO_MICRO_CODE_FRAME), AUDIO_MICRO_CODE_FRAME_LENGTH);
    frame[AUDIO_MICRO_CODE_BYTE_POSITION] = char(PROCESSOR_INFO[processor].mMicroCode);
    return frame;
}

QByteArray cUSBDriverFDSP::BuildProgramFrame(eFPGAProcessors processor, UWORD address, const unsigned long long* words,
                                             int count)
{
    QByteArray frame;
    frame.reserve(PROGRAM_WORD_BYTES * count + PROGRAM_FRAME_OVERHEAD);
    AppendUWORD(frame, PROGRAM_WORD_BYTES * count + PROGRAM_FRAME_OVERHEAD);
    frame.append("\x02\x00\x00", 3);
    AppendUWORD(frame, PROGRAM_WORD_BYTES * count + 4);
    frame.append(char(MIX_FPGA_TARGET));
    frame.append("\x01\x00", 2);
    frame.append(char(PROCESSOR_INFO[processor].mProgramCode));
    frame.append('\0');
    AppendUWORD(frame, address);
    for (int i = 0; i < count; ++i)
    {
        AppendProgramWord(frame, words[i]);
    }
    return frame;
}

void cUSBDriverFDSP::WriteMixerMicroCode()
{
    SendFrame(BuildMixerMicroCodeFrame());
}

void cUSBDriverFDSP::WriteAudioProcessorMicroCode(eFPGAProcessors processor)
{
    if (processor < 0 || processor >= NUMBER_OF_FPGA_PROCESSORS || PROCESSOR_INFO[processor].mMicroCode == 0 ||
        processor == FPGA_MIXER)
    {
        TRACE_ERROR("Unhandled Audio FPGAProcessor = %d", int(processor));
        return;
    }
    SendFrame(BuildAudioProcessorMicroCodeFrame(processor));
}

bool cUSBDriverFDSP::IsValidProcessor(eFPGAProcessors processor, const unsigned long long* code) const
{
    if (!code)
    {
        TRACE_ERROR("Pointer to the program code for the mixer must be passed into LoadDSPProgramCode");
        return false;
    }
    if (processor < 0 || processor >= NUMBER_OF_FPGA_PROCESSORS)
    {
        TRACE_ERROR("Unhandled FPGAProcessor = %d", int(processor));
        return false;
    }
    return true;
}

void cUSBDriverFDSP::LoadDSPProgramCode(eFPGAProcessors processor, const unsigned long long* code)
{
    if (!IsValidProcessor(processor, code))
    {
        return;
    }
    QMutexLocker lock(GetManagerLock());
    const sProcessorInfo& info = PROCESSOR_INFO[processor];
    for (int first = 0; first < info.mProgramWords; first += PROGRAM_CHUNK_WORDS)
    {
        const int count = qMin(PROGRAM_CHUNK_WORDS, info.mProgramWords - first);
        SendFrame(BuildProgramFrame(processor, UWORD(info.mProgramStart + first), code + first, count));
    }
}

bool cUSBDriverFDSP::CheckDSPProgramCode(eFPGAProcessors processor, const unsigned long long* code)
{
    QIODevice* device = GetDevice();
    if (!device)
    {
        return true;
    }
    if (!IsValidProcessor(processor, code))
    {
        return false;
    }
    if (processor != FPGA_DELAY_UNIT && processor != FPGA_DELAY_UNIT_SECOND_BLOCK)
    {
        TRACE_ERROR("Selected FPGAProcessor %d does not support read back", int(processor));
        return false;
    }
    QMutexLocker lock(GetManagerLock());
    const sProcessorInfo& info = PROCESSOR_INFO[processor];
    bool matches = true;
    for (int first = 0; first < info.mProgramWords; first += READ_BACK_CHUNK_WORDS)
    {
        const int count = qMin(READ_BACK_CHUNK_WORDS, info.mProgramWords - first);
        SendFrame(BuildReadBackFrame(UWORD(info.mProgramStart + first), count));
        const QByteArray reply = device->read(READ_BACK_WORD_BYTES * count + 2);
        for (int k = 0; k < count; ++k)
        {
            const int offset = READ_BACK_FIRST_WORD + READ_BACK_WORD_BYTES * k;
            // A short reply cannot confirm the words it lacks.
            if (offset + PROGRAM_WORD_BYTES > reply.size() || ReadProgramWord(reply, offset) != code[first + k])
            {
                matches = false;
            }
        }
    }
    return matches;
}

void cUSBDriverFDSP::RetireCommands(cFDSPCommandBuffer& buffer)
{
    int bytes = 0;
    while (buffer.BufferNotEmpty() && bytes <= TRANSACTION_BYTES)
    {
        bytes += COMMAND_WORD_BYTES * buffer.GetOutFDSPCommand().mCount;
        buffer.OutFDSPCommandSent();
    }
}

bool cUSBDriverFDSP::CheckDSPCommandBuffers()
{
    QMutexLocker lock(&mLock);
    bool hadCommands = false;
    for (cFDSPCommandBuffer* buffer : mBuffers)
    {
        if (buffer->BufferNotEmpty())
        {
            hadCommands = true;
            SendAtomicTransaction(buffer->GetProcessor());
        }
    }
    if (!hadCommands && !mEnabled)
    {
        cUSBDriverBase::SetOffline(true);
    }
    return hadCommands;
}

void cUSBDriverFDSP::SendAtomicTransaction(eFPGAProcessors processor)
{
    if (processor == FPGA_DELAY_UNIT_SECOND_BLOCK || processor < 0 || processor >= NUMBER_OF_FPGA_PROCESSORS)
    {
        TRACE_ERROR("Unhandled command buffer, FPGAProcessor =  %d", int(processor));
        return;
    }
    QMutexLocker lock(&mLock);
    if (mBuffers[processor]->BufferNotEmpty())
    {
        RetireCommands(*mBuffers[processor]);
    }
}

void cUSBDriverFDSP::SetOffline(bool offline)
{
    if (offline)
    {
        mEnabled = false;
        return;
    }
    mEnabled = true;
    cUSBDriverBase::SetOffline(false);
}

UWORD cUSBDriverFDSP::GetProgramSize(eFPGAProcessors processor)
{
    if (processor < 0 || processor >= NUMBER_OF_FPGA_PROCESSORS)
    {
        return 0;
    }
    return PROCESSOR_INFO[processor].mProgramWords;
}

QRecursiveMutex* cUSBDriverFDSP::GetManagerLock() const
{
    return mUSBManager ? &mUSBManager->GetLock() : nullptr;
}

QIODevice* cUSBDriverFDSP::GetDevice() const
{
    return mUSBManager ? mUSBManager->GetDevice() : nullptr;
}
