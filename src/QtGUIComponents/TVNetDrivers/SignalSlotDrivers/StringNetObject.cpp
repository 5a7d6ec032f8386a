#include "QtGUIComponents/TVNetDrivers/SignalSlotDrivers/StringNetObject.h"

#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

#include <cstring>

cStringNetObject::cStringNetObject(const char* name) : cNetObject(name, 1, false) {}

cStringNetObject::~cStringNetObject()
{
    Unregister();
}

bool cStringNetObject::FillMessage(cTVNetMessage& message, const QString& text)
{
    const QByteArray encoded = text.toUtf8();
    if (encoded.size() + 1 > 0xFFFF)
    {
        TRACE_ERROR("Text of %d bytes is too long for a message", encoded.size());
        return false;
    }
    message.SetLength(UWORD(encoded.size() + 1));
    std::memcpy(message.GetData(), encoded.constData(), size_t(encoded.size()));
    message.GetData()[encoded.size()] = 0;
    return true;
}

QString cStringNetObject::GetText() const
{
    QMutexLocker lock(&mTextLock);
    return mText;
}

void cStringNetObject::SendStringMessage(const QString& text)
{
    cTVNetMessage message;
    {
        QMutexLocker lock(&mTextLock);
        if (text == mText)
        {
            return;
        }
        mText = text;
    }
    PrepareInformMessage(message, M_STRING, 0);
    if (!FillMessage(message, text))
    {
        return;
    }
    cSyscallLocker lock;
    InformOtherObjects(message);
}

void cStringNetObject::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod != M_STRING)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const char* data = reinterpret_cast<const char*>(message.GetData());
    const QString text = QString::fromUtf8(data, int(strnlen(data, message.GetLength())));
    {
        QMutexLocker lock(&mTextLock);
        if (text == mText)
        {
            return;
        }
        mText = text;
    }
    emit StringChanged(text);
}

void cStringNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (sourceMethod != M_STRING)
    {
        TRACE_ERROR("Method undefined at this level");
        return;
    }
    cTVNetMessage reply;
    PrepareSyncReply(reply, connectionId, handle, method, 0);
    if (FillMessage(reply, GetText()))
    {
        SyscallSendMessage(reply);
    }
}
