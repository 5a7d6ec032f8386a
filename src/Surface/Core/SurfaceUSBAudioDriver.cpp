#include "Surface/Core/SurfaceUSBAudioDriver.h"

#include "Surface/Core/USBAudioSurfaceNetObject.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

#include <cstdio>
#include <cstring>

namespace
{
constexpr int SHORT_NAME_LENGTH = 11;
constexpr int BASE_NAME_LENGTH = 8;
constexpr UBYTE DELETED_ENTRY = 229;
constexpr UBYTE DELETED_ENTRY_ALIAS = 5;
constexpr UBYTE SKIPPED_ATTRIBUTES = 0x1F;
constexpr UBYTE END_OF_FOLDER = 254;
constexpr UBYTE READ_AGAIN = 255;
constexpr SLONG READ_FAILED = -1;
constexpr UBYTE DRIVE_NONE = 0;
constexpr UBYTE DRIVE_INCOMPATIBLE = 1;
constexpr UBYTE DRIVE_PRESENT = 2;
constexpr UBYTE FILE_SYSTEM_INVALID = 1;
constexpr UBYTE PROGRESS_REQUESTED = 1;
constexpr UBYTE PROGRESS_FAILED = 3;
constexpr UBYTE PROGRESS_SUCCEEDED = 4;
const char RECORDING_PREFIX[] = "NORIX";
constexpr int RECORDING_PREFIX_LENGTH = 5;

// The board and the list both use the dotted form of an 8.3 entry; it always
// fits the 13-byte argument.
void FormatShortName(const char* entry, char* name)
{
    int length = 0;
    for (int i = 0; i < BASE_NAME_LENGTH && entry[i] != ' ' && entry[i] != '\0'; ++i)
    {
        name[length++] = entry[i];
    }
    if (entry[BASE_NAME_LENGTH] != ' ' && entry[BASE_NAME_LENGTH] != '\0')
    {
        name[length++] = '.';
        for (int i = BASE_NAME_LENGTH; i < SHORT_NAME_LENGTH && entry[i] != ' ' && entry[i] != '\0'; ++i)
        {
            name[length++] = entry[i];
        }
    }
    name[length] = '\0';
}
} // namespace

cSurfaceUSBAudioDriver::cSurfaceUSBAudioDriver(cUSBManager* usbManager)
    : cUSBDriverBase(usbManager), mManager(new cUSBAudioSurfaceNetObject(this))
{
    AddDriver(USB_PRIORITY, USB_KICK_PERIOD);
}

cSurfaceUSBAudioDriver::~cSurfaceUSBAudioDriver()
{
    RemoveDriver();
    delete mManager;
}

bool cSurfaceUSBAudioDriver::CanRequest(const char* prefix) const
{
    if (mForcedPermanentStop)
    {
        TRACE_ERROR("%s mForcedPermanentStop. mCurrentCommand: %d", prefix, int(mCurrentCommand));
        return false;
    }
    if (mCommandRequested)
    {
        TRACE_ERROR("%s Command %d already requested.", prefix, int(mCurrentCommand));
        return false;
    }
    return true;
}

void cSurfaceUSBAudioDriver::RequestCommand(eCommand command)
{
    mCurrentCommand = command;
    mCommandProgress = PROGRESS_REQUESTED;
    mCommandRequested = true;
}

void cSurfaceUSBAudioDriver::RequestFolder(UBYTE folder)
{
    mCommandArgument[0] = folder;
    RequestCommand(COMMAND_SET_PLAYBACK_FOLDER);
    mState = USB_AUDIO_CHANGING_FOLDER;
}

bool cSurfaceUSBAudioDriver::Play()
{
    if (!CanRequest("Cannot play."))
    {
        return false;
    }
    if (mState != USB_AUDIO_STOPPED && mState != USB_AUDIO_PAUSED)
    {
        TRACE_ERROR("Cannot start play during state %d", mState);
        return false;
    }
    RequestCommand(COMMAND_PLAY);
    return true;
}

