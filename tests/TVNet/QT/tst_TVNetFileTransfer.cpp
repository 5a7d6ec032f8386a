#include "RouterFixture.h"
#include "TVNet/Core/NetObject.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/TVNetMessage.h"
#include "TVNet/QT/TVNetFileReceiver.h"
#include "TVNet/QT/TVNetFileSender.h"
#include "TVNet/QT/TVNetFileSenderWithoutSeek.h"
#include "TraceCapture.h"
#include "TestMain.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace
{
constexpr UWORD TRANSFER_METHOD = cTVNetFileReceiver::FILE_TRANSFER_METHOD;

// A receiver that records the length of every transfer message and lets a
// test act right after a given message has been handled.
class cRecordingReceiver : public cTVNetFileReceiver
{
public:
    using cTVNetFileReceiver::cTVNetFileReceiver;

    void EntrypointMessage(cTVNetMessage& message) override
    {
        if (message.mMethod == TRANSFER_METHOD)
        {
            mLengths.append(message.GetLength());
        }
        cTVNetFileReceiver::EntrypointMessage(message);
        if (message.mMethod == TRANSFER_METHOD && mAfterMessage)
        {
            mAfterMessage(mLengths.size());
        }
    }

    QList<int> mLengths;
    // Called with the number of transfer messages handled so far.
    std::function<void(int)> mAfterMessage;
};

// Plays a sender by hand: sends crafted transfer messages and keeps the replies.
class cProbe : public cNetObject
{
public:
    explicit cProbe(const char* name) : cNetObject(name, 0) {}
    ~cProbe() override { Unregister(); }

    void Send(const QByteArray& data, UWORD destination)
    {
        cTVNetMessage message(UWORD(data.size()));
        std::copy(data.cbegin(), data.cend(), message.GetData());
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = destination;
        message.mSource = GetHandle();
        message.mMethod = TRANSFER_METHOD;
        SyscallSendMessage(message);
    }

    void EntrypointMessage(cTVNetMessage& message) override
    {
        if (message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL)
        {
            mReplies.append(message.mMethod);
        }
    }

    QList<int> mReplies;
};

QByteArray Content(int size, int seed = 0)
{
    QByteArray content(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
    {
        content[i] = char((i * 7 + seed) % 251);
    }
    return content;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void Write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), qint64(content.size()));
}

// A header message as a correct sender builds it, with the file's first bytes.
QByteArray Header(const QByteArray& name, ULONG fileSize, const QByteArray& content)
{
    const int headerLength = 8 + name.size() + 1;
    const int total = int((qint64(fileSize) + headerLength + 39999) / 40000);
    QByteArray data;
    QDataStream stream(&data, QIODevice::WriteOnly);
    stream << quint16(headerLength) << quint16(total) << quint32(fileSize);
    data.append(name);
    data.append('\0');
    data.append(content);
    return data;
}

QByteArray WithWord(QByteArray data, int index, quint16 value)
{
    data[index] = char(value >> 8);
    data[index + 1] = char(value & 0xFF);
    return data;
}
} // namespace

class tst_TVNetFileTransfer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void filesArriveByteIdentical_data();
    void filesArriveByteIdentical();
    void progressIsHalfAfterTheFirstOfTwoMessages();
    void queuedFilesAreSentOneAfterAnother();
    void unreadableFileIsReportedAndTheNextIsSent();
    void cancelLeavesTheEarlierFileIntact();
    void nothingIsSentAfterCancel();
    void readErrorAbortsAndLeavesTheEarlierFileIntact();
    void failureReplyIsReportedOnce();
    void missingReplyTimesOut();
    void hostileOrMalformedHeadersAreRefused_data();
    void hostileOrMalformedHeadersAreRefused();
    void symbolicLinkIsNotWrittenThrough();
    void cancelBeforeAnyHeaderIsRefused();
    void secondSenderCannotJoinATransfer();
    void bodyOfWrongLengthAbortsTheFile();
    void lostSenderConnectionFreesTheReceiver();
    void seekingSenderFindsItsReceiverByName();
    void receiverOfAVanishedSenderTakesTheNextAfterItsTimeOut();
    void activeSenderIsNotCutOff();
    void senderWithoutAReceiverReportsAnError_data();
    void senderWithoutAReceiverReportsAnError();

