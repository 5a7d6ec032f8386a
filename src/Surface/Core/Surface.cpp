#include "Surface/Core/Surface.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "Common/Qt/ShellCommand.h"
#include "QZTCommon/Discovery.h"
#include "QZTCommon/FileLocations.h"
#include "QZTCommon/NameColourManager.h"
#include "QZTCommon/PortBPlusManager.h"
#include "QZTCommon/PortBPlusQSnakeDriver.h"
#include "QZTCommon/QSnakeDeviceManager.h"
#include "QZTCommon/QSnakeDriver.h"
#include "QZTCommon/QZTSceneStorageManager.h"
#include "QZTCommon/ReridOdoDiscoveryObject.h"
#include "QZTCommon/Surface/SceneManagement/SceneManagerIntermediateData.h"
#include "QZTCommon/SurfaceIdentification.h"
#include "ReridOdo/Core/EthernetSwitchSetup.h"
#include "ReridOdo/Core/USBManager.h"
#include "ReridOdo/Core/WordClockBNCController.h"
#include "Surface/Core/BankSwitcherManager.h"
#include "Surface/Core/CX5000ChannelMapperDiscovery.h"
#include "Surface/Core/ChannelSelectorLite.h"
#include "Surface/Core/CopyPasteResetHelpers.h"
#include "Surface/Core/CopyPasteResetManager.h"
#include "Surface/Core/CopyPasteResetSwitchInterpreter.h"
#include "Surface/Core/CustomMeteringManager.h"
#include "Surface/Core/DiagnosticModeManager.h"
#include "Surface/Core/DisplayADriver.h"
#include "Surface/Core/ExternalScreenNetObject.h"
#include "Surface/Core/FaderCalibrationManager.h"
#include "Surface/Core/HomeKeyManager.h"
#include "Surface/Core/LEDBrightnessUSBDriver.h"
#include "Surface/Core/MCAActivationManager.h"
#include "Surface/Core/MixAssignmentsCopyPasteResetManager.h"
#include "Surface/Core/MotorFaderUSBDriver.h"
#include "Surface/Core/PreAmpOptionDiscovery.h"
#include "Surface/Core/PreferencesManager.h"
#include "Surface/Core/QZTSurfaceSceneManager.h"
#include "Surface/Core/QuickNameManager.h"
#include "Surface/Core/RackObjectLink.h"
#include "Surface/Core/RotaryUSBDriver.h"
#include "Surface/Core/SceneManagerIntermediate.h"
#include "Surface/Core/SceneSelectNetObject.h"
#include "Surface/Core/ScreenStateEcho.h"
#include "Surface/Core/ShowManagement/LibraryFileManager.h"
#include "Surface/Core/ShowManagement/SceneImportManager.h"
#include "Surface/Core/ShowManagement/ShowFileManager.h"
#include "Surface/Core/SouthConfigManager.h"
#include "Surface/Core/SurfaceAESSampleRateSelectorDriver.h"
#include "Surface/Core/SurfaceChannelMapperUSBDriver.h"
#include "Surface/Core/SurfaceClockSourceSelectorDriver.h"
#include "Surface/Core/SurfaceDigitalInputDriver.h"
#include "Surface/Core/SurfaceGigaVNXDriver.h"
#include "Surface/Core/SurfaceHSLinkStatusDriver.h"
#include "Surface/Core/SurfaceHardwareDiscovery.h"
#include "Surface/Core/SurfaceIOCustomNameManager.h"
#include "Surface/Core/SurfaceMIDIManager.h"
#include "Surface/Core/SurfaceMacAddressManager.h"
#include "Surface/Core/SurfaceMicPreDriver.h"
#include "Surface/Core/SurfacePSUStatusMonitor.h"
#include "Surface/Core/SurfacePortBSocketType.h"
#include "Surface/Core/SurfaceQSnakeAnalogueInputDriver.h"
#include "Surface/Core/SurfaceQSnakeDigitalInputDriver.h"
#include "Surface/Core/SurfaceQSnakeDigitalOutputDriver.h"
#include "Surface/Core/SurfaceRTAControlNetObject.h"
#include "Surface/Core/SurfaceRoleManager.h"
#include "Surface/Core/SurfaceSceneSafeManager.h"
#include "Surface/Core/SurfaceSwitchManager.h"
#include "Surface/Core/SurfaceUSBAudioDriver.h"
#include "Surface/Core/SurfaceUserIdentification.h"
#include "Surface/Core/SurfaceWordClockOutSelectorDriver.h"
#include "Surface/Core/SwitchLEDUSBDriver.h"
#include "Surface/Core/TalkbackSettings.h"
#include "Surface/SoftControls/IPCtlrSurfaceManagerHolder.h"
#include "Surface/SoftControls/SoftRotaryControlManager.h"
#include "Surface/SoftControls/SurfaceSoftControlManager.h"
#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/ParameterLinkingCommand.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"
#include "TVNet/QT/FindMe.h"

#include <cstdio>
#include <iterator>
#include <limits>

