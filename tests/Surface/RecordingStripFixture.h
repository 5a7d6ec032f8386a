#pragma once

#include "QZTCommon/Discovery.h"
#include "QZTCommon/ReridOdoDiscoveryObject.h"
#include "Surface/Core/CX5000ChannelMapperDiscovery.h"
#include "TVNet/Core/Syscall.h"

#include "QuietApplications.h"
#include "RecordingBuilder.h"
#include "RouterFixture.h"
#include "SurfaceTestControls.h"
#include "TraceCapture.h"

#include <memory>

// A rack discovery object named "Rack" with the given mixer configuration,
// the surface's patch mirror and a recording builder, for strips made
// directly: the test reads the links they queue and, through the probe's
// subscriptions, what they announce.
class cRecordingStripFixture
{
public:
    explicit cRecordingStripFixture(const sMixerConfigurationSettings& mixer)
        : mBuilder(new cRecordingBuilder()),
          mRack(std::make_unique<cReridOdoDiscoveryObject>("Test Rack Discovery", "Rack", &mApplication, true, 0))
    {
        SetSystemBuilder(mBuilder);
        cTVNetMessage message(sMixerConfigurationSettings::MESSAGE_LENGTH + 1);
        mixer.PackTVNetMessage(message, 0);
        message.SetDataBufferUBYTE(0, sMixerConfigurationSettings::MESSAGE_LENGTH);
        message.mMethod = cReridOdoDiscoveryObjectBase::P_MIXER_CONFIGURATION;
        mRack->EntrypointMessage(message);
        mMapper = std::make_unique<cCX5000ChannelMapperDiscovery>("Test Channel Mapper Discovery", mRack.get(), nullptr,
                                                                  nullptr, nullptr, nullptr);
        mBuilder->mCommands.clear();
    }

    ~cRecordingStripFixture()
    {
        mMapper.reset();
        mRack.reset();
        cDiscovery::DeleteInstance();
    }

    // A patch table with one entry set; the others carry no source.
    void SendTable(UWORD method, int entries, int entry, sAudioSource source)
    {
        cTVNetMessage message(UWORD(3 * entries));
        for (int index = 0; index < entries; ++index)
        {
            const sAudioSource value = index == entry ? source : sAudioSource(SOURCE_MUTED_CHANNEL, 0);
            message.SetDataBufferUBYTE(UBYTE(value.mSourceType), 3 * index);
            message.SetDataBufferUWORD(value.mSourceNumber, 3 * index + 1);
        }
        message.mMethod = method;
        mMapper->EntrypointMessage(message);
    }

    // What the strip announces on these parameters reaches the probe.
    void Watch(const cNetObject& strip, std::initializer_list<int> parameters)
    {
        for (int parameter : parameters)
        {
            mProbe.Subscribe(strip, UWORD(parameter), false);
        }
        mRouter.DeliverPending();
    }

    // A message from the rack's side to the strip's parameter.
    void Tell(cNetObject& strip, UWORD method, const QByteArray& data)
    {
        cTVNetMessage message(UWORD(data.size()));
        for (int i = 0; i < data.size(); ++i)
        {
            message.SetDataBufferUBYTE(UBYTE(data[i]), i);
        }
        message.mMethod = method;
        strip.EntrypointMessage(message);
    }

    QVector<QByteArray> Announced(UWORD parameter)
    {
        mRouter.DeliverPending();
        return mProbe.Received(parameter);
    }

    cTraceCapture mTraces;
    cRouterFixture mRouter;
    cRecordingBuilder* mBuilder;
    cQuietMixRackApplication mApplication;
    std::unique_ptr<cReridOdoDiscoveryObject> mRack;
    std::unique_ptr<cCX5000ChannelMapperDiscovery> mMapper;
    cTestControl mProbe{"Strip Probe", 1};
};
