#pragma once

#include "QZTCommon/AudioSource.h"
#include "QZTCommon/GigaVNXConnection.h"
#include "TVNet/Core/NetObject.h"
#include "TVNet/Core/TVNetTypes.h"

#include <vector>

class cQSnakeStatusManagerParent;

// One expander position's status as its link reports it. The manager starts
// every position absent with product type NO_AUDIO_RACK.
struct sQSnakeDeviceStatus
{
    static constexpr int MAX_CARDS = 4;

    bool mPresent = false;
    UBYTE mBoardId = 0xFF;
    UBYTE mUpdateState = 0;
    bool mLocked = false;
    bool mPSU1Good = false;
    bool mPSU2Good = false;
    bool mLinkAUp = false;
    bool mLinkBUp = false;
    // The I/O card code of each slot.
    UBYTE mCardID[MAX_CARDS] = {};
    bool mThruMode = false;
    UBYTE mAdditionalStatus = 0;
    bool mRedundantMode = false;
    // The first input and output socket of the link the device's sockets take.
    UBYTE mInputOffset = 0;
    UBYTE mOutputOffset = 0;
    UBYTE mProductType = 0;
};

struct sAudioRackDevice;

// The status of the ten device positions of one expander link, taken from the
// link's network object. Field changes reach the virtual hooks; a change that
// moves sockets (presence, cards, additional status, redundancy) is wrapped in
// the parent's and the hooks' changing and changed calls.
class cQSnakeStatusManager : public cNetObject
{
public:
    enum eQSnakeLocation
    {
        MIXRACK_QSNAKE = 0,
        MIXRACK_PORTB_1 = 1,
        MIXRACK_PORTB_2 = 2,
        MIXRACK_PORTB_3 = 3,
        SURFACE_QSNAKE = 4,
        SURFACE_PORTB_1 = 5,
        SURFACE_PORTB_2 = 6,
    };

    // Positions 2k and 2k + 1 are the primary and secondary of pair k; 8 and
    // 9 are the hubs.
    enum eQSnakeDevice
    {
        QSNAKE_DEVICE_0 = 0,
        QSNAKE_HUB_1 = 8,
        QSNAKE_HUB_2 = 9,
        NO_QSNAKE_DEVICE = 10,
    };

    static constexpr UWORD NUMBER_OF_PARAMETERS = 10;
    static constexpr int NUMBER_OF_DEVICES = 10;
    static constexpr UWORD FIRST_DEVICE_STATUS_METHOD = 0x1000;
    static constexpr UWORD FIRST_LINK_STATUS_METHOD = 0x1015;
    static constexpr int DEVICE_STATUS_MESSAGE_LENGTH = 32;

    // What the surface's gigabit port is plugged into, shared by every status manager.
    static eGigaVNXConnection GigaVNXConnection;

    static bool IsMixrackQSnakeLocation(eQSnakeLocation location) { return location <= MIXRACK_PORTB_3; }
    static bool IsSurfaceQSnakeLocation(eQSnakeLocation location)
    {
        return location >= SURFACE_QSNAKE && location <= SURFACE_PORTB_2;
    }

    // The kind of expander unit; NO_AUDIO_RACK for an empty position.
    enum eAudioRackProductType
    {
        EX32 = 0,
        EX168 = 1,
        EX164 = 2,
        EX_HUB = 3,
        HX4816 = 4,
        EX012 = 5,
        Y1608 = 6,
        Y1604 = 7,
        YSTAR = 8,
        NO_AUDIO_RACK = 9,
    };

    // Device-table queries; 0 for an empty position or an unknown type.
    static UBYTE GetNumberOfCards(eAudioRackProductType type);
    static UBYTE GetNumberOfInputsPerCard(eAudioRackProductType type);
    static bool CardHasDigitalAssistance(UBYTE cardID);
    // The device-table row of a product type; null for none or an unknown type.
    static const sAudioRackDevice* GetAudioRackDevice(eAudioRackProductType type);
    // Whether the unit has sockets of its own (hubs and star units pass theirs on).
    static bool HasLocalIO(eAudioRackProductType type);
    static UBYTE GetQSnakeDeviceIDFromDevice(eQSnakeDevice device);
    static eQSnakeDevice GetQSnakeDeviceFromDeviceID(UBYTE id);

