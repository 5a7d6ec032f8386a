#pragma once

#include "QZTCommon/InputConfigurationSettings.h"
#include "QZTCommon/MixerConfigurationSettings.h"
#include "QZTCommon/QSnakeStatusManager.h"
#include "QZTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "QZTCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"
#include "Surface/Core/SurfaceSceneRoot.h"
#include "TVNet/Core/TVNetTypes.h"

#include <vector>

class cSurfaceIdentificationParent;
class cQSnakeStatusManagerParent;
class cSurfaceHardwareDiscovery;
class cSurfaceIdentification;
class cUSBManager;
class cDiagnosticModeManager;
class cSwitchLEDUSBDriver;
class cRotaryUSBDriver;
class cMotorFaderUSBDriver;
class cDisplayADriver;
class cNonVolatileStorageManager;
class cBankSwitcherManager;
class cCX5000ChannelMapperDiscovery;
class cPreAmpOptionDiscovery;
class cChannelSelectorLite;
class cLEDBrightnessUSBDriver;
class cSceneSelectNetObject;
class cSurfaceSoftControlManager;
class cCopyPasteResetManager;
class cMixAssignmentsCopyPasteResetManager;
class cCopyPasteResetSwitchInterpreter;
class cSurfaceUserIdentification;
class cTalkbackSettings;
class cNameColourManager;
class cQZTSceneStorageManager;
class cQZTSurfaceSceneManager;
class cSurfaceSceneSafeManager;
class cSceneImportManager;
class cFindMe;
class cSurfaceMIDIManager;
class cSoftRotaryControlManager;
class cSurfaceMicPreDriver;
class cSurfaceDigitalInputDriver;
class cSurfaceChannelMapperUSBDriver;
class cLibraryFileManager;
class cSceneManagerIntermediate;
class cShowFileManager;
class cCustomMeteringManager;
class cPreferencesManager;
class cQuickNameManager;
class cSouthConfigManager;
class cPortBPlusManager;
class cSurfaceClockSourceSelectorDriver;
class cSurfaceWordClockOutSelectorDriver;
class cWordClockBNCController;
class cSurfaceAESSampleRateSelectorDriver;
class cSurfaceGigaVNXDriver;
class cSurfaceUSBAudioDriver;
class cSurfaceHSLinkStatusDriver;
class cFaderCalibrationManager;
class cQSnakeDriver;
class cQSnakeDeviceManager;
class cPortBSocketType;
class cSurfaceQSnakeAnalogueInputDriver;
class cSurfaceQSnakeDigitalInputDriver;
class cSurfaceQSnakeDigitalOutputDriver;
class cPortBPlusQSnakeDriver;
class cHomeKeyManager;
class cScreenStateEcho;
class cSurfaceMacAddressManager;
class cIPCtlrSurfaceManagerHolder;
class cSurfaceSwitchManager;
class cExternalScreenNetObject;
class cSurfacePSUStatusMonitor;
class cSurfaceRoleManager;
class cEthernetSwitchSetup;
class cMCAActivationManager;
class cSurfaceIOCustomNameManager;
class cSurfaceRTAControlNetObject;

// The root of the control-surface model inside the editor, beside the rack
// root. It builds and owns every object of the surface in a fixed order; what
// needs the rack is built once the rack's initial enquiry is complete.
//
// The application reaches it through two interfaces: the identification's
// parent and the expander status managers' parent.
class cSurface : public cSurfaceSceneRoot
{
public:
    // Why the surface stopped building; the board that failed.
    enum eHardwareFailureCode : SLONG
    {
        NO_FAILURE = 0,
        LEFT_FADER_BOARD_FAILURE = 2,
        MIDDLE_FADER_BOARD_FAILURE = 3,
        RIGHT_FADER_BOARD_FAILURE = 4,
        PROCESSING_BOARD_FAILURE = 5,
        DIGITAL_AUDIO_BOARD_FAILURE = 6
    };

    static constexpr int NUMBER_OF_IO_PORTS = 2;
    static constexpr int NUMBER_OF_SOCKET_TYPES = 5;
    static constexpr UBYTE DIGITAL_AUDIO_ENABLE_PIN = 21;

