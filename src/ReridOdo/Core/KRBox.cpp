#include "ReridOdo/Core/KRBox.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/ApplicationBase.h"
#include "QZTCommon/FileLocations.h"
#include "QZTCommon/MeteringRepeaterBase.h"
#include "QZTCommon/PortBPlusManager.h"
#include "QZTCommon/QSnakeStatusManager.h"
#include "QZTCommon/QZTSceneStorageManager.h"
#include "ReridOdo/Core/AudioCoreRX.h"
#include "ReridOdo/Core/ClockSourceSelectorDriver.h"
#include "ReridOdo/Core/ConfigManagerQZT.h"
#include "ReridOdo/Core/DSPManager.h"
#include "ReridOdo/Core/DateTimeManager.h"
#include "ReridOdo/Core/EmbeddedPatchRecall.h"
#include "ReridOdo/Core/EthernetSwitchSetup.h"
#include "ReridOdo/Core/GigaVNXDriver.h"
#include "ReridOdo/Core/KRIdentification.h"
#include "ReridOdo/Core/LastShowRecalledManager.h"
#include "ReridOdo/Core/MIDIMMCMediatorNetObj.h"
#include "ReridOdo/Core/MixFPGASensorsDriver.h"
#include "ReridOdo/Core/MixRackFPGAProgramming.h"
#include "ReridOdo/Core/MixRackHardwareDiscovery.h"
#include "ReridOdo/Core/PSUStatusMonitorDriver.h"
#include "ReridOdo/Core/QZTReridOdoSceneManager.h"
#include "ReridOdo/Core/ReridOdoMIDIManager.h"
#include "ReridOdo/Core/ReridOdoMacAddressManager.h"
#include "ReridOdo/Core/SceneCustomMIDI.h"
#include "ReridOdo/Core/TCPMidiServerThread.h"
#include "ReridOdo/Core/USBManager.h"
#include "ReridOdo/Core/UserProfileManager.h"
#include "ReridOdo/Core/WordClockBNCController.h"
#include "ReridOdo/Core/WordClockOutSelectorDriver.h"
#include "ReridOdo/Core/iMX6GPIO.h"
#include "TVNet/Core/FirmwareVersion.h"
#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/Trace.h"
#include "TVNet/QT/FindMe.h"

namespace
{
constexpr UBYTE WORD_CLOCK_BNC_PIN = 69;
constexpr UBYTE GIGAVNX_DRIVER_NUMBER = 43;
constexpr UBYTE KINTEX_HARDWARE_TYPE = 17;
constexpr UWORD QSNAKE_DEVICES = 10;
constexpr UBYTE ETHERNET_SWITCH_SMI_ADDRESS = 16;
constexpr UBYTE SENSORS_REGISTER_PAGE = 2;
constexpr UBYTE SENSORS_BUS = 1;
constexpr UWORD MMC_MEDIATOR_PARAMETER = PARAMETER_BASE + 6;
constexpr UWORD MIDI_MANAGER_MMC_METHOD = 0x1001;
constexpr UWORD MIDI_MANAGER_PARAMETER = PARAMETER_BASE;
constexpr UWORD MMC_MEDIATOR_MIDI_METHOD = 0x1007;
const char* const MIDI_MANAGER_NAME = "MIDI Manager";
const char* const MMC_MEDIATOR_NAME = "MIDI MMC Mediator";
constexpr int TCP_MIDI_STOP_TIMEOUT_MS = 5000;
} // namespace

cKRBox::cKRBox(cApplicationBase* application)
{
    TRACE_DEBUG("Norix\r\nVersion - %s\r\nBuild Date - %s, Time - %s\r\n", FIRMWARE_VERSION_TEXT, __DATE__, __TIME__);
    mBootStatus = Construct(application);
}

