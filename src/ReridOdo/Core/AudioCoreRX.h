#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "QZTCommon/IPStereoConfigurationData.h"
#include "QZTCommon/MixerConfigurationSettings.h"
#include "QZTCommon/QSnakeStatusManager.h"
#include "QZTCommon/ReridOdo/ReridOdoSceneSafesOrRecallFilter.h"
#include "TVNet/Core/TVNetTypes.h"

class cUSBManager;
class cDSPManager;
class cNonVolatileStorageManager;
class cReridOdoMacAddressManager;
class cEthernetSwitchSetup;
class cNameColourManager;
class cZerodBInput;
class cInputChannel;
class cMixChannel;
class cSendSourceSelectDriver;
class cUnitIntermediate;
class cDigitalAttenuatorDriver;
class cPortBSocketType;
class cPortBPlusManager;
class cQSnakeDriver;
class cPortBPlusQSnakeDriver;
class cQSnakeDeviceManager;
class cReridOdoMIDIManager;
class cMixFPGAHSLinkStatusDriver;
class cReridOdoIOCustomNameManager;
class cUSBDriverFDSP;
class cFPGAMixer;
class cMainPAFLGains;
class cDCALevelsAndMutes;
class cMCADeltaManager;
class cChannelGangingMaster;
class cFollowPanSettings;
class cInputMixerDriver;
class cFXMixerDriver;
class cFXSendMixerDriver;
class cFPGAMixProc;
class cMixMixerDriver;
class cFPGAInputProc;
class cFPGADynProc;
class cFPGAMonitorProc;
class cMonitorMixerDriver;
class cSignalGeneratorDriver;
class cFXGlobalTapTempo;
class cFPGADelayUnit;
class cMonitorManagerDriver;
class cFXManagerDriver;
class cChannelMapperUSBDriver;
class cChannelMapper;
class cRTAControlDriver;
class cDynamicsManager;
class cReridOdoMicPreDriver;
class cReridOdoQSnakeAnalogueInputDriver;
class cReridOdoQSnakeDeviceManager;
class cReridOdoQSnakeDigitalInputDriver;
class cReridOdoQSnakeDigitalOutputDriver;
class cMeteringDriver;
class cDelaySettings;
class cPEQAttributesNetObject;
class cParametricEQDriver;
class cParametricEQUnit;
class cDirectOutputGlobal;
class cMeteringSourcesGlobal;
class cPreAmpOptionManager;
class cGlobalGainTrackingManager;
class cSceneSafeManager;
class cMeteringRepeaterBase;
class cIPCtlrReridOdoManagerHolder;
class cSourceSelectorController;
class cAutoMicMixer;
class cRoleManager;
class cExternalDeviceManager;
class cExternalDeviceController;
class cSennheiserMediaControlManager;
class cSennheiserMediaControlDeviceController;
class cFDSPDiagnosticManager;
class cChannelSelectorManager;
namespace CustomController
{
class cConfigManagerQZT;
}

// The factory and owner of the rack's audio engine. The construction order is
// the storage layout of the rack's image: changing an order, a count or a block
// size moves every later object's stored state.
//
// Not finished: every object is created in its place, but many are still
// empty models that keep no stored block; their blocks join the image when
// they are completed, and images written before then load their later
// objects' defaults. The FX DSP set-up, the insert patch and the metering
// repeater's assignments come with their own subsystems.
class cAudioCoreRX
{
public:
    static constexpr int NUMBER_OF_INPUTS = 128;
    static constexpr int NUMBER_OF_INPUT_PAIRS = NUMBER_OF_INPUTS / 2;
    static constexpr int NUMBER_OF_BUSES = 64;
    static constexpr int NUMBER_OF_FX_RETURNS = 16;
    static constexpr int NUMBER_OF_DCAS = 24;
    static constexpr int NUMBER_OF_NAME_COLOUR_MANAGERS = 13;
    static constexpr int NUMBER_OF_IO_PORT_SLOTS = 3;
    static constexpr int NUMBER_OF_EXTERNAL_TALK_ATTENUATORS = 8;
    static constexpr int NUMBER_OF_FX_UNITS = 16;
    static constexpr int NUMBER_OF_PEQ_ATTRIBUTES = 3;
    static constexpr int NUMBER_OF_SOURCE_SELECT_CONTROLLERS = 20;
    static constexpr UBYTE HIGHEST_COLOUR = 7;

