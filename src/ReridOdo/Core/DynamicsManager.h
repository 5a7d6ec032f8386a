#pragma once

#include "QZTCommon/ReridOdo/ReridOdoSceneSafesOrRecallFilter.h"
#include "TVNet/Core/NetObject.h"

class cChannelMapper;
class cDynamicsUnit;
class cFPGADynProc;
class cNonVolatileStorageManager;
struct sAudioSource;

// "Dynamics Manager": the pool of 64 insertable dynamics units. Units 2k and
// 2k + 1 are partners; the pool runs a pair linked in stereo when the channel
// mapper patches the two halves of one stereo insert into them.
class cDynamicsManager : public cNetObject
{
public:
    static constexpr int NUMBER_OF_UNITS = 64;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;
    static constexpr UWORD PATCH_CHANGED_PARAMETER = PARAMETER_BASE;
    static constexpr UWORD CHANNEL_MAPPER_DYNAMICS_PATCH = 0x1158;

    // mapper may be none: every pair then runs mono.
    cDynamicsManager(cFPGADynProc* processor, cChannelMapper* mapper, cNonVolatileStorageManager& storage);
    ~cDynamicsManager() override;

    void EntrypointMessage(cTVNetMessage& message) override;

    void ValidateStereoStatus();
    void NewInputStereoConfiguration() { ValidateStereoStatus(); }
    void NewMixerConfiguration() { ValidateStereoStatus(); }
    void SetRecallFilter(const sDynamicsProcessorsSceneSafeRecallFilter& filter);

    // unit below NUMBER_OF_UNITS, else none.
    cDynamicsUnit* GetUnit(int unit) const;

private:
    static constexpr const char* NAME = "Dynamics Manager";
    static constexpr int NUMBER_OF_BUSES = 64;

    bool IsPairStereo(const sAudioSource& left, const sAudioSource& right) const;

    cChannelMapper* mMapper;
    cDynamicsUnit* mUnits[NUMBER_OF_UNITS] = {};
};
