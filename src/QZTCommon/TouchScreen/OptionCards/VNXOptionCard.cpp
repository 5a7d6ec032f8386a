#include "QZTCommon/TouchScreen/OptionCards/VNXOptionCard.h"

#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/ParameterLinkingCommand.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

#include <QCoreApplication>

#include <cstdio>

namespace
{
constexpr const char* CONTEXT = "VNX Option Card";

struct sModeRow
{
    bool mRedundancy;
    UBYTE mRouting;
    const char* mName;
    const char* mDescription;
};

// Indexed by eVNXMode; tried in this order when the settings change.
const sModeRow MODE_TABLE[NUMBER_OF_VNX_MODES] = {
    {true, 0, QT_TRANSLATE_NOOP("VNX Option Card", "1- Redundancy On"),
     QT_TRANSLATE_NOOP("VNX Option Card", "Used for two cable redundant backup\nAuto switches between 1&2 on cable "
                                          "error\n\nLink 1&2 (inputs 1-64) Example:\n- 64 channel split (e.g. "
                                          "FOH/Monitor)")},
    {false, 0, QT_TRANSLATE_NOOP("VNX Option Card", "2- Redundancy Off: In1-64 from Link1"),
     QT_TRANSLATE_NOOP("VNX Option Card", "Link 1 (inputs 1-64) Example:\n- 64 channel split (e.g. FOH/Monitor)\nLink "
                                          "2 (no inputs) Example:\n- Daisy chain 64 outputs to another VNX card")},
    {false, 1, QT_TRANSLATE_NOOP("VNX Option Card", "3- Redundancy Off: In1-32 Link1, 33-64 Link2"),
     QT_TRANSLATE_NOOP("VNX Option Card", "Link 1 (inputs 1-32):\n- 32 input channels\nPlus 64 output "
                                          "channels\n\nLink 2 (inputs 33-64):\n- 32 input channels\nPlus 64 output "
                                          "channels (same as Link 1)")},
};
} // namespace

cVNXOptionCard::cVNXOptionCard(UBYTE port, const char* name)
    : cOptionCard(VNX_OPTION_CARD, name, NUMBER_OF_PARAMETERS, false), mPort(port),
      mRedundancy(MODE_TABLE[VNX_MODE_REDUNDANCY_OFF_SPLIT].mRedundancy),
      mRouting(MODE_TABLE[VNX_MODE_REDUNDANCY_OFF_SPLIT].mRouting)
{
    CreateStaticAssignments();
}

cVNXOptionCard::~cVNXOptionCard()
{
    Unregister();
}

sVNXModeInfo cVNXOptionCard::GetModeInfo(eVNXMode mode)
{
    const int row = mode >= 0 && mode < NUMBER_OF_VNX_MODES ? int(mode) : int(VNX_MODE_REDUNDANCY_OFF_SPLIT);
    return {eVNXMode(row), MODE_TABLE[row].mRedundancy, MODE_TABLE[row].mRouting,
            QCoreApplication::translate(CONTEXT, MODE_TABLE[row].mName),
            QCoreApplication::translate(CONTEXT, MODE_TABLE[row].mDescription)};
}

void cVNXOptionCard::CreateStaticAssignments()
{
    char status[sParameterLinkingCommand::PATH_SIZE];
    std::snprintf(status, sizeof(status), STATUS_NAME_FORMAT, GetUnitPrefix(mPort).constData(), mPort + 1);
    QueueLinkCommand(status, STATUS_REDUNDANCY_PARAMETER, GetName(), M_VNX_OPTION_CARD_ENABLE_REDUNDANT, false, true,
                     true);
    QueueLinkCommand(status, STATUS_ROUTING_PARAMETER, GetName(), M_VNX_OPTION_CARD_INPUT_ROUTING_MODE, false, true,
                     true);
}

void cVNXOptionCard::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_VNX_OPTION_CARD_ENABLE_REDUNDANT:
        if (HasParameterData(message, 1, GetName()))
        {
            mRedundancy = message.GetDataBufferUBYTE(0) != 0;
            DeriveMode();
        }
        return;
    case M_VNX_OPTION_CARD_INPUT_ROUTING_MODE:
        if (HasParameterData(message, 1, GetName()))
        {
            mRouting = message.GetDataBufferUBYTE(0);
            DeriveMode();
        }
        return;
    case M_VNX_OPTION_CARD_MODE:
        SetMode(message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

// The mode byte comes from any peer; only the table's rows are modes.
void cVNXOptionCard::SetMode(const cTVNetMessage& message)
{
    if (!HasParameterData(message, 1, GetName()))
    {
        return;
    }
    const UBYTE mode = message.GetDataBufferUBYTE(0);
    if (mode >= NUMBER_OF_VNX_MODES)
    {
        TRACE_ERROR("%s: VNX mode %d dropped", GetName(), int(mode));
        return;
    }
    mMode = eVNXMode(mode);
    mRedundancy = MODE_TABLE[mode].mRedundancy;
    mRouting = MODE_TABLE[mode].mRouting;
    InformAll(M_VNX_OPTION_CARD_ENABLE_REDUNDANT, mRedundancy ? 1 : 0);
    InformAll(M_VNX_OPTION_CARD_INPUT_ROUTING_MODE, mRouting);
    emit ModeChanged(mMode);
}

// A pair of settings that makes no mode leaves the mode as it was; the
// settings stay stored, so the other half of a change can complete it.
void cVNXOptionCard::DeriveMode()
{
    for (int row = 0; row < NUMBER_OF_VNX_MODES; ++row)
    {
        if (MODE_TABLE[row].mRedundancy == mRedundancy && MODE_TABLE[row].mRouting == mRouting)
        {
            mMode = eVNXMode(row);
            InformOthersOfNewMode();
            return;
        }
    }
}

void cVNXOptionCard::InformOthersOfNewMode()
{
    InformAll(M_VNX_OPTION_CARD_MODE, UBYTE(mMode.load()));
    emit ModeChanged(mMode);
}

void cVNXOptionCard::InformAll(UWORD method, UBYTE value)
{
    cTVNetMessage message(1);
    PrepareInformMessage(message, method, 1);
    message.mSource = mHandle;
    message.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(message);
}

void cVNXOptionCard::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    case M_VNX_OPTION_CARD_MODE:
        PrepareSyncReply(mReplyMessage, connectionId, handle, method, 1);
        mReplyMessage.mSource = mHandle;
        mReplyMessage.SetDataBufferUBYTE(UBYTE(mMode.load()), 0);
        SyscallSendMessage(mReplyMessage);
        return;
    // The status object owns these and syncs them to the card, not back.
    case M_VNX_OPTION_CARD_INPUT_ROUTING_MODE:
        TRACE_ERROR("Cannot sync to source on M_VNX_OPTION_CARD_INPUT_ROUTING_MODE");
        return;
    case M_VNX_OPTION_CARD_ENABLE_REDUNDANT:
        TRACE_ERROR("Cannot sync to source on M_VNX_OPTION_CARD_ENABLE_REDUNDANT");
        return;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
}
