#pragma once

// The polarity of the surface's outputs, owned by the channel mapper.
// Not finished: keeps its recall filter; the polarity settings come with the
// surface hardware I/O.
class cSurfaceOutputPolarity
{
public:
    void SetRecallFilter(bool filter) { mRecallFilter = filter; }
    bool GetRecallFilter() const { return mRecallFilter; }

private:
    bool mRecallFilter = false;
};