    // The kinds of input intermediate, in the order a stereo pair creates them.
    enum eInputIntermediate
    {
        INPUT_VIRTUAL_SOUND_CHECK,
        INPUT_STEREO_IMAGE,
        INPUT_PREAMP_MODEL,
        INPUT_HIGH_PASS,
        INPUT_LOW_PASS,
        INPUT_GATE_SIDE_CHAIN_FILTER,
        INPUT_GATE,
        INPUT_GATE_SIDE_CHAIN_SELECT,
        INPUT_PARAMETRIC_EQ,
        INPUT_COMPRESSOR,
        INPUT_COMPRESSOR_SIDE_CHAIN_SELECT,
        INPUT_INSERT_1,
        INPUT_INSERT_2,
        INPUT_DELAY,
        NUMBER_OF_INPUT_INTERMEDIATES
    };

    enum eMixIntermediate
    {
        MIX_PARAMETRIC_EQ,
        MIX_GRAPHIC_EQ,
        MIX_COMPRESSOR,
        MIX_SIDE_CHAIN_SELECT,
        MIX_INSERT,
        MIX_DELAY,
        NUMBER_OF_MIX_INTERMEDIATES
    };

    cAudioCoreRX(cUSBManager* usbManager, cDSPManager* dspManager, cNonVolatileStorageManager& storage,
                 const cReridOdoSceneSafesOrRecallFilter& updateFilter, cReridOdoMacAddressManager* macAddressManager,
                 cQSnakeStatusManager* rackLinkStatusManager, cQSnakeStatusManager** slotLinkStatusManagers,
                 bool hardwareType17, cEthernetSwitchSetup* ethernetSwitchSetup);
    virtual ~cAudioCoreRX();

    cAudioCoreRX(const cAudioCoreRX&) = delete;
    cAudioCoreRX& operator=(const cAudioCoreRX&) = delete;

    // The I/O port manager's network objects; the rack root makes the same call.
    void CreateNetObjects(cNonVolatileStorageManager& storage);

    // The pair of 16-bit link values and the flag of an I/O port slot's
    // expander link, from the card identifiers of the slot and the slot before.
    struct sSlotLinkValues
    {
        UWORD mFirst = 0;
        UWORD mSecond = 0;
        bool mFlag = false;
    };
    static sSlotLinkValues GetSlotLinkValues(UBYTE cardID, const sSlotLinkValues& slotBefore);

    // Configuration changes; the identification already holds the new values.
    void NewMixerConfiguration(sMixerConfigurationSettings* oldSettings);
    void NewInputStereoConfiguration(sIPStereoConfigurationData* oldData);

    // The first bus, in the new configuration's bus order, whose kind or number
    // differs from the old one; 64 when none does.
    static UBYTE GetResetFromBus(const sMixerConfigurationSettings& oldSettings,
                                 const sMixerConfigurationSettings& newSettings);

    // Pair links; remove is 0 to make them, 255 to remove them.
    static void LinkInputDattens(UBYTE leftInput, UBYTE remove);
    static void LinkProcessingOrderingSelects(UBYTE leftInput, UBYTE remove);
    static void LinkMixDattens(UBYTE number, const char* typeName);

    const char* GetChannelName(eChannelStripType type, UBYTE number) const;
    void SetChannelName(eChannelStripType type, UBYTE number, const char* name);
    UBYTE GetChannelColour(eChannelStripType type, UBYTE number) const;
    void SetChannelColour(eChannelStripType type, UBYTE number, UBYTE colour);

