#pragma once

#include "QZTCommon/StoredSettingBase.h"
#include "ReridOdo/Core/ChangeTracking.h"
#include "TVNet/Core/Trace.h"

// The one setting of a digital input or output pair: kept in storage, recalled
// and stored with scenes, and handed to the driver that owns the pair. Concrete
// classes call Unregister() first in their destructors.
template <typename tValue> class cEX32DigitalIOSetting : public cStoredSettingBase<tValue>
{
    using tBase = cStoredSettingBase<tValue>;

public:
    static constexpr UWORD HEAD_SENTINEL = 0xABF0;
    static constexpr UWORD TAIL_SENTINEL = 0xBA12;
    static constexpr UBYTE STATUS_VERSION = 1;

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
        case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
            ResetStatus();
            break;
        case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
            if (!mRecallFilter)
            {
                SetStatus(message);
            }
            break;
        case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
            if (mChangeTracking.WantsStatus(message, this->mReplyMessage))
            {
                GetStatus(message);
            }
            break;
        case M_CURRENT_STORE_TRACKING_CHANGES:
            SetTrackingChanges(message);
            break;
        case tBase::M_SETTING:
            SetSettingInParameter(message);
            break;
        default:
            cNetObject::EntrypointMessage(message);
            break;
        }
    }

    void ResetStatus()
    {
        mChangeTracking.MarkChanged();
        ApplySetting(mDefaultSetting);
        SendSetting();
    }

    void GetStatus(cTVNetMessage& message) { this->ReplyWithStatus(message, STATUS_VERSION); }

    void SetStatus(cTVNetMessage& message)
    {
        if (!HasLength(message, tBase::STATUS_LENGTH))
        {
            return;
        }
        if (message.GetDataBufferUBYTE(0) != STATUS_VERSION)
        {
            TRACE_ERROR("Mismatched version numbers");
            return;
        }
        if (mStatusAlwaysChanges)
        {
            mChangeTracking.MarkChanged();
        }
        const tValue setting = FromUBYTE(message.GetDataBufferUBYTE(1));
        if (setting == *mSetting)
        {
            return;
        }
        ApplySetting(setting);
        SendSetting();
        mChangeTracking.MarkChanged();
    }

    void SetTrackingChanges(cTVNetMessage& message)
    {
        // A short request is traced and leaves tracking as it was.
        if (HasLength(message, 1))
        {
            mChangeTracking.SetTracking(message);
        }
    }

    UWORD GetNumber() const { return mNumber; }
    void SetRecallFilter(bool filter) { mRecallFilter = filter; }
    bool GetRecallFilter() const { return mRecallFilter; }
    bool GetTrackingChanges() const { return mChangeTracking.IsTracking(); }
    bool GetChangedSinceStore() const { return mChangeTracking.HasChanged(); }

protected:
    using tBase::mSetting;

    // statusAlwaysChanges: a status of the right version counts as a change
    // even when it changes nothing.
    cEX32DigitalIOSetting(cNonVolatileStorageManager& storage, UWORD number, const char* name, tValue defaultSetting,
                          bool statusAlwaysChanges)
        : tBase(name, storage, HEAD_SENTINEL, TAIL_SENTINEL, defaultSetting), mNumber(number),
          mDefaultSetting(defaultSetting), mStatusAlwaysChanges(statusAlwaysChanges)
    {
    }

    // The setting a message byte stands for.
    virtual tValue FromUBYTE(UBYTE value) const = 0;
    // Hands the stored setting to the driver.
    virtual void DriveSetting() = 0;

    void ApplySetting(tValue setting)
    {
        *mSetting = setting;
        DriveSetting();
    }

private:
    void SetSettingInParameter(cTVNetMessage& message)
    {
        if (!HasLength(message, 1))
        {
            return;
        }
        mChangeTracking.MarkChanged();
        ApplySetting(FromUBYTE(message.GetDataBufferUBYTE(0)));
        this->InformOtherObjects(message);
    }

    // Tells every subscriber, none skipped as the sender.
    void SendSetting()
    {
        cTVNetMessage message(1);
        message.mConnectionId = 0xFFFF;
        message.mSource = 0xFFFF;
        message.mDestination = 0xFFFF;
        message.mMethod = tBase::M_SETTING;
        message.SetDataBufferUBYTE(UBYTE(*mSetting), 0);
        this->InformOtherObjects(message);
    }

    bool HasLength(const cTVNetMessage& message, int length) const
    {
        if (message.GetLength() < length)
        {
            TRACE_ERROR("Short message %d for \"%s\": %d bytes, %d needed", message.mMethod, this->GetName(),
                        message.GetLength(), length);
            return false;
        }
        return true;
    }

    UWORD mNumber;
    tValue mDefaultSetting;
    bool mStatusAlwaysChanges;
    bool mRecallFilter = false;
    cChangeTracking mChangeTracking;
};
