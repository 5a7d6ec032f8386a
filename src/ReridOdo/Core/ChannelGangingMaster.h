#pragma once

// The channel gangs.
// Not finished: the gangs, their storage and their links come with the mixers.
class cChannelGangingMaster
{
public:
    void SetPreventGangLinking(bool prevent) { mPreventGangLinking = prevent; }
    bool GetPreventGangLinking() const { return mPreventGangLinking; }

private:
    bool mPreventGangLinking = false;
};