    static constexpr const char* PROCESSING_DEVICE = "/dev/tv_processing";
    static constexpr const char* DIGITAL_AUDIO_DEVICE = "/dev/tv_dig_audio";
    static constexpr const char* MOTOR_LEFT_DEVICE = "/dev/tv_motor_left";
    static constexpr const char* MOTOR_MID_DEVICE = "/dev/tv_motor_mid";
    static constexpr const char* MOTOR_RIGHT_DEVICE = "/dev/tv_motor_right";

    static constexpr const char* QSNAKE_DRIVER_NAME = "Surface QSnake NetObject";
    static constexpr const char* PORTB_QSNAKE_DRIVER_NAME_FORMAT = "Surface Port B Plus QSnake Option Card, %d";

    cSurface(cSurfaceIdentificationParent* identificationParent, cQSnakeStatusManagerParent* statusParent);
    ~cSurface() override;

    cSurface(const cSurface&) = delete;
    cSurface& operator=(const cSurface&) = delete;

    const cSurfaceHardwareDiscovery* GetSurfaceHardwareDiscovery() const { return mSurfaceHardwareDiscovery; }
    void CreateFindMe();
    // GUI thread: takes the dispatcher lock itself.
    void CreateShowFileManager();
    void SpawnTouchScreen(bool) {}
    // The links that need no rack.
    void CreateAssignments();

    SLONG GetHardwareFailure() const { return mHardwareFailure; }
    cSurfaceIdentification* GetSurfaceIdentification() const { return mSurfaceIdentification; }
    cNonVolatileStorageManager* GetNonVolatileStorageManager() const { return mNonVolatileStorageManager; }
    cUSBManager* GetProcessingUSBManager() const { return mProcessingUSBManager; }
    cUSBManager* GetDigitalAudioUSBManager() const { return mDigitalAudioUSBManager; }
    // Null for a bank the model does not have.
    cUSBManager* GetMotorFaderUSBManager(eBank bank) const;
    UBYTE GetNumberOfDisplayBoards() const { return mNumberOfDisplayBoards; }
    // Null outside the array or for a board that was not made.
    cDisplayADriver* GetDisplayDriver(int index) const;
    cQSnakeDeviceManager* GetQSnakeDeviceManager() const { return mQSnakeDeviceManager; }
    // Null outside 0 and 1.
    cPortBPlusQSnakeDriver* GetPortBQSnakeDriver(int port) const;
    cShowFileManager* GetShowFileManager() const { return mShowFileManager; }
    cFindMe* GetFindMe() const { return mFindMe; }
    cSurfaceUserIdentification* GetUserIdentification() const { return mUserIdentification; }
    // Null on a surface without roles.
    cSurfaceRoleManager* GetRoleManager() const override { return mRoleManager; }

    // The rack discovery's initial-enquiry callback, on the dispatcher thread:
    // builds what needs the rack and queues the links to it. Runs once.
    void InitialEnquiryComplete();
    void CreatePortBSocketTypeAssignments();
    void CreateBankSwitcherAssignments();
    void CreateMeteringAssignments();
    void CreateReridOdoAssignments();
    void CreatePreAmpAssignments();
    void CreatePEQAssignments();
    void CreateParametricEQBandAssignemnts(const char* childOne, const char* childTwo, const char* gainRotary,
                                           UBYTE band);
    // A remove value of 0 makes the links, any other removes them.
    void LinkMonoMeter(UBYTE remove);
    // 0 where the main mix mode has no mono main.
    UWORD GetMonoMeterParamPoint() const;
    UWORD GetMonoMeterPeakParamPoint() const;

