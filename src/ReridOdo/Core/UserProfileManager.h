#pragma once

// The rack's user profiles.
//
// Not finished: it keeps the reset request of the jumper only; the profiles
// come with the users.
class cUserProfileManager
{
public:
    explicit cUserProfileManager(bool resetProfiles) : mResetProfiles(resetProfiles) {}
    virtual ~cUserProfileManager() = default;

    bool GetResetProfiles() const { return mResetProfiles; }

private:
    bool mResetProfiles;
};
