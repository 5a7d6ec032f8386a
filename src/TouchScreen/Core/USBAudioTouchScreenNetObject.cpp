#include "TouchScreen/Core/USBAudioTouchScreenNetObject.h"

#include "QZTCommon/SurfaceDiscovery.h"
#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"
#include "TouchScreen/Forms/Setup/Audio/USBAudioManagerForm.h"

#include <cstdio>

namespace
{
const char* const SURFACE_USB_AUDIO_MANAGER = "Surface USB Audio Manager";

enum eParameter : UWORD
{
    M_STATE = PARAMETER_BASE + 0,
    M_SET_PLAYBACK_MODE = PARAMETER_BASE + 1,
    M_PLAYBACK_MODE = PARAMETER_BASE + 2,
    M_TRANSPORT = PARAMETER_BASE + 3,
    M_PLAY_LIST_ITEM = PARAMETER_BASE + 4,
    M_RECORD_LIST_ITEM = PARAMETER_BASE + 5,
    M_SELECT_TRACK = PARAMETER_BASE + 6,
    M_SEEK = PARAMETER_BASE + 7,
    M_FORMAT = PARAMETER_BASE + 8,
    M_FORMAT_PROGRESS = PARAMETER_BASE + 9,
    M_TRACK_INFORMATION = PARAMETER_BASE + 10,
    M_PLAYBACK_POSITION = PARAMETER_BASE + 11,
    M_RECORD_POSITION = PARAMETER_BASE + 12,
    M_RECORD_INFORMATION = PARAMETER_BASE + 13,
    M_DISK_FULL = PARAMETER_BASE + 14
};

enum eTransport : UBYTE
{
    TRANSPORT_STOP = 0,
    TRANSPORT_PLAY = 1,
    TRANSPORT_PAUSE = 2,
    TRANSPORT_ARM_RECORDING = 3,
    TRANSPORT_RECORD = 4
};

constexpr int TRACK_INFORMATION_LENGTH = 19;
constexpr int RECORD_INFORMATION_TITLE = 8;
constexpr UWORD RECORD_BIT_DEPTH = 24;

QString ReadText(const cTVNetMessage& message, int offset)
{
    if (message.GetLength() <= offset)
    {
        return QString();
    }
    const char* text = reinterpret_cast<const char*>(message.GetData()) + offset;
    return QString::fromLocal8Bit(text, int(qstrnlen(text, uint(message.GetLength() - offset))));
}
} // namespace

cUSBAudioTouchScreenNetObject::cUSBAudioTouchScreenNetObject(cUSBAudioManagerForm* page, const char* name)
    : QObject(page), cNetObject(name, NUMBER_OF_PARAMETERS, true), mPage(page)
{
    qRegisterMetaType<eUSBAudioState>("eUSBAudioState");
    qRegisterMetaType<eUSBAudioPlaybackFolder>("eUSBAudioPlaybackFolder");
    qRegisterMetaType<eUSBAudioPlaybackMode>("eUSBAudioPlaybackMode");
    ConnectSignals();
    CreateStaticAssignments();
}

cUSBAudioTouchScreenNetObject::~cUSBAudioTouchScreenNetObject()
{
    Unregister();
}

