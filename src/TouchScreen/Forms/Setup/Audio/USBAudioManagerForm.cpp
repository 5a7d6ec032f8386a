#include "TouchScreen/Forms/Setup/Audio/USBAudioManagerForm.h"

cUSBAudioManagerForm::cUSBAudioManagerForm(QWidget* parent) : QWidget(parent) {}

void cUSBAudioManagerForm::RecordState(const char* state, bool unlock)
{
    Record(QString("%1(%2)").arg(QLatin1String(state), unlock ? "true" : "false"));
}

void cUSBAudioManagerForm::NoKeyState()
{
    Record("NoKeyState()");
}

void cUSBAudioManagerForm::KeyIncompatibleState()
{
    Record("KeyIncompatibleState()");
}

void cUSBAudioManagerForm::CheckingFileSystemState()
{
    Record("CheckingFileSystemState()");
}

void cUSBAudioManagerForm::InvalidFileSystemState()
{
    Record("InvalidFileSystemState()");
}

void cUSBAudioManagerForm::BuildingRecFolderState()
{
    Record("BuildingRecFolderState()");
}

void cUSBAudioManagerForm::BuildingPlayFolderState()
{
    Record("BuildingPlayFolderState()");
}

void cUSBAudioManagerForm::ChangingFolderState()
{
    Record("ChangingFolderState()");
}

void cUSBAudioManagerForm::NoPlaybackFileSetState(bool unlock)
{
    RecordState("NoPlaybackFileSetState", unlock);
}

void cUSBAudioManagerForm::InvalidFileState()
{
    Record("InvalidFileState()");
}

void cUSBAudioManagerForm::StoppedState(bool unlock)
{
    RecordState("StoppedState", unlock);
}

void cUSBAudioManagerForm::PausedState(bool unlock)
{
    RecordState("PausedState", unlock);
}

void cUSBAudioManagerForm::PlayingState(bool unlock)
{
    RecordState("PlayingState", unlock);
}

void cUSBAudioManagerForm::RecordArmingState()
{
    Record("RecordArmingState()");
}

void cUSBAudioManagerForm::RecordingArmedState(bool unlock)
{
    RecordState("RecordingArmedState", unlock);
}

void cUSBAudioManagerForm::RecordingState(bool unlock)
{
    RecordState("RecordingState", unlock);
}

void cUSBAudioManagerForm::FormattingState()
{
    Record("FormattingState()");
}

void cUSBAudioManagerForm::ResettingState()
{
    Record("ResettingState()");
}

void cUSBAudioManagerForm::SetTimeRemainingLabelVisible(bool visible)
{
    RecordState("SetTimeRemainingLabelVisible", visible);
}

void cUSBAudioManagerForm::SetPausedLabelVisible(bool visible)
{
    RecordState("SetPausedLabelVisible", visible);
}

void cUSBAudioManagerForm::SetArmedLabelVisible(bool visible)
{
    RecordState("SetArmedLabelVisible", visible);
}

void cUSBAudioManagerForm::SetFormatLabelsVisible(bool visible)
{
    RecordState("SetFormatLabelsVisible", visible);
}

void cUSBAudioManagerForm::PlaybackModeInitSlot(eUSBAudioPlaybackMode mode)
{
    Record(QString("PlaybackModeInitSlot(%1)").arg(int(mode)));
}

void cUSBAudioManagerForm::AddFileToPlayList(QString name)
{
    Record(QString("AddFileToPlayList(%1)").arg(name));
}

void cUSBAudioManagerForm::AddFileToRecList(QString name)
{
    Record(QString("AddFileToRecList(%1)").arg(name));
}

void cUSBAudioManagerForm::TotalTrackTimeSlot(UWORD seconds)
{
    Record(QString("TotalTrackTimeSlot(%1)").arg(seconds));
}

void cUSBAudioManagerForm::TimeElapsedSlot(UWORD seconds)
{
    Record(QString("TimeElapsedSlot(%1)").arg(seconds));
}

void cUSBAudioManagerForm::TimeRemainingSlot(UWORD seconds)
{
    Record(QString("TimeRemainingSlot(%1)").arg(seconds));
}

void cUSBAudioManagerForm::SampleRateAndBitDepthSlot(ULONG sampleRate, UWORD bitDepth)
{
    Record(QString("SampleRateAndBitDepthSlot(%1, %2)").arg(sampleRate).arg(bitDepth));
}

void cUSBAudioManagerForm::PlaybackSeekPosUpdate(float position)
{
    Record(QString("PlaybackSeekPosUpdate(%1)").arg(double(position)));
}

void cUSBAudioManagerForm::SetTrackTitleText(QString title)
{
    Record(QString("SetTrackTitleText(%1)").arg(title));
}

void cUSBAudioManagerForm::SetFormatPercentElapsed(UBYTE percent)
{
    Record(QString("SetFormatPercentElapsed(%1)").arg(percent));
}

void cUSBAudioManagerForm::DiskFull(bool full)
{
    RecordState("DiskFull", full);
}

void cUSBAudioManagerForm::UpdateCurrentFileListSlot(eUSBAudioPlaybackFolder folder, UWORD index)
{
    Record(QString("UpdateCurrentFileListSlot(%1, %2)").arg(int(folder)).arg(index));
}
