#include "QZTCommon/TouchScreen/UIManagers/NameChangeListener.h"

#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QZTCommon/TouchScreen/UIManagers/UINameColourManager.h"

cNameChangeListener::~cNameChangeListener()
{
    ListenToStripName(sChannelStripKey());
}

void cNameChangeListener::ListenToStripName(sChannelStripKey key)
{
    if (mNameManager != nullptr)
    {
        mNameManager->StopListeningToNameChanges(this, mListenedKey);
        mNameManager = nullptr;
    }
    mListenedKey = key;
    const cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cUINameColourManager* names = holder != nullptr ? holder->GetUINameColourManager() : nullptr;
    if (key.mChannelStripType != NO_CHANNEL && names != nullptr)
    {
        names->ListenToNameChanges(this, key);
        mNameManager = names;
    }
}
