#pragma once

class cQSnakeDeviceManager;

// What the surface identification asks of the application and its surface
// root. The application implements it; the identification sits in a lower
// layer and never includes the application.
class cSurfaceIdentificationParent
{
public:
    virtual ~cSurfaceIdentificationParent() = default;

    virtual void ShutDownRequested(bool restart) = 0;
    virtual void ReridodoConnectionCancelRequested() = 0;
    // The surface root's lock of its controls.
    virtual void SetSurfaceLock(bool locked) = 0;
    // The surface expander port's device manager; null while there is none.
    virtual cQSnakeDeviceManager* GetSurfaceQSnakeDeviceManager() = 0;
    // Sets the surface's touch-screen watch flag again.
    virtual void RearmTouchScreenWatch() = 0;
};
