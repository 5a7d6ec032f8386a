#include "QZTCommon/FileLocations.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QDir>

// The data tree is the program's on-disk vocabulary: every user of a file asks
// for its path here, so the table below is what must never drift.
class tst_FileLocations : public QObject
{
    Q_OBJECT
private slots:
    void pathTable_data();
    void pathTable();
    void unknownAppTypeIsTracedAndGivesTheBareName_data();
    void unknownAppTypeIsTracedAndGivesTheBareName();
    void folderPathsEndWithOneSeparator();
    void factoryDataLiesBesideTheExecutablesFolder();
    void testRootPutsEveryRootInOneFolder();
};

namespace
{
QString Native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString Home()
{
    return QDir::homePath();
}

QString Support()
{
    return Native(Home() + "/Library/Application Support/Tavrel/");
}

QString Data()
{
    return Native(Support() + "Tavrel/QZTV1.20/QZTData/Cadenzor/");
}

QString Shared()
{
    return Native(Support() + "Tavrel/QZT/QZTData/Cadenzor/");
}

QString Persistent()
{
    return Native(Support() + "Tavrel/QZTV1.20/QZTPersistentData/Cadenzor/");
}

void AddRow(const char* name, const QString& actual, const QString& expected)
{
    QTest::newRow(name) << actual << Native(expected);
}
} // namespace

