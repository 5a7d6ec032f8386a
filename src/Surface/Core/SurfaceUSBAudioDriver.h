#pragma once

#include "QZTCommon/USBAudioTypes.h"
#include "ReridOdo/Core/USBDriverBase.h"

class cUSBAudioSurfaceNetObject;

// The audio board's status answer, laid out as the board sends it.
#pragma pack(push, 1)
struct sUSBAudioStatusReply
{
    ULONG mFormatUnitsDone = 0;
    ULONG mFormatUnitsTotal = 0;
    ULONG mPlaybackPosition = 0;
    ULONG mPlaybackLength = 0;
    ULONG mPlaybackSampleRate = 0;
    ULONG mRecordPosition = 0;
    ULONG mRecordRemaining = 0;
    UWORD mPlaybackBitDepth = 0;
    UWORD mPlaybackFurther = 0;
    UBYTE mCurrentFolder = 0;
    UBYTE mFormatBusy = 0;
    UBYTE mPlaying = 0;
    UBYTE mRecording = 0;
    UBYTE mRecordFolderFull = 0;
    UBYTE mDriveStatus = 0;
    UBYTE mFileSystemStatus = 0;
    UWORD mUnused = 0;
    UBYTE mCommand = 0;
    UBYTE mCommandProgress = 0;
};

// One entry of the record folder.
struct sUSBAudioRecNameReply
{
    SLONG mResult = 0;
    UBYTE mAttributes = 0;
    char mShortName[11] = {};
};

// One entry of the play folder; the long name need not end inside the reply.
struct sUSBAudioPlaybackNameReply
{
    SLONG mResult = 0;
    UBYTE mAttributes = 0;
    char mShortName[11] = {};
    UBYTE mUnused[2] = {};
    char mLongName[255] = {};
};
#pragma pack(pop)

static_assert(sizeof(sUSBAudioStatusReply) == 43, "status reply layout");
static_assert(sizeof(sUSBAudioPlaybackNameReply) == 273, "play entry layout");

// The transport of the surface's USB audio: accepts transport commands only in
// the states that allow them and turns the board's replies into state changes
// and file lists. No transfer with the board is made, so the state stays at
// "no drive" unless replies are handed in.
class cSurfaceUSBAudioDriver : public cUSBDriverBase
{
public:
    enum eCommand : ULONG
    {
        COMMAND_FORMAT = 1,
        COMMAND_READ_RECORD_ENTRY = 2,
        COMMAND_ARM_RECORDING = 3,
        COMMAND_START_RECORDING = 4,
        COMMAND_STOP_RECORDING = 5,
        COMMAND_READ_PLAY_ENTRY = 6,
        COMMAND_SET_PLAYBACK_FOLDER = 7,
        COMMAND_SET_PLAYBACK_FILE = 8,
        COMMAND_PLAY = 9,
        COMMAND_STOP_PLAYBACK = 10,
        COMMAND_PAUSE = 11,
        COMMAND_SEEK = 12,
        COMMAND_NONE = 255
    };
    enum eBuild : UBYTE
    {
        BUILD_NOT_STARTED = 0,
        BUILD_READING = 1,
        BUILD_COMPLETE = 2
    };
    static constexpr const char* REC_FILE_NAME_FORMAT = "NORIX%03d.WAV";
    static constexpr int HIGHEST_RECORDING_NUMBER = 999;
    static constexpr int MAX_FILES = 999;
    static constexpr int FILE_NAME_LENGTH = 255;
    static constexpr int ARGUMENT_LENGTH = 13;
    static constexpr ULONG SAMPLE_RATE = 96000;
    static constexpr UBYTE USB_PRIORITY = 21;
    static constexpr UBYTE USB_KICK_PERIOD = 1;

    explicit cSurfaceUSBAudioDriver(cUSBManager* usbManager);
    ~cSurfaceUSBAudioDriver() override;

    // The driver keeps no offline flag of its own.
    void SetOffline(bool) override {}
    bool USBSetup() override { return false; }
    void USBReturn() override {}

    bool Play();
    bool Pause();
    bool Stop();
    bool Seek(ULONG position);
    bool ArmRecording();
    bool Record();
    bool FormatKey();
    bool SetPlaybackFolder(UBYTE folder);
    bool SetPlaybackFile(const char* name);
    void ForcePermanentStop();
    bool PlayReadName(UWORD index);
    bool RecReadName(UWORD index);

    // The board has taken the waiting command. Nothing calls this yet: the
    // transfer to the board is not built, as no board is ever attached.
    void CommandSent() { mCommandRequested = false; }

    void USBAudioFSM(const sUSBAudioStatusReply& reply);
    void PlaybackFileNameReceived(const sUSBAudioPlaybackNameReply& reply);
    void RecFileNameReceived(const sUSBAudioRecNameReply& reply);
    // entry is the 11 bytes of an 8.3 directory name.
    static bool ValidWavFile(const char* entry, UBYTE attributes);

