#pragma once

// The automatic mic mixer.
// Not finished: its settings and storage come with patching.
class cAutoMicMixer
{
};
