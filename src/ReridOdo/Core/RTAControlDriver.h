#pragma once

#include "TVNet/Core/AudioDriver.h"
#include "TVNet/Core/TVNetTypes.h"

class cChannelMapper;
class cFPGAMonitorProc;
class cNonVolatileStorageManager;
class cRTAControlNetObject;
class cRTAMeterDataProcessor;

// Owns the two real-time analysers' network object and hands the audio core's
// configuration, filter and suppression changes on to it.
class cRTAControlDriver : public cAudioDriver
{
public:
    cRTAControlDriver(const char* name, cChannelMapper* channelMapper, cNonVolatileStorageManager& storage);
    ~cRTAControlDriver() override;

    // The band filters of both analysers, written into the monitor processor
    // before the driver exists.
    static void InitaliseAllRTA(cFPGAMonitorProc* monitor);
    static void InitaliseWithErrFeedbackRTA(cFPGAMonitorProc* monitor, UBYTE base);
    static void InitaliseMonoRTA(cFPGAMonitorProc* monitor, UBYTE base);
    static void InitaliseLegacyStereoRTA(cFPGAMonitorProc* monitor, UBYTE first);

    void Reset();
    void SetRecallFilter(bool filter);
    void NewMixerConfiguration();
    void NewInputStereoConfiguration();
    void SetEditorSuppressionActive(bool active);
    bool GetEditorSuppressionActive() const;

    cRTAMeterDataProcessor* GetRTAMeterDataProcessor() const;
    cRTAControlNetObject* GetRTAControlNetObject() const { return mRTAControlNetObject; }

private:
    // The audio object, with its own type.
    cRTAControlNetObject* mRTAControlNetObject;
};
