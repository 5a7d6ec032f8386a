#include "Surface/Core/USBAudioSurfaceNetObject.h"

#include "QZTCommon/FileLocations.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <algorithm>

namespace
{
constexpr UWORD ARMED_NAME_OFFSET = 8;
constexpr qint64 MODE_LINE_LENGTH = 16;

QByteArray LimitName(const char* name, int length)
{
    return QByteArray(name ? name : "").left(length);
}

bool IsAutoAdvanceMode(UBYTE mode)
{
    return mode == PLAY_ALL_MODE || mode == REPEAT_ALL_MODE;
}
} // namespace

cUSBAudioSurfaceNetObject::cUSBAudioSurfaceNetObject(cSurfaceUSBAudioDriver* driver)
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS, true), mDriver(driver)
{
    ReadPlaybackModeFromFile();
}

cUSBAudioSurfaceNetObject::~cUSBAudioSurfaceNetObject()
{
    Unregister();
}

void cUSBAudioSurfaceNetObject::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_SET_PLAYBACK_MODE:
        if (HasParameterData(message, 1, GetName()))
        {
            PlaybackModeChanged(message.GetDataBufferUBYTE(0));
        }
        break;
    case M_TRANSPORT:
        if (HasParameterData(message, 1, GetName()))
        {
            Transport(message.GetDataBufferUBYTE(0));
        }
        break;
    case M_SELECT_TRACK:
        if (HasParameterData(message, 3, GetName()))
        {
            SelectTrack(message.GetDataBufferUBYTE(0), message.GetDataBufferUWORD(1));
        }
        break;
    case M_SEEK:
        if (HasParameterData(message, 4, GetName()))
        {
            mDriver->Seek(message.GetDataBufferULONG(0));
        }
        break;
    case M_FORMAT:
        mDriver->FormatKey();
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cUSBAudioSurfaceNetObject::Transport(UBYTE request)
{
    switch (request)
    {
    case TRANSPORT_STOP:
        mDriver->Stop();
        mAutoPlay = false;
        break;
    case TRANSPORT_PLAY:
        // The wish to play stands even when the driver cannot play yet.
        mDriver->Play();
        mAutoPlay = true;
        break;
    case TRANSPORT_PAUSE:
        mDriver->Pause();
        break;
    case TRANSPORT_ARM_RECORDING:
        mDriver->ArmRecording();
        break;
    case TRANSPORT_RECORD:
        mDriver->Record();
        break;
    default:
        TRACE_ERROR("Unknown Transport state");
        break;
    }
}

const QVector<cUSBAudioSurfaceNetObject::sFileEntry>& cUSBAudioSurfaceNetObject::ListOf(UBYTE folder) const
{
    return folder != USB_AUDIO_PLAY_FOLDER ? mRecordList : mPlayList;
}

void cUSBAudioSurfaceNetObject::SelectTrack(UBYTE folder, UWORD index)
{
    if (folder != USB_AUDIO_PLAY_FOLDER && folder != USB_AUDIO_RECORD_FOLDER)
    {
        TRACE_ERROR("%d is not a valid playback folder.", folder);
        return;
    }
    const QVector<sFileEntry>& list = ListOf(folder);
    // A bad index leaves the selection as it was rather than setting the old file again.
    if (index >= list.size())
    {
        TRACE_ERROR("Track Index %d out of bounds", index);
        return;
    }
    mTrackIndex = index;
    mCurrentFileName = list[index].mShortName;
    if (folder == mCurrentPlaybackFolder)
    {
        mDriver->SetPlaybackFile(mCurrentFileName.constData());
    }
    else
    {
        mDriver->SetPlaybackFolder(folder);
    }
}

void cUSBAudioSurfaceNetObject::ActionTick()
{
    char shortName[cSurfaceUSBAudioDriver::FILE_NAME_LENGTH];
    char longName[cSurfaceUSBAudioDriver::FILE_NAME_LENGTH];
    UBYTE folder = 0;
    if (mDriver->GetPendingFile(shortName, longName, folder))
    {
        AddFileToList(shortName, longName, folder);
    }
    CheckDiskFull();
    UpdateStatus(mDriver->GetState());
}

void cUSBAudioSurfaceNetObject::CheckDiskFull()
{
    const bool full = mDriver->IsRecordFolderFull();
    if (full == mDiskFull)
    {
        return;
    }
    mDiskFull = full;
    SendDiskFullMessage();
    if (full)
    {
        TRACE_NOTIFICATION("Record USB disk full");
    }
}