namespace
{
constexpr long long SURFACE_SRAM_SIZE = 0x80000;
constexpr const char* PROCESSING_VERSION = "Version 3.1";
constexpr const char* DIGITAL_AUDIO_VERSION = "Version 3.2";
constexpr const char* FADER_BOARD_VERSION = "Zezudor 3.4";

constexpr UBYTE PROCESSING_HW_CONFIG_BIT = 0x08;
constexpr UBYTE FADER_HW_CONFIG_FIRST_BIT = 0x10;
constexpr UBYTE FADER_HW_CONFIG_SECOND_BIT = 0x08;

constexpr UWORD EXPANDER_DEVICES = 10;
constexpr UWORD QSNAKE_CHANNELS = 32;
constexpr UWORD PORTB_QSNAKE_CHANNELS = 128;

// Display board addresses of the models KS-1 to KC-3, in array order.
constexpr UBYTE DISPLAY_ADDRESSES[][9] = {
    {3, 4, 5, 6, 7}, {3, 4, 5, 11, 12, 6, 7}, {3, 4, 5, 11, 12, 15, 6, 7, 14},
    {3, 4, 5},       {3, 4, 5, 6, 7},         {3, 4, 5, 6, 7, 14},
};

// The I/O ports' driver names: analogue input, digital input, digital output.
// The second port's analogue name has no comma after the slot, as the rack's
// links expect.
constexpr const char* PORTB_DRIVER_NAME_FORMATS[cSurface::NUMBER_OF_IO_PORTS][3] = {
    {"Surface Port B QSnake Analogue Input, Slot 4, Number %02d",
     "Surface Port B QSnake Digital Input, Slot 4, Number %02d",
     "Surface Port B QSnake Digital Output, Slot 4, Number %02d"},
    {"Surface Port B QSnake Analogue Input, Slot 5 Number %02d",
     "Surface Port B QSnake Digital Input, Slot 5, Number %02d",
     "Surface Port B QSnake Digital Output, Slot 5, Number %02d"},
};

struct sConstructionLink
{
    const char* mSource;
    UWORD mSourceMethod;
    const char* mDestination;
    UWORD mDestinationMethod;
};

constexpr sConstructionLink CONSTRUCTION_LINKS[] = {
    {"Control Surface Processing TFT Rotary", 0x1005, "Control Surface Processing TFT LED", 0x1000},
    {"Control Surface Settings TFT Rotary", 0x1005, "Control Surface Settings TFT LED", 0x1000},
};

bool IsSurfaceModel(eUnitType unitType)
{
    return unitType >= UNIT_TYPE_KS1 && unitType <= UNIT_TYPE_KC3;
}

bool HasMiddleFaderBoard(eUnitType unitType)
{
    return unitType == UNIT_TYPE_KS2 || unitType == UNIT_TYPE_KS3;
}

bool HasRightFaderBoard(eUnitType unitType)
{
    return unitType != UNIT_TYPE_KC1;
}

template <typename T> void DeleteAndClear(T*& object)
{
    delete object;
    object = nullptr;
}
// The links made at initial enquiry. A rack source is named behind the rack
// prefix; every other name is the surface's own.
enum eSurfaceLinkFlags : UBYTE
{
    LINK_NONE = 0,
    LINK_SYNC = 1,
    LINK_TWO_WAY = 2,
    LINK_RACK_SOURCE = 4
};

struct sSurfaceLink
{
    const char* mSource;
    UWORD mSourceParam;
    const char* mDestination;
    UWORD mDestParam;
    UBYTE mFlags;
};

constexpr const char* CHANNEL_SELECTOR_NAME = "Control Surface Channel Selector Lite";
constexpr const char* BANK_SWITCHER_NAME = "Bank Switcher Manager";
constexpr const char* METERING_REPEATER_NAME = "Metering Repeater";
constexpr const char* RACK_CHANNEL_MAPPER_NAME = "Channel Mapper";
constexpr const char* RACK_SCENE_MANAGER_NAME = "ReridOdo Scene Manager";
constexpr const char* SURFACE_SCENE_MANAGER_NAME = "Surface Scene Manager";
constexpr const char* RACK_MIDI_MANAGER_NAME = "MIDI Manager";
constexpr const char* SURFACE_MIDI_MANAGER_NAME = "Surface MIDI Manager";
constexpr const char* RACK_USER_MANAGER_NAME = "User Profile Manager";
constexpr const char* RACK_QSNAKE_DRIVER_NAME = "Reridodo QSnake NetObject";
constexpr const char* RACK_SOCKET_TYPE_NAME_FORMAT = "Reridodo Port B Plus Socket Type, %02d";
// Only the first three socket types stand for rack I/O ports.
constexpr int NUMBER_OF_RACK_SOCKET_TYPES = 3;

const sSurfaceLink BANK_SWITCHER_LINKS[] = {
    {CHANNEL_SELECTOR_NAME, 0x10D6, BANK_SWITCHER_NAME, 0x1005, LINK_TWO_WAY | LINK_SYNC},
    {CHANNEL_SELECTOR_NAME, 0x10D7, BANK_SWITCHER_NAME, 0x100B, LINK_NONE},
};

const sSurfaceLink METERING_LINKS_BEFORE_MONO[] = {
    {BANK_SWITCHER_NAME, 0x1015, METERING_REPEATER_NAME, 0x1DC7, LINK_SYNC},
};

const sSurfaceLink METERING_LINKS_AFTER_MONO[] = {
    {METERING_REPEATER_NAME, 0x1D9B, "Control Surface Preamp Peak LED", 0x1000, LINK_NONE},
    {METERING_REPEATER_NAME, 0x1D9C, "Control Surface PEQ Peak LED", 0x1000, LINK_NONE},
    {METERING_REPEATER_NAME, 0x1D9E, "Control Surface PAFL Left Peak LED", 0x1000, LINK_NONE},
    {METERING_REPEATER_NAME, 0x1D9F, "Control Surface PAFL Right Peak LED", 0x1000, LINK_NONE},
    {BANK_SWITCHER_NAME, 0x1005, METERING_REPEATER_NAME, 0x1CDA, LINK_SYNC},
};

const sSurfaceLink RACK_LINKS_BEFORE_PREAMP[] = {
    {"Control Surface PAFL Clear Switch", 0x1000, CHANNEL_SELECTOR_NAME, 0x10DA, LINK_NONE},
    {RACK_CHANNEL_MAPPER_NAME, 0x10F2, "Control Surface Talk Switch", 0x1000,
     LINK_RACK_SOURCE | LINK_TWO_WAY | LINK_SYNC},
    {RACK_CHANNEL_MAPPER_NAME, 0x10F4, "Control Surface Talk Active LED", 0x1000, LINK_RACK_SOURCE | LINK_SYNC},
};

const sSurfaceLink RACK_LINKS_AFTER_PEQ[] = {
    {"Surface Switch Manager", 0x1001, CHANNEL_SELECTOR_NAME, 0x100D, LINK_NONE},
    {RACK_SCENE_MANAGER_NAME, 0x1000, SURFACE_SCENE_MANAGER_NAME, 0x1000, LINK_RACK_SOURCE | LINK_TWO_WAY},
    {RACK_SCENE_MANAGER_NAME, 0x1006, SURFACE_SCENE_MANAGER_NAME, 0x1006, LINK_RACK_SOURCE},
    {RACK_SCENE_MANAGER_NAME, 0x1001, SURFACE_SCENE_MANAGER_NAME, 0x1001, LINK_RACK_SOURCE | LINK_TWO_WAY},
    {RACK_SCENE_MANAGER_NAME, 0x1007, SURFACE_SCENE_MANAGER_NAME, 0x1007, LINK_RACK_SOURCE},
    {RACK_SCENE_MANAGER_NAME, 0x1002, SURFACE_SCENE_MANAGER_NAME, 0x1002, LINK_RACK_SOURCE | LINK_TWO_WAY},
    {RACK_SCENE_MANAGER_NAME, 0x1008, SURFACE_SCENE_MANAGER_NAME, 0x1008, LINK_RACK_SOURCE},
    {RACK_SCENE_MANAGER_NAME, 0x1003, SURFACE_SCENE_MANAGER_NAME, 0x1003, LINK_RACK_SOURCE | LINK_TWO_WAY},
    {RACK_SCENE_MANAGER_NAME, 0x1009, SURFACE_SCENE_MANAGER_NAME, 0x1009, LINK_RACK_SOURCE},
    {RACK_SCENE_MANAGER_NAME, 0x1004, SURFACE_SCENE_MANAGER_NAME, 0x1004, LINK_RACK_SOURCE | LINK_TWO_WAY},
    {RACK_SCENE_MANAGER_NAME, 0x100A, SURFACE_SCENE_MANAGER_NAME, 0x100A, LINK_RACK_SOURCE},
    {RACK_MIDI_MANAGER_NAME, 0x1001, SURFACE_MIDI_MANAGER_NAME, 0x1001, LINK_RACK_SOURCE | LINK_TWO_WAY},
    {RACK_MIDI_MANAGER_NAME, 0x1002, SURFACE_MIDI_MANAGER_NAME, 0x1002, LINK_RACK_SOURCE | LINK_TWO_WAY},
};

const sSurfaceLink PREAMP_LINKS[] = {
    {CHANNEL_SELECTOR_NAME, 0x100A, "Control Surface 48V Switch", 0x1000, LINK_TWO_WAY | LINK_SYNC},
    {CHANNEL_SELECTOR_NAME, 0x100B, "Control Surface Pad Switch", 0x1000, LINK_TWO_WAY | LINK_SYNC},
    {CHANNEL_SELECTOR_NAME, 0x1008, "Control Surface Preamp Gain Rotary", 0x1000, LINK_TWO_WAY | LINK_SYNC},
    {CHANNEL_SELECTOR_NAME, 0x1009, "Control Surface Preamp Trim Rotary", 0x1000, LINK_TWO_WAY | LINK_SYNC},
    {CHANNEL_SELECTOR_NAME, 0x1003, "Control Surface HPF Rotary", 0x1000, LINK_TWO_WAY | LINK_SYNC},
    {CHANNEL_SELECTOR_NAME, 0x1006, "Control Surface LPF Rotary", 0x1000, LINK_TWO_WAY | LINK_SYNC},
    {CHANNEL_SELECTOR_NAME, 0x1004, "Control Surface HPF In Switch", 0x1000, LINK_TWO_WAY | LINK_SYNC},
    {CHANNEL_SELECTOR_NAME, 0x1007, "Control Surface LPF In Switch", 0x1000, LINK_TWO_WAY | LINK_SYNC},
    {CHANNEL_SELECTOR_NAME, 0x100C, "Control Surface Polarity Switch", 0x1000, LINK_TWO_WAY | LINK_SYNC},
};

const sSurfaceLink PEQ_IN_LINK = {CHANNEL_SELECTOR_NAME, 0x1048, "Control Surface PEQ In Switch", 0x1000,
                                  LINK_TWO_WAY | LINK_SYNC};

struct sPEQBandControls
{
    const char* mWidthRotary;
    const char* mGainRotary;
};

const sPEQBandControls PEQ_BANDS[] = {
    {"Control Surface PEQ LF Freq Width Rotary", "Control Surface PEQ LF Gain Rotary"},
    {"Control Surface PEQ LM Freq Width Rotary", "Control Surface PEQ LM Gain Rotary"},
    {"Control Surface PEQ HM Freq Width Rotary", "Control Surface PEQ HM Gain Rotary"},
    {"Control Surface PEQ HF Freq Width Rotary", "Control Surface PEQ HF Gain Rotary"},
};
// Each band's channel selector methods follow the previous band's.
constexpr UWORD PEQ_BAND_METHOD_STEP = 5;

// Where the mono main meter and the mono PAFL peak sit in the metering
// repeater: fixed without main buses or with plain stereo mains, else after the
// third main bus.
constexpr UWORD MONO_METER_FIXED_METHOD = 0x1DC1;
constexpr UWORD MONO_PEAK_FIXED_METHOD = 0x1DC2;
constexpr UWORD MONO_METER_FIRST_METHOD = 0x15C9;
constexpr UWORD MONO_PEAK_FIRST_METHOD = 0x1D5B;
constexpr UBYTE MONO_MAIN_STRIP = 2;

// The touch-screen process is watched every 200 ticks.
constexpr SLONG TOUCH_SCREEN_WATCH_PERIOD = 200;
constexpr int TOUCH_SCREEN_SHELL_COMMAND = 3;
constexpr UBYTE DISPLAY_REFRESH_PERIOD = 50;

// Byte positions of the surface's recall filter.
constexpr int FILTER_IO_PORT_FIRST = 0;
constexpr int FILTER_LED_BRIGHTNESS = 5;
constexpr int FILTER_OUTPUT_POLARITY = 6;
constexpr int FILTER_QSNAKE_DIGITAL_OUTPUTS = 7;
constexpr int FILTER_SOFT_CONTROLS_FIRST = 8;
constexpr int FILTER_MIDI_STRIPS_FIRST = 35;
constexpr int FILTER_MIC_PREAMPS_FIRST = 98;
constexpr int FILTER_QSNAKE_INPUTS_FIRST = 106;
constexpr int FILTER_SLOT_4_INPUTS_FIRST = 138;
constexpr int FILTER_SLOT_5_INPUTS_FIRST = 266;
constexpr int FILTER_IP_CONTROLLERS_FIRST = 394;
constexpr int FILTER_SOFT_ROTARIES_FIRST = 442;
constexpr int NUMBER_OF_MIDI_STRIPS = 32;
constexpr int NUMBER_OF_MIC_PREAMPS = 8;
constexpr int NUMBER_OF_QSNAKE_INPUTS = 32;
constexpr int NUMBER_OF_SLOT_INPUTS = 128;
constexpr int NUMBER_OF_QSNAKE_DIGITAL_OUTPUTS = 16;

// The metering repeater method of the mono main, which follows the third main
// bus; 0 for modes without a mono main.
UWORD MonoMainMethod(const sMixerConfigurationSettings& settings, UWORD firstMethod)
{
    if (settings.mMainMixMode < MAIN_MIX_MODE_LR_MSUM || settings.mMainMixMode > MAIN_MIX_MODE_LCR_PLUS)
    {
        return 0;
    }
    return UWORD(firstMethod + settings.GetNumberOfMixChannel(MAIN_CHANNEL, MONO_MAIN_STRIP));
}

// The rack discovery object of the current connection, if there is one.
cReridOdoDiscoveryObjectBase* RackDiscovery()
{
    return cDiscovery::Instance()->GetReridOdoDiscoveryObject();
}

void FormatRackName(char (&path)[sParameterLinkingCommand::PATH_SIZE], const char* name)
{
    std::snprintf(path, sizeof(path), "%s%s", GetRackUnitPrefix(), name);
}

void QueueLink(const sSurfaceLink& link)
{
    char source[sParameterLinkingCommand::PATH_SIZE];
    std::snprintf(source, sizeof(source), "%s%s", (link.mFlags & LINK_RACK_SOURCE) ? GetRackUnitPrefix() : "",
                  link.mSource);
    QueueLinkCommand(source, link.mSourceParam, link.mDestination, link.mDestParam, false,
                     (link.mFlags & LINK_SYNC) != 0, (link.mFlags & LINK_TWO_WAY) != 0);
}

template <size_t N> void QueueLinks(const sSurfaceLink (&table)[N])
{
    for (const sSurfaceLink& link : table)
    {
        QueueLink(link);
    }
}

void CopyFilterBytes(const cSurfaceSceneSafesOrRecallFilter& filter, int first, UBYTE* bytes, int count)
{
    for (int i = 0; i < count; ++i)
    {
        bytes[i] = filter.GetFlag(first + i) ? 1 : 0;
    }
}

} // namespace

