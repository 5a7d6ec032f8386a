#include "Surface/Core/MIDIMatchBranchNodeEndpoint.h"
#include "Surface/Core/MIDIMatchManager.h"
#include "Surface/Core/MIDIMatchTriggerListener.h"
#include "Surface/Core/MIDIRunningStatusFixer.h"

#include "../TraceCapture.h"
#include "TestMain.h"

#include <QStringList>

namespace
{
std::vector<UBYTE> Hex(const char* hex)
{
    const QByteArray bytes = QByteArray::fromHex(hex);
    return std::vector<UBYTE>(bytes.begin(), bytes.end());
}

// Records every trigger as "id:bytes".
class cRecordingListener : public cMIDIMatchTriggerListener
{
public:
    void MIDIMatchTriggered(int identifier, const std::vector<UBYTE>& bytes) override
    {
        mTriggers.append(
            QString("%1:%2")
                .arg(identifier)
                .arg(QString(QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size())).toHex())));
    }
    QStringList mTriggers;
};

sMIDIMatchByteListIdentifier Pattern(int identifier, const char* hex)
{
    return {identifier, sMIDIMatchByteListIdentifier::FromBytes(Hex(hex))};
}
} // namespace

// Wildcard patterns matched over a MIDI stream, and the running-status expander.
class tst_MIDIMatchManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void wildcardAndLiteralPatterns_data();
    void wildcardAndLiteralPatterns();
    void matchRestartsAtEveryByte();
    void removedPatternIsPrunedAndStopsMatching();
    void duplicateIdentifierIsTracedAndTakenOver();
    void wildcardNibbleKeepsApartFromLiteralZero();
    void patternText();
    void runningStatusExpands_data();
    void runningStatusExpands();
    void runningStatusPersistsAcrossCalls();

private:
    void Feed(const char* hex)
    {
        for (UBYTE byte : Hex(hex))
        {
            mManager->ProcessByte(byte);
        }
    }

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRecordingListener> mListener;
    std::unique_ptr<cMIDIMatchManager> mManager;
};

void tst_MIDIMatchManager::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mListener = std::make_unique<cRecordingListener>();
    mManager = std::make_unique<cMIDIMatchManager>(mListener.get());
    mManager->AddMIDIMatchNibbleListIdentifierToTree(Pattern(1, "903eff"));
    mManager->AddMIDIMatchNibbleListIdentifierToTree(Pattern(2, "903e7f"));
}

void tst_MIDIMatchManager::cleanup()
{
    mManager.reset();
    mListener.reset();
    mTraces.reset();
}

void tst_MIDIMatchManager::wildcardAndLiteralPatterns_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("triggers");
    QTest::newRow("both") << "903e7f" << QStringList{"1:903e7f", "2:903e7f"};
    QTest::newRow("wildcard only") << "903e20" << QStringList{"1:903e20"};
    QTest::newRow("no match") << "903d7f" << QStringList{};
    QTest::newRow("cut short") << "903e" << QStringList{};
    QTest::newRow("twice") << "903e01903e7f" << QStringList{"1:903e01", "1:903e7f", "2:903e7f"};
}

void tst_MIDIMatchManager::wildcardAndLiteralPatterns()
{
    QFETCH(QString, input);
    QFETCH(QStringList, triggers);
    Feed(input.toLatin1().constData());
    mListener->mTriggers.sort();
    QCOMPARE(mListener->mTriggers, triggers);
}

void tst_MIDIMatchManager::matchRestartsAtEveryByte()
{
    mManager->RemoveMIDIMatchIdentifierFromTree(1);
    Feed("90903e7f");
    QCOMPARE(mListener->mTriggers, QStringList{"2:903e7f"});
}

