#pragma once

#include "QZTCommon/USBAudioTypes.h"
#include "TVNet/Core/NetObject.h"

#include <QMetaType>
#include <QObject>
#include <QString>
#include <atomic>

class cUSBAudioManagerForm;

Q_DECLARE_METATYPE(eUSBAudioState)
Q_DECLARE_METATYPE(eUSBAudioPlaybackFolder)
Q_DECLARE_METATYPE(eUSBAudioPlaybackMode)

// The USB audio page's partner on the object network: turns the surface's
// "Surface USB Audio Manager" state, lists, times and positions into page
// calls, sends the page's transport commands, and sequences a change of
// track (load 400 ms after the last selection; while playing: stop, load,
// play). Whatever happens, the page's controls are unlocked at the latest
// 2 s after a state change.
class cUSBAudioTouchScreenNetObject : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 15;
    static constexpr UWORD NO_TRACK = 0xFFFF;
    static constexpr UWORD SELECTION_DELAY_TICKS = 20;
    static constexpr UWORD UNLOCK_DELAY_TICKS = 100;

    cUSBAudioTouchScreenNetObject(cUSBAudioManagerForm* page, const char* name);
    ~cUSBAudioTouchScreenNetObject() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void ActionTick() override;

    // The page's commands; GUI thread.
    void FormatButtonPressed();
    void SetPlaybackMode(eUSBAudioPlaybackMode mode);
    void RecordButtonPressed();
    void StopButtonPressed();
    void PlayPauseButtonPressed();
    void SelectedItemChanged(UWORD index, eUSBAudioPlaybackFolder folder, bool play);
    void PlaybackSeekSliderMoved(float fraction);

    eUSBAudioState GetCurrentState() const { return mCurrentState; }
    eUSBAudioState GetRequestedState() const { return mRequestedState; }
    UWORD GetSelectedTrackIndex() const { return mSelectedTrackIndex; }

signals:
    void PlaybackModeInitSignal(eUSBAudioPlaybackMode mode);
    void PlayListItemSignal(QString name);
    void RecListItemSignal(QString name);
    void TotalTrackTimeSignal(UWORD seconds);
    void TimeElapsedSignal(UWORD seconds);
    void TimeRemainingSignal(UWORD seconds);
    void SampleRateAndBitDepthSignal(ULONG sampleRate, UWORD bitDepth);
    void PlaybackPosSignal(float Pos);
    void ArmedTrackTitleSignal(QString title);
    void FormatPercentElapsedSignal(UBYTE percent);
    void DiskFullSignal(bool full);
    void UpdateCurrentFileList(eUSBAudioPlaybackFolder folder, UWORD index);
    void NewAudioState(eUSBAudioState state);
    void ProcessSelectedTrack();
    void ForceUnlockControls();

private slots:
    void ProcessAudioState(eUSBAudioState state);
    void ProcessSelectedTrackSlot();
    void ForceUnlockControlsForCurrentAudioState();

private:
    void ConnectSignals();
    void CreateStaticAssignments();
    // The page's state call, with unlock where it takes one.
    void ShowState(eUSBAudioState state, bool unlock);
    void SendToSelf(UWORD method, const QByteArray& data);
    void SendTransport(UBYTE transport);
    void SendStopMessage();
    void SendPlayMessage();
    void SetTrackInBackend(UWORD index, eUSBAudioPlaybackFolder folder);
    bool SelectionIsLoaded() const;
    void PlaybackFile(const cTVNetMessage& message);
    void PlaybackPosition(const cTVNetMessage& message);
    void RecordPosition(const cTVNetMessage& message);
    void ArmedRecording(const cTVNetMessage& message);

    cUSBAudioManagerForm* mPage;

    // GUI thread.
    eUSBAudioState mCurrentState = USB_AUDIO_NO_DRIVE;
    eUSBAudioState mRequestedState = USB_AUDIO_NO_FILE_SET;
    UWORD mSelectedTrackIndex = NO_TRACK;
    eUSBAudioPlaybackFolder mSelectedFolder = USB_AUDIO_PLAY_FOLDER;
    eUSBAudioPlaybackMode mPlaybackMode = PLAY_SINGLE_MODE;
    bool mPlayAfterSelection = false;
    bool mSetTrackAtStop = false;

    // Written by messages on the dispatcher thread, read by the page's commands.
    std::atomic<UWORD> mPlayerTrackIndex{NO_TRACK};
    std::atomic<eUSBAudioPlaybackFolder> mPlayerFolder{USB_AUDIO_PLAY_FOLDER};
    std::atomic<ULONG> mTrackLength{0};

    // Dispatcher thread.
    ULONG mPlaybackTimeBase = 96000;
    ULONG mRecordSampleRate = 96000;
    UWORD mLastElapsedSeconds = 0;
    UWORD mRecordCapacitySeconds = 0;
    bool mDiskFull = false;

    // Set on the GUI thread, counted down by the dispatcher thread's ticks.
    std::atomic<UWORD> mSelectionDelay{0};
    std::atomic<UWORD> mUnlockDelay{0};
};
