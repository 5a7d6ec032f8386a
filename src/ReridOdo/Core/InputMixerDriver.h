#pragma once

// Mixes the inputs into the buses.
// Not finished: the mix, its storage and its assignments come with the mixers.
class cInputMixerDriver
{
};
