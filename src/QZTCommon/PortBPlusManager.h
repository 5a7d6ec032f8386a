#pragma once

#include "QZTCommon/OptionCardDriverBase.h"
#include "TVNet/Core/NetObject.h"

#include <memory>

class cUSBManager;
class cEthernetSwitchSetup;
class cPortBSocketType;
class cNonVolatileStorageManager;
class cQSnakeDeviceManager;
class cPortBPlusAESOptionCard;

// The I/O ports of a unit and the cards plugged into them.
//
// Not finished: it registers and answers the card identifiers of the offline
// unit from the settings ("Setup/MixRackOptionCards" for the rack's ports,
// "Setup/SurfaceOptionCards" for the surface's), and tells them to the touch
// screen's card models as the unit's option card discovery object; no
// hardware is read, so there is no hardware failure and the link mask is 0. The card drivers and
// their network objects come with the option cards.
class cPortBPlusManager : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;
    static constexpr UBYTE NO_CARD = 0;
    static constexpr UWORD CARD_ID_PARAMETER = PARAMETER_BASE + 0;

    cPortBPlusManager(cUSBManager* usbManager, UBYTE ports, UBYTE firstSlot, UBYTE value1, UBYTE value2, UBYTE value3,
                      UBYTE value4, UBYTE value5, UBYTE value6, UBYTE value7, UBYTE value8, UBYTE value9,
                      const char* name, cEthernetSwitchSetup* ethernetSwitch, cPortBSocketType** socketTypes);
    ~cPortBPlusManager() override;

    // The ids are the unit's hardware: nobody sets them.
    void EntrypointMessage(cTVNetMessage& message) override;
    // A subscriber of the ids gets every port's: [count, then per port its
    // global port index and card id].
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    int GetHardwareFailure() const { return 0; }
    // The card in the port; NO_CARD, with a trace, for a port the unit does not have.
    UBYTE GetCardID(UBYTE port) const;
    UBYTE GetLinkMaskByte() const { return 0; }
    UBYTE GetNumberOfPorts() const { return mNumberOfPorts; }
    UBYTE GetFirstSlot() const { return mFirstSlot; }
    void SetRecallFilter(UBYTE, bool) {}
    // The network objects of the cards in the ports; a second call makes none.
    void CreateNetObjects(cNonVolatileStorageManager& storage, cQSnakeDeviceManager** deviceManagers);
    cPortBPlusAESOptionCard* GetAESOptionCard(UBYTE port) const;

    // The driver of the card in a port; none until a card driver is set, and
    // none for a port the unit does not have. The manager owns the drivers.
    cOptionCardDriverBase* GetOptionCardDriver(UBYTE port) const;
    void SetOptionCardDriver(UBYTE port, std::unique_ptr<cOptionCardDriverBase> driver);

private:
    static constexpr int MAX_PORTS = 3;

    UBYTE mNumberOfPorts;
    UBYTE mFirstSlot;
    std::unique_ptr<cOptionCardDriverBase> mOptionCardDrivers[MAX_PORTS];
    std::unique_ptr<cPortBPlusAESOptionCard> mAESOptionCards[MAX_PORTS];
};
