#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <QDir>
#include <QString>

#include <memory>

class QFile;
class QSaveFile;
class cTVNetMessage;

// The state of one file sent or received as a header message and body
// messages. A received file is written beside its final name and renamed into
// place only when its last message has arrived, so a failed or cancelled
// transfer never touches an earlier file of that name.
class cTVNetFileTransfer
{
public:
    // Largest message of a transfer, the header's own bytes included.
    static constexpr int MAX_MESSAGE_LENGTH = 40000;
    // Offset of the name in a header message.
    static constexpr int HEADER_NAME_OFFSET = 8;

    // Opens the file for sending; null when it cannot be read.
    static cTVNetFileTransfer* Construct(QString path);
    // An empty transfer that receives.
    static cTVNetFileTransfer* Construct();

    explicit cTVNetFileTransfer(QFile* file);
    cTVNetFileTransfer();
    ~cTVNetFileTransfer();

    cTVNetFileTransfer(const cTVNetFileTransfer&) = delete;
    cTVNetFileTransfer& operator=(const cTVNetFileTransfer&) = delete;

    bool PackMessage(cTVNetMessage& message);
    bool PackHeaderMessage(cTVNetMessage& message);
    bool PackBodyMessage(cTVNetMessage& message);

    // False when the message was not taken; the transfer is then complete
    // (aborted) and whatever it had written is gone.
    bool UnpackMessage(cTVNetMessage& message, QDir folder, QString prefix, QString* fileName);
    bool UnpackHeaderMessage(cTVNetMessage& message, QDir folder, QString prefix, QString* fileName);
    bool UnpackBodyMessage(cTVNetMessage& message);

    float Progress() const;
    bool IsComplete() const { return mComplete; }
    // Messages of the file, the header included.
    static UWORD MessagesFor(qint64 fileSize, int headerLength);
    // The peer's name is kept only when it names a plain file of the folder.
    static bool IsSafeFileName(const QString& name);

private:
    bool WriteReceived(const cTVNetMessage& message, int offset, int count);
    bool Abort();

    bool mHeaderDone = false;
    std::unique_ptr<QFile> mFile;
    UWORD mMessagesDone = 0;
    UWORD mMessagesTotal = 0;
    ULONG mBytesRemaining = 0;
    bool mComplete = false;
    std::unique_ptr<QSaveFile> mSaveFile;
};
