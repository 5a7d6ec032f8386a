#pragma once

#include <QObject>
#include <QUrl>

// The folder the user picked to stand in for the USB drive, kept in the
// settings and handed to the USB hot-plug file manager.
class cUSBDriveSelector : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl currentDrive READ GetCurrentDrive NOTIFY currentDriveChanged)
    Q_PROPERTY(QString currentDrivePath READ GetCurrentDrivePath NOTIFY currentDriveChanged)

public:
    explicit cUSBDriveSelector(QObject* parent = nullptr);

    QUrl GetCurrentDrive() const;
    QString GetCurrentDrivePath() const;

    // Opens the folder chooser at the current drive; accepting it sets the
    // chosen folder. Returns at once.
    Q_INVOKABLE void chooseUSBLocation();

public slots:
    void setUSBLocation(QUrl URI);

signals:
    void currentDriveChanged();
};
