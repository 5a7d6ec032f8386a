#pragma once

#include "TVNet/Core/NetObject.h"

#include <QObject>

// Watches the USB drive's show and library folders and announces when the
// drive comes and goes.
// Not finished: only the network object exists; the folders, the poll timer
// and the change announcements come with the show services.
class cUSBHotPlugFileManager : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr const char* OBJECT_NAME = "USB Hotplug File Manager";

    explicit cUSBHotPlugFileManager(QObject* parent);
    ~cUSBHotPlugFileManager() override;
};
