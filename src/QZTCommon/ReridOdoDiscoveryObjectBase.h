#pragma once

#include "QZTCommon/EnquiryDiscoveryObjectBase.h"
#include "QZTCommon/InputConfigurationSettings.h"
#include "QZTCommon/MixerConfigurationSettings.h"
#include "TVNet/Core/FirmwareVersion.h"

// The system's view of one mix rack: runs the rack's initial enquiry, waits
// for its audio core, links itself to the rack's configuration, channel mapper
// and MIDI manager, and sends configuration changes back.
//
// Each request is tried up to the retry limit, as the identification is.
class cReridOdoDiscoveryObjectBase : public cEnquiryDiscoveryObjectBase
{
public:
    enum eState : ULONG
    {
        eFindingIdentification = 0,
        eWaitingToFindAgain = 1,
        eWaitingForUnitType = 2,
        eWaitingForVersionString = 3,
        eWaitingForUnitName = 4,
        eWaitingForNetworkSettings = 5,
        eWaitingForDSPVersion = NUMBER_OF_COMMON_STATES,
        eWaitingForJumperSettings = 7,
        eWaitingForHardwareIdents = 8,
        eWaitingForBootStatus = 9,
        eFinished = 10
    };

    // Follows the common actions.
    enum eAction : ULONG
    {
        ACTION_STORE_NETWORK_SETTINGS_REQUEST_DSP_VERSION = FIRST_OWN_ACTION,
        ACTION_REQUEST_DSP_VERSION = 12,
        ACTION_STORE_DSP_VERSION_REQUEST_JUMPER_SETTINGS = 13,
        ACTION_REQUEST_JUMPER_SETTINGS = 14,
        ACTION_STORE_JUMPER_SETTINGS_REQUEST_HARDWARE_IDENTS = 15,
        ACTION_STORE_HARDWARE_IDENTS_REQUEST_BOOT_STATUS = 17,
        ACTION_REQUEST_BOOT_STATUS = 18,
        ACTION_STORE_BOOT_STATUS = 19
    };

    static constexpr int NUMBER_OF_STATES = 11;

    // Requests of the rack's identification, beyond those of every unit.
    enum eRackIdentificationMethod : UWORD
    {
        M_GET_DSP_VERSION = 0x107,
        M_SET_MIXER_CONFIGURATION = 0x108,
        M_SET_INPUT_CONFIGURATION = 0x109,
        M_SYNC_FILE_SYSTEM = 0x110,
        M_LOAD_VIRTUAL_QSNAKE_DEVICE = 0x111,
        M_GET_JUMPER_SETTINGS = 0x112,
        M_GET_HARDWARE_IDENTS = 0x113
    };

    // This object's parameters; 0x1000 is the MIDI channel.
    static constexpr UWORD P_MIXER_CONFIGURATION = 0x1001;
    static constexpr UWORD P_INPUT_CONFIGURATION = 0x1002;
    static constexpr UWORD P_AUDIO_CORE_CREATED = 0x1003;
    static constexpr UWORD P_FIRST_SIG_GEN_ASSIGN = 0x1004;
    static constexpr UWORD P_CHANNEL_SELECTOR_INSTANCE = 0x1044;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 69;

    // The rack's parameters this object links to.
    static constexpr UWORD P_RACK_MIXER_CONFIGURATION = 0x1002;
    static constexpr UWORD P_RACK_INPUT_CONFIGURATION = 0x1003;
    static constexpr UWORD P_RACK_AUDIO_CORE_CREATED = 0x1004;
    static constexpr UWORD P_RACK_FIRST_SIG_GEN_ASSIGN = 0x10F6;
    static constexpr UWORD P_RACK_MIDI_CHANNEL = 0x1000;
    static constexpr UWORD P_RACK_CHANNEL_SELECTOR_INSTANCE = 0x1000;

    static constexpr int NUMBER_OF_SIG_GEN_ASSIGNS = 64;
    static constexpr int NUMBER_OF_JUMPERS = 4;
    static constexpr int NUMBER_OF_HARDWARE_IDENTS = 3;
    static constexpr int MAX_DSP_VERSION_LENGTH = 12;
    // Ticks between tries: 2.5 seconds at 20 ms a tick.
    static constexpr UWORD RETRY_COUNTDOWN_TICKS = 125;

    // The first rack firmware that answers the hardware idents request.
    static constexpr UBYTE HARDWARE_IDENTS_VERSION_MAJOR = FIRMWARE_VERSION_MAJOR;
    static constexpr UBYTE HARDWARE_IDENTS_VERSION_MINOR = FIRMWARE_VERSION_MINOR;
    static constexpr UBYTE HARDWARE_IDENTS_VERSION_THIRD = 0;