void cUSBAudioSurfaceNetObject::ClearForNoDrive(bool keepAutoPlay)
{
    ClearLocalFileData();
    mCurrentFileName.clear();
    mTrackIndex = NO_TRACK;
    if (!keepAutoPlay)
    {
        mAutoPlay = false;
    }
    PlaybackFileSet(0, 0, DEFAULT_BIT_DEPTH, 0);
}

void cUSBAudioSurfaceNetObject::UpdateStatus(eUSBAudioState state)
{
    if (state != mState)
    {
        const eUSBAudioState from = mState;
        switch (state)
        {
        case USB_AUDIO_NO_DRIVE:
            ClearForNoDrive(false);
            break;
        case USB_AUDIO_BUILDING_RECORD_LIST:
            mDiskFull = false;
            SendDiskFullMessage();
            break;
        case USB_AUDIO_BUILDING_PLAY_LIST:
        case USB_AUDIO_CHANGING_FOLDER:
            PlaybackFolderSet(mDriver->GetCurrentPlaybackFolder());
            break;
        case USB_AUDIO_NO_FILE_SET:
            if (from == USB_AUDIO_CHANGING_FOLDER)
            {
                // The board reports the new folder only once the change is done.
                PlaybackFolderSet(mDriver->GetCurrentPlaybackFolder());
                if (!mCurrentFileName.isEmpty())
                {
                    mDriver->SetPlaybackFile(mCurrentFileName.constData());
                }
            }
            break;
        case USB_AUDIO_INVALID_FILE:
            if (from == USB_AUDIO_NO_FILE_SET && mAutoPlay && IsAutoAdvanceMode(mPlaybackMode))
            {
                AutoSetNextTrack();
            }
            break;
        case USB_AUDIO_STOPPED:
            if (from == USB_AUDIO_NO_FILE_SET)
            {
                PlaybackFileSet(mDriver->GetPlaybackLength(), mDriver->GetPlaybackSampleRate(),
                                mDriver->GetPlaybackBitDepth(), mDriver->GetPlaybackFurther());
                if (mAutoPlay && IsAutoAdvanceMode(mPlaybackMode))
                {
                    mDriver->Play();
                }
            }
            else if (from == USB_AUDIO_PAUSED)
            {
                PlaybackUpdate(mDriver->GetPlaybackPosition());
            }
            else if (mAutoPlay && mPlaybackMode == REPEAT_SINGLE_MODE)
            {
                mDriver->Play();
            }
            else if (mAutoPlay && IsAutoAdvanceMode(mPlaybackMode))
            {
                AutoSetNextTrack();
            }
            break;
        case USB_AUDIO_RECORDING_ARMED:
            if (from == USB_AUDIO_ARMING_RECORDING)
            {
                RecordingArmed(mDriver->GetRecordRemaining(), mDriver->GetRecordSampleRate(),
                               mDriver->GetArmedFileName());
            }
            break;
        case USB_AUDIO_RESETTING:
            ClearForNoDrive(true);
            break;
        default:
            break;
        }
        mState = state;
        SendCurrentAudioState();
    }

    switch (mState)
    {
    case USB_AUDIO_PAUSED:
    case USB_AUDIO_PLAYING:
        PlaybackUpdate(mDriver->GetPlaybackPosition());
        break;
    case USB_AUDIO_RECORDING:
        RecordingUpdate(mDriver->GetRecordPosition());
        break;
    case USB_AUDIO_FORMATTING:
        KeyFormatUpdate(mDriver->GetFormatUnitsDone(), mDriver->GetFormatUnitsTotal());
        break;
    default:
        break;
    }
}

void cUSBAudioSurfaceNetObject::AutoSetNextTrack()
{
    const QVector<sFileEntry>& list = ListOf(mCurrentPlaybackFolder);
    if (list.isEmpty())
    {
        mAutoPlay = false;
        return;
    }
    int next = mTrackIndex == NO_TRACK ? 0 : mTrackIndex + 1;
    if (next >= list.size())
    {
        if (mPlaybackMode == REPEAT_ALL_MODE)
        {
            next = 0;
        }
        else
        {
            next = list.size() - 1;
            mAutoPlay = false;
        }
    }
    mTrackIndex = UWORD(next);
    mCurrentFileName = list[next].mShortName;
    mDriver->SetPlaybackFile(mCurrentFileName.constData());
}

