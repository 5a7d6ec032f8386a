#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <QObject>
#include <QRecursiveMutex>
#include <QStringList>

#include <memory>

class cTVNetFileTransfer;
class cTVNetMessage;

// Sends queued files to a receiving object, one message at a time, each sent
// when the reply to the one before arrives. Queue and cancel on the GUI
// thread; ticks and replies arrive on the dispatcher thread.
class cTVNetFileSenderBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(float fileProgress READ fileProgress NOTIFY fileProgressChanged)
    Q_PROPERTY(UBYTE filesRemaining READ filesRemaining NOTIFY filesRemainingChanged)

public:
    // 10 s at the 20 ms router tick.
    static constexpr SLONG REPLY_TIMEOUT_TICKS = 500;
    // The same for the answer to the search for the receiver.
    static constexpr SLONG SEEK_TIMEOUT_TICKS = 500;

    cTVNetFileSenderBase(UWORD transferMethod, UWORD destinationConnectionId, UWORD destinationHandle);
    ~cTVNetFileSenderBase() override;

    virtual void UnregisterAndDeleteLater() = 0;

    void SetFileTransferParameter(UWORD method);
    void SendFiles(QStringList paths);
    // Final: the sender sends nothing more afterwards.
    void CancelSend();
    QStringList FilePathsRemaining() const;

    float fileProgress() const;
    UBYTE filesRemaining() const;
    bool uploadingFiles() const;
    // A file could not be sent; the sender has stopped.
    bool ErrorEncountered() const;

signals:
    void fileProgressChanged();
    void filesRemainingChanged();
    void errorEncountered();
    // The receiver has taken the last message of a file.
    void Finished();

protected:
    void SendMessage(cTVNetMessage& message);
    bool SendNextMessage(cTVNetMessage& message);
    // The reply countdown and a requested start, every router tick.
    void ActionTickBase(cTVNetMessage& message);
    // True when the message was the receiver's reply and has been dealt with;
    // anything else belongs to the network object.
    bool HandleReply(const cTVNetMessage& reply, cTVNetMessage& message);
    void ReceiverFound(UWORD connectionId, UWORD handle, cTVNetMessage& message);
    virtual UWORD SenderHandle() const = 0;

private:
    void SendCancel();
    void ReportError();
    bool WaitingForReply() const { return mReplyCountdown > 0; }

    bool mReady;
    bool mError = false;
    UWORD mTransferMethod;
    UWORD mDestinationConnectionId;
    UWORD mDestinationHandle;
    // Recursive: a slot on the dispatcher thread may ask for the state while a
    // signal is emitted under the lock.
    mutable QRecursiveMutex mLock;
    QStringList mQueue;
    bool mSendRequested = false;
    bool mCancelled = false;
    SLONG mReplyCountdown = 0;
    // Runs while the receiver is being looked for; 0 once it is found or given up.
    SLONG mSeekCountdown = 0;
    std::unique_ptr<cTVNetFileTransfer> mTransfer;
};
