#pragma once

#include "TVNet/QT/ConnectionBase.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QTimer>
#include <chrono>
#include <vector>

// Adds to the framing a transmit queue that any thread may fill and that the
// connection's own thread drains in Transmit.
class cConnectionBaseQt : public QObject, public cConnectionBase
{
    Q_OBJECT

public:
    using tFrame = QPair<unsigned char*, unsigned int>;

    cConnectionBaseQt();
    // Frames still queued are freed, never sent.
    ~cConnectionBaseQt() override;

    void AddMessageToTransmitQueue(const cTVNetMessage& message);
    void AddMessageToTransmitQueue(const unsigned char* data, unsigned short length);

    // A new frame the caller owns.
    static tFrame PackageMessage(const cTVNetMessage& message);
    static tFrame PackageMessage(const unsigned char* data, unsigned short length);
    // The 7-byte frame that closes a connection politely.
    static QByteArray GetByeMessage();

    void LockTransmitQueue() { mTransmitQueueMutex.lock(); }
    void UnlockTransmitQueue() { mTransmitQueueMutex.unlock(); }
    // With the queue locked: hands the oldest frame, and its ownership, over.
    bool GetNextTransmitQueueItem(tFrame& item);

    // Both transports deliver alike: the message is marked as coming over this
    // connection and held for PostReceivedMessages; the dispatcher delivers it.
    void TVNetMessageReceived(cTVNetMessage& message) override;

protected:
    // Posts what arrived since the last call to the registry router, in order
    // and under one lock, so a burst of small frames does not meet the
    // dispatcher on the router's buffer lock once per message. Called after
    // every read and before a utility frame is acted on.
    void PostReceivedMessages();

signals:
    void Send();

private slots:
    virtual void Transmit() = 0;
    void PollForMore();

private:
    void Enqueue(const tFrame& frame);
    // While messages keep arriving as densely as the dispatcher polls for them,
    // this thread's event loop looks at its sockets without sleeping for as long
    // as the dispatcher does: waking a thread that sleeps in its event loop
    // costs about as much again as the send itself on loopback.
    void KeepPollingWhileDense();

    QList<tFrame> mTransmitQueue;
    QMutex mTransmitQueueMutex;
    // Kept with their data buffers between reads.
    std::vector<cTVNetMessage> mReceived;
    std::size_t mReceivedCount = 0;
    QTimer mPollTimer;
    std::chrono::steady_clock::time_point mLastPosted;
    std::chrono::steady_clock::time_point mPollUntil;
};
