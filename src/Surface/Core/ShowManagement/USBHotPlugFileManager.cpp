#include "Surface/Core/ShowManagement/USBHotPlugFileManager.h"

cUSBHotPlugFileManager::cUSBHotPlugFileManager(QObject* parent) : QObject(parent), cNetObject(OBJECT_NAME, 0) {}

cUSBHotPlugFileManager::~cUSBHotPlugFileManager()
{
    Unregister();
}