bool cSurfaceUSBAudioDriver::Pause()
{
    if (!CanRequest("Cannot pause."))
    {
        return false;
    }
    if (mState != USB_AUDIO_PLAYING)
    {
        TRACE_ERROR("Cannot pause play during state %d", mState);
        return false;
    }
    RequestCommand(COMMAND_PAUSE);
    return true;
}

bool cSurfaceUSBAudioDriver::Stop()
{
    if (!CanRequest("Cannot stop."))
    {
        return false;
    }
    switch (mState)
    {
    case USB_AUDIO_PAUSED:
    case USB_AUDIO_PLAYING:
        RequestCommand(COMMAND_STOP_PLAYBACK);
        return true;
    case USB_AUDIO_RECORDING_ARMED:
        mState = USB_AUDIO_STOPPED;
        return true;
    case USB_AUDIO_RECORDING:
        RequestCommand(COMMAND_STOP_RECORDING);
        return true;
    default:
        TRACE_ERROR("Cannot stop play during state %d", mState);
        return false;
    }
}

bool cSurfaceUSBAudioDriver::Seek(ULONG position)
{
    if (!CanRequest("Cannot seek."))
    {
        return false;
    }
    if (mState != USB_AUDIO_PAUSED && mState != USB_AUDIO_PLAYING)
    {
        TRACE_ERROR("Cannot seek during state %d", mState);
        return false;
    }
    for (int i = 0; i < 4; ++i)
    {
        mCommandArgument[i] = UBYTE(position >> (24 - 8 * i));
    }
    RequestCommand(COMMAND_SEEK);
    return true;
}

bool cSurfaceUSBAudioDriver::ArmRecording()
{
    if (!CanRequest("Cannot arm recording."))
    {
        return false;
    }
    // A number past the three digits of the name would give a cut name that
    // overwrites another recording, so the folder counts as full.
    if (mRecordFolderFull || mHighestRecordingNumber >= HIGHEST_RECORDING_NUMBER)
    {
        mRecordFolderFull = true;
        TRACE_ERROR("Cannot arm recording. Recordings folder is full.");
        return false;
    }
    if (mState != USB_AUDIO_NO_FILE_SET && mState != USB_AUDIO_INVALID_FILE && mState != USB_AUDIO_STOPPED)
    {
        TRACE_ERROR("Cannot arm recording during state %d", mState);
        return false;
    }
    // Below 1000 already; the modulo lets the compiler see the name fits.
    snprintf(mArmedFileName, sizeof(mArmedFileName), REC_FILE_NAME_FORMAT,
             int(unsigned(mHighestRecordingNumber + 1) % 1000));
    memcpy(mCommandArgument, mArmedFileName, ARGUMENT_LENGTH);
    RequestCommand(COMMAND_ARM_RECORDING);
    mState = USB_AUDIO_ARMING_RECORDING;
    return true;
}

bool cSurfaceUSBAudioDriver::Record()
{
    if (!CanRequest("Cannot record."))
    {
        return false;
    }
    if (mState != USB_AUDIO_RECORDING_ARMED)
    {
        TRACE_ERROR("Cannot start recording during state %d", mState);
        return false;
    }
    RequestCommand(COMMAND_START_RECORDING);
    return true;
}

bool cSurfaceUSBAudioDriver::FormatKey()
{
    if (!CanRequest("Cannot format."))
    {
        return false;
    }
    switch (mState)
    {
    case USB_AUDIO_DRIVE_INCOMPATIBLE:
    case USB_AUDIO_INVALID_FILE_SYSTEM:
    case USB_AUDIO_NO_FILE_SET:
    case USB_AUDIO_INVALID_FILE:
    case USB_AUDIO_STOPPED:
        RequestCommand(COMMAND_FORMAT);
        mState = USB_AUDIO_FORMATTING;
        return true;
    default:
        TRACE_ERROR("Cannot format during state %d", mState);
        return false;
    }
}

