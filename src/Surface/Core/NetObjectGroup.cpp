#include "Surface/Core/NetObjectGroup.h"

#include <cstdio>

cNetObjectGroup::~cNetObjectGroup()
{
    while (!mObjects.empty())
    {
        mObjects.back()->Unregister();
        mObjects.pop_back();
    }
}

void cNetObjectGroup::Add(const char* name)
{
    mObjects.push_back(std::make_unique<cNetObject>(name, NUMBER_OF_PARAMETERS));
}

void cNetObjectGroup::AddNumbered(const char* nameFormat, UWORD count)
{
    for (int number = 1; number <= count; ++number)
    {
        char name[MAX_OBJECT_NAME_LENGTH + 1];
        std::snprintf(name, sizeof(name), nameFormat, number);
        Add(name);
    }
}
