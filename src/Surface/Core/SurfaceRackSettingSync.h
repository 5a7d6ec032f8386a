#pragma once

#include "TVNet/Core/NetObject.h"

// A surface object that follows the first parameter of a rack object through a
// synchronised link and hands every value to its driver. Concrete classes call
// Unregister() first in their destructors.
class cSurfaceRackSettingSync : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;

    void EntrypointMessage(cTVNetMessage& message) override;

protected:
    cSurfaceRackSettingSync(const char* name, const char* rackObjectName);

    virtual void ApplySetting(UBYTE setting) = 0;
};
