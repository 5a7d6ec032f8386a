#include "TouchScreen/Core/SideChainSelectQObject.h"

#include "QZTCommon/TouchScreen/TouchScreenNetObjectHelpers.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/LinkCommandQueue.h"

cSideChainSelectQObject::cSideChainSelectQObject(QObject* parent, const char* name)
    : QObject(parent), cNetObject(name, 1, false, false)
{
    qRegisterMetaType<sChannelStripKey>("sChannelStripKey");
}

cSideChainSelectQObject::~cSideChainSelectQObject()
{
    Unregister();
}

void cSideChainSelectQObject::LinkToChannelSelector(bool Compressor)
{
    QueueLinkCommand(SurfaceObjectName(CHANNEL_SELECTOR_NAME).constData(),
                     Compressor ? COMPRESSOR_SOURCE_PARAMETER : GATE_SOURCE_PARAMETER, GetName(), SOURCE_PARAMETER,
                     false, true, true);
}

void cSideChainSelectQObject::SetChannel(sChannelStripKey Key)
{
    SendMessageToSelf(*this, SOURCE_PARAMETER, {UBYTE(Key.mChannelStripType), Key.mChannelStripTypeNumber});
}

void cSideChainSelectQObject::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod != SOURCE_PARAMETER)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!HasParameterData(message, 2, GetName()))
    {
        return;
    }
    emit NetworkSelectedSource(
        sChannelStripKey(eChannelStripType(message.GetDataBufferUBYTE(0)), message.GetDataBufferUBYTE(1)));
    InformOtherObjects(message);
}
