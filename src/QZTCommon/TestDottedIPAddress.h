#pragma once

#include <QObject>
#include <atomic>

class QTcpSocket;

// Tells whether a unit accepts an object-network connection at a dotted IPv4
// address. Runs in the main thread's event loop whatever thread creates it; the
// caller polls mFinished and then reads mReachable and deletes the test.
class cTestDottedIPAddress : public QObject
{
    Q_OBJECT

public:
    static constexpr int ADDRESS_SIZE = 16;
    static constexpr quint16 OBJECT_NETWORK_PORT = 51321;
    static constexpr int TIME_OUT_MS = 4000;

    cTestDottedIPAddress(const char* address, QObject* parent);

    // Written in the main thread, read by the caller in its own.
    std::atomic<bool> mFinished{false};
    std::atomic<bool> mReachable{false};

signals:
    void StartSignal();

private slots:
    void AbortTcpPing();
    void TcpPingConnected();
    void TcpPingDisconnected();
    void Start();

private:
    QTcpSocket* mSocket = nullptr;
    char mAddress[ADDRESS_SIZE] = {};
};
