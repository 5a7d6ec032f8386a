#pragma once

#include "TVNet/Core/NetObject.h"

// Keeps the user's names of the rack's I/O ports.
// Not finished: registers under its name; the names and their storage come with
// the option cards.
class cReridOdoIOCustomNameManager : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 0;

    explicit cReridOdoIOCustomNameManager(const char* name);
    ~cReridOdoIOCustomNameManager() override;
};
