#include "ReridOdo/Core/AudioCoreRX.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/MeteringRepeaterBase.h"
#include "QZTCommon/NameColourManager.h"
#include "QZTCommon/PortBPlusManager.h"
#include "QZTCommon/PortBPlusQSnakeDriver.h"
#include "QZTCommon/PortBSocketType.h"
#include "QZTCommon/QSnakeDeviceManager.h"
#include "QZTCommon/QSnakeDriver.h"
#include "ReridOdo/Core/AutoMicMixer.h"
#include "ReridOdo/Core/ChannelGangingMaster.h"
#include "ReridOdo/Core/ChannelMapper.h"
#include "ReridOdo/Core/ChannelMapperUSBDriver.h"
#include "ReridOdo/Core/ChannelSelectorManager.h"
#include "ReridOdo/Core/CompressorIntermediate.h"
#include "ReridOdo/Core/ConfigManagerQZT.h"
#include "ReridOdo/Core/DCALevelsAndMutes.h"
#include "ReridOdo/Core/DSPManager.h"
#include "ReridOdo/Core/DelayIntermediate.h"
#include "ReridOdo/Core/DelaySettings.h"
#include "ReridOdo/Core/DigitalAttenuatorDriver.h"
#include "ReridOdo/Core/DirectOutputGlobal.h"
#include "ReridOdo/Core/DynamicsManager.h"
#include "ReridOdo/Core/ExternalDeviceController.h"
#include "ReridOdo/Core/ExternalDeviceManager.h"
#include "ReridOdo/Core/FDSPDiagnosticManager.h"
#include "ReridOdo/Core/FPGADelayUnit.h"
#include "ReridOdo/Core/FPGADynProc.h"
#include "ReridOdo/Core/FPGAInputProc.h"
#include "ReridOdo/Core/FPGAMixProc.h"
#include "ReridOdo/Core/FPGAMixer.h"
#include "ReridOdo/Core/FPGAMonitorProc.h"
#include "ReridOdo/Core/FXGlobalTapTempo.h"
#include "ReridOdo/Core/FXManagerDriver.h"
#include "ReridOdo/Core/FXMixerDriver.h"
#include "ReridOdo/Core/FXSendMixerDriver.h"
#include "ReridOdo/Core/FollowPanSettings.h"
#include "ReridOdo/Core/GateIntermediate.h"
#include "ReridOdo/Core/GlobalGainTrackingManager.h"
#include "ReridOdo/Core/GraphicEQBandErrorApproximationConsts.h"
#include "ReridOdo/Core/GraphicEqIntermediate.h"
#include "ReridOdo/Core/HighPassFilterIntermediate.h"
#include "ReridOdo/Core/IPCtlrReridOdoManagerHolder.h"
#include "ReridOdo/Core/InputChannel.h"
#include "ReridOdo/Core/InputMixer.h"
#include "ReridOdo/Core/InputMixerDriver.h"
#include "ReridOdo/Core/InsertIntermediate.h"
#include "ReridOdo/Core/KRIdentification.h"
#include "ReridOdo/Core/MCADeltaManager.h"
#include "ReridOdo/Core/MainPAFLGains.h"
#include "ReridOdo/Core/MeterLevelTodBConvertLookup.h"
#include "ReridOdo/Core/MeteringDriver.h"
#include "ReridOdo/Core/MeteringSourcesGlobal.h"
#include "ReridOdo/Core/MixChannel.h"
#include "ReridOdo/Core/MixFPGAHSLinkStatusDriver.h"
#include "ReridOdo/Core/MixMixerDriver.h"
#include "ReridOdo/Core/MonitorManager.h"
#include "ReridOdo/Core/MonitorManagerDriver.h"
#include "ReridOdo/Core/MonitorMixerDriver.h"
#include "ReridOdo/Core/OutputPolarity.h"
#include "ReridOdo/Core/PEQAttributesNetObject.h"
#include "ReridOdo/Core/ParametricEQDriver.h"
#include "ReridOdo/Core/ParametricEQIntermediate.h"
#include "ReridOdo/Core/ParametricEQUnit.h"
#include "ReridOdo/Core/PreAmpOptionManager.h"
#include "ReridOdo/Core/PreampModelIntermediate.h"
#include "ReridOdo/Core/RTAControlDriver.h"
#include "ReridOdo/Core/ReridOdoIOCustomNameManager.h"
#include "ReridOdo/Core/ReridOdoMIDIManager.h"
#include "ReridOdo/Core/ReridOdoMacAddressManager.h"
#include "ReridOdo/Core/ReridOdoMicPreDriver.h"
#include "ReridOdo/Core/ReridOdoQSnakeAnalogueInputDriver.h"
#include "ReridOdo/Core/ReridOdoQSnakeDeviceManager.h"
#include "ReridOdo/Core/ReridOdoQSnakeDigitalInputDriver.h"
#include "ReridOdo/Core/ReridOdoQSnakeDigitalOutputDriver.h"
#include "ReridOdo/Core/RoleManager.h"
#include "ReridOdo/Core/SceneSafeManager.h"
#include "ReridOdo/Core/SendSourceSelectDriver.h"
#include "ReridOdo/Core/SennheiserMediaControlDeviceController.h"
#include "ReridOdo/Core/SennheiserMediaControlManager.h"
#include "ReridOdo/Core/SideChainPEQIntermediate.h"
#include "ReridOdo/Core/SideChainSelectIntermediate.h"
#include "ReridOdo/Core/SignalGeneratorDriver.h"
#include "ReridOdo/Core/SourceSelectorController.h"
#include "ReridOdo/Core/StereoImageIntermediate.h"
#include "ReridOdo/Core/USBDriverFDSP.h"
#include "ReridOdo/Core/USBManager.h"
#include "ReridOdo/Core/VirtualSoundCheckIntermediate.h"
#include "ReridOdo/Core/ZerodBInput.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

#include <algorithm>
#include <cstdio>

namespace
{
constexpr UBYTE USB_PORT_PIN_73 = 73;
constexpr UBYTE REMOVE_LINKS = 255;
constexpr int INPUT_MANAGER = 0;
constexpr int MONO_FX_SEND_MANAGER = 5;
constexpr int STEREO_FX_SEND_MANAGER = 6;
constexpr int FX_RETURN_MANAGER = 10;
constexpr int DCA_MANAGER = 11;
constexpr int MONITOR_MANAGER = 12;
constexpr UBYTE QSNAKE_USB_DRIVER_NUMBER = 33;
constexpr UWORD METERING_REPEATER_PARAMETERS = 3528;
const char* const PEQ_ATTRIBUTES_NAMES[cAudioCoreRX::NUMBER_OF_PEQ_ATTRIBUTES] = {
    "Input Type PEQ Attributes", "Mix Type PEQ Attributes", "Mix Type PEQ 2 Attributes"};
const UBYTE PORT_B_USB_DRIVER_NUMBERS[cAudioCoreRX::NUMBER_OF_IO_PORT_SLOTS] = {41, 10, 42};
constexpr int QSNAKE_CHANNELS = 64;
constexpr int PORT_B_QSNAKE_CHANNELS = 128;
// Each FX DSP runs two returns, each with a left and a right equaliser.
constexpr UBYTE FX_RETURN_PEQ_BANDS = 4;
constexpr double FX_RETURN_PEQ_DIVISOR = 8.0;
constexpr double FX_RETURN_PEQ_SAMPLE_RATE = 48000.0;
constexpr ULONG FX_RETURN_PEQ_COEFFICIENT_SCALE = 0x7FFFFF;
constexpr ULONG FX_RETURN_PEQ_TRANSFER_BASE = 0x0B00;
const ULONG FX_RETURN_PEQ_COEFFICIENT_ADDRESSES[2][2] = {{2624, 2644}, {2664, 2684}};
// The intermediate finds the filter's unit by this name.
constexpr const char* TALKBACK_HPF_NAME = "Talkback Highpass Filter";
constexpr UBYTE TALKBACK_HPF_BANDS = 1;
constexpr double TALKBACK_HPF_SAMPLE_RATE = 96000.0;
constexpr ULONG TALKBACK_HPF_COEFFICIENT_SCALE = 0x40000000;

struct sExpanderLinkNames
{
    const char* mAnalogueInput;
    const char* mDigitalInput;
    const char* mDigitalOutput;
};

// Slot 2's analogue name has no comma and the outputs a lower-case "port", as
// the views and stored shows know them.
const sExpanderLinkNames PORT_B_NAMES[cAudioCoreRX::NUMBER_OF_IO_PORT_SLOTS] = {
    {"ReridOdo Port B QSnake Analogue Input, Slot 1, Number %02d",
     "ReridOdo Port B QSnake Digital Input, Slot 1, Number %02d",
     "ReridOdo port B QSnake Digital Output, Slot 1, Number %02d"},
    {"ReridOdo Port B QSnake Analogue Input, Slot 2 Number %02d",
     "ReridOdo Port B QSnake Digital Input, Slot 2, Number %02d",
     "ReridOdo port B QSnake Digital Output, Slot 2, Number %02d"},
    {"ReridOdo Port B QSnake Analogue Input, Slot 3, Number %02d",
     "ReridOdo Port B QSnake Digital Input, Slot 3, Number %02d",
     "ReridOdo port B QSnake Digital Output, Slot 3, Number %02d"},
};

struct sNameColourManagerEntry
{
    const char* mName;
    UBYTE mChannels;
    eLCDBacklightColours mColour;
    eChannelStripType mStripType;
};

// In creation order, which is their order in the storage image.
const sNameColourManagerEntry NAME_COLOUR_MANAGERS[cAudioCoreRX::NUMBER_OF_NAME_COLOUR_MANAGERS] = {
    {"Input Channel Name Colour Manager", 128, LCD_BACKLIGHT_GREEN, INPUT_CHANNEL},
    {"Mono Group Channel Name Colour Manager", 64, LCD_BACKLIGHT_BLUE, MONO_GROUP_CHANNEL},
    {"Stereo Group Channel Name Colour Manager", 32, LCD_BACKLIGHT_BLUE, STEREO_GROUP_CHANNEL},
    {"Mono Aux Channel Name Colour Manager", 64, LCD_BACKLIGHT_CYAN, MONO_AUX_CHANNEL},
    {"Stereo Aux Channel Name Colour Manager", 32, LCD_BACKLIGHT_CYAN, STEREO_AUX_CHANNEL},
    {"Mono FX Send Channel Name Colour Manager", 16, LCD_BACKLIGHT_CYAN, MONO_FX_SEND_CHANNEL},
    {"Stereo FX Send Channel Name Colour Manager", 16, LCD_BACKLIGHT_CYAN, STEREO_FX_SEND_CHANNEL},
    {"Main Channel Name Colour Manager", 6, LCD_BACKLIGHT_YELLOW, MAIN_CHANNEL},
    {"Mono Matrix Channel Name Colour Manager", 64, LCD_BACKLIGHT_PURPLE, MONO_MATRIX_CHANNEL},
    {"Stereo Matrix Channel Name Colour Manager", 32, LCD_BACKLIGHT_PURPLE, STEREO_MATRIX_CHANNEL},
    {"FX Return Channel Name Colour Manager", 16, LCD_BACKLIGHT_GREEN, FX_RETURN_CHANNEL},
    {"DCA Channel Name Colour Manager", 24, LCD_BACKLIGHT_RED, DCA_CHANNEL},
    {"Monitor Channel Name Colour Manager", 2, LCD_BACKLIGHT_RED, MONO_WEDGE_CHANNEL},
};

struct sInputIntermediateEntry
{
    const char* mName;
    const char* mUnit;
};

// Indexed by eInputIntermediate.
const sInputIntermediateEntry INPUT_INTERMEDIATES[cAudioCoreRX::NUMBER_OF_INPUT_INTERMEDIATES] = {
    {"Virtual Sound Check Input Channel %02d - Intermediate", nullptr},
    {"Stereo Image Input Channel %02d - Intermediate", nullptr},
    {"Preamp Model Input Channel %02d - Intermediate", "Preamp Model Input Channel %02d"},
    {"Highpass Filter Input Channel %02d - Intermediate", "Highpass Filter Input Channel %02d"},
    {"Lowpass Filter Input Channel %02d - Intermediate", "Lowpass Filter Input Channel %02d"},
    {"SCF Gate, Input Channel %02d - Intermediate", "SCF Gate, Input Channel %02d"},
    {"Gate, Input Channel %02d - Intermediate", "Gate, Input Channel %02d"},
    {"SC Select Gate, Input Channel %02d - Intermediate", "Gate side chain source, Input Channel %02d"},
    {"Parametric EQ, Input Channel %02d - Intermediate", "Parametric EQ, Input Channel %02d"},
    {"Compressor, Input Channel %02d - Intermediate", "Compressor, Input Channel %02d"},
    {"SC Select Compressor, Input Channel %02d - Intermediate", "Compressor side chain source, Input Channel %02d"},
    {"Insert 1, Input Channel %02d - Intermediate", "Insert 1, Input Channel %02d"},
    {"Insert 2, Input Channel %02d - Intermediate", "Insert 2, Input Channel %02d"},
    {"Delay, Input Channel %02d - Intermediate", "Delay, Input Channel %02d"},
};

const cAudioCoreRX::eInputIntermediate MONO_INPUT_ORDER[] = {
    cAudioCoreRX::INPUT_VIRTUAL_SOUND_CHECK,
    cAudioCoreRX::INPUT_PREAMP_MODEL,
    cAudioCoreRX::INPUT_HIGH_PASS,
    cAudioCoreRX::INPUT_LOW_PASS,
    cAudioCoreRX::INPUT_GATE_SIDE_CHAIN_FILTER,
    cAudioCoreRX::INPUT_PARAMETRIC_EQ,
    cAudioCoreRX::INPUT_GATE,
    cAudioCoreRX::INPUT_GATE_SIDE_CHAIN_SELECT,
    cAudioCoreRX::INPUT_COMPRESSOR,
    cAudioCoreRX::INPUT_COMPRESSOR_SIDE_CHAIN_SELECT,
    cAudioCoreRX::INPUT_INSERT_1,
    cAudioCoreRX::INPUT_INSERT_2,
    cAudioCoreRX::INPUT_DELAY,
};

const sInputIntermediateEntry MIX_INTERMEDIATES[cAudioCoreRX::NUMBER_OF_MIX_INTERMEDIATES] = {
    {"Parametric EQ, Mix Channel %02d - Intermediate", "Parametric EQ, %s Channel %02d %s"},
    {"Graphic EQ, Mix Channel %02d - Intermediate", "Graphic EQ, %s Channel %02d %s"},
    {"Compressor, Mix Channel %02d - Intermediate", "Compressor, %s Channel %02d %s"},
    {"SC Select Compressor, Mix Channel %02d - Intermediate", "Compressor side chain source, %s Channel %02d %s"},
    {"Insert, Mix Channel %02d - Intermediate", "Insert, %s Channel %02d %s"},
    {"Delay, Mix Channel %02d - Intermediate", "Mix Delay, %s Channel %02d %s"},
};

template <typename T> void DeleteAndClear(T*& object)
{
    delete object;
    object = nullptr;
}

// None for an index outside the table.
template <typename T, size_t N> T* EntryOrNull(T* const (&table)[N], int index)
{
    return index >= 0 && index < int(N) ? table[index] : nullptr;
}
} // namespace