    // The effective filter is the scene safes, the recall filter and, for a
    // role other than 0, the role's profile; every module takes its part.
    void SetRecallFilters(const cReridOdoSceneSafesOrRecallFilter& recallFilter, UBYTE roleID);
    // One module's part each. An input, FX send, mix, expander input or slot out
    // of range is traced and dropped; other numbers out of range are ignored.
    void InputRecallFilterChanged(UBYTE input, const sInputSceneSafeRecallFilter& filter);
    void FXRecallFilterChanged(UBYTE fx, const sFXSceneSafeRecallFilter& filter);
    void FXSendRecallFilterChanged(UBYTE send, const sFXSendSceneSafeRecallFilter& filter);
    // Only the left side (even index) of a return carries its name and colour.
    void FXReturnRecallFilterChanged(UBYTE index, const sFXReturnSceneSafeRecallFilter& filter);
    void MixRecallFilterChanged(UBYTE bus, const sMixSceneSafeRecallFilter& filter);
    void DCARecallFilterChanged(UBYTE dca, const sDCASceneSafeRecallFilter& filter);
    void OtherRecallFilterChanged(const sReridOdoOtherSceneSafeRecallFilter& filter);
    void IORecallFilterChanged(UBYTE input, const sIOSceneSafeRecallFilter& filter);
    void QSnakeIORecallFilterChanged(UBYTE input, const sIOSceneSafeRecallFilter& filter);
    void PortBPlusQSnakeIORecallFilterChanged(UBYTE slot, UBYTE input, const sIOSceneSafeRecallFilter& filter);
    void IPControllersRecallFilterChanged(const sIPControllersSceneSafeRecallFilter& filter);
    void DynamicsProcessorFilterChanged(const sDynamicsProcessorsSceneSafeRecallFilter& filter);
    // Only names and colours take part in a scene update.
    void SetUpdateFilters(const cReridOdoSceneSafesOrRecallFilter& updateFilter);

    // While a live system's links drive the editor, its own local links stand
    // aside; second is set when they are re-enabled.
    void SetSuppressEditorLocalDependencies(bool suppress, bool second);

    void SetReridOdoMIDIManager(cReridOdoMIDIManager* midiManager);
    cMeteringRepeaterBase* GetMeteringRepeater() const { return mMeteringRepeater; }
    cReridOdoMIDIManager* GetReridOdoMIDIManager() const { return mMIDIManager; }
    // The unit of the return's left equaliser, which speaks for the pair; none
    // for a return out of range.
    cParametricEQUnit* GetFXReturnParametricEQUnit(UBYTE fxReturn) const;
    void SetCustomControllerConfigManager(CustomController::cConfigManagerQZT* manager)
    {
        mCustomControllerConfigManager = manager;
    }

    // An expander link's devices are changing or changed. Only the rack's four
    // locations have analogue input drivers to tell; any other is traced.
    void QSnakeDeviceStatusChanging(cQSnakeStatusManager::eQSnakeLocation location, sQSnakeDeviceStatus& status);
    void QSnakeDeviceStatusChanged(cQSnakeStatusManager::eQSnakeLocation location, sQSnakeDeviceStatus& status);

    // Delegations; each does nothing when its target does not exist.
    void AssignInputInsert1(UBYTE input, bool assigned, bool flag);
    void AssignInputInsert2(UBYTE input, bool assigned, bool flag);
    void AssignMixInsert(UBYTE bus, bool assigned, bool flag);
    void MuteExternalInput(UBYTE bus, SWORD value);
    void UnMuteExternalInput(UBYTE bus);
    void FXHasShortReturn(UBYTE fx, bool on);
    void FXHasShortSend(UBYTE fx, bool on);
    void FXIsInserted(UBYTE fx, bool inserted);

