#include "TVNet/QT/ConnectionBaseQt.h"

#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/SyscallThread.h"
#include "TVNet/Core/SystemMethods.h"

#include <QThread>

cConnectionBaseQt::cConnectionBaseQt() : QObject(nullptr), mPollTimer(this)
{
    connect(this, &cConnectionBaseQt::Send, this, &cConnectionBaseQt::Transmit, Qt::QueuedConnection);
    // A zero interval keeps the event loop polling instead of sleeping.
    mPollTimer.setInterval(0);
    connect(&mPollTimer, &QTimer::timeout, this, &cConnectionBaseQt::PollForMore);
}

cConnectionBaseQt::~cConnectionBaseQt()
{
    QMutexLocker lock(&mTransmitQueueMutex);
    for (const tFrame& frame : qAsConst(mTransmitQueue))
    {
        delete[] frame.first;
    }
    mTransmitQueue.clear();
}

void cConnectionBaseQt::AddMessageToTransmitQueue(const cTVNetMessage& message)
{
    Enqueue(PackageMessage(message));
}

void cConnectionBaseQt::AddMessageToTransmitQueue(const unsigned char* data, unsigned short length)
{
    Enqueue(PackageMessage(data, length));
}

void cConnectionBaseQt::Enqueue(const tFrame& frame)
{
    int queued = 0;
    {
        QMutexLocker lock(&mTransmitQueueMutex);
        mTransmitQueue.append(frame);
        queued = mTransmitQueue.size();
    }
    // Only the producer that makes the queue non-empty wakes the transmitter;
    // one wake-up drains everything queued meanwhile.
    if (queued == 1)
    {
        emit Send();
    }
}

cConnectionBaseQt::tFrame cConnectionBaseQt::PackageMessage(const cTVNetMessage& message)
{
    const unsigned int frameLength = message.GetLength() + TVNET_FRAME_OVERHEAD;
    auto* frame = new unsigned char[frameLength];
    WriteTVNetFrame(message, frame);
    return tFrame(frame, frameLength);
}

cConnectionBaseQt::tFrame cConnectionBaseQt::PackageMessage(const unsigned char* data, unsigned short length)
{
    const unsigned int frameLength = length + UTIL_FRAME_OVERHEAD;
    auto* frame = new unsigned char[frameLength];
    WriteUtilFrame(data, length, frame);
    return tFrame(frame, frameLength);
}

QByteArray cConnectionBaseQt::GetByeMessage()
{
    static const unsigned char BYE[] = {UTIL_START_BYTE, 0x00, 0x03, 'B', 'Y', 'E', UTIL_END_BYTE};
    return QByteArray(reinterpret_cast<const char*>(BYE), sizeof(BYE));
}

bool cConnectionBaseQt::GetNextTransmitQueueItem(tFrame& item)
{
    if (mTransmitQueue.isEmpty())
    {
        return false;
    }
    item = mTransmitQueue.takeFirst();
    return true;
}

void cConnectionBaseQt::TVNetMessageReceived(cTVNetMessage& message)
{
    message.mConnectionId = mConnectionId;
    // A subscription made over a connection must point back along it.
    if ((message.mMethod == M_OBJECT_ADD_TO_INFORM_LIST || message.mMethod == M_OBJECT_REMOVE_FROM_INFORM_LIST) &&
        message.GetLength() >= 2)
    {
        message.SetDataBufferUWORD(mConnectionId, 0);
    }
    if (mReceivedCount == mReceived.size())
    {
        mReceived.emplace_back();
    }
    mReceived[mReceivedCount++] = message;
}

void cConnectionBaseQt::PostReceivedMessages()
{
    if (mReceivedCount == 0)
    {
        return;
    }
    if (gRegistryRouter)
    {
        gRegistryRouter->PostLocalMessages(mReceived.data(), mReceivedCount);
    }
    mReceivedCount = 0;
    KeepPollingWhileDense();
}

void cConnectionBaseQt::KeepPollingWhileDense()
{
    const auto now = std::chrono::steady_clock::now();
    if (now - mLastPosted < cSyscallThread::DENSE_TRAFFIC_GAP)
    {
        mPollUntil = now + cSyscallThread::POLL_BEFORE_SLEEP;
        if (!mPollTimer.isActive())
        {
            mPollTimer.start();
        }
    }
    mLastPosted = now;
}

void cConnectionBaseQt::PollForMore()
{
    if (std::chrono::steady_clock::now() >= mPollUntil)
    {
        mPollTimer.stop();
        return;
    }
    // The peer's answer may be waiting for this very core.
    QThread::yieldCurrentThread();
}
