#include "QZTCommon/TouchScreen/UIManagers/UIChannelMapperListener.h"

#include "AES-Standards/Convert.h"
#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/TVNetMessage.h"

cUIChannelMapperListener::cUIChannelMapperListener(cUIManagerHolder* holder)
    : cNetObject(OBJECT_NAME, 1), mHolder(holder)
{
}

cUIChannelMapperListener::~cUIChannelMapperListener()
{
    Unregister();
}

void cUIChannelMapperListener::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod != TALKBACK_STATE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (HasParameterData(message, 1, GetName()))
    {
        mHolder->SetTalkbackState(UBYTEToBool(message.GetDataBufferUBYTE(0)));
    }
}
