#include "QZTCommon/FileLocations.h"

#include "TVNet/Core/FirmwareVersion.h"
#include "TVNet/Core/Trace.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutex>
#include <QMutexLocker>

namespace
{
const QString SEP = QDir::separator();

struct sRoots
{
    QString mHome;
    QString mApplicationSupport;
    QString mData;
    QString mSharedData;
    QString mPersistentData;
    QString mSurfacePersistentData;
};

sRoots BuildHomeRoots(const QString& home)
{
    const QString versionFolder = QStringLiteral("QZT") + QLatin1String(FIRMWARE_SHORT_VERSION_TEXT);
    sRoots roots;
    roots.mHome = home;
    roots.mApplicationSupport = home + SEP + "Library" + SEP + "Application Support" + SEP + "Tavrel" + SEP;
    const QString maker = roots.mApplicationSupport + "Tavrel" + SEP;
    roots.mData = maker + versionFolder + SEP + "QZTData" + SEP + "Cadenzor" + SEP;
    roots.mSharedData = maker + "QZT" + SEP + "QZTData" + SEP + "Cadenzor" + SEP;
    roots.mPersistentData = maker + versionFolder + SEP + "QZTPersistentData" + SEP + "Cadenzor" + SEP;
    roots.mSurfacePersistentData = maker + versionFolder + SEP + "QZTPersistentData" + SEP + "Surface" + SEP;
    return roots;
}

sRoots BuildFlatRoots(const QString& folder)
{
    const QString root = folder + SEP;
    return sRoots{folder, root, root, root, root, root};
}

// Built while the program loads, so a later change of the home folder does not
// move the tree.
const sRoots HOME_ROOTS = BuildHomeRoots(QDir::homePath());

QMutex gTestRootMutex;
QString gTestRoot;

sRoots Roots()
{
    QMutexLocker lock(&gTestRootMutex);
    return gTestRoot.isEmpty() ? HOME_ROOTS : BuildFlatRoots(gTestRoot);
}

QString TempDirectory()
{
    return Roots().mData + "Tmp" + SEP;
}
} // namespace

void cFileLocations::SetDataRoot(const QString& path)
{
    QMutexLocker lock(&gTestRootMutex);
    gTestRoot = path;
}

QString cFileLocations::BootedDirectory()
{
    return Roots().mApplicationSupport;
}

QString cFileLocations::DataDirectory()
{
    return Roots().mData;
}

QString cFileLocations::PersistentDataDirectory()
{
    return Roots().mPersistentData;
}

QString cFileLocations::USBSaveDirectory()
{
    return QStringLiteral("Tavrel-Norix") + SEP;
}

QString cFileLocations::NetworkInterfacesDirectory()
{
    return DataDirectory();
}

QString cFileLocations::NetworkSettingsDirectory()
{
    return DataDirectory();
}

QString cFileLocations::EventExportBaseDirectory()
{
    return DataDirectory();
}

QString cFileLocations::SouthConfigDirectory()
{
    return DataDirectory();
}

QString cFileLocations::USBDriveDirectory()
{
    return DataDirectory() + "USB" + SEP;
}

QString cFileLocations::SquishDirectory()
{
    return DataDirectory() + "Squish" + SEP;
}

QString cFileLocations::TempShowDirectory()
{
    return TempDirectory() + "TempShow" + SEP;
}

QString cFileLocations::TempSceneImportDirectory()
{
    return TempDirectory() + "SceneImport" + SEP;
}

QString cFileLocations::FirmwareUpdateRequestFilePath()
{
    return DataDirectory() + "update_requested";
}

QString cFileLocations::SuccessfulShutdownFilePath()
{
    return DataDirectory() + "shutdown_successful";
}

QString cFileLocations::EthernetLinkedFilePath()
{
    return PersistentDataDirectory() + "eth_up";
}

QString cFileLocations::NetworkInterfacesFilePath()
{
    return NetworkSettingsDirectory() + "interfaces";
}

QString cFileLocations::TempNetworkInterfacesFilePath()
{
    return NetworkSettingsDirectory() + "tmpinterfaces";
}

QString cFileLocations::USBHotplugFilePath()
{
    return DataDirectory() + "usbpresent";
}

QString cFileLocations::ScenesDirectory()
{
    return DataDirectory() + "Scenes" + SEP;
}

QString cFileLocations::SurfaceScenesDirectory()
{
    return ScenesDirectory() + "Surface" + SEP;
}

QString cFileLocations::ReridOdoScenesDirectory()
{
    return ScenesDirectory() + "ReridOdo" + SEP;
}

QString cFileLocations::LastLoadedCuelistFilePath()
{
    return ScenesDirectory() + "LastLoadedCuelist.dat";
}

QString cFileLocations::SceneUpdateFiltersFilePath()
{
    return ScenesDirectory() + "SceneUpdateFilters.dat";
}

QString cFileLocations::AudioCoreSRAMFilePath()
{
    return DataDirectory() + "SRAM" + SEP + "Audio Core SRAM";
}

QString cFileLocations::SurfaceSRAMFilePath()
{
    return DataDirectory() + "SRAM" + SEP + "Surface SRAM";
}

