#include "TVNet/QT/ConnectionThreadControllerBase.h"

#include "TVNet/QT/ConnectionThreadWorkerBase.h"

cConnectionThreadControllerBase::cConnectionThreadControllerBase(QThread::Priority priority)
    : cThreadController(priority)
{
}

void cConnectionThreadControllerBase::SetWorker(cConnectionThreadWorkerBase* worker)
{
    mWorker = worker;
    connect(worker, &cConnectionThreadWorkerBase::ConnectionThreadDisconnected, this,
            &cConnectionThreadControllerBase::ConnectionThreadDisconnected);
}

void cConnectionThreadControllerBase::Start()
{
    SetThreadWorkerAndStartThread(mWorker);
}

void cConnectionThreadControllerBase::Quit()
{
    GetThread()->quit();
}

void cConnectionThreadControllerBase::Wait()
{
    GetThread()->wait();
}

UWORD cConnectionThreadControllerBase::GetConnectionID()
{
    return mWorker->GetConnectionID();
}

void cConnectionThreadControllerBase::DontRegisterForLostComms()
{
    mWorker->DontRegisterForLostComms();
}

void cConnectionThreadControllerBase::SendNetworkMessage(const cTVNetMessage& message)
{
    mWorker->SendNetworkMessage(message);
}

void cConnectionThreadControllerBase::SendNetworkDatagramMessage(const cTVNetMessage& message)
{
    mWorker->SendNetworkDatagramMessage(message);
}

void cConnectionThreadControllerBase::SendNetworkDatagramMessage(unsigned char* data, unsigned short length)
{
    mWorker->SendNetworkDatagramMessage(data, length);
}

std::string cConnectionThreadControllerBase::GetHostName()
{
    return mWorker->GetHostName();
}

std::string cConnectionThreadControllerBase::GetHostDescription()
{
    return mWorker->GetHostDescription();
}

QHostAddress cConnectionThreadControllerBase::GetRemoteAddress()
{
    return mWorker->GetRemoteAddress();
}

void cConnectionThreadControllerBase::SetHasLostComms(bool lostComms)
{
    mWorker->SetHasLostComms(lostComms);
}

bool cConnectionThreadControllerBase::WasSocketErrorReported()
{
    return mWorker->WasSocketErrorReported();
}

QAbstractSocket::SocketError cConnectionThreadControllerBase::GetSocketError()
{
    return mWorker->GetSocketError();
}
