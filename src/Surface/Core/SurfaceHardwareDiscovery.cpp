#include "Surface/Core/SurfaceHardwareDiscovery.h"

#include "QZTCommon/QZTDefines.h"

#include <QSettings>

namespace
{
// Board identifiers of the models KS-2, KS-3, KC-1, KC-2 and KC-3; the KS-1's is '6'.
constexpr UBYTE BOARD_IDENTIFIERS[] = {'5', '3', 'V', 'U', 'S'};
constexpr UBYTE KS1_BOARD_IDENTIFIER = '6';
} // namespace

cSurfaceHardwareDiscovery::cSurfaceHardwareDiscovery(cUSBManager* usbManager) : cUSBDriverBase(usbManager)
{
    AddDriver(USB_PRIORITY, 0);
    USBStart();
    RemoveDriver();

    bool valid = false;
    const int unitType = QSettings().value(SETTINGS_CONSOLE_ID, SETTINGS_CONSOLE_ID_DEFAULT).toInt(&valid);
    // Only the surface models are accepted; anything else is the KS-1.
    if (valid && unitType >= UNIT_TYPE_KS2 && unitType <= UNIT_TYPE_KC3)
    {
        mBoardIdentifier = BOARD_IDENTIFIERS[unitType - UNIT_TYPE_KS2];
        SetUnitType(eUnitType(unitType));
    }
    else
    {
        mBoardIdentifier = KS1_BOARD_IDENTIFIER;
        SetUnitType(UNIT_TYPE_KS1);
    }
}
