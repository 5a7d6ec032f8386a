#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "ReridOdo/Core/ChangeTracking.h"
#include "ReridOdo/Core/RTACombinedMeterData.h"
#include "ReridOdo/Core/RTAControlData.h"
#include "ReridOdo/Core/RTAMeterDataProcessor.h"
#include "ReridOdo/Core/RTAMeterFrameFlags.h"
#include "ReridOdo/Core/RTASonogramCombinedMeterData.h"
#include "ReridOdo/Core/RTASourceData.h"
#include "TVNet/Core/NetObject.h"

class cChannelMapper;
class cNonVolatileStorageManager;

// "RTA Control Manager": which channel each of the two analysers listens to,
// their ballistics, and the processed meter and sonogram data every frame.
class cRTAControlNetObject : public cNetObject, public cRTAMeterDataProcessor
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 37;
    static constexpr int NUMBER_OF_RTAS = 2;
    static constexpr int NUMBER_OF_PAFL_ACTIVE_FLAGS = 10;
    static constexpr UBYTE NO_RTA = 255;
    static constexpr UBYTE CURRENT_RTA_CONTROL_VERSION = 0;

    static constexpr UWORD SENTINEL_BEGINNING = 18537;
    static constexpr UWORD SENTINEL_END = 33363;

    static constexpr UWORD M_RTA_SET_STATUS_SPECIFIC = 20;
    static constexpr UWORD M_RTA_GET_STATUS_SPECIFIC = 21;

    static constexpr UWORD M_RTA_SOURCE_DATA_START = 0x1000;
    static constexpr UWORD M_RTA_LAST_CHANNEL_START = 0x1002;
    static constexpr UWORD M_RTA_ACTIVE_CHANNEL_START = 0x1004;
    static constexpr UWORD M_RTA_CONTROLS_LINKED = 0x1006;
    static constexpr UWORD M_RTA_PEAK_ALPHA_START = 0x1007;
    static constexpr UWORD M_RTA_RMS_ATTACK_ALPHA_START = 0x1009;
    static constexpr UWORD M_RTA_RMS_DECAY_ALPHA_START = 0x100B;
    static constexpr UWORD M_RTA_LF_DAMPING_START = 0x100D;
    static constexpr UWORD M_RTA_CONTROL_RESET = 0x100F;
    static constexpr UWORD M_RTA_CONTROL_RESET_ALL = 0x1011;
    static constexpr UWORD M_RTA_METER_DATA = 0x1012;
    static constexpr UWORD M_RTA_SONOGRAM_DATA = 0x1013;
    static constexpr UWORD M_RTA_STATUS = 0x1014;
    static constexpr UWORD M_RTA_SET_ACTIVE_CHANNEL_START = 0x1015;
    static constexpr UWORD M_RTA_LAST_CHANNEL_ECHO_START = 0x1017;
    static constexpr UWORD M_RTA_DATA_RESET_START = 0x1019;
    static constexpr UWORD M_RTA_PAFL_ACTIVE_START = 0x101B;

    // The PAFL-active states of "DCA Levels and Mutes" that override the
    // selected channel.
    static constexpr const char* PAFL_STATE_SOURCE = "DCA Levels and Mutes";
    static constexpr UWORD PAFL_STATE_SOURCE_PARAMETER = 0x12CA;

    static constexpr UWORD FULL_STATUS_LENGTH = 31;
    static constexpr UWORD SPECIFIC_STATUS_LENGTH = 9;

    cRTAControlNetObject(const char* name, cChannelMapper* channelMapper, cNonVolatileStorageManager& storage);
    ~cRTAControlNetObject() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;
    void ProcessRTAMeterData(sRTAMeterDataRaw* records) override;

    void Reset();
    void ResetBBSRAM();
    void NewMixerConfiguration();
    void NewInputStereoConfiguration();
    void SetEditorSuppressionActive(bool active);
    bool GetEditorSuppressionActive() const { return mEditorSuppressionActive; }
    void SetRecallFilter(bool filter) { mRecallFilter = filter; }
    bool GetRecallFilter() const { return mRecallFilter; }

    bool CalculateCurrentChannel(UBYTE rta, bool force);
    bool CheckChannelValidity(sChannelStripKey key) const;
    void UpdateChannelMapper(UBYTE rta);
    void ClearLastChannel(UBYTE rta, bool force);
    void SetLastSel(UBYTE rta, eChannelStripType type, UBYTE number);

    void FillGetStatus(cTVNetMessage& message);
    void GetStatus(cTVNetMessage& message);
    void SetStatus(cTVNetMessage& message, int offset, UWORD connectionId, UWORD source);
    void GetStatusSpecificRTA(cTVNetMessage& message);
    void SetStatusSpecificRTA(cTVNetMessage& message);
    void SetPAFLActiveState(cTVNetMessage& message);
    void SetTrackingChanges(cTVNetMessage& message);

    void IOOOfSourceDataSettings(UWORD connectionId, UWORD source);
    void IOOOfControlDataSettings(UWORD connectionId, UWORD source);
    void ResetRTAMeterData(UBYTE rta, bool reset, bool resetSonogram);

    UBYTE GetControlRTANumber(UBYTE rta) const;
    UBYTE GetControlAlternativeRTANumber(UBYTE rta) const;

    const sRTASourceData& GetSourceData(UBYTE rta) const { return mSourceData[rta & 1]; }
    const sRTAControlData& GetControlData(UBYTE rta) const { return mControlData[rta & 1]; }
    bool GetControlsLinked() const { return *mControlsLinked != 0; }
    UBYTE GetControlsMaster() const { return *mControlsMaster; }
    sChannelStripKey GetLastChannel(UBYTE rta) const { return mLastChannel[rta & 1]; }
    sChannelStripKey GetCurrentChannel(UBYTE rta) const { return mCurrentChannel[rta & 1]; }
    const sRTAMeterFrameFlags& GetFrameFlags(UBYTE rta) const { return mFrameFlags[rta & 1]; }
    bool GetChangedSinceStore() const { return mChangeTracking.HasChanged(); }

