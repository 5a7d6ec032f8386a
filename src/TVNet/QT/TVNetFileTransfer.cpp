#include "TVNet/QT/TVNetFileTransfer.h"

#include "TVNet/Core/TVNetMessage.h"
#include "TVNet/Core/Trace.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstring>

cTVNetFileTransfer* cTVNetFileTransfer::Construct(QString path)
{
    auto* file = new QFile(path);
    if (!file->open(QIODevice::ReadOnly))
    {
        TRACE_ERROR("Could not open file");
        delete file;
        return nullptr;
    }
    return new cTVNetFileTransfer(file);
}

cTVNetFileTransfer* cTVNetFileTransfer::Construct()
{
    return new cTVNetFileTransfer();
}

cTVNetFileTransfer::cTVNetFileTransfer(QFile* file) : mFile(file)
{
    const qint64 size = mFile->size();
    mBytesRemaining = size > 0 ? ULONG(qMin<qint64>(size, 0xFFFFFFFF)) : 0;
}

cTVNetFileTransfer::cTVNetFileTransfer() = default;

cTVNetFileTransfer::~cTVNetFileTransfer() = default;

UWORD cTVNetFileTransfer::MessagesFor(qint64 fileSize, int headerLength)
{
    const qint64 messages = (fileSize + headerLength + MAX_MESSAGE_LENGTH - 1) / MAX_MESSAGE_LENGTH;
    return messages > 0xFFFF ? 0 : UWORD(messages);
}

bool cTVNetFileTransfer::PackMessage(cTVNetMessage& message)
{
    if (mComplete)
    {
        return false;
    }
    if (!(mHeaderDone ? PackBodyMessage(message) : PackHeaderMessage(message)))
    {
        return false;
    }
    if (mMessagesDone == mMessagesTotal)
    {
        mFile->close();
        mComplete = true;
    }
    return true;
}

bool cTVNetFileTransfer::PackHeaderMessage(cTVNetMessage& message)
{
    const QByteArray name = QFileInfo(mFile->fileName()).fileName().toUtf8();
    const int headerLength = HEADER_NAME_OFFSET + name.size() + 1;
    // The total must fit its word, and the size must be the file's whole size.
    mMessagesTotal = MessagesFor(mBytesRemaining, headerLength);
    if (mMessagesTotal == 0 || mFile->size() != qint64(mBytesRemaining) || headerLength > MAX_MESSAGE_LENGTH)
    {
        TRACE_ERROR("File too large to transfer");
        return false;
    }
    const int length = int(qMin<qint64>(qint64(mBytesRemaining) + headerLength, MAX_MESSAGE_LENGTH));
    const int chunk = length - headerLength;
    message.SetLength(UWORD(length));
    message.SetDataBufferUWORD(UWORD(headerLength), 0);
    message.SetDataBufferUWORD(mMessagesTotal, 2);
    message.SetDataBufferULONG(mBytesRemaining, 4);
    std::memcpy(message.GetData() + HEADER_NAME_OFFSET, name.constData(), size_t(name.size()));
    message.SetDataBufferUBYTE(0, headerLength - 1);
    // A short read means the file changed under us: its bytes would be wrong.
    if (mFile->read(reinterpret_cast<char*>(message.GetData()) + headerLength, chunk) != chunk)
    {
        TRACE_ERROR("File read failed while packing message");
        return false;
    }
    mBytesRemaining -= ULONG(chunk);
    mHeaderDone = true;
    mMessagesDone = 1;
    return true;
}

bool cTVNetFileTransfer::PackBodyMessage(cTVNetMessage& message)
{
    const int chunk = int(qMin<ULONG>(mBytesRemaining, MAX_MESSAGE_LENGTH));
    message.SetLength(UWORD(chunk));
    if (mFile->read(reinterpret_cast<char*>(message.GetData()), chunk) != chunk)
    {
        TRACE_ERROR("File read failed while packing message");
        return false;
    }
    mBytesRemaining -= ULONG(chunk);
    ++mMessagesDone;
    return true;
}

