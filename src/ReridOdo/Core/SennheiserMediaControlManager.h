#pragma once

// The wireless receivers of the rack.
// Not finished: its receivers and storage come with the wireless devices.
class cSennheiserMediaControlManager
{
public:
    void SetSuppressSennheiserUpdates(bool suppress, bool /*second*/) { mSuppressUpdates = suppress; }
    bool GetSuppressSennheiserUpdates() const { return mSuppressUpdates; }

private:
    bool mSuppressUpdates = false;
};