private:
    QString Target(const QString& name) const { return mTarget.filePath(name); }
    QString Source(const QString& name, const QByteArray& content);
    void Run(cNetObject& sender);
    QStringList TargetEntries() const
    {
        return mTarget.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<QTemporaryDir> mFolder;
    QDir mTarget;
    QDir mSources;
    std::unique_ptr<cRecordingReceiver> mReceiver;
};

void tst_TVNetFileTransfer::init()
{
    mRouter = std::make_unique<cRouterFixture>();
    mFolder = std::make_unique<QTemporaryDir>();
    QVERIFY(mFolder->isValid());
    QDir root(mFolder->path());
    QVERIFY(root.mkdir("target"));
    QVERIFY(root.mkdir("sources"));
    mTarget = QDir(root.filePath("target"));
    mSources = QDir(root.filePath("sources"));
    mReceiver = std::make_unique<cRecordingReceiver>("File Receiver", mTarget.path());
}

void tst_TVNetFileTransfer::cleanup()
{
    mReceiver.reset();
    mRouter.reset();
    mFolder.reset();
}

QString tst_TVNetFileTransfer::Source(const QString& name, const QByteArray& content)
{
    const QString path = mSources.filePath(name);
    Write(path, content);
    return path;
}

// One tick starts the queue; every later message is sent by the reply to the one before.
void tst_TVNetFileTransfer::Run(cNetObject& sender)
{
    sender.ActionTick();
    mRouter->DeliverPending();
}

void tst_TVNetFileTransfer::filesArriveByteIdentical_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<int>>("lengths");
    QTest::newRow("empty file in one header") << "a.txt" << 0 << QList<int>{14};
    QTest::newRow("one message") << "b" << 39990 << QList<int>{40000};
    QTest::newRow("79,990 bytes in two") << "b" << 79990 << QList<int>{40000, 40000};
    QTest::newRow("79,991 bytes in three") << "b" << 79991 << QList<int>{40000, 40000, 1};
    QTest::newRow("utf-8 name") << QString::fromUtf8("B\xc3\xbchne.log") << 5 << QList<int>{8 + 11 + 5};
}

void tst_TVNetFileTransfer::filesArriveByteIdentical()
{
    QFETCH(QString, name);
    QFETCH(int, size);
    QFETCH(QList<int>, lengths);
    const QByteArray content = Content(size);
    cTVNetFileSenderWithoutSeek sender("File Sender", LOCAL_CONNECTION_ID, mReceiver->GetHandle(), TRANSFER_METHOD);
    QSignalSpy finished(&sender, &cTVNetFileSenderBase::Finished);
    QSignalSpy errors(&sender, &cTVNetFileSenderBase::errorEncountered);

    sender.SendFiles({Source(name, content)});
    Run(sender);

    QCOMPARE(mReceiver->mLengths, lengths);
    QCOMPARE(ReadAll(Target(name)), content);
    QCOMPARE(TargetEntries(), QStringList{name});
    QCOMPARE(finished.count(), 1);
    QCOMPARE(errors.count(), 0);
    QCOMPARE(sender.fileProgress(), 0.0f);
    QVERIFY(!sender.uploadingFiles());
}

void tst_TVNetFileTransfer::progressIsHalfAfterTheFirstOfTwoMessages()
{
    cTVNetFileSenderWithoutSeek sender("File Sender", LOCAL_CONNECTION_ID, mReceiver->GetHandle(), TRANSFER_METHOD);
    QSignalSpy finished(&sender, &cTVNetFileSenderBase::Finished);
    QList<float> progress;
    QList<int> finishedSeen;
    // Runs as each message is taken, before its reply reaches the sender.
    mReceiver->mAfterMessage = [&](int)
    {
        progress.append(sender.fileProgress());
        finishedSeen.append(finished.count());
    };

    sender.SendFiles({Source("b", Content(79990))});
    QCOMPARE(sender.fileProgress(), 0.0f);
    QVERIFY(sender.uploadingFiles());
    Run(sender);

    QCOMPARE(progress, (QList<float>{0.5f, 1.0f}));
    // Finished waits for the receiver's answer to the last message.
    QCOMPARE(finishedSeen, (QList<int>{0, 0}));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(sender.fileProgress(), 0.0f);
}

