#pragma once

#include "QZTCommon/ReridOdo/ReridOdoSceneSafesOrRecallFilter.h"
#include "TVNet/Core/TVNetTypes.h"

#include <map>

// The user roles of the rack.
// Not finished: its roles and storage come with the scenes; until then it
// holds the role profiles' recall filters it is given and counts the
// configuration changes.
class cRoleManager
{
public:
    // The recall filter of role profile roleID; none for a role without one.
    const cReridOdoSceneSafesOrRecallFilter* GetRoleProfileRecallFilter(UBYTE roleID) const
    {
        const auto found = mRoleProfileRecallFilters.find(roleID);
        return found == mRoleProfileRecallFilters.end() ? nullptr : &found->second;
    }
    void SetRoleProfileRecallFilter(UBYTE roleID, const cReridOdoSceneSafesOrRecallFilter& filter)
    {
        mRoleProfileRecallFilters[roleID] = filter;
    }
    void NewMixerConfiguration() { ++mMixerConfigurationChanges; }
    int GetMixerConfigurationChanges() const { return mMixerConfigurationChanges; }

private:
    std::map<UBYTE, cReridOdoSceneSafesOrRecallFilter> mRoleProfileRecallFilters;
    int mMixerConfigurationChanges = 0;
};
