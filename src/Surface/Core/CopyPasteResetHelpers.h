#pragma once

#include <QMutex>

class cCX5000ChannelMapperDiscovery;
class cQSnakeStatusManager;
class cPortBSocketType;

// What copy, paste and reset need of the surface: shared by every copy/paste/
// reset object, made on first use.
// Not finished: holds the helpers the surface hands it; the lookups built on
// them come with copy, paste and reset.
class cCopyPasteResetHelpers
{
public:
    static cCopyPasteResetHelpers* Instance();
    static void DeleteInstance();

    cCopyPasteResetHelpers(const cCopyPasteResetHelpers&) = delete;
    cCopyPasteResetHelpers& operator=(const cCopyPasteResetHelpers&) = delete;

    void SetHelpers(cCX5000ChannelMapperDiscovery* channelMapperDiscovery, cQSnakeStatusManager* surfacePortStatus,
                    cQSnakeStatusManager* rackStatus, cPortBSocketType** socketTypes);

    cCX5000ChannelMapperDiscovery* GetChannelMapperDiscovery() const { return mChannelMapperDiscovery; }
    cQSnakeStatusManager* GetSurfacePortStatus() const { return mSurfacePortStatus; }
    cQSnakeStatusManager* GetRackStatus() const { return mRackStatus; }
    cPortBSocketType** GetSocketTypes() const { return mSocketTypes; }

private:
    cCopyPasteResetHelpers() = default;

    static QMutex sInstanceMutex;
    static cCopyPasteResetHelpers* sInstance;

    cCX5000ChannelMapperDiscovery* mChannelMapperDiscovery = nullptr;
    cQSnakeStatusManager* mSurfacePortStatus = nullptr;
    cQSnakeStatusManager* mRackStatus = nullptr;
    cPortBSocketType** mSocketTypes = nullptr;
};
