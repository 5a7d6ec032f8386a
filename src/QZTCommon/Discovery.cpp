#include "QZTCommon/Discovery.h"

#include "QZTCommon/ReridOdoDiscoveryObject.h"
#include "TVNet/Core/Syscall.h"

#include <QMutex>
#include <QMutexLocker>
#include <atomic>

namespace
{
QMutex gDiscoveryMutex;
std::atomic<cDiscovery*> gDiscovery{nullptr};
} // namespace

cReridOdoDiscoveryObject* cDiscovery::CurrentRackObject()
{
    return Instance()->GetReridOdoDiscoveryObject();
}

const char* cDiscovery::GetRackPrefix()
{
    const cReridOdoDiscoveryObject* rack = CurrentRackObject();
    return rack != nullptr ? rack->GetUnitPrefix() : "";
}

cDiscovery* cDiscovery::Instance()
{
    if (cDiscovery* instance = gDiscovery.load())
    {
        return instance;
    }
    QMutexLocker lock(&gDiscoveryMutex);
    if (!gDiscovery.load())
    {
        gDiscovery = new cDiscovery();
    }
    return gDiscovery.load();
}

void cDiscovery::DeleteInstance()
{
    cDiscovery* instance;
    {
        QMutexLocker lock(&gDiscoveryMutex);
        instance = gDiscovery.exchange(nullptr);
    }
    delete instance;
}

cDiscovery::~cDiscovery()
{
    if (mReridOdoDiscoveryObject)
    {
        cSyscallLocker lock;
        delete mReridOdoDiscoveryObject;
    }
}

void cDiscovery::Connect(const char* unitPrefix, cApplicationReridodoInterface* application, bool channelSelector)
{
    cSyscallLocker lock;
    // The old object goes first: the new one registers under the same name.
    delete mReridOdoDiscoveryObject;
    mReridOdoDiscoveryObject = new cReridOdoDiscoveryObject("ReridOdo Discovery Object", unitPrefix, application,
                                                            channelSelector, RETRY_LIMIT);
}
