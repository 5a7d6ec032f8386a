#pragma once

#include "QZTCommon/AudioChannelType.h"
#include "QZTCommon/ChannelStripKey.h"
#include "QZTCommon/Users/UserPermissions.h"
#include "ReridOdo/Core/ParametricEQBand.h"

#include <functional>
#include <utility>

class cProcessingSurfaceVisibilityActuatorInterface;
class cChannelMapperDiscovery;
class cPreAmpOptionDiscovery;

// Decides which of the processing section's controls the selected channel
// offers: by its strip type, its LF and HF band types, whether its source has
// a mic preamp or a trim, and the current user's permissions. It keeps no
// state: every update decides everything afresh.
class cProcessingSurfaceVisibilityManager
{
public:
    // Whether the current user holds a permission; without one the user holds none.
    using tPermissionCheck = std::function<bool(eUserPermissions)>;

    cProcessingSurfaceVisibilityManager(cProcessingSurfaceVisibilityActuatorInterface* actuator,
                                        cChannelMapperDiscovery* channelMapper, cPreAmpOptionDiscovery* preAmpOptions);

    void SetPermissionCheck(tPermissionCheck check) { mPermissionCheck = std::move(check); }

    void UpdateSurfaceControls(eAudioChannelType channelType, eChannelStripType stripType, UBYTE channelNumber,
                               eParametricEQType lfType, eParametricEQType hfType);
    bool CurrentChannelHasEQPermission(eChannelStripType stripType) const;

private:
    bool HasPermission(eUserPermissions permission) const;
    void UpdateEQ(eChannelStripType stripType, eParametricEQType lfType, eParametricEQType hfType);
    void EnablePreAmps(bool micPre, bool trim);
    void EnableFilters(bool enable);

    cProcessingSurfaceVisibilityActuatorInterface* mActuator;
    cChannelMapperDiscovery* mChannelMapper;
    cPreAmpOptionDiscovery* mPreAmpOptions;
    tPermissionCheck mPermissionCheck;
};
