#include "ReridOdo/Core/SocketMIDISendReceiver.h"

#include "ReridOdo/Core/MIDIManager.h"
#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

#include <QHostAddress>
#include <QMutexLocker>
#include <QTcpSocket>
#include <cstring>

namespace
{
const char* const ENGINE_MIDI_MANAGER = "MIDI Manager";
} // namespace

cSocketMIDISendReceiver::cSocketMIDISendReceiver(UBYTE slot, QTcpSocket* socket) : mSlot(slot), mSocket(socket)
{
    mSocket->setParent(this);
    mSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    mSocket->setReadBufferSize(MAX_RECEIVE_BUFFER);
    connect(mSocket, &QTcpSocket::readyRead, this, &cSocketMIDISendReceiver::TCPReadReady);
    connect(mSocket, &QAbstractSocket::stateChanged, this, &cSocketMIDISendReceiver::SocketStateChanged);
    connect(this, &cSocketMIDISendReceiver::MIDIDataToSend, this, &cSocketMIDISendReceiver::TCPSendReady,
            Qt::QueuedConnection);
    connect(this, &cSocketMIDISendReceiver::ReceiveSpaceAvailable, this, &cSocketMIDISendReceiver::TCPReadReady,
            Qt::QueuedConnection);
    CreateMIDIManager();
}

cSocketMIDISendReceiver::~cSocketMIDISendReceiver()
{
    SyscallMessagesPollLock();
    delete mMIDIManager;
    SyscallMessagesPollUnLock();
}

void cSocketMIDISendReceiver::CreateMIDIManager()
{
    const QByteArray name = QByteArray("TCP MIDI Manager ") + QByteArray::number(mSlot).rightJustified(2, '0');
    // Queued under the same lock: whoever finds the manager also finds its
    // links waiting to be made.
    SyscallMessagesPollLock();
    mMIDIManager = new cMIDIManager(name.constData(), this, cMIDIManager::MIN_NUMBER_OF_PARAMETERS);
    QueueLinkCommand(ENGINE_MIDI_MANAGER, cMIDIManager::PARAMETER_MIDI_DATA, name.constData(),
                     cMIDIManager::PARAMETER_MIDI_DATA, false, false, true);
    QueueLinkCommand(ENGINE_MIDI_MANAGER, cMIDIManager::PARAMETER_MIDI_DATA_DIRECT, name.constData(),
                     cMIDIManager::PARAMETER_MIDI_DATA_DIRECT, false, false, true);
    SyscallMessagesPollUnLock();
}

UWORD cSocketMIDISendReceiver::GetData(UBYTE* buffer)
{
    if (!mDataAvailable.load())
    {
        return 0;
    }
    bool resume = false;
    UWORD count = 0;
    {
        QMutexLocker lock(&mReceiveLock);
        count = UWORD(std::min(mReceiveBuffer.size(), int(MAX_BYTES_PER_READ)));
        std::memcpy(buffer, mReceiveBuffer.constData(), count);
        mReceiveBuffer.remove(0, count);
        mDataAvailable.store(!mReceiveBuffer.isEmpty());
        if (mReadPaused && mReceiveBuffer.size() < MAX_RECEIVE_BUFFER)
        {
            mReadPaused = false;
            resume = true;
        }
    }
    if (resume)
    {
        emit ReceiveSpaceAvailable();
    }
    return count;
}

void cSocketMIDISendReceiver::SendData(UBYTE* data, UWORD length)
{
    {
        QMutexLocker lock(&mSendLock);
        if (mSendBuffer.size() + length > MAX_UNSENT)
        {
            mSendOverflow = true;
        }
        else
        {
            mSendBuffer.append(reinterpret_cast<const char*>(data), length);
        }
    }
    emit MIDIDataToSend();
}

void cSocketMIDISendReceiver::TCPSendReady()
{
    if (mFinished.load())
    {
        return;
    }
    QByteArray pending;
    bool overflow = false;
    {
        QMutexLocker lock(&mSendLock);
        overflow = mSendOverflow || mSocket->bytesToWrite() + mSendBuffer.size() > MAX_UNSENT;
        pending.swap(mSendBuffer);
    }
    if (overflow)
    {
        Disconnect();
        return;
    }
    if (!pending.isEmpty() && mSocket->write(pending) < pending.size())
    {
        Disconnect();
    }
}

void cSocketMIDISendReceiver::TCPReadReady()
{
    if (mFinished.load())
    {
        return;
    }
    const qint64 available = mSocket->bytesAvailable();
    if (available < 0)
    {
        Disconnect();
        return;
    }
    QMutexLocker lock(&mReceiveLock);
    const int room = MAX_RECEIVE_BUFFER - mReceiveBuffer.size();
    if (room > 0)
    {
        mReceiveBuffer.append(mSocket->read(room));
    }
    mDataAvailable.store(!mReceiveBuffer.isEmpty());
    mReadPaused = mSocket->bytesAvailable() > 0;
}

void cSocketMIDISendReceiver::SocketStateChanged(QAbstractSocket::SocketState state)
{
    if (state == QAbstractSocket::UnconnectedState)
    {
        Disconnect();
    }
}

void cSocketMIDISendReceiver::Disconnect()
{
    if (mFinished.exchange(true))
    {
        return;
    }
    mMIDIManager->SetDisabled(true);
    TRACE_DIAGNOSTIC("%s Disconnected (TCP_MIDI)", qPrintable(mSocket->peerAddress().toString()));
    mSocket->abort();
}

bool cSocketMIDISendReceiver::GetFinished()
{
    if (mFinished.load())
    {
        return true;
    }
    return mSocket->write(QByteArray()) < 0;
}