bool cSurfaceUSBAudioDriver::SetPlaybackFolder(UBYTE folder)
{
    if (!CanRequest("Cannot change folder."))
    {
        return false;
    }
    switch (mState)
    {
    case USB_AUDIO_BUILDING_RECORD_LIST:
    case USB_AUDIO_BUILDING_PLAY_LIST:
    case USB_AUDIO_NO_FILE_SET:
    case USB_AUDIO_INVALID_FILE:
    case USB_AUDIO_STOPPED:
        break;
    default:
        TRACE_ERROR("Cannot change folder during state %d", mState);
        return false;
    }
    if (folder != USB_AUDIO_PLAY_FOLDER && folder != USB_AUDIO_RECORD_FOLDER)
    {
        TRACE_ERROR("%d is not a valid playback folder.", folder);
        return false;
    }
    RequestFolder(folder);
    return true;
}

bool cSurfaceUSBAudioDriver::SetPlaybackFile(const char* name)
{
    if (!CanRequest("Cannot set playback file."))
    {
        return false;
    }
    if (mState == USB_AUDIO_INVALID_FILE || mState == USB_AUDIO_STOPPED)
    {
        mState = USB_AUDIO_NO_FILE_SET;
        mFileSet = false;
    }
    if (mState != USB_AUDIO_NO_FILE_SET)
    {
        TRACE_ERROR("Cannot set file during state %d", mState);
        return false;
    }
    memset(mCommandArgument, 0, sizeof(mCommandArgument));
    strlcpy(reinterpret_cast<char*>(mCommandArgument), name ? name : "", ARGUMENT_LENGTH);
    RequestCommand(COMMAND_SET_PLAYBACK_FILE);
    return true;
}

void cSurfaceUSBAudioDriver::ForcePermanentStop()
{
    if (mForcedPermanentStop)
    {
        return;
    }
    mForcedPermanentStop = true;
    if (mState == USB_AUDIO_PAUSED || mState == USB_AUDIO_PLAYING)
    {
        RequestCommand(COMMAND_STOP_PLAYBACK);
    }
    else if (mState == USB_AUDIO_RECORDING)
    {
        RequestCommand(COMMAND_STOP_RECORDING);
    }
}

bool cSurfaceUSBAudioDriver::ReadName(const char* prefix, eCommand command, UWORD index)
{
    if (mCommandRequested)
    {
        // Reported, then dropped: the list cannot be built without its next entry.
        CanRequest(prefix);
        mCommandRequested = false;
    }
    mCommandArgument[0] = UBYTE(index >> 8);
    mCommandArgument[1] = UBYTE(index);
    RequestCommand(command);
    return true;
}

bool cSurfaceUSBAudioDriver::PlayReadName(UWORD index)
{
    return ReadName("PlayReadName.", COMMAND_READ_PLAY_ENTRY, index);
}

bool cSurfaceUSBAudioDriver::RecReadName(UWORD index)
{
    return ReadName("RecReadName.", COMMAND_READ_RECORD_ENTRY, index);
}

void cSurfaceUSBAudioDriver::TakePlaybackPosition(const sUSBAudioStatusReply& reply, bool succeeded)
{
    if (succeeded || !reply.mPlaying)
    {
        mPlaybackPosition = reply.mPlaybackPosition;
    }
}

void cSurfaceUSBAudioDriver::StopWithoutFile()
{
    mState = mFileSet ? USB_AUDIO_STOPPED : USB_AUDIO_NO_FILE_SET;
}

void cSurfaceUSBAudioDriver::RecordingFinished()
{
    StopWithoutFile();
    ++mHighestRecordingNumber;
    ++mRecFileCount;
    AddPendingFile(mArmedFileName, mArmedFileName, USB_AUDIO_RECORD_FOLDER);
    if (mRecFileCount >= MAX_FILES)
    {
        mRecordFolderFull = true;
    }
}

