#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/FollowPanSettings.h"
#include "ReridOdo/Core/FollowPanSettingsListener.h"

#include "../RouterFixture.h"
#include "../TraceCapture.h"
#include "RackTestObjects.h"
#include "TestMain.h"

#include <QFile>
#include <QTemporaryDir>
#include <memory>

namespace
{
class cListener : public cFollowPanSettingsListener
{
public:
    void SyncFollowPans(UWORD frames) override { mCalls.append(frames); }
    QVector<int> mCalls;
};
} // namespace

// "Follow Pan Settings": the list per configuration, its storage slots, its
// messages and the mixers it tells.
class tst_FollowPanSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listFollowsTheConfigurationKeepingFlagsByPosition();
    void messageReplacesTheListAndTellsListenersAndSubscribers();
    void messageOfBadLengthChangesNothingButIsAnswered();
    void newSubscriberGetsTheListAtOnce();
    void restartKeepsTheListAndWrongSentinelsClearIt();
    void moreThanThirtyTwoEntriesStayOutOfStorage();
    void nullListenerIsRefused();

private:
    static constexpr long long IMAGE_SIZE = 0x1000;

    static sMixerConfigurationSettings Configuration(int stereoAuxes, int stereoMatrices)
    {
        sMixerConfigurationSettings config;
        config.mNumberOfStereoAuxes = UBYTE(stereoAuxes);
        config.mNumberOfStereoMatrices = UBYTE(stereoMatrices);
        config.mMainMixMode = MAIN_MIX_MODE_LR;
        return config;
    }

    // The list as its message bytes.
    static QByteArray Packed(const cFollowPanSettingsBase::tList& list)
    {
        cTVNetMessage message;
        cFollowPanSettingsBase::PackTVNetMessage(message, list);
        return QByteArray(reinterpret_cast<const char*>(message.GetData()), message.GetLength());
    }

    void Create(const sMixerConfigurationSettings& config);
    void Send(UWORD method, const QByteArray& data)
    {
        mRecorder->Send(*mSettings, method, data);
        mRouter->DeliverPending();
    }

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cFollowPanSettings> mSettings;
    std::unique_ptr<cMessageRecorder> mRecorder;
};

void tst_FollowPanSettings::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>();
    mRecorder = std::make_unique<cMessageRecorder>("Recorder");
    Create(Configuration(2, 1));
}

void tst_FollowPanSettings::cleanup()
{
    mSettings.reset();
    mStorage.reset();
    mRecorder.reset();
    mRouter.reset();
    mTraces.reset();
    mDir.reset();
}

void tst_FollowPanSettings::Create(const sMixerConfigurationSettings& config)
{
    mSettings.reset();
    mStorage.reset();
    mStorage = std::make_unique<cNonVolatileStorageManager>(mDir->filePath("sram.bin"), IMAGE_SIZE, false, true);
    mSettings = std::make_unique<cFollowPanSettings>(*mStorage, config);
    mRouter->DeliverPending();
}

void tst_FollowPanSettings::listFollowsTheConfigurationKeepingFlagsByPosition()
{
    QCOMPARE(Packed(mSettings->GetSettings()), Bytes({5, 0, 0, 0, 5, 1, 0, 0, 11, 0, 0, 0}));
    Send(cFollowPanSettings::LIST_METHOD, Bytes({5, 0, 1, 0, 5, 1, 1, 1, 11, 0, 0, 1}));

    mSettings->RepopulateUsingMixerConfig(Configuration(3, 1));
    QCOMPARE(Packed(mSettings->GetSettings()), Bytes({5, 0, 1, 0, 5, 1, 1, 1, 5, 2, 0, 0, 11, 0, 0, 1}));
    mSettings->RepopulateUsingMixerConfig(Configuration(1, 1));
    QCOMPARE(Packed(mSettings->GetSettings()), Bytes({5, 0, 1, 0, 11, 0, 0, 1}));
}

