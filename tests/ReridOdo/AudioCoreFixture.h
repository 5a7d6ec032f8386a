#pragma once

#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/InputConfigurationSettings.h"
#include "QZTCommon/MixerConfigurationSettings.h"
#include "ReridOdo/Core/AudioCoreRX.h"
#include "ReridOdo/Core/KRIdentification.h"

#include <QString>
#include <memory>

// The rack's audio core built in-process over a storage image, in the rack's
// order: the identification's blocks first, then the audio core's. A registry
// router (cRouterFixture) must outlive it.
class cAudioCoreFixture
{
public:
    static constexpr long long IMAGE_SIZE = 0x200000;

    // The DSP manager, when given, must outlive the fixture.
    explicit cAudioCoreFixture(const QString& imagePath, long long imageSize = IMAGE_SIZE,
                               cDSPManager* dspManager = nullptr)
        : mStorage(new cNonVolatileStorageManager(imagePath, imageSize, false, true)),
          mIdentification(new cKRIdentification(nullptr, *mStorage))
    {
        gKRIdentification = mIdentification.get();
        cQSnakeStatusManager* slotManagers[3] = {};
        mCore.reset(new cAudioCoreRX(nullptr, dspManager, *mStorage, mUpdateFilter, nullptr, nullptr, slotManagers,
                                     false, nullptr));
        mIdentification->SetACDM(mCore.get());
    }

    ~cAudioCoreFixture()
    {
        mIdentification->SetACDM(nullptr);
        mCore.reset();
        gKRIdentification = nullptr;
    }

    // Configuration changes reach the core as the identification's own requests.
    void SendMixerConfiguration(const sMixerConfigurationSettings& settings)
    {
        cTVNetMessage message;
        message.SetLength(sMixerConfigurationSettings::MESSAGE_LENGTH + 1);
        settings.PackTVNetMessage(message, 0);
        mIdentification->SetMixerConfiguration(message, true);
    }

    void SendInputStereoConfiguration(const sIPStereoConfigurationData& data)
    {
        sInputConfigurationSettings settings;
        settings.mIPStereoConfigurationData = data;
        cTVNetMessage message;
        message.SetLength(settings.GetTVNetMessageLength() + 1);
        settings.PackTVNetMessage(message, 0);
        mIdentification->SetInputStereoConfiguration(message, true);
    }

    cAudioCoreFixture(const cAudioCoreFixture&) = delete;
    cAudioCoreFixture& operator=(const cAudioCoreFixture&) = delete;

    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cKRIdentification> mIdentification;
    cReridOdoSceneSafesOrRecallFilter mUpdateFilter;
    std::unique_ptr<cAudioCoreRX> mCore;
};
