#pragma once

#include "QZTCommon/MixerConfigurationSettings.h"
#include "ReridOdo/Core/ChangeTracking.h"
#include "ReridOdo/Core/ChannelGang.h"
#include "TVNet/Core/NetObject.h"

class cInputMixer;
class cMixMixer;

// "Channel Ganging": 16 gangs of channels of one kind. Processing blocks of
// the members are tied by two-way links from the gang's first member; faders,
// mutes, pans and routing are tied inside the mixers, which ask here whether
// a channel is in a gang. The records live where the derived class keeps
// them.
class cChannelGangingBase : public cNetObject
{
public:
    static constexpr int NUMBER_OF_GANGS = 16;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 16;
    static constexpr int MESSAGE_LENGTH = 30;
    static constexpr UBYTE STATUS_VERSION = 1;
    static constexpr int STATUS_LENGTH = 1 + NUMBER_OF_GANGS * MESSAGE_LENGTH;

    explicit cChannelGangingBase(const sMixerConfigurationSettings& config);
    ~cChannelGangingBase() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    void SetInputMixer(cInputMixer* mixer) { mInputMixer = mixer; }
    cInputMixer* GetInputMixer() const { return mInputMixer; }
    void SetMixMixer(cMixMixer* mixer) { mMixMixer = mixer; }
    cMixMixer* GetMixMixer() const { return mMixMixer; }
    void SetRecallFilter(bool filter) { mRecallFilter = filter; }
    bool GetRecallFilter() const { return mRecallFilter; }

    void LinkGangs();
    void UnlinkGangs();
    void LinkGang(UBYTE gang, bool remove);
    void NewChannelGang(UBYTE gang, sChannelGang& record);
    void InformOtherObjectsOfNewGangSettings(UBYTE gang);
    // Unlinks every gang before linking is prevented and links them all again
    // once it is allowed; setting the same value twice does nothing.
    void SetPreventGangLinking(bool prevent);
    bool GetPreventGangLinking() const { return mPreventGangLinking; }
    void NewMixerConfiguration();
    void NewInputStereoConfiguration();

    bool IsInputInGang(UBYTE input) const;
    UBYTE GetInputGangNumber(UBYTE input) const;
    bool IsMixInGang(UBYTE mix) const;
    UBYTE GetMixGangNumber(UBYTE mix) const;
    // Null, with a trace, for a number above 15.
    const sChannelGang* GetGang(UBYTE gang) const;

protected:
    // The derived class points it at its NUMBER_OF_GANGS records.
    sChannelGang* mGangs = nullptr;

private:
    static constexpr const char* NAME = "Channel Ganging";

    void LinkProcessing(bool remove, const sChannelGang& gang, UBYTE leader, UBYTE member);
    void LinkInputProcessing(bool remove, const sChannelGang& gang, UBYTE leader, UBYTE member);
    void LinkMixProcessing(bool remove, const sChannelGang& gang, UBYTE leader, UBYTE member, const char* typeName,
                           const char* leaderSuffix, const char* memberSuffix);
    void SyncInputMembers(const sChannelGang& gang, UBYTE leader, UBYTE member);
    void SyncMixMembers(const sChannelGang& gang, UBYTE leader, UBYTE member);
    // Drops the right halves of stereo input pairs from an input gang; true
    // when one was dropped.
    static bool ClearStereoRightHalves(sChannelGang& gang);
    static bool IsInUse(const sChannelGang& gang, UBYTE member);
    // The gang of that strip type holding the member, or -1; type 0 is no
    // strip and in no gang.
    int FindGang(ULONG type, UBYTE member) const;
    int FindMixGang(UBYTE mix) const;
    void Pack(const sChannelGang& gang, cTVNetMessage& message, int offset) const;
    static void Unpack(const cTVNetMessage& message, int offset, sChannelGang& gang);
    void SetStatus(const cTVNetMessage& message);
    void GetStatus(const cTVNetMessage& request);

    sMixerConfigurationSettings mConfig;
    cInputMixer* mInputMixer = nullptr;
    cMixMixer* mMixMixer = nullptr;
    bool mRecallFilter = false;
    bool mPreventGangLinking = false;
    cChangeTracking mChangeTracking{true};
    cTVNetMessage mStatusMessage;
};