    enum eHardwareIdent
    {
        MAIN_BOARD = 0,
        AUDIO_SLAVE_BOARD = 1,
        FX_BOARD = 2
    };

    cReridOdoDiscoveryObjectBase(const char* name, const char* unitPrefix, bool channelSelector, unsigned retryLimit,
                                 bool findNow);

    void EntrypointMessage(cTVNetMessage& message) override;

    virtual void SendNewMixerConfigurationMessage(bool changed) = 0;
    virtual void SendNewInputConfigurationMessage() = 0;

    // Ends the attempt with a time-out at the next tick, in whatever state.
    void ConnectionCanceled() { CancelEnquiry(); }

    // Callers on other threads hold the dispatcher lock around these.
    void SendMixerConfigurationSetMessage(const sMixerConfigurationSettings* settings, bool loading);
    void SendInputConfigurationSetMessage(const sInputConfigurationSettings* settings, bool flag);
    void SendSyncFSMessage();
    void LoadVirtualQSnakeDevice(UBYTE slot);
    void SetSigGenAssign(UBYTE index, bool assign);

    UBYTE GetChannelSelectorInstanceNumber() const;
    bool GetJumperValue(int jumper) const;
    bool IsLatticeHardwarePresent() const;
    UBYTE GetNumberOfInputSockets() const;
    UBYTE GetNumberOfOutputSockets() const;

    eState GetState() const { return eState(GetEnquiryState()); }
    const char* GetDSPVersion() const { return mDSPVersion; }
    UBYTE GetHardwareIdent(eHardwareIdent board) const { return mHardwareIdents[board]; }
    bool GetSigGenAssign(UBYTE index) const { return index < NUMBER_OF_SIG_GEN_ASSIGNS && mSigGenAssigns[index]; }
    bool IsLoading() const { return mLoading; }
    const sMixerConfigurationSettings& GetMixerConfiguration() const { return mMixerConfiguration; }
    const sInputConfigurationSettings& GetInputConfiguration() const { return mInputConfiguration; }

protected:
    bool PerformOwnAction(ULONG action, cTVNetMessage* message) override;
    // Whether the rack's firmware answers the hardware idents request.
    bool ReportsHardwareIdents() const;

    void FindDSPVersion() { SendRequest(M_GET_DSP_VERSION); }
    void FindJumperSettings() { SendRequest(M_GET_JUMPER_SETTINGS); }
    void FindHardwareIdents();
    void StoreDSPVersion(cTVNetMessage* message);
    void StoreJumperSettings(cTVNetMessage* message);
    void StoreHardwareIdents(cTVNetMessage* message);

    bool StoreMixerConfiguration(cTVNetMessage* message);
    void StoreInputStereoConfiguration(cTVNetMessage* message);
    void StoreSigGenAssignSettings(cTVNetMessage& message);
    void NewInputConfiguration() { SendNewInputConfigurationMessage(); }
    void CreateAssignmentsAfterAudioCoreCreated();

private:
    // The rack's objects this object finds or links to.
    static constexpr const char* IDENTIFICATION_NAME = "KR Box Identification";
    static constexpr const char* CHANNEL_SELECTOR_MANAGER_NAME = "Channel Selector Manager";
    static constexpr const char* CHANNEL_MAPPER_NAME = "Channel Mapper";
    static constexpr const char* MIDI_MANAGER_NAME = "MIDI Manager";

    static const sFSMCell OWN_FSM[NUMBER_OF_STATES - NUMBER_OF_COMMON_STATES][NUMBER_OF_EVENTS];
    static const UWORD OWN_MINIMUM_REPLY_LENGTH[NUMBER_OF_STATES - NUMBER_OF_COMMON_STATES];
    static const sEnquiry RACK_ENQUIRY;

    void HandleParameter(cTVNetMessage& message);

    char mDSPVersion[MAX_DSP_VERSION_LENGTH + 1] = {};
    UBYTE mJumpers[NUMBER_OF_JUMPERS] = {};
    UBYTE mHardwareIdents[NUMBER_OF_HARDWARE_IDENTS] = {};
    bool mSigGenAssigns[NUMBER_OF_SIG_GEN_ASSIGNS] = {};
    bool mAwaitingFirstMixerConfiguration = true;
    bool mChannelSelector;
    UBYTE mChannelSelectorInstance = 0;
    bool mLoading = false;
    sMixerConfigurationSettings mMixerConfiguration;
    sInputConfigurationSettings mInputConfiguration;
};
