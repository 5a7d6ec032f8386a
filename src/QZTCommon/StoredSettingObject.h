#pragma once

#include "QZTCommon/StoredSettingBase.h"

// A one-byte hardware setting in storage. Its one parameter sets it and is
// passed on, and the current store carries it behind a version byte. Concrete
// classes drive the hardware and call Unregister() first in their destructors.
template <typename tValue> class cStoredSettingObject : public cStoredSettingBase<tValue>
{
    using tBase = cStoredSettingBase<tValue>;

public:
    void EntrypointMessage(cTVNetMessage& message) override
    {
        switch (message.mMethod)
        {
        case M_ALL_SET_CURRENT_STORE:
            SetStatus(message);
            break;
        case M_ALL_GET_CURRENT_STORE:
            GetStatus(message);
            break;
        case tBase::M_SETTING:
            if (HasParameterData(message, 1, this->GetName()))
            {
                ApplySetting(message.GetDataBufferUBYTE(0));
                this->InformOtherObjects(message);
            }
            break;
        default:
            cNetObject::EntrypointMessage(message);
            break;
        }
    }

    void GetStatus(const cTVNetMessage& message) { this->ReplyWithStatus(message, mStatusVersion); }

    void SetStatus(const cTVNetMessage& message)
    {
        if (!HasParameterData(message, tBase::STATUS_LENGTH, this->GetName()) ||
            !IsStatusVersionAccepted(message.GetDataBufferUBYTE(0)))
        {
            return;
        }
        RecallSetting(message.GetDataBufferUBYTE(1));
    }

protected:
    using tBase::mSetting;

    cStoredSettingObject(const char* name, UBYTE statusVersion, cNonVolatileStorageManager& storage,
                         UWORD firstSentinel, UWORD secondSentinel, tValue defaultSetting)
        : tBase(name, storage, firstSentinel, secondSentinel, defaultSetting), mStatusVersion(statusVersion)
    {
    }

    // Stores the setting and drives the hardware with it.
    virtual void ApplySetting(UBYTE setting) = 0;
    // False, with the object's own trace, for a status it cannot read.
    virtual bool IsStatusVersionAccepted(UBYTE version) const = 0;

    // A recalled setting that is already in place is passed over.
    virtual void RecallSetting(UBYTE setting)
    {
        if (setting != *mSetting)
        {
            ApplyAndInform(setting);
        }
    }

    void ApplyAndInform(UBYTE setting)
    {
        ApplySetting(setting);
        PrepareInformMessage(this->mInformMessage, tBase::M_SETTING, 1);
        this->mInformMessage.SetDataBufferUBYTE(UBYTE(*mSetting), 0);
        this->InformOtherObjects(this->mInformMessage);
    }

private:
    UBYTE mStatusVersion;
};