int cKRBox::Construct(cApplicationBase* application)
{
    // This program has no jumpers, so they read clear, and the reset they would
    // ask for (wiping the data root and the image) is left out on purpose.
    mGPIO = new ciMX6GPIO();
    mStorage = new cNonVolatileStorageManager(cFileLocations::AudioCoreSRAMFilePath(), SRAM_SIZE, false, true);
    mUSBManager = new cUSBManager(DEVICE_NAME, BOARD_VERSION);
    // The identification's blocks come first in the image.
    gKRIdentification = new cKRIdentification(this, *mStorage);
    if (mUSBManager->GetFailure())
    {
        return 1;
    }
    mDateTimeManager = new cDateTimeManager("Date Time Manager", mUSBManager);
    gKRIdentification->SetDSPVersion(mUSBManager->GetVersion());
    mHardwareDiscovery = new cMixRackHardwareDiscovery(mUSBManager);
    mMacAddressManager = new cReridOdoMacAddressManager(mUSBManager);
    mPSUStatusMonitor = new cPSUStatusMonitorDriver(mUSBManager);
    // This program never opens the board device, so the rack is never programmed here.
    if (mUSBManager->HasDevice())
    {
        mEthernetSwitchSetup = new cEthernetSwitchSetup(mUSBManager, ETHERNET_SWITCH_SMI_ADDRESS);
        mFPGASensorsDriver =
            new cMixFPGASensorsDriver(mUSBManager, cMixFPGASensorsDriver::KINTEX_DEVICE_CODE, SENSORS_REGISTER_PAGE,
                                      SENSORS_BUS, "Kintex", cMixFPGASensorsDriver::PRINT_OFF, true, 0);
        mFPGASensorsDriver->AssertPowerDown();
        const UBYTE hardwareType = mHardwareDiscovery->GetHardwareType();
        const cMixRackFPGAProgramming programming(mUSBManager, hardwareType);
        gKRIdentification->SetMainBoardHardwareId(hardwareType);
        gKRIdentification->SetAudioSlaveBoardHardwareId(programming.GetBoardHardwareId());
        // The FX board is told apart only by its Lattice part.
        gKRIdentification->SetFXBoardHardwareId(programming.GetLattice() ? 1 : 0);
        if (programming.GetFailureCode() != 0)
        {
            return programming.GetFailureCode();
        }
    }
    mGigaVNXDriver = new cGigaVNXDriver(mUSBManager, GIGAVNX_DRIVER_NUMBER, mMacAddressManager->GetGigaVNXMacAddress(),
                                        "RurOdaz GigaVNX Status");
    mDSPManager = new cDSPManager(mUSBManager);
    if (mDSPManager->GetFailureCode() != 0)
    {
        return mDSPManager->GetFailureCode();
    }
    mEmbeddedPatchRecall = new cEmbeddedPatchRecall();
    mSceneStorageManager = new cQZTSceneStorageManager(cQZTSceneStorageManager::RERIDODO_SCENES);
    mSceneManager = new cQZTReridOdoSceneManager("ReridOdo Scene Manager", this, mSceneStorageManager, *mStorage);
    mQSnakeStatusManager = new cQSnakeStatusManager(application, cQSnakeStatusManager::MIXRACK_QSNAKE,
                                                    "Reridodo QSnake Status Manager", QSNAKE_DEVICES);
    for (int slot = 0; slot < NUMBER_OF_IO_SLOTS; ++slot)
    {
        const QByteArray name = QByteArray("Reridodo PortB QSnake Status Manager, ") + QByteArray::number(slot + 1);
        mPortBQSnakeStatusManagers[slot] =
            new cQSnakeStatusManager(application, eQSnakeLocation(cQSnakeStatusManager::MIXRACK_PORTB_1 + slot),
                                     name.constData(), QSNAKE_DEVICES);
    }
    mAudioCore = new cAudioCoreRX(mUSBManager, mDSPManager, *mStorage, mSceneManager->GetSceneUpdateFilter(),
                                  mMacAddressManager, mQSnakeStatusManager, mPortBQSnakeStatusManagers,
                                  mHardwareDiscovery->GetHardwareType() == KINTEX_HARDWARE_TYPE, mEthernetSwitchSetup);
    EnableEthernetSwitchPorts();
    gKRIdentification->SetACDM(mAudioCore);
    mQSnakeStatusManager->CreateAssignments("Reridodo QSnake NetObject");
    for (int slot = 0; slot < NUMBER_OF_IO_SLOTS; ++slot)
    {
        const QByteArray name = QByteArray("Reridodo Port B Plus QSnake Option Card, ") + QByteArray::number(slot + 1);
        mPortBQSnakeStatusManagers[slot]->CreateAssignments(name.constData());
    }
    mMIDIManager = new cReridOdoMIDIManager(MIDI_MANAGER_NAME, mAudioCore, *mStorage);
    mMIDIMMCMediator = new cMIDIMMCMediatorNetObj(MMC_MEDIATOR_NAME);
    mClockSourceSelector = new cClockSourceSelectorDriver(mUSBManager, *mStorage);
    mWordClockOutSelector = new cWordClockOutSelectorDriver(mUSBManager, *mStorage);
    mWordClockBNCController =
        new cWordClockBNCController(*mUSBManager, "ReridOdo Word Clock BNC controller", WORD_CLOCK_BNC_PIN, *mStorage);
    mSceneCustomMIDI = new cSceneCustomMIDI("Scene Custom MIDI", MIDI_MANAGER_NAME);
    CreateAssignments();
    mUserProfileManager = new cUserProfileManager(mGPIO->GetJumper(1));
    const cKRIdentification::eTCPMidiMode midiMode = gKRIdentification->GetTCPMidiMode();
    if (midiMode != cKRIdentification::TCP_MIDI_OFF)
    {
        mTCPMidiServerThread =
            new cTCPMidiServerThread(midiMode == cKRIdentification::TCP_MIDI_SECURE, mUserProfileManager);
        mTCPMidiServerThread->start(QThread::InheritPriority);
    }
    mLastShowRecalledManager = new cLastShowRecalledManager();
    mCustomControllerConfigManager = new CustomController::cConfigManagerQZT(mUserProfileManager, mSceneManager);
    mAudioCore->SetCustomControllerConfigManager(mCustomControllerConfigManager);
    mAudioCore->CreateNetObjects(*mStorage);
    return 0;
}