void tst_FollowPanSettings::messageReplacesTheListAndTellsListenersAndSubscribers()
{
    cListener first;
    cListener second;
    mSettings->RegisterListener(&first);
    mSettings->RegisterListener(&second);
    cMessageRecorder other("Other Recorder");
    for (UWORD method : {cFollowPanSettings::LIST_METHOD, cFollowPanSettings::MIRROR_LIST_METHOD})
    {
        other.Subscribe(*mSettings, method, false);
        mRecorder->Subscribe(*mSettings, method, false);
    }
    mRouter->DeliverPending();

    Send(cFollowPanSettings::LIST_METHOD, Bytes({5, 0, 1, 0, 0, 3, 1, 1, 11, 0, 1, 1}));
    const QByteArray expected = Bytes({5, 0, 1, 0, 11, 0, 1, 1});
    QCOMPARE(Packed(mSettings->GetSettings()), expected);
    QCOMPARE(first.mCalls, QVector<int>{0});
    QCOMPARE(second.mCalls, QVector<int>{0});
    QCOMPARE(other.Received(cFollowPanSettings::LIST_METHOD), QVector<QByteArray>{expected});
    QCOMPARE(other.Received(cFollowPanSettings::MIRROR_LIST_METHOD), QVector<QByteArray>{expected});
    QVERIFY(mRecorder->Received(cFollowPanSettings::LIST_METHOD).isEmpty());

    // A new configuration informs the list method only.
    other.mReceived.clear();
    mSettings->NewMixerConfiguration();
    mRouter->DeliverPending();
    QCOMPARE(other.Received(cFollowPanSettings::LIST_METHOD).size(), 1);
    QVERIFY(other.Received(cFollowPanSettings::MIRROR_LIST_METHOD).isEmpty());
    QCOMPARE(first.mCalls.size(), 1);
}

void tst_FollowPanSettings::messageOfBadLengthChangesNothingButIsAnswered()
{
    cListener listener;
    mSettings->RegisterListener(&listener);
    const QByteArray before = Packed(mSettings->GetSettings());
    cMessageRecorder other("Other Recorder");
    other.Subscribe(*mSettings, cFollowPanSettings::LIST_METHOD, false);
    mRouter->DeliverPending();
    Send(cFollowPanSettings::LIST_METHOD, Bytes({5, 0, 1, 0, 5, 1}));
    QCOMPARE(Packed(mSettings->GetSettings()), before);
    QVERIFY(listener.mCalls.isEmpty());
    QCOMPARE(other.Received(cFollowPanSettings::LIST_METHOD), QVector<QByteArray>{before});
    QCOMPARE(mTraces->CountErrors("Unexpected message length"), 1);
    // Unknown strip types are dropped with a trace.
    Send(cFollowPanSettings::LIST_METHOD, Bytes({19, 0, 1, 0, 5, 0, 1, 0}));
    QCOMPARE(Packed(mSettings->GetSettings()), Bytes({5, 0, 1, 0}));
    QCOMPARE(mTraces->CountErrors("Invalid channel type"), 1);
}

void tst_FollowPanSettings::newSubscriberGetsTheListAtOnce()
{
    mRecorder->Subscribe(*mSettings, cFollowPanSettings::MIRROR_LIST_METHOD);
    mRouter->DeliverPending();
    QCOMPARE(mRecorder->Received(cFollowPanSettings::MIRROR_LIST_METHOD),
             QVector<QByteArray>{Packed(mSettings->GetSettings())});
}

void tst_FollowPanSettings::restartKeepsTheListAndWrongSentinelsClearIt()
{
    Send(cFollowPanSettings::LIST_METHOD, Bytes({5, 0, 1, 1, 5, 1, 0, 1, 11, 0, 1, 0}));
    const QByteArray stored = Packed(mSettings->GetSettings());
    Create(Configuration(2, 1));
    QCOMPARE(Packed(mSettings->GetSettings()), stored);

    mSettings.reset();
    mStorage.reset();
    QFile image(mDir->filePath("sram.bin"));
    QVERIFY(image.open(QIODevice::ReadWrite));
    image.write(QByteArray(2, '\0'));
    image.close();
    Create(Configuration(2, 1));
    QCOMPARE(Packed(mSettings->GetSettings()), Bytes({5, 0, 0, 0, 5, 1, 0, 0, 11, 0, 0, 0}));
}

void tst_FollowPanSettings::moreThanThirtyTwoEntriesStayOutOfStorage()
{
    const QByteArray stored = Packed(mSettings->GetSettings());
    QByteArray many;
    for (int k = 0; k < 33; ++k)
    {
        many += Bytes({5, k, 1, 0});
    }
    Send(cFollowPanSettings::LIST_METHOD, many);
    QCOMPARE(int(mSettings->GetSettings().size()), 33);
    QCOMPARE(mTraces->CountErrors("Too many settings, not syncing to nv"), 1);
    mSettings->SyncFromNV();
    QCOMPARE(Packed(mSettings->GetSettings()), stored);
}

void tst_FollowPanSettings::nullListenerIsRefused()
{
    mSettings->RegisterListener(nullptr);
    QCOMPARE(mTraces->CountErrors("Listener should not be null"), 1);
    mSettings->InformListeners();
}

CZ_TEST_GUILESS_MAIN(tst_FollowPanSettings)
#include "tst_FollowPanSettings.moc"
