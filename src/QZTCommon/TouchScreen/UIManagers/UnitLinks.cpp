#include "QZTCommon/TouchScreen/UIManagers/UnitLinks.h"

void cUnitLinks::MoveTo(const QByteArray& rackPrefix, const QByteArray& surfacePrefix)
{
    if (mLinked && rackPrefix == mRackPrefix && surfacePrefix == mSurfacePrefix)
    {
        return;
    }
    if (mLinked)
    {
        mQueueLinks(mRackPrefix, mSurfacePrefix, true);
    }
    mRackPrefix = rackPrefix;
    mSurfacePrefix = surfacePrefix;
    mQueueLinks(rackPrefix, surfacePrefix, false);
    mLinked = true;
}
