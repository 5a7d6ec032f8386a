#include "EditorProcess.h"
#include "QZTCommon/AudioSource.h"
#include "QZTCommon/SceneManager.h"
#include "ReridOdo/Core/ChannelMapper.h"
#include "ReridOdo/Core/InputMixer.h"
#include "TVNet/Core/ParameterLinkingCommand.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/SeekObject.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/QT/NetworkConnection.h"

#include "../RouterFixture.h"
#include "../TraceCapture.h"
#include "TestMain.h"

#include <QFile>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace
{
constexpr int WAIT_MS = 20000;
constexpr const char* RACK_SCENES = "127.0.0.1/ReridOdo Scene Manager";
constexpr const char* SURFACE_SCENES = "127.0.0.1/Surface Scene Manager";
constexpr const char* INPUT_MIXER = "127.0.0.1/Input Mixer";
constexpr const char* CHANNEL_MAPPER = "127.0.0.1/Channel Mapper";
constexpr const char* PEER = "Scene Peer";
constexpr const char* WATCHER = "Patch Watcher";
constexpr UWORD INPUT_1_LEVEL = cInputMixer::MAIN_GAIN;
constexpr UWORD INPUT_PATCH = PARAMETER_BASE + cChannelMapper::INPUT_CHANNEL_A_PATCH;
constexpr int INPUT_CHANNELS = 128;

QByteArray Word(UWORD word)
{
    return QByteArray(1, char(word >> 8)) + QByteArray(1, char(word & 0xFF));
}

struct sAddress
{
    UWORD mConnection = 0xFFFF;
    UWORD mHandle = 0xFFFF;
};

// The input patch with input channel 1 taking the given source and every
// other channel none.
QByteArray InputPatch(const sAudioSource& first)
{
    QByteArray data;
    for (int channel = 0; channel < INPUT_CHANNELS; ++channel)
    {
        const sAudioSource source = channel == 0 ? first : sAudioSource();
        data += char(source.mSourceType) + Word(source.mSourceNumber);
    }
    return data;
}

// Another unit's client of the editor's objects: finds them by path, sends
// them requests and keeps the replies and what it is informed of.
class cEditorPeer : public cSeekObject
{
public:
    explicit cEditorPeer(const char* name) : cSeekObject(name, 1, false, 16) {}
    ~cEditorPeer() override { Unregister(); }

    void EntrypointMessage(cTVNetMessage& message) override
    {
        if (message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL || message.mMethod >= PARAMETER_BASE)
        {
            if (!IsSeeking())
            {
                mReceived.push_back({message.mMethod, Data(message)});
                return;
            }
        }
        cSeekObject::EntrypointMessage(message);
    }

    void FoundObject(const char* path, UWORD connectionId, UWORD handle) override
    {
        mFound[path] = {connectionId, handle};
    }

    void Send(const sAddress& to, UWORD method, const QByteArray& data)
    {
        cTVNetMessage message(UWORD(data.size()));
        std::memcpy(message.GetData(), data.constData(), size_t(data.size()));
        message.mConnectionId = to.mConnection;
        message.mDestination = to.mHandle;
        message.mSource = GetHandle();
        message.mMethod = method;
        SyscallSendMessage(message);
    }

    QList<QByteArray> Received(UWORD method) const
    {
        QList<QByteArray> result;
        for (const auto& item : mReceived)
        {
            if (item.first == method)
            {
                result.append(item.second);
            }
        }
        return result;
    }

    std::vector<std::pair<UWORD, QByteArray>> mReceived;
    std::map<std::string, sAddress> mFound;

private:
    static QByteArray Data(const cTVNetMessage& message)
    {
        return QByteArray(reinterpret_cast<const char*>(message.GetData()), message.GetLength());
    }
};
} // namespace

// The editor as `make run` starts it, offline with its own rack and surface,
// and this test as another unit on the object network's TCP.
class tst_EditorOverTCP : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void peerStoresRecallsRenamesAndDeletesScenes();
    void peerPatchesAnInputAndTheEditorStopsCleanly();

