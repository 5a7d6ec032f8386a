#include "TVNet/QT/ClientConnectionThreadController.h"

#include "TVNet/QT/ClientConnectionThreadWorker.h"

cClientConnectionThreadController::cClientConnectionThreadController(UWORD connectionId, const std::string& hostName)
    : cConnectionThreadControllerBase(QThread::LowPriority),
      mClientWorker(new cClientConnectionThreadWorker(connectionId, hostName))
{
    SetWorker(mClientWorker);
    connect(mClientWorker, &cClientConnectionThreadWorker::ConnectionAttemptFinished, this,
            &cClientConnectionThreadController::ConnectionAttemptFinished, Qt::DirectConnection);
}

bool cClientConnectionThreadController::IsSocketConnected()
{
    return mClientWorker->IsSocketConnected();
}

void cClientConnectionThreadController::WaitForSocketAttemptingConnection()
{
    mClientWorker->WaitForSocketAttemptingConnection();
}

int cClientConnectionThreadController::GetSocketErrorValue()
{
    return mClientWorker->GetSocketErrorValue();
}

bool cClientConnectionThreadController::DidHostNameResolve()
{
    return mClientWorker->DidHostNameResolve();
}

void cClientConnectionThreadController::AbortPendingConnectionAttempt()
{
    emit mClientWorker->AbortPendingConnectionAttemptRequested();
}
