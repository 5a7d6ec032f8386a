#include "TouchScreen/Core/USBAudioTouchScreenNetObject.h"

#include "TVNet/Core/SystemBuilder.h"
#include "TouchScreen/Forms/Setup/Audio/USBAudioManagerForm.h"

#include "RecordingNetObject.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <memory>

// The surface's "Surface USB Audio Manager" is a test object; the page
// records what it is told; the test drives the action ticks.
namespace
{
constexpr UWORD M_STATE = PARAMETER_BASE + 0;
constexpr UWORD M_TRANSPORT = PARAMETER_BASE + 3;
constexpr UWORD M_SELECT_TRACK = PARAMETER_BASE + 6;
constexpr UWORD M_SEEK = PARAMETER_BASE + 7;
constexpr UWORD M_TRACK_INFORMATION = PARAMETER_BASE + 10;
constexpr UWORD M_PLAYBACK_POSITION = PARAMETER_BASE + 11;
constexpr UWORD M_DISK_FULL = PARAMETER_BASE + 14;
constexpr ULONG TRACK_LENGTH = 960000;

QByteArray Long(ULONG value)
{
    return QByteArray(1, char(value >> 24)) + char(value >> 16) + char(value >> 8) + char(value);
}

QByteArray TrackInformation(UWORD index, ULONG length = TRACK_LENGTH, ULONG timeBase = 96000)
{
    return Long(length) + Long(timeBase) + Long(48000) + QByteArray("\x00\x18\x00\x00\x00", 5) + char(index >> 8) +
           char(index & 0xFF);
}
} // namespace

class tst_USBAudioTouchScreenNetObject : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void statesReachThePage_data();
    void statesReachThePage();
    void controlsUnlockTwoSecondsAfterAStateChange();
    void selectionsWithin400msLoadOnlyTheLast();
    void selectingTheLoadedFileSendsNothing();
    void newTrackWhilePlayingStopsLoadsAndPlays();
    void commandsTheStateDoesNotTakeSendNothing();
    void seekingKeepsToTheTrack_data();
    void seekingKeepsToTheTrack();
    void timesWithoutATimeBaseAreNotShown();
    void repeatedDiskFullIsToldOnce();
    void formattingForgetsTheSelection();

private:
    void Deliver();
    void Ticks(int count);
    void Report(UWORD method, const QByteArray& data);
    void ReportState(eUSBAudioState state) { Report(M_STATE, QByteArray(1, char(state))); }
    QList<QByteArray> Sent(UWORD method) const;

    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cRecordingNetObject> mManager;
    std::unique_ptr<cUSBAudioManagerForm> mPage;
    cUSBAudioTouchScreenNetObject* mObject = nullptr;
};

void tst_USBAudioTouchScreenNetObject::init()
{
    mRouter = std::make_unique<cRouterFixture>(true);
    mManager = std::make_unique<cRecordingNetObject>("Surface USB Audio Manager", 15);
    mPage = std::make_unique<cUSBAudioManagerForm>();
    mObject = new cUSBAudioTouchScreenNetObject(mPage.get(), "Un USBTouchScreenNetObject");
    for (int round = 0; round < 1000 && gSystemBuilder->GetQueued() > 0; ++round)
    {
        gSystemBuilder->ActionTick();
        mRouter->DeliverPending();
    }
    QCOMPARE(gSystemBuilder->GetQueued(), 0);
}

void tst_USBAudioTouchScreenNetObject::cleanup()
{
    // The page owns its partner.
    mPage.reset();
    mManager.reset();
    mRouter.reset();
}

void tst_USBAudioTouchScreenNetObject::Deliver()
{
    for (int round = 0; round < 4; ++round)
    {
        mRouter->DeliverPending();
        QCoreApplication::processEvents();
    }
}

void tst_USBAudioTouchScreenNetObject::Ticks(int count)
{
    for (int tick = 0; tick < count; ++tick)
    {
        mObject->ActionTick();
    }
    Deliver();
}

void tst_USBAudioTouchScreenNetObject::Report(UWORD method, const QByteArray& data)
{
    mManager->Publish(method, data);
    Deliver();
}

QList<QByteArray> tst_USBAudioTouchScreenNetObject::Sent(UWORD method) const
{
    QList<QByteArray> sent;
    for (const auto& message : mManager->mReceived)
    {
        if (message.mMethod == method)
        {
            sent << message.mData;
        }
    }
    return sent;
}

