#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "Surface/Core/CopyPasteResetTypes.h"
#include "TVNet/Core/NetObject.h"

class cSurfaceHardwareDiscoveryBase;

// "Copy Paste Reset Switch Interpreter": while the Copy, Paste or Reset key
// is held, a strip's Sel key asks the copy/paste/reset manager for that task
// on the whole channel and its Mix key for the task on its mix assignments.
// The held task is announced on 0x1018 so the touch screen can show it.
class cCopyPasteResetSwitchInterpreter : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Copy Paste Reset Switch Interpreter";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 27;
    static constexpr UWORD COPY_REQUEST_METHOD = 0x1000;
    static constexpr UWORD COPY_SWITCH_METHOD = 0x1003;
    static constexpr UWORD PASTE_SWITCH_METHOD = 0x1004;
    static constexpr UWORD RESET_SWITCH_METHOD = 0x1005;
    static constexpr UWORD CHANNEL_SEL_METHOD = 0x1015;
    static constexpr UWORD CHANNEL_MIX_METHOD = 0x1016;
    static constexpr UWORD SELECTED_CHANNEL_METHOD = 0x1017;
    static constexpr UWORD TASK_PENDING_METHOD = 0x1018;
    static constexpr UWORD CUSTOM_TASK_METHOD = 0x101A;

    // Links the keys of the hardware's banks at once; without hardware only
    // the manager and the mode keys are linked.
    explicit cCopyPasteResetSwitchInterpreter(const cSurfaceHardwareDiscoveryBase* hardware);
    ~cCopyPasteResetSwitchInterpreter() override;

    void EntrypointMessage(cTVNetMessage& message) override;

    eCopyPasteResetTask GetPendingTask() const { return mPendingTask; }
    sChannelStripKey GetSelectedChannel() const { return mSelectedChannel; }

private:
    static constexpr const char* SWITCH_MANAGER_NAME = "Surface Switch Manager";
    static constexpr const char* BANK_SWITCHER_MANAGER_NAME = "Bank Switcher Manager";

    void CreateAssignments(const cSurfaceHardwareDiscoveryBase* hardware);
    void CopyPasteResetSwitchMessage(const cTVNetMessage& message, eCopyPasteResetTask task);
    void SendTaskPending(eCopyPasteResetTask task);
    void SelectedChannelMessage(const cTVNetMessage& message);
    void ChannelSelMessage(const cTVNetMessage& message);
    void ChannelMixMessage(const cTVNetMessage& message);
    void CustomTaskRequestMessage(const cTVNetMessage& message);
    void SendCopyPasteResetCommand(eCopyPasteResetTask task, eCopyPasteResetTarget target, sChannelStripKey channel);
    // The strip key of a two-byte message, for the pending task.
    void RequestForStrip(const cTVNetMessage& message, eCopyPasteResetTarget target);

    eCopyPasteResetTask mPendingTask = NO_TASK;
    sChannelStripKey mSelectedChannel;
};