cAudioCoreRX::cAudioCoreRX(cUSBManager* usbManager, cDSPManager* dspManager, cNonVolatileStorageManager& storage,
                           const cReridOdoSceneSafesOrRecallFilter& updateFilter,
                           cReridOdoMacAddressManager* macAddressManager, cQSnakeStatusManager* rackLinkStatusManager,
                           cQSnakeStatusManager** slotLinkStatusManagers, bool hardwareType17,
                           cEthernetSwitchSetup* ethernetSwitchSetup)
    : mStorage(storage), mUpdateFilter(updateFilter), mMacAddressManager(macAddressManager),
      mRackLinkStatusManager(rackLinkStatusManager), mSlotLinkStatusManagers(slotLinkStatusManagers)
{
    gMeterTodBLookup = new cMeterLevelTodBConvertLookup();
    mZerodBInput = new cZerodBInput("Zero dB Mic-Pre");
    CreateAudioCoreObjects(usbManager, dspManager, hardwareType17, ethernetSwitchSetup);
    mChannelSelectorManager = new cChannelSelectorManager(
        GetChannelMapper(), mPreAmpOptionManager, mRackLinkStatusManager, mSlotLinkStatusManagers, mPortBPlusManager);
    if (usbManager)
    {
        usbManager->USBSetPortPin(USB_PORT_PIN_73, true);
    }
}

cAudioCoreRX::~cAudioCoreRX()
{
    DeleteAndClear(mChannelSelectorManager);
    DestroyControllersAndManagers();
    DestroyInputIntermediates();
    DestroyFXReturnPEQ();
    DestroyMixIntermediates();
    DeleteAndClear(mDynamicsManager);
    DeleteAndClear(mRTAControl);
    DeleteAndClear(mChannelMapper);
    for (cInputChannel*& channel : mInputChannels)
    {
        DeleteAndClear(channel);
    }
    DestroyMixChannels();
    for (cPEQAttributesNetObject*& attributes : mPEQAttributes)
    {
        DeleteAndClear(attributes);
    }
    DeleteAndClear(mSignalGenerator);
    DeleteAndClear(mDelaySettings);
    for (cDigitalAttenuatorDriver*& attenuator : mExternalTalkAttenuators)
    {
        DeleteAndClear(attenuator);
    }
    DeleteAndClear(mMeteringDriver);
    DestroyMixingObjects();
    DeleteAndClear(mHSLinkStatusDriver);
    DeleteAndClear(mPortBPlusManager);
    for (cPortBSocketType*& socketType : mPortBSocketTypes)
    {
        DeleteAndClear(socketType);
    }
    DeleteAndClear(mMainPAFLGains);
    for (cNameColourManager*& manager : mNameColourManagers)
    {
        DeleteAndClear(manager);
    }
    DeleteAndClear(mIOCustomNameManager);
    DestroyTalkbackHPF();
    DeleteAndClear(mTalkbackAttenuator);
    DeleteAndClear(mMicPreDriver);
    DeleteAndClear(mQSnakeDigitalOutputs);
    DeleteAndClear(mQSnakeDigitalInputs);
    DeleteAndClear(mQSnakeAnalogueInputs);
    DeleteAndClear(mQSnakeDeviceManager);
    DeleteAndClear(mQSnakeDriver);
    for (int slot = 0; slot < NUMBER_OF_IO_PORT_SLOTS; ++slot)
    {
        DeleteAndClear(mPortBQSnakeDeviceManagers[slot]);
        DeleteAndClear(mPortBQSnakeDrivers[slot]);
        DeleteAndClear(mPortBDigitalOutputs[slot]);
        DeleteAndClear(mPortBDigitalInputs[slot]);
        DeleteAndClear(mPortBAnalogueInputs[slot]);
    }
    DeleteAndClear(mAutoMicMixer);
    DeleteAndClear(mRoleManager);
    DeleteAndClear(mFDSPDiagnosticManager);
    DeleteAndClear(mZerodBInput);
    DeleteAndClear(gMeterTodBLookup);
    DeleteAndClear(mFPGADynProc);
}

void cAudioCoreRX::DestroyControllersAndManagers()
{
    for (cSourceSelectorController*& controller : mSourceSelectControllers)
    {
        DeleteAndClear(controller);
    }
    DeleteAndClear(mExternalDeviceController);
    DeleteAndClear(mExternalDeviceManager);
    DeleteAndClear(mWirelessController);
    DeleteAndClear(mWirelessManager);
    DeleteAndClear(mIPCtlrManagerHolder);
    DeleteAndClear(mMeteringRepeater);
    DeleteAndClear(mSceneSafeManager);
    DeleteAndClear(mPreAmpOptionManager);
    DeleteAndClear(mGlobalGainTrackingManager);
    DeleteAndClear(mMeteringSourcesGlobal);
    DeleteAndClear(mDirectOutputGlobal);
}

void cAudioCoreRX::DestroyMixingObjects()
{
    DeleteAndClear(mMonitorManager);
    DeleteAndClear(mMonitorMixer);
    DeleteAndClear(mInputMixer);
    DeleteAndClear(mMixMixer);
    DeleteAndClear(mFXMixer);
    DeleteAndClear(mFXSendMixer);
    for (cFXManagerDriver*& manager : mFXManagers)
    {
        DeleteAndClear(manager);
    }
    DeleteAndClear(mFXGlobalTapTempo);
    DeleteAndClear(mChannelGangingMaster);
    DeleteAndClear(mFollowPanSettings);
    DeleteAndClear(mDCALevelsAndMutes);
    DeleteAndClear(mMCADeltaManager);
    DeleteAndClear(mFPGAInputProc);
    DeleteAndClear(mFPGAMixProc);
    DeleteAndClear(mFPGAMixer);
    DeleteAndClear(mFPGAMonitorProc);
    DeleteAndClear(mFPGADelayUnit);
    DeleteAndClear(mFDSPDriver);
}

