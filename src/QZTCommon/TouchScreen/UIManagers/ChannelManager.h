#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "QZTCommon/InputConfigurationSettings.h"
#include "QZTCommon/MixerConfigurationSettings.h"

#include <QList>

class cActiveInputChannelManager;
class cAudioSendReceivePointManager;
class cChannel;

// Creates and owns every channel of the touch screen, pairs those that can be
// stereo and finds channels by strip key, type and neighbour. The set of
// channels never changes; configurations only re-target them. GUI thread only.
class cChannelManager
{
public:
    static constexpr int NUMBER_OF_INPUTS = 128;
    static constexpr int NUMBER_OF_MIXES = 64;
    static constexpr int NUMBER_OF_FX_RETURNS = 32;
    static constexpr int NUMBER_OF_DCAS = 24;
    static constexpr int NUMBER_OF_MUTE_GROUPS = 8;
    static constexpr int NUMBER_OF_MONITORS = 3;
    static constexpr int NUMBER_OF_MIDI_STRIPS = 32;

    cChannelManager(cAudioSendReceivePointManager* pointManager, cActiveInputChannelManager* activeInputManager,
                    const sMixerConfigurationSettings& mixer, const sInputConfigurationSettings& input);
    virtual ~cChannelManager();

    void NewMixerConfiguration(const sMixerConfigurationSettings& mixer, const sInputConfigurationSettings& input,
                               bool loading);
    void NewInputConfiguration(const sInputConfigurationSettings& input);
    // The model now stands for another rack: every channel follows it, so
    // its engine links move there.
    void RackChanged(const sMixerConfigurationSettings& mixer, const sInputConfigurationSettings& input);

    cChannel* GetChannel(eChannelStripType type, UBYTE number) const;
    cChannel* GetChannel(eChannelStripType type, UBYTE number, const sMixerConfigurationSettings& mixer) const;
    cChannel* GetChannel(sChannelStripKey key, const sMixerConfigurationSettings& mixer) const;
    QList<cChannel*> GetChannels(eChannelStripType type) const;
    QList<cChannel*> GetChannels(const QList<sChannelStripKey>& keys) const;

    QList<cChannel*> GetVisibleInputChannels() const { return GetVisibleChannels(mInputChannels); }
    QList<cChannel*> GetVisibleMixOutputChannels() const { return GetVisibleChannels(mMixChannels); }
    QList<cChannel*> GetVisibleFXReturnChannels() const { return GetVisibleChannels(mFXReturnChannels); }
    QList<cChannel*> GetVisibleFXSendChannels() const;
    QList<cChannel*> GetVisibleMonitorChannels() const { return mVisibleMonitorChannels; }
    static QList<cChannel*> GetVisibleChannels(const QList<cChannel*>& channels);
    static QList<cChannel*> GetVisibleChannels(const QList<cChannel*>& channels, UBYTE count, eChannelStripType type);

    const QList<cChannel*>& GetAllInputChannels() const { return mInputChannels; }
    const QList<cChannel*>& GetAllMixOutputChannels() const { return mMixChannels; }
    const QList<cChannel*>& GetAllFXReturnChannels() const { return mFXReturnChannels; }
    const QList<cChannel*>& GetDCAChannels() const { return mDCAChannels; }
    const QList<cChannel*>& GetMuteGroupChannels() const { return mMuteGroupChannels; }
    const QList<cChannel*>& GetMonitorChannels() const { return mMonitorChannels; }
    const QList<cChannel*>& GetMIDIStripChannels() const { return mMIDIStripChannels; }
    QList<cChannel*> GetAllFXSendChannels() const;
    static QList<cChannel*> GetAllChannels(const QList<cChannel*>& channels) { return channels; }
    static void FilterChannelsByType(QList<cChannel*>& channels, eChannelStripType type);

    cChannel* GetPreviousChannel(cChannel* channel) const;
    cChannel* GetNextChannel(cChannel* channel) const;

    static void PairChannels(const QList<cChannel*>& channels, const sMixerConfigurationSettings& mixer,
                             const sInputConfigurationSettings& input);

    const sMixerConfigurationSettings& GetMixerConfiguration() const { return mMixerConfiguration; }

private:
    QList<cChannel*> CreateChannels(int kind, int first, int count, bool deferSync);
    static cChannel* At(const QList<cChannel*>& channels, int index);

    QList<cChannel*> mInputChannels;
    QList<cChannel*> mMixChannels;
    QList<cChannel*> mFXReturnChannels;
    QList<cChannel*> mDCAChannels;
    QList<cChannel*> mMuteGroupChannels;
    QList<cChannel*> mVisibleMonitorChannels;
    QList<cChannel*> mMonitorChannels;
    QList<cChannel*> mMIDIStripChannels;
    cAudioSendReceivePointManager* const mPointManager;
    cActiveInputChannelManager* const mActiveInputManager;
    sMixerConfigurationSettings mMixerConfiguration;
    sInputConfigurationSettings mInputConfiguration;
};
