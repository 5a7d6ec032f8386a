#pragma once

#include "QZTCommon/IPStereoConfigurationData.h"
#include "QZTCommon/MixerConfigurationSettings.h"
#include "QZTCommon/QSnakeStatusManager.h"
#include "TVNet/Core/NetObject.h"

#include <initializer_list>
#include <vector>

class cChannelMapperBase;
class cPortBPlusManager;
class cPreAmpOptionManager;
struct sAudioSource;

// "Control Surface Channel Selector %02d": stands between the selected-channel
// controls of one surface and the processing objects of every channel. It keeps
// a copy of every per-channel value (parameters 219 to 26,570, each linked to
// its engine object); the surface-side parameters 0 to 218 show the copies of
// the selected channel, and a surface write is sent on to that channel's
// engine object. Selecting a channel makes and removes no link.
class cChannelSelector : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 26572;
    static constexpr UWORD NUMBER_OF_SURFACE_PARAMETERS = 219;
    static constexpr UWORD FIRST_PER_CHANNEL = 219;
    static constexpr UWORD NUMBER_OF_PER_CHANNEL = 26352;
    static constexpr UWORD PAFL_CLEAR_OUTPUT = 26571;
    static constexpr UWORD SELECT_SWITCH = 214;
    static constexpr UWORD UNLOCK_SELECT_SWITCH = 215;
    static constexpr UWORD PAFL_NUMBER = 217;
    static constexpr UWORD PAFL_CLEAR = 218;
    static constexpr UBYTE HIGHEST_PAFL_NUMBER = 9;
    static constexpr int NUMBER_OF_GEQ_BANDS = 28;
    static constexpr int COEFFICIENTS_PER_BAND = 5;
    static constexpr SLONG FLAT_COEFFICIENT = 268435456;

    enum eChannelType : UBYTE
    {
        INPUT_CHANNEL = 0,
        FX_RETURN_CHANNEL = 1,
        MIX_CHANNEL = 2,
        NO_CHANNEL = 4
    };

    // The mapper gives each channel's source for the preamp controls, which
    // reach every channel fed by the same preamp; the I/O slot manager tells
    // which card, and so which preamp or AES input, a slot's socket is.
    cChannelSelector(const char* name, const char* prefix, const sMixerConfigurationSettings& mixerConfig,
                     const sIPStereoConfigurationData& inputConfig, const cChannelMapperBase* mapper,
                     const cPreAmpOptionManager* preAmpOptionManager, cQSnakeStatusManager* qsnakeStatus,
                     cQSnakeStatusManager** qsnakeStatusList, const cPortBPlusManager* ioSlots);
    ~cChannelSelector() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    void CX5000ChannelSelectSwitchPressed(const cTVNetMessage& message);
    void UpdateCX5000ControlSurfaceControls(UBYTE channel, eChannelType type);
    void UnlockChannelSelectSwitch();

    // The configurations are copied from the rack's identification; the
    // links of the old one are removed and those of the new one made.
    void NewMixerConfigurationPart1();
    void NewMixerConfigurationPart2();
    void NewInputStereoConfiguration();
    // Around a patch change of an input's or a mix's source.
    void LinkInputMicPre(UBYTE input, bool remove);
    void LinkExternalInput(UBYTE mix, bool remove);
    // Around a device change on an expander link: the preamps of every
    // channel fed from that location are unlinked, then linked again.
    void QSnakeDeviceStatusChanging(eQSnakeLocation location);
    void QSnakeDeviceStatusChanged(eQSnakeLocation location);
    void CreateQSnakeAssignments(eQSnakeLocation location, bool remove);
    // The PAFL clear output's link to the DCA object's clear input of the
    // PAFL bus mPAFLNumber.
    void CreateDCALevelsAndMutesAssignments(bool remove);

    UBYTE GetSelectedChannel() const { return mSelectedChannel; }
    eChannelType GetSelectedChannelType() const { return mSelectedChannelType; }
    bool IsSelectedChannelStereo() const { return mSelectedChannelIsStereo; }
    UBYTE GetPAFLNumber() const { return mPAFLNumber; }
    bool IsPreAmpRefreshPending() const { return mPreAmpRefreshPending; }
    const char* GetPrefix() const { return mPrefix; }
    const sMixerConfigurationSettings& GetMixerConfiguration() const { return mMixerConfig; }
    const sIPStereoConfigurationData& GetInputConfiguration() const { return mInputConfig; }
    // The stored value of a per-channel parameter (a pair as first word << 16
    // | second, a key as type << 8 | number).
    ULONG GetStoredValue(UWORD parameter) const;
    SLONG GetGraphCoefficient(UBYTE mix, UBYTE band, int coefficient) const;
    // The per-channel parameter that surface row k stands for with the channel
    // of the type; 0 when the row does not serve the type.
    static UWORD GetPerChannelParameter(UWORD row, eChannelType type, UBYTE channel);