void cUSBAudioSurfaceNetObject::AddFileToList(const char* shortName, const char* longName, UBYTE folder)
{
    QVector<sFileEntry>* list = nullptr;
    UWORD method = 0;
    if (folder == USB_AUDIO_RECORD_FOLDER)
    {
        list = &mRecordList;
        method = M_RECORD_LIST_ENTRY;
    }
    else if (folder == USB_AUDIO_PLAY_FOLDER)
    {
        list = &mPlayList;
        method = M_PLAY_LIST_ENTRY;
    }
    else
    {
        TRACE_ERROR("Unknown folder type.");
        return;
    }
    if (list->size() >= cSurfaceUSBAudioDriver::MAX_FILES)
    {
        if (folder == USB_AUDIO_RECORD_FOLDER)
        {
            TRACE_ERROR("Max Rec file count already reached!");
        }
        else
        {
            TRACE_ERROR("Max Play file count already reached!");
        }
        return;
    }
    sFileEntry entry;
    entry.mShortName = LimitName(shortName, MAX_NAME_LENGTH);
    entry.mLongName = LimitName(longName, MAX_NAME_LENGTH);
    list->append(entry);
    SendName(method, entry.mLongName);
}

void cUSBAudioSurfaceNetObject::FillPlaybackFile(cTVNetMessage& message) const
{
    message.SetDataBufferULONG(mPlaybackLength, 0);
    message.SetDataBufferULONG(cSurfaceUSBAudioDriver::SAMPLE_RATE, 4);
    message.SetDataBufferULONG(mPlaybackSampleRate, 8);
    message.SetDataBufferUWORD(mPlaybackBitDepth, 12);
    message.SetDataBufferUWORD(mPlaybackFurther, 14);
    message.SetDataBufferUBYTE(mCurrentPlaybackFolder, 16);
    message.SetDataBufferUWORD(mTrackIndex, 17);
}

void cUSBAudioSurfaceNetObject::FillArmedRecording(cTVNetMessage& message) const
{
    message.SetDataBufferULONG(mArmedRemaining, 0);
    message.SetDataBufferULONG(mArmedSampleRate, 4);
    message.SetDataBufferString(mArmedName.constData(), ARMED_NAME_OFFSET);
}

void cUSBAudioSurfaceNetObject::PlaybackFileSet(ULONG length, ULONG rate, UWORD bitDepth, UWORD further)
{
    mPlaybackLength = length;
    mPlaybackSampleRate = rate;
    mPlaybackBitDepth = bitDepth;
    mPlaybackFurther = further;
    PrepareInformMessage(mInformMessage, M_PLAYBACK_FILE, PLAYBACK_FILE_LENGTH);
    FillPlaybackFile(mInformMessage);
    InformOtherObjects(mInformMessage);
}

void cUSBAudioSurfaceNetObject::PlaybackUpdate(ULONG position)
{
    mPlaybackPosition = position;
    SendLong(M_PLAYBACK_POSITION, position);
}

void cUSBAudioSurfaceNetObject::RecordingUpdate(ULONG position)
{
    SendLong(M_RECORD_POSITION, position);
}

void cUSBAudioSurfaceNetObject::RecordingArmed(ULONG remaining, ULONG rate, const char* name)
{
    mArmedRemaining = remaining;
    mArmedSampleRate = rate;
    mArmedName = LimitName(name, ARMED_NAME_LENGTH);
    PrepareInformMessage(mInformMessage, M_ARMED_RECORDING, UWORD(ARMED_NAME_OFFSET + mArmedName.size() + 1));
    FillArmedRecording(mInformMessage);
    InformOtherObjects(mInformMessage);
}

void cUSBAudioSurfaceNetObject::KeyFormatUpdate(ULONG done, ULONG total)
{
    // The board's figures are not trusted: no division by zero, and never past 100.
    const quint64 percent = total == 0 ? 0 : std::min<quint64>(100, quint64(done) * 100 / total);
    SendByte(M_FORMAT_PROGRESS, UBYTE(percent));
}

void cUSBAudioSurfaceNetObject::SendCurrentAudioState()
{
    SendByte(M_STATE, mState);
}

void cUSBAudioSurfaceNetObject::SendDiskFullMessage()
{
    SendByte(M_DISK_FULL, mDiskFull ? 1 : 0);
}

void cUSBAudioSurfaceNetObject::PlaybackFolderSet(UBYTE folder)
{
    mCurrentPlaybackFolder = folder;
}

void cUSBAudioSurfaceNetObject::PlaybackSetFile(const char* name)
{
    if (name && *name)
    {
        mCurrentFileName = LimitName(name, MAX_NAME_LENGTH);
    }
}

void cUSBAudioSurfaceNetObject::PlaybackModeChanged(UBYTE mode)
{
    mPlaybackMode = mode;
    WritePlaybackModeToFile();
}

void cUSBAudioSurfaceNetObject::ClearLocalFileData()
{
    mPlayList.clear();
    mRecordList.clear();
}

