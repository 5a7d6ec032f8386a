#include "QZTCommon/CrossFadeTime.h"

UWORD gCrossFadeTimeInFrames = 0;
