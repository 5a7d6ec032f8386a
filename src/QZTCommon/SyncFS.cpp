#include "QZTCommon/SyncFS.h"

void SyncFS() {}
