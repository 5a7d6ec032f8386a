#pragma once

#include "Common/Qt/ThreadController.h"
#include "TVNet/Core/TVNetTypes.h"

#include <QAbstractSocket>
#include <QHostAddress>
#include <string>

class cConnectionThreadWorkerBase;
class cTVNetMessage;

// The main-thread face of one object-network connection: owns its thread and
// forwards to the worker that lives there.
class cConnectionThreadControllerBase : public cThreadController
{
    Q_OBJECT

public:
    explicit cConnectionThreadControllerBase(QThread::Priority priority);

    void Start();
    void Quit();
    void Wait();

    UWORD GetConnectionID();
    void DontRegisterForLostComms();
    void SendNetworkMessage(const cTVNetMessage& message);
    void SendNetworkDatagramMessage(const cTVNetMessage& message);
    void SendNetworkDatagramMessage(unsigned char* data, unsigned short length);
    std::string GetHostName();
    std::string GetHostDescription();
    QHostAddress GetRemoteAddress();
    void SetHasLostComms(bool lostComms);
    bool WasSocketErrorReported();
    QAbstractSocket::SocketError GetSocketError();

signals:
    void ConnectionThreadDisconnected(UWORD ConnectionID);

protected:
    // Set by the derived constructor; deleted by the end of the thread.
    void SetWorker(cConnectionThreadWorkerBase* worker);

    cConnectionThreadWorkerBase* mWorker = nullptr;
};