void cUSBAudioTouchScreenNetObject::ConnectSignals()
{
    connect(this, &cUSBAudioTouchScreenNetObject::NewAudioState, this,
            &cUSBAudioTouchScreenNetObject::ProcessAudioState);
    connect(this, &cUSBAudioTouchScreenNetObject::ProcessSelectedTrack, this,
            &cUSBAudioTouchScreenNetObject::ProcessSelectedTrackSlot);
    connect(this, &cUSBAudioTouchScreenNetObject::ForceUnlockControls, this,
            &cUSBAudioTouchScreenNetObject::ForceUnlockControlsForCurrentAudioState);
    if (mPage == nullptr)
    {
        return;
    }
    connect(this, &cUSBAudioTouchScreenNetObject::PlaybackModeInitSignal, mPage,
            &cUSBAudioManagerForm::PlaybackModeInitSlot);
    connect(this, &cUSBAudioTouchScreenNetObject::PlayListItemSignal, mPage, &cUSBAudioManagerForm::AddFileToPlayList);
    connect(this, &cUSBAudioTouchScreenNetObject::RecListItemSignal, mPage, &cUSBAudioManagerForm::AddFileToRecList);
    connect(this, &cUSBAudioTouchScreenNetObject::TotalTrackTimeSignal, mPage,
            &cUSBAudioManagerForm::TotalTrackTimeSlot);
    connect(this, &cUSBAudioTouchScreenNetObject::TimeElapsedSignal, mPage, &cUSBAudioManagerForm::TimeElapsedSlot);
    connect(this, &cUSBAudioTouchScreenNetObject::TimeRemainingSignal, mPage, &cUSBAudioManagerForm::TimeRemainingSlot);
    connect(this, &cUSBAudioTouchScreenNetObject::SampleRateAndBitDepthSignal, mPage,
            &cUSBAudioManagerForm::SampleRateAndBitDepthSlot);
    connect(this, &cUSBAudioTouchScreenNetObject::PlaybackPosSignal, mPage,
            &cUSBAudioManagerForm::PlaybackSeekPosUpdate);
    connect(this, &cUSBAudioTouchScreenNetObject::ArmedTrackTitleSignal, mPage,
            &cUSBAudioManagerForm::SetTrackTitleText);
    connect(this, &cUSBAudioTouchScreenNetObject::FormatPercentElapsedSignal, mPage,
            &cUSBAudioManagerForm::SetFormatPercentElapsed);
    connect(this, &cUSBAudioTouchScreenNetObject::DiskFullSignal, mPage, &cUSBAudioManagerForm::DiskFull);
    connect(this, &cUSBAudioTouchScreenNetObject::UpdateCurrentFileList, mPage,
            &cUSBAudioManagerForm::UpdateCurrentFileListSlot);
}

void cUSBAudioTouchScreenNetObject::CreateStaticAssignments()
{
    char manager[128];
    std::snprintf(manager, sizeof(manager), "%s%s", cSurfaceDiscovery::GetSurfacePrefix(), SURFACE_USB_AUDIO_MANAGER);
    for (UWORD method : {M_SET_PLAYBACK_MODE, M_SELECT_TRACK, M_TRANSPORT, M_SEEK, M_FORMAT})
    {
        QueueLinkCommand(GetName(), method, manager, method, false, false, false);
    }
    for (UWORD method : {M_PLAYBACK_MODE, M_PLAY_LIST_ITEM, M_RECORD_LIST_ITEM, M_TRACK_INFORMATION,
                         M_PLAYBACK_POSITION, M_RECORD_INFORMATION, M_DISK_FULL, M_STATE})
    {
        QueueLinkCommand(manager, method, GetName(), method, false, true, false);
    }
    for (UWORD method : {M_RECORD_POSITION, M_FORMAT_PROGRESS})
    {
        QueueLinkCommand(manager, method, GetName(), method, false, false, false);
    }
}

// Messages, on the dispatcher thread

