#pragma once

// Mixes the buses into the matrices.
// Not finished: comes with the mixers.
class cMixMixerDriver
{
};
