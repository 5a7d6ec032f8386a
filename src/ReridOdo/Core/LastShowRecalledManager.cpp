#include "ReridOdo/Core/LastShowRecalledManager.h"

#include "QZTCommon/FileLocations.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

#include <cstring>

cLastShowRecalledManager::cLastShowRecalledManager() : cNetObject(OBJECT_NAME, 2)
{
    ReadLastShowRecalled();
}

cLastShowRecalledManager::~cLastShowRecalledManager()
{
    Unregister();
}

void cLastShowRecalledManager::ReadLastShowRecalled()
{
    const QString path = cFileLocations::ReridOdoLastRecalledShowFilePath();
    if (!QFile::exists(path))
    {
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        TRACE_ERROR("Could not open file %s", qPrintable(path));
        return;
    }
    const QString name = QTextStream(&file).readLine();
    if (!name.isEmpty())
    {
        mLastShowRecalled = name;
    }
}

void cLastShowRecalledManager::WriteLastShowRecalled(const QString& name)
{
    const QString path = cFileLocations::ReridOdoLastRecalledShowFilePath();
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
    {
        TRACE_ERROR("Could not create directory %s", qPrintable(folder));
        return;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
    {
        TRACE_ERROR("Could not write to file %s", qPrintable(path));
        return;
    }
    QTextStream stream(&file);
    stream << name << endl;
    stream.flush();
    if (!file.commit())
    {
        TRACE_ERROR("Could not write to file %s", qPrintable(path));
    }
}

bool cLastShowRecalledManager::ReadName(const cTVNetMessage& message, int offset, QString& name)
{
    if (offset >= message.GetLength() ||
        !std::memchr(message.GetData() + offset, 0, size_t(message.GetLength() - offset)))
    {
        TRACE_ERROR("Show name message without its end: %d bytes", message.GetLength());
        return false;
    }
    name = QString::fromLocal8Bit(message.GetDataBufferString(offset));
    return true;
}

void cLastShowRecalledManager::EntrypointMessage(cTVNetMessage& message)
{
    QString name;
    switch (message.mMethod)
    {
    case RECALLED_PARAMETER:
        if (ReadName(message, 1, name))
        {
            mLastShowRecalled = name;
            WriteLastShowRecalled(name);
            InformOtherObjects(message);
        }
        return;
    case NAME_PARAMETER:
        if (ReadName(message, 0, name))
        {
            mLastShowRecalled = name;
            WriteLastShowRecalled(name);
        }
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cLastShowRecalledManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (sourceMethod != NAME_PARAMETER)
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    // Always the same length; what the name leaves is zero.
    QByteArray name = mLastShowRecalled.left(REPORTED_NAME_LENGTH).toLocal8Bit().left(REPORTED_NAME_LENGTH);
    name.append(QByteArray(REPORTED_NAME_LENGTH + 1 - name.size(), 0));
    mReplyMessage.SetLength(REPORTED_NAME_LENGTH + 1);
    for (int i = 0; i < name.size(); ++i)
    {
        mReplyMessage.SetDataBufferUBYTE(UBYTE(name[i]), i);
    }
    mReplyMessage.mConnectionId = connectionId;
    mReplyMessage.mDestination = handle;
    mReplyMessage.mSource = mHandle;
    mReplyMessage.mMethod = method;
    SyscallSendMessage(mReplyMessage);
}
