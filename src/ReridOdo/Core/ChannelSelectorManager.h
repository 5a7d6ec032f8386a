#pragma once

#include "TVNet/Core/NetObject.h"

// Hands each control surface that asks the number of the channel selector it
// is to link its controls to.
//
// Not finished: the selectors themselves come with channel selection, so every
// surface is told that none is free (8) and links none; the selectors' share
// of configuration and expander changes comes with them.
class cChannelSelectorManager : public cNetObject
{
public:
    static constexpr UBYTE NO_SELECTOR_FREE = 8;

    cChannelSelectorManager();
    ~cChannelSelectorManager() override;

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;
};
