#include "ReridOdo/Core/ReridOdoSceneSafesOrRecallFilter.h"

#include <type_traits>

static_assert(std::is_trivially_copyable<cReridOdoSceneSafesOrRecallFilter>::value,
              "the filter is plain flag bytes, combined byte by byte");

void cReridOdoSceneSafesOrRecallFilter::Or(const cReridOdoSceneSafesOrRecallFilter& other)
{
    UBYTE* flags = reinterpret_cast<UBYTE*>(this);
    const UBYTE* otherFlags = reinterpret_cast<const UBYTE*>(&other);
    for (size_t i = 0; i < sizeof(*this); ++i)
    {
        flags[i] |= otherFlags[i];
    }
}
