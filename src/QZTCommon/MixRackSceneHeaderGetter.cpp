#include "QZTCommon/MixRackSceneHeaderGetter.h"

cMixRackSceneHeaderGetter::cMixRackSceneHeaderGetter(const char* name, const char* namePrefix)
    : cSeekObject(name, 0, false, 0), mNamePrefix(namePrefix ? namePrefix : "")
{
}

void cMixRackSceneHeaderGetter::FoundObject(const char*, UWORD, UWORD) {}