    const cReridOdoSceneSafesOrRecallFilter& GetEffectiveRecallFilter() const { return mEffectiveRecallFilter; }
    cNameColourManager* GetNameColourManager(int index) const;
    cChannelMapper* GetChannelMapper() const;
    cFPGAMixer* GetFPGAMixer() const { return mFPGAMixer; }
    cFPGAInputProc* GetFPGAInputProc() const { return mFPGAInputProc; }
    cUSBDriverFDSP* GetFDSPDriver() const { return mFDSPDriver; }
    cPortBPlusManager* GetPortBPlusManager() const { return mPortBPlusManager; }
    cQSnakeDriver* GetQSnakeDriver() const { return mQSnakeDriver; }
    cQSnakeDeviceManager* GetQSnakeDeviceManager() const;
    cPortBPlusQSnakeDriver* GetPortBPlusQSnakeDriver(int slot) const;
    cQSnakeDeviceManager* GetPortBPlusQSnakeDeviceManager(int slot) const;
    cFollowPanSettings* GetFollowPanSettings() const { return mFollowPanSettings; }
    cChannelGangingMaster* GetChannelGangingMaster() const { return mChannelGangingMaster; }
    cIPCtlrReridOdoManagerHolder* GetIPCtlrManagerHolder() const { return mIPCtlrManagerHolder; }
    cDCALevelsAndMutes* GetDCALevelsAndMutes() const { return mDCALevelsAndMutes; }
    cFXSendMixerDriver* GetFXSendMixer() const { return mFXSendMixer; }
    cRTAControlDriver* GetRTAControl() const { return mRTAControl; }
    cPreAmpOptionManager* GetPreAmpOptionManager() const { return mPreAmpOptionManager; }
    cSennheiserMediaControlManager* GetWirelessManager() const { return mWirelessManager; }
    cSennheiserMediaControlDeviceController* GetWirelessController() const { return mWirelessController; }
    cInputMixerDriver* GetInputMixer() const { return mInputMixer; }
    cMixMixerDriver* GetMixMixer() const { return mMixMixer; }
    cMCADeltaManager* GetMCADeltaManager() const { return mMCADeltaManager; }
    cFXMixerDriver* GetFXMixer() const { return mFXMixer; }
    cAutoMicMixer* GetAutoMicMixer() const { return mAutoMicMixer; }
    cMonitorManagerDriver* GetMonitorManager() const { return mMonitorManager; }
    cMonitorMixerDriver* GetMonitorMixer() const { return mMonitorMixer; }
    cMainPAFLGains* GetMainPAFLGains() const { return mMainPAFLGains; }
    cSceneSafeManager* GetSceneSafeManager() const { return mSceneSafeManager; }
    cRoleManager* GetRoleManager() const { return mRoleManager; }
    cChannelSelectorManager* GetChannelSelectorManager() const { return mChannelSelectorManager; }
    cDynamicsManager* GetDynamicsManager() const { return mDynamicsManager; }
    cDirectOutputGlobal* GetDirectOutputGlobal() const { return mDirectOutputGlobal; }
    cFXGlobalTapTempo* GetFXGlobalTapTempo() const { return mFXGlobalTapTempo; }
    cReridOdoMicPreDriver* GetMicPreDriver() const { return mMicPreDriver; }
    cReridOdoQSnakeAnalogueInputDriver* GetQSnakeAnalogueInputs() const { return mQSnakeAnalogueInputs; }
    cReridOdoQSnakeDigitalInputDriver* GetQSnakeDigitalInputs() const { return mQSnakeDigitalInputs; }
    cReridOdoQSnakeAnalogueInputDriver* GetPortBAnalogueInputs(int slot) const;
    cReridOdoQSnakeDigitalInputDriver* GetPortBDigitalInputs(int slot) const;
    cFXManagerDriver* GetFXManager(int fx) const;
    CustomController::cConfigManagerQZT* GetCustomControllerConfigManager() const
    {
        return mCustomControllerConfigManager;
    }
    cInputChannel* GetInputChannel(int input) const;
    cMixChannel* GetMixChannel(int bus) const;
    cSendSourceSelectDriver* GetSendSourceSelectDriver(int bus) const;
    cUnitIntermediate* GetInputIntermediate(eInputIntermediate kind, int input) const;
    cUnitIntermediate* GetMixIntermediate(eMixIntermediate kind, int bus) const;

private:
    static constexpr int NAME_SIZE = 128;