void tst_FileLocations::pathTable_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");

    AddRow("BootedDirectory", cFileLocations::BootedDirectory(), Support());
    AddRow("DataDirectory", cFileLocations::DataDirectory(), Data());
    AddRow("PersistentDataDirectory", cFileLocations::PersistentDataDirectory(), Persistent());
    AddRow("NetworkInterfacesDirectory", cFileLocations::NetworkInterfacesDirectory(), Data());
    AddRow("NetworkSettingsDirectory", cFileLocations::NetworkSettingsDirectory(), Data());
    AddRow("EventExportBaseDirectory", cFileLocations::EventExportBaseDirectory(), Data());
    AddRow("SouthConfigDirectory", cFileLocations::SouthConfigDirectory(), Data());
    AddRow("ScenesDirectory", cFileLocations::ScenesDirectory(), Data() + "Scenes/");
    AddRow("SurfaceScenesDirectory", cFileLocations::SurfaceScenesDirectory(), Data() + "Scenes/Surface/");
    AddRow("ReridOdoScenesDirectory", cFileLocations::ReridOdoScenesDirectory(), Data() + "Scenes/ReridOdo/");
    AddRow("LastLoadedCuelistFilePath", cFileLocations::LastLoadedCuelistFilePath(),
           Data() + "Scenes/LastLoadedCuelist.dat");
    AddRow("SceneUpdateFiltersFilePath", cFileLocations::SceneUpdateFiltersFilePath(),
           Data() + "Scenes/SceneUpdateFilters.dat");
    AddRow("AudioCoreSRAMFilePath", cFileLocations::AudioCoreSRAMFilePath(), Data() + "SRAM/Audio Core SRAM");
    AddRow("SurfaceSRAMFilePath", cFileLocations::SurfaceSRAMFilePath(), Data() + "SRAM/Surface SRAM");
    AddRow("InternalShowDirectory", cFileLocations::InternalShowDirectory(), Data() + "Shows/Internal/");
    AddRow("ReridOdoLastRecalledShowFilePath", cFileLocations::ReridOdoLastRecalledShowFilePath(),
           Data() + "ReridOdoLastShowRecalled.dat");
    AddRow("FirmwareLanguageFilePath", cFileLocations::FirmwareLanguageFilePath(), Data() + "FirmwareLanguage.dat");
    AddRow("FirmwareUpdateRequestFilePath", cFileLocations::FirmwareUpdateRequestFilePath(),
           Data() + "update_requested");
    AddRow("SuccessfulShutdownFilePath", cFileLocations::SuccessfulShutdownFilePath(), Data() + "shutdown_successful");
    AddRow("NetworkInterfacesFilePath", cFileLocations::NetworkInterfacesFilePath(), Data() + "interfaces");
    AddRow("TempNetworkInterfacesFilePath", cFileLocations::TempNetworkInterfacesFilePath(), Data() + "tmpinterfaces");
    AddRow("USBHotplugFilePath", cFileLocations::USBHotplugFilePath(), Data() + "usbpresent");
    AddRow("USBDriveDirectory", cFileLocations::USBDriveDirectory(), Data() + "USB/");
    AddRow("SquishDirectory", cFileLocations::SquishDirectory(), Data() + "Squish/");
    AddRow("SquishObjectMapFilePath", cFileLocations::SquishObjectMapFilePath(), Data() + "Squish/objects.map");
    AddRow("SquishObjectListFilePath", cFileLocations::SquishObjectListFilePath(), Data() + "Squish/objects.js");
    AddRow("TempShowDirectory", cFileLocations::TempShowDirectory(), Data() + "Tmp/TempShow/");
    AddRow("TempSceneImportDirectory", cFileLocations::TempSceneImportDirectory(), Data() + "Tmp/SceneImport/");
    AddRow("SceneImportShowDirectory", cFileLocations::SceneImportShowDirectory(), Data() + "Tmp/SceneImport/Show/");
    AddRow("SceneImportScenesDirectory", cFileLocations::SceneImportScenesDirectory(),
           Data() + "Tmp/SceneImport/Show/Scenes/");
    AddRow("EventExportParentDirectory", cFileLocations::EventExportParentDirectory(), Data() + "ExportedEventLogs");
    AddRow("EventExportDirectory", cFileLocations::EventExportDirectory(), Data() + "ExportedEventLogs/Cadenzor/");
    AddRow("ReridOdoEventExportDirectory", cFileLocations::ReridOdoEventExportDirectory(),
           Data() + "ExportedEventLogs/ReridOdo/");
    AddRow("EventLogsTarTempFilePath", cFileLocations::EventLogsTarTempFilePath(), Data() + "EventLogs.tar.gz");
    AddRow("CustomMetersDirectory", cFileLocations::CustomMetersDirectory(), Data() + "CustomMetering/");
    AddRow("QuickNameDirectory", cFileLocations::QuickNameDirectory(), Data() + "QuickName/");
    AddRow("PreferencesDirectory", cFileLocations::PreferencesDirectory(), Data() + "Preferences/");
    AddRow("PreferencesFilePath", cFileLocations::PreferencesFilePath(), Data() + "Preferences/Preferences.dat");
    AddRow("ExternalAppTypePath", cFileLocations::ExternalAppTypePath(), Data() + "ExternalAppSetting.dat");
    AddRow("VGAViewportPositionPath", cFileLocations::VGAViewportPositionPath(), Data() + "VGAPosition");
    AddRow("PlaybackModeFilePath", cFileLocations::PlaybackModeFilePath(), Data() + "USBAudioPlaybackMode.dat");
    AddRow("IPControllerReridOdoUpperKeyFunctionFilePath",
           cFileLocations::IPControllerReridOdoUpperKeyFunctionFilePath(),
           Data() + "IPControllerReridOdoUpperKeyFunction.dat");
    AddRow("IPControllerReridOdoLowerKeyFunctionFilePath",
           cFileLocations::IPControllerReridOdoLowerKeyFunctionFilePath(),
           Data() + "IPControllerReridOdoLowerKeyFunction.dat");
    AddRow("IPControllerSurfaceUpperKeyFunctionFilePath", cFileLocations::IPControllerSurfaceUpperKeyFunctionFilePath(),
           Data() + "IPControllerSurfaceUpperKeyFunction.dat");
    AddRow("IPControllerSurfaceLowerKeyFunctionFilePath", cFileLocations::IPControllerSurfaceLowerKeyFunctionFilePath(),
           Data() + "IPControllerSurfaceLowerKeyFunction.dat");
    AddRow("IPControllerDefaultCCShiftFunctionFilePath", cFileLocations::IPControllerDefaultCCShiftFunctionFilePath(),
           Data() + "IPControllerDefaultCCShiftFunction.dat");
    AddRow("CustomControllerConfigPath", cFileLocations::CustomControllerConfigPath(),
           Data() + "CustomControllerConfig.xml");
    AddRow("ClearHistoryTimeStamp", cFileLocations::ClearHistoryTimeStamp(), Data() + "ClearHistoryTimeStamp.dat");
    AddRow("PartialRecallFilePath", cFileLocations::PartialRecallFilePath(), Data() + "PartialRecallEnabled.dat");
    AddRow("FaderPosCalibrationsFilePath", cFileLocations::FaderPosCalibrationsFilePath(),
           Data() + "FaderPosCalibrations%1.dat");
    AddRow("FaderPWMSettingsFilePath", cFileLocations::FaderPWMSettingsFilePath(), Data() + "FaderPWMSettings%1.dat");

    // Shows and the library are shared by every version of the program.
    AddRow("UserShowDirectory", cFileLocations::UserShowDirectory(), Shared() + "Shows/User/");
    AddRow("SurfaceLastRecalledShowFilePath", cFileLocations::SurfaceLastRecalledShowFilePath(),
           Shared() + "Shows/User/LastShowRecalled.dat");
    AddRow("UserLibraryFilePath", cFileLocations::UserLibraryFilePath(), Shared() + "Libraries/User/Library.dat");

    AddRow("EventLogDirectory", cFileLocations::EventLogDirectory(), Persistent() + "EventLogs/");
    AddRow("UnitNameFilePath", cFileLocations::UnitNameFilePath(), Persistent() + "CadenzorUnitName.dat");
    AddRow("ReridOdoHostNameFilePath", cFileLocations::ReridOdoHostNameFilePath(),
           Persistent() + "CadenzorReridOdoHostName.dat");
    AddRow("ReridOdoOfflineModeFilePath", cFileLocations::ReridOdoOfflineModeFilePath(),
           Persistent() + "CadenzorReridOdoOfflineMode.dat");
    AddRow("SurfaceHostNameFilePath(Cadenzor)",
           cFileLocations::SurfaceHostNameFilePath(cFileLocations::APP_TYPE_CADENZOR),
           Persistent() + "CadenzorSurfaceHostName.dat");
    AddRow("SurfaceHostNameFilePath(Unified)",
           cFileLocations::SurfaceHostNameFilePath(cFileLocations::APP_TYPE_UNIFIED),
           Persistent() + "UnifiedSurfaceHostName.dat");
    AddRow("SurfaceHostNameFilePath(DualScreen)",
           cFileLocations::SurfaceHostNameFilePath(cFileLocations::APP_TYPE_DUAL_SCREEN),
           Persistent() + "DualScreenSurfaceHostName.dat");
    AddRow("FirmwareHistoryFilePath(Cadenzor)",
           cFileLocations::FirmwareHistoryFilePath(cFileLocations::APP_TYPE_CADENZOR),
           Persistent() + "CadenzorFirmwareHistory.dat");
    AddRow("EthernetLinkedFilePath", cFileLocations::EthernetLinkedFilePath(), Persistent() + "eth_up");
    AddRow("UserProfilesDirectory", cFileLocations::UserProfilesDirectory(), Persistent() + "UserProfiles/");
    AddRow("SurfaceEventLogDirectory", cFileLocations::SurfaceEventLogDirectory(),
           Support() + "Tavrel/QZTV1.20/QZTPersistentData/Surface/EventLogs/");

    AddRow("USBSaveDirectory", cFileLocations::USBSaveDirectory(), "Tavrel-Norix/");
    AddRow("USBPlaybackDirectory", cFileLocations::USBPlaybackDirectory(), "Tavrel-Norix/USBPlayback/");
    AddRow("USBRecordDirectory", cFileLocations::USBRecordDirectory(), "Tavrel-Norix/USBRecord/");
    AddRow("USBLibraryFilePath", cFileLocations::USBLibraryFilePath(), "Tavrel-Norix/Libraries/Library.dat");
    AddRow("USBShowDirectory", cFileLocations::USBShowDirectory(), "Tavrel-Norix/Shows/");
    AddRow("HelpEnableEditFileUSBPath", cFileLocations::HelpEnableEditFileUSBPath(), "Tavrel-Norix/EnableHelpEdit.dat");
    AddRow("USBEventLogArchive", cFileLocations::USBEventLogArchive(), "Tavrel-Norix/EventLogs/All Logs %1.tar.gz");
    AddRow("NewMixRackFirmwareVersionRelativePath", cFileLocations::NewMixRackFirmwareVersionRelativePath(),
           "/Tavrel-Norix/Firmware/QZT-MixRackFirmware/QZTReridOdoVersion");
    AddRow("NewSurfaceFirmwareVersionRelativePath", cFileLocations::NewSurfaceFirmwareVersionRelativePath(),
           "/Tavrel-Norix/Firmware/QZT-SurfaceFirmware/QZTSurfaceVersion");

    AddRow("TouchScreenBinaryPath", cFileLocations::TouchScreenBinaryPath(), Home() + "/bin");
    AddRow("EventLogFileName", cFileLocations::EventLogFileName(), "CadenzorEventLog.log");
}