void tst_TVNetFileTransfer::queuedFilesAreSentOneAfterAnother()
{
    cTVNetFileSenderWithoutSeek sender("File Sender", LOCAL_CONNECTION_ID, mReceiver->GetHandle(), TRANSFER_METHOD);
    QList<int> remaining;
    connect(&sender, &cTVNetFileSenderBase::filesRemainingChanged, this,
            [&] { remaining.append(sender.filesRemaining()); });
    QSignalSpy finished(&sender, &cTVNetFileSenderBase::Finished);

    sender.SendFiles({Source("one", Content(10, 1)), Source("two", Content(50000, 2)), Source("three", Content(3, 3))});
    QCOMPARE(sender.FilePathsRemaining().size(), 3);
    Run(sender);

    QCOMPARE(remaining, (QList<int>{3, 2, 1, 0}));
    QCOMPARE(finished.count(), 3);
    QCOMPARE(ReadAll(Target("one")), Content(10, 1));
    QCOMPARE(ReadAll(Target("two")), Content(50000, 2));
    QCOMPARE(ReadAll(Target("three")), Content(3, 3));
    QVERIFY(sender.FilePathsRemaining().isEmpty());
}

void tst_TVNetFileTransfer::unreadableFileIsReportedAndTheNextIsSent()
{
    cTraceCapture traces;
    cTVNetFileSenderWithoutSeek sender("File Sender", LOCAL_CONNECTION_ID, mReceiver->GetHandle(), TRANSFER_METHOD);
    QSignalSpy errors(&sender, &cTVNetFileSenderBase::errorEncountered);
    QSignalSpy finished(&sender, &cTVNetFileSenderBase::Finished);

    sender.SendFiles({mSources.filePath("missing"), Source("present", Content(100))});
    Run(sender);

    QCOMPARE(errors.count(), 1);
    QCOMPARE(traces.CountErrors("Could not open file"), 1);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(ReadAll(Target("present")), Content(100));
    QVERIFY(sender.FilePathsRemaining().isEmpty());
    // The failure stays visible to whoever watches the upload.
    QVERIFY(!sender.uploadingFiles());
}

void tst_TVNetFileTransfer::cancelLeavesTheEarlierFileIntact()
{
    Write(Target("b"), "earlier");
    cTVNetFileSenderWithoutSeek sender("File Sender", LOCAL_CONNECTION_ID, mReceiver->GetHandle(), TRANSFER_METHOD);
    QSignalSpy finished(&sender, &cTVNetFileSenderBase::Finished);
    mReceiver->mAfterMessage = [&](int handled)
    {
        if (handled == 1)
        {
            sender.CancelSend();
        }
    };

    sender.SendFiles({Source("b", Content(79991)), Source("c", Content(5))});
    Run(sender);

    QCOMPARE(mReceiver->mLengths, (QList<int>{40000, 0}));
    QCOMPARE(ReadAll(Target("b")), QByteArray("earlier"));
    QCOMPARE(TargetEntries(), QStringList{"b"});
    QCOMPARE(finished.count(), 0);
    QCOMPARE(sender.filesRemaining(), UBYTE(0));
    QCOMPARE(sender.fileProgress(), 0.0f);
    QVERIFY(!sender.uploadingFiles());
}

void tst_TVNetFileTransfer::nothingIsSentAfterCancel()
{
    cTVNetFileSenderWithoutSeek sender("File Sender", LOCAL_CONNECTION_ID, mReceiver->GetHandle(), TRANSFER_METHOD);
    sender.CancelSend();
    mRouter->DeliverPending();
    const int cancels = mReceiver->mLengths.size();

    sender.SendFiles({Source("b", Content(10))});
    QCOMPARE(sender.filesRemaining(), UBYTE(1));
    Run(sender);

    QCOMPARE(mReceiver->mLengths.size(), cancels);
    QVERIFY(!sender.uploadingFiles());
    QVERIFY(TargetEntries().isEmpty());
}

void tst_TVNetFileTransfer::readErrorAbortsAndLeavesTheEarlierFileIntact()
{
    cTraceCapture traces;
    Write(Target("b"), "earlier");
    const QString source = Source("b", Content(79991));
    cTVNetFileSenderWithoutSeek sender("File Sender", LOCAL_CONNECTION_ID, mReceiver->GetHandle(), TRANSFER_METHOD);
    QSignalSpy errors(&sender, &cTVNetFileSenderBase::errorEncountered);
    QSignalSpy finished(&sender, &cTVNetFileSenderBase::Finished);
    // The file shrinks under the sender after its header has gone.
    mReceiver->mAfterMessage = [&](int handled)
    {
        if (handled == 1)
        {
            QFile::resize(source, 100);
        }
    };

    sender.SendFiles({source});
    Run(sender);

    QCOMPARE(traces.CountErrors("File read failed while packing message"), 1);
    QCOMPARE(mReceiver->mLengths, (QList<int>{40000, 0}));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(ReadAll(Target("b")), QByteArray("earlier"));
    QCOMPARE(TargetEntries(), QStringList{"b"});
    QVERIFY(!sender.uploadingFiles());
}

