#pragma once

#include <QObject>

class cApplicationSurfaceInterface;
class cSurfaceDiscoveryObject;

// Holds the application's current surface discovery object; the surface
// model reaches the surface through it.
class cSurfaceDiscovery : public QObject
{
public:
    static cSurfaceDiscovery* Instance();
    static void DeleteInstance();

    // Replaces the current discovery object by one that starts its enquiry at once.
    void Connect(const char* unitPrefix, cApplicationSurfaceInterface* application);
    cSurfaceDiscoveryObject* GetSurfaceDiscoveryObject() const { return mSurfaceDiscoveryObject; }
    // What the current surface's object names begin with: empty for the
    // editor's own surface and before any discovery.
    static const char* GetSurfacePrefix();

    static constexpr unsigned RETRY_LIMIT = 50;

private:
    cSurfaceDiscovery() = default;
    ~cSurfaceDiscovery() override;

    cSurfaceDiscoveryObject* mSurfaceDiscoveryObject = nullptr;
};