bool cTVNetFileTransfer::UnpackMessage(cTVNetMessage& message, QDir folder, QString prefix, QString* fileName)
{
    if (mComplete)
    {
        return false;
    }
    if (message.GetLength() == 0)
    {
        // A cancel: the partial file goes, an earlier one of that name stays.
        return Abort();
    }
    if (!(mHeaderDone ? UnpackBodyMessage(message) : UnpackHeaderMessage(message, folder, prefix, fileName)))
    {
        return Abort();
    }
    if (mMessagesDone == mMessagesTotal)
    {
        mComplete = true;
        if (mBytesRemaining != 0 || !mSaveFile->commit())
        {
            TRACE_ERROR("Could not complete file %s", qPrintable(mSaveFile->fileName()));
            mSaveFile.reset();
            return false;
        }
        mSaveFile.reset();
    }
    return true;
}

bool cTVNetFileTransfer::UnpackHeaderMessage(cTVNetMessage& message, QDir folder, QString prefix, QString* fileName)
{
    const int length = message.GetLength();
    const int headerLength = message.GetDataBufferUWORD(0);
    const ULONG fileSize = message.GetDataBufferULONG(4);
    // The name must be at least one byte and end with the header's last byte.
    const int nameLength = headerLength - HEADER_NAME_OFFSET - 1;
    if (nameLength < 1 || headerLength > length || message.GetData()[headerLength - 1] != 0 ||
        std::memchr(message.GetData() + HEADER_NAME_OFFSET, 0, size_t(nameLength)) != nullptr)
    {
        TRACE_ERROR("Malformed file transfer header");
        return false;
    }
    mMessagesTotal = message.GetDataBufferUWORD(2);
    if (mMessagesTotal == 0 || mMessagesTotal != MessagesFor(fileSize, headerLength) ||
        length != qMin<qint64>(qint64(fileSize) + headerLength, MAX_MESSAGE_LENGTH))
    {
        TRACE_ERROR("Malformed file transfer header");
        return false;
    }

    const QByteArray nameBytes(reinterpret_cast<const char*>(message.GetData()) + HEADER_NAME_OFFSET, nameLength);
    const QString name = QString::fromUtf8(nameBytes);
    const QString localName = prefix + name;
    if (fileName)
    {
        *fileName = localName;
    }
    const QString path = folder.absoluteFilePath(localName);
    if (name.toUtf8() != nameBytes || !IsSafeFileName(localName) ||
        QFileInfo(path).absolutePath() != folder.absolutePath() || QFileInfo(path).isSymLink())
    {
        TRACE_ERROR("Refused file name %s", qPrintable(localName));
        return false;
    }

    mSaveFile = std::make_unique<QSaveFile>(path);
    if (!mSaveFile->open(QIODevice::WriteOnly))
    {
        TRACE_ERROR("Could not open file %s", qPrintable(localName));
        return false;
    }
    mBytesRemaining = fileSize;
    mHeaderDone = true;
    mMessagesDone = 1;
    return WriteReceived(message, headerLength, length - headerLength);
}

bool cTVNetFileTransfer::UnpackBodyMessage(cTVNetMessage& message)
{
    // A correct sender fills every body but the last; anything else means the
    // two sides no longer agree on the file.
    if (message.GetLength() != qMin<ULONG>(mBytesRemaining, MAX_MESSAGE_LENGTH))
    {
        TRACE_ERROR("Malformed file transfer body");
        return false;
    }
    ++mMessagesDone;
    return WriteReceived(message, 0, message.GetLength());
}

bool cTVNetFileTransfer::WriteReceived(const cTVNetMessage& message, int offset, int count)
{
    if (mSaveFile->write(reinterpret_cast<const char*>(message.GetData()) + offset, count) != count)
    {
        TRACE_ERROR("File write failed while unpacking message");
        return false;
    }
    mBytesRemaining -= ULONG(count);
    return true;
}

bool cTVNetFileTransfer::Abort()
{
    // Dropping an uncommitted save file removes its temporary file.
    mSaveFile.reset();
    mComplete = true;
    return false;
}

bool cTVNetFileTransfer::IsSafeFileName(const QString& name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\\') &&
           !name.contains(QChar(0));
}

float cTVNetFileTransfer::Progress() const
{
    return mMessagesTotal == 0 ? 0.0f : float(mMessagesDone) / float(mMessagesTotal);
}
