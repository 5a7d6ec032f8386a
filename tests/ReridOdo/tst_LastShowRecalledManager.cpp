#include "QZTCommon/FileLocations.h"
#include "ReridOdo/Core/LastShowRecalledManager.h"

#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace
{
constexpr UWORD RECALLED = cLastShowRecalledManager::RECALLED_PARAMETER;
constexpr UWORD NAME = cLastShowRecalledManager::NAME_PARAMETER;

QByteArray FileContents()
{
    QFile file(cFileLocations::ReridOdoLastRecalledShowFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray Padded(const QByteArray& name)
{
    return name + QByteArray(17 - name.size(), 0);
}
} // namespace

class tst_LastShowRecalledManager : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void firstStartHasNoName();
    void recalledShowIsWrittenAndPassedOn();
    void mirroredNameIsWrittenButNotPassedOn();
    void longNameIsWrittenWholeAndReportedCut();
    void nameSurvivesARestart();
    void nameWithoutItsEndIsRefused_data();
    void nameWithoutItsEndIsRefused();

private:
    QByteArray NewSubscriberGets();

    std::unique_ptr<QTemporaryDir> mDataRoot;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cLastShowRecalledManager> mManager;
    std::unique_ptr<cMessageRecorder> mShowFileManager;
};

void tst_LastShowRecalledManager::init()
{
    mDataRoot = std::make_unique<QTemporaryDir>();
    cFileLocations::SetDataRoot(mDataRoot->path());
    mRouter = std::make_unique<cRouterFixture>();
    mManager = std::make_unique<cLastShowRecalledManager>();
    mShowFileManager = std::make_unique<cMessageRecorder>("Show File Manager");
}

void tst_LastShowRecalledManager::cleanup()
{
    mShowFileManager.reset();
    mManager.reset();
    mRouter.reset();
    cFileLocations::SetDataRoot(QString());
    mDataRoot.reset();
}

QByteArray tst_LastShowRecalledManager::NewSubscriberGets()
{
    cMessageRecorder subscriber("Late Subscriber");
    subscriber.Subscribe(*mManager, NAME, true);
    mRouter->DeliverPending();
    const QVector<QByteArray> received = subscriber.Received(NAME);
    return received.size() == 1 ? received[0] : QByteArray("none");
}

void tst_LastShowRecalledManager::firstStartHasNoName()
{
    QVERIFY(mManager->GetLastShowRecalled().isEmpty());
    QCOMPARE(NewSubscriberGets(), Padded(""));
}

void tst_LastShowRecalledManager::recalledShowIsWrittenAndPassedOn()
{
    cMessageRecorder listener("Listener");
    listener.Subscribe(*mManager, RECALLED, false);
    mRouter->DeliverPending();
    const QByteArray message = QByteArray(1, 0) + "Show A" + QByteArray(1, 0);
    mShowFileManager->Send(*mManager, RECALLED, message);
    mRouter->DeliverPending();
    QCOMPARE(FileContents(), QByteArray("Show A\n"));
    QCOMPARE(listener.Received(RECALLED), QVector<QByteArray>{message});
    QVERIFY(mShowFileManager->Received(RECALLED).isEmpty());
    QCOMPARE(NewSubscriberGets(), Padded("Show A"));
}

void tst_LastShowRecalledManager::mirroredNameIsWrittenButNotPassedOn()
{
    cMessageRecorder listener("Listener");
    listener.Subscribe(*mManager, NAME, false);
    mRouter->DeliverPending();
    mShowFileManager->Send(*mManager, NAME, QByteArray("Live show") + QByteArray(1, 0));
    mRouter->DeliverPending();
    QCOMPARE(FileContents(), QByteArray("Live show\n"));
    QVERIFY(listener.Received(NAME).isEmpty());
    QCOMPARE(mManager->GetLastShowRecalled(), QStringLiteral("Live show"));
}

void tst_LastShowRecalledManager::longNameIsWrittenWholeAndReportedCut()
{
    const QByteArray name = "Twenty characters!!!";
    mShowFileManager->Send(*mManager, RECALLED, QByteArray(1, 0) + name + QByteArray(1, 0));
    mRouter->DeliverPending();
    QCOMPARE(FileContents(), name + "\n");
    QCOMPARE(NewSubscriberGets(), name.left(16) + QByteArray(1, 0));
}

void tst_LastShowRecalledManager::nameSurvivesARestart()
{
    mShowFileManager->Send(*mManager, RECALLED, QByteArray(1, 0) + "Matinee" + QByteArray(1, 0));
    mRouter->DeliverPending();
    mManager.reset();
    mManager = std::make_unique<cLastShowRecalledManager>();
    QCOMPARE(mManager->GetLastShowRecalled(), QStringLiteral("Matinee"));
    QCOMPARE(NewSubscriberGets(), Padded("Matinee"));
}

void tst_LastShowRecalledManager::nameWithoutItsEndIsRefused_data()
{
    QTest::addColumn<UWORD>("method");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("recalled, empty") << RECALLED << QByteArray();
    QTest::newRow("recalled, unused byte only") << RECALLED << QByteArray(1, 0);
    QTest::newRow("recalled, no end") << RECALLED << QByteArray(1, 0) + "Show B";
    QTest::newRow("name, no end") << NAME << QByteArray("Show B");
}

void tst_LastShowRecalledManager::nameWithoutItsEndIsRefused()
{
    QFETCH(UWORD, method);
    QFETCH(QByteArray, data);
    mShowFileManager->Send(*mManager, RECALLED, QByteArray(1, 0) + "Kept" + QByteArray(1, 0));
    mRouter->DeliverPending();
    cTraceCapture traces;
    mShowFileManager->Send(*mManager, method, data);
    mRouter->DeliverPending();
    QCOMPARE(traces.CountErrors("Show name message without its end"), 1);
    QCOMPARE(FileContents(), QByteArray("Kept\n"));
    QCOMPARE(mManager->GetLastShowRecalled(), QStringLiteral("Kept"));
}

CZ_TEST_GUILESS_MAIN(tst_LastShowRecalledManager)
#include "tst_LastShowRecalledManager.moc"
