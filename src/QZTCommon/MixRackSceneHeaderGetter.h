#pragma once

#include "TVNet/Core/SeekObject.h"

#include <string>

// Fetches the rack's scene headers and keeps them for the scene lists.
// Not finished: fetches nothing until the scene lists ask for headers; it only
// knows which rack's objects it would seek.
class cMixRackSceneHeaderGetter : public cSeekObject
{
public:
    cMixRackSceneHeaderGetter(const char* name, const char* namePrefix);

    void FoundObject(const char* path, UWORD connectionId, UWORD handle) override;

    const std::string& GetNamePrefix() const { return mNamePrefix; }

private:
    std::string mNamePrefix;
};
