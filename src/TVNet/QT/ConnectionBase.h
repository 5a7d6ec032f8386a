#pragma once

#include "TVNet/Core/TVNetMessage.h"
#include "TVNet/Core/TVNetTypes.h"

#include <memory>

// The frame formats of the object network and the receive state machine that
// cuts frames out of a byte stream. Knows nothing of sockets or threads.
//
// Object-network frame: F0, connection id, destination, source, method, data
// length N (all 16-bit big-endian), N data bytes, F7.
// Utility frame: E0, length N (16-bit big-endian), N data bytes, E7.
// There is no escaping; the length alone decides where the data ends.
class cConnectionBase
{
public:
    static constexpr unsigned char TVNET_START_BYTE = 0xF0;
    static constexpr unsigned char TVNET_END_BYTE = 0xF7;
    static constexpr unsigned char UTIL_START_BYTE = 0xE0;
    static constexpr unsigned char UTIL_END_BYTE = 0xE7;
    static constexpr unsigned int TVNET_FRAME_OVERHEAD = 12;
    static constexpr unsigned int UTIL_FRAME_OVERHEAD = 4;
    // The receive index is 16 bits and must reach the end byte.
    static constexpr unsigned int MAX_RECEIVED_TVNET_LENGTH = 65525;
    static constexpr unsigned int MAX_RECEIVED_UTIL_LENGTH = 65533;
    // The frame length PackageMessage returns is 16 bits.
    static constexpr unsigned int MAX_PACKAGED_TVNET_LENGTH = 0xFFFF - TVNET_FRAME_OVERHEAD;

    cConnectionBase();
    virtual ~cConnectionBase();

    cConnectionBase(const cConnectionBase&) = delete;
    cConnectionBase& operator=(const cConnectionBase&) = delete;

    virtual void SendMessage(const cTVNetMessage& message) = 0;
    virtual void SendMessage(const unsigned char* data, unsigned short length) = 0;
    // The message may be changed in place; it is not kept after the call.
    virtual void TVNetMessageReceived(cTVNetMessage& message) = 0;
    virtual void UtilMessageReceived(unsigned char* data, unsigned short length) = 0;
    // Every complete utility frame arrives here first.
    virtual void CheckDisconnectMessage(unsigned char* data, unsigned short length) = 0;

    // Feeds received bytes in order; a frame may span any number of calls.
    void MessageReceived(unsigned char* data, unsigned int length);
    // True while a frame has begun but not ended.
    bool IsInsideFrame() const { return mReceivingMessageType != eWaitingForStart; }
    // Forgets a frame that was cut short.
    void ResetReceiveState();

    // Writes the message's frame into the packaging buffer; the frame length,
    // or 0 when the message is too long for a 16-bit frame length.
    unsigned short PackageMessage(const cTVNetMessage& message);
    const unsigned char* GetPackagingBuffer() const { return mPackagingBuffer.get(); }

    // Writes a frame into a buffer of at least N + 12 (or N + 4) bytes.
    static void WriteTVNetFrame(const cTVNetMessage& message, unsigned char* frame);
    static void WriteUtilFrame(const unsigned char* data, unsigned short length, unsigned char* frame);

    UWORD GetConnectionId() const { return mConnectionId; }

protected:
    enum eReceivingMessageType
    {
        eWaitingForStart = 0,
        eReceivingTVNetMessage = 1,
        eReceivingUtilMessage = 2
    };

    // Each returns how many bytes it took; the rest are fed to the state
    // machine again.
    unsigned int StoringTVNetMessage(unsigned char* data, unsigned int length);
    unsigned int StoringUtilMessage(unsigned char* data, unsigned int length);
    unsigned char* CreateSpaceForUtilMessData();

    int mReceivingMessageType = eWaitingForStart;
    UWORD mReceiveIndex = 0;
    UWORD mLengthBeingAssembled = 0;
    cTVNetMessage mMessageBeingReceived;
    UWORD mPackagingBufferCapacity = 0;
    std::unique_ptr<unsigned char[]> mUtilReceiveBuffer;
    UWORD mUtilReceiveBufferCapacity = 0;
    UWORD mUtilLengthBeingReceived = 0;
    std::unique_ptr<unsigned char[]> mPackagingBuffer;
    bool mDisconnecting = false;
    // Set once nothing more may be received: the rest of what is fed is dropped.
    bool mReceiveStopped = false;
    UWORD mConnectionId = INVALID_CONNECTION_ID;
};
