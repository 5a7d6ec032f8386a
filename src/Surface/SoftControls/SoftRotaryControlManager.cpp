#include "Surface/SoftControls/SoftRotaryControlManager.h"

#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Syscall.h"

namespace
{
// What a block of a default page holds beyond its channels, which are all 0:
// its type, and the three values of fields 11 to 13. Every default block
// follows the surface's selection (behaviour 1).
struct sDefaultBlock
{
    UBYTE mType;
    UBYTE mValues[3];
};

// Processing pages 0 to 2, then settings pages 0 to 2; each its two blocks.
constexpr sDefaultBlock DEFAULT_PAGES[6][2] = {
    {{1, {6, 3, 1}}, {3, {6, 2, 1}}}, {{1, {6, 3, 1}}, {2, {6, 5, 2}}}, {{3, {6, 2, 1}}, {4, {6, 5, 3}}},
    {{0, {6, 3, 1}}, {0, {6, 3, 1}}}, {{0, {6, 3, 1}}, {0, {6, 5, 2}}}, {{0, {6, 3, 1}}, {0, {6, 5, 2}}}};

// The version, then each page's two blocks of 14 one-byte fields.
QByteArray DefaultStatus()
{
    constexpr UBYTE FOLLOWS_SELECTION = 1;
    constexpr int CHANNEL_FIELDS = 9;
    QByteArray status(1, char(cSoftRotaryControlManager::STATUS_VERSION));
    for (const auto& page : DEFAULT_PAGES)
    {
        for (const sDefaultBlock& block : page)
        {
            status += char(block.mType);
            status += char(FOLLOWS_SELECTION);
            status += QByteArray(CHANNEL_FIELDS, '\0');
            status += QByteArray(reinterpret_cast<const char*>(block.mValues), 3);
        }
    }
    return status;
}
} // namespace

cSoftRotaryControlManager::cSoftRotaryControlManager(cNonVolatileStorageManager&,
                                                     const cSurfaceSceneSafesOrRecallFilter& sceneSafesFilter)
    : cNetObject("Soft Rotaries Control Manager", NUMBER_OF_PARAMETERS), mSceneSafesFilter(sceneSafesFilter),
      mStatus(DefaultStatus(), STATUS_VERSION, STATUS_VERSION)
{
}

cSoftRotaryControlManager::~cSoftRotaryControlManager()
{
    Unregister();
}

void cSoftRotaryControlManager::EntrypointMessage(cTVNetMessage& message)
{
    if (mStatus.HandleMessage(*this, message))
    {
        return;
    }
    if (!IsPageMethod(message.mMethod))
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (HasParameterData(message, 1, GetName()))
    {
        mPages[message.mMethod - P_PROCESSING_PAGE] = message.GetDataBufferUBYTE(0);
        InformOtherObjects(message);
    }
}

void cSoftRotaryControlManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (!IsPageMethod(sourceMethod))
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    PrepareSyncReply(mReplyMessage, connectionId, handle, method, 1);
    mReplyMessage.mSource = mHandle;
    mReplyMessage.SetDataBufferUBYTE(mPages[sourceMethod - P_PROCESSING_PAGE], 0);
    SyscallSendMessage(mReplyMessage);
}