private:
    // Delivers and ticks as the engine would until the condition holds.
    bool RunUntil(const std::function<bool()>& condition);
    sAddress Find(const char* path);
    void Link(const char* source, UWORD method, bool sync, const char* destination = PEER);
    int Replies(UWORD method) const;
    QStringList ErrorLines();

    std::unique_ptr<cEditorHome> mHome;
    std::unique_ptr<cEditorProcess> mEditor;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cEditorPeer> mPeer;
};

void tst_EditorOverTCP::init()
{
    mHome = std::make_unique<cEditorHome>();
    mEditor = std::make_unique<cEditorProcess>(*mHome);
    QVERIFY(mEditor->Start());
    // The surface has made its objects once the main window is loaded.
    QVERIFY2(mEditor->WaitFor("Main window loaded"), mEditor->Output().constData());

    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>(true);
    QVERIFY(cNetworkConnection::Instance());
    cNetworkConnection::Instance()->InitialiseLostComms();
    mPeer = std::make_unique<cEditorPeer>(PEER);
}

void tst_EditorOverTCP::cleanup()
{
    mPeer.reset();
    if (cNetworkConnection* network = cNetworkConnection::Instance())
    {
        network->UninitialiseLostComms();
    }
    cNetworkConnection::DeleteInstance();
    mRouter.reset();
    mTraces.reset();
    mEditor.reset();
    mHome.reset();
}

bool tst_EditorOverTCP::RunUntil(const std::function<bool()>& condition)
{
    return mRouter->TickUntil(condition, WAIT_MS);
}

sAddress tst_EditorOverTCP::Find(const char* path)
{
    mPeer->SeekObject(path);
    RunUntil([&] { return mPeer->mFound.count(path) != 0; });
    return mPeer->mFound.count(path) ? mPeer->mFound[path] : sAddress();
}

void tst_EditorOverTCP::Link(const char* source, UWORD method, bool sync, const char* destination)
{
    sParameterLinkingCommand command;
    std::strncpy(command.mSourcePath, source, sizeof(command.mSourcePath) - 1);
    std::strncpy(command.mDestinationPath, destination, sizeof(command.mDestinationPath) - 1);
    command.mSourceParam = method;
    command.mDestParam = method;
    command.mSync = sync;
    gSystemBuilder->AddLinkCommandToList(command, false);
}

int tst_EditorOverTCP::Replies(UWORD method) const
{
    return mPeer->Received(method).size();
}

QStringList tst_EditorOverTCP::ErrorLines()
{
    QStringList errors;
    for (const QByteArray& line : mEditor->Output().split('\n'))
    {
        if (line.startsWith("ERROR"))
        {
            errors << QString::fromUtf8(line);
        }
    }
    return errors;
}