    // Bytes of the other recall filter after the channel mapper's.
    static constexpr int OTHER_IO_PORT_SLOT_0 = 17;
    static constexpr int OTHER_OUTPUT_POLARITY = 20;
    static constexpr int OTHER_TALKBACK_HPF = 21;
    static constexpr int OTHER_CHANNEL_GANGING = 22;
    static constexpr int OTHER_QSNAKE_DRIVER = 23;
    static constexpr int OTHER_DIRECT_OUTPUT_GLOBAL = 24;
    static constexpr int OTHER_FX_GLOBAL_TAP_TEMPO = 25;
    static constexpr int OTHER_QSNAKE_DIGITAL_OUTPUTS = 26;
    static constexpr int OTHER_AUTO_MIC_MIXER = 27;
    static constexpr int OTHER_SOURCE_SELECT_CONTROLLER_0 = 28;
    static constexpr int OTHER_RTA_CONTROL = 48;

    // What one mix bus is in a configuration's bus order.
    struct sBus
    {
        eChannelStripType mType = NO_CHANNEL;
        UBYTE mNumber = 0;
        // 0 mono, 1 left, 2 right.
        UBYTE mSide = 0;

        bool operator!=(const sBus& other) const
        {
            return mType != other.mType || mNumber != other.mNumber || mSide != other.mSide;
        }
    };
    using tBusLayout = sBus[NUMBER_OF_BUSES];

    // Buses beyond the configuration stay NO_CHANNEL.
    static void BuildBusLayout(const sMixerConfigurationSettings& settings, tBusLayout& layout);
    static const char* GetBusTypeName(eChannelStripType type);
    static const char* GetSideText(UBYTE side);
    // Groups, auxes and mains take their select's filter from the mix filter;
    // an FX send's select takes it from the FX send filter.
    static bool HasOwnSendSource(eChannelStripType type);
    // The selects of every bus of one strip take the flag.
    void SetStripSendSourceRecallFilter(const tBusLayout& layout, eChannelStripType type, UBYTE number, bool filter);
    // Each mix channel's equaliser reports under its bus's strip key.
    void SetMixChannelsMIDIManager();

    void CreateAudioCoreObjects(cUSBManager* usbManager, cDSPManager* dspManager, bool hardwareType17,
                                cEthernetSwitchSetup* ethernetSwitchSetup);
    void CreateIOPortManager(cUSBManager* usbManager, cEthernetSwitchSetup* ethernetSwitchSetup);
    void CreateNameColourManagers();
    void CreateMixingObjects(cDSPManager* dspManager);
    void CreateFPGAProcessors();
    void CreateMonitorObjects(cDSPManager* dspManager);
    void CreateGlobalSettings();
    void CreateControllersAndManagers(cUSBManager* usbManager);
    void DestroyControllersAndManagers();
    void DestroyMixingObjects();
    void CreateExternalTalkAttenuators();
    void CreateTalkbackDigitalAttenuator();
    void CreateExpanderLinks(cUSBManager* usbManager, bool hardwareType17);
    void CreateInputChannels();
    void CreateTalkbackHPF();
    void CreateFXReturnPEQ(cDSPManager* dspManager);
    void CreateMixChannels(UBYTE resetFromBus);
    void CreateMixChannel(UBYTE bus, const sBus& kind, UBYTE resetFromBus);
    void CreateSendSourceSelect(UBYTE bus, const char* typeName, int number, const char* side, bool filler);
    void CreateAndResetMixChannels(sMixerConfigurationSettings* oldSettings);

