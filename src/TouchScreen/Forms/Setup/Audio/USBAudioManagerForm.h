#pragma once

#include "QZTCommon/USBAudioTypes.h"

#include <QStringList>
#include <QWidget>

// The USB audio page: plays WAV files from a USB key on the surface and
// records onto it.
// Not finished: only the calls its network partner makes, each kept in
// GetCalls() as it would change the page ("StoppedState(true)"); the
// controls, lists and labels come with the audio set-up pages.
class cUSBAudioManagerForm : public QWidget
{
    Q_OBJECT

public:
    explicit cUSBAudioManagerForm(QWidget* parent = nullptr);

    const QStringList& GetCalls() const { return mCalls; }
    void ClearCalls() { mCalls.clear(); }

    void NoKeyState();
    void KeyIncompatibleState();
    void CheckingFileSystemState();
    void InvalidFileSystemState();
    void BuildingRecFolderState();
    void BuildingPlayFolderState();
    void ChangingFolderState();
    void NoPlaybackFileSetState(bool unlock);
    void InvalidFileState();
    void StoppedState(bool unlock);
    void PausedState(bool unlock);
    void PlayingState(bool unlock);
    void RecordArmingState();
    void RecordingArmedState(bool unlock);
    void RecordingState(bool unlock);
    void FormattingState();
    void ResettingState();

    void SetTimeRemainingLabelVisible(bool visible);
    void SetPausedLabelVisible(bool visible);
    void SetArmedLabelVisible(bool visible);
    void SetFormatLabelsVisible(bool visible);

public slots:
    void PlaybackModeInitSlot(eUSBAudioPlaybackMode mode);
    void AddFileToPlayList(QString name);
    void AddFileToRecList(QString name);
    void TotalTrackTimeSlot(UWORD seconds);
    void TimeElapsedSlot(UWORD seconds);
    void TimeRemainingSlot(UWORD seconds);
    void SampleRateAndBitDepthSlot(ULONG sampleRate, UWORD bitDepth);
    void PlaybackSeekPosUpdate(float position);
    void SetTrackTitleText(QString title);
    void SetFormatPercentElapsed(UBYTE percent);
    void DiskFull(bool full);
    void UpdateCurrentFileListSlot(eUSBAudioPlaybackFolder folder, UWORD index);

private:
    void Record(const QString& call) { mCalls.append(call); }
    void RecordState(const char* state, bool unlock);

    QStringList mCalls;
};
