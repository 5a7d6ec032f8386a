#include "TVNet/QT/ServerConnectionThreadController.h"

#include "TVNet/QT/ServerConnectionThreadWorker.h"

cServerConnectionThreadController::cServerConnectionThreadController(UWORD connectionId, qintptr socketDescriptor)
    : cConnectionThreadControllerBase(QThread::NormalPriority)
{
    SetWorker(new cServerConnectionThreadWorker(connectionId, socketDescriptor));
}
