#pragma once

#include "TVNet/Core/NetObject.h"

// The scene safes of the rack.
// Not finished: registers under its name; the safes and their storage come with
// the scenes.
class cSceneSafeManager : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 0;

    explicit cSceneSafeManager(const char* name);
    ~cSceneSafeManager() override;
};