void tst_FileLocations::pathTable()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

void tst_FileLocations::unknownAppTypeIsTracedAndGivesTheBareName_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("trace");
    QTest::newRow("SurfaceHostNameFilePath") << 0 << "SurfaceHostName.dat"
                                             << "SurfaceHostNameFilePath called with unknown eTouchScreenAppType: 7";
    QTest::newRow("FirmwareHistoryFilePath") << 1 << "FirmwareHistory.dat"
                                             << "FirmwareHistoryFilePath called with unknown eTouchScreenAppType: 7";
}

void tst_FileLocations::unknownAppTypeIsTracedAndGivesTheBareName()
{
    QFETCH(int, function);
    QFETCH(QString, expected);
    QFETCH(QString, trace);
    cTraceCapture capture;
    const auto badType = static_cast<cFileLocations::eAppType>(7);
    const QString path = function == 0 ? cFileLocations::SurfaceHostNameFilePath(badType)
                                       : cFileLocations::FirmwareHistoryFilePath(badType);
    QCOMPARE(path, Persistent() + expected);
    QCOMPARE(capture.CountErrors(trace), 1);
}

void tst_FileLocations::folderPathsEndWithOneSeparator()
{
    const QString separator = QDir::separator();
    QVERIFY(cFileLocations::DataDirectory().endsWith(separator));
    QVERIFY(!cFileLocations::DataDirectory().endsWith(separator + separator));
    QCOMPARE(cFileLocations::DataDirectory() + "Scenes" + separator, cFileLocations::ScenesDirectory());
    QVERIFY(!cFileLocations::EventExportParentDirectory().endsWith(separator));
    QCOMPARE(cFileLocations::EventExportParentDirectory() + separator + "Cadenzor" + separator,
             cFileLocations::EventExportDirectory());
    QVERIFY(!cFileLocations::UserShowDirectory().contains("QZTV"));
    QVERIFY(cFileLocations::InternalShowDirectory().contains(Native("/QZTV1.20/")));
}