void cAudioCoreRX::CreateAudioCoreObjects(cUSBManager* usbManager, cDSPManager* dspManager, bool hardwareType17,
                                          cEthernetSwitchSetup* ethernetSwitchSetup)
{
    // Every graphic EQ takes its design constants at construction.
    CreateGraphicEQConstants();
    mHSLinkStatusDriver = new cMixFPGAHSLinkStatusDriver(usbManager);
    CreateIOPortManager(usbManager, ethernetSwitchSetup);
    CreateNameColourManagers();
    mIOCustomNameManager = new cReridOdoIOCustomNameManager("ReridOdo IO Custom Name Manager");
    mFDSPDriver = new cUSBDriverFDSP(usbManager);
    mFPGAMixer = new cFPGAMixer(mFDSPDriver);
    CreateMixingObjects(dspManager);
    CreateFPGAProcessors();
    CreateExternalTalkAttenuators();
    mSignalGenerator = new cSignalGeneratorDriver(mFPGAMonitorProc, mStorage);
    mFXGlobalTapTempo = new cFXGlobalTapTempo(mFPGAMonitorProc, "FX Global Tap Tempo", mStorage);
    cRTAControlDriver::InitaliseAllRTA(mFPGAMonitorProc);
    CreateTalkbackHPF();
    CreateMonitorObjects(dspManager);
    mChannelMapper = new cChannelMapperUSBDriver(usbManager, mStorage, this, mRackLinkStatusManager,
                                                 mSlotLinkStatusManagers, mUpdateFilter);
    mRTAControl = new cRTAControlDriver("RTA Control Manager", mChannelMapper->GetChannelMapper(), mStorage);
    mDynamicsManager = new cDynamicsManager(mFPGADynProc, mChannelMapper->GetChannelMapper(), mStorage);
    mMicPreDriver = new cReridOdoMicPreDriver(usbManager, mStorage, mChannelMapper->GetChannelMapper());
    CreateExpanderLinks(usbManager, hardwareType17);
    mMeteringDriver = new cMeteringDriver("Metering Sources", usbManager);
    mMeteringDriver->SetRTAMeterDataProcessor(mRTAControl->GetRTAMeterDataProcessor());
    mDelaySettings = new cDelaySettings(mStorage);
    for (int i = 0; i < NUMBER_OF_PEQ_ATTRIBUTES; ++i)
    {
        mPEQAttributes[i] = new cPEQAttributesNetObject(PEQ_ATTRIBUTES_NAMES[i], mStorage, false);
    }
    CreateInputChannels();
    CreateInputIntermediates();
    CreateFXReturnPEQ(dspManager);
    mStorageMark = mStorage.GetAllocationPosition();
    CreateMixChannels(NUMBER_OF_BUSES);
    CreateMixIntermediates();
    // The channels exist now and learn whether their inserts are in use.
    GetChannelMapper()->SetInsertAssignments();
    mChannelGangingMaster->LinkGangs();
    CreateGlobalSettings();
    CreateTalkbackDigitalAttenuator();
    CreateControllersAndManagers(usbManager);
    mInputMixer->GetInputMixer()->CreateAssignments();
}

void cAudioCoreRX::CreateMixingObjects(cDSPManager* dspManager)
{
    mMainPAFLGains = new cMainPAFLGains(mStorage);
    mDCALevelsAndMutes =
        new cDCALevelsAndMutes(mStorage, mEffectiveRecallFilter, mUpdateFilter, CurrentMixerConfiguration());
    mMCADeltaManager = new cMCADeltaManager();
    mChannelGangingMaster = new cChannelGangingMaster(this, mStorage, CurrentMixerConfiguration());
    mFollowPanSettings = new cFollowPanSettings(mStorage, CurrentMixerConfiguration());
    mInputMixer = new cInputMixerDriver(mStorage, mDCALevelsAndMutes, mMCADeltaManager, mChannelGangingMaster,
                                        mEffectiveRecallFilter, mUpdateFilter, mFPGAMixer, mFollowPanSettings);
    mFXMixer = new cFXMixerDriver(mStorage, mDCALevelsAndMutes, mMCADeltaManager, mEffectiveRecallFilter, mUpdateFilter,
                                  mFPGAMixer, mFollowPanSettings, CurrentMixerConfiguration());
    mFXSendMixer = new cFXSendMixerDriver(mStorage, mDCALevelsAndMutes, mEffectiveRecallFilter, mUpdateFilter,
                                          dspManager, CurrentMixerConfiguration());
    mFPGAMixProc = new cFPGAMixProc(mFDSPDriver);
    mMixMixer = new cMixMixerDriver(mStorage, mDCALevelsAndMutes, mMCADeltaManager, mChannelGangingMaster,
                                    mEffectiveRecallFilter, mUpdateFilter, mFPGAMixer, mFPGAMixProc,
                                    mFollowPanSettings, CurrentMixerConfiguration());
    mDCALevelsAndMutes->TellMixersOfSettings();
    AttachFXPAFLChannels();
}

void cAudioCoreRX::AttachFXPAFLChannels()
{
    for (UBYTE n = 0; n < cFPGAMixer::NUMBER_OF_PAFL_OUTPUTS; ++n)
    {
        mFPGAMixer->AttachFXPAFLChannel(n);
    }
}

void cAudioCoreRX::CreateFPGAProcessors()
{
    mFPGAInputProc = new cFPGAInputProc(mFDSPDriver);
    mFPGADynProc = new cFPGADynProc(mFDSPDriver);
    mFPGAMonitorProc = new cFPGAMonitorProc(mFDSPDriver);
    mMonitorMixer = new cMonitorMixerDriver(mFPGAMonitorProc, mStorage, mDCALevelsAndMutes);
}

void cAudioCoreRX::CreateMonitorObjects(cDSPManager* dspManager)
{
    mFPGADelayUnit = new cFPGADelayUnit(mFDSPDriver);
    mMonitorManager =
        new cMonitorManagerDriver(mInputMixer->GetInputMixer(), mFXMixer, mMixMixer->GetMixMixer(), mFXSendMixer,
                                  mFPGAInputProc, mFPGAMixProc, mFPGADynProc, mFPGAMixer, dspManager);
    // Without the FX DSPs there is nothing to set up on them yet.
    for (int slot = 0; slot < NUMBER_OF_FX_UNITS; ++slot)
    {
        mFXManagers[slot] = new cFXManagerDriver(UBYTE(slot), mMonitorManager->GetMonitorManager());
    }
}

void cAudioCoreRX::CreateGlobalSettings()
{
    mDirectOutputGlobal = new cDirectOutputGlobal(mStorage);
    mMeteringSourcesGlobal = new cMeteringSourcesGlobal(mStorage);
    mPreAmpOptionManager = new cPreAmpOptionManager(mStorage);
    mGlobalGainTrackingManager = new cGlobalGainTrackingManager();
    mSceneSafeManager = new cSceneSafeManager("Scene safe manager", mStorage);
}

void cAudioCoreRX::CreateControllersAndManagers(cUSBManager* usbManager)
{
    mMeteringRepeater = new cMeteringRepeaterBase("ReridOdo Metering Repeater", true, METERING_REPEATER_PARAMETERS);
    mIPCtlrManagerHolder = new cIPCtlrReridOdoManagerHolder("ReridOdo IP Ctlr Manager Holder");
    for (int i = 0; i < NUMBER_OF_SOURCE_SELECT_CONTROLLERS; ++i)
    {
        char name[NAME_SIZE];
        snprintf(name, sizeof(name), "Source Select Controller %02d", i + 1);
        mSourceSelectControllers[i] = new cSourceSelectorController(name, mStorage);
    }
    mAutoMicMixer = new cAutoMicMixer(mStorage, CurrentInputConfiguration(), CurrentMixerConfiguration(),
                                      mFPGAInputProc, usbManager);
    mRoleManager = new cRoleManager(mStorage);
    mExternalDeviceManager = new cExternalDeviceManager();
    mExternalDeviceController = new cExternalDeviceController();
    mWirelessManager = new cSennheiserMediaControlManager();
    mWirelessController = new cSennheiserMediaControlDeviceController(mWirelessManager);
    mFDSPDiagnosticManager = new cFDSPDiagnosticManager(usbManager);
}

void cAudioCoreRX::CreateIOPortManager(cUSBManager* usbManager, cEthernetSwitchSetup* ethernetSwitchSetup)
{
    for (int slot = 0; slot < NUMBER_OF_IO_PORT_SLOTS; ++slot)
    {
        char name[NAME_SIZE];
        snprintf(name, sizeof(name), "Reridodo Port B Plus Socket Type, %02d", slot + 1);
        mPortBSocketTypes[slot] = new cPortBSocketType(name, UBYTE(slot));
    }
    mPortBPlusManager = new cPortBPlusManager(usbManager, 3, 0, 40, 77, 83, 41, 81, 10, 82, 42, 56,
                                              "Reridodo Option Card Discovery", ethernetSwitchSetup, mPortBSocketTypes);
    if (mPortBPlusManager->GetHardwareFailure() != 0)
    {
        TRACE_NOTIFICATION("I/O Port H/W failed = %d", mPortBPlusManager->GetHardwareFailure());
    }
    mHSLinkStatusDriver->SetMaskByte(mPortBPlusManager->GetLinkMaskByte());
}

void cAudioCoreRX::CreateExternalTalkAttenuators()
{
    for (int i = 0; i < NUMBER_OF_EXTERNAL_TALK_ATTENUATORS; ++i)
    {
        char name[NAME_SIZE];
        snprintf(name, sizeof(name), "External Talk To PAFL Digital Attenuator %02d", i + 1);
        mExternalTalkAttenuators[i] =
            new cDigitalAttenuatorDriver(name, nullptr, 0, mStorage, mFPGAMonitorProc,
                                         cFPGAMonitorProc::GetPaflExtInTrimParamAddress(UBYTE(i)), false, true);
    }
}

void cAudioCoreRX::CreateTalkbackDigitalAttenuator()
{
    mTalkbackAttenuator =
        new cDigitalAttenuatorDriver("Talkback Digital Attenuator", nullptr, 0, mStorage, mFPGAMonitorProc,
                                     cFPGAMonitorProc::GetTalkbackTrimParamAddress(0), false, true);
}

