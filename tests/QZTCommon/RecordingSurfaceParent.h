#pragma once

#include "QZTCommon/QSnakeDeviceManager.h"
#include "QZTCommon/SurfaceIdentificationParent.h"

#include <QVector>

// Stands in for the application behind a surface identification and notes
// every request the identification makes of it.
class cRecordingParent : public cSurfaceIdentificationParent
{
public:
    void ShutDownRequested(bool restart) override { mShutDowns.append(restart); }
    void ReridodoConnectionCancelRequested() override { ++mCancels; }
    void SetSurfaceLock(bool locked) override { mLocks.append(locked); }
    cQSnakeDeviceManager* GetSurfaceQSnakeDeviceManager() override { return &mDeviceManager; }
    void RearmTouchScreenWatch() override { ++mRearms; }

    QVector<bool> mShutDowns;
    int mCancels = 0;
    QVector<bool> mLocks;
    cQSnakeDeviceManager mDeviceManager{nullptr, true, 0, nullptr, true};
    int mRearms = 0;
};
