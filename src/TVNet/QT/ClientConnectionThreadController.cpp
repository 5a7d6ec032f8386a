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

// The worker reports the end of an attempt through this class's own signal,
// directly from its thread, up to the moment that thread ends: it has to end
// before this part of the object goes, not in the base's destructor.
cClientConnectionThreadController::~cClientConnectionThreadController()
{
    Quit();
    Wait();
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
