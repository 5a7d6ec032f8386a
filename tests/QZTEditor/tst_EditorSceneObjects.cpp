#include "../TraceCapture.h"
#include "QZTCommon/FileLocations.h"
#include "QZTCommon/SceneManager.h"
#include "QZTEditor/Application.h"
#include "QZTEditor/ApplicationLauncher.h"
#include "QZTEditor/TouchScreenImageCopy.h"
#include "QZTEditor/USBDriveSelector.h"
#include "QZTEditor/UserInterfaceDialogWrapper.h"
#include "ReridOdo/Core/KRBox.h"
#include "ReridOdo/Core/QZTReridOdoSceneManager.h"
#include "Surface/Core/QZTSurfaceSceneManager.h"
#include "Surface/Core/Surface.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TestMain.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/TouchScreenMetaTypes.h"

#include <QDateTime>
#include <QMainWindow>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <set>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Asks a scene manager to store a scene and keeps its answer.
class cSceneRequester : public cNetObject
{
public:
    cSceneRequester() : cNetObject("Scene Store Requester", 1) {}
    ~cSceneRequester() override { Unregister(); }

    void EntrypointMessage(cTVNetMessage& message) override
    {
        if (message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL)
        {
            mAnswer = message.mMethod;
            return;
        }
        cNetObject::EntrypointMessage(message);
    }

    void Store(const cNetObject& manager, UWORD scene)
    {
        cTVNetMessage request(3);
        request.SetDataBufferUWORD(scene, 0);
        request.SetDataBufferUBYTE(0, 2);
        request.mConnectionId = LOCAL_CONNECTION_ID;
        request.mDestination = manager.GetHandle();
        request.mSource = GetHandle();
        request.mMethod = cSceneManager::STORE_SCENE;
        SyscallSendMessage(request);
    }

    // Written on the dispatcher thread: read under its lock.
    UWORD mAnswer = 0;
};
} // namespace

// The editor's whole offline system as the launcher builds it in this process,
// with its own threads: a store on the rack's and on the surface's scene
// manager asks every object its list names for its status, and every one of
// them is there and answers.
class tst_EditorSceneObjects : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyObjectOfBothSceneListsAnswersTheStatusRequest();

private:
    // Stores scene 1 through the manager; the objects of its list that the
    // scene holds no status of, and whatever went wrong with the store.
    QStringList UnansweredObjects(cSceneManager& manager);

    std::unique_ptr<QTemporaryDir> mRoot;
    std::unique_ptr<cTraceCapture> mTraces;
};

void tst_EditorSceneObjects::initTestCase()
{
    // As the program entry does.
    qmlRegisterType<cUserInterfaceDialogWrapper>("TVQml", 1, 0, "UserInterfaceDialogWrapper");
    qmlRegisterType<cTouchScreenImageCopy>("TVQml", 1, 0, "TouchScreenImageCopy");
    qmlRegisterType<cUSBDriveSelector>("TVQml", 1, 0, "USBDriveSelector");
    RegisterTouchScreenMetaTypes();
    QCoreApplication::setOrganizationName(QStringLiteral("Tavrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Scene Objects Test"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    gApplicationStartTime = QDateTime::currentMSecsSinceEpoch();
}

void tst_EditorSceneObjects::init()
{
    mRoot = std::make_unique<QTemporaryDir>();
    QVERIFY(mRoot->isValid());
    cFileLocations::SetDataRoot(mRoot->path());
    QSettings().clear();
    mTraces = std::make_unique<cTraceCapture>();
}

void tst_EditorSceneObjects::cleanup()
{
    mTraces.reset();
    cTouchScreenFontManager::Cleanup();
    cFileLocations::SetDataRoot(QString());
    mRoot.reset();
}

QStringList tst_EditorSceneObjects::UnansweredObjects(cSceneManager& manager)
{
    std::unique_ptr<cSceneRequester> requester;
    std::vector<std::string> listed;
    {
        cSyscallLocker lock;
        listed = manager.SceneObjectNames();
        requester = std::make_unique<cSceneRequester>();
        requester->Store(manager, 0);
    }
    const auto answered = [&]()
    {
        cSyscallLocker lock;
        return requester->mAnswer != 0;
    };
    QStringList unanswered;
    if (!QTest::qWaitFor(answered, 60000))
    {
        unanswered << QStringLiteral("(the store was not answered)");
    }
    cSyscallLocker lock;
    if (requester->mAnswer != M_REPLY_OK)
    {
        unanswered << QStringLiteral("(the store was refused)");
    }
    // What a capture asked for and got: one record per object that answered.
    std::set<std::string> captured;
    const cSceneData& data = manager.GetmScene().GetData();
    cSceneData::sRecord record;
    for (ULONG position = 0; data.GetRecord(position, record); position = record.mNext)
    {
        captured.insert(record.mName);
    }
    for (const std::string& name : listed)
    {
        if (!captured.count(name))
        {
            unanswered << QString::fromStdString(name);
        }
    }
    if (listed.empty())
    {
        unanswered << QStringLiteral("(the list is empty)");
    }
    requester.reset();
    return unanswered;
}

void tst_EditorSceneObjects::everyObjectOfBothSceneListsAnswersTheStatusRequest()
{
    cApplicationLauncher launcher(nullptr);
    QPointer<cApplication> seen;
    bool checked = false;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this,
            [&]()
            {
                cApplication* application = cApplication::Instance();
                if (!application || application == seen.data() || !launcher.IsRunning())
                {
                    return;
                }
                seen = application;
                poll.stop();
                // The surface makes most of its objects when the rack's enquiry completes.
                QTRY_COMPARE_WITH_TIMEOUT(application->GetTouchscreenApplicationState(), TSAS_CONNECTED_OK, 20000);
                const QStringList rack = UnansweredObjects(*application->GetReridOdo()->GetSceneManager());
                const QStringList surface = UnansweredObjects(*application->GetSurface()->GetSceneManager());
                launcher.GetMainWindow()->close();
                QVERIFY2(rack.isEmpty(), qPrintable("rack: " + rack.join(", ")));
                QVERIFY2(surface.isEmpty(), qPrintable("surface: " + surface.join(", ")));
                checked = true;
            });
    poll.start();
    // Ends a run that fails to end by itself.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    watchdog.setInterval(90000);
    connect(&watchdog, &QTimer::timeout, &launcher, [&launcher]() { launcher.GetMainWindow()->close(); });
    watchdog.start();

    QCOMPARE(launcher.exec(QCoreApplication::instance()), 0);
    QVERIFY(checked);
}

CZ_TEST_MAIN(tst_EditorSceneObjects)
#include "tst_EditorSceneObjects.moc"