cSurface::cSurface(cSurfaceIdentificationParent* identificationParent, cQSnakeStatusManagerParent* statusParent)
{
    Construct(identificationParent, statusParent);
}

void cSurface::Construct(cSurfaceIdentificationParent* identificationParent, cQSnakeStatusManagerParent* statusParent)
{
    mNonVolatileStorageManager =
        new cNonVolatileStorageManager(cFileLocations::SurfaceSRAMFilePath(), SURFACE_SRAM_SIZE, false, true);
    cNonVolatileStorageManager& storage = *mNonVolatileStorageManager;

    mProcessingUSBManager = new cUSBManager(PROCESSING_DEVICE, PROCESSING_VERSION);
    eUnitType unitType = UNIT_TYPE_NONE;
    if (!mProcessingUSBManager->GetFailure())
    {
        mSurfaceHardwareDiscovery = new cSurfaceHardwareDiscovery(mProcessingUSBManager);
        unitType = mSurfaceHardwareDiscovery->GetUnitType();
    }
    mSurfaceIdentification = new cSurfaceIdentification(identificationParent, unitType);
    if (mProcessingUSBManager->GetFailure())
    {
        mHardwareFailure = PROCESSING_BOARD_FAILURE;
        return;
    }
    mSurfaceIdentification->SetProcessingBoardVersion(mProcessingUSBManager->GetVersion());
    mSurfaceIdentification->SetProcessingBoardHWConfig(
        mSurfaceHardwareDiscovery->HasReadConfiguration() &&
        (mSurfaceHardwareDiscovery->GetBoardIdentifier() & PROCESSING_HW_CONFIG_BIT) != 0);

    mDigitalAudioUSBManager = new cUSBManager(DIGITAL_AUDIO_DEVICE, DIGITAL_AUDIO_VERSION);
    if (mDigitalAudioUSBManager->GetFailure())
    {
        mHardwareFailure = DIGITAL_AUDIO_BOARD_FAILURE;
        return;
    }
    mDigitalAudioUSBManager->USBSetPortPin(DIGITAL_AUDIO_ENABLE_PIN, false);
    mSurfaceIdentification->SetDigitalAudioBoardVersion(mDigitalAudioUSBManager->GetVersion());

    mMacAddressManager = new cSurfaceMacAddressManager(mDigitalAudioUSBManager);
    mHSLinkStatusDriver = new cSurfaceHSLinkStatusDriver(mDigitalAudioUSBManager);

    for (int socket = 0; socket < NUMBER_OF_SOCKET_TYPES; ++socket)
    {
        char name[MAX_OBJECT_NAME_LENGTH + 1];
        std::snprintf(name, sizeof(name), "Surface Port B Plus Socket Type, %02d", socket + 1);
        mPortBSocketTypes[socket] = new cSurfacePortBSocketType(name, this, UBYTE(socket));
    }
    mPortBPlusManager =
        new cPortBPlusManager(mDigitalAudioUSBManager, NUMBER_OF_IO_PORTS, 3, 18, 22, 17, 8, 1, 33, 0, 0, 15,
                              "Surface Option Card Discovery", mEthernetSwitchSetup, mPortBSocketTypes);
    if (mPortBPlusManager->GetHardwareFailure())
    {
        TRACE_NOTIFICATION("I/O Port H/W failed = %d", mPortBPlusManager->GetHardwareFailure());
    }
    mHSLinkStatusDriver->SetMaskByte(mPortBPlusManager->GetLinkMaskByte());

    mQSnakeStatusManager = new cQSnakeStatusManager(statusParent, cQSnakeStatusManager::SURFACE_QSNAKE,
                                                    "Surface QSnake Status Manager", EXPANDER_DEVICES);
    for (int port = 0; port < NUMBER_OF_IO_PORTS; ++port)
    {
        char name[MAX_OBJECT_NAME_LENGTH + 1];
        std::snprintf(name, sizeof(name), "Surface PortB QSnake Status Manager, %d", port + 1);
        mPortBQSnakeStatusManagers[port] = new cQSnakeStatusManager(
            statusParent, eQSnakeLocation(cQSnakeStatusManager::SURFACE_PORTB_1 + port), name, EXPANDER_DEVICES);
    }
    mChannelMapperUSBDriver = new cSurfaceChannelMapperUSBDriver(mDigitalAudioUSBManager, storage, mQSnakeStatusManager,
                                                                 mPortBQSnakeStatusManagers);
    mAESSampleRateSelectorDriver = new cSurfaceAESSampleRateSelectorDriver(mDigitalAudioUSBManager, storage);
    mMicPreDriver =
        new cSurfaceMicPreDriver(mDigitalAudioUSBManager, storage, mChannelMapperUSBDriver->GetChannelMapper());
    mDigitalInputDriver = new cSurfaceDigitalInputDriver(mMicPreDriver, storage);
    mPSUStatusMonitor = new cSurfacePSUStatusMonitor(mDigitalAudioUSBManager);

    CreateQSnakePort();
    CreatePortBQSnakePorts();

    mQSnakeStatusManager->CreateAssignments(QSNAKE_DRIVER_NAME);
    for (int port = 0; port < NUMBER_OF_IO_PORTS; ++port)
    {
        mPortBQSnakeStatusManagers[port]->CreateAssignments(mPortBQSnakeDrivers[port]->GetName());
    }
    mReridOdoQSnakeStatusManager = new cQSnakeStatusManager(statusParent, cQSnakeStatusManager::MIXRACK_QSNAKE,
                                                            "Surface Reridodo QSnake Status Manager", EXPANDER_DEVICES);

    if (!CreateFaderBoardUSBManagers(unitType) || !CreateMotorFaderDrivers(unitType))
    {
        return;
    }

    mSwitchLEDUSBDriver = new cSwitchLEDUSBDriver(*mSurfaceHardwareDiscovery, mProcessingUSBManager,
                                                  mSurfaceHardwareDiscovery->IsKCSurface(), mDiagnosticModeManager);
    mTalkbackSettings = new cTalkbackSettings("Talkback Settings", mSwitchLEDUSBDriver, storage);
    mRotaryUSBDriver = new cRotaryUSBDriver(*mSurfaceHardwareDiscovery, mProcessingUSBManager, mSwitchLEDUSBDriver);

    CreateDisplayDrivers(unitType);

    mLEDBrightnessUSBDriver = new cLEDBrightnessUSBDriver(mProcessingUSBManager, storage);
    mDiagnosticModeManager->SetLEDBrightnessDriver(mLEDBrightnessUSBDriver);

    CreateScenes();

    mGigaVNXDriver = new cSurfaceGigaVNXDriver(mDigitalAudioUSBManager, 10, mMacAddressManager->GetGigaVNXMacAddress(),
                                               "Surface GigaVNX Status", "Surface GigaVNX ID", this);
    mUSBAudioDriver = new cSurfaceUSBAudioDriver(mDigitalAudioUSBManager);

    CreateAssignments();

    mHomeKeyManager = new cHomeKeyManager();
    mHomeKeyManager->CreateAssignments();
    mScreenStateEcho = new cScreenStateEcho();
    mRTAControlNetObject = new cSurfaceRTAControlNetObject("Surface RTA Control", storage);

    mDigitalAudioUSBManager->USBSetPortPin(DIGITAL_AUDIO_ENABLE_PIN, true);

    mExternalScreenNetObject = new cExternalScreenNetObject(cExternalScreenNetObject::OBJECT_NAME);

    mRoleManager = new cSurfaceRoleManager(this, storage);
    mIOCustomNameManager = new cSurfaceIOCustomNameManager("Surface IO Custom Name Manager", storage);
}