void cAudioCoreRX::CreateExpanderLinks(cUSBManager* usbManager, bool hardwareType17)
{
    const unsigned long long macAddress = mMacAddressManager ? mMacAddressManager->GetQSnakeMacAddress() : 0;
    mQSnakeDriver = new cQSnakeDriver(usbManager, "Reridodo QSnake NetObject", mStorage, macAddress,
                                      QSNAKE_USB_DRIVER_NUMBER, false, hardwareType17);
    mQSnakeDeviceManager = new cReridOdoQSnakeDeviceManager(mQSnakeDriver, this, CurrentMixerConfiguration());
    mQSnakeDriver->SetQSnakeDeviceManager(mQSnakeDeviceManager);
    mQSnakeAnalogueInputs = new cReridOdoQSnakeAnalogueInputDriver(mQSnakeDriver, mStorage, GetChannelMapper(),
                                                                   "ReridOdo QSnake Analogue Input, Number %02d",
                                                                   QSNAKE_CHANNELS, false, 0);
    mQSnakeDigitalInputs = new cReridOdoQSnakeDigitalInputDriver(
        mQSnakeDriver, mStorage, "ReridOdo QSnake Digital Input, Number %02d", QSNAKE_CHANNELS, false);
    mQSnakeDigitalOutputs = new cReridOdoQSnakeDigitalOutputDriver(
        mQSnakeDriver, mStorage, "ReridOdo QSnake Digital Output, Number %02d", QSNAKE_CHANNELS, false);
    mQSnakeDriver->Initialised();

    sSlotLinkValues values;
    for (int slot = 0; slot < NUMBER_OF_IO_PORT_SLOTS; ++slot)
    {
        values = GetSlotLinkValues(mPortBPlusManager->GetCardID(UBYTE(slot)), values);
        char name[NAME_SIZE];
        snprintf(name, sizeof(name), "Reridodo Port B Plus QSnake Option Card, %d", slot + 1);
        mPortBQSnakeDrivers[slot] =
            new cPortBPlusQSnakeDriver(usbManager, name, mStorage, PORT_B_USB_DRIVER_NUMBERS[slot], UBYTE(slot),
                                       values.mFirst, values.mSecond, values.mFlag, mPortBSocketTypes[slot]);
        mPortBQSnakeDeviceManagers[slot] =
            new cQSnakeDeviceManager(mPortBQSnakeDrivers[slot], true, UBYTE(slot), mPortBPlusManager, values.mFlag);
        mPortBQSnakeDrivers[slot]->SetQSnakeDeviceManager(mPortBQSnakeDeviceManagers[slot]);
        mPortBQSnakeDrivers[slot]->SetPortBPlusManager(mPortBPlusManager);
    }
    for (int slot = 0; slot < NUMBER_OF_IO_PORT_SLOTS; ++slot)
    {
        const sExpanderLinkNames& names = PORT_B_NAMES[slot];
        cQSnakeDriverBase* link = mPortBQSnakeDrivers[slot];
        mPortBAnalogueInputs[slot] = new cReridOdoQSnakeAnalogueInputDriver(
            link, mStorage, GetChannelMapper(), names.mAnalogueInput, PORT_B_QSNAKE_CHANNELS, true, UBYTE(slot));
        mPortBDigitalInputs[slot] =
            new cReridOdoQSnakeDigitalInputDriver(link, mStorage, names.mDigitalInput, PORT_B_QSNAKE_CHANNELS, true);
        mPortBDigitalOutputs[slot] =
            new cReridOdoQSnakeDigitalOutputDriver(link, mStorage, names.mDigitalOutput, PORT_B_QSNAKE_CHANNELS, true);
    }
    for (cPortBPlusQSnakeDriver* driver : mPortBQSnakeDrivers)
    {
        driver->Initialised();
    }
}

cAudioCoreRX::sSlotLinkValues cAudioCoreRX::GetSlotLinkValues(UBYTE cardID, const sSlotLinkValues& slotBefore)
{
    sSlotLinkValues values;
    if (cardID == 17 || cardID == 25)
    {
        values.mFirst = 0x0900;
        values.mSecond = 0x0A00;
        values.mFlag = true;
    }
    else if (cardID == 27)
    {
        values.mFirst = 0x0700;
        values.mSecond = 0x0800;
    }
    else
    {
        // Slot 0 has no slot before; its caller passes zeros.
        values.mFirst = slotBefore.mFirst;
        values.mSecond = slotBefore.mSecond;
    }
    return values;
}

void cAudioCoreRX::CreateNetObjects(cNonVolatileStorageManager& storage)
{
    mPortBPlusManager->CreateNetObjects(storage, mPortBQSnakeDeviceManagers);
}

void cAudioCoreRX::CreateNameColourManagers()
{
    for (int i = 0; i < NUMBER_OF_NAME_COLOUR_MANAGERS; ++i)
    {
        const sNameColourManagerEntry& entry = NAME_COLOUR_MANAGERS[i];
        mNameColourManagers[i] =
            new cNameColourManager(entry.mName, entry.mChannels, entry.mColour, "", mStorage, entry.mStripType, 1);
    }
    mNameColourManagers[MONITOR_MANAGER]->SetChannelName(0, "Wedge");
    mNameColourManagers[MONITOR_MANAGER]->SetChannelName(1, "IEM");
}

void cAudioCoreRX::CreateInputChannels()
{
    const sIPStereoConfigurationData& stereo = CurrentInputStereoConfiguration();
    for (int n = 0; n < NUMBER_OF_INPUTS; ++n)
    {
        mInputChannels[n] = new cInputChannel(UBYTE(n), mStorage, mFPGAInputProc, mFPGADelayUnit, GetChannelMapper());
        // The right half of a stereo pair speaks through the left.
        if (n % 2 == 1 && stereo.IsStereo(n / 2))
        {
            mInputChannels[n]->SetAudioObjectsAllowInformOtherObjects(false);
        }
    }
    for (int p = 0; p < NUMBER_OF_INPUT_PAIRS; ++p)
    {
        mInputChannels[2 * p]->SetPairedInputChannel(mInputChannels[2 * p + 1]);
        mInputChannels[2 * p + 1]->SetPairedInputChannel(mInputChannels[2 * p]);
    }
    SetInputStereoPairings(false);
    PushInputChannelSettings();
}

void cAudioCoreRX::PushInputChannelSettings()
{
    const sIPStereoConfigurationData& stereo = CurrentInputStereoConfiguration();
    for (int p = 0; p < NUMBER_OF_INPUT_PAIRS; ++p)
    {
        // A stereo left channel has pushed its partner's settings with its own.
        mInputChannels[2 * p]->PushAllUnitSettings();
        if (!stereo.IsStereo(p))
        {
            mInputChannels[2 * p + 1]->PushAllUnitSettings();
        }
    }
}

void cAudioCoreRX::SetInputStereoPairings(bool flag)
{
    const sIPStereoConfigurationData& stereo = CurrentInputStereoConfiguration();
    for (int p = 0; p < NUMBER_OF_INPUT_PAIRS; ++p)
    {
        mInputChannels[2 * p]->SetStereoMode(stereo.IsStereo(p), flag);
        mInputChannels[2 * p + 1]->SetStereoMode(stereo.IsStereo(p), flag);
    }
}

void cAudioCoreRX::CreateTalkbackHPF()
{
    mTalkbackHPF = new cParametricEQDriver(
        TALKBACK_HPF_NAME, TALKBACK_HPF_BANDS, mStorage, 1.0, 1.0 / TALKBACK_HPF_SAMPLE_RATE, TALKBACK_HPF_SAMPLE_RATE,
        TALKBACK_HPF_COEFFICIENT_SCALE, cFPGAMonitorProc::GetTalkbackHPFCoefBaseAddress(0), nullptr, 0,
        mFPGAMonitorProc, false, false, nullptr, nullptr, 0, true, true);
    mTalkbackHPFIntermediate = new cParametricEQIntermediate("Talkback Highpass Filter - Intermediate",
                                                             TALKBACK_HPF_BANDS, TALKBACK_HPF_NAME, nullptr);
}

void cAudioCoreRX::CreateFXReturnPEQ(cDSPManager* dspManager)
{
    for (int a = 0; a < NUMBER_OF_FX_RETURNS; ++a)
    {
        char name[NAME_SIZE];
        char left[NAME_SIZE];
        char right[NAME_SIZE];
        snprintf(name, sizeof(name), "Parametric EQ, FX Return %02d - Intermediate", a + 1);
        snprintf(left, sizeof(left), "Parametric EQ, FX Return Left %02d", a + 1);
        snprintf(right, sizeof(right), "Parametric EQ, FX Return Right %02d", a + 1);
        cDSPM5637x* dsp = dspManager ? dspManager->GetFxDSP(UBYTE(a / 2)) : nullptr;
        const ULONG* addresses = FX_RETURN_PEQ_COEFFICIENT_ADDRESSES[a % 2];
        const char* names[2] = {left, right};
        for (int side = 0; side < 2; ++side)
        {
            mFXReturnPEQDrivers[2 * a + side] = new cParametricEQDriver(
                names[side], FX_RETURN_PEQ_BANDS, mStorage, FX_RETURN_PEQ_DIVISOR, 1.0 / FX_RETURN_PEQ_SAMPLE_RATE,
                FX_RETURN_PEQ_SAMPLE_RATE, FX_RETURN_PEQ_COEFFICIENT_SCALE, addresses[side], dsp,
                FX_RETURN_PEQ_TRANSFER_BASE, nullptr, false, false, PEQ_ATTRIBUTES_NAMES[0], nullptr, 0, false, true);
        }
        mFXReturnPEQIntermediates[a] = new cParametricEQIntermediate(name, FX_RETURN_PEQ_BANDS, left, right);
    }
}

void cAudioCoreRX::BuildBusLayout(const sMixerConfigurationSettings& settings, tBusLayout& layout)
{
    for (sBus& bus : layout)
    {
        bus = sBus();
    }
    int next = 0;
    auto add = [&](eChannelStripType type, int number, bool stereo)
    {
        for (int side = stereo ? 1 : 0; side <= (stereo ? 2 : 0) && next < NUMBER_OF_BUSES; ++side)
        {
            layout[next].mType = type;
            layout[next].mNumber = UBYTE(number);
            layout[next].mSide = UBYTE(side);
            ++next;
        }
    };
    auto addAll = [&](eChannelStripType type, int count, bool stereo)
    {
        for (int i = 0; i < count; ++i)
        {
            add(type, i, stereo);
        }
    };
    addAll(MONO_GROUP_CHANNEL, settings.mNumberOfMonoGroups, false);
    addAll(STEREO_GROUP_CHANNEL, settings.mNumberOfStereoGroups, true);
    addAll(MONO_FX_SEND_CHANNEL, settings.mNumberOfMonoFXSends, false);
    addAll(MONO_AUX_CHANNEL, settings.mNumberOfMonoAuxes, false);
    addAll(STEREO_FX_SEND_CHANNEL, settings.mNumberOfStereoFXSends, true);
    addAll(STEREO_AUX_CHANNEL, settings.mNumberOfStereoAuxes, true);
    const int mode = settings.mMainMixMode;
    if (mode >= MAIN_MIX_MODE_LR && mode <= MAIN_MIX_MODE_LCR_PLUS)
    {
        if (settings.mMainsStereo)
        {
            add(MAIN_CHANNEL, 0, true);
        }
        else
        {
            add(MAIN_CHANNEL, 0, false);
            add(MAIN_CHANNEL, 1, false);
        }
        if (mode != MAIN_MIX_MODE_LR)
        {
            add(MAIN_CHANNEL, 2, false);
            add(MAIN_CHANNEL, 3, false);
        }
        if (mode == MAIN_MIX_MODE_5P1)
        {
            if (settings.mMainsStereo)
            {
                add(MAIN_CHANNEL, 4, true);
            }
            else
            {
                add(MAIN_CHANNEL, 4, false);
                add(MAIN_CHANNEL, 5, false);
            }
        }
    }
    addAll(STEREO_PAFL_CHANNEL, settings.mNumberOfPAFL, true);
    addAll(MONO_MATRIX_CHANNEL, settings.mNumberOfMonoMatrices, false);
    addAll(STEREO_MATRIX_CHANNEL, settings.mNumberOfStereoMatrices, true);
}

const char* cAudioCoreRX::GetBusTypeName(eChannelStripType type)
{
    if (const char* name = GetMixBusTypeName(type))
    {
        return name;
    }
    return type == STEREO_PAFL_CHANNEL ? "PAFL" : "Unused";
}

const char* cAudioCoreRX::GetSideText(UBYTE side)
{
    return side == 1 ? "Left" : side == 2 ? "Right" : "";
}

