#pragma once

#include <memory>

class cRotaryImages;

// The UI-manager holder's maker of its image caches: loads the fixed bitmaps
// on first use and gives a new, empty rotary cache for the current scale.
std::shared_ptr<cRotaryImages> MakeTouchScreenImageCaches();
