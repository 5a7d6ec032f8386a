#pragma once

#include "TVNet/Core/NetObject.h"

#include <QByteArray>

// The engine's MIDI: the channel it speaks on, the incoming values that wait
// for the next MIDI tick, and the bytes it transmits.
//
// Not finished: MIDI input, its tick and the ports the bytes reach come with
// MIDI; until then the transmitted bytes are kept, so they can be read back.
class cMIDIManager : public cNetObject
{
public:
    static constexpr int NUMBER_OF_INPUTS = 128;
    static constexpr int NUMBER_OF_MIXES = 64;
    static constexpr UBYTE HIGHEST_CHANNEL = 15;
    // A long session keeps only the latest bytes.
    static constexpr int MAX_KEPT_BYTES = 4096;

    cMIDIManager(const char* name, UWORD numberOfParameters) : cNetObject(name, numberOfParameters) {}

    UBYTE GetMIDIChannel() const { return mMIDIChannel; }
    // A channel above 15 is traced and ignored.
    void SetMIDIChannel(UBYTE channel);

    // Incoming values waiting for the next MIDI tick; a send-on or a send
    // level is addressed by its input and mix. Numbers out of range are
    // traced and ignored, and read as not pending.
    void SetPendingMainGain(UBYTE input, bool pending);
    bool IsMainGainPending(UBYTE input) const;
    void SetPendingMainOn(UBYTE input, bool pending);
    bool IsMainOnPending(UBYTE input) const;
    void SetPendingSendOn(UBYTE input, UBYTE mix, bool pending);
    bool IsSendOnPending(UBYTE input, UBYTE mix) const;
    void SetPendingSendLevel(UBYTE input, UBYTE mix, bool pending);
    bool IsSendLevelPending(UBYTE input, UBYTE mix) const;

    void TxMIDIData(const unsigned char* data, UWORD length);
    // The same bytes for the other nodes of the system.
    void SendOffNodeMessage(const unsigned char* data, UWORD length);

    const QByteArray& GetTransmitted() const { return mTransmitted; }
    const QByteArray& GetSentOffNode() const { return mSentOffNode; }
    void ClearTransmitted();

private:
    static bool IsInput(UBYTE input);
    static bool IsSend(UBYTE input, UBYTE mix);
    static void Keep(QByteArray& kept, const unsigned char* data, UWORD length);

    UBYTE mMIDIChannel = 0;
    bool mPendingMainGain[NUMBER_OF_INPUTS] = {};
    bool mPendingMainOn[NUMBER_OF_INPUTS] = {};
    bool mPendingSendOn[NUMBER_OF_INPUTS][NUMBER_OF_MIXES] = {};
    bool mPendingSendLevel[NUMBER_OF_INPUTS][NUMBER_OF_MIXES] = {};
    QByteArray mTransmitted;
    QByteArray mSentOffNode;
};