UBYTE cAudioCoreRX::GetResetFromBus(const sMixerConfigurationSettings& oldSettings,
                                    const sMixerConfigurationSettings& newSettings)
{
    tBusLayout oldLayout;
    tBusLayout newLayout;
    BuildBusLayout(oldSettings, oldLayout);
    BuildBusLayout(newSettings, newLayout);
    for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
    {
        if (oldLayout[bus] != newLayout[bus])
        {
            return UBYTE(bus);
        }
    }
    return NUMBER_OF_BUSES;
}

void cAudioCoreRX::CreateMixChannels(UBYTE resetFromBus)
{
    tBusLayout layout;
    BuildBusLayout(CurrentMixerConfiguration(), layout);
    int bus = 0;
    for (; bus < NUMBER_OF_BUSES && layout[bus].mType != NO_CHANNEL; ++bus)
    {
        const sBus& kind = layout[bus];
        const char* typeName = GetBusTypeName(kind.mType);
        const char* side = GetSideText(kind.mSide);
        switch (kind.mType)
        {
        case MONO_FX_SEND_CHANNEL:
        case STEREO_FX_SEND_CHANNEL:
            // An FX send's bus is mixed by its FX unit; only its select is named after it.
            CreateSendSourceSelect(UBYTE(bus), typeName, kind.mNumber + 1, side, false);
            CreateMixChannel(UBYTE(bus), sBus(), resetFromBus);
            break;
        case MONO_MATRIX_CHANNEL:
        case STEREO_MATRIX_CHANNEL:
            CreateMixChannel(UBYTE(bus), kind, resetFromBus);
            break;
        default:
            CreateMixChannel(UBYTE(bus), kind, resetFromBus);
            CreateSendSourceSelect(UBYTE(bus), typeName, kind.mNumber + 1, side, false);
            break;
        }
    }
    for (int unused = bus; unused < NUMBER_OF_BUSES; ++unused)
    {
        CreateMixChannel(UBYTE(unused), sBus(), resetFromBus);
    }
    // Matrices come last and have no select, so select n always serves bus n.
    for (int select = 0; select < NUMBER_OF_BUSES; ++select)
    {
        if (!mSendSourceSelectDrivers[select])
        {
            CreateSendSourceSelect(UBYTE(select), "Unused", select + 1, "", true);
        }
    }
}

void cAudioCoreRX::CreateMixChannel(UBYTE bus, const sBus& kind, UBYTE resetFromBus)
{
    if (kind.mType == NO_CHANNEL)
    {
        mMixChannels[bus] = new cMixChannel(bus, nullptr, mStorage, bus, "Unused", mFPGAMixProc, mFPGADelayUnit,
                                            GetChannelMapper(), resetFromBus, "");
        return;
    }
    // Only the left half of a stereo bus has the type's names and colours.
    cNameColourManager* manager = nullptr;
    if (kind.mSide != 2 && kind.mType != STEREO_PAFL_CHANNEL)
    {
        manager = FindNameColourManager(kind.mType, kind.mNumber);
    }
    mMixChannels[bus] = new cMixChannel(bus, manager, mStorage, kind.mNumber, GetBusTypeName(kind.mType), mFPGAMixProc,
                                        mFPGADelayUnit, GetChannelMapper(), resetFromBus, GetSideText(kind.mSide));
}

void cAudioCoreRX::CreateSendSourceSelect(UBYTE bus, const char* typeName, int number, const char* side, bool filler)
{
    char name[NAME_SIZE];
    snprintf(name, sizeof(name), "Send Source Select, %s %02d %s", typeName, number, side);
    mSendSourceSelectDrivers[bus] = new cSendSourceSelectDriver(name, bus, mStorage, mInputMixer, filler);
}

void cAudioCoreRX::CreateInputIntermediates()
{
    const sIPStereoConfigurationData& stereo = CurrentInputStereoConfiguration();
    for (int c = 0; c < NUMBER_OF_INPUTS;)
    {
        if (stereo.IsStereo(c / 2))
        {
            LinkInputDattens(UBYTE(c), 0);
            LinkProcessingOrderingSelects(UBYTE(c), 0);
            CreateStereoInputIntermediates(UBYTE(c));
            c += 2;
        }
        else
        {
            CreateMonoInputIntermediates(UBYTE(c));
            c += 1;
        }
    }
}

void cAudioCoreRX::CreateMonoInputIntermediates(UBYTE input)
{
    for (eInputIntermediate kind : MONO_INPUT_ORDER)
    {
        CreateInputIntermediate(kind, input, false);
    }
}

void cAudioCoreRX::CreateStereoInputIntermediates(UBYTE leftInput)
{
    for (int kind = 0; kind < NUMBER_OF_INPUT_INTERMEDIATES; ++kind)
    {
        CreateInputIntermediate(eInputIntermediate(kind), leftInput, true);
    }
}

void cAudioCoreRX::CreateInputIntermediate(eInputIntermediate kind, UBYTE input, bool stereo)
{
    const sInputIntermediateEntry& entry = INPUT_INTERMEDIATES[kind];
    char name[NAME_SIZE];
    char left[NAME_SIZE] = {};
    char right[NAME_SIZE] = {};
    snprintf(name, sizeof(name), entry.mName, input + 1);
    if (entry.mUnit)
    {
        snprintf(left, sizeof(left), entry.mUnit, input + 1);
        snprintf(right, sizeof(right), entry.mUnit, input + 2);
    }
    const char* rightUnit = stereo ? right : nullptr;
    cUnitIntermediate* intermediate = nullptr;
    switch (kind)
    {
    case INPUT_VIRTUAL_SOUND_CHECK:
        intermediate = new cVirtualSoundCheckIntermediate(name, input, stereo);
        break;
    case INPUT_STEREO_IMAGE:
        intermediate = new cStereoImageIntermediate(name, input);
        break;
    case INPUT_PREAMP_MODEL:
        intermediate = new cPreampModelIntermediate(name, left, rightUnit);
        break;
    case INPUT_HIGH_PASS:
        intermediate = new cHighPassFilterIntermediate(name, left, rightUnit);
        break;
    case INPUT_LOW_PASS:
        intermediate = new cParametricEQIntermediate(name, 1, left, rightUnit);
        break;
    case INPUT_GATE_SIDE_CHAIN_FILTER:
        intermediate = new cSideChainPEQIntermediate(name, 2, left, rightUnit);
        break;
    case INPUT_GATE:
        // A stereo pair keys one gate, on its left input.
        intermediate = new cGateIntermediate(name, left);
        break;
    case INPUT_GATE_SIDE_CHAIN_SELECT:
    case INPUT_COMPRESSOR_SIDE_CHAIN_SELECT:
        intermediate = new cSideChainSelectIntermediate(name, left, rightUnit);
        break;
    case INPUT_PARAMETRIC_EQ:
        intermediate = new cParametricEQIntermediate(name, 4, left, rightUnit);
        break;
    case INPUT_COMPRESSOR:
        intermediate = new cCompressorIntermediate(name, left, rightUnit);
        break;
    case INPUT_INSERT_1:
    case INPUT_INSERT_2:
        intermediate = new cInsertIntermediate(name, left, rightUnit);
        break;
    case INPUT_DELAY:
    case NUMBER_OF_INPUT_INTERMEDIATES:
        intermediate = new cDelayIntermediate(name, left, rightUnit);
        break;
    }
    mInputIntermediates[kind][input] = intermediate;
}

void cAudioCoreRX::CreateMixIntermediates()
{
    tBusLayout layout;
    BuildBusLayout(CurrentMixerConfiguration(), layout);
    for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
    {
        const sBus& kind = layout[bus];
        if (kind.mType == NO_CHANNEL || kind.mType == MONO_FX_SEND_CHANNEL || kind.mType == STEREO_FX_SEND_CHANNEL ||
            kind.mSide == 2)
        {
            continue;
        }
        const char* typeName = GetBusTypeName(kind.mType);
        CreateMixIntermediatesForMixType(UBYTE(bus), kind.mSide == 1, kind.mNumber, typeName);
        if (kind.mSide == 1)
        {
            LinkMixDattens(kind.mNumber, typeName);
        }
    }
}

void cAudioCoreRX::CreateMixIntermediatesForMixType(UBYTE bus, bool stereo, UBYTE number, const char* typeName)
{
    for (int kind = 0; kind < NUMBER_OF_MIX_INTERMEDIATES; ++kind)
    {
        const sInputIntermediateEntry& entry = MIX_INTERMEDIATES[kind];
        char name[NAME_SIZE];
        char left[NAME_SIZE];
        char right[NAME_SIZE];
        snprintf(name, sizeof(name), entry.mName, bus + 1);
        snprintf(left, sizeof(left), entry.mUnit, typeName, number + 1, stereo ? "Left" : "");
        snprintf(right, sizeof(right), entry.mUnit, typeName, number + 1, "Right");
        const char* rightUnit = stereo ? right : nullptr;
        cUnitIntermediate* intermediate = nullptr;
        switch (eMixIntermediate(kind))
        {
        case MIX_PARAMETRIC_EQ:
            intermediate = new cParametricEQIntermediate(name, 4, left, rightUnit);
            break;
        case MIX_GRAPHIC_EQ:
            intermediate = new cGraphicEqIntermediate(name, left, rightUnit);
            break;
        case MIX_COMPRESSOR:
            intermediate = new cCompressorIntermediate(name, left, rightUnit);
            break;
        case MIX_SIDE_CHAIN_SELECT:
            intermediate = new cSideChainSelectIntermediate(name, left, rightUnit);
            break;
        case MIX_INSERT:
            intermediate = new cInsertIntermediate(name, left, rightUnit);
            break;
        case MIX_DELAY:
        case NUMBER_OF_MIX_INTERMEDIATES:
            intermediate = new cDelayIntermediate(name, left, rightUnit);
            break;
        }
        mMixIntermediates[kind][bus] = intermediate;
    }
}

void cAudioCoreRX::LinkInputDattens(UBYTE leftInput, UBYTE remove)
{
    char left[NAME_SIZE];
    char right[NAME_SIZE];
    snprintf(left, sizeof(left), "Digital Attenuator Input Channel %02d", leftInput + 1);
    snprintf(right, sizeof(right), "Digital Attenuator Input Channel %02d", leftInput + 2);
    for (UWORD k = 0; k < 4; ++k)
    {
        cUnitIntermediate::QueueLink(left, UWORD(PARAMETER_BASE + k), right, UWORD(PARAMETER_BASE + k), remove != 0,
                                     false);
    }
}

void cAudioCoreRX::LinkProcessingOrderingSelects(UBYTE leftInput, UBYTE remove)
{
    char left[NAME_SIZE];
    char right[NAME_SIZE];
    snprintf(left, sizeof(left), "Processing Ordering Select, Input Channel %02d", leftInput + 1);
    snprintf(right, sizeof(right), "Processing Ordering Select, Input Channel %02d", leftInput + 2);
    cUnitIntermediate::QueueLink(left, PARAMETER_BASE, right, PARAMETER_BASE, remove != 0, false);
}

