#include "QZTCommon/SurfaceDiscovery.h"

#include "QZTCommon/SurfaceDiscoveryObject.h"
#include "TVNet/Core/Syscall.h"

#include <QMutex>
#include <QMutexLocker>
#include <atomic>

namespace
{
QMutex gSurfaceDiscoveryMutex;
std::atomic<cSurfaceDiscovery*> gSurfaceDiscovery{nullptr};
} // namespace

const char* cSurfaceDiscovery::GetSurfacePrefix()
{
    const cSurfaceDiscoveryObject* surface = Instance()->GetSurfaceDiscoveryObject();
    return surface != nullptr ? surface->GetUnitPrefix() : "";
}

cSurfaceDiscovery* cSurfaceDiscovery::Instance()
{
    if (cSurfaceDiscovery* instance = gSurfaceDiscovery.load())
    {
        return instance;
    }
    QMutexLocker lock(&gSurfaceDiscoveryMutex);
    if (!gSurfaceDiscovery.load())
    {
        gSurfaceDiscovery = new cSurfaceDiscovery();
    }
    return gSurfaceDiscovery.load();
}

void cSurfaceDiscovery::DeleteInstance()
{
    cSurfaceDiscovery* instance;
    {
        QMutexLocker lock(&gSurfaceDiscoveryMutex);
        instance = gSurfaceDiscovery.exchange(nullptr);
    }
    delete instance;
}

cSurfaceDiscovery::~cSurfaceDiscovery()
{
    if (mSurfaceDiscoveryObject)
    {
        cSyscallLocker lock;
        delete mSurfaceDiscoveryObject;
    }
}

void cSurfaceDiscovery::Connect(const char* unitPrefix, cApplicationSurfaceInterface* application)
{
    cSyscallLocker lock;
    // The old object goes first: the new one registers under the same name.
    delete mSurfaceDiscoveryObject;
    mSurfaceDiscoveryObject =
        new cSurfaceDiscoveryObject("Surface Discovery Object", unitPrefix, application, RETRY_LIMIT);
}
