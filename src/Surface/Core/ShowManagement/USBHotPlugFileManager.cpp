#include "Surface/Core/ShowManagement/USBHotPlugFileManager.h"

#include <QDir>

namespace
{
QString WithTrailingSeparator(const QString& path)
{
    return path.endsWith(QDir::separator()) ? path : path + QDir::separator();
}
} // namespace

cUSBHotPlugFileManager::cUSBHotPlugFileManager(QObject* parent) : QObject(parent), cNetObject(OBJECT_NAME, 0) {}

cUSBHotPlugFileManager::~cUSBHotPlugFileManager()
{
    Unregister();
}

void cUSBHotPlugFileManager::SetUSBFileLocations(const QString& showPath, const QString& libraryPath)
{
    mUSBShowPath = WithTrailingSeparator(showPath);
    mUSBLibraryPath = WithTrailingSeparator(libraryPath);
    emit USBHotplugChanged(QDir(mUSBShowPath).exists());
}