void cAudioCoreRX::LinkMixDattens(UBYTE number, const char* typeName)
{
    char left[NAME_SIZE];
    char right[NAME_SIZE];
    snprintf(left, sizeof(left), "Digital Attenuator, %s Channel %02d %s", typeName, number + 1, "Left");
    snprintf(right, sizeof(right), "Digital Attenuator, %s Channel %02d %s", typeName, number + 1, "Right");
    for (UWORD k = 0; k < 4; ++k)
    {
        cUnitIntermediate::QueueLink(left, UWORD(PARAMETER_BASE + k), right, UWORD(PARAMETER_BASE + k), false, false);
    }
}

void cAudioCoreRX::DestroyInputIntermediates()
{
    for (auto& table : mInputIntermediates)
    {
        for (cUnitIntermediate*& intermediate : table)
        {
            DeleteAndClear(intermediate);
        }
    }
}

void cAudioCoreRX::DestroyMixIntermediates()
{
    for (auto& table : mMixIntermediates)
    {
        for (cUnitIntermediate*& intermediate : table)
        {
            DeleteAndClear(intermediate);
        }
    }
}

void cAudioCoreRX::DestroyMixChannels()
{
    for (cMixChannel*& channel : mMixChannels)
    {
        DeleteAndClear(channel);
    }
    for (cSendSourceSelectDriver*& select : mSendSourceSelectDrivers)
    {
        DeleteAndClear(select);
    }
}

void cAudioCoreRX::DestroyFXReturnPEQ()
{
    for (int a = 0; a < NUMBER_OF_FX_RETURNS; ++a)
    {
        DeleteAndClear(mFXReturnPEQIntermediates[a]);
        DeleteAndClear(mFXReturnPEQDrivers[2 * a]);
        DeleteAndClear(mFXReturnPEQDrivers[2 * a + 1]);
    }
}

void cAudioCoreRX::DestroyTalkbackHPF()
{
    DeleteAndClear(mTalkbackHPFIntermediate);
    DeleteAndClear(mTalkbackHPF);
}

void cAudioCoreRX::NewMixerConfiguration(sMixerConfigurationSettings* oldSettings)
{
    // The rebuild clears every coefficient of the matrix.
    mFPGAMixer->BuildFPGAMixConfig();
    mInputMixer->NewMixerConfiguration();
    mAutoMicMixer->NewInputStereoConfiguration();
    mMixMixer->NewMixerConfiguration(oldSettings);
    AttachFXPAFLChannels();
    mFXMixer->NewMixerConfiguration();
    mFXSendMixer->NewMixerConfiguration();
    mDCALevelsAndMutes->SetPAFLActiveLEDS();
    mMonitorManager->GetMonitorManager()->ClearAllMonitorSource();
    DestroyMixIntermediates();
    DestroyMixChannels();
    // Rebuilt on the blocks they had at start-up; every later object's blocks stay.
    void* position = mStorage.GetAllocationPosition();
    mStorage.SetAllocationPosition(mStorageMark);
    CreateAndResetMixChannels(oldSettings);
    mStorage.SetAllocationPosition(position);
    CreateMixIntermediates();
    for (cInputChannel* channel : mInputChannels)
    {
        channel->NewMixerConfiguration();
    }
    SetMixChannelsMIDIManager();
    mSceneSafeManager->NewMixerConfiguration();
    mRoleManager->NewMixerConfiguration();
    mChannelSelectorManager->NewMixerConfigurationPart1();
    mChannelGangingMaster->NewMixerConfiguration();
    mFollowPanSettings->NewMixerConfiguration();
    mAutoMicMixer->CreatePAFLAssignments();
    mChannelMapper->NewMixerConfiguration();
    mChannelSelectorManager->NewMixerConfigurationPart2();
    mRTAControl->NewMixerConfiguration();
    mDynamicsManager->NewMixerConfiguration();
    mIPCtlrManagerHolder->MixerConfigurationChanging();
    for (cSourceSelectorController* controller : mSourceSelectControllers)
    {
        controller->NewMixerConfiguration();
    }
    if (mCustomControllerConfigManager)
    {
        mCustomControllerConfigManager->NewMixerConfiguration(oldSettings);
    }
}

void cAudioCoreRX::CreateAndResetMixChannels(sMixerConfigurationSettings* oldSettings)
{
    const sMixerConfigurationSettings& settings = CurrentMixerConfiguration();
    const UBYTE resetFromBus = oldSettings ? GetResetFromBus(*oldSettings, settings) : UBYTE(0);
    CreateMixChannels(resetFromBus);
    if (resetFromBus >= NUMBER_OF_BUSES)
    {
        return;
    }
    // A select at or after the first changed bus may sit on another's block.
    // Only a change that starts at a group, aux, FX send or main resets them,
    // from that strip's first bus on; matrices come last and have no select.
    const sChannelStripKey key = settings.GetChannelStripKeyFromMixNumber(resetFromBus);
    if (key.mChannelStripType < MONO_GROUP_CHANNEL || key.mChannelStripType > MAIN_CHANNEL)
    {
        return;
    }
    for (int bus = settings.GetBusNumberForMix(key); bus < NUMBER_OF_BUSES; ++bus)
    {
        mSendSourceSelectDrivers[bus]->Reset();
    }
}

void cAudioCoreRX::NewInputStereoConfiguration(sIPStereoConfigurationData* oldData)
{
    static const sIPStereoConfigurationData ALL_MONO;
    const sIPStereoConfigurationData& oldStereo = oldData ? *oldData : ALL_MONO;
    DestroyInputIntermediates();
    for (int p = 0; p < NUMBER_OF_INPUT_PAIRS; ++p)
    {
        if (oldStereo.IsStereo(p))
        {
            LinkInputDattens(UBYTE(2 * p), REMOVE_LINKS);
            LinkProcessingOrderingSelects(UBYTE(2 * p), REMOVE_LINKS);
        }
    }
    mChannelGangingMaster->NewInputStereoConfiguration();
    SetInputStereoPairings(true);
    CreateInputIntermediates();
    mInputMixer->NewInputStereoConfiguration();
    mChannelSelectorManager->NewInputStereoConfiguration();
    mChannelMapper->NewInputStereoConfiguration();
    mRTAControl->NewInputStereoConfiguration();
    for (cInputChannel* channel : mInputChannels)
    {
        channel->NewInputStereoConfiguration();
    }
    mAutoMicMixer->NewInputStereoConfiguration();
    for (cMixChannel* channel : mMixChannels)
    {
        channel->NewInputStereoConfiguration();
    }
    mMonitorManager->GetMonitorManager()->ClearAllMonitorSource();
    const sIPStereoConfigurationData& newStereo = CurrentInputStereoConfiguration();
    for (int p = 0; p < NUMBER_OF_INPUT_PAIRS; ++p)
    {
        const bool stereo = newStereo.IsStereo(p);
        const bool changed = stereo != oldStereo.IsStereo(p);
        if (changed)
        {
            mInputChannels[2 * p + 1]->SetAudioObjectsAllowInformOtherObjects(!stereo);
        }
        mInputChannels[2 * p]->UpdateSidecChainSources(changed);
        mInputChannels[2 * p + 1]->UpdateSidecChainSources(changed);
    }
    for (int p = 0; p < NUMBER_OF_INPUT_PAIRS; ++p)
    {
        if (newStereo.IsStereo(p) && !oldStereo.IsStereo(p))
        {
            mInputChannels[2 * p]->Reset();
            mInputChannels[2 * p + 1]->Reset();
            mPreAmpOptionManager->ResetStereoPair(2 * p);
        }
    }
    mDynamicsManager->NewInputStereoConfiguration();
    mIPCtlrManagerHolder->InputConfigurationChanged();
    for (cSourceSelectorController* controller : mSourceSelectControllers)
    {
        controller->NewInputStereoConfiguration();
    }
    if (mCustomControllerConfigManager)
    {
        mCustomControllerConfigManager->NewInputStereoConfiguration(oldData);
    }
}

cNameColourManager* cAudioCoreRX::FindNameColourManager(eChannelStripType type, UBYTE number) const
{
    for (int i = 0; i < NUMBER_OF_NAME_COLOUR_MANAGERS; ++i)
    {
        // The monitor channels are not reached by strip type.
        if (i != MONITOR_MANAGER && NAME_COLOUR_MANAGERS[i].mStripType == type && mNameColourManagers[i] &&
            number < mNameColourManagers[i]->GetNumberOfChannels())
        {
            return mNameColourManagers[i];
        }
    }
    return nullptr;
}

const char* cAudioCoreRX::GetChannelName(eChannelStripType type, UBYTE number) const
{
    // The right half of a stereo main shows the left half's name.
    if (type == MAIN_CHANNEL && CurrentMixerConfiguration().mMainsStereo && (number == 1 || number == 5))
    {
        --number;
    }
    const cNameColourManager* manager = FindNameColourManager(type, number);
    return manager ? manager->GetChannelName(number) : nullptr;
}

void cAudioCoreRX::SetChannelName(eChannelStripType type, UBYTE number, const char* name)
{
    if (cNameColourManager* manager = FindNameColourManager(type, number))
    {
        manager->SetChannelName(number, name);
    }
}

UBYTE cAudioCoreRX::GetChannelColour(eChannelStripType type, UBYTE number) const
{
    const cNameColourManager* manager = FindNameColourManager(type, number);
    return manager ? manager->GetChannelColour(number) : UBYTE(LCD_BACKLIGHT_NO_COLOUR);
}

void cAudioCoreRX::SetChannelColour(eChannelStripType type, UBYTE number, UBYTE colour)
{
    cNameColourManager* manager = FindNameColourManager(type, number);
    if (manager && colour <= HIGHEST_COLOUR)
    {
        manager->SetChannelColour(number, colour);
    }
}

