#pragma once

// One FX slot on its FX DSP.
// Not finished: the slot, its storage and its DSP set-up come with the effects.
class cFXManagerDriver
{
};