void tst_MIDIMatchManager::removedPatternIsPrunedAndStopsMatching()
{
    // A partial match stands inside id 2's own branch when it goes.
    Feed("903e");
    QVERIFY(mManager->GetNumberOfStates() > 0);
    mManager->RemoveMIDIMatchIdentifierFromTree(2);
    QVERIFY(!mManager->EndpointIdentifierExists(2));
    Feed("7f");
    QCOMPARE(mListener->mTriggers, QStringList{"1:903e7f"});
    mListener->mTriggers.clear();
    Feed("903e7f");
    QCOMPARE(mListener->mTriggers, QStringList{"1:903e7f"});
    // Removing an unknown identifier does nothing.
    mManager->RemoveMIDIMatchIdentifierFromTree(99);
    Feed("903e7f");
    QCOMPARE(mListener->mTriggers.size(), 2);
}

void tst_MIDIMatchManager::duplicateIdentifierIsTracedAndTakenOver()
{
    mManager->AddMIDIMatchNibbleListIdentifierToTree(Pattern(2, "b007ff"));
    QCOMPARE(mTraces->CountErrors("Identifier 2 is alread in use"), 1);
    mManager->RemoveMIDIMatchIdentifierFromTree(2);
    // The first pattern of id 2 stays and still matches.
    Feed("b00740903e7f");
    mListener->mTriggers.sort();
    QCOMPARE(mListener->mTriggers, (QStringList{"1:903e7f", "2:903e7f"}));
}

void tst_MIDIMatchManager::wildcardNibbleKeepsApartFromLiteralZero()
{
    // B0 00 7F first, then B0 FF 7F: the wildcard must not share the literal 0
    // branch, or the second pattern would match only controller 0.
    cMIDIMatchManager manager(mListener.get());
    manager.AddMIDIMatchNibbleListIdentifierToTree(Pattern(3, "b0007f"));
    manager.AddMIDIMatchNibbleListIdentifierToTree(Pattern(4, "b0ff7f"));
    for (UBYTE byte : Hex("b0077f"))
    {
        manager.ProcessByte(byte);
    }
    QCOMPARE(mListener->mTriggers, QStringList{"4:b0077f"});
    mListener->mTriggers.clear();
    for (UBYTE byte : Hex("b0007f"))
    {
        manager.ProcessByte(byte);
    }
    mListener->mTriggers.sort();
    QCOMPARE(mListener->mTriggers, (QStringList{"3:b0007f", "4:b0007f"}));
}

void tst_MIDIMatchManager::patternText()
{
    mManager->AddMIDIMatchNibbleListIdentifierToTree(Pattern(5, "b007ff"));
    QCOMPARE(QString::fromStdString(mManager->GetEndpoint(5)->GetStringToMatch()), QString("B007**"));
}

void tst_MIDIMatchManager::runningStatusExpands_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("system");
    QTest::newRow("note on") << "903c7f3c00"
                             << "903c7f903c00" << 0 << "";
    QTest::newRow("program change") << "c00506"
                                    << "c005c006" << 0 << "";
    QTest::newRow("real time in place") << "903cf87f"
                                        << "903cf87f" << 2 << "";
    QTest::newRow("sysex") << "f04310f7"
                           << "f04310f7" << 3 << "f04310f7";
    QTest::newRow("sysex without end") << "f04310"
                                       << "f04310" << 0 << "";
}

void tst_MIDIMatchManager::runningStatusExpands()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QFETCH(int, result);
    QFETCH(QString, system);
    cMIDIRunningStatusFixer fixer;
    std::vector<UBYTE> expanded;
    std::vector<UBYTE> systemBytes;
    QCOMPARE(int(fixer.FixRunningStatus(Hex(in.toLatin1().constData()), expanded, systemBytes)), result);
    QCOMPARE(expanded, Hex(out.toLatin1().constData()));
    QCOMPARE(systemBytes, Hex(system.toLatin1().constData()));
}

void tst_MIDIMatchManager::runningStatusPersistsAcrossCalls()
{
    cMIDIRunningStatusFixer fixer;
    std::vector<UBYTE> all;
    std::vector<UBYTE> out;
    for (UBYTE byte : Hex("903c7f3c00"))
    {
        fixer.FixRunningStatus({byte}, out);
        all.insert(all.end(), out.begin(), out.end());
    }
    QCOMPARE(all, Hex("903c7f903c00"));
}

CZ_TEST_GUILESS_MAIN(tst_MIDIMatchManager)
#include "tst_MIDIMatchManager.moc"