void cAudioCoreRX::SetRecallFilters(const cReridOdoSceneSafesOrRecallFilter& recallFilter, UBYTE roleID)
{
    // The mixers hold references to the member, so it is filled in place.
    mEffectiveRecallFilter = mSceneSafeManager->GetSceneSafes();
    mEffectiveRecallFilter.Or(recallFilter);
    if (roleID != 0)
    {
        if (const cReridOdoSceneSafesOrRecallFilter* profile = mRoleManager->GetRoleProfileRecallFilter(roleID))
        {
            mEffectiveRecallFilter.Or(*profile);
        }
    }
    const cReridOdoSceneSafesOrRecallFilter& filter = mEffectiveRecallFilter;
    const sIPStereoConfigurationData& stereo = CurrentInputStereoConfiguration();
    for (int n = 0; n < NUMBER_OF_INPUTS; n += stereo.IsStereo(n / 2) ? 2 : 1)
    {
        InputRecallFilterChanged(UBYTE(n), filter.mInput[n]);
    }
    for (int i = 0; i < NUMBER_OF_FX_UNITS; ++i)
    {
        FXRecallFilterChanged(UBYTE(i), filter.mFX[i]);
        FXSendRecallFilterChanged(UBYTE(i), filter.mFXSend[i]);
    }
    for (int k = 0; k < cReridOdoSceneSafesOrRecallFilter::NUMBER_OF_FX_RETURN_SIDES; k += 2)
    {
        FXReturnRecallFilterChanged(UBYTE(k), filter.mFXReturn[k]);
    }
    tBusLayout layout;
    BuildBusLayout(CurrentMixerConfiguration(), layout);
    for (int bus = 0; bus < NUMBER_OF_BUSES; bus += layout[bus].mSide == 1 ? 2 : 1)
    {
        const eChannelStripType type = layout[bus].mType;
        if (type != MONO_FX_SEND_CHANNEL && type != STEREO_FX_SEND_CHANNEL && type != FX_RETURN_CHANNEL)
        {
            MixRecallFilterChanged(UBYTE(bus), filter.mMix[bus]);
        }
    }
    for (int dca = 0; dca < cReridOdoSceneSafesOrRecallFilter::NUMBER_OF_DCAS; ++dca)
    {
        DCARecallFilterChanged(UBYTE(dca), filter.mDCA[dca]);
    }
    OtherRecallFilterChanged(filter.mOther);
    for (int n = 0; n < cReridOdoSceneSafesOrRecallFilter::NUMBER_OF_LOCAL_IO; ++n)
    {
        IORecallFilterChanged(UBYTE(n), filter.mLocalIO[n]);
    }
    for (int n = 0; n < cReridOdoSceneSafesOrRecallFilter::NUMBER_OF_QSNAKE_IO; ++n)
    {
        QSnakeIORecallFilterChanged(UBYTE(n), filter.mQSnakeIO[n]);
    }
    for (int slot = 0; slot < NUMBER_OF_IO_PORT_SLOTS; ++slot)
    {
        for (int n = 0; n < cReridOdoSceneSafesOrRecallFilter::NUMBER_OF_PORT_B_IO; ++n)
        {
            PortBPlusQSnakeIORecallFilterChanged(UBYTE(slot), UBYTE(n), filter.mPortBIO[slot][n]);
        }
    }
    IPControllersRecallFilterChanged(filter.mIPControllers);
    DynamicsProcessorFilterChanged(filter.mDynamicsProcessors);
}

void cAudioCoreRX::InputRecallFilterChanged(UBYTE input, const sInputSceneSafeRecallFilter& filter)
{
    if (input >= NUMBER_OF_INPUTS)
    {
        TRACE_ERROR("Input recall filter for input %d dropped", int(input));
        return;
    }
    // The right half of a stereo pair follows the left half's filter.
    const bool pair = input % 2 == 0 && CurrentInputStereoConfiguration().IsStereo(input / 2);
    for (int n = input; n <= (pair ? input + 1 : input); ++n)
    {
        mInputChannels[n]->RecallFilterChanged(filter);
        mNameColourManagers[INPUT_MANAGER]->SetChannelRecallFilter(UBYTE(n), filter.mNameColour != 0);
        GetChannelMapper()->SetInputRecallFilter(UBYTE(n),
                                                 filter.IsProcessingSafe(sInputSceneSafeRecallFilter::ABCD_ASSIGNMENT));
    }
}

void cAudioCoreRX::FXRecallFilterChanged(UBYTE fx, const sFXSceneSafeRecallFilter& filter)
{
    if (cFXManagerDriver* manager = GetFXManager(fx))
    {
        manager->SetRecallFilter(filter.mUnit != 0);
    }
    // FX slot n feeds FX return n, whose two equalisers share the flag.
    if (fx < NUMBER_OF_FX_RETURNS)
    {
        mFXReturnPEQDrivers[2 * fx]->SetRecallFilter(filter.mEqualiser != 0);
        mFXReturnPEQDrivers[2 * fx + 1]->SetRecallFilter(filter.mEqualiser != 0);
    }
}

void cAudioCoreRX::FXSendRecallFilterChanged(UBYTE send, const sFXSendSceneSafeRecallFilter& filter)
{
    if (send >= cReridOdoSceneSafesOrRecallFilter::NUMBER_OF_FX)
    {
        TRACE_ERROR("FX send recall filter for send %d dropped", int(send));
        return;
    }
    const sMixerConfigurationSettings& settings = CurrentMixerConfiguration();
    const int monoSends = settings.mNumberOfMonoFXSends;
    tBusLayout layout;
    BuildBusLayout(settings, layout);
    if (send < monoSends)
    {
        SetStripSendSourceRecallFilter(layout, MONO_FX_SEND_CHANNEL, send, filter.mSendSource != 0);
    }
    else if (send < monoSends + settings.mNumberOfStereoFXSends)
    {
        const UBYTE number = UBYTE(send - monoSends);
        SetStripSendSourceRecallFilter(layout, STEREO_FX_SEND_CHANNEL, number, filter.mSendSource != 0);
        mNameColourManagers[STEREO_FX_SEND_MANAGER]->SetChannelRecallFilter(number, filter.mNameColour != 0);
        return;
    }
    // Mono sends, and sends beyond the configuration, keep the mono names' flags.
    mNameColourManagers[MONO_FX_SEND_MANAGER]->SetChannelRecallFilter(send, filter.mNameColour != 0);
}

void cAudioCoreRX::FXReturnRecallFilterChanged(UBYTE index, const sFXReturnSceneSafeRecallFilter& filter)
{
    if (index % 2 == 0 && index < cReridOdoSceneSafesOrRecallFilter::NUMBER_OF_FX_RETURN_SIDES)
    {
        mNameColourManagers[FX_RETURN_MANAGER]->SetChannelRecallFilter(UBYTE(index / 2), filter.mNameColour != 0);
    }
}

void cAudioCoreRX::MixRecallFilterChanged(UBYTE bus, const sMixSceneSafeRecallFilter& filter)
{
    if (bus >= NUMBER_OF_BUSES)
    {
        TRACE_ERROR("Mix recall filter for bus %d dropped", int(bus));
        return;
    }
    tBusLayout layout;
    BuildBusLayout(CurrentMixerConfiguration(), layout);
    const sBus& kind = layout[bus];
    // The right half of a stereo mix follows its left half's filter.
    const int last = kind.mSide == 1 && bus + 1 < NUMBER_OF_BUSES ? bus + 1 : bus;
    for (int b = bus; b <= last; ++b)
    {
        mMixChannels[b]->RecallFilterChanged(filter);
        if (HasOwnSendSource(kind.mType))
        {
            mSendSourceSelectDrivers[b]->SetRecallFilter(filter.mSendSource != 0);
        }
    }
}

void cAudioCoreRX::DCARecallFilterChanged(UBYTE dca, const sDCASceneSafeRecallFilter& filter)
{
    // The manager ignores channels beyond its 24.
    mNameColourManagers[DCA_MANAGER]->SetChannelRecallFilter(dca, filter.mNameColour != 0);
}

void cAudioCoreRX::OtherRecallFilterChanged(const sReridOdoOtherSceneSafeRecallFilter& filter)
{
    sChannelMapperSceneSafeRecallFilter mapperFilter;
    std::copy(filter.mFlags, filter.mFlags + sChannelMapperSceneSafeRecallFilter::SIZE, mapperFilter.mFlags);
    GetChannelMapper()->SetRecallFilter(mapperFilter);
    for (int slot = 0; slot < NUMBER_OF_IO_PORT_SLOTS; ++slot)
    {
        mPortBPlusManager->SetRecallFilter(UBYTE(slot), filter.mFlags[OTHER_IO_PORT_SLOT_0 + slot] != 0);
    }
    GetChannelMapper()->GetOutputPolarity()->SetRecallFilter(filter.mFlags[OTHER_OUTPUT_POLARITY] != 0);
    mTalkbackHPF->SetRecallFilter(filter.mFlags[OTHER_TALKBACK_HPF] != 0);
    mChannelGangingMaster->SetRecallFilter(filter.mFlags[OTHER_CHANNEL_GANGING] != 0);
    mQSnakeDriver->SetRecallFilter(filter.mFlags[OTHER_QSNAKE_DRIVER] != 0);
    mDirectOutputGlobal->SetRecallFilter(filter.mFlags[OTHER_DIRECT_OUTPUT_GLOBAL] != 0);
    mFXGlobalTapTempo->SetRecallFilter(filter.mFlags[OTHER_FX_GLOBAL_TAP_TEMPO] != 0);
    // One filter for all of the rack link's digital output pairs.
    for (int pair = 0; pair < mQSnakeDigitalOutputs->GetNumberOfObjects(); ++pair)
    {
        mQSnakeDigitalOutputs->SetRecallFilter(UWORD(pair), filter.mFlags[OTHER_QSNAKE_DIGITAL_OUTPUTS] != 0);
    }
    mAutoMicMixer->SetRecallFilter(filter.mFlags[OTHER_AUTO_MIC_MIXER] != 0);
    for (int i = 0; i < NUMBER_OF_SOURCE_SELECT_CONTROLLERS; ++i)
    {
        mSourceSelectControllers[i]->SetRecallSafe(filter.mFlags[OTHER_SOURCE_SELECT_CONTROLLER_0 + i] != 0);
    }
    mRTAControl->SetRecallFilter(filter.mFlags[OTHER_RTA_CONTROL] != 0);
}

void cAudioCoreRX::IORecallFilterChanged(UBYTE input, const sIOSceneSafeRecallFilter& filter)
{
    if (input < cReridOdoMicPreDriver::NUMBER_OF_INPUTS)
    {
        mMicPreDriver->SetRecallFilter(input, filter.mSettings != 0);
    }
}

void cAudioCoreRX::QSnakeIORecallFilterChanged(UBYTE input, const sIOSceneSafeRecallFilter& filter)
{
    if (input >= QSNAKE_CHANNELS)
    {
        TRACE_ERROR("Expander link recall filter for input %d dropped", int(input));
        return;
    }
    mQSnakeAnalogueInputs->SetRecallFilter(input, filter.mSettings != 0);
    // One digital input carries two channels.
    if (input % 2 == 0)
    {
        mQSnakeDigitalInputs->SetRecallFilter(UWORD(input / 2), filter.mSettings != 0);
    }
}

void cAudioCoreRX::PortBPlusQSnakeIORecallFilterChanged(UBYTE slot, UBYTE input, const sIOSceneSafeRecallFilter& filter)
{
    if (slot >= NUMBER_OF_IO_PORT_SLOTS || input >= PORT_B_QSNAKE_CHANNELS)
    {
        TRACE_ERROR("I/O port recall filter for slot %d input %d dropped", int(slot), int(input));
        return;
    }
    mPortBAnalogueInputs[slot]->SetRecallFilter(input, filter.mSettings != 0);
    // One digital input carries two channels.
    if (input % 2 == 0)
    {
        mPortBDigitalInputs[slot]->SetRecallFilter(UWORD(input / 2), filter.mSettings != 0);
    }
}

void cAudioCoreRX::IPControllersRecallFilterChanged(const sIPControllersSceneSafeRecallFilter& filter)
{
    mIPCtlrManagerHolder->SetRecallFilter(filter);
}