void cSurfaceUSBAudioDriver::USBAudioFSM(const sUSBAudioStatusReply& reply)
{
    if (reply.mDriveStatus == DRIVE_NONE)
    {
        if (mState != USB_AUDIO_NO_DRIVE && mState != USB_AUDIO_RESETTING)
        {
            mCommandRequested = false;
            mState = USB_AUDIO_NO_DRIVE;
            mCurrentCommand = COMMAND_NONE;
            mCommandProgress = 0;
        }
        return;
    }
    if (!mCommandRequested)
    {
        mCurrentCommand = reply.mCommand;
        mCommandProgress = reply.mCommandProgress;
    }
    const bool finished = mCommandProgress == PROGRESS_FAILED || mCommandProgress == PROGRESS_SUCCEEDED;
    const bool succeeded = mCommandProgress == PROGRESS_SUCCEEDED;

    switch (mState)
    {
    case USB_AUDIO_RESETTING:
        if (reply.mFormatBusy)
        {
            break;
        }
        // fall through
    case USB_AUDIO_NO_DRIVE:
        if (reply.mDriveStatus == DRIVE_PRESENT)
        {
            mState = USB_AUDIO_CHECKING_FILE_SYSTEM;
        }
        else if (reply.mDriveStatus == DRIVE_INCOMPATIBLE)
        {
            mState = USB_AUDIO_DRIVE_INCOMPATIBLE;
        }
        break;
    case USB_AUDIO_CHECKING_FILE_SYSTEM:
        if (reply.mFileSystemStatus == 2 || reply.mFileSystemStatus == 3)
        {
            mState = USB_AUDIO_BUILDING_RECORD_LIST;
            mPlayListBuild = BUILD_NOT_STARTED;
            mRecListBuild = BUILD_NOT_STARTED;
        }
        else if (reply.mFileSystemStatus == FILE_SYSTEM_INVALID)
        {
            mState = USB_AUDIO_INVALID_FILE_SYSTEM;
        }
        break;
    case USB_AUDIO_BUILDING_RECORD_LIST:
        if (mRecListBuild == BUILD_NOT_STARTED)
        {
            mRecordFolderFull = false;
            mRecNextEntry = 0;
            mRecFileCount = 0;
            mHighestRecordingNumber = 0;
            RecReadName(0);
            mRecListBuild = BUILD_READING;
        }
        else if (mRecListBuild == BUILD_COMPLETE)
        {
            if (reply.mRecordFolderFull)
            {
                mRecordFolderFull = true;
            }
            if (mCurrentPlaybackFolder != USB_AUDIO_PLAY_FOLDER)
            {
                RequestFolder(USB_AUDIO_PLAY_FOLDER);
            }
            else
            {
                mState = USB_AUDIO_BUILDING_PLAY_LIST;
            }
        }
        break;
    case USB_AUDIO_BUILDING_PLAY_LIST:
        if (mPlayListBuild == BUILD_NOT_STARTED)
        {
            mPlayNextEntry = 0;
            mPlayFileCount = 0;
            PlayReadName(0);
            mPlayListBuild = BUILD_READING;
        }
        else if (mPlayListBuild == BUILD_COMPLETE)
        {
            mState = USB_AUDIO_NO_FILE_SET;
            mFileSet = false;
        }
        break;
    case USB_AUDIO_CHANGING_FOLDER:
        if (mCurrentCommand == COMMAND_SET_PLAYBACK_FOLDER && finished)
        {
            if (mPlayListBuild == BUILD_COMPLETE)
            {
                mState = USB_AUDIO_NO_FILE_SET;
                mFileSet = false;
            }
            else
            {
                mState = USB_AUDIO_BUILDING_PLAY_LIST;
            }
            mCurrentPlaybackFolder = reply.mCurrentFolder;
        }
        break;
    case USB_AUDIO_NO_FILE_SET:
    case USB_AUDIO_INVALID_FILE:
        if (mCurrentCommand == COMMAND_SET_PLAYBACK_FILE && finished)
        {
            if (succeeded)
            {
                mPlaybackLength = reply.mPlaybackLength;
                mPlaybackSampleRate = reply.mPlaybackSampleRate;
                mPlaybackBitDepth = reply.mPlaybackBitDepth;
                mPlaybackFurther = reply.mPlaybackFurther;
                mFileSet = true;
                mState = USB_AUDIO_STOPPED;
            }
            else
            {
                mState = USB_AUDIO_INVALID_FILE;
            }
        }
        break;
    case USB_AUDIO_STOPPED:
        if (mCurrentCommand == COMMAND_PLAY && succeeded)
        {
            mState = USB_AUDIO_PLAYING;
        }
        break;
    case USB_AUDIO_PAUSED:
        if (succeeded && mCurrentCommand == COMMAND_STOP_PLAYBACK)
        {
            mState = USB_AUDIO_STOPPED;
        }
        else if (succeeded && mCurrentCommand == COMMAND_PLAY)
        {
            mState = USB_AUDIO_PLAYING;
        }
        else if (!succeeded && !reply.mPlaying)
        {
            mState = USB_AUDIO_STOPPED;
        }
        TakePlaybackPosition(reply, succeeded);
        break;
    case USB_AUDIO_PLAYING:
        if (succeeded && mCurrentCommand == COMMAND_PAUSE)
        {
            mState = USB_AUDIO_PAUSED;
        }
        else if (succeeded && mCurrentCommand == COMMAND_STOP_PLAYBACK)
        {
            mState = USB_AUDIO_STOPPED;
        }
        else if (!succeeded && !reply.mPlaying)
        {
            mState = USB_AUDIO_STOPPED;
        }
        TakePlaybackPosition(reply, succeeded);
        break;
    case USB_AUDIO_ARMING_RECORDING:
        if (mCurrentCommand == COMMAND_ARM_RECORDING && succeeded)
        {
            mRecordRemaining = reply.mRecordRemaining;
            mRecordSampleRate = SAMPLE_RATE;
            mState = USB_AUDIO_RECORDING_ARMED;
        }
        else if (reply.mRecordFolderFull)
        {
            StopWithoutFile();
            mRecordFolderFull = true;
        }
        break;
    case USB_AUDIO_RECORDING_ARMED:
        if (succeeded && mCurrentCommand == COMMAND_START_RECORDING)
        {
            mState = USB_AUDIO_RECORDING;
        }
        else if (succeeded && mCurrentCommand == COMMAND_STOP_RECORDING)
        {
            StopWithoutFile();
        }
        break;
    case USB_AUDIO_RECORDING:
        if (!reply.mRecording)
        {
            RecordingFinished();
        }
        mRecordPosition = reply.mRecordPosition;
        break;
    case USB_AUDIO_FORMATTING:
        if (finished)
        {
            mState = succeeded ? USB_AUDIO_RESETTING : USB_AUDIO_DRIVE_INCOMPATIBLE;
        }
        else if (reply.mFormatBusy)
        {
            mFormatUnitsDone = reply.mFormatUnitsDone;
            mFormatUnitsTotal = reply.mFormatUnitsTotal;
        }
        break;
    default:
        break;
    }
}

