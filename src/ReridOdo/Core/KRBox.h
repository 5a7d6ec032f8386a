#pragma once

#include "TVNet/Core/TVNetTypes.h"

class cApplicationBase;
class cAudioCoreRX;
class cClockSourceSelectorDriver;
class cDateTimeManager;
class cDSPManager;
class cEmbeddedPatchRecall;
class cEthernetSwitchSetup;
class cFindMe;
class cGigaVNXDriver;
class ciMX6GPIO;
class cLastShowRecalledManager;
class cMIDIMMCMediatorNetObj;
class cMixFPGASensorsDriver;
class cMixRackHardwareDiscovery;
class cNonVolatileStorageManager;
class cPSUStatusMonitorDriver;
class cQSnakeStatusManager;
class cQZTReridOdoSceneManager;
class cQZTSceneStorageManager;
class cReridOdoMacAddressManager;
class cReridOdoMIDIManager;
class cReridOdoSceneSafesOrRecallFilter;
class cSceneCustomMIDI;
class cTCPMidiServerThread;
class cUSBManager;
class cUserProfileManager;
class cWordClockBNCController;
class cWordClockOutSelectorDriver;
namespace CustomController
{
class cConfigManagerQZT;
}

// The root of the mix rack engine: builds, in a fixed order, everything the
// rack consists of on its storage image, owns it and tears it down. The same
// construction serves the offline rack of this program, where no board is
// ever opened and so every device branch is left out.
class cKRBox
{
public:
    static constexpr int NUMBER_OF_JUMPERS = 4;
    static constexpr int NUMBER_OF_IO_SLOTS = 3;
    static constexpr long long SRAM_SIZE = 0x200000;
    static constexpr UBYTE BOARD_READY_PIN = 73;
    static constexpr const char* DEVICE_NAME = "/dev/tv_mix_rack";
    static constexpr const char* BOARD_VERSION = "Zezudor 3.4";

    explicit cKRBox(cApplicationBase* application);
    virtual ~cKRBox();

    cKRBox(const cKRBox&) = delete;
    cKRBox& operator=(const cKRBox&) = delete;

    void SetRecallFiltersAndRoleID(cReridOdoSceneSafesOrRecallFilter& filter, UBYTE roleID);
    void SetUpdateFilters(cReridOdoSceneSafesOrRecallFilter& filter);
    // Scene preview only affects the surface.
    void SetScenePreviewMode(bool) {}
    // Waits for the server thread without a time limit; a second call finds
    // no thread and does nothing.
    void DestroyTCPMIDIServerThread();
    void TickEvent();
    void CreateFindMe();
    void CreateAssignments();

    int GetBootStatus() const { return mBootStatus; }
    bool GetJumper(int index) const;

    cNonVolatileStorageManager* GetStorage() const { return mStorage; }
    cUSBManager* GetUSBManager() const { return mUSBManager; }
    cAudioCoreRX* GetAudioCore() const { return mAudioCore; }
    cDSPManager* GetDSPManager() const { return mDSPManager; }
    cEmbeddedPatchRecall* GetEmbeddedPatchRecall() const { return mEmbeddedPatchRecall; }
    cQZTReridOdoSceneManager* GetSceneManager() const { return mSceneManager; }
    cReridOdoMIDIManager* GetMIDIManager() const { return mMIDIManager; }
    cUserProfileManager* GetUserProfileManager() const { return mUserProfileManager; }
    cTCPMidiServerThread* GetTCPMidiServerThread() const { return mTCPMidiServerThread; }
    cFindMe* GetFindMe() const { return mFindMe; }

private:
    // Returns the boot status the construction stopped with, 0 when complete.
    int Construct(cApplicationBase* application);
    void EnableEthernetSwitchPorts();

    int mBootStatus = 0;
    ciMX6GPIO* mGPIO = nullptr;
    cNonVolatileStorageManager* mStorage = nullptr;
    cUSBManager* mUSBManager = nullptr;
    cMixRackHardwareDiscovery* mHardwareDiscovery = nullptr;
    cReridOdoMacAddressManager* mMacAddressManager = nullptr;
    cPSUStatusMonitorDriver* mPSUStatusMonitor = nullptr;
    // Only a rack with an open board device has these two.
    cEthernetSwitchSetup* mEthernetSwitchSetup = nullptr;
    cMixFPGASensorsDriver* mFPGASensorsDriver = nullptr;
    cGigaVNXDriver* mGigaVNXDriver = nullptr;
    cDSPManager* mDSPManager = nullptr;
    cEmbeddedPatchRecall* mEmbeddedPatchRecall = nullptr;
    cQZTSceneStorageManager* mSceneStorageManager = nullptr;
    cQZTReridOdoSceneManager* mSceneManager = nullptr;
    cQSnakeStatusManager* mQSnakeStatusManager = nullptr;
    cQSnakeStatusManager* mPortBQSnakeStatusManagers[NUMBER_OF_IO_SLOTS] = {};
    cAudioCoreRX* mAudioCore = nullptr;
    cReridOdoMIDIManager* mMIDIManager = nullptr;
    cMIDIMMCMediatorNetObj* mMIDIMMCMediator = nullptr;
    cSceneCustomMIDI* mSceneCustomMIDI = nullptr;
    cClockSourceSelectorDriver* mClockSourceSelector = nullptr;
    cWordClockOutSelectorDriver* mWordClockOutSelector = nullptr;
    cWordClockBNCController* mWordClockBNCController = nullptr;
    cDateTimeManager* mDateTimeManager = nullptr;
    cUserProfileManager* mUserProfileManager = nullptr;
    cTCPMidiServerThread* mTCPMidiServerThread = nullptr;
    cLastShowRecalledManager* mLastShowRecalledManager = nullptr;
    CustomController::cConfigManagerQZT* mCustomControllerConfigManager = nullptr;
    cFindMe* mFindMe = nullptr;
};
