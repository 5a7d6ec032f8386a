#pragma once

#include "TVNet/Core/TVNetTypes.h"

// The scene cross-fade time in 20 ms frames: set by a scene recall, read by the
// status handlers while the recall is applied, cleared by a scene update.
extern UWORD gCrossFadeTimeInFrames;
