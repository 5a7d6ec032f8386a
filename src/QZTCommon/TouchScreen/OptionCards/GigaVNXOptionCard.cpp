#include "QZTCommon/TouchScreen/OptionCards/GigaVNXOptionCard.h"

#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/ParameterLinkingCommand.h"
#include "TVNet/Core/Syscall.h"

#include <cstdio>

cGigaVNXOptionCard::cGigaVNXOptionCard(eOptionCardType type, UBYTE port, const char* name)
    : cOptionCard(type, name, NUMBER_OF_PARAMETERS, false), mPort(port)
{
    static const int TX_FORMAT_TYPE = qRegisterMetaType<eGigaVNXTxFormat>("eGigaVNXTxFormat");
    Q_UNUSED(TX_FORMAT_TYPE);
    CreateStaticAssignments();
}

cGigaVNXOptionCard::~cGigaVNXOptionCard()
{
    Unregister();
}

void cGigaVNXOptionCard::CreateStaticAssignments()
{
    char status[sParameterLinkingCommand::PATH_SIZE];
    std::snprintf(status, sizeof(status), STATUS_NAME_FORMAT, GetUnitPrefix(mPort).constData(), mPort + 1);
    QueueLinkCommand(status, STATUS_TX_FORMAT_PARAMETER, GetName(), TX_FORMAT_PARAMETER, false, true, true);
}

void cGigaVNXOptionCard::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod != TX_FORMAT_PARAMETER)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!HasParameterData(message, 1, GetName()))
    {
        return;
    }
    const eGigaVNXTxFormat format = eGigaVNXTxFormat(message.GetDataBufferUBYTE(0));
    if (format == mTxFormat)
    {
        return;
    }
    mTxFormat = format;
    emit GigaVNXTxFormatChanged(format);
    InformOtherObjects(message);
}

void cGigaVNXOptionCard::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (sourceMethod != TX_FORMAT_PARAMETER)
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    PrepareSyncReply(mReplyMessage, connectionId, handle, method, 1);
    mReplyMessage.mSource = mHandle;
    mReplyMessage.SetDataBufferUBYTE(UBYTE(mTxFormat.load()), 0);
    SyscallSendMessage(mReplyMessage);
}
