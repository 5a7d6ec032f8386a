#include "QZTCommon/PortBPlusAESOptionCard.h"

#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

#include <QByteArray>

#include <cstdio>

namespace
{
constexpr UWORD FIRST_BYPASS_PARAMETER = 1;

QByteArray CardName(int slot)
{
    char name[MAX_OBJECT_NAME_LENGTH + 1];
    snprintf(name, sizeof(name), "Port B Plus AES Option Card, %02d", slot);
    return QByteArray(name);
}
} // namespace

cPortBPlusAESOptionCard::cPortBPlusAESOptionCard(int slot, UBYTE cardID)
    : cNetObject(CardName(slot).constData(), UWORD(FIRST_BYPASS_PARAMETER + cardID - FIRST_CARD_ID + 1)),
      mNumberOfPairs(cardID - FIRST_CARD_ID + 1)
{
}

cPortBPlusAESOptionCard::~cPortBPlusAESOptionCard()
{
    Unregister();
}

void cPortBPlusAESOptionCard::EntrypointMessage(cTVNetMessage& message)
{
    const int pair = int(message.mMethod) - PARAMETER_BASE - FIRST_BYPASS_PARAMETER;
    if (pair < 0 || pair >= mNumberOfPairs)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 1)
    {
        TRACE_ERROR("%s: SRC bypass of pair %d without data", GetName(), pair);
        return;
    }
    mSRCBypass[pair] = message.GetDataBufferUBYTE(0) != 0 ? 1 : 0;
    InformOtherObjects(message);
}

void cPortBPlusAESOptionCard::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    const int pair = int(sourceMethod) - PARAMETER_BASE - FIRST_BYPASS_PARAMETER;
    if (pair < 0 || pair >= mNumberOfPairs)
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    mReplyMessage.mConnectionId = connectionId;
    mReplyMessage.mDestination = handle;
    mReplyMessage.mSource = mHandle;
    mReplyMessage.mMethod = method;
    mReplyMessage.SetLength(1);
    mReplyMessage.SetDataBufferUBYTE(mSRCBypass[pair], 0);
    SyscallSendMessage(mReplyMessage);
}
