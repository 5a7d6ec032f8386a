#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <QTcpServer>

class cSocketMIDISendReceiver;
class cUserProfileManager;

// Plain MIDI over TCP: up to four clients, each a MIDI port of its own. A
// secured server does not listen at all.
class cTCPMidiServer : public QTcpServer
{
    Q_OBJECT

public:
    static constexpr quint16 PORT = 51325;
    static constexpr UBYTE NUMBER_OF_CONNECTIONS = 4;

    cTCPMidiServer(bool secure, cUserProfileManager* userProfileManager);
    ~cTCPMidiServer() override;

    // Deletes the finished connections, then the first free slot, or
    // NUMBER_OF_CONNECTIONS when all are busy.
    UBYTE GetNextSpareConnection();
    cSocketMIDISendReceiver* GetConnection(UBYTE slot) const;
    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    bool mSecure;
    cUserProfileManager* mUserProfileManager;
    cSocketMIDISendReceiver* mConnections[NUMBER_OF_CONNECTIONS] = {};
};
