#include "Surface/Core/CopyPasteResetHelpers.h"

#include <QMutexLocker>

QMutex cCopyPasteResetHelpers::sInstanceMutex;
cCopyPasteResetHelpers* cCopyPasteResetHelpers::sInstance = nullptr;

cCopyPasteResetHelpers* cCopyPasteResetHelpers::Instance()
{
    QMutexLocker lock(&sInstanceMutex);
    if (!sInstance)
    {
        sInstance = new cCopyPasteResetHelpers;
    }
    return sInstance;
}

void cCopyPasteResetHelpers::DeleteInstance()
{
    cCopyPasteResetHelpers* instance = nullptr;
    {
        QMutexLocker lock(&sInstanceMutex);
        instance = sInstance;
        sInstance = nullptr;
    }
    delete instance;
}

void cCopyPasteResetHelpers::SetHelpers(cCX5000ChannelMapperDiscovery* channelMapperDiscovery,
                                        cQSnakeStatusManager* surfacePortStatus, cQSnakeStatusManager* rackStatus,
                                        cPortBSocketType** socketTypes)
{
    mChannelMapperDiscovery = channelMapperDiscovery;
    mSurfacePortStatus = surfacePortStatus;
    mRackStatus = rackStatus;
    mSocketTypes = socketTypes;
}
