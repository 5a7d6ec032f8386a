#include "QZTCommon/FileLocations.h"
#include "Surface/Core/QuickNameManager.h"

#include "ReridOdo/RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

namespace
{
constexpr UWORD P_FIRST_NAME = cQuickNameManager::P_FIRST_NAME;

// The file holding the names, the rest empty.
QByteArray FileWith(const QMap<int, QByteArray>& names, int count = cQuickNameManager::NUMBER_OF_NAMES)
{
    QByteArray text = "1\n";
    for (int index = 0; index < count; ++index)
    {
        text += names.value(index) + '\n';
    }
    return text;
}

QByteArray NameMessage(const QByteArray& name)
{
    QByteArray message = name.left(8);
    message.append(QByteArray(cQuickNameManager::NAME_MESSAGE_LENGTH - message.size(), '\0'));
    return message;
}

QByteArray SetMessage(int type, int index, const QByteArray& name)
{
    QByteArray message;
    message.append(char(type));
    message.append(char(index));
    message.append(name);
    message.append('\0');
    return message;
}
} // namespace

// "Quick Name Manager": fifteen channel quick names in their file and on their parameters.
class tst_QuickNameManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void missingFileIsWrittenWithFifteenEmptyNames();
    void nameIsWrittenWholeAndSentCutToEightCharacters();
    void setMethodInformsEveryoneAndWritesTheFile();
    void setMethodForAnotherTypeOrIndexIsDropped_data();
    void setMethodForAnotherTypeOrIndexIsDropped();
    void fileOfTheWrongShapeIsReplacedByTheNamesInMemory_data();
    void fileOfTheWrongShapeIsReplacedByTheNamesInMemory();
    void lineBreaksAreStrippedSoARestartKeepsEveryName();
    void showFileInformsOnlyTheNamesThatChange();

private:
    static QString FilePath() { return cFileLocations::QuickNameDirectory() + "ChannelQuickName.dat"; }

    static QByteArray ReadFile(const QString& path = FilePath())
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    static void WriteFile(const QString& path, const QByteArray& text)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    void Create() { mManager = std::make_unique<cQuickNameManager>(); }
    void Send(cMessageRecorder& sender, UWORD method, const QByteArray& data)
    {
        sender.Send(*mManager, method, data);
        mRouter->DeliverPending();
    }
    void SubscribeAll(cMessageRecorder& recorder)
    {
        for (int index = 0; index < cQuickNameManager::NUMBER_OF_NAMES; ++index)
        {
            recorder.Subscribe(*mManager, UWORD(P_FIRST_NAME + index), false);
        }
        mRouter->DeliverPending();
    }

    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cQuickNameManager> mManager;
    std::unique_ptr<cMessageRecorder> mScreen;
    std::unique_ptr<cMessageRecorder> mOther;
    QTemporaryDir mShowDirectory;
};

void tst_QuickNameManager::init()
{
    QDir(cFileLocations::QuickNameDirectory()).removeRecursively();
    mRouter = std::make_unique<cRouterFixture>();
    mTraces = std::make_unique<cTraceCapture>();
    mScreen = std::make_unique<cMessageRecorder>("Test Quick Name Screen");
    mOther = std::make_unique<cMessageRecorder>("Test Quick Name Other");
}

void tst_QuickNameManager::cleanup()
{
    mManager.reset();
    mOther.reset();
    mScreen.reset();
    mTraces.reset();
    mRouter.reset();
    QDir(cFileLocations::QuickNameDirectory()).removeRecursively();
}

void tst_QuickNameManager::missingFileIsWrittenWithFifteenEmptyNames()
{
    Create();
    QCOMPARE(ReadFile(), FileWith({}));
}

void tst_QuickNameManager::nameIsWrittenWholeAndSentCutToEightCharacters()
{
    Create();
    SubscribeAll(*mOther);
    Send(*mScreen, P_FIRST_NAME + 3, "Kick Drum 12" + QByteArray(1, '\0'));

    QCOMPARE(ReadFile(), FileWith({{3, "Kick Drum 12"}}));
    QCOMPARE(mManager->GetQuickName(3), QString("Kick Drum 12"));
    QCOMPARE(mOther->Received(P_FIRST_NAME + 3), QVector<QByteArray>{"Kick Drum 12" + QByteArray(1, '\0')});

    mScreen->Subscribe(*mManager, P_FIRST_NAME + 3, true);
    mRouter->DeliverPending();
    QCOMPARE(mScreen->Received(P_FIRST_NAME + 3), QVector<QByteArray>{NameMessage("Kick Dru")});
}

