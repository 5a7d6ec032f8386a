#pragma once

#include "TVNet/Core/NetObject.h"

#include <QDir>
#include <QString>

#include <memory>

class cTVNetFileTransfer;

// Takes files sent with the file transfer method into one folder, one file at
// a time, from the sender that started it.
class cTVNetFileReceiver : public cNetObject
{
public:
    static constexpr UWORD FILE_TRANSFER_METHOD = 0x100;
    // 15 s at the 20 ms router tick: longer than a sender waits for a reply,
    // so a live sender gives up first.
    static constexpr int INACTIVITY_TIMEOUT_TICKS = 750;

    // The folder must exist.
    cTVNetFileReceiver(const char* name, QString targetFolder);
    ~cTVNetFileReceiver() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void ConnectionTerminated(UWORD connectionId, bool flag) override;
    // Ends a file whose sender has fallen silent.
    void ActionTick() override;
    void SendReply(cTVNetMessage& message, bool ok);
    void SetInactivityTimeoutTicks(int ticks) { mInactivityTimeoutTicks = ticks; }

private:
    QDir mTargetFolder;
    std::unique_ptr<cTVNetFileTransfer> mTransfer;
    // The sender of the current file's header; only it may go on with the file.
    UWORD mSenderConnectionId = INVALID_CONNECTION_ID;
    UWORD mSenderHandle = INVALID_HANDLE;
    int mIdleTicks = 0;
    int mInactivityTimeoutTicks = INACTIVITY_TIMEOUT_TICKS;
};
