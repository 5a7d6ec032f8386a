#include "Surface/Core/ShowManagement/LibraryFileManager.h"

cLibraryFileManager::cLibraryFileManager() : cNetObject(OBJECT_NAME, 0) {}

cLibraryFileManager::~cLibraryFileManager()
{
    Unregister();
}
