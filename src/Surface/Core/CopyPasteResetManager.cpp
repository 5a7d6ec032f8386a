#include "Surface/Core/CopyPasteResetManager.h"

cCopyPasteResetManager::cCopyPasteResetManager() : cSeekObject(OBJECT_NAME, NUMBER_OF_PARAMETERS, false, CACHE_SIZE) {}

cCopyPasteResetManager::~cCopyPasteResetManager()
{
    Unregister();
}

void cCopyPasteResetManager::FoundObject(const char*, UWORD, UWORD) {}
