#include "ReridOdo/Core/FollowPanSettings.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/FollowPanSettingsListener.h"
#include "ReridOdo/Core/KRIdentification.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

#include <cstring>

namespace
{
// The stereo bus kinds that can follow, in list order.
const eChannelStripType FOLLOWING_KINDS[] = {STEREO_AUX_CHANNEL, STEREO_FX_SEND_CHANNEL, STEREO_MATRIX_CHANNEL};
} // namespace

cFollowPanSettings::cFollowPanSettings(cNonVolatileStorageManager& storage,
                                       const sMixerConfigurationSettings& configuration)
    : cFollowPanSettingsBase("Follow Pan Settings", NUMBER_OF_PARAMETERS),
      mFirstSentinel(static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)))),
      mSlots(static_cast<sSlot*>(storage.AllocateBBSRAM(NUMBER_OF_SLOTS * sizeof(sSlot)))),
      mSecondSentinel(static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD))))
{
    if (storage.AreSentinelsCorrect(mFirstSentinel, FIRST_SENTINEL, mSecondSentinel, SECOND_SENTINEL, GetName()))
    {
        SyncFromNV();
    }
    else
    {
        std::memset(mSlots, 0, NUMBER_OF_SLOTS * sizeof(sSlot));
        *mFirstSentinel = FIRST_SENTINEL;
        *mSecondSentinel = SECOND_SENTINEL;
    }
    RepopulateUsingMixerConfig(configuration);
}

cFollowPanSettings::~cFollowPanSettings()
{
    Unregister();
}

void cFollowPanSettings::RegisterListener(cFollowPanSettingsListener* listener)
{
    if (!listener)
    {
        TRACE_ERROR("Listener should not be null");
        return;
    }
    mListeners.push_back(listener);
}

void cFollowPanSettings::InformListeners()
{
    for (cFollowPanSettingsListener* listener : mListeners)
    {
        listener->SyncFollowPans(0);
    }
}

void cFollowPanSettings::RepopulateUsingMixerConfig(const sMixerConfigurationSettings& configuration)
{
    const tList old = mSettings;
    tList rebuilt;
    size_t next = 0;
    for (eChannelStripType kind : FOLLOWING_KINDS)
    {
        const UBYTE count = configuration.GetNumberOfChannels(kind);
        for (UBYTE j = 0; j < count; ++j)
        {
            if (next < old.size() && old[next].mKey.mChannelStripType == kind)
            {
                rebuilt.push_back(old[next++]);
                continue;
            }
            sFollowPanSetting entry;
            entry.mKey = sChannelStripKey(kind, j);
            rebuilt.push_back(entry);
        }
        while (next < old.size() && old[next].mKey.mChannelStripType == kind)
        {
            ++next;
        }
    }
    mSettings = rebuilt;
    SyncToNV();
}

void cFollowPanSettings::NewMixerConfiguration()
{
    static const sMixerConfigurationSettings NONE;
    const sMixerConfigurationSettings configuration =
        gKRIdentification ? gKRIdentification->GetMixerConfiguration() : NONE;
    RepopulateUsingMixerConfig(configuration);
    cTVNetMessage cause;
    cause.mConnectionId = 0xFFFF;
    cause.mSource = 0xFFFF;
    cause.mMethod = LIST_METHOD;
    InformOtherObjectsOfSettingsChange(false, cause);
}

void cFollowPanSettings::SyncToNV()
{
    if (mSettings.size() > size_t(NUMBER_OF_SLOTS))
    {
        TRACE_ERROR("Too many settings, not syncing to nv");
        return;
    }
    std::memset(mSlots, 0, NUMBER_OF_SLOTS * sizeof(sSlot));
    for (size_t k = 0; k < mSettings.size(); ++k)
    {
        mSlots[k].mStripType = mSettings[k].mKey.mChannelStripType;
        mSlots[k].mStripNumber = mSettings[k].mKey.mChannelStripTypeNumber;
        mSlots[k].mFollow = mSettings[k].mFollow ? 1 : 0;
        mSlots[k].mInvert = mSettings[k].mInvert ? 1 : 0;
    }
}

void cFollowPanSettings::SyncFromNV()
{
    mSettings.clear();
    for (int k = 0; k < NUMBER_OF_SLOTS; ++k)
    {
        // A damaged image may hold any type; only real strip types are listed.
        if (mSlots[k].mStripType == NO_CHANNEL || mSlots[k].mStripType > HIGHEST_STRIP_TYPE)
        {
            continue;
        }
        sFollowPanSetting entry;
        entry.mKey = sChannelStripKey(eChannelStripType(mSlots[k].mStripType), mSlots[k].mStripNumber);
        entry.mFollow = mSlots[k].mFollow != 0;
        entry.mInvert = mSlots[k].mInvert != 0;
        mSettings.push_back(entry);
    }
}

void cFollowPanSettings::SetFromTVNetMessage(const cTVNetMessage& message)
{
    if (!UnpackTVNetMessage(mSettings, message))
    {
        return;
    }
    SyncToNV();
    InformListeners();
}

void cFollowPanSettings::InformOtherObjectsOfSettingsChange(bool alsoMirror, const cTVNetMessage& cause)
{
    if (cause.mMethod != LIST_METHOD && cause.mMethod != MIRROR_LIST_METHOD)
    {
        TRACE_ERROR("Unexpected message type");
        return;
    }
    mListMessage = cause;
    PackTVNetMessage(mListMessage, mSettings);
    mListMessage.mMethod = LIST_METHOD;
    InformOtherObjects(mListMessage);
    if (alsoMirror)
    {
        mListMessage.mMethod = MIRROR_LIST_METHOD;
        InformOtherObjects(mListMessage);
    }
}

void cFollowPanSettings::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod != LIST_METHOD && message.mMethod != MIRROR_LIST_METHOD)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    SetFromTVNetMessage(message);
    InformOtherObjectsOfSettingsChange(true, message);
}

void cFollowPanSettings::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (sourceMethod != LIST_METHOD && sourceMethod != MIRROR_LIST_METHOD)
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    PackTVNetMessage(mReplyMessage, mSettings);
    mReplyMessage.mConnectionId = connectionId;
    mReplyMessage.mDestination = handle;
    mReplyMessage.mMethod = method;
    SyscallSendMessage(mReplyMessage);
}
