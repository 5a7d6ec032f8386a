#include "ReridOdo/Core/TCPMidiServerThread.h"

cTCPMidiServerThread::cTCPMidiServerThread(bool secure, cUserProfileManager* userProfileManager)
    : mSecure(secure), mUserProfileManager(userProfileManager)
{
    setObjectName(QStringLiteral("TCP MIDI Server"));
}

cTCPMidiServerThread::~cTCPMidiServerThread() = default;

void cTCPMidiServerThread::run()
{
    exec();
}