    void AddPendingFile(const char* shortName, const char* longName, UBYTE folder);
    // Takes the pending file, if there is one; the buffers hold FILE_NAME_LENGTH bytes.
    bool GetPendingFile(char* shortName, char* longName, UBYTE& folder);
    bool HasPendingFile() const { return mPendingFile; }

    cUSBAudioSurfaceNetObject* GetManager() const { return mManager; }
    eUSBAudioState GetState() const { return mState; }
    bool IsCommandRequested() const { return mCommandRequested; }
    ULONG GetCurrentCommand() const { return mCurrentCommand; }
    ULONG GetCommandProgress() const { return mCommandProgress; }
    const UBYTE* GetCommandArgument() const { return mCommandArgument; }
    UBYTE GetCurrentPlaybackFolder() const { return mCurrentPlaybackFolder; }
    bool IsFileSet() const { return mFileSet; }
    bool IsRecordFolderFull() const { return mRecordFolderFull; }
    int GetHighestRecordingNumber() const { return mHighestRecordingNumber; }
    int GetPlayFileCount() const { return mPlayFileCount; }
    int GetRecFileCount() const { return mRecFileCount; }
    UBYTE GetPlayListBuild() const { return mPlayListBuild; }
    UBYTE GetRecListBuild() const { return mRecListBuild; }

    ULONG GetPlaybackPosition() const { return mPlaybackPosition; }
    ULONG GetPlaybackLength() const { return mPlaybackLength; }
    ULONG GetPlaybackSampleRate() const { return mPlaybackSampleRate; }
    UWORD GetPlaybackBitDepth() const { return mPlaybackBitDepth; }
    UWORD GetPlaybackFurther() const { return mPlaybackFurther; }
    ULONG GetRecordPosition() const { return mRecordPosition; }
    ULONG GetRecordRemaining() const { return mRecordRemaining; }
    ULONG GetRecordSampleRate() const { return mRecordSampleRate; }
    const char* GetArmedFileName() const { return mArmedFileName; }
    ULONG GetFormatUnitsDone() const { return mFormatUnitsDone; }
    ULONG GetFormatUnitsTotal() const { return mFormatUnitsTotal; }

private:
    // False, with the request's trace, while a command waits or after a forced stop.
    bool CanRequest(const char* prefix) const;
    void RequestCommand(eCommand command);
    void RequestFolder(UBYTE folder);
    bool ReadName(const char* prefix, eCommand command, UWORD index);
    // What both folder lists do alike with an entry: a failed read, the end of
    // the folder, an entry to read again and one that is no WAV file. True when
    // the entry is a WAV file for the list.
    bool IsFileToAdd(SLONG result, UBYTE attributes, const char* entry, UBYTE& build, UWORD& nextEntry,
                     bool (cSurfaceUSBAudioDriver::*readName)(UWORD));
    void TakePlaybackPosition(const sUSBAudioStatusReply& reply, bool succeeded);
    void StopWithoutFile();
    void RecordingFinished();
    // Counts a WAV file of a folder list; true when the list just became full.
    bool CountFile(int& count, UBYTE& build);
    void RaiseRecordingNumber(const char* entry);

    bool mCommandRequested = false;
    ULONG mCurrentCommand = COMMAND_NONE;
    ULONG mCommandProgress = 0;
    eUSBAudioState mState = USB_AUDIO_NO_DRIVE;
    UBYTE mPlayListBuild = BUILD_NOT_STARTED;
    UBYTE mRecListBuild = BUILD_NOT_STARTED;
    UBYTE mCurrentPlaybackFolder = USB_AUDIO_PLAY_FOLDER;
    UWORD mPlayNextEntry = 0;
    UWORD mRecNextEntry = 0;
    int mPlayFileCount = 0;
    int mRecFileCount = 0;
    bool mFileSet = false;
    int mHighestRecordingNumber = 0;
    bool mRecordFolderFull = false;

    ULONG mPlaybackPosition = 0;
    ULONG mPlaybackLength = 0;
    ULONG mPlaybackSampleRate = 0;
    UWORD mPlaybackBitDepth = 0;
    UWORD mPlaybackFurther = 0;
    ULONG mRecordPosition = 0;
    ULONG mRecordRemaining = 0;
    ULONG mRecordSampleRate = SAMPLE_RATE;
    char mArmedFileName[ARGUMENT_LENGTH] = {};
    ULONG mFormatUnitsDone = 0;
    ULONG mFormatUnitsTotal = 0;

    bool mPendingFile = false;
    char mPendingShortName[FILE_NAME_LENGTH] = {};
    char mPendingLongName[FILE_NAME_LENGTH] = {};
    UBYTE mPendingFolder = 0;

    bool mForcedPermanentStop = false;
    UBYTE mCommandArgument[ARGUMENT_LENGTH] = {};
    cUSBAudioSurfaceNetObject* mManager = nullptr;
};
