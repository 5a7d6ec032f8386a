#include "QZTCommon/ApplicationBase.h"

#include "Common/Qt/UnixSignalManager.h"
#include "QZTCommon/EventLogServer.h"
#include "QZTCommon/EventLoggerController.h"
#include "TVNet/Core/ActionTickDriver.h"
#include "TVNet/Core/SyscallThread.h"
#include "TVNet/Core/Trace.h"

cApplicationBase::cApplicationBase() : QObject(nullptr), mUnixSignalManager(new cUnixSignalManager(nullptr)) {}

cApplicationBase::~cApplicationBase()
{
    delete mActionTickDriver;
    delete mSyscallThread;
    delete mUnixSignalManager;
    delete mEventLogServer;
    delete mEventLoggerController;
}

cSurface* cApplicationBase::GetSurface()
{
    return nullptr;
}

void cApplicationBase::ReridodoConnectionCancelRequested() {}

void cApplicationBase::CreateActionTickDriver()
{
    mActionTickDriver = new cActionTickDriver(this);
}

void cApplicationBase::StartActionTicks()
{
    if (mActionTickDriver)
    {
        mActionTickDriver->StartTimer();
    }
}

void cApplicationBase::DeleteActionTickDriver()
{
    delete mActionTickDriver;
    mActionTickDriver = nullptr;
}

void cApplicationBase::CreateSyscallThread()
{
    mSyscallThread = new cSyscallThread();
}

void cApplicationBase::StartSyscall()
{
    if (mSyscallThread)
    {
        mSyscallThread->StartSyscall();
    }
}

void cApplicationBase::QuitSyscallAndWait()
{
    if (mSyscallThread)
    {
        mSyscallThread->QuitSyscallAndWait();
    }
}

void cApplicationBase::DeleteSyscallThread()
{
    delete mSyscallThread;
    mSyscallThread = nullptr;
}

void cApplicationBase::CreateEventLogServer()
{
    mEventLogServer = new cEventLogServer("Event Log Server");
}

void cApplicationBase::LinkEventLogServerToClient(const char* client)
{
    if (mEventLogServer)
    {
        mEventLogServer->LinkToClient(client);
    }
}

void cApplicationBase::DeleteEventLogServer()
{
    delete mEventLogServer;
    mEventLogServer = nullptr;
}

void cApplicationBase::SetEventLoggerController(cEventLoggerController* controller)
{
    if (mEventLoggerController)
    {
        TRACE_ERROR("EventLoggerController already set!");
        return;
    }
    mEventLoggerController = controller;
}

void cApplicationBase::DeleteLoggerController()
{
    delete mEventLoggerController;
    mEventLoggerController = nullptr;
}
