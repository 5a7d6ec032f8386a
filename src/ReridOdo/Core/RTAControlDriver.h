#pragma once

class cNonVolatileStorageManager;
class cRTAControlNetObject;

// Controls the two real-time analysers.
// Not finished: owns its network object; the analysers and the RTA hardware
// set-up come with the RTA.
class cRTAControlDriver
{
public:
    cRTAControlDriver(const char* name, cNonVolatileStorageManager& storage);
    ~cRTAControlDriver();

    cRTAControlDriver(const cRTAControlDriver&) = delete;
    cRTAControlDriver& operator=(const cRTAControlDriver&) = delete;

    void SetEditorSuppressionActive(bool active) { mEditorSuppressionActive = active; }
    bool GetEditorSuppressionActive() const { return mEditorSuppressionActive; }

private:
    cRTAControlNetObject* mNetObject;
    bool mEditorSuppressionActive = false;
};
