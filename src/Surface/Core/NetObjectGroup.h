#pragma once

#include "TVNet/Core/NetObject.h"

#include <memory>
#include <vector>

// Bare named objects that a driver registers for its channels or states, so
// peers can find them by name before their own behaviour exists. Deleting the
// group unregisters them in reverse order.
class cNetObjectGroup
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;

    cNetObjectGroup() = default;
    ~cNetObjectGroup();

    cNetObjectGroup(const cNetObjectGroup&) = delete;
    cNetObjectGroup& operator=(const cNetObjectGroup&) = delete;

    void Add(const char* name);
    // One object per number, 1 to count, named by the format.
    void AddNumbered(const char* nameFormat, UWORD count);

    int GetCount() const { return int(mObjects.size()); }

private:
    std::vector<std::unique_ptr<cNetObject>> mObjects;
};