void cSurface::CreateQSnakePort()
{
    cNonVolatileStorageManager& storage = *mNonVolatileStorageManager;
    cSurfaceChannelMapper* channelMapper = mChannelMapperUSBDriver->GetChannelMapper();

    mQSnakeDriver = new cQSnakeDriver(mDigitalAudioUSBManager, QSNAKE_DRIVER_NAME, storage,
                                      mMacAddressManager->GetEXMacAddressBase(), 12, true, false);
    mQSnakeDeviceManager = new cQSnakeDeviceManager(mQSnakeDriver, false, 0, nullptr, false);
    mQSnakeDriver->SetQSnakeDeviceManager(mQSnakeDeviceManager);
    mQSnakeAnalogueInputDriver = new cSurfaceQSnakeAnalogueInputDriver(
        mQSnakeDriver, storage, channelMapper, "Surface QSnake Analogue Input, Number %02d", QSNAKE_CHANNELS, false, 0);
    mQSnakeDigitalInputDriver = new cSurfaceQSnakeDigitalInputDriver(
        mQSnakeDriver, storage, "Surface QSnake Digital Input, Number %02d", QSNAKE_CHANNELS);
    mQSnakeDigitalOutputDriver = new cSurfaceQSnakeDigitalOutputDriver(
        mQSnakeDriver, storage, "Surface QSnake Digital Output, Number %02d", QSNAKE_CHANNELS);
    mQSnakeDriver->Initialised();
}

cSurface::sPortBCardValues cSurface::ChoosePortBCardValues(UBYTE cardID, int port, const sPortBCardValues& firstPort)
{
    switch (cardID)
    {
    case 17:
    case 25:
        return {0x900, 0xA00, true};
    case 27:
        return {0x700, 0x800, false};
    default:
        return port == 0 ? sPortBCardValues{0, 0, false}
                         : sPortBCardValues{firstPort.mFirstValue, firstPort.mSecondValue, false};
    }
}

void cSurface::CreatePortBQSnakePorts()
{
    cNonVolatileStorageManager& storage = *mNonVolatileStorageManager;
    // The value each port's link driver is built with, first port then second.
    constexpr UBYTE PORT_VALUES[NUMBER_OF_IO_PORTS] = {8, 33};
    // The fourth and fifth socket types belong to the two ports.
    constexpr int FIRST_PORT_SOCKET_TYPE = 3;

    sPortBCardValues firstPort{0, 0, false};
    for (int port = 0; port < NUMBER_OF_IO_PORTS; ++port)
    {
        const sPortBCardValues values =
            ChoosePortBCardValues(mPortBPlusManager->GetCardID(UBYTE(port)), port, firstPort);
        if (port == 0)
        {
            firstPort = values;
        }
        char name[MAX_OBJECT_NAME_LENGTH + 1];
        std::snprintf(name, sizeof(name), PORTB_QSNAKE_DRIVER_NAME_FORMAT, port + 1);
        mPortBQSnakeDrivers[port] = new cPortBPlusQSnakeDriver(
            mDigitalAudioUSBManager, name, storage, PORT_VALUES[port], UBYTE(port), values.mFirstValue,
            values.mSecondValue, values.mCardFlag, mPortBSocketTypes[FIRST_PORT_SOCKET_TYPE + port]);
        mPortBQSnakeDeviceManagers[port] =
            new cQSnakeDeviceManager(mPortBQSnakeDrivers[port], true, UBYTE(port), mPortBPlusManager, values.mCardFlag);
        mPortBQSnakeDrivers[port]->SetQSnakeDeviceManager(mPortBQSnakeDeviceManagers[port]);
        mPortBQSnakeDrivers[port]->SetPortBPlusManager(mPortBPlusManager);
    }

    cSurfaceChannelMapper* channelMapper = mChannelMapperUSBDriver->GetChannelMapper();
    for (int port = 0; port < NUMBER_OF_IO_PORTS; ++port)
    {
        mPortBAnalogueInputDrivers[port] = new cSurfaceQSnakeAnalogueInputDriver(
            mPortBQSnakeDrivers[port], storage, channelMapper, PORTB_DRIVER_NAME_FORMATS[port][0],
            PORTB_QSNAKE_CHANNELS, true, UBYTE(port));
        mPortBDigitalInputDrivers[port] = new cSurfaceQSnakeDigitalInputDriver(
            mPortBQSnakeDrivers[port], storage, PORTB_DRIVER_NAME_FORMATS[port][1], PORTB_QSNAKE_CHANNELS);
        mPortBDigitalOutputDrivers[port] = new cSurfaceQSnakeDigitalOutputDriver(
            mPortBQSnakeDrivers[port], storage, PORTB_DRIVER_NAME_FORMATS[port][2], PORTB_QSNAKE_CHANNELS);
    }
    for (cPortBPlusQSnakeDriver* driver : mPortBQSnakeDrivers)
    {
        driver->Initialised();
    }
}

bool cSurface::CreateFaderBoardUSBManagers(eUnitType unitType)
{
    mMotorLeftUSBManager = new cUSBManager(MOTOR_LEFT_DEVICE, FADER_BOARD_VERSION);
    if (mMotorLeftUSBManager->GetFailure())
    {
        mHardwareFailure = LEFT_FADER_BOARD_FAILURE;
        return false;
    }
    mSurfaceIdentification->SetMotorFaderLeftVersion(mMotorLeftUSBManager->GetVersion());

    if (HasMiddleFaderBoard(unitType))
    {
        mMotorMidUSBManager = new cUSBManager(MOTOR_MID_DEVICE, FADER_BOARD_VERSION);
        if (mMotorMidUSBManager->GetFailure())
        {
            mHardwareFailure = MIDDLE_FADER_BOARD_FAILURE;
            return false;
        }
        mSurfaceIdentification->SetMotorFaderMidVersion(mMotorMidUSBManager->GetVersion());
    }

    if (HasRightFaderBoard(unitType))
    {
        const char* rightVersion = FADER_BOARD_VERSION;
        if (!IsSurfaceModel(unitType))
        {
            TRACE_ERROR("Invalid Unit Type");
            rightVersion = "";
        }
        mMotorRightUSBManager = new cUSBManager(MOTOR_RIGHT_DEVICE, rightVersion);
        if (mMotorRightUSBManager->GetFailure())
        {
            mHardwareFailure = RIGHT_FADER_BOARD_FAILURE;
            return false;
        }
        mSurfaceIdentification->SetMotorFaderRightVersion(mMotorRightUSBManager->GetVersion());
    }
    return true;
}

bool cSurface::CreateMotorFaderDrivers(eUnitType unitType)
{
    mDiagnosticModeManager = new cDiagnosticModeManager("Diagnostic Mode Manager", *mSurfaceHardwareDiscovery);

    mMotorFaderLeftDriver = CreateMotorFaderDriver(mMotorLeftUSBManager, BANK_LEFT);
    if (mMotorFaderLeftDriver->HasReadBoard() && unitType == UNIT_TYPE_KC1 &&
        (mMotorFaderLeftDriver->GetConfigurationByte() & FADER_HW_CONFIG_FIRST_BIT) != 0)
    {
        TRACE_ERROR("Incompatible fader board installed.");
        mHardwareFailure = LEFT_FADER_BOARD_FAILURE;
        return false;
    }
    if (HasMiddleFaderBoard(unitType))
    {
        mMotorFaderMidDriver = CreateMotorFaderDriver(mMotorMidUSBManager, BANK_MIDDLE);
    }
    if (HasRightFaderBoard(unitType))
    {
        mMotorFaderRightDriver = CreateMotorFaderDriver(mMotorRightUSBManager, BANK_RIGHT);
    }
    return true;
}

cMotorFaderUSBDriver* cSurface::CreateMotorFaderDriver(cUSBManager* usbManager, eBank bank)
{
    auto* driver = new cMotorFaderUSBDriver(*mSurfaceHardwareDiscovery, usbManager, bank, mDiagnosticModeManager);
    const UBYTE configuration = driver->HasReadBoard() ? driver->GetConfigurationByte() : 0;
    const bool first = (configuration & FADER_HW_CONFIG_FIRST_BIT) != 0;
    const bool second = (configuration & FADER_HW_CONFIG_SECOND_BIT) != 0;
    switch (bank)
    {
    case BANK_LEFT:
        mSurfaceIdentification->SetMotorFaderLeftHWConfig(first, second);
        break;
    case BANK_MIDDLE:
        mSurfaceIdentification->SetMotorFaderMidHWConfig(first, second);
        break;
    case BANK_RIGHT:
        mSurfaceIdentification->SetMotorFaderRightHWConfig(first, second);
        break;
    }
    return driver;
}

