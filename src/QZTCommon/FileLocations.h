#pragma once

#include <QString>

// The program's on-disk vocabulary: every folder and file of its data tree.
// Only strings are built here; whoever writes a file creates its folder first.
// Folder paths end with the native separator, file paths do not.
class cFileLocations
{
public:
    // Selects the prefix of the per-unit files of a touch-screen application.
    enum eAppType : int
    {
        APP_TYPE_DUAL_SCREEN = 0,
        APP_TYPE_UNIFIED = 1,
        APP_TYPE_CADENZOR = 2
    };

    // Tests give each case a fresh folder: every root of the tree then lies
    // directly in it. An empty path goes back to the tree under the home folder.
    static void SetDataRoot(const QString& path);

    static QString BootedDirectory();
    static QString DataDirectory();
    static QString PersistentDataDirectory();
    static QString USBSaveDirectory();
    static QString NetworkInterfacesDirectory();
    static QString NetworkSettingsDirectory();
    static QString EventExportBaseDirectory();
    static QString SouthConfigDirectory();
    static QString USBDriveDirectory();
    static QString SquishDirectory();
    static QString TempShowDirectory();
    static QString TempSceneImportDirectory();

    static QString FirmwareUpdateRequestFilePath();
    static QString SuccessfulShutdownFilePath();
    static QString EthernetLinkedFilePath();
    static QString NetworkInterfacesFilePath();
    static QString TempNetworkInterfacesFilePath();
    static QString USBHotplugFilePath();

    static QString ScenesDirectory();
    static QString SurfaceScenesDirectory();
    static QString ReridOdoScenesDirectory();
    static QString LastLoadedCuelistFilePath();
    static QString SceneUpdateFiltersFilePath();
    static QString AudioCoreSRAMFilePath();
    static QString SurfaceSRAMFilePath();
    static QString InternalShowDirectory();
    static QString ReridOdoLastRecalledShowFilePath();
    static QString FirmwareLanguageFilePath();
    static QString SquishObjectMapFilePath();
    static QString SquishObjectListFilePath();
    static QString SceneImportShowDirectory();
    static QString SceneImportScenesDirectory();
    static QString EventExportParentDirectory();
    static QString EventExportDirectory();
    static QString ReridOdoEventExportDirectory();
    static QString EventLogsTarTempFilePath();
    static QString CustomMetersDirectory();
    static QString QuickNameDirectory();
    static QString PreferencesDirectory();
    static QString PreferencesFilePath();
    static QString ExternalAppTypePath();
    static QString VGAViewportPositionPath();
    static QString PlaybackModeFilePath();
    static QString IPControllerReridOdoUpperKeyFunctionFilePath();
    static QString IPControllerReridOdoLowerKeyFunctionFilePath();
    static QString IPControllerSurfaceUpperKeyFunctionFilePath();
    static QString IPControllerSurfaceLowerKeyFunctionFilePath();
    static QString IPControllerDefaultCCShiftFunctionFilePath();
    static QString CustomControllerConfigPath();
    static QString ClearHistoryTimeStamp();
    static QString PartialRecallFilePath();
    // The name keeps "%1" for the caller's QString::arg.
    static QString FaderPosCalibrationsFilePath();
    static QString FaderPWMSettingsFilePath();

    static QString UserShowDirectory();
    static QString SurfaceLastRecalledShowFilePath();
    static QString UserLibraryFilePath();

    static QString EventLogDirectory();
    static QString UnitNameFilePath();
    static QString ReridOdoHostNameFilePath();
    static QString ReridOdoOfflineModeFilePath();
    static QString SurfaceHostNameFilePath(eAppType appType);
    static QString FirmwareHistoryFilePath(eAppType appType);
    static QString UserProfilesDirectory();

    static QString SurfaceEventLogDirectory();

    // Relative to the folder of a USB drive.
    static QString USBPlaybackDirectory();
    static QString USBRecordDirectory();
    static QString USBLibraryFilePath();
    static QString USBShowDirectory();
    static QString HelpEnableEditFileUSBPath();
    // "%1" is left for the date and time of the archive.
    static QString USBEventLogArchive();
    // These two begin with a separator: their user appends them to a drive
    // folder that has none at its end.
    static QString NewMixRackFirmwareVersionRelativePath();
    static QString NewSurfaceFirmwareVersionRelativePath();

    // Asks for the executable's folder at every call, so a Qt application must exist.
    static QString FactoryDataDirectory();
    static QString FactoryLibraryFilePath();
    static QString FactoryLibrariesVersionFile();
    static QString FactoryShowDirectory();
    static QString FactoryShowsVersionFile();
    static QString HelpDirectory();
    static QString EditorHelpManual();
    static QString DeviceFirmwareDirectory();
    static QString RC6FirmwarePath();
    static QString RC8FirmwarePath();
    static QString RC1FirmwarePath();
    static QString RCG8FirmwarePath();
    static QString RC6FirmwareVersionPath();
    static QString RC8FirmwareVersionPath();
    static QString RC1FirmwareVersionPath();
    static QString RCG8FirmwareVersionPath();

    static QString TouchScreenBinaryPath();
    static QString EventLogFileName();

private:
    static QString AppTypePrefix(eAppType appType, const char* caller);
};
