#pragma once

#include <QThread>
#include <atomic>

class cTCPMidiServer;
class cUserProfileManager;

// The thread of the MIDI-over-TCP server: it creates the server, runs its
// event loop until quit and deletes the server.
class cTCPMidiServerThread : public QThread
{
    Q_OBJECT

public:
    cTCPMidiServerThread(bool secure, cUserProfileManager* userProfileManager);
    ~cTCPMidiServerThread() override;

    bool IsSecure() const { return mSecure; }
    cUserProfileManager* GetUserProfileManager() const { return mUserProfileManager; }
    // The server while the thread runs; only for use on the server thread.
    cTCPMidiServer* GetServer() const { return mServer.load(); }

protected:
    void run() override;

private:
    bool mSecure;
    cUserProfileManager* mUserProfileManager;
    std::atomic<cTCPMidiServer*> mServer{nullptr};
};
