#pragma once

// Mixes the FX returns into the buses.
// Not finished: comes with the mixers.
class cFXMixerDriver
{
};
