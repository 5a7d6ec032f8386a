#include "ReridOdo/Core/MIDIMMCMediatorNetObj.h"

#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Trace.h"

namespace
{
// The MMC command of each transport key, from Play on.
constexpr UBYTE COMMANDS[] = {0x02, 0x09, 0x01, 0x04, 0x05, 0x06};
} // namespace

cMIDIMMCMediatorNetObj::cMIDIMMCMediatorNetObj(const char* name) : cNetObject(name, NUMBER_OF_PARAMETERS) {}

cMIDIMMCMediatorNetObj::~cMIDIMMCMediatorNetObj()
{
    Unregister();
}

void cMIDIMMCMediatorNetObj::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod >= M_PLAY && message.mMethod <= M_RECORD_STROBE)
    {
        if (message.GetDataBufferUBYTE(0) != 0)
        {
            SendOffNodeMIDIMessage(COMMANDS[message.mMethod - M_PLAY]);
        }
        InformOtherObjects(message);
    }
    else if (message.mMethod == M_OFF_NODE_MESSAGE)
    {
        TRACE_ERROR("EM - M_MIDI_MMC_MEDIATOR_OFF_NODE_MESSAGE should not come!");
    }
    else if (message.mMethod == M_DEVICE_ID)
    {
        if (message.GetLength() < 1)
        {
            TRACE_ERROR("%s: short device id message", GetName());
            return;
        }
        SetMIDIChannelNumber(message.GetDataBufferUBYTE(0));
        InformOtherObjects(message);
    }
    else
    {
        cNetObject::EntrypointMessage(message);
    }
}

void cMIDIMMCMediatorNetObj::SetMIDIChannelNumber(UBYTE id)
{
    if (id > HIGHEST_DEVICE_ID)
    {
        TRACE_ERROR("MIDI Channel Out of range");
        id = 0;
    }
    mDeviceId = id;
}

void cMIDIMMCMediatorNetObj::SendOffNodeMIDIMessage(UBYTE command)
{
    // Universal real-time SysEx, sub-ID 06: an MMC command.
    const UBYTE bytes[] = {0xF0, 0x7F, mDeviceId, 0x06, command, 0xF7};
    PrepareInformMessage(mCommandMessage, M_OFF_NODE_MESSAGE, sizeof(bytes));
    for (UWORD i = 0; i < sizeof(bytes); ++i)
    {
        mCommandMessage.SetDataBufferUBYTE(bytes[i], i);
    }
    InformOtherObjects(mCommandMessage);
}
