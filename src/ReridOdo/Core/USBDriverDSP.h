#pragma once

#include "ReridOdo/Core/USBDriverBase.h"

#include <QRecursiveMutex>

// One board address serving a pair of FX DSPs: a command ring per DSP of
// memory commands and values waiting to be sent.
class cUSBDriverDSP : public cUSBDriverBase
{
public:
    static constexpr int NUMBER_OF_RINGS = 2;
    static constexpr int RING_SIZE = 16384;
    static constexpr ULONG READ_BIT = 0x200000;
    static constexpr int FRAME_LENGTH = 26;
    static constexpr int REPLY_LENGTH = 8;
    static constexpr UBYTE PRIORITY = 16;
    static constexpr UBYTE KICK_PERIOD = 0;

    struct sDSPCommand
    {
        ULONG mCommand = 0;
        ULONG mValue = 0;
    };

    cUSBDriverDSP(cUSBManager* manager, UBYTE id);

    // Queues the pair; a ring that is not drained keeps only the latest RING_SIZE.
    void SetDSPCommand(ULONG command, ULONG value, UBYTE ring);
    ULONG GetDSPData(UBYTE ring) const;

    void SetOffline(bool offline) override;
    // A transfer cycle never completes a DSP transaction.
    bool USBSetup() override { return false; }
    void USBReturn() override { ExtractDSPCommandBuffer(); }

    // Builds and sends one command frame; true when one was built.
    bool CheckDSPCommandBuffers();
    // Copies the command at the ring's read index into its place in the frame.
    void SetDSPCommand(UBYTE ring, UBYTE* frame);
    // Retires one command of the ring, taking its reply from the ring's slot of data.
    void ExtractDSP(UBYTE ring, const UBYTE* data);
    void ExtractDSPCommandBuffer();

    UBYTE GetId() const { return mId; }
    bool IsEnabled() const { return mEnabled; }
    UWORD GetWriteIndex(UBYTE ring) const;
    UWORD GetReadIndex(UBYTE ring) const;
    // Commands queued and not yet retired.
    UWORD GetQueuedCount(UBYTE ring) const;
    sDSPCommand GetCommand(UBYTE ring, UWORD index) const;
    bool IsReplyExpected() const { return mReplyExpected; }

private:
    static void PutLittleEndian(UBYTE* bytes, ULONG value);
    static ULONG GetLittleEndian(const UBYTE* bytes);

    struct sRing
    {
        sDSPCommand mCommands[RING_SIZE];
        UWORD mWriteIndex = 0;
        UWORD mReadIndex = 0;
        bool mInFlight = false;
        bool mReplyPending = false;
        ULONG mData = 0;

        bool IsEmpty() const { return mWriteIndex == mReadIndex; }
    };

    static bool IsRing(UBYTE ring) { return ring < NUMBER_OF_RINGS; }
    static UWORD Next(UWORD index) { return UWORD((index + 1) % RING_SIZE); }
    void RetireRing(sRing& ring, ULONG reply);

    mutable QRecursiveMutex mMutex;
    UBYTE mId;
    sRing mRings[NUMBER_OF_RINGS];
    bool mReplyExpected = false;
    bool mEnabled = true;
};
