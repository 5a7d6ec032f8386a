#pragma once

#include "Surface/Core/SurfaceUSBAudioDriver.h"
#include "TVNet/Core/NetObject.h"

#include <QByteArray>
#include <QVector>

// The touch screen's only view of the USB audio: publishes the transport
// state, the file lists and positions, forwards transport requests to the
// driver, runs the automatic playback modes and keeps the playback mode in
// its file.
class cUSBAudioSurfaceNetObject : public cNetObject
{
public:
    enum eParameter : UWORD
    {
        M_STATE = PARAMETER_BASE,
        M_SET_PLAYBACK_MODE,
        M_PLAYBACK_MODE,
        M_TRANSPORT,
        M_PLAY_LIST_ENTRY,
        M_RECORD_LIST_ENTRY,
        M_SELECT_TRACK,
        M_SEEK,
        M_FORMAT,
        M_FORMAT_PROGRESS,
        M_PLAYBACK_FILE,
        M_PLAYBACK_POSITION,
        M_RECORD_POSITION,
        M_ARMED_RECORDING,
        M_DISK_FULL,
        M_END
    };
    enum eTransport : UBYTE
    {
        TRANSPORT_STOP = 0,
        TRANSPORT_PLAY = 1,
        TRANSPORT_PAUSE = 2,
        TRANSPORT_ARM_RECORDING = 3,
        TRANSPORT_RECORD = 4
    };
    struct sFileEntry
    {
        QByteArray mShortName;
        QByteArray mLongName;
    };
    static constexpr const char* OBJECT_NAME = "Surface USB Audio Manager";
    static constexpr UWORD NUMBER_OF_PARAMETERS = M_END - PARAMETER_BASE;
    static constexpr UWORD NO_TRACK = 0xFFFF;
    // The driver's name buffers, less their terminating zero.
    static constexpr int MAX_NAME_LENGTH = cSurfaceUSBAudioDriver::FILE_NAME_LENGTH - 1;
    static constexpr int ARMED_NAME_LENGTH = cSurfaceUSBAudioDriver::ARGUMENT_LENGTH - 1;
    static constexpr UWORD DEFAULT_BIT_DEPTH = 24;
    static constexpr UWORD PLAYBACK_FILE_LENGTH = 19;

    explicit cUSBAudioSurfaceNetObject(cSurfaceUSBAudioDriver* driver);
    ~cUSBAudioSurfaceNetObject() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;
    void ActionTick() override;

    void UpdateStatus(eUSBAudioState state);
    void CheckDiskFull();
    void AddFileToList(const char* shortName, const char* longName, UBYTE folder);
    void AutoSetNextTrack();
    void PlaybackFileSet(ULONG length, ULONG rate, UWORD bitDepth, UWORD further);
    void PlaybackUpdate(ULONG position);
    void RecordingUpdate(ULONG position);
    void RecordingArmed(ULONG remaining, ULONG rate, const char* name);
    void KeyFormatUpdate(ULONG done, ULONG total);
    void SendCurrentAudioState();
    void SendDiskFullMessage();
    void PlaybackFolderSet(UBYTE folder);
    void PlaybackSetFile(const char* name);
    void PlaybackModeChanged(UBYTE mode);
    void ClearLocalFileData();
    void ReadPlaybackModeFromFile();
    void WritePlaybackModeToFile();

    eUSBAudioState GetState() const { return mState; }
    UBYTE GetPlaybackMode() const { return mPlaybackMode; }
    bool IsAutoPlay() const { return mAutoPlay; }
    bool IsDiskFull() const { return mDiskFull; }
    const QVector<sFileEntry>& GetPlayList() const { return mPlayList; }
    const QVector<sFileEntry>& GetRecordList() const { return mRecordList; }
    UBYTE GetCurrentPlaybackFolder() const { return mCurrentPlaybackFolder; }
    const QByteArray& GetCurrentFileName() const { return mCurrentFileName; }
    UWORD GetTrackIndex() const { return mTrackIndex; }

private:
    void Transport(UBYTE request);
    void SelectTrack(UBYTE folder, UWORD index);
    void ClearForNoDrive(bool keepAutoPlay);
    void SendByte(UWORD method, UBYTE value);
    void SendLong(UWORD method, ULONG value);
    void SendName(UWORD method, const QByteArray& name);
    void FillPlaybackFile(cTVNetMessage& message) const;
    void FillArmedRecording(cTVNetMessage& message) const;
    void SyncByte(UWORD connectionId, UWORD handle, UWORD method, UBYTE value);
    void SyncName(UWORD connectionId, UWORD handle, UWORD method, const QByteArray& name);
    const QVector<sFileEntry>& ListOf(UBYTE folder) const;

    cSurfaceUSBAudioDriver* mDriver;
    // The last state published; the state a new one comes from.
    eUSBAudioState mState = USB_AUDIO_NO_DRIVE;
    UBYTE mPlaybackMode = PLAY_SINGLE_MODE;
    bool mAutoPlay = false;
    QVector<sFileEntry> mPlayList;
    QVector<sFileEntry> mRecordList;
    bool mDiskFull = false;
    UBYTE mCurrentPlaybackFolder = USB_AUDIO_PLAY_FOLDER;
    QByteArray mCurrentFileName;
    UWORD mTrackIndex = NO_TRACK;

    ULONG mPlaybackLength = 0;
    ULONG mPlaybackSampleRate = 0;
    UWORD mPlaybackBitDepth = DEFAULT_BIT_DEPTH;
    UWORD mPlaybackFurther = 0;
    ULONG mPlaybackPosition = 0;
    ULONG mArmedRemaining = 0;
    ULONG mArmedSampleRate = cSurfaceUSBAudioDriver::SAMPLE_RATE;
    QByteArray mArmedName;
};
