#pragma once

#include "TVNet/Core/NetObject.h"

#include <QByteArray>
#include <atomic>

class cAbstractMIDISendReceiver;

// Parses one stream of MIDI bytes and offers every complete message to a
// virtual handler of its kind; a handler returns true when it consumed the
// message. What no handler consumes goes on to the linked MIDI managers as
// off-node MIDI (parameters 0x1001 and 0x1002), and off-node MIDI that comes in
// and is not consumed here leaves through this manager's port, if it has one.
class cMIDIManager : public cNetObject
{
public:
    static constexpr UWORD PARAMETER_MIDI_CHANNEL = 0x1000;
    static constexpr UWORD PARAMETER_MIDI_DATA = 0x1001;
    // Off-node MIDI that bypasses a derived class's own off-node parsing.
    static constexpr UWORD PARAMETER_MIDI_DATA_DIRECT = 0x1002;
    static constexpr UWORD MIN_NUMBER_OF_PARAMETERS = 3;
    static constexpr UBYTE HIGHEST_CHANNEL = 15;
    static constexpr UBYTE DEFAULT_CHANNEL = 11;
    static constexpr int BUFFER_SIZE = 1024;
    static constexpr int OFF_NODE_ROOM = 2048;
    static constexpr int OFF_NODE_THRESHOLD = 40000;
    // A long session keeps only the latest bytes sent.
    static constexpr int MAX_KEPT_BYTES = 4096;

    cMIDIManager(const char* name, cAbstractMIDISendReceiver* port, UWORD numberOfParameters);
    ~cMIDIManager() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    UBYTE GetMIDIChannel() const { return mMIDIChannel; }
    // A channel above 15 is traced and ignored.
    void SetMIDIChannel(UBYTE channel);

    // Set from the thread that owns the port when its connection ends.
    void SetDisabled(bool disabled) { mDisabled.store(disabled); }
    bool IsDisabled() const { return mDisabled.load(); }

    // The parser of bytes from the port.
    virtual void ProcessMessage(UBYTE byte);
    // The parser of off-node MIDI.
    virtual void OffNodeMessage(cTVNetMessage& message);

    virtual void TxMIDIData(const unsigned char* data, UWORD length);
    // Sends the bytes at once to the subscribers of the MIDI data parameter.
    void SendOffNodeMessage(const unsigned char* data, UWORD length);

    // The latest bytes transmitted and sent off-node, for diagnostics.
    const QByteArray& GetTransmitted() const { return mTransmitted; }
    const QByteArray& GetSentOffNode() const { return mSentOffNode; }
    void ClearTransmitted();

    static UBYTE GetMIDIChannel(UBYTE status) { return UBYTE(status & 0x0F); }
    bool MIDIChannelIsBaseChannel(UBYTE status) const { return GetMIDIChannel(status) == mMIDIChannel; }
    static UBYTE GetExpectedSysCommonLength(UBYTE status);

protected:
    virtual bool ProcessNoteOff(UBYTE channel, UBYTE note, UBYTE velocity);
    virtual bool ProcessNoteOn(UBYTE channel, UBYTE note, UBYTE velocity);
    virtual bool ProcessPolyphonicKeyPressure(UBYTE channel, UBYTE note, UBYTE pressure);
    virtual bool ProcessControlChange(UBYTE channel, UBYTE controller, UBYTE value, bool offNode);
    virtual bool ProcessProgramChange(UBYTE program);
    virtual bool ProcessChannelPressure(UBYTE channel, UBYTE pressure);
    virtual bool ProcessPitchChange(UBYTE channel, UBYTE lsb, UBYTE msb);
    virtual bool ProcessMTCQFrame(UBYTE data);
    virtual bool ProcessSongPositionPointer(UBYTE lsb, UBYTE msb);
    virtual bool ProcessSongSelect(UBYTE song);
    virtual bool TuneRequest();
    virtual bool SystemRealtime(UBYTE status);
    // Reads the SysEx buffer.
    virtual bool ProcessSysex();
    // Reads the message buffer.
    virtual bool ProcessSysCommon();
    virtual bool MIDIChannelIsValid(UBYTE status) const { return MIDIChannelIsBaseChannel(status); }

    // Appends the current message to the off-node collector.
    void EchoOffNodeMessage();
    // Sends the collected off-node bytes to the subscribers and empties the collector.
    void FlushOffNodeMessage();

    // The last complete system exclusive message, 0xF0 to 0xF7.
    const UBYTE* GetSysExBuffer() const { return mSysExBuffer; }
    UWORD GetSysExLength() const { return mSysExLength; }

    UBYTE mMIDIChannel = DEFAULT_CHANNEL;

private:
    // Offers one complete channel message; true when a handler consumed it.
    bool DispatchChannelMessage(const UBYTE* bytes, bool offNode);
    static int ChannelMessageLength(UBYTE status);
    void OnDataByte(UBYTE byte);
    void OnEndOfExclusive();
    void SendRealtimeByte(UBYTE status);
    void Keep(QByteArray& kept, const unsigned char* data, UWORD length);

    cAbstractMIDISendReceiver* mPort;
    bool mInSysEx = false;
    UWORD mMessageLength = 0;
    QByteArray mOffNode;
    bool mInSysCommon = false;
    UBYTE mExpectedSysCommonLength = 0;
    std::atomic<bool> mDisabled{false};
    UBYTE mMessageBuffer[BUFFER_SIZE] = {};
    UBYTE mSysExBuffer[BUFFER_SIZE] = {};
    UWORD mSysExLength = 0;
    UBYTE mReceiveBuffer[BUFFER_SIZE] = {};
    cTVNetMessage mSendMessage;
    QByteArray mTransmitted;
    QByteArray mSentOffNode;
};
