#pragma once

#include "QZTCommon/ReridOdo/ReridOdoSceneSafesOrRecallFilter.h"
#include "QZTCommon/Scene.h"

// A scene of the rack's objects, with the rack's recall filter. The filter
// travels as its eight message sections, one message each.
class cReridOdoScene : public cScene
{
public:
    cReridOdoScene() = default;

    // The filter keeps the mixer configuration it was written under.
    void Reset() override;
    void StoreRecallFilters(QIODevice& device) override;
    bool RestoreRecallFilters(QIODevice& device) override;
    int GetNumberOfRecallFilterParts() const override
    {
        return cReridOdoSceneSafesOrRecallFilter::NUMBER_OF_MESSAGE_SECTIONS;
    }
    void CreateRecallFilterPartMessage(int part, cTVNetMessage& message) const override;
    bool UnpackRecallFilterPartMessage(int part, const cTVNetMessage& message) override;

    cReridOdoSceneSafesOrRecallFilter& GetRecallFilter() { return mRecallFilter; }
    const cReridOdoSceneSafesOrRecallFilter& GetRecallFilter() const { return mRecallFilter; }

private:
    cReridOdoSceneSafesOrRecallFilter mRecallFilter;
};
