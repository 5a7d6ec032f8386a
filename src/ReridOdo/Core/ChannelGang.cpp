#include "ReridOdo/Core/ChannelGang.h"

#include <algorithm>
#include <cstring>

void sChannelGang::Reset()
{
    mStripType = 0;
    std::fill(mMembers, mMembers + NUMBER_OF_MEMBERS, EMPTY);
    std::fill(Attributes(), Attributes() + NUMBER_OF_ATTRIBUTES, UBYTE(0));
    mAttributes.mFader = 1;
    mAttributes.mMute = 1;
    std::fill(mPadding, mPadding + sizeof(mPadding), UBYTE(0));
}

bool sChannelGang::SameAs(const sChannelGang& other) const
{
    return mStripType == other.mStripType && std::memcmp(mMembers, other.mMembers, sizeof(mMembers)) == 0 &&
           std::memcmp(Attributes(), other.Attributes(), NUMBER_OF_ATTRIBUTES) == 0;
}
