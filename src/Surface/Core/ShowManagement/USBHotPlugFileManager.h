#pragma once

#include "TVNet/Core/NetObject.h"

#include <QObject>
#include <QString>

// Watches the USB drive's show and library folders and announces when the
// drive comes and goes.
// Not finished: the network object keeps the two folders and announces a
// change of them by its signal; the poll timer, the status file and the
// network announcement come with the show services.
class cUSBHotPlugFileManager : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr const char* OBJECT_NAME = "USB Hotplug File Manager";

    explicit cUSBHotPlugFileManager(QObject* parent);
    ~cUSBHotPlugFileManager() override;

    void SetUSBFileLocations(const QString& showPath, const QString& libraryPath);
    QString GetUSBShowPath() const { return mUSBShowPath; }
    QString GetUSBLibraryPath() const { return mUSBLibraryPath; }

signals:
    void USBHotplugChanged(bool USBPresent);

private:
    QString mUSBShowPath;
    QString mUSBLibraryPath;
};