    // Changes the rest of the system tells the surface of; each is passed on to
    // the objects that exist at the time.
    void TickEvent();
    void SetSurfaceLock(bool locked);
    void FarEndGigaVNXIdChanged(eGigaVNXConnection previous, eGigaVNXConnection current);
    void QSnakeDeviceStatusChanging(eQSnakeLocation location, sQSnakeDeviceStatus& status);
    void QSnakeDeviceStatusChanged(eQSnakeLocation location, sQSnakeDeviceStatus& status);
    void PortBInputSocketTypeChanging(UBYTE slot, UBYTE socket);
    void PortBInputSocketTypeChanged(UBYTE slot, UBYTE socket);
    void NewInputPreAmpOption(UBYTE input);
    void NewMixerConfiguration(bool loading, bool changed);
    void NewInputConfiguration();
    void UserChanged();
    void RoleChanged();
    void CurrentRoleProfileChanged();
    void SetUpdateFilters(cSurfaceSceneSafesOrRecallFilter& filter) override;
    void SetRecallFiltersAndRoleID(cSurfaceSceneSafesOrRecallFilter& filter, UBYTE roleIndex, bool flag) override;
    void SetScenePreviewMode(bool preview) override;
    void SceneRecalled() override;
    // What the surface scene manager asks of the surface; null before it exists.
    cPortBPlusManager* GetPortBPlusManager() const override { return mPortBPlusManager; }
    cPreferencesManager* GetPreferencesManager() const override { return mPreferencesManager; }
    // Takes the dispatcher lock itself.
    void SetSuppressEditorLocalDependencies(bool suppress);

    const sMixerConfigurationSettings& GetMixerConfiguration() const { return mMixerConfigurationSettings; }
    const sInputConfigurationSettings& GetInputConfiguration() const { return mInputConfigurationSettings; }
    const cSurfaceSceneSafesOrRecallFilter& GetCombinedRecallFilter() const { return mCombinedRecallFilter; }
    cBankSwitcherManager* GetBankSwitcherManager() const { return mBankSwitcherManager; }
    cCX5000ChannelMapperDiscovery* GetChannelMapperDiscovery() const { return mChannelMapperDiscovery; }
    cChannelSelectorLite* GetChannelSelector() const { return mChannelSelector; }
    cSurfaceSoftControlManager* GetSoftControlManager() const { return mSoftControlManager; }
    cIPCtlrSurfaceManagerHolder* GetIPCtlrSurfaceManagerHolder() const { return mIPCtlrSurfaceManagerHolder; }
    cMixAssignmentsCopyPasteResetManager* GetMixAssignmentsCopyPasteResetManager() const
    {
        return mMixAssignmentsCopyPasteResetManager;
    }
    cSceneManagerIntermediate* GetSceneManagerIntermediate() const { return mSceneManagerIntermediate; }
    cQZTSurfaceSceneManager* GetSceneManager() const { return mSurfaceSceneManager; }
    cSurfaceClockSourceSelectorDriver* GetClockSourceSelectorDriver() const { return mClockSourceSelectorDriver; }
    bool GetTouchScreenWatch() const { return mTouchScreenWatch; }
    // Cleared once the watched process has exited; the identification arms it again.
    void SetTouchScreenWatch(bool armed) { mTouchScreenWatch = armed; }
    cSwitchLEDUSBDriver* GetSwitchLEDUSBDriver() const { return mSwitchLEDUSBDriver; }
    cRotaryUSBDriver* GetRotaryUSBDriver() const { return mRotaryUSBDriver; }
    // Null for a bank the model does not have.
    cMotorFaderUSBDriver* GetMotorFaderDriver(eBank bank) const;
    // The banks' motor-fader drivers the model has, in bank order.
    std::vector<cMotorFaderUSBDriver*> GetMotorFaderUSBDrivers() const;

private:
    // The two values and the card flag of an I/O port's link driver.
    struct sPortBCardValues
    {
        UWORD mFirstValue;
        UWORD mSecondValue;
        bool mCardFlag;
    };
    static sPortBCardValues ChoosePortBCardValues(UBYTE cardID, int port, const sPortBCardValues& firstPort);