    cQSnakeStatusManager(cQSnakeStatusManagerParent* parent, eQSnakeLocation location, const char* name,
                         UWORD numberOfParameters);
    ~cQSnakeStatusManager() override;

    // Subscribes the ten device positions to the named link network object.
    void CreateAssignments(const char* linkDriverName);

    void EntrypointMessage(cTVNetMessage& message) override;

    // The product type of a present device, NO_AUDIO_RACK otherwise.
    eAudioRackProductType GetAudioRackProductType(UBYTE device) const;
    // The record of one position; device 0's for a position out of range.
    const sQSnakeDeviceStatus& GetDeviceStatus(UBYTE device) const;

    // Whether a patch source is a socket of the expanders at a location; the
    // surface's own sockets are numbered as on its gigabit port.
    static bool IsAudioSourcedFromQSnakeLocation(eQSnakeLocation location, const sAudioSource& source);

    // A device at this location changed: the parent hears that it is
    // changing, then that it changed.
    void ReportDeviceStatus(sQSnakeDeviceStatus& status);

    // Whether the source's port lies on an analogue (digital) input card of a
    // connected expander. Not finished: no card is known until the expander
    // links report them; tests set them.
    bool IsAnalogueInputCard(const sAudioSource& source) const;
    bool IsDigitalInputCard(const sAudioSource& source) const;
    void SetInputCard(const sAudioSource& source, bool analogue, bool digital);

    cQSnakeStatusManagerParent* GetParent() const { return mParent; }
    eQSnakeLocation GetLocation() const { return mLocation; }
    const char* GetLinkDriverName() const { return mLinkDriverName; }

protected:
    // Called on the dispatcher thread after the field of that device changed.
    virtual void InformPresentChanged(UBYTE) {}
    virtual void InformBoardIdChanged(UBYTE) {}
    virtual void InformUpdateStateChanged(UBYTE) {}
    virtual void InformLockedChanged(UBYTE) {}
    virtual void InformPSU1GoodChanged(UBYTE) {}
    virtual void InformPSU2GoodChanged(UBYTE) {}
    virtual void InformLinkAChanged(UBYTE) {}
    virtual void InformLinkBChanged(UBYTE) {}
    virtual void InformIOCardsChanged(UBYTE) {}
    virtual void InformThruModeChanged(UBYTE) {}
    virtual void InformAdditionalStatusChanged(UBYTE) {}
    virtual void InformRedundantModeChanged(UBYTE) {}
    // Around a change that moves sockets: the record still holds the old
    // values in the first call and the new ones in the second.
    virtual void InformStatusChanging(UBYTE) {}
    virtual void InformStatusChanged(UBYTE) {}

private:
    void DeviceStatusMessageRecieved(UBYTE device, const cTVNetMessage& message);

    cQSnakeStatusManagerParent* mParent;
    eQSnakeLocation mLocation;
    char mLinkDriverName[MAX_OBJECT_NAME_LENGTH + 1] = {};
    sQSnakeDeviceStatus mDevices[NUMBER_OF_DEVICES];
    struct sInputCard
    {
        sAudioSource mSource;
        bool mAnalogue;
        bool mDigital;
    };
    std::vector<sInputCard> mInputCards;
};

using eQSnakeLocation = cQSnakeStatusManager::eQSnakeLocation;

using eQSnakeDevice = cQSnakeStatusManager::eQSnakeDevice;

// One row of the expander device table.
struct sAudioRackDevice
{
    UBYTE mBoardId;
    const char* mName;
    UBYTE mNumberOfIOCards;
    UBYTE mInputs;
    UBYTE mOutputs;
    cQSnakeStatusManager::eAudioRackProductType mProductType;
};
