#pragma once

// Remembers which show the rack last recalled.
//
// Not finished: it exists only; the record comes with the shows.
class cLastShowRecalledManager
{
public:
    cLastShowRecalledManager() = default;
    virtual ~cLastShowRecalledManager() = default;
};
