#pragma once

#include "QZTCommon/AudioSource.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioReceivePointParent.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendPointParent.h"

#include <QObject>
#include <QString>

class cAudioReceivePoint;
class cAudioSendPoint;
class cAudioSendReceivePointManager;
class cVirtualSoundCheckRangeNetObject;

// One input or output socket of the surface, the rack, an I/O port, an
// expander link, USB, the rack's main gigabit link or virtual sound check.
// Sockets at the rack's own locations own their patch point; surface sockets
// reach the rack as channels of the gigabit link and own none. GUI thread.
// Not finished: the polarity, phantom power and PMX stereo link drivers, the
// digital input and output object names, the assignment description
// and the option-card questions (without a card model every I/O port counts as
// an expander or network card) come with the I/O screens.
class cSocket : public QObject, public cAudioReceivePointParent, public cAudioSendPointParent
{
    Q_OBJECT
    Q_PROPERTY(QString Name READ GetName CONSTANT)
    Q_PROPERTY(int SocketIndex READ GetSocketIndex CONSTANT)
    Q_PROPERTY(bool IsInput READ IsInput CONSTANT)
    Q_PROPERTY(bool Assigned READ Assigned NOTIFY AssignedChanged)
    Q_PROPERTY(eSocketType SocketType READ GetSocketType WRITE SetSocketType NOTIFY SocketTypeChanged)
    Q_PROPERTY(bool HasPreamp READ HasPreamp NOTIFY HasPreampChanged)
    Q_PROPERTY(bool Exists READ Exists WRITE setExists NOTIFY ExistsChanged)
    Q_PROPERTY(bool OtherTypeFitted READ IsOtherTypeFitted WRITE setOtherTypeFitted NOTIFY OtherTypeFittedChanged)
    Q_PROPERTY(eQSnakeSlotType SlotType READ GetSlotType WRITE setSlotType NOTIFY SlotTypeChanged)
    Q_PROPERTY(bool SocketOutOfRange READ IsSocketOutOfRange WRITE setSocketOutOfRange NOTIFY SocketOutOfRangeChanged)
    Q_PROPERTY(bool virtualInputActive READ virtualInputActive NOTIFY virtualInputActiveChanged)
    Q_PROPERTY(bool virtualRecordSendActive READ IsVirtualRecordSendActive WRITE setVirtualRecordSendActive NOTIFY
                   virtualRecordSendActiveChanged)

public:
    enum eDirection : int
    {
        Input = 0,
        Output = 1,
    };
    Q_ENUM(eDirection)

    enum eSocketType : int
    {
        SOCKET_XLR = 0,
        SOCKET_AES = 1,
        SOCKET_USB = 2,
    };
    Q_ENUM(eSocketType)

    enum eQSnakeSlotType : int
    {
        QSnakeInputSlot = 0,
        QSnakeOutputSlot = 1,
        QSnake1608Slot = 2,
        QSnake1604Slot = 3,
        QSnake012Slot = 4,
        QSnakeHX4816Slot = 5,
        QSnakeEmptySlot = 6,
    };
    Q_ENUM(eQSnakeSlotType)

    enum eSocketLocation : int
    {
        LOC_SURFACE_LOCAL = 0,
        LOC_SURFACE_HEADPHONES = 1,
        LOC_SURFACE_Q_SNAKE = 2,
        LOC_SURFACE_IO_PORT_A = 3,
        LOC_SURFACE_IO_PORT_B = 4,
        LOC_MIXRACK_LOCAL = 5,
        LOC_MIXRACK_Q_SNAKE_12 = 6,
        LOC_MIXRACK_Q_SNAKE_34 = 7,
        LOC_MIXRACK_PMX = 8,
        LOC_MIXRACK_IO_PORT_A = 9,
        LOC_MIXRACK_IO_PORT_B = 10,
        LOC_MIXRACK_IO_PORT_C = 11,
        LOC_SURFACE_USB = 12,
        LOC_MIXRACK_GVNX_MAIN = 13,
        LOC_VIRTUAL_SOUND_CHECK = 14,
        NUMBER_OF_SOCKET_LOCATIONS = 15,
    };
    Q_ENUM(eSocketLocation)

