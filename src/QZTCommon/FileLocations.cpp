#include "QZTCommon/FileLocations.h"

#include <QDir>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>

namespace
{
constexpr const char* UNIT_NAME_FILE = "CadenzorUnitName.dat";
constexpr const char* RERIDODO_HOST_NAME_FILE = "CadenzorReridOdoHostName.dat";
constexpr const char* RERIDODO_OFFLINE_MODE_FILE = "CadenzorReridOdoOfflineMode.dat";
constexpr const char* NETWORK_INTERFACES_FILE = "interfaces";
constexpr const char* SURFACE_SRAM_FILE = "SurfaceSRAM.dat";

// The dispatcher and the GUI thread both ask for paths.
QMutex gDataRootMutex;
QString gDataRoot;
} // namespace

void cFileLocations::SetDataRoot(const QString& path)
{
    QMutexLocker lock(&gDataRootMutex);
    gDataRoot = path;
}

QString cFileLocations::DataRoot()
{
    {
        QMutexLocker lock(&gDataRootMutex);
        if (!gDataRoot.isEmpty())
        {
            return gDataRoot;
        }
    }
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString cFileLocations::UnitNameFilePath()
{
    return DataFilePath(UNIT_NAME_FILE);
}

QString cFileLocations::ReridOdoHostNameFilePath()
{
    return DataFilePath(RERIDODO_HOST_NAME_FILE);
}

QString cFileLocations::ReridOdoOfflineModeFilePath()
{
    return DataFilePath(RERIDODO_OFFLINE_MODE_FILE);
}

QString cFileLocations::NetworkInterfacesFilePath()
{
    return DataFilePath(NETWORK_INTERFACES_FILE);
}

QString cFileLocations::SurfaceSRAMFilePath()
{
    return DataFilePath(SURFACE_SRAM_FILE);
}

QString cFileLocations::DataFilePath(const char* fileName)
{
    return QDir(DataRoot()).filePath(QString::fromLatin1(fileName));
}
