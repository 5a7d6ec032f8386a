#include "ReridOdo/Core/TCPMidiServerThread.h"

#include "ReridOdo/Core/TCPMidiServer.h"

cTCPMidiServerThread::cTCPMidiServerThread(bool secure, cUserProfileManager* userProfileManager)
    : mSecure(secure), mUserProfileManager(userProfileManager)
{
    setObjectName(QStringLiteral("TCP MIDI Server"));
}

cTCPMidiServerThread::~cTCPMidiServerThread() = default;

void cTCPMidiServerThread::run()
{
    setPriority(QThread::NormalPriority);
    auto* server = new cTCPMidiServer(mSecure, mUserProfileManager);
    mServer.store(server);
    exec();
    mServer.store(nullptr);
    delete server;
}
