#include "QZTEditor/USBDriveSelector.h"

#include "QZTCommon/QZTDefines.h"
#include "QZTEditor/Application.h"
#include "Surface/Core/ShowManagement/USBHotPlugFileManager.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace
{
const QString UNPLUGGED_SUFFIX = QStringLiteral(" (Unplugged)");

QUrl StoredDrive()
{
    return QSettings().value(SETTINGS_USB_DRIVE).toUrl();
}

cUSBHotPlugFileManager* HotPlugFileManager()
{
    const cApplication* application = cApplication::Instance();
    return application != nullptr ? application->GetUSBHotPlugFileManager() : nullptr;
}
} // namespace

cUSBDriveSelector::cUSBDriveSelector(QObject* parent) : QObject(parent)
{
    if (cUSBHotPlugFileManager* manager = HotPlugFileManager())
    {
        connect(manager, &cUSBHotPlugFileManager::USBHotplugChanged, this, &cUSBDriveSelector::currentDriveChanged);
    }
}

QUrl cUSBDriveSelector::GetCurrentDrive() const
{
    const QUrl drive = StoredDrive();
    return drive.isValid() ? drive : QUrl::fromLocalFile(QDir::homePath());
}

QString cUSBDriveSelector::GetCurrentDrivePath() const
{
    const QUrl drive = StoredDrive();
    const QString path = drive.isValid() ? drive.toLocalFile() : QString();
    if (!path.isEmpty() && QFileInfo::exists(path))
    {
        return path;
    }
    return path + UNPLUGGED_SUFFIX;
}

void cUSBDriveSelector::setUSBLocation(QUrl URI)
{
    QSettings().setValue(SETTINGS_USB_DRIVE, URI);
    if (cUSBHotPlugFileManager* manager = HotPlugFileManager())
    {
        const QString path = URI.toLocalFile();
        manager->SetUSBFileLocations(path, path);
    }
    emit currentDriveChanged();
}
