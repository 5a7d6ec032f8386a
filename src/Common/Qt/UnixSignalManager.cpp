#include "Common/Qt/UnixSignalManager.h"

#include "TVNet/Core/Trace.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

int cUnixSignalManager::SignalFileDescriptor[2] = {-1, -1};

cUnixSignalManager::cUnixSignalManager(QObject* parent) : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, SignalFileDescriptor) != 0)
    {
        TRACE_ERROR("Couldn't create signal socketpair");
        return;
    }
    mNotifier = new QSocketNotifier(SignalFileDescriptor[1], QSocketNotifier::Read, this);
    connect(mNotifier, &QSocketNotifier::activated, this, &cUnixSignalManager::HandleSigInt);
}

cUnixSignalManager::~cUnixSignalManager()
{
    delete mNotifier;
}

int cUnixSignalManager::SetUpUnixHandler()
{
    struct sigaction action = {};
    action.sa_handler = &cUnixSignalManager::UnixSignalHandler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    for (int signalNumber : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1})
    {
        if (::sigaction(signalNumber, &action, nullptr) != 0)
        {
            TRACE_ERROR("Error setting up unix signal handler");
            return 1;
        }
    }
    return 0;
}

void cUnixSignalManager::UnixSignalHandler(int signalNumber)
{
    if (signalNumber == SIGUSR1)
    {
        return;
    }
    // Nothing else is safe here; a full pipe only loses a repeated quit.
    [[maybe_unused]] const ssize_t written = ::write(SignalFileDescriptor[0], &signalNumber, sizeof(signalNumber));
}

void cUnixSignalManager::HandleSigInt()
{
    mNotifier->setEnabled(false);
    int signalNumber = 0;
    [[maybe_unused]] const ssize_t got = ::read(SignalFileDescriptor[1], &signalNumber, sizeof(signalNumber));
    QCoreApplication::quit();
    mNotifier->setEnabled(true);
}
