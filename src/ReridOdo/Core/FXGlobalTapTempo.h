#pragma once

#include "TVNet/Core/NetObject.h"

// The tempo every FX slot can follow.
// Not finished: registers under its name; the tempo and its storage come with
// the effects.
class cFXGlobalTapTempo : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 0;

    explicit cFXGlobalTapTempo(const char* name);
    ~cFXGlobalTapTempo() override;

    void SetRecallFilter(bool filter) { mRecallFilter = filter; }
    bool GetRecallFilter() const { return mRecallFilter; }

private:
    bool mRecallFilter = false;
};
