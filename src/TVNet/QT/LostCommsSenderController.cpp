#include "TVNet/QT/LostCommsSenderController.h"

cLostCommsSenderController::cLostCommsSenderController(int periodMs)
    : cThreadController(QThread::HighPriority), mWorker(new cLostCommsSenderWorker(periodMs))
{
    connect(this, &cLostCommsSenderController::NewUDPConnectionSignal, mWorker,
            &cLostCommsSenderWorker::NewUDPConnectionSlot);
    connect(this, &cLostCommsSenderController::ConnectionClosedSignal, mWorker,
            &cLostCommsSenderWorker::ConnectionClosedSlot);
    SetThreadWorkerAndStartThread(mWorker);
}
