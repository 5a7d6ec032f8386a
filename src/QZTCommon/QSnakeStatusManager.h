#pragma once

#include "QZTCommon/AudioSource.h"
#include "QZTCommon/GigaVNXConnection.h"
#include "TVNet/Core/NetObject.h"
#include "TVNet/Core/TVNetTypes.h"

#include <vector>

class cQSnakeStatusManagerParent;
struct sQSnakeDeviceStatus;

// The status of the expanders on one expander link.
//
// Not finished: it registers, knows its location, parent and device count,
// notes the link driver it was linked to and passes a device status on to its
// parent; reading the device status from the link comes with the expander
// links.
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

    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;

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

    cQSnakeStatusManager(cQSnakeStatusManagerParent* parent, eQSnakeLocation location, const char* name, UWORD devices);
    ~cQSnakeStatusManager() override;

    // Links the manager to the named expander link driver.
    void CreateAssignments(const char* linkDriverName);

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
    UWORD GetNumberOfDevices() const { return mNumberOfDevices; }
    const char* GetLinkDriverName() const { return mLinkDriverName; }

private:
    cQSnakeStatusManagerParent* mParent;
    eQSnakeLocation mLocation;
    UWORD mNumberOfDevices;
    char mLinkDriverName[MAX_OBJECT_NAME_LENGTH + 1] = {};
    struct sInputCard
    {
        sAudioSource mSource;
        bool mAnalogue;
        bool mDigital;
    };
    std::vector<sInputCard> mInputCards;
};

using eQSnakeLocation = cQSnakeStatusManager::eQSnakeLocation;

// One expander's status: its product type, one identifier per card and the
// offset the channel mapper adds to its input numbers.
struct sQSnakeDeviceStatus
{
    static constexpr int MAX_CARDS = 6;

    UBYTE mProductType = 0;
    UBYTE mCardID[MAX_CARDS] = {};
    UBYTE mInputOffset = 0;
};
