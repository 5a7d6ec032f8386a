#pragma once

#include "TVNet/Core/NetObject.h"

// Holds the remote controller managers.
// Not finished: registers under its name; the managers and their storage come
// with the remote controllers.
class cIPCtlrReridOdoManagerHolder : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 0;

    explicit cIPCtlrReridOdoManagerHolder(const char* name);
    ~cIPCtlrReridOdoManagerHolder() override;

    void SetLocalDeviceLinking(bool linking) { mLocalDeviceLinking = linking; }
    bool GetLocalDeviceLinking() const { return mLocalDeviceLinking; }

private:
    bool mLocalDeviceLinking = true;
};
