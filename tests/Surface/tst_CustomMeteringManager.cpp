#include "QZTCommon/FileLocations.h"
#include "Surface/Core/CustomMeteringManager.h"

#include "ReridOdo/RackTestObjects.h"
#include "RouterFixture.h"
#include "SurfaceTestControls.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

namespace
{
constexpr UWORD P_FIRST_PAGE = cCustomMeteringManager::P_FIRST_PAGE;
constexpr UWORD M_FIRST_SET_PAGE = cCustomMeteringManager::M_FIRST_SET_PAGE;

// The page as "type,number" texts per row.
QStringList Rows(const cCustomMeteringManager::tPage& page)
{
    QStringList rows;
    for (const cCustomMeteringManager::tRow& row : page)
    {
        QStringList keys;
        for (const sChannelStripKey& key : row)
        {
            keys += QString("%1,%2").arg(int(key.mChannelStripType)).arg(key.mChannelStripTypeNumber);
        }
        rows += keys.join(' ');
    }
    return rows;
}

const QByteArray EXAMPLE_PAGE = Bytes({2, 3, 1, 3, 1, 4, 2, 0, 1, 8, 1});
const QByteArray EXAMPLE_FILE = "1\n1,3;1,4;2,0;\n8,1;\n";
} // namespace

// "Custom Metering Manager Name": four meter pages in their files and on their parameters.
class tst_CustomMeteringManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void missingFilesAreWrittenEmpty();
    void setMethodWritesThePageAndTellsEveryone();
    void parameterMessageReachesTheOthersOnly();
    void rowLinesAreReadByTheirDelimiters_data();
    void rowLinesAreReadByTheirDelimiters();
    void oldMainTypeIsReadAsTheMain();
    void emptyLineIsAnEmptyRow();
    void pageCountsRunningPastTheMessageKeepTheOldPage_data();
    void pageCountsRunningPastTheMessageKeepTheOldPage();
    void wrongVersionIsRewrittenFromMemory();
    void showWithoutAPageFileKeepsThatPage();
    void newSubscriberGetsThePage();

private:
    static QString FilePath(int page, const QString& directory = cFileLocations::CustomMetersDirectory())
    {
        return directory + QString("Custom%1.dat").arg(page + 1);
    }

    static QByteArray ReadFile(int page)
    {
        QFile file(FilePath(page));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    static void WriteFile(const QString& path, const QByteArray& text)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    void Create() { mManager = std::make_unique<cCustomMeteringManager>(); }
    void Send(cMessageRecorder& sender, UWORD method, const QByteArray& data)
    {
        sender.Send(*mManager, method, data);
        mRouter->DeliverPending();
    }

    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cCustomMeteringManager> mManager;
    std::unique_ptr<cMessageRecorder> mScreen;
    std::unique_ptr<cMessageRecorder> mOther;
    QTemporaryDir mShowDirectory;
};

void tst_CustomMeteringManager::init()
{
    QDir(cFileLocations::CustomMetersDirectory()).removeRecursively();
    mRouter = std::make_unique<cRouterFixture>();
    mTraces = std::make_unique<cTraceCapture>();
    mScreen = std::make_unique<cMessageRecorder>("Test Custom Meter Screen");
    mOther = std::make_unique<cMessageRecorder>("Test Custom Meter Other");
}

void tst_CustomMeteringManager::cleanup()
{
    mManager.reset();
    mOther.reset();
    mScreen.reset();
    mTraces.reset();
    mRouter.reset();
    QDir(cFileLocations::CustomMetersDirectory()).removeRecursively();
}

void tst_CustomMeteringManager::missingFilesAreWrittenEmpty()
{
    Create();
    for (int page = 0; page < cCustomMeteringManager::NUMBER_OF_PAGES; ++page)
    {
        QCOMPARE(ReadFile(page), QByteArray("1\n"));
    }
}

void tst_CustomMeteringManager::setMethodWritesThePageAndTellsEveryone()
{
    Create();
    mScreen->Subscribe(*mManager, P_FIRST_PAGE, false);
    mOther->Subscribe(*mManager, P_FIRST_PAGE, false);
    mRouter->DeliverPending();

    Send(*mScreen, M_FIRST_SET_PAGE, EXAMPLE_PAGE);

    QCOMPARE(ReadFile(0), EXAMPLE_FILE);
    QCOMPARE(mScreen->Received(P_FIRST_PAGE), QVector<QByteArray>{EXAMPLE_PAGE});
    QCOMPARE(mOther->Received(P_FIRST_PAGE), QVector<QByteArray>{EXAMPLE_PAGE});

    mManager.reset();
    Create();
    QCOMPARE(Rows(mManager->GetPage(0)), (QStringList{"1,3 1,4 2,0", "8,1"}));
}

void tst_CustomMeteringManager::parameterMessageReachesTheOthersOnly()
{
    Create();
    mScreen->Subscribe(*mManager, P_FIRST_PAGE + 3, false);
    mOther->Subscribe(*mManager, P_FIRST_PAGE + 3, false);
    mRouter->DeliverPending();

    Send(*mScreen, P_FIRST_PAGE + 3, EXAMPLE_PAGE);

    QCOMPARE(ReadFile(3), EXAMPLE_FILE);
    QVERIFY(mScreen->Received(P_FIRST_PAGE + 3).isEmpty());
    QCOMPARE(mOther->Received(P_FIRST_PAGE + 3), QVector<QByteArray>{EXAMPLE_PAGE});
}

