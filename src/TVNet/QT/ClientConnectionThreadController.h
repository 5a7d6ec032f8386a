#pragma once

#include "TVNet/QT/ConnectionThreadControllerBase.h"

class cClientConnectionThreadWorker;

// An outgoing connection; its thread runs at low priority.
class cClientConnectionThreadController : public cConnectionThreadControllerBase
{
    Q_OBJECT

public:
    cClientConnectionThreadController(UWORD connectionId, const std::string& hostName);
    ~cClientConnectionThreadController() override;

    bool IsSocketConnected();
    // Returns once the attempt has connected, failed, timed out or been aborted.
    void WaitForSocketAttemptingConnection();
    int GetSocketErrorValue();
    bool DidHostNameResolve();
    void AbortPendingConnectionAttempt();

signals:
    // From the connection's thread, once the attempt has connected, failed,
    // timed out or been aborted.
    void ConnectionAttemptFinished();

private:
    cClientConnectionThreadWorker* mClientWorker;
};