void cSurface::CreateDisplayDrivers(eUnitType unitType)
{
    // Each display board drives four strips.
    mNumberOfDisplayBoards = UBYTE(mSurfaceHardwareDiscovery->GetTotalNumberOfStrips() / 4);
    mDisplayDrivers = new cDisplayADriver*[mNumberOfDisplayBoards]();
    if (!IsSurfaceModel(unitType))
    {
        TRACE_ERROR("Invalid unit type");
        return;
    }
    const UBYTE* addresses = DISPLAY_ADDRESSES[unitType - UNIT_TYPE_KS1];
    for (int board = 0; board < mNumberOfDisplayBoards; ++board)
    {
        mDisplayDrivers[board] = new cDisplayADriver(mProcessingUSBManager, addresses[board]);
        mDiagnosticModeManager->AddDisplayDriver(mDisplayDrivers[board]);
    }
}

void cSurface::CreateScenes()
{
    cNonVolatileStorageManager& storage = *mNonVolatileStorageManager;

    mSceneStorageManager = new cQZTSceneStorageManager(cQZTSceneStorageManager::SURFACE_SCENES);
    mSurfaceSceneManager = new cQZTSurfaceSceneManager("Surface Scene Manager", this, mSceneStorageManager);
    mSceneSafeManager = new cSurfaceSceneSafeManager("Surface Scene Safe Manager", storage);
    mMIDIStripNameColourManager =
        new cNameColourManager("MIDI Strip Name Colour Manager", 32, LCD_BACKLIGHT_WHITE, "", storage, MIDI_CHANNEL, 1);
    mImportSceneStorageManager = new cQZTSceneStorageManager(cQZTSceneStorageManager::IMPORT_SCENES);
    mSceneImportManager = new cSceneImportManager(mImportSceneStorageManager);

    mSoftRotaryControlManager = new cSoftRotaryControlManager(storage, mSurfaceSceneManager->GetSceneSafesFilter());
    mSurfaceMIDIManager = new cSurfaceMIDIManager();
}

cSurface::~cSurface()
{
    if (mDigitalAudioUSBManager)
    {
        mDigitalAudioUSBManager->USBSetPortPin(DIGITAL_AUDIO_ENABLE_PIN, false);
    }

    DeleteAndClear(mScreenStateEcho);
    DeleteAndClear(mHomeKeyManager);
    DeleteAndClear(mFindMe);
    DeleteAndClear(mGigaVNXDriver);
    DeleteAndClear(mUSBAudioDriver);
    DeleteAndClear(mWordClockBNCController);
    DeleteAndClear(mClockSourceSelectorDriver);
    DeleteAndClear(mWordClockOutSelectorDriver);
    DeleteAndClear(mAESSampleRateSelectorDriver);
    DeleteAndClear(mSurfaceMIDIManager);
    DeleteAndClear(mSceneSafeManager);
    DeleteAndClear(mSurfaceSceneManager);
    DeleteAndClear(mSceneStorageManager);
    DeleteAndClear(mImportSceneStorageManager);
    DeleteAndClear(mSceneImportManager);

    DeleteAndClear(mQSnakeDigitalOutputDriver);
    DeleteAndClear(mQSnakeDigitalInputDriver);
    DeleteAndClear(mQSnakeAnalogueInputDriver);
    DeleteAndClear(mQSnakeDeviceManager);
    DeleteAndClear(mQSnakeDriver);
    DeleteAndClear(mQSnakeStatusManager);
    DeleteAndClear(mReridOdoQSnakeStatusManager);

    for (int port = 0; port < NUMBER_OF_IO_PORTS; ++port)
    {
        DeleteAndClear(mPortBQSnakeDrivers[port]);
        DeleteAndClear(mPortBQSnakeDeviceManagers[port]);
        DeleteAndClear(mPortBQSnakeStatusManagers[port]);
        DeleteAndClear(mPortBAnalogueInputDrivers[port]);
        DeleteAndClear(mPortBDigitalInputDrivers[port]);
        DeleteAndClear(mPortBDigitalOutputDrivers[port]);
    }

    DeleteAndClear(mCustomMeteringManager);
    DeleteAndClear(mLibraryFileManager);
    DeleteAndClear(mPreferencesManager);
    DeleteAndClear(mSouthSettingsConfigManager);
    DeleteAndClear(mSouthProcessingConfigManager);
    DeleteAndClear(mQuickNameManager);
    DeleteAndClear(mSceneManagerIntermediate);
    DeleteAndClear(mShowFileManager);
    DeleteAndClear(mChannelMapperDiscovery);

    DeleteAndClear(mMotorFaderLeftDriver);
    DeleteAndClear(mMotorFaderMidDriver);
    DeleteAndClear(mMotorFaderRightDriver);
    DeleteAndClear(mSurfaceHardwareDiscovery);
    DeleteAndClear(mSurfaceIdentification);
    DeleteAndClear(mChannelSelector);
    DeleteAndClear(mPreAmpOptionDiscovery);
    DeleteAndClear(mBankSwitcherManager);
    DeleteAndClear(mRotaryUSBDriver);
    DeleteAndClear(mTalkbackSettings);
    DeleteAndClear(mSwitchLEDUSBDriver);
    DeleteAndClear(mChannelMapperUSBDriver);

    if (mDisplayDrivers)
    {
        for (int board = 0; board < mNumberOfDisplayBoards; ++board)
        {
            DeleteAndClear(mDisplayDrivers[board]);
        }
        delete[] mDisplayDrivers;
        mDisplayDrivers = nullptr;
    }
    DeleteAndClear(mLEDBrightnessUSBDriver);
    DeleteAndClear(mEthernetSwitchSetup);
    DeleteAndClear(mProcessingUSBManager);
    DeleteAndClear(mMicPreDriver);
    DeleteAndClear(mPortBPlusManager);
    for (cPortBSocketType*& socketType : mPortBSocketTypes)
    {
        DeleteAndClear(socketType);
    }
    DeleteAndClear(mHSLinkStatusDriver);
    DeleteAndClear(mMacAddressManager);
    DeleteAndClear(mDigitalInputDriver);
    DeleteAndClear(mPSUStatusMonitor);
    DeleteAndClear(mDigitalAudioUSBManager);

    DeleteAndClear(mUserIdentification);
    DeleteAndClear(mMotorLeftUSBManager);
    DeleteAndClear(mMotorMidUSBManager);
    DeleteAndClear(mMotorRightUSBManager);
    DeleteAndClear(mMIDIStripNameColourManager);
    DeleteAndClear(mFaderCalibrationManager);
    DeleteAndClear(mSoftRotaryControlManager);
    DeleteAndClear(mSoftControlManager);
    DeleteAndClear(mMCAActivationManager);
    DeleteAndClear(mRTAControlNetObject);
    DeleteAndClear(mIOCustomNameManager);
    DeleteAndClear(mIPCtlrSurfaceManagerHolder);
    DeleteAndClear(mSceneSelectNetObject);
    DeleteAndClear(mCopyPasteResetManager);
    DeleteAndClear(mMixAssignmentsCopyPasteResetManager);
    DeleteAndClear(mCopyPasteResetSwitchInterpreter);

    cCopyPasteResetHelpers::DeleteInstance();

    DeleteAndClear(mSurfaceSwitchManager);
    DeleteAndClear(mExternalScreenNetObject);
    DeleteAndClear(mRoleManager);
    DeleteAndClear(mDiagnosticModeManager);
    DeleteAndClear(mNonVolatileStorageManager);
}

void cSurface::CreateFindMe()
{
    if (mFindMe)
    {
        return;
    }
    mFindMe = new cFindMe(QStringLiteral("QZT Surface Find"),
                          QString::fromLatin1(mSurfaceIdentification->GetUnitName()), QString(), nullptr, true);
}

void cSurface::CreateShowFileManager()
{
    cSyscallLocker lock;
    // A second state change to 3 must not make a second manager under the same name.
    if (!mShowFileManager)
    {
        mShowFileManager = new cShowFileManager(mRoleManager);
        mShowFileManager->CreateAssignments(GetRackUnitPrefix());
    }
}

void cSurface::CreateAssignments()
{
    for (const sConstructionLink& link : CONSTRUCTION_LINKS)
    {
        QueueLinkCommand(link.mSource, link.mSourceMethod, link.mDestination, link.mDestinationMethod, false, false,
                         false);
    }
}

cUSBManager* cSurface::GetMotorFaderUSBManager(eBank bank) const
{
    switch (bank)
    {
    case BANK_LEFT:
        return mMotorLeftUSBManager;
    case BANK_MIDDLE:
        return mMotorMidUSBManager;
    case BANK_RIGHT:
        return mMotorRightUSBManager;
    }
    return nullptr;
}

cMotorFaderUSBDriver* cSurface::GetMotorFaderDriver(eBank bank) const
{
    switch (bank)
    {
    case BANK_LEFT:
        return mMotorFaderLeftDriver;
    case BANK_MIDDLE:
        return mMotorFaderMidDriver;
    case BANK_RIGHT:
        return mMotorFaderRightDriver;
    }
    return nullptr;
}

std::vector<cMotorFaderUSBDriver*> cSurface::GetMotorFaderUSBDrivers() const
{
    std::vector<cMotorFaderUSBDriver*> drivers;
    for (cMotorFaderUSBDriver* driver : {mMotorFaderLeftDriver, mMotorFaderMidDriver, mMotorFaderRightDriver})
    {
        if (driver)
        {
            drivers.push_back(driver);
        }
    }
    return drivers;
}

cDisplayADriver* cSurface::GetDisplayDriver(int index) const
{
    if (!mDisplayDrivers || index < 0 || index >= mNumberOfDisplayBoards)
    {
        return nullptr;
    }
    return mDisplayDrivers[index];
}