    // An input socket, fed from the send point (type, number), or an output
    // socket, feeding the receive point (type, number). The point manager and
    // the range are not owned; either may be null in a model without a rack.
    cSocket(eAudioSourceType type, int number, eSocketLocation location, int index, eSocketType socketType,
            cAudioSendReceivePointManager* pointManager, const cVirtualSoundCheckRangeNetObject* range);
    cSocket(eAudioTargetType type, int number, eSocketLocation location, int index, eSocketType socketType,
            cAudioSendReceivePointManager* pointManager, const cVirtualSoundCheckRangeNetObject* range);
    ~cSocket() override;

    static int GetNumberOfSockets(eDirection direction, eSocketLocation location);
    // A socket there owns a point of the rack's patch.
    static bool IsLocationReal(eSocketLocation location);
    static bool IsIOPortLocation(eSocketLocation location);
    // I/O ports 0 to 2 are the rack's, 3 and 4 the surface's, 5 the virtual
    // sound check range.
    static UBYTE LocationToIOPort(eSocketLocation location);
    static eSocketLocation IOPortToLocation(UBYTE port);
    static QString GenerateDescription(eSocketLocation location, bool isInput);

    const QString& GetName() const { return mName; }
    const QString& GetDescription() const { return mDescription; }
    int GetSocketIndex() const { return mIndex; }
    int GetNumber() const { return mNumber; }
    bool IsInput() const { return mIsInput; }
    eDirection GetDirection() const { return mIsInput ? Input : Output; }
    eSocketLocation GetLocation() const { return mLocation; }
    eSocketType GetSocketType() const { return mSocketType; }
    bool Exists() const { return mExists; }
    bool IsOtherTypeFitted() const { return mOtherTypeFitted; }
    eQSnakeSlotType GetSlotType() const { return mSlotType; }
    bool IsSocketOutOfRange() const { return mSocketOutOfRange; }
    bool IsVirtualRecordSendActive() const { return mVirtualRecordSendActive; }

    bool HasPreamp() const;
    // The engine object of the preamp that feeds a mic input; empty where
    // the socket can have none.
    const QString& GetPreampName() const { return mPreampName; }
    bool CouldHavePreamp() const;
    bool IsQSnakeSocket() const;
    bool virtualInputActive() const;

    // The socket's own point, or the manager's null point of that side.
    cAudioSendPoint* GetSendPoint() const;
    cAudioReceivePoint* GetReceivePoint() const;
    bool Assigned() const;

    // The channel type an I/O port card reports for this channel: 2 and 3
    // carry a preamp.
    void SetInputSocketType(UBYTE type);

    QString GetPointParentName() const override { return mName; }
    void ReceivePointUpdated() override;
    void SendPointUpdated() override;

public slots:
    void SetSocketType(eSocketType type);
    // An expander device behind the socket's slot came or went; cardId is the
    // code of the slot's card, 0 when absent.
    void QSnakeDeviceChanged(bool present, int cardId);
    void setExists(bool exists);
    void setOtherTypeFitted(bool fitted);
    void setSlotType(eQSnakeSlotType type);
    void setSocketOutOfRange(bool outOfRange);
    void setVirtualRecordSendActive(bool active);

signals:
    void SocketAudioChanged();
    void AssignedChanged(bool Assigned);
    void HasPreampChanged();
    void SocketTypeChanged();
    void ExistsChanged(bool Exists);
    void OtherTypeFittedChanged(bool Fitted);
    void SlotTypeChanged(eQSnakeSlotType SlotType);
    void SocketOutOfRangeChanged(bool OutOfRange);
    void virtualInputActiveChanged();
    void virtualRecordSendActiveChanged(bool Active);

private:
    cSocket(bool isInput, int pointType, int number, eSocketLocation location, int index, eSocketType socketType,
            cAudioSendReceivePointManager* pointManager, const cVirtualSoundCheckRangeNetObject* range);
    bool IsLocalMicInput() const;
    bool IsPreampCapable() const;
    void CreatePreampName();

    const bool mIsInput;
    const int mPointType;
    const int mNumber;
    const eSocketLocation mLocation;
    const int mIndex;
    cAudioSendReceivePointManager* const mPointManager;
    const cVirtualSoundCheckRangeNetObject* const mRange;
    QString mDescription;
    QString mName;
    QString mPreampName;
    eSocketType mSocketType;
    bool mExists = true;
    bool mOtherTypeFitted = false;
    eQSnakeSlotType mSlotType = QSnakeEmptySlot;
    bool mSocketOutOfRange = false;
    bool mVirtualRecordSendActive = false;
    UBYTE mInputSocketType = 0;
};
