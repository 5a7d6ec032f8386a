#include "QZTCommon/FollowPanSettingsBase.h"

#include "AES-Standards/Convert.h"
#include "TVNet/Core/Trace.h"

void cFollowPanSettingsBase::PackTVNetMessage(cTVNetMessage& message, const tList& list)
{
    const size_t length = list.size() * BYTES_PER_ENTRY;
    if (length > 0xFFFF)
    {
        TRACE_ERROR("Message length not correct");
        message.SetLength(0);
        return;
    }
    message.SetLength(UWORD(length));
    int offset = 0;
    for (const sFollowPanSetting& entry : list)
    {
        message.SetDataBufferUBYTE(UBYTE(entry.mKey.mChannelStripType), offset);
        message.SetDataBufferUBYTE(entry.mKey.mChannelStripTypeNumber, offset + 1);
        message.SetDataBufferUBYTE(BoolToUBYTE(entry.mFollow), offset + 2);
        message.SetDataBufferUBYTE(BoolToUBYTE(entry.mInvert), offset + 3);
        offset += BYTES_PER_ENTRY;
    }
    if (offset != message.GetLength())
    {
        TRACE_ERROR("Message length not correct");
    }
}

bool cFollowPanSettingsBase::UnpackTVNetMessage(tList& list, const cTVNetMessage& message)
{
    if (message.GetLength() % BYTES_PER_ENTRY != 0)
    {
        TRACE_ERROR("Unexpected message length");
        return false;
    }
    list.clear();
    for (int offset = 0; offset < message.GetLength(); offset += BYTES_PER_ENTRY)
    {
        const UBYTE type = message.GetDataBufferUBYTE(offset);
        if (type == NO_CHANNEL)
        {
            continue;
        }
        if (type > HIGHEST_STRIP_TYPE)
        {
            TRACE_ERROR("Invalid channel type");
            continue;
        }
        sFollowPanSetting entry;
        entry.mKey = sChannelStripKey(eChannelStripType(type), message.GetDataBufferUBYTE(offset + 1));
        entry.mFollow = UBYTEToBool(message.GetDataBufferUBYTE(offset + 2));
        entry.mInvert = UBYTEToBool(message.GetDataBufferUBYTE(offset + 3));
        list.push_back(entry);
    }
    return true;
}