cPortBPlusQSnakeDriver* cSurface::GetPortBQSnakeDriver(int port) const
{
    if (port < 0 || port >= NUMBER_OF_IO_PORTS)
    {
        return nullptr;
    }
    return mPortBQSnakeDrivers[port];
}

void cSurface::InitialEnquiryComplete()
{
    cReridOdoDiscoveryObjectBase* rack = RackDiscovery();
    if (!rack)
    {
        TRACE_ERROR("Initial enquiry complete without a rack discovery object");
        return;
    }
    // A second call would build every object twice under the same names.
    if (mBankSwitcherManager)
    {
        TRACE_ERROR("Surface initial enquiry already complete");
        return;
    }
    // A surface whose construction stopped lacks what the objects below need.
    if (mHardwareFailure != NO_FAILURE)
    {
        TRACE_ERROR("Surface hardware failure %d: nothing built at initial enquiry", int(mHardwareFailure));
        return;
    }
    cNonVolatileStorageManager& storage = *mNonVolatileStorageManager;
    char rackName[sParameterLinkingCommand::PATH_SIZE];

    mRoleManager->Init();
    FormatRackName(rackName, RACK_USER_MANAGER_NAME);
    mUserIdentification = new cSurfaceUserIdentification(this, mNonVolatileStorageManager, rackName);
    if (mSwitchLEDUSBDriver)
    {
        mSwitchLEDUSBDriver->SetUserIdentification(mUserIdentification);
    }
    mUserIdentification->Init();

    mMixerConfigurationSettings = rack->GetMixerConfiguration();
    mInputConfigurationSettings = rack->GetInputConfiguration();

    FormatRackName(rackName, RACK_QSNAKE_DRIVER_NAME);
    mReridOdoQSnakeStatusManager->CreateAssignments(rackName);

    mBankSwitcherManager =
        new cBankSwitcherManager(rack, mSwitchLEDUSBDriver, mDisplayDrivers, mQSnakeStatusManager,
                                 mReridOdoQSnakeStatusManager, mPortBSocketTypes, storage, *mSurfaceHardwareDiscovery);
    mBankSwitcherManager->SetUserIdentification(mUserIdentification);
    mChannelMapperDiscovery =
        new cCX5000ChannelMapperDiscovery("Channel Mapper Discovery", rack, mQSnakeStatusManager,
                                          mReridOdoQSnakeStatusManager, mPortBSocketTypes, mBankSwitcherManager);
    mBankSwitcherManager->InitialEnquiryComplete(mChannelMapperDiscovery);

    mPreAmpOptionDiscovery = new cPreAmpOptionDiscovery(cPreAmpOptionDiscovery::OBJECT_NAME, this);
    mPreAmpOptionDiscovery->CreateAssignments(GetRackUnitPrefix());

    mSurfaceSwitchManager = new cSurfaceSwitchManager("Surface Switch Manager");

    mChannelSelector = new cChannelSelectorLite(cChannelSelectorLite::OBJECT_NAME, mSwitchLEDUSBDriver,
                                                mRotaryUSBDriver, mChannelMapperDiscovery, mPreAmpOptionDiscovery,
                                                mQSnakeStatusManager, mPortBPlusManager);
    mChannelMapperDiscovery->SetChannelSelector(mChannelSelector);
    mChannelSelector->SetPermissionCheck([this](eUserPermissions permission) {
        return mUserIdentification && mUserIdentification->GetCurrentUserPermission(permission);
    });

    // The clock source selector does not exist yet; it is made with the same far end below.
    const eGigaVNXConnection farEnd = mGigaVNXDriver->GetFarEndConnection();
    FarEndGigaVNXIdChanged(GIGAVNX_NOT_CONNECTED, farEnd);

    CreatePortBSocketTypeAssignments();

    mClockSourceSelectorDriver = new cSurfaceClockSourceSelectorDriver(mDigitalAudioUSBManager, farEnd);
    mWordClockOutSelectorDriver = new cSurfaceWordClockOutSelectorDriver(mDigitalAudioUSBManager);
    mWordClockBNCController =
        new cWordClockBNCController(*mDigitalAudioUSBManager, "Surface Word Clock BNC controller", 3, storage);
    mMCAActivationManager = new cMCAActivationManager(storage);

    CreateBankSwitcherAssignments();
    CreateMeteringAssignments();
    CreateReridOdoAssignments();

    mSceneSafeManager->CreateAssignments();
    mRTAControlNetObject->CreateAssignments();

    mSceneSelectNetObject = new cSceneSelectNetObject();
    mSceneSelectNetObject->CreateAssignments();

    mSoftControlManager = new cSurfaceSoftControlManager(storage, mSurfaceSceneManager->GetSceneSafesFilter());

    cCopyPasteResetHelpers::Instance()->SetHelpers(mChannelMapperDiscovery, mQSnakeStatusManager,
                                                   mReridOdoQSnakeStatusManager, mPortBSocketTypes);

    cCopyPasteResetHelpers::Instance()->SetSurfaceHardware(mSurfaceHardwareDiscovery);
    mCopyPasteResetManager = new cCopyPasteResetManager();
    mCopyPasteResetManager->SetUserIdentification(mUserIdentification);
    mMixAssignmentsCopyPasteResetManager = new cMixAssignmentsCopyPasteResetManager(
        mBankSwitcherManager, mBankSwitcherManager->GetSurfaceChannels(), mInputConfigurationSettings);
    mCopyPasteResetSwitchInterpreter = new cCopyPasteResetSwitchInterpreter(mSurfaceHardwareDiscovery);
    mFaderCalibrationManager = new cFaderCalibrationManager([this] { return GetMotorFaderUSBDrivers(); });

    mSurfaceSceneManager->CreateAssignments();

    mCustomMeteringManager = new cCustomMeteringManager();
    mPreferencesManager = new cPreferencesManager(mSwitchLEDUSBDriver);
    mLibraryFileManager = new cLibraryFileManager();
    mQuickNameManager = new cQuickNameManager();
    mSouthProcessingConfigManager = new cSouthConfigManager("South Processing Config Manager", SOUTH_PROCESSING_SCREEN);
    mSouthSettingsConfigManager = new cSouthConfigManager("South Settings Config Manager", SOUTH_SETTINGS_SCREEN);

    mSceneManagerIntermediate = new cSceneManagerIntermediate(storage);
    mSceneManagerIntermediate->SetRoleManager(mRoleManager);
    mSceneManagerIntermediate->SetUserIdentification(mUserIdentification);
    mSceneManagerIntermediate->SetPreferencesManager(mPreferencesManager);
    mCopyPasteResetManager->SetUndoStoreAvailableQuery(
        [this] { return mSceneManagerIntermediate && mSceneManagerIntermediate->IsUndoStoreAvailable(); });
    SetSceneListsRoleID();
    CurrentRoleProfileChanged();

    mIPCtlrSurfaceManagerHolder =
        new cIPCtlrSurfaceManagerHolder(cIPCtlrSurfaceManagerHolder::OBJECT_NAME, storage, mCombinedRecallFilter,
                                        mSurfaceSceneManager->GetSceneSafesFilter());

    mPortBPlusManager->CreateNetObjects(storage, mPortBQSnakeDeviceManagers);
}

void cSurface::CreatePortBSocketTypeAssignments()
{
    for (int socketType = 0; socketType < NUMBER_OF_RACK_SOCKET_TYPES; ++socketType)
    {
        if (!mPortBSocketTypes[socketType])
        {
            continue;
        }
        char name[sParameterLinkingCommand::PATH_SIZE];
        std::snprintf(name, sizeof(name), RACK_SOCKET_TYPE_NAME_FORMAT, socketType + 1);
        char rackName[sParameterLinkingCommand::PATH_SIZE];
        FormatRackName(rackName, name);
        // The surface makes only surface socket types.
        static_cast<cSurfacePortBSocketType*>(mPortBSocketTypes[socketType])->CreateAssignments(rackName);
    }
}

void cSurface::CreateBankSwitcherAssignments()
{
    QueueLinks(BANK_SWITCHER_LINKS);
}

void cSurface::CreateMeteringAssignments()
{
    QueueLinks(METERING_LINKS_BEFORE_MONO);
    LinkMonoMeter(0);
    QueueLinks(METERING_LINKS_AFTER_MONO);
}

void cSurface::CreateReridOdoAssignments()
{
    QueueLinks(RACK_LINKS_BEFORE_PREAMP);
    if (!mSurfaceHardwareDiscovery->IsKCSurface())
    {
        CreatePreAmpAssignments();
    }
    CreatePEQAssignments();
    QueueLinks(RACK_LINKS_AFTER_PEQ);
}

void cSurface::CreatePreAmpAssignments()
{
    QueueLinks(PREAMP_LINKS);
}

void cSurface::CreatePEQAssignments()
{
    for (UBYTE band = 0; band < std::size(PEQ_BANDS); ++band)
    {
        char childOne[sParameterLinkingCommand::PATH_SIZE];
        char childTwo[sParameterLinkingCommand::PATH_SIZE];
        std::snprintf(childOne, sizeof(childOne), "%s - Child %02d", PEQ_BANDS[band].mWidthRotary, 1);
        std::snprintf(childTwo, sizeof(childTwo), "%s - Child %02d", PEQ_BANDS[band].mWidthRotary, 2);
        CreateParametricEQBandAssignemnts(childOne, childTwo, PEQ_BANDS[band].mGainRotary, band);
    }
    QueueLink(PEQ_IN_LINK);
}