void tst_TVNetFileTransfer::failureReplyIsReportedOnce()
{
    cTraceCapture traces;
    cTVNetFileReceiver lostReceiver("Lost Receiver", mTarget.filePath("no such folder"));
    cTVNetFileSenderWithoutSeek sender("File Sender", LOCAL_CONNECTION_ID, lostReceiver.GetHandle(), TRANSFER_METHOD);
    QSignalSpy errors(&sender, &cTVNetFileSenderBase::errorEncountered);

    sender.SendFiles({Source("b", Content(10))});
    Run(sender);
    QCOMPARE(traces.CountErrors("Could not open file b"), 1);
    QCOMPARE(traces.CountErrors("Failure during file transfer"), 1);
    QCOMPARE(errors.count(), 1);

    // The failure ended the wait for a reply: no time-out follows it.
    for (int tick = 0; tick < 2 * cTVNetFileSenderBase::REPLY_TIMEOUT_TICKS; ++tick)
    {
        sender.ActionTick();
    }
    QCOMPARE(errors.count(), 1);
    QVERIFY(!sender.uploadingFiles());
}

void tst_TVNetFileTransfer::missingReplyTimesOut()
{
    cProbe silent("Silent Receiver");
    cTVNetFileSenderWithoutSeek sender("File Sender", LOCAL_CONNECTION_ID, silent.GetHandle(), TRANSFER_METHOD);
    QSignalSpy errors(&sender, &cTVNetFileSenderBase::errorEncountered);
    sender.SendFiles({Source("b", Content(10))});

    for (int tick = 0; tick < cTVNetFileSenderBase::REPLY_TIMEOUT_TICKS; ++tick)
    {
        sender.ActionTick();
    }
    QCOMPARE(errors.count(), 0);
    sender.ActionTick();
    QCOMPARE(errors.count(), 1);
    QVERIFY(!sender.uploadingFiles());
}

void tst_TVNetFileTransfer::hostileOrMalformedHeadersAreRefused_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::newRow("parent folder") << Header("../x", 3, "abc");
    QTest::newRow("sub folder") << Header("a/b", 3, "abc");
    QTest::newRow("absolute") << Header("/tmp/x", 3, "abc");
    QTest::newRow("backslash") << Header("a\\b", 3, "abc");
    QTest::newRow("empty name") << Header("", 3, "abc");
    QTest::newRow("dot") << Header(".", 3, "abc");
    QTest::newRow("dot dot") << Header("..", 3, "abc");
    QTest::newRow("NUL inside name") << Header(QByteArray("a\0b", 3), 3, "abc");
    QTest::newRow("not utf-8") << Header("\xff\xfe", 3, "abc");
    QTest::newRow("header beyond message") << WithWord(Header("b", 3, "abc"), 0, 14);
    QTest::newRow("header shorter than name") << WithWord(Header("b", 3, "abc"), 0, 9);
    QTest::newRow("header of 8") << WithWord(Header("b", 3, "abc"), 0, 8);
    QTest::newRow("name without NUL") << WithWord(Header("bb", 2, "ab"), 0, 10);
    QTest::newRow("wrong total") << WithWord(Header("b", 3, "abc"), 2, 2);
    QTest::newRow("total of zero") << WithWord(Header("b", 3, "abc"), 2, 0);
    QTest::newRow("huge file, total of zero") << WithWord(Header("b", 0xFFFFFFFF, Content(39990)), 2, 0);
    QTest::newRow("fewer bytes than the size") << Header("b", 100, "abc");
    QTest::newRow("more bytes than the size") << Header("b", 1, "abc");
    QTest::newRow("three bytes") << QByteArray("\x00\x0a\x00", 3);
}