cKRBox::~cKRBox()
{
    if (mUSBManager)
    {
        mUSBManager->USBSetPortPin(BOARD_READY_PIN, false);
    }
    DestroyTCPMIDIServerThread();
    delete mCustomControllerConfigManager;
    delete mLastShowRecalledManager;
    delete mMIDIMMCMediator;
    delete mMIDIManager;
    delete mUserProfileManager;
    delete mAudioCore;
    delete mWordClockBNCController;
    delete mClockSourceSelector;
    delete mWordClockOutSelector;
    delete mDSPManager;
    delete mGigaVNXDriver;
    delete mEmbeddedPatchRecall;
    delete gKRIdentification;
    gKRIdentification = nullptr;
    delete mFindMe;
    delete mSceneManager;
    delete mSceneStorageManager;
    delete mDateTimeManager;
    delete mGPIO;
    delete mEthernetSwitchSetup;
    delete mMacAddressManager;
    delete mPSUStatusMonitor;
    delete mFPGASensorsDriver;
    delete mHardwareDiscovery;
    delete mUSBManager;
    delete mQSnakeStatusManager;
    delete mSceneCustomMIDI;
    for (cQSnakeStatusManager* manager : mPortBQSnakeStatusManagers)
    {
        delete manager;
    }
    delete mStorage;
}

void cKRBox::EnableEthernetSwitchPorts()
{
    cPortBPlusManager* ioPorts = mAudioCore->GetPortBPlusManager();
    if (!mEthernetSwitchSetup || !ioPorts)
    {
        return;
    }
    // The cards that reach the network through the rack's switch.
    for (UBYTE slot = 0; slot < NUMBER_OF_IO_SLOTS; ++slot)
    {
        const UBYTE card = ioPorts->GetCardID(slot);
        if (card == 0 || card == 17 || card == 25)
        {
            mEthernetSwitchSetup->SetPortEnabledState(slot, true);
        }
    }
}

bool cKRBox::GetJumper(int index) const
{
    return mGPIO && mGPIO->GetJumper(index);
}

void cKRBox::SetRecallFiltersAndRoleID(cReridOdoSceneSafesOrRecallFilter& filter, UBYTE roleID)
{
    if (!mAudioCore)
    {
        return;
    }
    mAudioCore->SetRecallFilters(filter, roleID);
    mEmbeddedPatchRecall->SetRoleID(roleID);
}

void cKRBox::SetUpdateFilters(cReridOdoSceneSafesOrRecallFilter& filter)
{
    if (mAudioCore)
    {
        mAudioCore->SetUpdateFilters(filter);
    }
}

void cKRBox::DestroyTCPMIDIServerThread()
{
    if (!mTCPMidiServerThread)
    {
        return;
    }
    // Its connections take the dispatcher lock to delete their managers, so
    // a caller holding it would wait forever: the wait is bounded, and a thread
    // that does not stop is left rather than deleted while it runs.
    mTCPMidiServerThread->quit();
    if (!mTCPMidiServerThread->wait(TCP_MIDI_STOP_TIMEOUT_MS))
    {
        TRACE_ERROR("TCP MIDI server thread did not stop within %d ms", TCP_MIDI_STOP_TIMEOUT_MS);
        mTCPMidiServerThread = nullptr;
        return;
    }
    delete mTCPMidiServerThread;
    mTCPMidiServerThread = nullptr;
}

void cKRBox::TickEvent()
{
    mUSBManager->KickerTick();
}

void cKRBox::CreateFindMe()
{
    const QString version = QStringLiteral("{\"V\":[\"%1\",\"%2\",\"%3\"]}")
                                .arg(QChar('0' + FIRMWARE_VERSION_MAJOR))
                                .arg(QChar('0' + FIRMWARE_VERSION_MINOR))
                                .arg(QChar(FIRMWARE_VERSION_THIRD));
    mFindMe = new cFindMe(QStringLiteral("QZT Find"), QString::fromLatin1(gKRIdentification->GetUnitName()), version,
                          nullptr, true);
}

void cKRBox::CreateAssignments()
{
    QueueLinkCommand(MMC_MEDIATOR_NAME, MMC_MEDIATOR_PARAMETER, MIDI_MANAGER_NAME, MIDI_MANAGER_MMC_METHOD, false,
                     false, false);
    QueueLinkCommand(MIDI_MANAGER_NAME, MIDI_MANAGER_PARAMETER, MMC_MEDIATOR_NAME, MMC_MEDIATOR_MIDI_METHOD, false,
                     true, false);
    cReridOdoMIDIManager::CreateAssignments("ReridOdo Scene Manager");
    mAudioCore->GetMeteringRepeater()->CreateAssignments("Metering Sources", false, false);
    mAudioCore->GetMeteringRepeater()->CreateRTAAssignments("RTA Control Manager", false, false);
}
