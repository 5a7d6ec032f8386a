#include "TouchScreen/Core/ProcessingOrderingNetObject.h"

#include "AES-Standards/Convert.h"
#include "QZTCommon/TouchScreen/TouchScreenNetObjectHelpers.h"
#include "TVNet/Core/ControlMessages.h"

cProcessingOrderingNetObject::cProcessingOrderingNetObject(QObject* parent)
    : QObject(parent), cNetObject(OBJECT_NAME, 2, false, false)
{
    connect(this, &cProcessingOrderingNetObject::NetworkPEQCompOrderingChanged, this,
            &cProcessingOrderingNetObject::NetworkStoreChannelPEQComp, Qt::QueuedConnection);
}

cProcessingOrderingNetObject::~cProcessingOrderingNetObject()
{
    Unregister();
}

void cProcessingOrderingNetObject::SetChannelPEQComp(bool PEQComp)
{
    SendMessageToSelf(*this, CHANNEL_PARAMETER, {BoolToUBYTE(PEQComp)});
}

void cProcessingOrderingNetObject::SetGlobalPEQComp(bool PEQComp)
{
    SendMessageToSelf(*this, GLOBAL_PARAMETER, {BoolToUBYTE(PEQComp)});
}

void cProcessingOrderingNetObject::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod != CHANNEL_PARAMETER && message.mMethod != GLOBAL_PARAMETER)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!HasParameterData(message, 1, GetName()))
    {
        return;
    }
    emit NetworkPEQCompOrderingChanged(UBYTEToBool(message.GetDataBufferUBYTE(0)));
    InformOtherObjects(message);
}

void cProcessingOrderingNetObject::NetworkStoreChannelPEQComp(bool PEQComp)
{
    if (PEQComp != mPEQComp)
    {
        mPEQComp = PEQComp;
        emit PEQCompOrderingChanged(PEQComp);
    }
}
