#pragma once

#include "TVNet/Core/NetObject.h"

// Turns transport key presses into MIDI Machine Control commands, which it
// publishes on its outgoing MMC parameter for the MIDI manager to send on.
class cMIDIMMCMediatorNetObj : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 8;
    static constexpr UWORD M_PLAY = 0x1000;
    static constexpr UWORD M_PAUSE = 0x1001;
    static constexpr UWORD M_STOP = 0x1002;
    static constexpr UWORD M_FAST_FORWARD = 0x1003;
    static constexpr UWORD M_REWIND = 0x1004;
    static constexpr UWORD M_RECORD_STROBE = 0x1005;
    static constexpr UWORD M_OFF_NODE_MESSAGE = 0x1006;
    static constexpr UWORD M_DEVICE_ID = 0x1007;
    static constexpr UBYTE HIGHEST_DEVICE_ID = 15;

    explicit cMIDIMMCMediatorNetObj(const char* name);
    ~cMIDIMMCMediatorNetObj() override;

    void EntrypointMessage(cTVNetMessage& message) override;

    UBYTE GetMIDIChannelNumber() const { return mDeviceId; }
    // An id above 15 is traced and stored as 0.
    void SetMIDIChannelNumber(UBYTE id);
    void SendOffNodeMIDIMessage(UBYTE command);

private:
    UBYTE mDeviceId = 0;
    cTVNetMessage mCommandMessage;
};