bool cSurfaceUSBAudioDriver::ValidWavFile(const char* entry, UBYTE attributes)
{
    const UBYTE first = UBYTE(entry[0]);
    return first != DELETED_ENTRY_ALIAS && first != DELETED_ENTRY && (attributes & SKIPPED_ATTRIBUTES) == 0 &&
           memcmp(entry + BASE_NAME_LENGTH, "WAV", 3) == 0;
}

bool cSurfaceUSBAudioDriver::CountFile(int& count, UBYTE& build)
{
    ++count;
    if (count >= MAX_FILES)
    {
        build = BUILD_COMPLETE;
        return true;
    }
    return false;
}

void cSurfaceUSBAudioDriver::RaiseRecordingNumber(const char* entry)
{
    if (memcmp(entry, RECORDING_PREFIX, RECORDING_PREFIX_LENGTH) != 0)
    {
        return;
    }
    int number = 0;
    for (int i = RECORDING_PREFIX_LENGTH; i < BASE_NAME_LENGTH; ++i)
    {
        if (entry[i] < '0' || entry[i] > '9')
        {
            return;
        }
        number = number * 10 + (entry[i] - '0');
    }
    if (number > mHighestRecordingNumber)
    {
        mHighestRecordingNumber = number;
    }
}

bool cSurfaceUSBAudioDriver::IsFileToAdd(SLONG result, UBYTE attributes, const char* entry, UBYTE& build,
                                         UWORD& nextEntry, bool (cSurfaceUSBAudioDriver::*readName)(UWORD))
{
    if (result == READ_FAILED)
    {
        build = BUILD_NOT_STARTED;
        return false;
    }
    if (attributes == END_OF_FOLDER || nextEntry == 0xFFFF)
    {
        build = BUILD_COMPLETE;
        return false;
    }
    const bool wavFile = ValidWavFile(entry, attributes);
    // The manager takes one file per tick: while it has not taken the last
    // one, the entry is read again rather than lost.
    if (attributes == READ_AGAIN || (mPendingFile && wavFile))
    {
        (this->*readName)(nextEntry);
        return false;
    }
    if (!wavFile)
    {
        (this->*readName)(++nextEntry);
        return false;
    }
    return true;
}