void cUSBAudioSurfaceNetObject::ReadPlaybackModeFromFile()
{
    QFile file(cFileLocations::PlaybackModeFilePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        WritePlaybackModeToFile();
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        {
            TRACE_ERROR("Tried to create file, but still can't open it.");
            return;
        }
    }
    bool valid = false;
    const int mode = QString::fromLatin1(file.readLine(MODE_LINE_LENGTH)).trimmed().toInt(&valid);
    if (!valid || mode < PLAY_SINGLE_MODE || mode > REPEAT_ALL_MODE)
    {
        TRACE_ERROR("Unknown PlaybackMode. Using PLAY_SINGLE_MODE instead...");
        mPlaybackMode = PLAY_SINGLE_MODE;
        WritePlaybackModeToFile();
        return;
    }
    mPlaybackMode = UBYTE(mode);
}

void cUSBAudioSurfaceNetObject::WritePlaybackModeToFile()
{
    if (mPlaybackMode > REPEAT_ALL_MODE)
    {
        TRACE_ERROR("Unknown PlaybackMode. Using PLAY_SINGLE_MODE instead...");
        mPlaybackMode = PLAY_SINGLE_MODE;
    }
    const QString path = cFileLocations::PlaybackModeFilePath();
    QDir().mkpath(cFileLocations::DataDirectory());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
    {
        TRACE_ERROR("Could not open file %s", qPrintable(path));
        return;
    }
    file.write(QByteArray::number(mPlaybackMode) + '\n');
    if (!file.commit())
    {
        TRACE_ERROR("Could not write file %s", qPrintable(path));
    }
}

void cUSBAudioSurfaceNetObject::SendByte(UWORD method, UBYTE value)
{
    PrepareInformMessage(mInformMessage, method, 1);
    mInformMessage.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(mInformMessage);
}

void cUSBAudioSurfaceNetObject::SendLong(UWORD method, ULONG value)
{
    PrepareInformMessage(mInformMessage, method, 4);
    mInformMessage.SetDataBufferULONG(value, 0);
    InformOtherObjects(mInformMessage);
}

void cUSBAudioSurfaceNetObject::SendName(UWORD method, const QByteArray& name)
{
    PrepareInformMessage(mInformMessage, method, UWORD(name.size() + 1));
    mInformMessage.SetDataBufferString(name.constData(), 0);
    InformOtherObjects(mInformMessage);
}

void cUSBAudioSurfaceNetObject::SyncByte(UWORD connectionId, UWORD handle, UWORD method, UBYTE value)
{
    PrepareSyncReply(mReplyMessage, connectionId, handle, method, 1);
    mReplyMessage.SetDataBufferUBYTE(value, 0);
    SyscallSendMessage(mReplyMessage);
}

void cUSBAudioSurfaceNetObject::SyncName(UWORD connectionId, UWORD handle, UWORD method, const QByteArray& name)
{
    PrepareSyncReply(mReplyMessage, connectionId, handle, method, UWORD(name.size() + 1));
    mReplyMessage.SetDataBufferString(name.constData(), 0);
    SyscallSendMessage(mReplyMessage);
}

void cUSBAudioSurfaceNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    case M_STATE:
        SyncByte(connectionId, handle, method, mState);
        break;
    case M_PLAYBACK_MODE:
        SyncByte(connectionId, handle, method, mPlaybackMode);
        break;
    case M_DISK_FULL:
        SyncByte(connectionId, handle, method, mDiskFull ? 1 : 0);
        break;
    case M_PLAY_LIST_ENTRY:
    case M_RECORD_LIST_ENTRY:
        for (const sFileEntry& entry : sourceMethod == M_PLAY_LIST_ENTRY ? mPlayList : mRecordList)
        {
            SyncName(connectionId, handle, method, entry.mLongName);
        }
        break;
    case M_PLAYBACK_FILE:
        if (mState >= USB_AUDIO_STOPPED && mState <= USB_AUDIO_PLAYING)
        {
            PrepareSyncReply(mReplyMessage, connectionId, handle, method, PLAYBACK_FILE_LENGTH);
            FillPlaybackFile(mReplyMessage);
            SyscallSendMessage(mReplyMessage);
        }
        break;
    case M_PLAYBACK_POSITION:
        PrepareSyncReply(mReplyMessage, connectionId, handle, method, 4);
        mReplyMessage.SetDataBufferULONG(mPlaybackPosition, 0);
        SyscallSendMessage(mReplyMessage);
        break;
    case M_ARMED_RECORDING:
        if (mState == USB_AUDIO_RECORDING_ARMED || mState == USB_AUDIO_RECORDING)
        {
            PrepareSyncReply(mReplyMessage, connectionId, handle, method,
                             UWORD(ARMED_NAME_OFFSET + mArmedName.size() + 1));
            FillArmedRecording(mReplyMessage);
            SyscallSendMessage(mReplyMessage);
        }
        break;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        break;
    }
}
