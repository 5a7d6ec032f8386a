#pragma once

#include "QZTCommon/Scene.h"
#include "QZTCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"

// A scene of the surface's own objects, with the surface's recall filter.
class cSurfaceScene : public cScene
{
public:
    cSurfaceScene() = default;

    void Reset() override;
    void StoreRecallFilters(QIODevice& device) override;
    bool RestoreRecallFilters(QIODevice& device) override;
    int GetNumberOfRecallFilterParts() const override { return 1; }
    void CreateRecallFilterPartMessage(int part, cTVNetMessage& message) const override;
    bool UnpackRecallFilterPartMessage(int part, const cTVNetMessage& message) override;

    // Header, data and filter.
    void CopyFrom(const cSurfaceScene& other);

    cSurfaceSceneSafesOrRecallFilter& GetRecallFilter() { return mRecallFilter; }
    const cSurfaceSceneSafesOrRecallFilter& GetRecallFilter() const { return mRecallFilter; }

private:
    cSurfaceSceneSafesOrRecallFilter mRecallFilter;
};