void tst_CustomMeteringManager::rowLinesAreReadByTheirDelimiters_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("errors");

    QTest::newRow("each key ended") << QByteArray("1,3;1,4;") << "1,3 1,4" << 0;
    QTest::newRow("doubled delimiter") << QByteArray("1,3;;1,4;") << "1,3 1,4" << 0;
    QTest::newRow("no last delimiter") << QByteArray("1,3;1,4") << "1,3 1,4" << 0;
    QTest::newRow("three fields") << QByteArray("1,3,5;1,4;") << "1,4" << 1;
    QTest::newRow("one field") << QByteArray("7;1,4;") << "1,4" << 1;
    QTest::newRow("no number") << QByteArray("x,3;") << "0,3" << 0;
}

void tst_CustomMeteringManager::rowLinesAreReadByTheirDelimiters()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, row);
    QFETCH(int, errors);

    WriteFile(FilePath(1), "1\n" + line + "\n");
    Create();
    QCOMPARE(Rows(mManager->GetPage(1)), QStringList{row});
    QCOMPARE(mTraces->CountErrors("Invalid channel"), errors);
}

void tst_CustomMeteringManager::oldMainTypeIsReadAsTheMain()
{
    WriteFile(FilePath(0), "1\n9,2;\n");
    Create();
    QCOMPARE(Rows(mManager->GetPage(0)), QStringList{"8,2"});
    mManager->WriteFile(0);
    QCOMPARE(ReadFile(0), QByteArray("1\n8,2;\n"));
}

void tst_CustomMeteringManager::emptyLineIsAnEmptyRow()
{
    WriteFile(FilePath(2), "1\n\n1,0;\n");
    Create();
    mOther->Subscribe(*mManager, P_FIRST_PAGE + 2, true);
    mRouter->DeliverPending();
    QCOMPARE(mOther->Received(P_FIRST_PAGE + 2), QVector<QByteArray>{Bytes({2, 0, 1, 1, 0})});
}

void tst_CustomMeteringManager::pageCountsRunningPastTheMessageKeepTheOldPage_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("row count without rows") << Bytes({2, 1, 1, 3});
    QTest::newRow("key count without keys") << Bytes({1, 3, 1, 3});
    QTest::newRow("half a key") << Bytes({1, 1, 1});
}

void tst_CustomMeteringManager::pageCountsRunningPastTheMessageKeepTheOldPage()
{
    QFETCH(QByteArray, message);
    Create();
    Send(*mScreen, M_FIRST_SET_PAGE, EXAMPLE_PAGE);
    mOther->Subscribe(*mManager, P_FIRST_PAGE, false);
    mRouter->DeliverPending();

    Send(*mScreen, P_FIRST_PAGE, message);
    Send(*mScreen, M_FIRST_SET_PAGE, message);

    QCOMPARE(Rows(mManager->GetPage(0)), (QStringList{"1,3 1,4 2,0", "8,1"}));
    QCOMPARE(ReadFile(0), EXAMPLE_FILE);
    QVERIFY(mOther->mReceived.isEmpty());
    QCOMPARE(mTraces->Errors().size(), 2);
}

void tst_CustomMeteringManager::wrongVersionIsRewrittenFromMemory()
{
    Create();
    Send(*mScreen, M_FIRST_SET_PAGE + 1, EXAMPLE_PAGE);
    const QString show = QDir(mShowDirectory.path()).absolutePath() + '/';
    WriteFile(FilePath(1, show), "2\n1,9;\n");
    mManager->LoadFromShowFile(QDir(show));
    QCOMPARE(Rows(mManager->GetPage(1)), (QStringList{"1,3 1,4 2,0", "8,1"}));
    QCOMPARE(ReadFile(1), EXAMPLE_FILE);
}

void tst_CustomMeteringManager::showWithoutAPageFileKeepsThatPage()
{
    Create();
    Send(*mScreen, M_FIRST_SET_PAGE + 2, EXAMPLE_PAGE);
    QFile::remove(FilePath(2));
    const QString show = QDir(mShowDirectory.path()).absolutePath() + '/';
    WriteFile(FilePath(0, show), "1\n12,5;\n");
    mOther->Subscribe(*mManager, P_FIRST_PAGE, false);
    mRouter->DeliverPending();

    mManager->LoadFromShowFile(QDir(show));
    mRouter->DeliverPending();

    QCOMPARE(Rows(mManager->GetPage(0)), QStringList{"12,5"});
    QCOMPARE(mOther->Received(P_FIRST_PAGE), QVector<QByteArray>{Bytes({1, 1, 12, 5})});
    QCOMPARE(Rows(mManager->GetPage(2)), (QStringList{"1,3 1,4 2,0", "8,1"}));
    QCOMPARE(ReadFile(2), EXAMPLE_FILE);
}

void tst_CustomMeteringManager::newSubscriberGetsThePage()
{
    WriteFile(FilePath(0), EXAMPLE_FILE);
    Create();
    mOther->Subscribe(*mManager, P_FIRST_PAGE, true);
    mRouter->DeliverPending();
    QCOMPARE(mOther->Received(P_FIRST_PAGE), QVector<QByteArray>{EXAMPLE_PAGE});
}

CZ_TEST_GUILESS_MAIN(tst_CustomMeteringManager)
#include "tst_CustomMeteringManager.moc"
