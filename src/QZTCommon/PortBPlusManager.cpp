#include "QZTCommon/PortBPlusManager.h"

#include "QZTCommon/PortBPlusAESOptionCard.h"
#include "QZTCommon/QZTDefines.h"
#include "TVNet/Core/Trace.h"

#include <QSettings>
#include <QStringList>

cPortBPlusManager::cPortBPlusManager(cUSBManager*, UBYTE ports, UBYTE firstSlot, UBYTE, UBYTE, UBYTE, UBYTE, UBYTE,
                                     UBYTE, UBYTE, UBYTE, UBYTE, const char* name, cEthernetSwitchSetup*,
                                     cPortBSocketType**)
    : cNetObject(name, NUMBER_OF_PARAMETERS), mNumberOfPorts(ports), mFirstSlot(firstSlot)
{
}

cPortBPlusManager::~cPortBPlusManager()
{
    Unregister();
}

void cPortBPlusManager::CreateNetObjects(cNonVolatileStorageManager& /*storage*/,
                                         cQSnakeDeviceManager** /*deviceManagers*/)
{
    for (UBYTE port = 0; port < mNumberOfPorts && port < MAX_PORTS; ++port)
    {
        const UBYTE card = GetCardID(port);
        if (!mAESOptionCards[port] && cPortBPlusAESOptionCard::IsAESCard(card))
        {
            mAESOptionCards[port] = std::make_unique<cPortBPlusAESOptionCard>(mFirstSlot + port + 1, card);
        }
    }
}

cPortBPlusAESOptionCard* cPortBPlusManager::GetAESOptionCard(UBYTE port) const
{
    return port < mNumberOfPorts && port < MAX_PORTS ? mAESOptionCards[port].get() : nullptr;
}

UBYTE cPortBPlusManager::GetCardID(UBYTE port) const
{
    if (port >= mNumberOfPorts)
    {
        TRACE_ERROR("%s: no I/O port %d", GetName(), port);
        return NO_CARD;
    }
    const QStringList cards = QSettings().value(SETTINGS_SURFACE_OPTION_CARDS).toStringList();
    if (port >= cards.size())
    {
        return NO_CARD;
    }
    bool valid = false;
    const uint card = cards.at(port).trimmed().toUInt(&valid, 16);
    if (!valid || card > 0xFF)
    {
        TRACE_ERROR("%s: card identifier \"%s\" of I/O port %d dropped", GetName(), qPrintable(cards.at(port)), port);
        return NO_CARD;
    }
    return UBYTE(card);
}

cOptionCardDriverBase* cPortBPlusManager::GetOptionCardDriver(UBYTE port) const
{
    return port < mNumberOfPorts && port < MAX_PORTS ? mOptionCardDrivers[port].get() : nullptr;
}

void cPortBPlusManager::SetOptionCardDriver(UBYTE port, std::unique_ptr<cOptionCardDriverBase> driver)
{
    if (port >= mNumberOfPorts || port >= MAX_PORTS)
    {
        TRACE_ERROR("%s: no I/O port %d", GetName(), port);
        return;
    }
    mOptionCardDrivers[port] = std::move(driver);
}