void tst_TVNetFileTransfer::hostileOrMalformedHeadersAreRefused()
{
    QFETCH(QByteArray, header);
    cTraceCapture traces;
    cProbe probe("Probe");
    const QStringList before = QDir(mFolder->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    probe.Send(header, mReceiver->GetHandle());
    mRouter->DeliverPending();

    QCOMPARE(probe.mReplies, QList<int>{M_REPLY_FAIL});
    QVERIFY(traces.Errors().size() >= 1);
    QVERIFY(TargetEntries().isEmpty());
    QCOMPARE(QDir(mFolder->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    QVERIFY(!QFile::exists(QDir(mFolder->path()).filePath("x")));

    // The receiver is idle again and takes a proper file.
    probe.Send(Header("good", 3, "abc"), mReceiver->GetHandle());
    mRouter->DeliverPending();
    QCOMPARE(probe.mReplies, (QList<int>{M_REPLY_FAIL, M_REPLY_OK}));
    QCOMPARE(ReadAll(Target("good")), QByteArray("abc"));
}

void tst_TVNetFileTransfer::symbolicLinkIsNotWrittenThrough()
{
    cTraceCapture traces;
    const QString outside = QDir(mFolder->path()).filePath("outside");
    Write(outside, "keep");
    QVERIFY(QFile::link(outside, Target("link")));
    cProbe probe("Probe");

    probe.Send(Header("link", 3, "abc"), mReceiver->GetHandle());
    mRouter->DeliverPending();
    QCOMPARE(probe.mReplies, QList<int>{M_REPLY_FAIL});
    QCOMPARE(ReadAll(outside), QByteArray("keep"));
}

void tst_TVNetFileTransfer::cancelBeforeAnyHeaderIsRefused()
{
    cProbe probe("Probe");
    probe.Send(QByteArray(), mReceiver->GetHandle());
    mRouter->DeliverPending();
    QCOMPARE(probe.mReplies, QList<int>{M_REPLY_FAIL});
    QVERIFY(TargetEntries().isEmpty());
}

void tst_TVNetFileTransfer::secondSenderCannotJoinATransfer()
{
    cTraceCapture traces;
    cProbe first("First Probe");
    cProbe second("Second Probe");
    const QByteArray content = Content(79991);
    const int headerShare = 40000 - 10;

    first.Send(Header("b", 79991, content.left(headerShare)), mReceiver->GetHandle());
    mRouter->DeliverPending();
    second.Send(content.mid(headerShare, 40000), mReceiver->GetHandle());
    mRouter->DeliverPending();
    QCOMPARE(second.mReplies, QList<int>{M_REPLY_FAIL});
    QCOMPARE(traces.CountErrors("second sender"), 1);

    first.Send(content.mid(headerShare, 40000), mReceiver->GetHandle());
    first.Send(content.mid(headerShare + 40000), mReceiver->GetHandle());
    mRouter->DeliverPending();
    QCOMPARE(first.mReplies, (QList<int>{M_REPLY_OK, M_REPLY_OK, M_REPLY_OK}));
    QCOMPARE(ReadAll(Target("b")), content);
}

void tst_TVNetFileTransfer::bodyOfWrongLengthAbortsTheFile()
{
    cTraceCapture traces;
    Write(Target("b"), "earlier");
    cProbe probe("Probe");
    const QByteArray content = Content(79990);

    probe.Send(Header("b", 79990, content.left(39990)), mReceiver->GetHandle());
    probe.Send(content.mid(39990, 39999), mReceiver->GetHandle());
    mRouter->DeliverPending();
    QCOMPARE(probe.mReplies, (QList<int>{M_REPLY_OK, M_REPLY_FAIL}));
    QCOMPARE(ReadAll(Target("b")), QByteArray("earlier"));
    QCOMPARE(TargetEntries(), QStringList{"b"});
}

void tst_TVNetFileTransfer::lostSenderConnectionFreesTheReceiver()
{
    cProbe first("First Probe");
    cProbe second("Second Probe");
    first.Send(Header("b", 79990, Content(39990)), mReceiver->GetHandle());
    mRouter->DeliverPending();

    mReceiver->ConnectionTerminated(LOCAL_CONNECTION_ID, true);
    QVERIFY(TargetEntries().isEmpty());
    second.Send(Header("c", 3, "abc"), mReceiver->GetHandle());
    mRouter->DeliverPending();
    QCOMPARE(second.mReplies, QList<int>{M_REPLY_OK});
    QCOMPARE(TargetEntries(), QStringList{"c"});
}

void tst_TVNetFileTransfer::seekingSenderFindsItsReceiverByName()
{
    cTVNetFileSender sender("Seeking File Sender", "File Receiver", TRANSFER_METHOD);
    QSignalSpy finished(&sender, &cTVNetFileSenderBase::Finished);
    sender.SendFiles({Source("b", Content(79991))});
    mRouter->DeliverPending();

    Run(sender);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(ReadAll(Target("b")), Content(79991));
}

void tst_TVNetFileTransfer::receiverOfAVanishedSenderTakesTheNextAfterItsTimeOut()
{
    cTraceCapture traces;
    mReceiver->SetInactivityTimeoutTicks(3);
    auto* vanishing = new cTVNetFileSenderWithoutSeek("Vanishing Sender", LOCAL_CONNECTION_ID, mReceiver->GetHandle(),
                                                      TRANSFER_METHOD);
    mReceiver->mAfterMessage = [&](int handled)
    {
        if (handled == 1)
        {
            delete vanishing;
            vanishing = nullptr;
        }
    };
    vanishing->SendFiles({Source("b", Content(79991, 1))});
    Run(*vanishing);
    QVERIFY(!vanishing);
    mReceiver->mAfterMessage = nullptr;

    cTVNetFileSenderWithoutSeek second("Second Sender", LOCAL_CONNECTION_ID, mReceiver->GetHandle(), TRANSFER_METHOD);
    QSignalSpy finished(&second, &cTVNetFileSenderBase::Finished);
    for (int tick = 0; tick < 3; ++tick)
    {
        mReceiver->ActionTick();
    }
    QCOMPARE(traces.CountErrors("File transfer from a silent sender ended"), 1);
    second.SendFiles({Source("b", Content(79991, 2))});
    Run(second);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(ReadAll(Target("b")), Content(79991, 2));
    QCOMPARE(TargetEntries(), QStringList{"b"});
}

void tst_TVNetFileTransfer::activeSenderIsNotCutOff()
{
    mReceiver->SetInactivityTimeoutTicks(3);
    cProbe probe("Probe");
    const QByteArray content = Content(79991);
    const int headerShare = 40000 - 10;
    probe.Send(Header("b", 79991, content.left(headerShare)), mReceiver->GetHandle());
    mRouter->DeliverPending();
    mReceiver->ActionTick();
    mReceiver->ActionTick();
    probe.Send(content.mid(headerShare, 40000), mReceiver->GetHandle());
    mRouter->DeliverPending();
    mReceiver->ActionTick();
    mReceiver->ActionTick();
    probe.Send(content.mid(headerShare + 40000), mReceiver->GetHandle());
    mRouter->DeliverPending();
    QCOMPARE(probe.mReplies, (QList<int>{M_REPLY_OK, M_REPLY_OK, M_REPLY_OK}));
    QCOMPARE(ReadAll(Target("b")), content);
}

void tst_TVNetFileTransfer::senderWithoutAReceiverReportsAnError_data()
{
    QTest::addColumn<QByteArray>("receiverName");
    QTest::addColumn<int>("ticksToError");
    QTest::newRow("no such object") << QByteArray("Nobody") << 0;
    // Nothing answers the search while no connection to the unit can be made.
    QTest::newRow("search unanswered") << QByteArray("Far Unit/File Receiver")
                                       << int(cTVNetFileSenderBase::SEEK_TIMEOUT_TICKS);
}

void tst_TVNetFileTransfer::senderWithoutAReceiverReportsAnError()
{
    QFETCH(QByteArray, receiverName);
    QFETCH(int, ticksToError);
    cTraceCapture traces;
    cTVNetFileSender sender("Seeking File Sender", receiverName.constData(), TRANSFER_METHOD);
    QSignalSpy errors(&sender, &cTVNetFileSenderBase::errorEncountered);
    sender.SendFiles({Source("b", Content(10))});
    mRouter->DeliverPending();
    for (int tick = 0; tick < ticksToError; ++tick)
    {
        QCOMPARE(errors.count(), 0);
        sender.ActionTick();
    }
    QCOMPARE(errors.count(), 1);
    QCOMPARE(traces.CountErrors("File receiver not found"), 1);
    QVERIFY(!sender.uploadingFiles());
    sender.ActionTick();
    QCOMPARE(errors.count(), 1);
}

CZ_TEST_GUILESS_MAIN(tst_TVNetFileTransfer)
#include "tst_TVNetFileTransfer.moc"
