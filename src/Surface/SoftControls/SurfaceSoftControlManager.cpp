#include "Surface/SoftControls/SurfaceSoftControlManager.h"

#include <cstring>

namespace
{
// The version, the numbers of switch and LED settings, then each key's switch
// and LED as an unused setting: function 0, base version 1, LED off, own
// version 1.
QByteArray UnusedKeysStatus()
{
    const QByteArray unused("\x00\x01\x00\x01", 4);
    QByteArray status(1, char(cSurfaceSoftControlManager::STATUS_VERSION));
    for (int kind = 0; kind < 2; ++kind)
    {
        status += char(0);
        status += char(cSurfaceSoftControlManager::NUMBER_OF_KEYS);
    }
    return status + unused.repeated(2 * cSurfaceSoftControlManager::NUMBER_OF_KEYS);
}
} // namespace

cSurfaceSoftControlManager::cSurfaceSoftControlManager(cNonVolatileStorageManager&,
                                                       const cSurfaceSceneSafesOrRecallFilter&)
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS),
      mStatus(UnusedKeysStatus(), OLDEST_STATUS_VERSION, STATUS_VERSION, cSceneStatusRecord::VARIABLE_LENGTH)
{
}

cSurfaceSoftControlManager::~cSurfaceSoftControlManager()
{
    Unregister();
}

void cSurfaceSoftControlManager::EntrypointMessage(cTVNetMessage& message)
{
    if (!mStatus.HandleMessage(*this, message))
    {
        cNetObject::EntrypointMessage(message);
    }
}

void cSurfaceSoftControlManager::MixerConfigurationChanged(bool loading)
{
    ++mMixerConfigurationChanges;
    mLastLoading = loading;
}

void cSurfaceSoftControlManager::SetRecallFilter(const UBYTE* flags)
{
    std::memcpy(mRecallFilter, flags, sizeof(mRecallFilter));
}

bool cSurfaceSoftControlManager::GetRecallFilter(int index) const
{
    return index >= 0 && index < RECALL_FILTER_SIZE && mRecallFilter[index] != 0;
}
