#pragma once

#include "ReridOdo/Core/AbstractMIDISendReceiver.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <atomic>

class QTcpSocket;
class cMIDIManager;

// One MIDI-over-TCP client as a MIDI port, with its own "TCP MIDI Manager %02d"
// linked both ways with the rack's MIDI manager. The socket lives on the
// server thread; the manager reads and writes the buffers from the dispatcher
// thread.
class cSocketMIDISendReceiver : public QObject, public cAbstractMIDISendReceiver
{
    Q_OBJECT

public:
    // Past this many received bytes waiting, reading stops and TCP holds the
    // client back until the manager has taken some.
    static constexpr int MAX_RECEIVE_BUFFER = 64 * 1024;
    // A client that leaves this many bytes unsent is not reading: it is dropped.
    static constexpr int MAX_UNSENT = 256 * 1024;

    cSocketMIDISendReceiver(UBYTE slot, QTcpSocket* socket);
    ~cSocketMIDISendReceiver() override;

    UWORD GetData(UBYTE* buffer) override;
    void SendData(UBYTE* data, UWORD length) override;

    // Server thread: whether the connection has ended and its slot may go.
    bool GetFinished();
    UBYTE GetSlot() const { return mSlot; }
    cMIDIManager* GetMIDIManager() const { return mMIDIManager; }

signals:
    void MIDIDataToSend();
    void ReceiveSpaceAvailable();

private slots:
    void TCPReadReady();
    void TCPSendReady();
    void SocketStateChanged(QAbstractSocket::SocketState state);

private:
    void CreateMIDIManager();
    void Disconnect();

    UBYTE mSlot;
    QTcpSocket* mSocket;
    cMIDIManager* mMIDIManager = nullptr;
    std::atomic<bool> mFinished{false};
    QMutex mReceiveLock;
    QByteArray mReceiveBuffer;
    std::atomic<bool> mDataAvailable{false};
    bool mReadPaused = false;
    QMutex mSendLock;
    QByteArray mSendBuffer;
    bool mSendOverflow = false;
};
