#pragma once

#include "ReridOdo/Core/USBDriverBase.h"

#include <QByteArray>
#include <QRecursiveMutex>

class QIODevice;

// The microcoded DSP processors of the mix FPGA; the value indexes the
// command buffers.
enum eFPGAProcessors
{
    FPGA_MIXER = 0,
    FPGA_INPUT_PROCESSOR = 1,
    FPGA_MIX_PROCESSOR = 2,
    FPGA_DYNAMICS_PROCESSOR = 3,
    FPGA_DELAY_UNIT = 4,
    // Program memory only: nothing writes commands to it.
    FPGA_DELAY_UNIT_SECOND_BLOCK = 5,
    FPGA_MONITOR_PROCESSOR = 6,
    NUMBER_OF_FPGA_PROCESSORS = 7
};

// The one driver of the mix FPGA's DSP processors: loads their microcode and
// program code and queues every run-time memory write as an addressed command
// in the target processor's buffer. Without a device nothing drains the
// buffers, so each keeps its latest commands.
class cUSBDriverFDSP : public cUSBDriverBase
{
public:
    static constexpr UBYTE MAX_COMMAND_WORDS = 6;

    struct sFDSPCommand
    {
        UWORD mAddress = 0;
        ULONG mWords[MAX_COMMAND_WORDS] = {};
        UBYTE mCount = 0;
    };

    class cFDSPCommandBuffer
    {
    public:
        cFDSPCommandBuffer(eFPGAProcessors processor, UWORD capacity);
        ~cFDSPCommandBuffer();

        cFDSPCommandBuffer(const cFDSPCommandBuffer&) = delete;
        cFDSPCommandBuffer& operator=(const cFDSPCommandBuffer&) = delete;

        // The read index is not checked: an undrained buffer keeps only its
        // latest capacity commands. A count outside 1 to MAX_COMMAND_WORDS is
        // traced and dropped. Returns the new write index.
        UWORD SetFDSPCommand(UWORD address, const ULONG* words, UBYTE count);
        bool BufferNotEmpty() const { return mWriteIndex != mReadIndex; }
        const sFDSPCommand& GetOutFDSPCommand() const { return mEntries[mReadIndex]; }
        void OutFDSPCommandSent();
        UWORD TotalCommands() const;

        eFPGAProcessors GetProcessor() const { return mProcessor; }
        UWORD GetCapacity() const { return mCapacity; }
        UWORD GetWriteIndex() const { return mWriteIndex; }
        UWORD GetReadIndex() const { return mReadIndex; }
        // index below the capacity.
        const sFDSPCommand& GetEntry(UWORD index) const { return mEntries[index]; }
        // The most recently queued command.
        const sFDSPCommand& GetLastCommand() const;
        // Lets tests and diagnostics place the indices anywhere in the ring;
        // values are taken modulo the capacity.
        void SetIndices(UWORD writeIndex, UWORD readIndex);

    private:
        eFPGAProcessors mProcessor;
        UWORD mCapacity;
        sFDSPCommand* mEntries;
        UWORD mWriteIndex = 0;
        UWORD mReadIndex = 0;
    };

    explicit cUSBDriverFDSP(cUSBManager* usbManager);
    ~cUSBDriverFDSP() override;

    // count 1 to MAX_COMMAND_WORDS; dropped while the driver is disabled.
    void SetDSPCommand(eFPGAProcessors processor, UWORD address, const ULONG* words, UBYTE count);
    void WriteMixerMicroCode();
    void WriteAudioProcessorMicroCode(eFPGAProcessors processor);
    // code holds the processor's whole program, one 48-bit word per entry.
    void LoadDSPProgramCode(eFPGAProcessors processor, const unsigned long long* code);
    bool CheckDSPProgramCode(eFPGAProcessors processor, const unsigned long long* code);
    // True when any buffer held commands.
    bool CheckDSPCommandBuffers();
    void SendAtomicTransaction(eFPGAProcessors processor);

    void SetOffline(bool offline) override;
    bool USBSetup() override { return false; }
    void USBReturn() override {}

    bool IsEnabled() const { return mEnabled; }
    // processor below NUMBER_OF_FPGA_PROCESSORS.
    const cFDSPCommandBuffer& GetCommandBuffer(eFPGAProcessors processor) const { return *mBuffers[processor]; }
    cFDSPCommandBuffer& GetCommandBuffer(eFPGAProcessors processor) { return *mBuffers[processor]; }
    static UWORD GetProgramSize(eFPGAProcessors processor);

    // Frames as they go to the board; exposed so their layout can be checked.
    static QByteArray BuildMixerMicroCodeFrame();
    // processor 1, 2, 3 or 6.
    static QByteArray BuildAudioProcessorMicroCodeFrame(eFPGAProcessors processor);
    // words holds count 48-bit words, at most 84.
    static QByteArray BuildProgramFrame(eFPGAProcessors processor, UWORD address, const unsigned long long* words,
                                        int count);

private:
    static constexpr UBYTE PRIORITY = 16;
    static constexpr UBYTE KICK_PERIOD = 0;
    static constexpr UBYTE MIX_FPGA_TARGET = 0x5F;

    bool IsValidProcessor(eFPGAProcessors processor, const unsigned long long* code) const;
    QIODevice* GetDevice() const;
    // Program loading holds off the board's transfer cycles; none without a manager.
    QRecursiveMutex* GetManagerLock() const;
    void SendFrame(const QByteArray& frame) { WriteFrame(frame.constData(), frame.size()); }
    // Takes one transaction's worth of commands off the buffer.
    void RetireCommands(cFDSPCommandBuffer& buffer);

    QRecursiveMutex mLock;
    cFDSPCommandBuffer* mBuffers[NUMBER_OF_FPGA_PROCESSORS] = {};
    bool mEnabled = true;
};
