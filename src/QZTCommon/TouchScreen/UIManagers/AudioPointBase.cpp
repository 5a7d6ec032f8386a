#include "QZTCommon/TouchScreen/UIManagers/AudioPointBase.h"

cAudioPointBase::cAudioPointBase(cAudioSendReceivePointManager* manager) : mManager(manager)
{
    connect(this, &cAudioPointBase::RequestUpdateDescription, this, &cAudioPointBase::PrivateUpdateDescription,
            Qt::QueuedConnection);
    connect(this, &cAudioPointBase::RequestUpdateParentBasedName, this, &cAudioPointBase::PrivateUpdateParentBasedName,
            Qt::QueuedConnection);
}

cAudioPointBase::~cAudioPointBase() = default;

void cAudioPointBase::InitialiseTexts()
{
    ListenToName(StripKeyInConfiguration());
    mDescription = Describe(cAudioPointDescriptions::TEXT_DESCRIPTION);
    mShortDescription = Describe(cAudioPointDescriptions::TEXT_SHORT_DESCRIPTION);
    mParentBasedName = Describe(cAudioPointDescriptions::TEXT_PARENT_BASED_NAME);
}

void cAudioPointBase::SetChannelStripKey()
{
    const sChannelStripKey key = StripKeyInConfiguration();
    if (key == mChannelStripKey && key.mChannelStripType != MAIN_CHANNEL)
    {
        return;
    }
    ListenToName(key);
    UpdateAllDescriptions();
}

void cAudioPointBase::ListenToName(sChannelStripKey key)
{
    mChannelStripKey = key;
    ListenToStripName(key);
}

void cAudioPointBase::NameChanged(sChannelStripKey, QString)
{
    UpdateAllDescriptions();
}

void cAudioPointBase::UpdateAllDescriptions()
{
    emit RequestUpdateDescription();
    emit RequestUpdateParentBasedName();
}

void cAudioPointBase::PrivateUpdateDescription()
{
    const QString description = Describe(cAudioPointDescriptions::TEXT_DESCRIPTION);
    if (description != mDescription)
    {
        mDescription = description;
        emit DescriptionChanged(mDescription);
    }
    const QString shortDescription = Describe(cAudioPointDescriptions::TEXT_SHORT_DESCRIPTION);
    if (shortDescription != mShortDescription)
    {
        mShortDescription = shortDescription;
        emit ShortDescriptionChanged(mShortDescription);
    }
}

void cAudioPointBase::PrivateUpdateParentBasedName()
{
    const QString name = Describe(cAudioPointDescriptions::TEXT_PARENT_BASED_NAME);
    if (name != mParentBasedName)
    {
        mParentBasedName = name;
        EmitParentBasedNameChanged();
    }
}
