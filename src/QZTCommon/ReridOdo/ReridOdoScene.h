#pragma once

#include "QZTCommon/ReridOdo/ReridOdoSceneSafesOrRecallFilter.h"
#include "QZTCommon/Scene.h"

// A scene of the rack's objects, with the rack's recall filter. The filter
// travels as its eight message sections, one message each.
class cReridOdoScene : public cScene
{
public:
    static constexpr int NUMBER_OF_FILTER_PARTS = cReridOdoSceneSafesOrRecallFilter::NUMBER_OF_MESSAGE_SECTIONS;

    cReridOdoScene() = default;

    // The filter keeps the mixer configuration it was written under.
    void Reset() override;
    void StoreRecallFilters(QIODevice& device) override;
    bool RestoreRecallFilters(QIODevice& device) override;
    int GetNumberOfRecallFilterParts() const override { return NUMBER_OF_FILTER_PARTS; }
    void CreateRecallFilterPartMessage(int part, cTVNetMessage& message) const override;
    bool UnpackRecallFilterPartMessage(int part, const cTVNetMessage& message) override;

    // One section of a filter as a message, and back. Each part is a message of
    // its own: one of another length is out of step and is refused with a
    // trace, as is a part beyond the eight.
    static void CreateFilterPartMessage(const cReridOdoSceneSafesOrRecallFilter& filter, int part,
                                        cTVNetMessage& message);
    static bool UnpackFilterPartMessage(cReridOdoSceneSafesOrRecallFilter& filter, int part,
                                        const cTVNetMessage& message);

    // Header, data and filter.
    void CopyFrom(const cReridOdoScene& other);

    cReridOdoSceneSafesOrRecallFilter& GetRecallFilter() { return mRecallFilter; }
    const cReridOdoSceneSafesOrRecallFilter& GetRecallFilter() const { return mRecallFilter; }

private:
    cReridOdoSceneSafesOrRecallFilter mRecallFilter;
};
