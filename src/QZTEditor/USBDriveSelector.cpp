#include "QZTEditor/USBDriveSelector.h"

#include "QZTCommon/QZTDefines.h"
#include "QZTEditor/Application.h"
#include "Surface/Core/ShowManagement/USBHotPlugFileManager.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

namespace
{
const QString UNPLUGGED_SUFFIX = QStringLiteral(" (Unplugged)");
const QString CHOOSER_TITLE = QStringLiteral("Select your USB drive or directory");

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

void cUSBDriveSelector::chooseUSBLocation()
{
    const cApplication* application = cApplication::Instance();
    QFileDialog* chooser = new QFileDialog(application ? application->GetMainWindow() : nullptr, CHOOSER_TITLE);
    chooser->setObjectName(QStringLiteral("usbDriveChooser"));
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    // The same chooser on every desktop.
    chooser->setOption(QFileDialog::DontUseNativeDialog);
    chooser->setFileMode(QFileDialog::Directory);
    chooser->setOption(QFileDialog::ShowDirsOnly);
    chooser->setDirectoryUrl(GetCurrentDrive());
    // Qt's own chooser reports the folder as a path only.
    connect(chooser, &QFileDialog::fileSelected, this,
            [this](const QString& folder) { setUSBLocation(QUrl::fromLocalFile(folder)); });
    chooser->open();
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
