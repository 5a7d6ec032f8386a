#include "QZTCommon/LastSceneInfo.h"

#include "AES-Standards/Convert.h"
#include "QZTCommon/MessageTime.h"
#include "TVNet/Core/TVNetMessage.h"

int cLastSceneInfo::SetFromMessage(const cTVNetMessage& message, int index)
{
    mSceneNumber = message.GetDataBufferUWORD(index);
    mTime = cMessageTime::GetTimeFromMessage(message, index + 2);
    mFlag = UBYTEToBool(message.GetDataBufferUBYTE(index + 10));
    return index + MESSAGE_SIZE;
}

int cLastSceneInfo::AddToMessage(cTVNetMessage& message, int index) const
{
    message.SetDataBufferUWORD(mSceneNumber, index);
    cMessageTime::AddTimeToMessage(message, mTime, index + 2);
    message.SetDataBufferUBYTE(BoolToUBYTE(mFlag), index + 10);
    return index + MESSAGE_SIZE;
}