void cSurfaceUSBAudioDriver::PlaybackFileNameReceived(const sUSBAudioPlaybackNameReply& reply)
{
    if (!IsFileToAdd(reply.mResult, reply.mAttributes, reply.mShortName, mPlayListBuild, mPlayNextEntry,
                     &cSurfaceUSBAudioDriver::PlayReadName))
    {
        return;
    }
    char shortName[ARGUMENT_LENGTH];
    char longName[FILE_NAME_LENGTH];
    FormatShortName(reply.mShortName, shortName);
    const size_t longLength = strnlen(reply.mLongName, sizeof(reply.mLongName) - 1);
    memcpy(longName, reply.mLongName, longLength);
    longName[longLength] = '\0';
    AddPendingFile(shortName, longName, mCurrentPlaybackFolder);
    if (!CountFile(mPlayFileCount, mPlayListBuild))
    {
        PlayReadName(++mPlayNextEntry);
    }
}

void cSurfaceUSBAudioDriver::RecFileNameReceived(const sUSBAudioRecNameReply& reply)
{
    if (!IsFileToAdd(reply.mResult, reply.mAttributes, reply.mShortName, mRecListBuild, mRecNextEntry,
                     &cSurfaceUSBAudioDriver::RecReadName))
    {
        return;
    }
    char shortName[ARGUMENT_LENGTH];
    FormatShortName(reply.mShortName, shortName);
    AddPendingFile(shortName, shortName, USB_AUDIO_RECORD_FOLDER);
    RaiseRecordingNumber(reply.mShortName);
    if (CountFile(mRecFileCount, mRecListBuild))
    {
        mRecordFolderFull = true;
    }
    else
    {
        RecReadName(++mRecNextEntry);
    }
}

void cSurfaceUSBAudioDriver::AddPendingFile(const char* shortName, const char* longName, UBYTE folder)
{
    strlcpy(mPendingShortName, shortName ? shortName : "", sizeof(mPendingShortName));
    strlcpy(mPendingLongName, longName ? longName : "", sizeof(mPendingLongName));
    mPendingFolder = folder;
    mPendingFile = true;
}

bool cSurfaceUSBAudioDriver::GetPendingFile(char* shortName, char* longName, UBYTE& folder)
{
    if (!mPendingFile)
    {
        return false;
    }
    strlcpy(shortName, mPendingShortName, FILE_NAME_LENGTH);
    strlcpy(longName, mPendingLongName, FILE_NAME_LENGTH);
    folder = mPendingFolder;
    mPendingFile = false;
    return true;
}