void cUSBAudioTouchScreenNetObject::EntrypointMessage(cTVNetMessage& message)
{
    const bool hasByte = message.GetLength() >= 1;
    switch (message.mMethod)
    {
    case M_STATE:
        if (!hasByte || message.GetDataBufferUBYTE(0) > USB_AUDIO_RESETTING)
        {
            TRACE_ERROR("USB audio state message refused: %d bytes", message.GetLength());
            return;
        }
        emit NewAudioState(eUSBAudioState(message.GetDataBufferUBYTE(0)));
        return;
    case M_PLAYBACK_MODE:
        if (!hasByte || message.GetDataBufferUBYTE(0) > REPEAT_ALL_MODE)
        {
            TRACE_ERROR("USB audio playback mode message refused: %d bytes", message.GetLength());
            return;
        }
        emit PlaybackModeInitSignal(eUSBAudioPlaybackMode(message.GetDataBufferUBYTE(0)));
        return;
    case M_PLAY_LIST_ITEM:
        emit PlayListItemSignal(ReadText(message, 0));
        return;
    case M_RECORD_LIST_ITEM:
        emit RecListItemSignal(ReadText(message, 0));
        return;
    case M_FORMAT_PROGRESS:
        if (hasByte)
        {
            emit FormatPercentElapsedSignal(message.GetDataBufferUBYTE(0));
        }
        return;
    case M_TRACK_INFORMATION:
        PlaybackFile(message);
        return;
    case M_PLAYBACK_POSITION:
        PlaybackPosition(message);
        return;
    case M_RECORD_POSITION:
        RecordPosition(message);
        return;
    case M_RECORD_INFORMATION:
        ArmedRecording(message);
        return;
    case M_DISK_FULL:
        if (hasByte && (message.GetDataBufferUBYTE(0) != 0) != mDiskFull)
        {
            mDiskFull = !mDiskFull;
            emit DiskFullSignal(mDiskFull);
        }
        return;
    case M_SET_PLAYBACK_MODE:
    case M_TRANSPORT:
    case M_SELECT_TRACK:
    case M_SEEK:
    case M_FORMAT:
        InformOtherObjects(message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cUSBAudioTouchScreenNetObject::PlaybackFile(const cTVNetMessage& message)
{
    if (message.GetLength() < TRACK_INFORMATION_LENGTH || message.GetDataBufferUBYTE(16) > USB_AUDIO_RECORD_FOLDER)
    {
        TRACE_ERROR("USB audio track information refused: %d bytes", message.GetLength());
        return;
    }
    mTrackLength = message.GetDataBufferULONG(0);
    mPlaybackTimeBase = message.GetDataBufferULONG(4);
    const auto folder = eUSBAudioPlaybackFolder(message.GetDataBufferUBYTE(16));
    const UWORD index = message.GetDataBufferUWORD(17);
    mPlayerFolder = folder;
    mPlayerTrackIndex = index;
    // A time base of 0 tells no time.
    if (mPlaybackTimeBase != 0)
    {
        emit TotalTrackTimeSignal(UWORD(mTrackLength / mPlaybackTimeBase));
    }
    emit SampleRateAndBitDepthSignal(message.GetDataBufferULONG(8), message.GetDataBufferUWORD(12));
    emit UpdateCurrentFileList(folder, index);
}

void cUSBAudioTouchScreenNetObject::PlaybackPosition(const cTVNetMessage& message)
{
    if (message.GetLength() < 4)
    {
        TRACE_ERROR("USB audio playback position too short: %d", message.GetLength());
        return;
    }
    const ULONG position = message.GetDataBufferULONG(0);
    if (mPlaybackTimeBase != 0)
    {
        const auto seconds = UWORD(position / mPlaybackTimeBase);
        if (seconds != mLastElapsedSeconds)
        {
            mLastElapsedSeconds = seconds;
            emit TimeElapsedSignal(seconds);
        }
    }
    if (mTrackLength != 0)
    {
        emit PlaybackPosSignal(float(position) / float(mTrackLength));
    }
}

void cUSBAudioTouchScreenNetObject::RecordPosition(const cTVNetMessage& message)
{
    if (message.GetLength() < 4 || mRecordSampleRate == 0)
    {
        return;
    }
    const auto seconds = UWORD(message.GetDataBufferULONG(0) / mRecordSampleRate);
    if (seconds != mLastElapsedSeconds)
    {
        mLastElapsedSeconds = seconds;
        emit TimeElapsedSignal(seconds);
        emit TimeRemainingSignal(UWORD(mRecordCapacitySeconds - seconds));
    }
}

void cUSBAudioTouchScreenNetObject::ArmedRecording(const cTVNetMessage& message)
{
    if (message.GetLength() < RECORD_INFORMATION_TITLE)
    {
        TRACE_ERROR("USB audio record information too short: %d", message.GetLength());
        return;
    }
    mRecordSampleRate = message.GetDataBufferULONG(4);
    if (mRecordSampleRate != 0)
    {
        mRecordCapacitySeconds = UWORD(message.GetDataBufferULONG(0) / mRecordSampleRate);
        emit TimeRemainingSignal(mRecordCapacitySeconds);
    }
    emit ArmedTrackTitleSignal(ReadText(message, RECORD_INFORMATION_TITLE));
    emit SampleRateAndBitDepthSignal(mRecordSampleRate, RECORD_BIT_DEPTH);
}

void cUSBAudioTouchScreenNetObject::ActionTick()
{
    if (mSelectionDelay != 0 && --mSelectionDelay == 0)
    {
        emit ProcessSelectedTrack();
    }
    if (mUnlockDelay != 0 && --mUnlockDelay == 0)
    {
        emit ForceUnlockControls();
    }
}

// Commands, on the GUI thread

void cUSBAudioTouchScreenNetObject::SendToSelf(UWORD method, const QByteArray& data)
{
    cTVNetMessage message(UWORD(data.size()));
    for (int index = 0; index < data.size(); ++index)
    {
        message.SetDataBufferUBYTE(UBYTE(data.at(index)), index);
    }
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    message.mMethod = method;
    cSyscallLocker lock;
    SyscallSendMessage(message);
}

void cUSBAudioTouchScreenNetObject::SendTransport(UBYTE transport)
{
    SendToSelf(M_TRANSPORT, QByteArray(1, char(transport)));
}

void cUSBAudioTouchScreenNetObject::SendStopMessage()
{
    if (mCurrentState != USB_AUDIO_STOPPED)
    {
        SendTransport(TRANSPORT_STOP);
    }
}

void cUSBAudioTouchScreenNetObject::SendPlayMessage()
{
    SendTransport(TRANSPORT_PLAY);
    mPlayAfterSelection = false;
}

void cUSBAudioTouchScreenNetObject::SetTrackInBackend(UWORD index, eUSBAudioPlaybackFolder folder)
{
    if (index == NO_TRACK)
    {
        return;
    }
    QByteArray data(3, '\0');
    data[0] = char(folder);
    data[1] = char(index >> 8);
    data[2] = char(index & 0xFF);
    SendToSelf(M_SELECT_TRACK, data);
}

void cUSBAudioTouchScreenNetObject::FormatButtonPressed()
{
    mRequestedState = USB_AUDIO_NO_FILE_SET;
    SendToSelf(M_FORMAT, QByteArray());
}

void cUSBAudioTouchScreenNetObject::SetPlaybackMode(eUSBAudioPlaybackMode mode)
{
    mPlaybackMode = mode;
    SendToSelf(M_SET_PLAYBACK_MODE, QByteArray(1, char(mode)));
}

void cUSBAudioTouchScreenNetObject::RecordButtonPressed()
{
    mRequestedState = USB_AUDIO_RECORDING_ARMED;
    switch (mCurrentState)
    {
    case USB_AUDIO_RECORDING_ARMED:
        SendTransport(TRANSPORT_STOP);
        break;
    case USB_AUDIO_PAUSED:
    case USB_AUDIO_PLAYING:
    case USB_AUDIO_RECORDING:
        break;
    default:
        SendTransport(TRANSPORT_ARM_RECORDING);
        break;
    }
}

void cUSBAudioTouchScreenNetObject::StopButtonPressed()
{
    mRequestedState = USB_AUDIO_STOPPED;
    mPlayAfterSelection = false;
    mSetTrackAtStop = true;
    SendStopMessage();
}

void cUSBAudioTouchScreenNetObject::PlayPauseButtonPressed()
{
    switch (mCurrentState)
    {
    case USB_AUDIO_STOPPED:
    case USB_AUDIO_PAUSED:
        mRequestedState = USB_AUDIO_PLAYING;
        SendPlayMessage();
        break;
    case USB_AUDIO_PLAYING:
        mRequestedState = USB_AUDIO_PAUSED;
        SendTransport(TRANSPORT_PAUSE);
        break;
    case USB_AUDIO_RECORDING_ARMED:
        mRequestedState = USB_AUDIO_RECORDING;
        SendTransport(TRANSPORT_RECORD);
        break;
    default:
        break;
    }
}

bool cUSBAudioTouchScreenNetObject::SelectionIsLoaded() const
{
    return mSelectedTrackIndex == mPlayerTrackIndex && mSelectedFolder == mPlayerFolder;
}

void cUSBAudioTouchScreenNetObject::SelectedItemChanged(UWORD index, eUSBAudioPlaybackFolder folder, bool play)
{
    mSelectedTrackIndex = index;
    mSelectedFolder = folder;
    if (SelectionIsLoaded())
    {
        if (mPage != nullptr)
        {
            ShowState(mCurrentState == USB_AUDIO_PLAYING || mCurrentState == USB_AUDIO_PAUSED ? mCurrentState
                                                                                              : USB_AUDIO_STOPPED,
                      true);
        }
        return;
    }
    mPlayAfterSelection = mCurrentState == USB_AUDIO_PLAYING && play;
    if (mCurrentState == USB_AUDIO_PLAYING && !play)
    {
        return;
    }
    mRequestedState = mPlayAfterSelection ? USB_AUDIO_PLAYING : USB_AUDIO_STOPPED;
    mSelectionDelay = SELECTION_DELAY_TICKS;
}

void cUSBAudioTouchScreenNetObject::PlaybackSeekSliderMoved(float fraction)
{
    if (mCurrentState != USB_AUDIO_PAUSED && mCurrentState != USB_AUDIO_PLAYING)
    {
        return;
    }
    const float position = qBound(0.0f, fraction, 1.0f) * float(mTrackLength.load());
    const auto samples = ULONG(position);
    QByteArray data(4, '\0');
    for (int index = 0; index < 4; ++index)
    {
        data[index] = char((samples >> (24 - 8 * index)) & 0xFF);
    }
    SendToSelf(M_SEEK, data);
}

void cUSBAudioTouchScreenNetObject::ProcessSelectedTrackSlot()
{
    if (mCurrentState == USB_AUDIO_PAUSED)
    {
        if (mPage != nullptr)
        {
            mPage->PausedState(true);
        }
    }
    else if (mCurrentState == USB_AUDIO_PLAYING)
    {
        if (mPlayAfterSelection)
        {
            SendStopMessage();
        }
    }
    else
    {
        SetTrackInBackend(mSelectedTrackIndex, mSelectedFolder);
    }
}

void cUSBAudioTouchScreenNetObject::ShowState(eUSBAudioState state, bool unlock)
{
    switch (state)
    {
    case USB_AUDIO_NO_DRIVE:
        mPage->NoKeyState();
        break;
    case USB_AUDIO_DRIVE_INCOMPATIBLE:
        mPage->KeyIncompatibleState();
        break;
    case USB_AUDIO_CHECKING_FILE_SYSTEM:
        mPage->CheckingFileSystemState();
        break;
    case USB_AUDIO_INVALID_FILE_SYSTEM:
        mPage->InvalidFileSystemState();
        break;
    case USB_AUDIO_BUILDING_RECORD_LIST:
        mPage->BuildingRecFolderState();
        break;
    case USB_AUDIO_BUILDING_PLAY_LIST:
        mPage->BuildingPlayFolderState();
        break;
    case USB_AUDIO_CHANGING_FOLDER:
        mPage->ChangingFolderState();
        break;
    case USB_AUDIO_NO_FILE_SET:
        mPage->NoPlaybackFileSetState(unlock);
        break;
    case USB_AUDIO_INVALID_FILE:
        mPage->InvalidFileState();
        break;
    case USB_AUDIO_STOPPED:
        mPage->StoppedState(unlock);
        break;
    case USB_AUDIO_PAUSED:
        mPage->PausedState(unlock);
        break;
    case USB_AUDIO_PLAYING:
        mPage->PlayingState(unlock);
        break;
    case USB_AUDIO_ARMING_RECORDING:
        mPage->RecordArmingState();
        break;
    case USB_AUDIO_RECORDING_ARMED:
        mPage->RecordingArmedState(unlock);
        break;
    case USB_AUDIO_RECORDING:
        mPage->RecordingState(unlock);
        break;
    case USB_AUDIO_FORMATTING:
        mPage->FormattingState();
        break;
    case USB_AUDIO_RESETTING:
        mPage->ResettingState();
        break;
    }
}

void cUSBAudioTouchScreenNetObject::ProcessAudioState(eUSBAudioState state)
{
    mCurrentState = state;
    if (mPage == nullptr)
    {
        TRACE_ERROR("USB Audio Form is NULL");
        return;
    }
    mPage->SetTimeRemainingLabelVisible(false);
    mPage->SetPausedLabelVisible(false);
    mPage->SetArmedLabelVisible(false);
    mPage->SetFormatLabelsVisible(false);
    const bool unlock = state == mRequestedState;
    switch (state)
    {
    case USB_AUDIO_NO_DRIVE:
    case USB_AUDIO_INVALID_FILE:
        mPlayAfterSelection = false;
        ShowState(state, unlock);
        break;
    case USB_AUDIO_STOPPED:
        if (SelectionIsLoaded())
        {
            if (mPlayAfterSelection)
            {
                SendPlayMessage();
            }
        }
        else if (mSetTrackAtStop || mPlayAfterSelection || mPlaybackMode == PLAY_SINGLE_MODE)
        {
            SetTrackInBackend(mSelectedTrackIndex, mSelectedFolder);
        }
        ShowState(state, unlock);
        mSetTrackAtStop = false;
        break;
    case USB_AUDIO_FORMATTING:
        mSelectedTrackIndex = NO_TRACK;
        ShowState(state, unlock);
        break;
    default:
        ShowState(state, unlock);
        break;
    }
    mUnlockDelay = UNLOCK_DELAY_TICKS;
}

void cUSBAudioTouchScreenNetObject::ForceUnlockControlsForCurrentAudioState()
{
    if (mPage == nullptr)
    {
        return;
    }
    switch (mCurrentState)
    {
    case USB_AUDIO_NO_FILE_SET:
    case USB_AUDIO_STOPPED:
    case USB_AUDIO_PAUSED:
    case USB_AUDIO_PLAYING:
    case USB_AUDIO_RECORDING_ARMED:
    case USB_AUDIO_RECORDING:
        ShowState(mCurrentState, true);
        break;
    default:
        break;
    }
}