    void Construct(cSurfaceIdentificationParent* identificationParent, cQSnakeStatusManagerParent* statusParent);
    void CreateQSnakePort();
    void CreatePortBQSnakePorts();
    // False, with the failure code set, when the board does not answer.
    bool CreateFaderBoardUSBManagers(eUnitType unitType);
    bool CreateMotorFaderDrivers(eUnitType unitType);
    cMotorFaderUSBDriver* CreateMotorFaderDriver(cUSBManager* usbManager, eBank bank);
    void CreateDisplayDrivers(eUnitType unitType);
    void CreateScenes();
    // The expander or slot inputs' flags: one per analogue input, and each even
    // one for the digital input that covers the pair.
    void SetSceneListsRoleID();
    void SetInputRecallFilters(const cSurfaceSceneSafesOrRecallFilter& combined, int first, int count,
                               cSurfaceQSnakeAnalogueInputDriver* analogueInputs,
                               cSurfaceQSnakeDigitalInputDriver* digitalInputs);

    cSurfaceHardwareDiscovery* mSurfaceHardwareDiscovery = nullptr;
    cSurfaceIdentification* mSurfaceIdentification = nullptr;
    SLONG mHardwareFailure = NO_FAILURE;
    cUSBManager* mProcessingUSBManager = nullptr;
    cDiagnosticModeManager* mDiagnosticModeManager = nullptr;
    cSwitchLEDUSBDriver* mSwitchLEDUSBDriver = nullptr;
    cRotaryUSBDriver* mRotaryUSBDriver = nullptr;
    cUSBManager* mDigitalAudioUSBManager = nullptr;
    cUSBManager* mMotorLeftUSBManager = nullptr;
    cMotorFaderUSBDriver* mMotorFaderLeftDriver = nullptr;
    cUSBManager* mMotorMidUSBManager = nullptr;
    cMotorFaderUSBDriver* mMotorFaderMidDriver = nullptr;
    cUSBManager* mMotorRightUSBManager = nullptr;
    cMotorFaderUSBDriver* mMotorFaderRightDriver = nullptr;
    UBYTE mNumberOfDisplayBoards = 0;
    cDisplayADriver** mDisplayDrivers = nullptr;
    cNonVolatileStorageManager* mNonVolatileStorageManager = nullptr;
    cBankSwitcherManager* mBankSwitcherManager = nullptr;
    cCX5000ChannelMapperDiscovery* mChannelMapperDiscovery = nullptr;
    sMixerConfigurationSettings mMixerConfigurationSettings = {};
    sInputConfigurationSettings mInputConfigurationSettings = {};
    cPreAmpOptionDiscovery* mPreAmpOptionDiscovery = nullptr;
    cChannelSelectorLite* mChannelSelector = nullptr;
    cLEDBrightnessUSBDriver* mLEDBrightnessUSBDriver = nullptr;
    cSceneSelectNetObject* mSceneSelectNetObject = nullptr;
    cSurfaceSoftControlManager* mSoftControlManager = nullptr;
    cCopyPasteResetManager* mCopyPasteResetManager = nullptr;
    cMixAssignmentsCopyPasteResetManager* mMixAssignmentsCopyPasteResetManager = nullptr;
    cCopyPasteResetSwitchInterpreter* mCopyPasteResetSwitchInterpreter = nullptr;
    cSurfaceUserIdentification* mUserIdentification = nullptr;
    cTalkbackSettings* mTalkbackSettings = nullptr;
    cNameColourManager* mMIDIStripNameColourManager = nullptr;
    cQZTSceneStorageManager* mSceneStorageManager = nullptr;
    cQZTSurfaceSceneManager* mSurfaceSceneManager = nullptr;
    cSurfaceSceneSafeManager* mSceneSafeManager = nullptr;
    cQZTSceneStorageManager* mImportSceneStorageManager = nullptr;
    cSceneImportManager* mSceneImportManager = nullptr;
    cFindMe* mFindMe = nullptr;
    cSurfaceMIDIManager* mSurfaceMIDIManager = nullptr;
    cSoftRotaryControlManager* mSoftRotaryControlManager = nullptr;
    cSurfaceMicPreDriver* mMicPreDriver = nullptr;
    cSurfaceDigitalInputDriver* mDigitalInputDriver = nullptr;
    cSurfaceChannelMapperUSBDriver* mChannelMapperUSBDriver = nullptr;
    cLibraryFileManager* mLibraryFileManager = nullptr;
    cSceneManagerIntermediate* mSceneManagerIntermediate = nullptr;
    cShowFileManager* mShowFileManager = nullptr;
    cCustomMeteringManager* mCustomMeteringManager = nullptr;
    cPreferencesManager* mPreferencesManager = nullptr;
    cQuickNameManager* mQuickNameManager = nullptr;
    cSouthConfigManager* mSouthSettingsConfigManager = nullptr;
    cSouthConfigManager* mSouthProcessingConfigManager = nullptr;
    cPortBPlusManager* mPortBPlusManager = nullptr;
    cSurfaceClockSourceSelectorDriver* mClockSourceSelectorDriver = nullptr;
    cSurfaceWordClockOutSelectorDriver* mWordClockOutSelectorDriver = nullptr;
    cWordClockBNCController* mWordClockBNCController = nullptr;
    cSurfaceAESSampleRateSelectorDriver* mAESSampleRateSelectorDriver = nullptr;
    cSurfaceGigaVNXDriver* mGigaVNXDriver = nullptr;
    cSurfaceUSBAudioDriver* mUSBAudioDriver = nullptr;
    cSurfaceHSLinkStatusDriver* mHSLinkStatusDriver = nullptr;
    cFaderCalibrationManager* mFaderCalibrationManager = nullptr;
    UBYTE mDisplayRefreshCounter = 0;
    cQSnakeDriver* mQSnakeDriver = nullptr;
    cQSnakeDeviceManager* mQSnakeDeviceManager = nullptr;
    cQSnakeStatusManager* mQSnakeStatusManager = nullptr;
    cQSnakeStatusManager* mReridOdoQSnakeStatusManager = nullptr;
    cQSnakeStatusManager* mPortBQSnakeStatusManagers[NUMBER_OF_IO_PORTS] = {};
    cPortBSocketType* mPortBSocketTypes[NUMBER_OF_SOCKET_TYPES] = {};
    cSurfaceQSnakeAnalogueInputDriver* mQSnakeAnalogueInputDriver = nullptr;
    cSurfaceQSnakeDigitalInputDriver* mQSnakeDigitalInputDriver = nullptr;
    cSurfaceQSnakeDigitalOutputDriver* mQSnakeDigitalOutputDriver = nullptr;
    cQSnakeDeviceManager* mPortBQSnakeDeviceManagers[NUMBER_OF_IO_PORTS] = {};
    cPortBPlusQSnakeDriver* mPortBQSnakeDrivers[NUMBER_OF_IO_PORTS] = {};
    cSurfaceQSnakeAnalogueInputDriver* mPortBAnalogueInputDrivers[NUMBER_OF_IO_PORTS] = {};
    cSurfaceQSnakeDigitalInputDriver* mPortBDigitalInputDrivers[NUMBER_OF_IO_PORTS] = {};
    cSurfaceQSnakeDigitalOutputDriver* mPortBDigitalOutputDrivers[NUMBER_OF_IO_PORTS] = {};
    cHomeKeyManager* mHomeKeyManager = nullptr;
    cScreenStateEcho* mScreenStateEcho = nullptr;
    cSurfaceMacAddressManager* mMacAddressManager = nullptr;
    cIPCtlrSurfaceManagerHolder* mIPCtlrSurfaceManagerHolder = nullptr;
    cSurfaceSwitchManager* mSurfaceSwitchManager = nullptr;
    cExternalScreenNetObject* mExternalScreenNetObject = nullptr;
    cSurfacePSUStatusMonitor* mPSUStatusMonitor = nullptr;
    cSurfaceRoleManager* mRoleManager = nullptr;
    // Never filled on the surface; the port manager is handed the empty slot.
    cEthernetSwitchSetup* mEthernetSwitchSetup = nullptr;
    cSurfaceSceneSafesOrRecallFilter mCombinedRecallFilter;
    cMCAActivationManager* mMCAActivationManager = nullptr;
    cSurfaceIOCustomNameManager* mIOCustomNameManager = nullptr;
    cSurfaceRTAControlNetObject* mRTAControlNetObject = nullptr;
    SLONG mTouchScreenWatchCounter = 0;
    bool mTouchScreenWatch = true;
};