    void CreateInputIntermediates();
    void CreateMonoInputIntermediates(UBYTE input);
    void CreateStereoInputIntermediates(UBYTE leftInput);
    void CreateInputIntermediate(eInputIntermediate kind, UBYTE input, bool stereo);
    void CreateMixIntermediates();
    void CreateMixIntermediatesForMixType(UBYTE bus, bool stereo, UBYTE number, const char* typeName);

    void DestroyInputIntermediates();
    void DestroyMixIntermediates();
    void DestroyMixChannels();
    void DestroyFXReturnPEQ();
    void DestroyTalkbackHPF();

    void PushInputChannelSettings();
    void SetInputStereoPairings(bool flag);
    // FX PAFL n always feeds PAFL output n; a mixer rebuild clears it.
    void AttachFXPAFLChannels();
    // The manager of a strip type and whether the number lies within it.
    cNameColourManager* FindNameColourManager(eChannelStripType type, UBYTE number) const;

    cNonVolatileStorageManager& mStorage;
    const cReridOdoSceneSafesOrRecallFilter& mUpdateFilter;
    cReridOdoSceneSafesOrRecallFilter mEffectiveRecallFilter;
    cReridOdoMacAddressManager* mMacAddressManager;
    cQSnakeStatusManager* mRackLinkStatusManager;
    cQSnakeStatusManager** mSlotLinkStatusManagers;
    cReridOdoMIDIManager* mMIDIManager = nullptr;
    CustomController::cConfigManagerQZT* mCustomControllerConfigManager = nullptr;
    void* mStorageMark = nullptr;

    cMixFPGAHSLinkStatusDriver* mHSLinkStatusDriver = nullptr;
    cReridOdoIOCustomNameManager* mIOCustomNameManager = nullptr;
    cUSBDriverFDSP* mFDSPDriver = nullptr;
    cFPGAMixer* mFPGAMixer = nullptr;
    cMainPAFLGains* mMainPAFLGains = nullptr;
    cDCALevelsAndMutes* mDCALevelsAndMutes = nullptr;
    cMCADeltaManager* mMCADeltaManager = nullptr;
    cChannelGangingMaster* mChannelGangingMaster = nullptr;
    cFollowPanSettings* mFollowPanSettings = nullptr;
    cInputMixerDriver* mInputMixer = nullptr;
    cFXMixerDriver* mFXMixer = nullptr;
    cFXSendMixerDriver* mFXSendMixer = nullptr;
    cFPGAMixProc* mFPGAMixProc = nullptr;
    cMixMixerDriver* mMixMixer = nullptr;
    cFPGAInputProc* mFPGAInputProc = nullptr;
    cFPGADynProc* mFPGADynProc = nullptr;
    cFPGAMonitorProc* mFPGAMonitorProc = nullptr;
    cMonitorMixerDriver* mMonitorMixer = nullptr;
    cSignalGeneratorDriver* mSignalGenerator = nullptr;
    cFXGlobalTapTempo* mFXGlobalTapTempo = nullptr;
    cFPGADelayUnit* mFPGADelayUnit = nullptr;
    cMonitorManagerDriver* mMonitorManager = nullptr;
    cFXManagerDriver* mFXManagers[NUMBER_OF_FX_UNITS] = {};
    cChannelMapperUSBDriver* mChannelMapper = nullptr;
    cRTAControlDriver* mRTAControl = nullptr;
    cDynamicsManager* mDynamicsManager = nullptr;
    cReridOdoMicPreDriver* mMicPreDriver = nullptr;
    cMeteringDriver* mMeteringDriver = nullptr;
    cDelaySettings* mDelaySettings = nullptr;
    cPEQAttributesNetObject* mPEQAttributes[NUMBER_OF_PEQ_ATTRIBUTES] = {};
    cDirectOutputGlobal* mDirectOutputGlobal = nullptr;
    cMeteringSourcesGlobal* mMeteringSourcesGlobal = nullptr;
    cPreAmpOptionManager* mPreAmpOptionManager = nullptr;
    cGlobalGainTrackingManager* mGlobalGainTrackingManager = nullptr;
    cSceneSafeManager* mSceneSafeManager = nullptr;
    cMeteringRepeaterBase* mMeteringRepeater = nullptr;
    cIPCtlrReridOdoManagerHolder* mIPCtlrManagerHolder = nullptr;
    cSourceSelectorController* mSourceSelectControllers[NUMBER_OF_SOURCE_SELECT_CONTROLLERS] = {};
    cAutoMicMixer* mAutoMicMixer = nullptr;
    cRoleManager* mRoleManager = nullptr;
    cExternalDeviceManager* mExternalDeviceManager = nullptr;
    cExternalDeviceController* mExternalDeviceController = nullptr;
    cSennheiserMediaControlManager* mWirelessManager = nullptr;
    cSennheiserMediaControlDeviceController* mWirelessController = nullptr;
    cFDSPDiagnosticManager* mFDSPDiagnosticManager = nullptr;
    cChannelSelectorManager* mChannelSelectorManager = nullptr;