void cAudioCoreRX::DynamicsProcessorFilterChanged(const sDynamicsProcessorsSceneSafeRecallFilter& filter)
{
    mDynamicsManager->SetRecallFilter(filter);
}

bool cAudioCoreRX::HasOwnSendSource(eChannelStripType type)
{
    return type == MONO_GROUP_CHANNEL || type == STEREO_GROUP_CHANNEL || type == MONO_AUX_CHANNEL ||
           type == STEREO_AUX_CHANNEL || type == MAIN_CHANNEL;
}

void cAudioCoreRX::SetStripSendSourceRecallFilter(const tBusLayout& layout, eChannelStripType type, UBYTE number,
                                                  bool filter)
{
    for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
    {
        if (layout[bus].mType == type && layout[bus].mNumber == number)
        {
            mSendSourceSelectDrivers[bus]->SetRecallFilter(filter);
        }
    }
}

void cAudioCoreRX::SetUpdateFilters(const cReridOdoSceneSafesOrRecallFilter& updateFilter)
{
    for (cNameColourManager* manager : mNameColourManagers)
    {
        manager->ResetUpdateFilters();
    }
    const sIPStereoConfigurationData& stereo = CurrentInputStereoConfiguration();
    for (int n = 0; n < NUMBER_OF_INPUTS; n += stereo.IsStereo(n / 2) ? 2 : 1)
    {
        mNameColourManagers[INPUT_MANAGER]->SetSceneUpdateFilter(UBYTE(n), updateFilter.mInput[n].mNameColour != 0);
    }
    cNameColourManager* fxReturns = FindNameColourManager(FX_RETURN_CHANNEL, 0);
    for (int i = 0; i < NUMBER_OF_FX_RETURNS; ++i)
    {
        fxReturns->SetSceneUpdateFilter(UBYTE(i), updateFilter.mFXReturn[2 * i].mNameColour != 0);
    }
    const sMixerConfigurationSettings& settings = CurrentMixerConfiguration();
    tBusLayout layout;
    BuildBusLayout(settings, layout);
    for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
    {
        const sBus& kind = layout[bus];
        if (kind.mSide == 2 || kind.mType == NO_CHANNEL || kind.mType == STEREO_PAFL_CHANNEL)
        {
            continue;
        }
        UBYTE flag = updateFilter.mMix[bus].mNameColour;
        if (kind.mType == MONO_FX_SEND_CHANNEL)
        {
            flag = updateFilter.mFXSend[kind.mNumber].mNameColour;
        }
        else if (kind.mType == STEREO_FX_SEND_CHANNEL)
        {
            const int send = kind.mNumber + settings.mNumberOfMonoFXSends;
            if (send >= cReridOdoSceneSafesOrRecallFilter::NUMBER_OF_FX)
            {
                TRACE_ERROR("Stereo FX send %d beyond the FX send filters", kind.mNumber);
                continue;
            }
            flag = updateFilter.mFXSend[send].mNameColour;
        }
        if (cNameColourManager* manager = FindNameColourManager(kind.mType, kind.mNumber))
        {
            manager->SetSceneUpdateFilter(kind.mNumber, flag != 0);
        }
    }
    cNameColourManager* dcas = FindNameColourManager(DCA_CHANNEL, 0);
    for (int dca = 0; dca < NUMBER_OF_DCAS; ++dca)
    {
        dcas->SetSceneUpdateFilter(UBYTE(dca), updateFilter.mDCA[dca].mNameColour != 0);
    }
}

void cAudioCoreRX::SetReridOdoMIDIManager(cReridOdoMIDIManager* midiManager)
{
    mMIDIManager = midiManager;
    // The monitor channels are not reached from MIDI.
    for (int i = 0; i < NUMBER_OF_NAME_COLOUR_MANAGERS; ++i)
    {
        if (i != MONITOR_MANAGER)
        {
            mNameColourManagers[i]->SetReridOdoMIDIManager(midiManager);
        }
    }
    for (cInputChannel* channel : mInputChannels)
    {
        channel->SetReridOdoMIDIManager(midiManager);
    }
    SetMixChannelsMIDIManager();
    for (int a = 0; a < NUMBER_OF_FX_RETURNS; ++a)
    {
        GetFXReturnParametricEQUnit(UBYTE(a))->SetReridOdoMIDIManager(midiManager, FX_RETURN_CHANNEL, UBYTE(a));
    }
}

cParametricEQUnit* cAudioCoreRX::GetFXReturnParametricEQUnit(UBYTE fxReturn) const
{
    return fxReturn < NUMBER_OF_FX_RETURNS ? mFXReturnPEQDrivers[2 * fxReturn]->GetParametricEQUnit() : nullptr;
}

void cAudioCoreRX::SetMixChannelsMIDIManager()
{
    tBusLayout layout;
    BuildBusLayout(CurrentMixerConfiguration(), layout);
    for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
    {
        mMixChannels[bus]->SetReridOdoMIDIManager(mMIDIManager,
                                                  sChannelStripKey(layout[bus].mType, layout[bus].mNumber));
    }
}

void cAudioCoreRX::SetSuppressEditorLocalDependencies(bool suppress, bool second)
{
    cSyscallLocker lock;
    mFollowPanSettings->SetSuppressEditorLocalDependencies(suppress);
    mChannelGangingMaster->SetPreventGangLinking(suppress);
    mIPCtlrManagerHolder->SetLocalDeviceLinking(!suppress);
    mDCALevelsAndMutes->SetSuppressEditorLocalDependencies(suppress);
    mFXSendMixer->SetSuppressEditorLocalDependencies(suppress);
    mRTAControl->SetEditorSuppressionActive(suppress);
    mWirelessManager->SetSuppressSennheiserUpdates(suppress, second);
}

void cAudioCoreRX::QSnakeDeviceStatusChanging(cQSnakeStatusManager::eQSnakeLocation location,
                                              sQSnakeDeviceStatus& /*status*/)
{
    mChannelSelectorManager->QSnakeDeviceStatusChanging(location);
}

void cAudioCoreRX::QSnakeDeviceStatusChanged(cQSnakeStatusManager::eQSnakeLocation location,
                                             sQSnakeDeviceStatus& status)
{
    mChannelSelectorManager->QSnakeDeviceStatusChanged(location);
    GetChannelMapper()->QSnakeDeviceStatusChanged(int(location), status);
    if (!cQSnakeStatusManager::IsMixrackQSnakeLocation(location))
    {
        TRACE_ERROR("Unhandled Q-Snake Status Changed %d", int(location));
        return;
    }
    // The trims follow the preamps the changed device now presents.
    cReridOdoQSnakeAnalogueInputDriver* inputs =
        location == cQSnakeStatusManager::MIXRACK_QSNAKE
            ? mQSnakeAnalogueInputs
            : GetPortBAnalogueInputs(location - cQSnakeStatusManager::MIXRACK_PORTB_1);
    if (inputs)
    {
        inputs->QSnakeDeviceStatusChanged();
    }
}

void cAudioCoreRX::AssignInputInsert1(UBYTE input, bool assigned, bool flag)
{
    if (cInputChannel* channel = GetInputChannel(input))
    {
        channel->AssignInsert1(assigned, flag);
    }
}

void cAudioCoreRX::AssignInputInsert2(UBYTE input, bool assigned, bool flag)
{
    if (cInputChannel* channel = GetInputChannel(input))
    {
        channel->AssignInsert2(assigned, flag);
    }
}

void cAudioCoreRX::AssignMixInsert(UBYTE bus, bool assigned, bool flag)
{
    if (cMixChannel* channel = GetMixChannel(bus))
    {
        channel->AssignInsert(assigned, flag);
    }
}

void cAudioCoreRX::MuteExternalInput(UBYTE bus, SWORD value)
{
    if (cMixChannel* channel = GetMixChannel(bus))
    {
        channel->MuteExternalInput(value);
    }
}

void cAudioCoreRX::UnMuteExternalInput(UBYTE bus)
{
    if (cMixChannel* channel = GetMixChannel(bus))
    {
        channel->UnMuteExternalInput();
    }
}

void cAudioCoreRX::FXHasShortReturn(UBYTE fx, bool on)
{
    mFXMixer->TurnOnShortReturn(fx, on);
}

void cAudioCoreRX::FXHasShortSend(UBYTE fx, bool on)
{
    mFXSendMixer->TurnOnShortSend(fx, on);
}

void cAudioCoreRX::FXIsInserted(UBYTE fx, bool inserted)
{
    if (cFXManagerDriver* manager = GetFXManager(fx))
    {
        manager->BypassWetDry(!inserted);
    }
}

cChannelMapper* cAudioCoreRX::GetChannelMapper() const
{
    return mChannelMapper ? mChannelMapper->GetChannelMapper() : nullptr;
}

cNameColourManager* cAudioCoreRX::GetNameColourManager(int index) const
{
    return EntryOrNull(mNameColourManagers, index);
}

cReridOdoQSnakeAnalogueInputDriver* cAudioCoreRX::GetPortBAnalogueInputs(int slot) const
{
    return EntryOrNull(mPortBAnalogueInputs, slot);
}

cReridOdoQSnakeDigitalInputDriver* cAudioCoreRX::GetPortBDigitalInputs(int slot) const
{
    return EntryOrNull(mPortBDigitalInputs, slot);
}

cFXManagerDriver* cAudioCoreRX::GetFXManager(int fx) const
{
    return EntryOrNull(mFXManagers, fx);
}

cPortBPlusQSnakeDriver* cAudioCoreRX::GetPortBPlusQSnakeDriver(int slot) const
{
    return EntryOrNull(mPortBQSnakeDrivers, slot);
}

cQSnakeDeviceManager* cAudioCoreRX::GetQSnakeDeviceManager() const
{
    return mQSnakeDeviceManager;
}

cQSnakeDeviceManager* cAudioCoreRX::GetPortBPlusQSnakeDeviceManager(int slot) const
{
    return EntryOrNull(mPortBQSnakeDeviceManagers, slot);
}

cInputChannel* cAudioCoreRX::GetInputChannel(int input) const
{
    return EntryOrNull(mInputChannels, input);
}

cMixChannel* cAudioCoreRX::GetMixChannel(int bus) const
{
    return EntryOrNull(mMixChannels, bus);
}

cSendSourceSelectDriver* cAudioCoreRX::GetSendSourceSelectDriver(int bus) const
{
    return EntryOrNull(mSendSourceSelectDrivers, bus);
}

cUnitIntermediate* cAudioCoreRX::GetInputIntermediate(eInputIntermediate kind, int input) const
{
    return kind >= 0 && kind < NUMBER_OF_INPUT_INTERMEDIATES ? EntryOrNull(mInputIntermediates[kind], input) : nullptr;
}

cUnitIntermediate* cAudioCoreRX::GetMixIntermediate(eMixIntermediate kind, int bus) const
{
    return kind >= 0 && kind < NUMBER_OF_MIX_INTERMEDIATES ? EntryOrNull(mMixIntermediates[kind], bus) : nullptr;
}