private:
    void HandleSurfaceRow(cTVNetMessage& message, UWORD row);
    void HandlePerChannel(const cTVNetMessage& message, UWORD parameter);
    bool ReadValue(const cTVNetMessage& message, UBYTE form, ULONG& value) const;
    void FillValue(cTVNetMessage& message, UBYTE form, ULONG value) const;
    void SendValue(UWORD parameter, UBYTE form, ULONG value);
    // Sends the stored value of a row for the given channel to the row's
    // subscribers.
    void InformRow(UWORD row, UBYTE channel, eChannelType type);
    void InformRows(std::initializer_list<UWORD> rows, UBYTE channel, eChannelType type);
    void InformRange(UWORD first, UWORD last, UBYTE channel, eChannelType type);
    UWORD Selected(UWORD row) const { return GetPerChannelParameter(row, mSelectedChannelType, mSelectedChannel); }
    ULONG& Value(UWORD parameter) { return mValues[parameter - FIRST_PER_CHANNEL]; }
    // Applies a surface value to the selected channel: stored and sent on.
    bool ApplyToSelected(UWORD row, const cTVNetMessage& message);
    void PreampGain(const cTVNetMessage& message);
    void PreampMember(const cTVNetMessage& message, UWORD row, bool pairFlag);
    // The channels fed by the selected channel's preamp (and its partner)
    // take the value in their stored values; nothing is sent for them.
    void UpdatePreampMembersByAudioSource(UWORD inputBase, UWORD mixBase, ULONG value, bool pairFlag);
    sAudioSource SourceOf(eChannelType type, UBYTE channel) const;
    void PAFLNumberChanged(const cTVNetMessage& message);
    void GraphDataReceived(const cTVNetMessage& message, UBYTE mix);
    void GraphRedrawReceived(UBYTE mix);
    void InformGraphBand(UBYTE mix, UBYTE band);
    void InformGraph(UBYTE mix);
    void InformPreAmpControls(UBYTE channel, eChannelType type);
    void InformPEQControls(UBYTE channel, eChannelType type);
    void InformGEQ12BandControls(UBYTE channel);
    static bool IsValidChannel(eChannelType type, UBYTE channel);

    // Links; an engine link runs from the engine object's parameter to a
    // per-channel parameter, with sync, both ways unless flagged.
    static constexpr int NAME_SIZE = 128;
    void Link(const char* engine, UWORD engineParameter, UWORD parameter, UBYTE flags = 0, bool remove = false);
    void LinkFromSelector(const char* engine, UWORD parameter, UWORD engineParameter, bool remove);
    void Name(char* name, const char* format, int number) const;
    void CreateReridOdoAssignments();
    void CreateInputAssignments(bool remove);
    void CreateInputProcessingAssignments(UBYTE channel);
    void CreateReridOdoStereoImageAssignments(UBYTE channel);
    void CreateReridOdoGateAssignments(UBYTE channel);
    void CreateFXReturnAssignments();
    void CreateReridOdoParametricEQAssignments(UBYTE channel, eChannelType type);
    void CreateReridOdoCompressorAssignments(UBYTE channel, eChannelType type);
    void CreateMixAssignments();
    void CreateAssignmentsForMixType(UBYTE mix);
    void CreateExternalInAssignments(bool remove);
    void CreateReridOdoDAttenAssignments(UBYTE channel, eChannelType type, bool remove);
    void CreateReridOdoPreAmpAssignments(eChannelType type, UBYTE number, bool stereo, bool rightSide, bool remove);
    // One-way links without sync to an object's own command, given up quietly
    // where the object is not there.
    static constexpr UWORD PREAMP_COMPENSATION_DELTA = 5;
    static constexpr UWORD ATTENUATOR_COMPENSATION_DELTA = 0x100;
    static constexpr UWORD DIRECT_OUTPUT_PREAMP_GAIN = 0x102;
    void LinkCommand(const char* source, UWORD sourceMethod, const char* destination, UWORD destinationMethod,
                     bool remove);
    void LinkDigitalAttenuator(const char* preamp, eChannelType type, UBYTE channel, bool remove);
    void LinkDirectOutput(const char* preamp, UBYTE channel, bool remove);
    void LinkIOPortDigitalInput(UBYTE slot, int socket, bool remove, UWORD block, UBYTE channel);
    UBYTE GetIOSlotCardID(UBYTE slot) const;

    char mPrefix[17] = {};
    sMixerConfigurationSettings mMixerConfig;
    sIPStereoConfigurationData mInputConfig;
    const cChannelMapperBase* mMapper;
    const cPreAmpOptionManager* mPreAmpOptionManager;
    cQSnakeStatusManager* mQSnakeStatus;
    cQSnakeStatusManager** mQSnakeStatusList;
    const cPortBPlusManager* mIOSlots;
    UBYTE mSelectedChannel = 0;
    eChannelType mSelectedChannelType = NO_CHANNEL;
    bool mSelectedChannelIsStereo = false;
    UBYTE mLastPress[3] = {};
    bool mPreAmpRefreshPending = false;
    UBYTE mPAFLNumber = 0;
    std::vector<ULONG> mValues;
    std::vector<SLONG> mGraph;
    // The channels that share the selected channel's preamp, without and with
    // the SRC pair rule. Found by a source query per channel once per
    // selection and patch, as the patch changes far more rarely than a
    // surface turns a gain.
    struct sPreampMembers
    {
        bool mValid = false;
        eChannelType mType = NO_CHANNEL;
        UBYTE mChannel = 0;
        bool mStereo = false;
        ULONG mPatchChangeCount = 0;
        int mNumberOfInputs = 0;
        UBYTE mInputs[128] = {};
        int mNumberOfMixes = 0;
        UBYTE mMixes[64] = {};
    };
    const sPreampMembers& GetPreampMembers(bool pairFlag);
    void FindPreampMembers(sPreampMembers& members, bool pairFlag) const;
    void InvalidatePreampMembers();
    sPreampMembers mPreampMembers[2];
};