private:
    void AllocateStorage(cNonVolatileStorageManager& storage);
    void SetCurrentStore(cTVNetMessage& message);
    void SetSourceData(cTVNetMessage& message, UBYTE rta);
    void SetLastChannel(cTVNetMessage& message, UBYTE rta);
    void SetControlsLinked(cTVNetMessage& message);
    void SetControlParameter(cTVNetMessage& message, UWORD base, UBYTE rta);
    void ClearMeterData(UBYTE rta);
    void SetActiveChannel(cTVNetMessage& message, UBYTE rta);
    void QueuePAFLStateLinks(const char* name);
    void SelectStatusRTA(const cTVNetMessage& message);
    // Invalid keys become none, except the right-hand input of a stereo pair,
    // which becomes its left-hand input.
    sChannelStripKey ValidatedKey(sChannelStripKey key) const;

    // The status of the selected form is checked whole before any of it is applied.
    bool IsStatusValid(const cTVNetMessage& message, int offset, UBYTE selector) const;
    void RecalculateBothChannels();
    void SendControlParametersOf(UBYTE rta, UWORD connectionId, UWORD source);
    void FillControlParameter(cTVNetMessage& message, UWORD base, UBYTE rta) const;
    static void FillChannelKey(cTVNetMessage& message, sChannelStripKey key);
    void FillControlsLinked(cTVNetMessage& message) const;
    void SendChannelKey(UWORD method, sChannelStripKey key);
    void SendControlsLinked(UWORD connectionId, UWORD source);
    void SendFlag(UWORD method, bool flag);
    // Publishes the notification message with the given origin to every
    // subscriber of its parameter.
    void Notify(UWORD connectionId, UWORD source);
    void Reply(const cTVNetMessage& request, UWORD method);
    bool HasLength(const cTVNetMessage& message, int length) const;
    static bool IsRTANumber(UBYTE rta) { return rta < NUMBER_OF_RTAS; }
    static bool IsMasterValid(UBYTE master) { return master == NO_RTA || IsRTANumber(master); }

    cChannelMapper* mChannelMapper;

    UWORD* mSentinelBeginning = nullptr;
    UBYTE* mControlsLinked = nullptr;
    UBYTE* mControlsMaster = nullptr;
    sRTASourceData* mSourceData = nullptr;
    sRTAControlData* mControlData = nullptr;
    UWORD* mSentinelEnd = nullptr;

    sChannelStripKey mLastChannel[NUMBER_OF_RTAS];
    sChannelStripKey mCurrentChannel[NUMBER_OF_RTAS];
    sRTACombinedMeterData mCombinedMeterData;
    sRTASonogramCombinedMeterData mSonogramMeterData;
    sRTAMeterFrameFlags mFrameFlags[NUMBER_OF_RTAS];

    bool mEditorSuppressionActive = false;
    bool mRecallFilter = false;
    UBYTE mStatusSelector = NO_RTA;
    bool mPAFLActive[NUMBER_OF_PAFL_ACTIVE_FLAGS] = {};
    cChangeTracking mChangeTracking;

    cTVNetMessage mNotifyMessage;
    cTVNetMessage mMeterDataMessage;
    cTVNetMessage mSonogramDataMessage;
};