QString cFileLocations::InternalShowDirectory()
{
    return DataDirectory() + "Shows" + SEP + "Internal" + SEP;
}

QString cFileLocations::ReridOdoLastRecalledShowFilePath()
{
    return DataDirectory() + "ReridOdoLastShowRecalled.dat";
}

QString cFileLocations::FirmwareLanguageFilePath()
{
    return DataDirectory() + "FirmwareLanguage.dat";
}

QString cFileLocations::SquishObjectMapFilePath()
{
    return SquishDirectory() + "objects.map";
}

QString cFileLocations::SquishObjectListFilePath()
{
    return SquishDirectory() + "objects.js";
}

QString cFileLocations::SceneImportShowDirectory()
{
    return TempSceneImportDirectory() + "Show" + SEP;
}

QString cFileLocations::SceneImportScenesDirectory()
{
    return SceneImportShowDirectory() + "Scenes" + SEP;
}

QString cFileLocations::EventExportParentDirectory()
{
    return DataDirectory() + "ExportedEventLogs";
}

QString cFileLocations::EventExportDirectory()
{
    return EventExportParentDirectory() + SEP + "Cadenzor" + SEP;
}

QString cFileLocations::ReridOdoEventExportDirectory()
{
    return EventExportParentDirectory() + SEP + "ReridOdo" + SEP;
}

QString cFileLocations::EventLogsTarTempFilePath()
{
    return DataDirectory() + "EventLogs.tar.gz";
}

QString cFileLocations::CustomMetersDirectory()
{
    return DataDirectory() + "CustomMetering" + SEP;
}

QString cFileLocations::QuickNameDirectory()
{
    return DataDirectory() + "QuickName" + SEP;
}

QString cFileLocations::PreferencesDirectory()
{
    return DataDirectory() + "Preferences" + SEP;
}

QString cFileLocations::PreferencesFilePath()
{
    return PreferencesDirectory() + "Preferences.dat";
}

QString cFileLocations::ExternalAppTypePath()
{
    return DataDirectory() + "ExternalAppSetting.dat";
}

QString cFileLocations::VGAViewportPositionPath()
{
    return DataDirectory() + "VGAPosition";
}

QString cFileLocations::PlaybackModeFilePath()
{
    return DataDirectory() + "USBAudioPlaybackMode.dat";
}

QString cFileLocations::IPControllerReridOdoUpperKeyFunctionFilePath()
{
    return DataDirectory() + "IPControllerReridOdoUpperKeyFunction.dat";
}

QString cFileLocations::IPControllerReridOdoLowerKeyFunctionFilePath()
{
    return DataDirectory() + "IPControllerReridOdoLowerKeyFunction.dat";
}

QString cFileLocations::IPControllerSurfaceUpperKeyFunctionFilePath()
{
    return DataDirectory() + "IPControllerSurfaceUpperKeyFunction.dat";
}

QString cFileLocations::IPControllerSurfaceLowerKeyFunctionFilePath()
{
    return DataDirectory() + "IPControllerSurfaceLowerKeyFunction.dat";
}

QString cFileLocations::IPControllerDefaultCCShiftFunctionFilePath()
{
    return DataDirectory() + "IPControllerDefaultCCShiftFunction.dat";
}

QString cFileLocations::CustomControllerConfigPath()
{
    return DataDirectory() + "CustomControllerConfig.xml";
}

QString cFileLocations::ClearHistoryTimeStamp()
{
    return DataDirectory() + "ClearHistoryTimeStamp.dat";
}

QString cFileLocations::PartialRecallFilePath()
{
    return DataDirectory() + "PartialRecallEnabled.dat";
}

QString cFileLocations::FaderPosCalibrationsFilePath()
{
    return DataDirectory() + "FaderPosCalibrations%1.dat";
}

QString cFileLocations::FaderPWMSettingsFilePath()
{
    return DataDirectory() + "FaderPWMSettings%1.dat";
}

QString cFileLocations::UserShowDirectory()
{
    return Roots().mSharedData + "Shows" + SEP + "User" + SEP;
}

QString cFileLocations::SurfaceLastRecalledShowFilePath()
{
    return UserShowDirectory() + "LastShowRecalled.dat";
}

QString cFileLocations::UserLibraryFilePath()
{
    return Roots().mSharedData + "Libraries" + SEP + "User" + SEP + "Library.dat";
}

QString cFileLocations::EventLogDirectory()
{
    return PersistentDataDirectory() + "EventLogs" + SEP;
}

QString cFileLocations::UnitNameFilePath()
{
    return PersistentDataDirectory() + "CadenzorUnitName.dat";
}

QString cFileLocations::ReridOdoHostNameFilePath()
{
    return PersistentDataDirectory() + "CadenzorReridOdoHostName.dat";
}

QString cFileLocations::ReridOdoOfflineModeFilePath()
{
    return PersistentDataDirectory() + "CadenzorReridOdoOfflineMode.dat";
}

