#pragma once

#include "QZTCommon/AudioChannelType.h"
#include "QZTCommon/ChannelStripKey.h"
#include "ReridOdo/Core/ParametricEQBand.h"

#include <QVector>

class cProcessingSurfaceVisibilityActuator;
class cChannelMapperDiscovery;
class cPreAmpOptionDiscovery;

// Decides which processing controls of the surface the selected channel offers.
// Not finished: it notes each selection it is told of; the decisions and the
// actuator calls come with the surface hardware controls.
class cProcessingSurfaceVisibilityManager
{
public:
    struct sUpdate
    {
        eAudioChannelType mChannelType;
        eChannelStripType mStripType;
        UBYTE mNumber;
        eParametricEQType mLFBandType;
        eParametricEQType mHFBandType;
    };

    cProcessingSurfaceVisibilityManager(cProcessingSurfaceVisibilityActuator* actuator,
                                        cChannelMapperDiscovery* channelMapper, cPreAmpOptionDiscovery* preAmpOptions)
        : mActuator(actuator), mChannelMapper(channelMapper), mPreAmpOptions(preAmpOptions)
    {
    }

    void UpdateSurfaceControls(eAudioChannelType channelType, eChannelStripType stripType, UBYTE number,
                               eParametricEQType lfBandType, eParametricEQType hfBandType)
    {
        mUpdates.append({channelType, stripType, number, lfBandType, hfBandType});
    }

    const QVector<sUpdate>& GetUpdates() const { return mUpdates; }

private:
    cProcessingSurfaceVisibilityActuator* mActuator;
    cChannelMapperDiscovery* mChannelMapper;
    cPreAmpOptionDiscovery* mPreAmpOptions;
    QVector<sUpdate> mUpdates;
};