void cSurface::CreateParametricEQBandAssignemnts(const char* childOne, const char* childTwo, const char* gainRotary,
                                                 UBYTE band)
{
    const UWORD k = UWORD(PEQ_BAND_METHOD_STEP * band);
    const sSurfaceLink links[] = {
        {CHANNEL_SELECTOR_NAME, UWORD(0x1034 + k), childTwo, 0x1000, LINK_TWO_WAY | LINK_SYNC},
        {CHANNEL_SELECTOR_NAME, UWORD(0x1037 + k), childOne, 0x1002, LINK_SYNC},
        {CHANNEL_SELECTOR_NAME, UWORD(0x1035 + k), childOne, 0x1000, LINK_TWO_WAY | LINK_SYNC},
        {CHANNEL_SELECTOR_NAME, UWORD(0x1036 + k), gainRotary, 0x1000, LINK_TWO_WAY | LINK_SYNC},
    };
    QueueLinks(links);
}

UWORD cSurface::GetMonoMeterParamPoint() const
{
    return MonoMainMethod(mMixerConfigurationSettings, MONO_METER_FIRST_METHOD);
}

UWORD cSurface::GetMonoMeterPeakParamPoint() const
{
    return MonoMainMethod(mMixerConfigurationSettings, MONO_PEAK_FIRST_METHOD);
}

void cSurface::LinkMonoMeter(UBYTE remove)
{
    const int mode = mMixerConfigurationSettings.mMainMixMode;
    const bool fixed = mode == MAIN_MIX_MODE_NONE || mode == MAIN_MIX_MODE_LR;
    const UWORD meterMethod = fixed ? MONO_METER_FIXED_METHOD : GetMonoMeterParamPoint();
    const UWORD peakMethod = fixed ? MONO_PEAK_FIXED_METHOD : GetMonoMeterPeakParamPoint();
    // Method 0 is no meter at all; a link to it would only be refused.
    if (meterMethod == 0 || peakMethod == 0)
    {
        TRACE_ERROR("No mono meter for main mix mode %d", mode);
        return;
    }
    QueueLinkCommand(METERING_REPEATER_NAME, meterMethod, "Control Surface Main Meter Mono", 0x1001, remove != 0, false,
                     false);
    QueueLinkCommand(METERING_REPEATER_NAME, peakMethod, "Control Surface PAFL Mono Peak LED", 0x1000, remove != 0,
                     false, false);
}

void cSurface::TickEvent()
{
    for (cUSBManager* usbManager : {mProcessingUSBManager, mMotorLeftUSBManager, mMotorMidUSBManager,
                                    mMotorRightUSBManager, mDigitalAudioUSBManager})
    {
        if (usbManager)
        {
            usbManager->KickerTick();
        }
    }
    if (++mDisplayRefreshCounter >= DISPLAY_REFRESH_PERIOD)
    {
        mDisplayRefreshCounter = 0;
        for (int board = 0; board < mNumberOfDisplayBoards; ++board)
        {
            if (cDisplayADriver* display = GetDisplayDriver(board))
            {
                display->SetDisplaySetupAction();
            }
        }
    }
    if (mTouchScreenWatch && mTouchScreenWatchCounter % TOUCH_SCREEN_WATCH_PERIOD == 0 &&
        CheckShellCommand(TOUCH_SCREEN_SHELL_COMMAND, false))
    {
        TRACE_DIAGNOSTIC("TouchScreen exited. Restarting");
        int exitCode = 0;
        QString standardOutput;
        QString standardError;
        GetShellCommandOutput(&exitCode, &standardOutput, &standardError, TOUCH_SCREEN_SHELL_COMMAND);
        SetTouchScreenWatch(false);
    }
    // Wraps to 0 instead of overflowing; 0 is a multiple of the period as well.
    mTouchScreenWatchCounter =
        mTouchScreenWatchCounter == std::numeric_limits<SLONG>::max() ? 0 : mTouchScreenWatchCounter + 1;
}

void cSurface::SetSurfaceLock(bool locked)
{
    if (mSwitchLEDUSBDriver)
    {
        mSwitchLEDUSBDriver->SetSurfaceLock(locked);
    }
    if (mRotaryUSBDriver)
    {
        mRotaryUSBDriver->SetSurfaceLock(locked);
    }
    for (cMotorFaderUSBDriver* driver : {mMotorFaderLeftDriver, mMotorFaderMidDriver, mMotorFaderRightDriver})
    {
        if (driver)
        {
            driver->SetSurfaceLock(locked);
        }
    }
}

void cSurface::FarEndGigaVNXIdChanged(eGigaVNXConnection previous, eGigaVNXConnection current)
{
    if (mChannelMapperDiscovery)
    {
        mChannelMapperDiscovery->FarEndGigaVNXIdChanging(previous);
    }
    cQSnakeStatusManager::GigaVNXConnection = current;
    if (mChannelMapperDiscovery)
    {
        mChannelMapperDiscovery->FarEndGigaVNXIdChanged(current);
    }
    if (mClockSourceSelectorDriver)
    {
        mClockSourceSelectorDriver->NewGigaVNXId(current);
    }
}

void cSurface::QSnakeDeviceStatusChanging(eQSnakeLocation location, sQSnakeDeviceStatus&)
{
    if (mChannelSelector)
    {
        mChannelSelector->QSnakeDeviceStatusChanging(location);
    }
    if (mBankSwitcherManager)
    {
        mBankSwitcherManager->GetSurfaceChannels()->QSnakeDeviceStatusChanging(location);
    }
}

void cSurface::QSnakeDeviceStatusChanged(eQSnakeLocation location, sQSnakeDeviceStatus& status)
{
    if (mChannelSelector)
    {
        mChannelSelector->QSnakeDeviceStatusChanged(location);
    }
    if (mBankSwitcherManager)
    {
        mBankSwitcherManager->GetSurfaceChannels()->QSnakeDeviceStatusChanged(location);
    }
    cSurfaceQSnakeAnalogueInputDriver* inputs = nullptr;
    switch (location)
    {
    case cQSnakeStatusManager::SURFACE_QSNAKE:
        inputs = mQSnakeAnalogueInputDriver;
        break;
    case cQSnakeStatusManager::SURFACE_PORTB_1:
        inputs = mPortBAnalogueInputDrivers[0];
        break;
    case cQSnakeStatusManager::SURFACE_PORTB_2:
        inputs = mPortBAnalogueInputDrivers[1];
        break;
    default:
        return;
    }
    if (inputs)
    {
        inputs->QSnakeDeviceStatusChanged();
    }
    if (mChannelMapperUSBDriver)
    {
        mChannelMapperUSBDriver->GetChannelMapper()->QSnakeDeviceStatusChanged(location, status);
    }
}

void cSurface::PortBInputSocketTypeChanging(UBYTE slot, UBYTE socket)
{
    if (mBankSwitcherManager)
    {
        mBankSwitcherManager->GetSurfaceChannels()->PortBInputSocketTypeChanging(slot, socket);
    }
}

void cSurface::PortBInputSocketTypeChanged(UBYTE slot, UBYTE socket)
{
    if (mBankSwitcherManager)
    {
        mBankSwitcherManager->GetSurfaceChannels()->PortBInputSocketTypeChanged(slot, socket);
    }
    if (mChannelSelector)
    {
        mChannelSelector->PortBInputSocketTypeChanged();
    }
}

void cSurface::NewInputPreAmpOption(UBYTE input)
{
    // The rack's options can arrive before the channel selector is made.
    if (mChannelSelector)
    {
        mChannelSelector->NewInputPreAmpOption(input);
    }
}

void cSurface::NewMixerConfiguration(bool loading, bool changed)
{
    cReridOdoDiscoveryObjectBase* rack = RackDiscovery();
    if (changed && rack)
    {
        if (mChannelMapperDiscovery)
        {
            mChannelMapperDiscovery->NewMixerConfiguration(rack->GetMixerConfiguration());
        }
        if (mBankSwitcherManager)
        {
            mBankSwitcherManager->NewMixerConfiguration(loading);
        }
        if (mChannelSelector)
        {
            mChannelSelector->NewMixerConfiguration();
        }
        if (mSoftControlManager)
        {
            mSoftControlManager->MixerConfigurationChanged(loading);
        }
        if (mCopyPasteResetManager)
        {
            mCopyPasteResetManager->ResetStateMachine();
        }
        if (mIPCtlrSurfaceManagerHolder)
        {
            mIPCtlrSurfaceManagerHolder->MixerConfigurationChanging();
        }
        LinkMonoMeter(255);
        mMixerConfigurationSettings = rack->GetMixerConfiguration();
        LinkMonoMeter(0);
    }
    else if (!changed && loading && mBankSwitcherManager)
    {
        mBankSwitcherManager->ShowRecalling();
    }
    if (mShowFileManager)
    {
        mShowFileManager->NewMixerConfiguration(loading);
    }
}

