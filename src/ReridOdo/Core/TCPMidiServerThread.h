#pragma once

#include <QThread>

class cUserProfileManager;

// The thread of the MIDI-over-TCP server.
//
// Not finished: the thread runs an empty event loop and opens no listener;
// the server comes with MIDI over TCP.
class cTCPMidiServerThread : public QThread
{
    Q_OBJECT

public:
    cTCPMidiServerThread(bool secure, cUserProfileManager* userProfileManager);
    ~cTCPMidiServerThread() override;

    bool IsSecure() const { return mSecure; }
    cUserProfileManager* GetUserProfileManager() const { return mUserProfileManager; }

protected:
    void run() override;

private:
    bool mSecure;
    cUserProfileManager* mUserProfileManager;
};