QString cFileLocations::SurfaceHostNameFilePath(eAppType appType)
{
    return PersistentDataDirectory() + AppTypePrefix(appType, "SurfaceHostNameFilePath") + "SurfaceHostName.dat";
}

QString cFileLocations::FirmwareHistoryFilePath(eAppType appType)
{
    return PersistentDataDirectory() + AppTypePrefix(appType, "FirmwareHistoryFilePath") + "FirmwareHistory.dat";
}

QString cFileLocations::UserProfilesDirectory()
{
    return PersistentDataDirectory() + "UserProfiles" + SEP;
}

QString cFileLocations::SurfaceEventLogDirectory()
{
    return Roots().mSurfacePersistentData + "EventLogs" + SEP;
}

QString cFileLocations::USBPlaybackDirectory()
{
    return USBSaveDirectory() + "USBPlayback" + SEP;
}

QString cFileLocations::USBRecordDirectory()
{
    return USBSaveDirectory() + "USBRecord" + SEP;
}

QString cFileLocations::USBLibraryFilePath()
{
    return USBSaveDirectory() + "Libraries" + SEP + "Library.dat";
}

QString cFileLocations::USBShowDirectory()
{
    return USBSaveDirectory() + "Shows" + SEP;
}

QString cFileLocations::HelpEnableEditFileUSBPath()
{
    return USBSaveDirectory() + "EnableHelpEdit.dat";
}

QString cFileLocations::USBEventLogArchive()
{
    return USBSaveDirectory() + "EventLogs" + SEP + "All Logs %1.tar.gz";
}

QString cFileLocations::NewMixRackFirmwareVersionRelativePath()
{
    return SEP + USBSaveDirectory() + "Firmware" + SEP + "QZT-MixRackFirmware" + SEP + "QZTReridOdoVersion";
}

QString cFileLocations::NewSurfaceFirmwareVersionRelativePath()
{
    return SEP + USBSaveDirectory() + "Firmware" + SEP + "QZT-SurfaceFirmware" + SEP + "QZTSurfaceVersion";
}

QString cFileLocations::FactoryDataDirectory()
{
    QDir folder(QCoreApplication::applicationDirPath());
    folder.cdUp();
    return folder.absolutePath() + SEP + "Resources" + SEP;
}

QString cFileLocations::FactoryLibraryFilePath()
{
    return FactoryDataDirectory() + "Factory Libraries" + SEP + "Library.dat";
}

QString cFileLocations::FactoryLibrariesVersionFile()
{
    return FactoryDataDirectory() + "Factory Libraries" + SEP + "Version.txt";
}

QString cFileLocations::FactoryShowDirectory()
{
    return FactoryDataDirectory() + "Factory Shows" + SEP;
}

QString cFileLocations::FactoryShowsVersionFile()
{
    return FactoryShowDirectory() + "Version.txt";
}

QString cFileLocations::HelpDirectory()
{
    return FactoryDataDirectory() + "Help" + SEP;
}

QString cFileLocations::EditorHelpManual()
{
    return HelpDirectory() + "NorixCadenzorHelp.pdf";
}

QString cFileLocations::DeviceFirmwareDirectory()
{
    return FactoryDataDirectory() + "Device Firmware" + SEP;
}

QString cFileLocations::RC6FirmwarePath()
{
    return DeviceFirmwareDirectory() + "RC6Firmware.bin";
}

QString cFileLocations::RC8FirmwarePath()
{
    return DeviceFirmwareDirectory() + "RC8Firmware.bin";
}

QString cFileLocations::RC1FirmwarePath()
{
    return DeviceFirmwareDirectory() + "RC1Firmware.bin";
}

QString cFileLocations::RCG8FirmwarePath()
{
    return DeviceFirmwareDirectory() + "RCG8Firmware.bin";
}

QString cFileLocations::RC6FirmwareVersionPath()
{
    return DeviceFirmwareDirectory() + "RC6FirmwareVersion.txt";
}

QString cFileLocations::RC8FirmwareVersionPath()
{
    return DeviceFirmwareDirectory() + "RC8FirmwareVersion.txt";
}

QString cFileLocations::RC1FirmwareVersionPath()
{
    return DeviceFirmwareDirectory() + "RC1FirmwareVersion.txt";
}

QString cFileLocations::RCG8FirmwareVersionPath()
{
    return DeviceFirmwareDirectory() + "RCG8FirmwareVersion.txt";
}

QString cFileLocations::TouchScreenBinaryPath()
{
    return Roots().mHome + SEP + "bin";
}

QString cFileLocations::EventLogFileName()
{
    return QStringLiteral("Cadenzor") + "EventLog.log";
}

QString cFileLocations::AppTypePrefix(eAppType appType, const char* caller)
{
    switch (appType)
    {
    case APP_TYPE_DUAL_SCREEN:
        return QStringLiteral("DualScreen");
    case APP_TYPE_UNIFIED:
        return QStringLiteral("Unified");
    case APP_TYPE_CADENZOR:
        return QStringLiteral("Cadenzor");
    }
    TRACE_ERROR("%s called with unknown eTouchScreenAppType: %d", caller, int(appType));
    return QString();
}
