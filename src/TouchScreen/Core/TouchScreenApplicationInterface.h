#pragma once

#include <QString>

// What the touch screen's forms ask of the application object, which sits
// above them. The application registers itself while it exists.
class cTouchScreenApplicationInterface
{
public:
    virtual ~cTouchScreenApplicationInterface() = default;

    // Null while no application is registered.
    static cTouchScreenApplicationInterface* Instance() { return mInstance; }
    static void SetInstance(cTouchScreenApplicationInterface* Application) { mInstance = Application; }

    virtual QString GetTargetSurfaceHostName() const = 0;
    // Records the surface to connect to and restarts the program for it.
    virtual void SetTargetSurfaceHostName(const char* Name) = 0;
    // Whether the editor mirrors a live rack or a live surface now.
    virtual bool IsLiveRackConnected() const { return false; }
    virtual bool IsLiveSurfaceConnected() const { return false; }

private:
    static inline cTouchScreenApplicationInterface* mInstance = nullptr;
};
