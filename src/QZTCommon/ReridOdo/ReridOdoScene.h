#pragma once

#include "QZTCommon/ReridOdo/ReridOdoSceneSafesOrRecallFilter.h"
#include "QZTCommon/Scene.h"

// A scene of the rack's objects, with the rack's recall filter.
//
// Not finished: the filter's eight message sections and its stream form are
// the filter record's own; until it has them, this carries each section and
// the stored filter as its plain flag bytes.
class cReridOdoScene : public cScene
{
public:
    static constexpr int NUMBER_OF_FILTER_PARTS = 8;

    cReridOdoScene() = default;

    void Reset() override;
    void StoreRecallFilters(QIODevice& device) override;
    bool RestoreRecallFilters(QIODevice& device) override;
    int GetNumberOfRecallFilterParts() const override { return NUMBER_OF_FILTER_PARTS; }
    void CreateRecallFilterPartMessage(int part, cTVNetMessage& message) const override;
    bool UnpackRecallFilterPartMessage(int part, const cTVNetMessage& message) override;

    // One section of a filter as a message, and back; a message of the wrong
    // length for its section is refused with a trace.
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
