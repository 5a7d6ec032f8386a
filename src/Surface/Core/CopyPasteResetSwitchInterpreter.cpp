#include "Surface/Core/CopyPasteResetSwitchInterpreter.h"

#include "AES-Standards/Convert.h"
#include "QZTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "Surface/Core/CopyPasteResetManager.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/LinkCommandQueue.h"

namespace
{
// The Copy, Paste and Reset keys of the switch manager.
constexpr UWORD SWITCH_MANAGER_COPY_METHOD = 0x1002;
// A bank's pressed Sel and Mix keys, and the manager's selected channel.
constexpr UWORD BANK_SEL_METHOD = 0x1000;
constexpr UWORD BANK_MIX_METHOD = 0x1003;
constexpr UWORD BANK_SWITCHER_MANAGER_SELECTED_METHOD = 0x1005;
constexpr int STRIP_KEY_LENGTH = 2;
constexpr int CUSTOM_TASK_LENGTH = 3;
} // namespace

cCopyPasteResetSwitchInterpreter::cCopyPasteResetSwitchInterpreter(const cSurfaceHardwareDiscoveryBase* hardware)
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS)
{
    CreateAssignments(hardware);
}

cCopyPasteResetSwitchInterpreter::~cCopyPasteResetSwitchInterpreter()
{
    Unregister();
}

void cCopyPasteResetSwitchInterpreter::CreateAssignments(const cSurfaceHardwareDiscoveryBase* hardware)
{
    for (UWORD task = 0; task < 3; ++task)
    {
        QueueLinkCommand(OBJECT_NAME, UWORD(COPY_REQUEST_METHOD + task), cCopyPasteResetManager::OBJECT_NAME,
                         UWORD(cCopyPasteResetManager::COPY_METHOD + task), false, false, false);
    }
    for (UWORD task = 0; task < 3; ++task)
    {
        QueueLinkCommand(SWITCH_MANAGER_NAME, UWORD(SWITCH_MANAGER_COPY_METHOD + task), OBJECT_NAME,
                         UWORD(COPY_SWITCH_METHOD + task), false, false, false);
    }
    if (hardware)
    {
        for (eBank bank : hardware->GetBankList())
        {
            const char* name = hardware->GetBankSwitcherName(bank);
            QueueLinkCommand(name, BANK_SEL_METHOD, OBJECT_NAME, CHANNEL_SEL_METHOD, false, false, false);
            QueueLinkCommand(name, BANK_MIX_METHOD, OBJECT_NAME, CHANNEL_MIX_METHOD, false, false, false);
        }
    }
    QueueLinkCommand(BANK_SWITCHER_MANAGER_NAME, BANK_SWITCHER_MANAGER_SELECTED_METHOD, OBJECT_NAME,
                     SELECTED_CHANNEL_METHOD, false, true, false);
}

void cCopyPasteResetSwitchInterpreter::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case COPY_SWITCH_METHOD:
        CopyPasteResetSwitchMessage(message, COPY_TASK);
        break;
    case PASTE_SWITCH_METHOD:
        CopyPasteResetSwitchMessage(message, PASTE_TASK);
        break;
    case RESET_SWITCH_METHOD:
        CopyPasteResetSwitchMessage(message, RESET_TASK);
        break;
    case CHANNEL_SEL_METHOD:
        ChannelSelMessage(message);
        break;
    case CHANNEL_MIX_METHOD:
        ChannelMixMessage(message);
        break;
    case SELECTED_CHANNEL_METHOD:
        SelectedChannelMessage(message);
        break;
    case CUSTOM_TASK_METHOD:
        CustomTaskRequestMessage(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cCopyPasteResetSwitchInterpreter::CopyPasteResetSwitchMessage(const cTVNetMessage& message,
                                                                   eCopyPasteResetTask task)
{
    // Only the held task's own key may end it; a second task key meanwhile is ignored.
    if (mPendingTask != NO_TASK && mPendingTask != task)
    {
        return;
    }
    if (!HasParameterData(message, 1, GetName()))
    {
        return;
    }
    mPendingTask = UBYTEToBool(message.GetDataBufferUBYTE(0)) ? task : NO_TASK;
    SendTaskPending(mPendingTask);
}

void cCopyPasteResetSwitchInterpreter::SendTaskPending(eCopyPasteResetTask task)
{
    PrepareInformMessage(mInformMessage, TASK_PENDING_METHOD, 1);
    mInformMessage.SetDataBufferUBYTE(UBYTE(task), 0);
    InformOtherObjects(mInformMessage);
}

void cCopyPasteResetSwitchInterpreter::SelectedChannelMessage(const cTVNetMessage& message)
{
    if (!HasParameterData(message, STRIP_KEY_LENGTH, GetName()))
    {
        return;
    }
    mSelectedChannel =
        sChannelStripKey(eChannelStripType(message.GetDataBufferUBYTE(0)), message.GetDataBufferUBYTE(1));
}

void cCopyPasteResetSwitchInterpreter::RequestForStrip(const cTVNetMessage& message, eCopyPasteResetTarget target)
{
    if (mPendingTask == NO_TASK || !HasParameterData(message, STRIP_KEY_LENGTH, GetName()))
    {
        return;
    }
    SendCopyPasteResetCommand(
        mPendingTask, target,
        sChannelStripKey(eChannelStripType(message.GetDataBufferUBYTE(0)), message.GetDataBufferUBYTE(1)));
}

void cCopyPasteResetSwitchInterpreter::ChannelSelMessage(const cTVNetMessage& message)
{
    RequestForStrip(message, CHANNEL_TARGET);
}

void cCopyPasteResetSwitchInterpreter::ChannelMixMessage(const cTVNetMessage& message)
{
    RequestForStrip(message, MIX_ASSIGNMENTS_TARGET);
}

void cCopyPasteResetSwitchInterpreter::CustomTaskRequestMessage(const cTVNetMessage& message)
{
    if (mPendingTask == NO_TASK || !HasParameterData(message, CUSTOM_TASK_LENGTH, GetName()))
    {
        return;
    }
    SendCopyPasteResetCommand(
        mPendingTask, eCopyPasteResetTarget(message.GetDataBufferUBYTE(0)),
        sChannelStripKey(eChannelStripType(message.GetDataBufferUBYTE(1)), message.GetDataBufferUBYTE(2)));
}

void cCopyPasteResetSwitchInterpreter::SendCopyPasteResetCommand(eCopyPasteResetTask task, eCopyPasteResetTarget target,
                                                                 sChannelStripKey channel)
{
    if (task < COPY_TASK || task > RESET_TASK)
    {
        return;
    }
    PrepareInformMessage(mInformMessage, UWORD(COPY_REQUEST_METHOD + task - COPY_TASK), 3);
    mInformMessage.SetDataBufferUBYTE(UBYTE(target), 0);
    mInformMessage.SetDataBufferUBYTE(UBYTE(channel.mChannelStripType), 1);
    mInformMessage.SetDataBufferUBYTE(channel.mChannelStripTypeNumber, 2);
    InformOtherObjects(mInformMessage);
}