void tst_FileLocations::factoryDataLiesBesideTheExecutablesFolder()
{
    QDir above(QCoreApplication::applicationDirPath());
    QVERIFY(above.cdUp());
    const QString resources = Native(above.absolutePath() + "/Resources/");
    QCOMPARE(cFileLocations::FactoryDataDirectory(), resources);
    QCOMPARE(cFileLocations::FactoryLibraryFilePath(), Native(resources + "Factory Libraries/Library.dat"));
    QCOMPARE(cFileLocations::FactoryLibrariesVersionFile(), Native(resources + "Factory Libraries/Version.txt"));
    QCOMPARE(cFileLocations::FactoryShowDirectory(), Native(resources + "Factory Shows/"));
    QCOMPARE(cFileLocations::FactoryShowsVersionFile(), Native(resources + "Factory Shows/Version.txt"));
    QCOMPARE(cFileLocations::HelpDirectory(), Native(resources + "Help/"));
    QCOMPARE(cFileLocations::EditorHelpManual(), Native(resources + "Help/NorixCadenzorHelp.pdf"));
    QCOMPARE(cFileLocations::DeviceFirmwareDirectory(), Native(resources + "Device Firmware/"));
    QCOMPARE(cFileLocations::RC6FirmwarePath(), Native(resources + "Device Firmware/RC6Firmware.bin"));
    QCOMPARE(cFileLocations::RC8FirmwarePath(), Native(resources + "Device Firmware/RC8Firmware.bin"));
    QCOMPARE(cFileLocations::RC1FirmwarePath(), Native(resources + "Device Firmware/RC1Firmware.bin"));
    QCOMPARE(cFileLocations::RCG8FirmwarePath(), Native(resources + "Device Firmware/RCG8Firmware.bin"));
    QCOMPARE(cFileLocations::RC6FirmwareVersionPath(), Native(resources + "Device Firmware/RC6FirmwareVersion.txt"));
    QCOMPARE(cFileLocations::RC8FirmwareVersionPath(), Native(resources + "Device Firmware/RC8FirmwareVersion.txt"));
    QCOMPARE(cFileLocations::RC1FirmwareVersionPath(), Native(resources + "Device Firmware/RC1FirmwareVersion.txt"));
    QCOMPARE(cFileLocations::RCG8FirmwareVersionPath(), Native(resources + "Device Firmware/RCG8FirmwareVersion.txt"));
}

// Tests of other parts point the tree at a fresh folder per case; the tree
// must come back under the home folder afterwards.
void tst_FileLocations::testRootPutsEveryRootInOneFolder()
{
    cFileLocations::SetDataRoot(QStringLiteral("/scratch"));
    QCOMPARE(cFileLocations::UnitNameFilePath(), Native("/scratch/CadenzorUnitName.dat"));
    QCOMPARE(cFileLocations::SurfaceSRAMFilePath(), Native("/scratch/SRAM/Surface SRAM"));
    cFileLocations::SetDataRoot(QString());
    QCOMPARE(cFileLocations::DataDirectory(), Data());
}

CZ_TEST_GUILESS_MAIN(tst_FileLocations)
#include "tst_FileLocations.moc"