void cSurface::NewInputConfiguration()
{
    cReridOdoDiscoveryObjectBase* rack = RackDiscovery();
    if (!rack)
    {
        return;
    }
    if (mBankSwitcherManager)
    {
        mBankSwitcherManager->NewInputConfiguration();
    }
    if (mChannelMapperDiscovery)
    {
        mChannelMapperDiscovery->NewInputConfiguration(rack->GetInputConfiguration());
    }
    if (mChannelSelector)
    {
        mChannelSelector->NewInputStereoConfiguration();
    }
    mInputConfigurationSettings = rack->GetInputConfiguration();
    if (mSoftControlManager)
    {
        mSoftControlManager->InputConfigurationChanged();
    }
    if (mCopyPasteResetManager)
    {
        mCopyPasteResetManager->ResetStateMachine();
    }
    if (mMixAssignmentsCopyPasteResetManager)
    {
        mMixAssignmentsCopyPasteResetManager->NewInputConfiguration(mInputConfigurationSettings);
    }
    if (mIPCtlrSurfaceManagerHolder)
    {
        mIPCtlrSurfaceManagerHolder->InputConfigurationChanged();
    }
    if (mShowFileManager && mShowFileManager->IsWaitingForConfigurations())
    {
        mShowFileManager->SetInputConfigurationReceived();
        if (mShowFileManager->IsMixerConfigurationReceived())
        {
            mShowFileManager->CallRemainingRestorers();
        }
    }
}

void cSurface::UserChanged()
{
    if (mBankSwitcherManager)
    {
        mBankSwitcherManager->GetSurfaceChannels()->RotaryFunctionChange();
        mBankSwitcherManager->ReloadAllStrips();
        if (mUserIdentification && !mUserIdentification->GetCurrentUserPermission(USER_PERMISSION_FLIP_FADER_GEQ))
        {
            mBankSwitcherManager->CancelFlipFaderGEQ();
        }
    }
    if (mChannelSelector)
    {
        mChannelSelector->NewUserPermissions();
    }
}

void cSurface::SetSceneListsRoleID()
{
    if (!mSceneManagerIntermediate || !mRoleManager)
    {
        return;
    }
    for (int data = 0; data < cSceneManagerIntermediate::NUMBER_OF_DATA_OBJECTS; ++data)
    {
        mSceneManagerIntermediate->GetData(data).SetRoleID(mRoleManager->GetCurrentRoleID());
    }
}

void cSurface::RoleChanged()
{
    SetSceneListsRoleID();
    if (mSoftControlManager)
    {
        mSoftControlManager->RoleChanged();
    }
}

void cSurface::CurrentRoleProfileChanged()
{
    if (mSceneManagerIntermediate)
    {
        mSceneManagerIntermediate->CueListChanged();
        mSceneManagerIntermediate->ValidateSceneIndexValues();
    }
}

void cSurface::SetUpdateFilters(cSurfaceSceneSafesOrRecallFilter& filter)
{
    if (!mMIDIStripNameColourManager)
    {
        return;
    }
    mMIDIStripNameColourManager->ResetUpdateFilters();
    for (int strip = 0; strip < NUMBER_OF_MIDI_STRIPS; ++strip)
    {
        mMIDIStripNameColourManager->SetSceneUpdateFilter(UBYTE(strip),
                                                          filter.GetFlag(FILTER_MIDI_STRIPS_FIRST + 2 * strip));
    }
}

void cSurface::SetRecallFiltersAndRoleID(cSurfaceSceneSafesOrRecallFilter& filter, UBYTE roleIndex, bool flag)
{
    cSurfaceSceneSafesOrRecallFilter& combined = mCombinedRecallFilter;
    combined = mSceneSafeManager ? mSceneSafeManager->GetGlobalSafesFilter() : cSurfaceSceneSafesOrRecallFilter();
    combined.Or(filter);
    if (roleIndex != 0 && mRoleManager)
    {
        if (const cSurfaceSceneSafesOrRecallFilter* roleSafes = mRoleManager->GetRoleSafesFilter(roleIndex))
        {
            combined.Or(*roleSafes);
        }
    }
    if (mBankSwitcherManager)
    {
        mBankSwitcherManager->SetRecallFilters(combined);
    }
    if (mMIDIStripNameColourManager)
    {
        for (int strip = 0; strip < NUMBER_OF_MIDI_STRIPS; ++strip)
        {
            mMIDIStripNameColourManager->SetChannelRecallFilter(UBYTE(strip),
                                                                combined.GetFlag(FILTER_MIDI_STRIPS_FIRST + 2 * strip));
        }
    }
    if (mLEDBrightnessUSBDriver)
    {
        mLEDBrightnessUSBDriver->SetRecallFilter(combined.GetFlag(FILTER_LED_BRIGHTNESS));
    }
    if (mSoftRotaryControlManager)
    {
        CopyFilterBytes(combined, FILTER_SOFT_ROTARIES_FIRST, mSoftRotaryControlManager->GetRecallFilter(),
                        cSoftRotaryControlManager::RECALL_FILTER_SIZE);
    }
    if (mSoftControlManager)
    {
        UBYTE softControls[cSurfaceSoftControlManager::RECALL_FILTER_SIZE];
        CopyFilterBytes(combined, FILTER_SOFT_CONTROLS_FIRST, softControls, std::size(softControls));
        mSoftControlManager->SetRecallFilter(softControls);
    }
    if (mMicPreDriver)
    {
        for (int input = 0; input < NUMBER_OF_MIC_PREAMPS; ++input)
        {
            mMicPreDriver->SetRecallFilter(UWORD(input), combined.GetFlag(FILTER_MIC_PREAMPS_FIRST + input));
        }
    }
    SetInputRecallFilters(combined, FILTER_QSNAKE_INPUTS_FIRST, NUMBER_OF_QSNAKE_INPUTS, mQSnakeAnalogueInputDriver,
                          mQSnakeDigitalInputDriver);
    if (mPortBPlusManager)
    {
        for (UBYTE port = 0; port < NUMBER_OF_IO_PORTS; ++port)
        {
            mPortBPlusManager->SetRecallFilter(port, combined.GetFlag(FILTER_IO_PORT_FIRST + port));
        }
    }
    if (mChannelMapperUSBDriver)
    {
        mChannelMapperUSBDriver->GetChannelMapper()->GetOutputPolarity().SetRecallFilter(
            combined.GetFlag(FILTER_OUTPUT_POLARITY));
    }
    if (mQSnakeDigitalOutputDriver)
    {
        for (int output = 0; output < NUMBER_OF_QSNAKE_DIGITAL_OUTPUTS; ++output)
        {
            mQSnakeDigitalOutputDriver->SetRecallFilter(UWORD(output), combined.GetFlag(FILTER_QSNAKE_DIGITAL_OUTPUTS));
        }
    }
    SetInputRecallFilters(combined, FILTER_SLOT_4_INPUTS_FIRST, NUMBER_OF_SLOT_INPUTS, mPortBAnalogueInputDrivers[0],
                          mPortBDigitalInputDrivers[0]);
    SetInputRecallFilters(combined, FILTER_SLOT_5_INPUTS_FIRST, NUMBER_OF_SLOT_INPUTS, mPortBAnalogueInputDrivers[1],
                          mPortBDigitalInputDrivers[1]);
    if (mIPCtlrSurfaceManagerHolder)
    {
        sIPControllersSceneSafeRecallFilter controllers;
        CopyFilterBytes(combined, FILTER_IP_CONTROLLERS_FIRST, controllers.mFlags,
                        sIPControllersSceneSafeRecallFilter::SIZE);
        mIPCtlrSurfaceManagerHolder->SetRecallFilter(controllers);
    }
    if (mRTAControlNetObject)
    {
        mRTAControlNetObject->SetRecallMark(flag || (mSceneSafeManager && mSceneSafeManager->GetRackFlag()));
    }
}

void cSurface::SetInputRecallFilters(const cSurfaceSceneSafesOrRecallFilter& combined, int first, int count,
                                     cSurfaceQSnakeAnalogueInputDriver* analogueInputs,
                                     cSurfaceQSnakeDigitalInputDriver* digitalInputs)
{
    // A digital input covers two analogue inputs and follows the first's flag.
    if (!analogueInputs || !digitalInputs)
    {
        return;
    }
    for (int input = 0; input < count; ++input)
    {
        const bool recall = combined.GetFlag(first + input);
        analogueInputs->SetRecallFilter(UWORD(input), recall);
        if (input % 2 == 0)
        {
            digitalInputs->SetRecallFilter(UWORD(input / 2), recall);
        }
    }
}

void cSurface::SetScenePreviewMode(bool preview)
{
    if (mDigitalAudioUSBManager)
    {
        mDigitalAudioUSBManager->SetHardwareOffline(preview);
    }
    if (mChannelMapperUSBDriver)
    {
        mChannelMapperUSBDriver->GetChannelMapper()->SetHardwareOffline(preview);
    }
    if (mMicPreDriver)
    {
        mMicPreDriver->SetHardwareOffline(preview);
    }
    if (mQSnakeAnalogueInputDriver)
    {
        mQSnakeAnalogueInputDriver->SetHardwareOffline(preview);
    }
}

void cSurface::SceneRecalled()
{
    if (mBankSwitcherManager)
    {
        mBankSwitcherManager->GetSurfaceChannels()->SetAllMCAToZero();
    }
}

void cSurface::SetSuppressEditorLocalDependencies(bool suppress)
{
    cSyscallLocker lock;
    if (mIPCtlrSurfaceManagerHolder)
    {
        mIPCtlrSurfaceManagerHolder->SetLocalDeviceLinking(!suppress);
    }
    if (mRTAControlNetObject)
    {
        mRTAControlNetObject->SetEditorSuppressionActive(suppress);
    }
}