void tst_EditorOverTCP::peerStoresRecallsRenamesAndDeletesScenes()
{
    const sAddress rack = Find(RACK_SCENES);
    const sAddress surface = Find(SURFACE_SCENES);
    const sAddress mixer = Find(INPUT_MIXER);
    QVERIFY(rack.mHandle != 0xFFFF && surface.mHandle != 0xFFFF && mixer.mHandle != 0xFFFF);
    Link(RACK_SCENES, cSceneManager::RECALL_STARTED, false);
    Link(RACK_SCENES, cSceneManager::RECALL_COMPLETE, false);
    Link(INPUT_MIXER, INPUT_1_LEVEL, true);
    QVERIFY(RunUntil([&] { return !mPeer->Received(INPUT_1_LEVEL).isEmpty(); }));

    // Input 1's level as stored, then moved away from it.
    const QByteArray stored = Word(0x6000);
    mPeer->Send(mixer, INPUT_1_LEVEL, stored);
    mPeer->Send(rack, cSceneManager::STORE_SCENE, QByteArray(3, '\0'));
    QVERIFY2(RunUntil([&] { return Replies(M_REPLY_OK) == 1; }), mEditor->Output().constData());
    QCOMPARE(Replies(M_REPLY_FAIL), 0);
    // The reply goes out before the scene is written.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(mHome->DataPath() + "Scenes/ReridOdo/Scene 1.dat"), 5000);

    mPeer->Send(mixer, INPUT_1_LEVEL, Word(0x7000));
    mPeer->Send(rack, cSceneManager::RECALL_ROLE_0, Word(0));
    QVERIFY(RunUntil([&] { return !mPeer->Received(cSceneManager::RECALL_COMPLETE).isEmpty(); }));
    QCOMPARE(mPeer->Received(cSceneManager::RECALL_STARTED), QList<QByteArray>{Word(0)});
    QCOMPARE(mPeer->Received(cSceneManager::RECALL_COMPLETE), QList<QByteArray>{Word(0)});
    // The recall sends the level with its fade time after it.
    QVERIFY(RunUntil([&] { return mPeer->Received(INPUT_1_LEVEL).last().left(2) == stored; }));

    // The surface's manager captures every object of its list too.
    mPeer->Send(surface, cSceneManager::STORE_SCENE, QByteArray(3, '\0'));
    QVERIFY(RunUntil([&] { return Replies(M_REPLY_OK) == 2; }));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(mHome->DataPath() + "Scenes/Surface/Scene 1.dat"), 5000);

    mPeer->Send(rack, cSceneManager::SET_SCENE_NAME, Word(0) + QByteArray("Verse", 6));
    QVERIFY(RunUntil([&] { return Replies(M_REPLY_OK) == 3; }));
    mPeer->Send(rack, cSceneManager::DELETE_SCENE, Word(0) + QByteArray(1, '\0'));
    QVERIFY(RunUntil([&] { return Replies(M_REPLY_OK) == 4; }));
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(mHome->DataPath() + "Scenes/ReridOdo/Scene 1.dat"), 5000);
    QCOMPARE(Replies(M_REPLY_FAIL), 0);

    // Nothing of it put an error in the editor's log.
    const QStringList errors = ErrorLines();
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
}

// The patch reaches the touch screen's model on the engine's thread while its
// window draws; the editor then stops as it would at the user's SIGTERM. A
// sanitizer build of the editor ends with its own exit code on any report.
void tst_EditorOverTCP::peerPatchesAnInputAndTheEditorStopsCleanly()
{
    const sAddress mapper = Find(CHANNEL_MAPPER);
    QVERIFY(mapper.mHandle != 0xFFFF);
    // The sender of a change is not told of it: a second object watches.
    cEditorPeer watcher(WATCHER);
    Link(CHANNEL_MAPPER, INPUT_PATCH, true, WATCHER);
    QVERIFY(RunUntil([&] { return !watcher.Received(INPUT_PATCH).isEmpty(); }));

    const QByteArray patch = InputPatch(sAudioSource(SOURCE_RERIDODO_INPUT, 5));
    QVERIFY(watcher.Received(INPUT_PATCH).constLast() != patch);
    mPeer->Send(mapper, INPUT_PATCH, patch);
    QVERIFY2(RunUntil([&] { return watcher.Received(INPUT_PATCH).constLast() == patch; }),
             mEditor->Output().constData());
    // The touch screen applies it from its queue of model changes.
    QTest::qWait(500);

    mEditor->Signal(SIGTERM);
    QVERIFY(mEditor->WaitForFinished());
    QCOMPARE(mEditor->Process().exitStatus(), QProcess::NormalExit);
    QVERIFY2(mEditor->Process().exitCode() == 0, mEditor->Output().constData());
    const QStringList errors = ErrorLines();
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
}

CZ_TEST_GUILESS_MAIN(tst_EditorOverTCP)
#include "tst_EditorOverTCP.moc"