void tst_USBAudioTouchScreenNetObject::statesReachThePage_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("call");
    QTest::newRow("no key") << 0 << "NoKeyState()";
    QTest::newRow("checking") << 2 << "CheckingFileSystemState()";
    QTest::newRow("no file set, as asked at start") << 7 << "NoPlaybackFileSetState(true)";
    QTest::newRow("stopped, not asked for") << 9 << "StoppedState(false)";
    QTest::newRow("playing") << 11 << "PlayingState(false)";
    QTest::newRow("armed") << 13 << "RecordingArmedState(false)";
    QTest::newRow("resetting") << 16 << "ResettingState()";
}

void tst_USBAudioTouchScreenNetObject::statesReachThePage()
{
    QFETCH(int, state);
    QFETCH(QString, call);
    ReportState(eUSBAudioState(state));
    QCOMPARE(mPage->GetCalls(), QStringList({"SetTimeRemainingLabelVisible(false)", "SetPausedLabelVisible(false)",
                                             "SetArmedLabelVisible(false)", "SetFormatLabelsVisible(false)", call}));
    QCOMPARE(mObject->GetCurrentState(), eUSBAudioState(state));
}

void tst_USBAudioTouchScreenNetObject::controlsUnlockTwoSecondsAfterAStateChange()
{
    ReportState(USB_AUDIO_PLAYING);
    mPage->ClearCalls();
    Ticks(99);
    QVERIFY(mPage->GetCalls().isEmpty());
    Ticks(1);
    QCOMPARE(mPage->GetCalls(), QStringList("PlayingState(true)"));
}

void tst_USBAudioTouchScreenNetObject::selectionsWithin400msLoadOnlyTheLast()
{
    Report(M_TRACK_INFORMATION, TrackInformation(1));
    ReportState(USB_AUDIO_STOPPED);
    mManager->mReceived.clear();

    mObject->SelectedItemChanged(2, USB_AUDIO_PLAY_FOLDER, false);
    Ticks(10);
    mObject->SelectedItemChanged(3, USB_AUDIO_RECORD_FOLDER, false);
    Ticks(10);
    mObject->SelectedItemChanged(4, USB_AUDIO_PLAY_FOLDER, false);
    Ticks(19);
    QVERIFY(Sent(M_SELECT_TRACK).isEmpty());
    Ticks(1);

    QCOMPARE(Sent(M_SELECT_TRACK), QList<QByteArray>({QByteArray("\x00\x00\x04", 3)}));
    QVERIFY(Sent(M_TRANSPORT).isEmpty());
}

void tst_USBAudioTouchScreenNetObject::selectingTheLoadedFileSendsNothing()
{
    Report(M_TRACK_INFORMATION, TrackInformation(2));
    ReportState(USB_AUDIO_PAUSED);
    mPage->ClearCalls();
    mManager->mReceived.clear();

    mObject->SelectedItemChanged(2, USB_AUDIO_PLAY_FOLDER, true);
    QCOMPARE(mPage->GetCalls(), QStringList("PausedState(true)"));
    Ticks(30);
    QVERIFY(mManager->mReceived.isEmpty());
}

void tst_USBAudioTouchScreenNetObject::newTrackWhilePlayingStopsLoadsAndPlays()
{
    Report(M_TRACK_INFORMATION, TrackInformation(1));
    ReportState(USB_AUDIO_PLAYING);
    mManager->mReceived.clear();

    mObject->SelectedItemChanged(5, USB_AUDIO_PLAY_FOLDER, true);
    Ticks(20);
    QCOMPARE(Sent(M_TRANSPORT), QList<QByteArray>({QByteArray(1, '\0')}));
    ReportState(USB_AUDIO_STOPPED);
    QCOMPARE(Sent(M_SELECT_TRACK), QList<QByteArray>({QByteArray("\x00\x00\x05", 3)}));
    Report(M_TRACK_INFORMATION, TrackInformation(5));
    ReportState(USB_AUDIO_STOPPED);
    QCOMPARE(Sent(M_TRANSPORT), QList<QByteArray>({QByteArray(1, '\0'), QByteArray(1, '\1')}));
    QCOMPARE(mObject->GetRequestedState(), USB_AUDIO_PLAYING);

    // A selection while playing without play waits.
    ReportState(USB_AUDIO_PLAYING);
    mManager->mReceived.clear();
    mObject->SelectedItemChanged(6, USB_AUDIO_PLAY_FOLDER, false);
    Ticks(30);
    QVERIFY(mManager->mReceived.isEmpty());
}

