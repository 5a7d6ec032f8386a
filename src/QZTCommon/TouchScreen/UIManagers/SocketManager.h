#pragma once

#include "QZTCommon/TouchScreen/UIManagers/Socket.h"

#include <QList>
#include <QObject>

class cAudioSendReceivePointManager;
class cVirtualSoundCheckRangeNetObject;

// Creates and owns every socket of the touch screen's model and finds them by
// location and direction. GUI thread.
// Not finished: the source pickers' value lists and the I/O port cards'
// socket-type client come with the processing forms and the option cards.
class cSocketManager : public QObject
{
    Q_OBJECT

public:
    // Neither argument is owned; both may be null in a model without a rack.
    cSocketManager(cAudioSendReceivePointManager* pointManager, const cVirtualSoundCheckRangeNetObject* range);
    ~cSocketManager() override;

    // The sockets of one location and direction, in socket order; empty for
    // a location without sockets in that direction.
    const QList<cSocket*>& GetSockets(cSocket::eSocketLocation location, cSocket::eDirection direction) const;
    QList<cSocket*> GetInputSockets(cSocket::eSocketLocation location) const;
    QList<cSocket*> GetOutputSockets(cSocket::eSocketLocation location) const;
    // Null for a key outside the lists.
    cSocket* GetSocket(cSocket::eDirection direction, cSocket::eSocketLocation location, int index) const;
    const QList<cSocket*>& GetAllSockets() const { return mAllSockets; }

    // A card of so many channels in I/O port 0 to 5 (5: the virtual sound
    // check inputs from first on): those sockets exist, the rest of a sized
    // port is out of range.
    void SetIOPortSizeAndAES(int port, int inputs, int outputs, int first, bool aes);
    // Marks the outputs [first, end) of one I/O port as virtual record sends
    // and clears every other port's.
    void SetVirtualRecordSends(UBYTE port, UBYTE first, UBYTE end, bool active);

public slots:
    void InputSocketTypeChanged(UBYTE PortNumber, UBYTE ChannelNumber, UBYTE SocketType);

private:
    template <typename tPointType>
    void Create(cSocket::eDirection direction, cSocket::eSocketLocation location, int count, tPointType type,
                int firstNumber, cSocket::eSocketType socketType);
    void SetExistsBelow(cSocket::eDirection direction, cSocket::eSocketLocation location, int first, int count,
                        int existing);
    static void SizeSockets(const QList<cSocket*>& sockets, int count, int first, bool aes);

    cAudioSendReceivePointManager* const mPointManager;
    const cVirtualSoundCheckRangeNetObject* const mRange;
    QList<cSocket*> mAllSockets;
    QList<cSocket*> mSockets[2][cSocket::NUMBER_OF_SOCKET_LOCATIONS];
};