void tst_QuickNameManager::setMethodInformsEveryoneAndWritesTheFile()
{
    Create();
    SubscribeAll(*mScreen);
    SubscribeAll(*mOther);
    Send(*mScreen, cQuickNameManager::M_SET_QUICK_NAME, SetMessage(0, 14, "Snare"));

    QCOMPARE(ReadFile(), FileWith({{14, "Snare"}}));
    QCOMPARE(mScreen->Received(P_FIRST_NAME + 14), QVector<QByteArray>{NameMessage("Snare")});
    QCOMPARE(mOther->Received(P_FIRST_NAME + 14), QVector<QByteArray>{NameMessage("Snare")});
}

void tst_QuickNameManager::setMethodForAnotherTypeOrIndexIsDropped_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("type 1") << SetMessage(1, 0, "Snare");
    QTest::newRow("index 15") << SetMessage(0, 15, "Snare");
    QTest::newRow("no index") << QByteArray(1, '\0');
}

void tst_QuickNameManager::setMethodForAnotherTypeOrIndexIsDropped()
{
    QFETCH(QByteArray, message);
    Create();
    SubscribeAll(*mOther);
    Send(*mScreen, cQuickNameManager::M_SET_QUICK_NAME, message);

    QCOMPARE(ReadFile(), FileWith({}));
    QVERIFY(mOther->mReceived.isEmpty());
    QCOMPARE(mTraces->Errors().size(), 1);
}

void tst_QuickNameManager::fileOfTheWrongShapeIsReplacedByTheNamesInMemory_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("14 names") << FileWith({{0, "Vox"}}, 14);
    QTest::newRow("16 names") << FileWith({{0, "Vox"}}, 16);
    QTest::newRow("version 2") << "2" + FileWith({{0, "Vox"}}).mid(1);
}

void tst_QuickNameManager::fileOfTheWrongShapeIsReplacedByTheNamesInMemory()
{
    QFETCH(QByteArray, file);
    Create();
    Send(*mScreen, P_FIRST_NAME + 2, QByteArray("Bass", 5));
    SubscribeAll(*mOther);
    const QString show = QDir(mShowDirectory.path()).absolutePath();
    WriteFile(show + "/ChannelQuickName.dat", file);

    mManager->LoadFromShowFile(QDir(show));
    mRouter->DeliverPending();

    QCOMPARE(mManager->GetQuickName(0), QString());
    QCOMPARE(mManager->GetQuickName(2), QString("Bass"));
    QVERIFY(mOther->mReceived.isEmpty());
    QCOMPARE(ReadFile(), FileWith({{2, "Bass"}}));
}

void tst_QuickNameManager::lineBreaksAreStrippedSoARestartKeepsEveryName()
{
    Create();
    Send(*mScreen, P_FIRST_NAME + 0, QByteArray("Kick\nIn", 8));
    Send(*mScreen, cQuickNameManager::M_SET_QUICK_NAME, SetMessage(0, 1, "Kick\r\nOut"));
    Send(*mScreen, P_FIRST_NAME + 5, QByteArray("Tom", 4));
    QCOMPARE(ReadFile(), FileWith({{0, "KickIn"}, {1, "KickOut"}, {5, "Tom"}}));

    mManager.reset();
    Create();
    QCOMPARE(mManager->GetQuickName(0), QString("KickIn"));
    QCOMPARE(mManager->GetQuickName(5), QString("Tom"));
    QCOMPARE(ReadFile(), FileWith({{0, "KickIn"}, {1, "KickOut"}, {5, "Tom"}}));
}

void tst_QuickNameManager::showFileInformsOnlyTheNamesThatChange()
{
    Create();
    Send(*mScreen, P_FIRST_NAME + 1, QByteArray("Gtr", 4));
    SubscribeAll(*mOther);
    const QString show = QDir(mShowDirectory.path()).absolutePath();
    WriteFile(show + "/ChannelQuickName.dat", FileWith({{1, "Gtr"}, {7, "Keys"}}));

    mManager->LoadFromShowFile(QDir(show));
    mRouter->DeliverPending();

    QCOMPARE(mOther->mReceived.size(), 1);
    QCOMPARE(mOther->Received(P_FIRST_NAME + 7), QVector<QByteArray>{NameMessage("Keys")});
    QCOMPARE(ReadFile(), FileWith({{1, "Gtr"}, {7, "Keys"}}));
}

CZ_TEST_GUILESS_MAIN(tst_QuickNameManager)
#include "tst_QuickNameManager.moc"
