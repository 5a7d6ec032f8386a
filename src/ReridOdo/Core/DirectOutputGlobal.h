#pragma once

// The direct outputs' global settings.
// Not finished: its settings and storage come with the channel processing
// engine; until then it keeps its recall filter.
class cDirectOutputGlobal
{
public:
    void SetRecallFilter(bool filter) { mRecallFilter = filter; }
    bool GetRecallFilter() const { return mRecallFilter; }

private:
    bool mRecallFilter = false;
};
