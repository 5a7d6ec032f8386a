#include "QZTCommon/PortBPlusManager.h"

#include "QZTCommon/PortBPlusAESOptionCard.h"
#include "QZTCommon/QZTDefines.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Syscall.h"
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

void cPortBPlusManager::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod == CARD_ID_PARAMETER)
    {
        TRACE_ERROR("Option Card ID cannot be set");
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cPortBPlusManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (sourceMethod != CARD_ID_PARAMETER)
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    PrepareSyncReply(mReplyMessage, connectionId, handle, method, UWORD(1 + 2 * mNumberOfPorts));
    mReplyMessage.mSource = mHandle;
    mReplyMessage.SetDataBufferUBYTE(mNumberOfPorts, 0);
    for (UBYTE port = 0; port < mNumberOfPorts; ++port)
    {
        mReplyMessage.SetDataBufferUBYTE(UBYTE(mFirstSlot + port), UWORD(1 + 2 * port));
        mReplyMessage.SetDataBufferUBYTE(GetCardID(port), UWORD(2 + 2 * port));
    }
    SyscallSendMessage(mReplyMessage);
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
    // The rack's ports come first.
    const QString& key = mFirstSlot == 0 ? SETTINGS_MIX_RACK_OPTION_CARDS : SETTINGS_SURFACE_OPTION_CARDS;
    const QStringList cards = QSettings().value(key).toStringList();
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
