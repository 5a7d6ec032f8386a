#include "QZTCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"

#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/TVNetMessage.h"

#include <QMetaObject>

namespace
{
constexpr const char* BANK_SWITCHER_NAME = "Bank Switcher Manager";
constexpr UWORD NUMBER_OF_PARAMETERS = 4;
constexpr UWORD SELECTION_BYTES = 3;

struct sBankSwitcherLink
{
    UWORD mSource;
    UWORD mDestination;
    bool mBidirect;
};

constexpr sBankSwitcherLink BANK_SWITCHER_LINKS[] = {
    {0x1005, cUIChannelSelectListener::SELECTED_CHANNEL, true},
    {0x1006, cUIChannelSelectListener::MIX_CHANNEL, true},
    {0x1014, cUIChannelSelectListener::SELECTED_STRIP, true},
    {0x101E, cUIChannelSelectListener::SPILL_CHANNEL, false},
};
} // namespace

cUIChannelSelectListener::cUIChannelSelectListener(cUIManagerHolder* holder)
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS), mHolder(holder)
{
}

cUIChannelSelectListener::~cUIChannelSelectListener()
{
    Unregister();
}

void cUIChannelSelectListener::CreateLinks(const QByteArray& surfacePrefix)
{
    QueueLinks(surfacePrefix, false);
}

void cUIChannelSelectListener::RemoveLinks(const QByteArray& surfacePrefix)
{
    QueueLinks(surfacePrefix, true);
}

void cUIChannelSelectListener::QueueLinks(const QByteArray& surfacePrefix, bool remove)
{
    const QByteArray source = surfacePrefix + BANK_SWITCHER_NAME;
    for (const sBankSwitcherLink& link : BANK_SWITCHER_LINKS)
    {
        QueueLinkCommand(source.constData(), link.mSource, GetName(), link.mDestination, remove, !remove,
                         link.mBidirect);
    }
}

void cUIChannelSelectListener::SelectChannel(sChannelStripKey key)
{
    cTVNetMessage message(SELECTION_BYTES);
    PrepareInformMessage(message, SELECTED_CHANNEL, SELECTION_BYTES);
    message.mSource = GetHandle();
    message.SetDataBufferUBYTE(UBYTE(key.mChannelStripType), 0);
    message.SetDataBufferUBYTE(key.mChannelStripTypeNumber, 1);
    message.SetDataBufferUBYTE(0, 2);
    {
        cSyscallLocker lock;
        InformOtherObjects(message);
    }
    mHolder->SetCurrentlySelectedChannel(mHolder->FindChannel(key));
}

// The channel model belongs to the GUI thread, which rebuilds it when the
// configuration changes: the bytes go there, and the lookup happens there.
void cUIChannelSelectListener::EntrypointMessage(cTVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method < SELECTED_CHANNEL || method > SPILL_CHANNEL)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const int needed = method == SELECTED_STRIP ? 3 : 2;
    if (!HasParameterData(message, needed, GetName()))
    {
        return;
    }
    const UBYTE first = message.GetDataBufferUBYTE(0);
    const UBYTE second = message.GetDataBufferUBYTE(1);
    const UBYTE third = needed == 3 ? message.GetDataBufferUBYTE(2) : UBYTE(0);
    cUIManagerHolder* holder = mHolder;
    QMetaObject::invokeMethod(
        holder,
        [holder, method, first, second, third]
        {
            const sChannelStripKey key(eChannelStripType(first), second);
            switch (method)
            {
            case SELECTED_CHANNEL:
                holder->SetCurrentlySelectedChannel(holder->FindChannel(key));
                break;
            case MIX_CHANNEL:
                holder->SetCurrentMixChannel(holder->FindChannel(key));
                break;
            case SELECTED_STRIP:
                holder->SetCurrentlySelectedStrip(first, eBank(second), third);
                break;
            default:
                holder->SetCurrentSpillChannel(first == NO_SPILL_STRIP_TYPE ? nullptr : holder->FindChannel(key));
                break;
            }
        },
        Qt::QueuedConnection);
}
