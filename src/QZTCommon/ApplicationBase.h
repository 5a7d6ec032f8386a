#pragma once

#include "QZTCommon/QSnakeStatusManagerParent.h"
#include "TVNet/Core/ActionTickParent.h"

#include <QObject>

class cActionTickDriver;
class cEventLogServer;
class cEventLoggerController;
class cSurface;
class cSyscallThread;
class cUnixSignalManager;

// The process-wide machinery every unit's application owns: the dispatcher
// thread, the action-tick driver, the unix signal manager and the event log
// server and logger controller. The application creates, starts and deletes
// them in a fixed order; each operation does nothing when its object is absent.
class cApplicationBase : public QObject, public cActionTickParent, public cQSnakeStatusManagerParent
{
    Q_OBJECT

public:
    cApplicationBase();
    ~cApplicationBase() override;

    virtual cSurface* GetSurface();
    virtual void ReridodoConnectionCancelRequested();

    void CreateActionTickDriver();
    void StartActionTicks();
    void DeleteActionTickDriver();

    void CreateSyscallThread();
    void StartSyscall();
    // Blocks until the dispatcher thread has finished; the thread object stays.
    void QuitSyscallAndWait();
    void DeleteSyscallThread();

    void CreateEventLogServer();
    void LinkEventLogServerToClient(const char* client);
    void DeleteEventLogServer();

    // Takes ownership of the first controller only.
    void SetEventLoggerController(cEventLoggerController* controller);
    void DeleteLoggerController();

signals:
    void VgaHotPlugStartSignal();
    void VgaHotPlugCompleteSignal();

protected:
    cActionTickDriver* mActionTickDriver = nullptr;
    cSyscallThread* mSyscallThread = nullptr;
    cEventLogServer* mEventLogServer = nullptr;
    cEventLoggerController* mEventLoggerController = nullptr;
    cUnixSignalManager* mUnixSignalManager = nullptr;
};
