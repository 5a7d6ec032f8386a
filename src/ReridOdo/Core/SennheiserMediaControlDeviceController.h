#pragma once

class cSennheiserMediaControlManager;

// Talks to the rack's wireless receivers on behalf of their manager.
// Not finished: it keeps its manager only; the devices it talks to come with
// the wireless devices.
class cSennheiserMediaControlDeviceController
{
public:
    explicit cSennheiserMediaControlDeviceController(cSennheiserMediaControlManager* manager) : mManager(manager) {}

    cSennheiserMediaControlManager* GetManager() const { return mManager; }

private:
    cSennheiserMediaControlManager* mManager;
};