void tst_USBAudioTouchScreenNetObject::commandsTheStateDoesNotTakeSendNothing()
{
    ReportState(USB_AUDIO_STOPPED);
    mObject->StopButtonPressed();
    ReportState(USB_AUDIO_RECORDING);
    mObject->RecordButtonPressed();
    ReportState(USB_AUDIO_FORMATTING);
    mObject->PlayPauseButtonPressed();
    Deliver();
    QVERIFY(Sent(M_TRANSPORT).isEmpty());

    ReportState(USB_AUDIO_RECORDING_ARMED);
    mObject->RecordButtonPressed();
    mObject->PlayPauseButtonPressed();
    Deliver();
    QCOMPARE(Sent(M_TRANSPORT), QList<QByteArray>({QByteArray(1, '\0'), QByteArray(1, '\4')}));
}

void tst_USBAudioTouchScreenNetObject::seekingKeepsToTheTrack_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<float>("fraction");
    QTest::addColumn<QByteArray>("sent");
    QTest::newRow("stopped") << 9 << 0.5f << QByteArray();
    QTest::newRow("playing, half way") << 11 << 0.5f << Long(TRACK_LENGTH / 2);
    QTest::newRow("paused, beyond the end") << 10 << 1.5f << Long(TRACK_LENGTH);
    QTest::newRow("playing, before the start") << 11 << -0.5f << Long(0);
}

void tst_USBAudioTouchScreenNetObject::seekingKeepsToTheTrack()
{
    QFETCH(int, state);
    QFETCH(float, fraction);
    QFETCH(QByteArray, sent);
    Report(M_TRACK_INFORMATION, TrackInformation(1));
    ReportState(eUSBAudioState(state));

    mObject->PlaybackSeekSliderMoved(fraction);
    Deliver();

    QCOMPARE(Sent(M_SEEK), sent.isEmpty() ? QList<QByteArray>() : QList<QByteArray>({sent}));
}

void tst_USBAudioTouchScreenNetObject::timesWithoutATimeBaseAreNotShown()
{
    Report(M_TRACK_INFORMATION, TrackInformation(1, TRACK_LENGTH, 0));
    Report(M_PLAYBACK_POSITION, Long(96000));
    QCOMPARE(mPage->GetCalls().filter("TotalTrackTimeSlot").size(), 0);
    QCOMPARE(mPage->GetCalls().filter("TimeElapsedSlot").size(), 0);
    QCOMPARE(mPage->GetCalls().filter("PlaybackSeekPosUpdate"), QStringList("PlaybackSeekPosUpdate(0.1)"));

    Report(M_TRACK_INFORMATION, TrackInformation(1, 0, 96000));
    mPage->ClearCalls();
    Report(M_PLAYBACK_POSITION, Long(192000));
    QCOMPARE(mPage->GetCalls(), QStringList("TimeElapsedSlot(2)"));
}

void tst_USBAudioTouchScreenNetObject::repeatedDiskFullIsToldOnce()
{
    Report(M_DISK_FULL, QByteArray(1, '\1'));
    Report(M_DISK_FULL, QByteArray(1, '\1'));
    Report(M_DISK_FULL, QByteArray(1, '\0'));
    QCOMPARE(mPage->GetCalls(), QStringList({"DiskFull(true)", "DiskFull(false)"}));
}

void tst_USBAudioTouchScreenNetObject::formattingForgetsTheSelection()
{
    ReportState(USB_AUDIO_STOPPED);
    mObject->SelectedItemChanged(3, USB_AUDIO_PLAY_FOLDER, false);
    QCOMPARE(mObject->GetSelectedTrackIndex(), UWORD(3));
    mObject->FormatButtonPressed();
    ReportState(USB_AUDIO_FORMATTING);
    QCOMPARE(mObject->GetSelectedTrackIndex(), cUSBAudioTouchScreenNetObject::NO_TRACK);
    QCOMPARE(Sent(PARAMETER_BASE + 8).size(), 1);
    // The selection made before formatting is never loaded.
    Ticks(30);
    QVERIFY(Sent(M_SELECT_TRACK).isEmpty());
}

CZ_TEST_MAIN(tst_USBAudioTouchScreenNetObject)
#include "tst_USBAudioTouchScreenNetObject.moc"