    cZerodBInput* mZerodBInput = nullptr;
    cPortBSocketType* mPortBSocketTypes[NUMBER_OF_IO_PORT_SLOTS] = {};
    cPortBPlusManager* mPortBPlusManager = nullptr;
    cDigitalAttenuatorDriver* mExternalTalkAttenuators[NUMBER_OF_EXTERNAL_TALK_ATTENUATORS] = {};
    cDigitalAttenuatorDriver* mTalkbackAttenuator = nullptr;
    cQSnakeDriver* mQSnakeDriver = nullptr;
    cReridOdoQSnakeDeviceManager* mQSnakeDeviceManager = nullptr;
    cReridOdoQSnakeAnalogueInputDriver* mQSnakeAnalogueInputs = nullptr;
    cReridOdoQSnakeDigitalInputDriver* mQSnakeDigitalInputs = nullptr;
    cReridOdoQSnakeDigitalOutputDriver* mQSnakeDigitalOutputs = nullptr;
    cPortBPlusQSnakeDriver* mPortBQSnakeDrivers[NUMBER_OF_IO_PORT_SLOTS] = {};
    cReridOdoQSnakeAnalogueInputDriver* mPortBAnalogueInputs[NUMBER_OF_IO_PORT_SLOTS] = {};
    cReridOdoQSnakeDigitalInputDriver* mPortBDigitalInputs[NUMBER_OF_IO_PORT_SLOTS] = {};
    cReridOdoQSnakeDigitalOutputDriver* mPortBDigitalOutputs[NUMBER_OF_IO_PORT_SLOTS] = {};
    cQSnakeDeviceManager* mPortBQSnakeDeviceManagers[NUMBER_OF_IO_PORT_SLOTS] = {};
    cNameColourManager* mNameColourManagers[NUMBER_OF_NAME_COLOUR_MANAGERS] = {};
    cInputChannel* mInputChannels[NUMBER_OF_INPUTS] = {};
    cMixChannel* mMixChannels[NUMBER_OF_BUSES] = {};
    cSendSourceSelectDriver* mSendSourceSelectDrivers[NUMBER_OF_BUSES] = {};
    cUnitIntermediate* mInputIntermediates[NUMBER_OF_INPUT_INTERMEDIATES][NUMBER_OF_INPUTS] = {};
    cUnitIntermediate* mMixIntermediates[NUMBER_OF_MIX_INTERMEDIATES][NUMBER_OF_BUSES] = {};
    // Left and right of each return, interleaved.
    cParametricEQDriver* mFXReturnPEQDrivers[2 * NUMBER_OF_FX_RETURNS] = {};
    cUnitIntermediate* mFXReturnPEQIntermediates[NUMBER_OF_FX_RETURNS] = {};
    cParametricEQDriver* mTalkbackHPF = nullptr;
    cUnitIntermediate* mTalkbackHPFIntermediate = nullptr;
};
