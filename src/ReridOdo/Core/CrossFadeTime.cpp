#include "ReridOdo/Core/CrossFadeTime.h"

UWORD gCrossFadeTimeInFrames = 0;
