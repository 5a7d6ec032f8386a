#include "TVNet/QT/LostCommsReceiverController.h"

cLostCommsReceiverController::cLostCommsReceiverController(int periodMs)
    : cThreadController(QThread::LowestPriority), mWorker(new cLostCommsReceiverWorker(periodMs))
{
    connect(this, &cLostCommsReceiverController::ReceivedMessageSignal, mWorker,
            &cLostCommsReceiverWorker::ReceivedMessageSlot);
    connect(this, &cLostCommsReceiverController::NewUDPConnectionSignal, mWorker,
            &cLostCommsReceiverWorker::NewUDPConnectionSlot);
    connect(this, &cLostCommsReceiverController::ConnectionClosedSignal, mWorker,
            &cLostCommsReceiverWorker::ConnectionClosedSlot);
    connect(mWorker, &cLostCommsReceiverWorker::UnitLowTTLWarning, this,
            &cLostCommsReceiverController::UnitLowTTLWarning);
    SetThreadWorkerAndStartThread(mWorker);
}
