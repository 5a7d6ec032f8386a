#include "ReridOdo/Core/KRIdentification.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/UnitTypeStrings.h"
#include "TVNet/Core/FirmwareVersion.h"

#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QSettings>
#include <QTemporaryDir>
#include <memory>

namespace
{
using cRack = cKRIdentification;

// The defaults in message order: groups, FX sends, auxes, matrices, main mode,
// main stereo flag, PAFL buses, then the trailing 255.
const QByteArray DEFAULT_MIXER_VALUE = QByteArray::fromHex("0a0000000a00000001010"
                                                           "1ff");

QByteArray MixerMessage(const QByteArray& elevenBytes, char sceneFlag = 0)
{
    return elevenBytes + sceneFlag;
}
} // namespace

class tst_KRIdentification : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void freshImageSubscriberReceivesDefaultConfigurations();
    void mixerConfigurationSurvivesRestart();
    void wrongSentinelLoadsDefaults();
    void storedConfigurationOutOfRangeLoadsDefaults();
    void newMixerConfigurationIsStoredRepliedAndPassedOn();
    void requesterHearsItsRequestButSubscriberNotItsEcho();
    void sameMixerConfigurationIsPassedOnButChangesNothing();
    void invalidMixerConfigurationIsRefusedAndNotPassedOn_data();
    void invalidMixerConfigurationIsRefusedAndNotPassedOn();
    void inputStereoConfigurationIsStoredAndPassedOn();
    void tcpMidiModeInForceReachesEverySubscriber_data();
    void tcpMidiModeInForceReachesEverySubscriber();
    void boxTypeNamesTheUnitType_data();
    void boxTypeNamesTheUnitType();
    void fixedRepliesHaveTheirLengths();
    void networkSettingsDefaultsArePadded();
    void certificateUploadIsRefused();
    void unitTypeStrings_data();
    void unitTypeStrings();

private:
    void Build();
    void Destroy();

    QTemporaryDir mDir;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cKRIdentification> mRack;
    std::unique_ptr<cMessageRecorder> mView;
    std::unique_ptr<cMessageRecorder> mEditor;
};

void tst_KRIdentification::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("CadenzorTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_KRIdentification"));
}

void tst_KRIdentification::init()
{
    QSettings().clear();
    QFile::remove(mDir.filePath("sram"));
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>();
    Build();
}

void tst_KRIdentification::cleanup()
{
    Destroy();
    mRouter.reset();
    mTraces.reset();
}

void tst_KRIdentification::Build()
{
    mStorage = std::make_unique<cNonVolatileStorageManager>(mDir.filePath("sram"), 0x200000, false, true);
    mRack = std::make_unique<cKRIdentification>(nullptr, *mStorage);
    mView = std::make_unique<cMessageRecorder>("View");
    mEditor = std::make_unique<cMessageRecorder>("Editor");
}

void tst_KRIdentification::Destroy()
{
    mEditor.reset();
    mView.reset();
    mRack.reset();
    mStorage.reset();
}

void tst_KRIdentification::freshImageSubscriberReceivesDefaultConfigurations()
{
    mView->Subscribe(*mRack, cRack::MIXER_CONFIGURATION_PARAMETER);
    mView->Subscribe(*mRack, cRack::INPUT_CONFIGURATION_PARAMETER);
    mView->Subscribe(*mRack, cRack::AUDIO_CORE_CREATED_PARAMETER);
    mRouter->DeliverPending();
    QCOMPARE(mView->Received(cRack::MIXER_CONFIGURATION_PARAMETER), QVector<QByteArray>{DEFAULT_MIXER_VALUE});
    QCOMPARE(mView->Received(cRack::INPUT_CONFIGURATION_PARAMETER),
             QVector<QByteArray>{QByteArray(64, 0) + char(0xff)});
    QCOMPARE(mView->Received(cRack::AUDIO_CORE_CREATED_PARAMETER), QVector<QByteArray>{QByteArray(1, 0)});
}

void tst_KRIdentification::mixerConfigurationSurvivesRestart()
{
    const QByteArray changed = QByteArray::fromHex("0802000408000000010102");
    mEditor->Send(*mRack, cRack::SET_MIXER_CONFIGURATION, MixerMessage(changed));
    QByteArray pairs(64, 0);
    pairs[5] = 1;
    mEditor->Send(*mRack, cRack::SET_INPUT_CONFIGURATION, MixerMessage(pairs));
    mRouter->DeliverPending();
    Destroy();
    Build();
    mView->Subscribe(*mRack, cRack::MIXER_CONFIGURATION_PARAMETER);
    mRouter->DeliverPending();
    QCOMPARE(mView->Received(cRack::MIXER_CONFIGURATION_PARAMETER), QVector<QByteArray>{changed + char(0xff)});
    QVERIFY(mRack->GetInputConfiguration().mIPStereoConfigurationData.IsStereo(5));
    QVERIFY(!mRack->GetInputConfiguration().mIPStereoConfigurationData.IsStereo(4));
}

void tst_KRIdentification::wrongSentinelLoadsDefaults()
{
    mEditor->Send(*mRack, cRack::SET_MIXER_CONFIGURATION, MixerMessage(QByteArray::fromHex("0802000408000000010102")));
    mRouter->DeliverPending();
    Destroy();
    {
        QFile image(mDir.filePath("sram"));
        QVERIFY(image.open(QIODevice::ReadWrite));
        image.write("\x01\x02", 2);
    }
    Build();
    mView->Subscribe(*mRack, cRack::MIXER_CONFIGURATION_PARAMETER);
    mRouter->DeliverPending();
    QCOMPARE(mView->Received(cRack::MIXER_CONFIGURATION_PARAMETER), QVector<QByteArray>{DEFAULT_MIXER_VALUE});
}

void tst_KRIdentification::storedConfigurationOutOfRangeLoadsDefaults()
{
    Destroy();
    {
        // Sentinels in place, but a main stereo flag of 2 in the 8-byte aligned
        // mixer block (the flag is its byte 7).
        QFile image(mDir.filePath("sram"));
        QVERIFY(image.open(QIODevice::ReadWrite));
        image.seek(8 + 7);
        image.write("\x02", 1);
    }
    Build();
    QCOMPARE(mRack->GetMixerConfiguration().mNumberOfMonoGroups, UBYTE(10));
    QCOMPARE(mRack->GetMixerConfiguration().mMainsStereo, true);
    QCOMPARE(mTraces->CountErrors("Stored mixer configuration is not valid"), 1);
}

void tst_KRIdentification::newMixerConfigurationIsStoredRepliedAndPassedOn()
{
    mView->Subscribe(*mRack, cRack::MIXER_CONFIGURATION_PARAMETER, false);
    const QByteArray changed = QByteArray::fromHex("0600000006000000010101");
    mEditor->Send(*mRack, cRack::SET_MIXER_CONFIGURATION, MixerMessage(changed, 1));
    mRouter->DeliverPending();
    QCOMPARE(mRack->GetMixerConfiguration().mNumberOfMonoGroups, UBYTE(6));
    QCOMPARE(mEditor->Received(M_REPLY_OK).size(), 1);
    QCOMPARE(mView->Received(cRack::MIXER_CONFIGURATION_PARAMETER), QVector<QByteArray>{MixerMessage(changed, 1)});
}

void tst_KRIdentification::requesterHearsItsRequestButSubscriberNotItsEcho()
{
    mView->Subscribe(*mRack, cRack::MIXER_CONFIGURATION_PARAMETER, false);
    mEditor->Subscribe(*mRack, cRack::MIXER_CONFIGURATION_PARAMETER, false);
    const QByteArray requested = QByteArray::fromHex("0600000006000000010101");
    mEditor->Send(*mRack, cRack::SET_MIXER_CONFIGURATION, MixerMessage(requested));
    mRouter->DeliverPending();
    QCOMPARE(mEditor->Received(cRack::MIXER_CONFIGURATION_PARAMETER).size(), 1);
    QCOMPARE(mView->Received(cRack::MIXER_CONFIGURATION_PARAMETER).size(), 1);

    const QByteArray fromSubscriber = QByteArray::fromHex("0400000004000000010101");
    mEditor->Send(*mRack, cRack::MIXER_CONFIGURATION_PARAMETER, MixerMessage(fromSubscriber));
    mRouter->DeliverPending();
    QCOMPARE(mRack->GetMixerConfiguration().mNumberOfMonoGroups, UBYTE(4));
    QCOMPARE(mEditor->Received(cRack::MIXER_CONFIGURATION_PARAMETER).size(), 1);
    QCOMPARE(mView->Received(cRack::MIXER_CONFIGURATION_PARAMETER).size(), 2);
    // A subscriber's change is not answered.
    QCOMPARE(mEditor->Received(M_REPLY_OK).size(), 1);
}

void tst_KRIdentification::sameMixerConfigurationIsPassedOnButChangesNothing()
{
    mView->Subscribe(*mRack, cRack::MIXER_CONFIGURATION_PARAMETER, false);
    const QByteArray same = DEFAULT_MIXER_VALUE.left(11);
    mEditor->Send(*mRack, cRack::SET_MIXER_CONFIGURATION, MixerMessage(same));
    mRouter->DeliverPending();
    QCOMPARE(mEditor->Received(M_REPLY_OK).size(), 1);
    QCOMPARE(mView->Received(cRack::MIXER_CONFIGURATION_PARAMETER).size(), 1);
    QCOMPARE(mTraces->Errors(), QStringList());
}

void tst_KRIdentification::invalidMixerConfigurationIsRefusedAndNotPassedOn_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QByteArray>("configuration");
    const QByteArray tooManyFX = QByteArray::fromHex("000011000000000001010a");
    const QByteArray tooManyMixes = QByteArray::fromHex("400000000000000001010a");
    const QByteArray unknownMainMode = QByteArray::fromHex("0a0000000a00000009010a");
    QTest::newRow("request, 17 FX sends") << int(cRack::SET_MIXER_CONFIGURATION) << tooManyFX;
    QTest::newRow("request, 64 groups and mains") << int(cRack::SET_MIXER_CONFIGURATION) << tooManyMixes;
    QTest::newRow("request, main mode 9") << int(cRack::SET_MIXER_CONFIGURATION) << unknownMainMode;
    QTest::newRow("subscriber, 17 FX sends") << int(cRack::MIXER_CONFIGURATION_PARAMETER) << tooManyFX;
    QTest::newRow("subscriber, main mode 9") << int(cRack::MIXER_CONFIGURATION_PARAMETER) << unknownMainMode;
}

void tst_KRIdentification::invalidMixerConfigurationIsRefusedAndNotPassedOn()
{
    QFETCH(int, method);
    QFETCH(QByteArray, configuration);
    mView->Subscribe(*mRack, cRack::MIXER_CONFIGURATION_PARAMETER, false);
    mRouter->DeliverPending();
    const sMixerConfigurationSettings before = mRack->GetMixerConfiguration();
    mEditor->Send(*mRack, UWORD(method), MixerMessage(configuration));
    mRouter->DeliverPending();
    QCOMPARE(mRack->GetMixerConfiguration(), before);
    QVERIFY(mView->mReceived.isEmpty());
    QCOMPARE(mTraces->CountErrors("Not a valid mixer configuration"), 1);
    QVERIFY(mEditor->Received(M_REPLY_OK).isEmpty());
    QCOMPARE(mEditor->Received(M_REPLY_FAIL).size(), method == cRack::SET_MIXER_CONFIGURATION ? 1 : 0);
}

void tst_KRIdentification::inputStereoConfigurationIsStoredAndPassedOn()
{
    mView->Subscribe(*mRack, cRack::INPUT_CONFIGURATION_PARAMETER, false);
    QByteArray pairs(64, 0);
    pairs[0] = 1;
    pairs[63] = 1;
    mEditor->Send(*mRack, cRack::SET_INPUT_CONFIGURATION, MixerMessage(pairs));
    mRouter->DeliverPending();
    QVERIFY(mRack->GetInputConfiguration().mIPStereoConfigurationData.IsStereo(0));
    QVERIFY(mRack->GetInputConfiguration().mIPStereoConfigurationData.IsStereo(63));
    QCOMPARE(mView->Received(cRack::INPUT_CONFIGURATION_PARAMETER), QVector<QByteArray>{MixerMessage(pairs)});
}

void tst_KRIdentification::tcpMidiModeInForceReachesEverySubscriber_data()
{
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("inForce");
    QTest::addColumn<int>("errors");
    QTest::newRow("off") << 2 << 2 << 0;
    QTest::newRow("open") << 0 << 0 << 0;
    // Secure mode needs a certificate, which this program never has.
    QTest::newRow("secure without certificate") << 1 << 0 << 0;
    QTest::newRow("out of range") << 7 << 0 << 1;
}

void tst_KRIdentification::tcpMidiModeInForceReachesEverySubscriber()
{
    QFETCH(int, requested);
    QFETCH(int, inForce);
    QFETCH(int, errors);
    mView->Subscribe(*mRack, cRack::TCP_MIDI_MODE_PARAMETER, false);
    mEditor->Subscribe(*mRack, cRack::TCP_MIDI_MODE_PARAMETER, false);
    mEditor->Send(*mRack, cRack::TCP_MIDI_MODE_PARAMETER, QByteArray(1, char(requested)));
    mRouter->DeliverPending();
    QCOMPARE(int(mRack->GetTCPMidiMode()), inForce);
    // The requester too, so its view drops a refused mode.
    const QVector<QByteArray> expected{QByteArray(1, char(inForce))};
    QCOMPARE(mView->Received(cRack::TCP_MIDI_MODE_PARAMETER), expected);
    QCOMPARE(mEditor->Received(cRack::TCP_MIDI_MODE_PARAMETER), expected);
    QCOMPARE(mTraces->CountErrors("MIDI over TCP mode"), errors);
}

void tst_KRIdentification::boxTypeNamesTheUnitType_data()
{
    QTest::addColumn<int>("unitType");
    QTest::addColumn<QString>("name");
    QTest::newRow("RX32") << 1 << "QZTRX32Reridodo";
    QTest::newRow("RX64") << 3 << "QZTRX64Reridodo";
    QTest::newRow("RXC48") << 5 << "QZTRXC48Reridodo";
    QTest::newRow("RX0") << 7 << "QZTRX0Reridodo";
    QTest::newRow("none") << 0 << "QZTUnknownReridodo";
    QTest::newRow("surface") << 9 << "QZTUnknownReridodo";
}

void tst_KRIdentification::boxTypeNamesTheUnitType()
{
    QFETCH(int, unitType);
    QFETCH(QString, name);
    mRack->SetUnitType(eUnitType(unitType));
    mEditor->Send(*mRack, cRack::GET_BOX_TYPE, QByteArray());
    mRouter->DeliverPending();
    const QVector<QByteArray> replies = mEditor->Received(M_REPLY_OK);
    QCOMPARE(replies.size(), 1);
    QCOMPARE(replies[0], (name + ' ' + FIRMWARE_VERSION_TEXT).toLatin1() + '\0');
    const bool known = unitType >= 1 && unitType <= 7;
    QCOMPARE(mTraces->CountErrors(QStringLiteral("Unknown UnitType: %1").arg(unitType)), known ? 0 : 1);
}

void tst_KRIdentification::fixedRepliesHaveTheirLengths()
{
    QCOMPARE(int(mRack->GetUnitType()), int(UNIT_TYPE_RX64));
    mRack->SetDSPVersion("No Device and more");
    mRack->SetMainBoardHardwareId(4);
    mRack->SetFXBoardHardwareId(6);
    for (UWORD method : {cRack::GET_DSP_VERSION, cRack::GET_JUMPER_SETTINGS, cRack::GET_HARDWARE_IDENTS})
    {
        mEditor->Send(*mRack, method, QByteArray());
    }
    mRouter->DeliverPending();
    const QVector<QByteArray> replies = mEditor->Received(M_REPLY_OK);
    QCOMPARE(replies.size(), 3);
    QCOMPARE(replies[0], QByteArray("No Device an") + '\0');
    QCOMPARE(replies[1], QByteArray(4, 0));
    QCOMPARE(replies[2], QByteArray::fromHex("040006"));
}

void tst_KRIdentification::networkSettingsDefaultsArePadded()
{
    mEditor->Send(*mRack, cRack::GET_NETWORK_SETTINGS, QByteArray());
    mRouter->DeliverPending();
    const QVector<QByteArray> replies = mEditor->Received(M_REPLY_OK);
    QCOMPARE(replies.size(), 1);
    QCOMPARE(replies[0].size(), 49);
    QCOMPARE(int(replies[0][0]), 0);
    QCOMPARE(replies[0].mid(1, 16), QByteArray("192.168.1.70    "));
    QCOMPARE(replies[0].mid(17, 16), QByteArray("255.255.255.0   "));
    QCOMPARE(replies[0].mid(33, 16), QByteArray("192.168.1.254   "));
}

void tst_KRIdentification::certificateUploadIsRefused()
{
    mView->Subscribe(*mRack, cRack::SSL_STATUS_PARAMETER);
    mView->Subscribe(*mRack, cRack::SSL_UPLOAD_RESULT_PARAMETER, false);
    mEditor->Send(*mRack, cRack::SSL_UPLOAD_BEGIN, QByteArray(4, 0));
    mEditor->Send(*mRack, cRack::SSL_UPLOAD_CANCEL, QByteArray());
    mRouter->DeliverPending();
    QCOMPARE(mEditor->Received(M_REPLY_FAIL).size(), 1);
    const QVector<QByteArray> status = mView->Received(cRack::SSL_STATUS_PARAMETER);
    QCOMPARE(status.size(), 1);
    QCOMPARE(status[0], QByteArray(201, 0));
    QCOMPARE(mView->Received(cRack::SSL_UPLOAD_RESULT_PARAMETER), QVector<QByteArray>{QByteArray(1, 0)});
}

void tst_KRIdentification::unitTypeStrings_data()
{
    QTest::addColumn<int>("unitType");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "Unknown";
    QTest::newRow("3") << 3 << "RX64";
    QTest::newRow("7") << 7 << "RX0";
    QTest::newRow("8") << 8 << "Unknown RurOdaz";
    QTest::newRow("9") << 9 << "KS-1";
    QTest::newRow("14") << 14 << "KC-3";
    QTest::newRow("15") << 15 << "Unknown Surface";
    QTest::newRow("16") << 16 << "Unknown";
    QTest::newRow("-1") << -1 << "Unknown";
}

void tst_KRIdentification::unitTypeStrings()
{
    QFETCH(int, unitType);
    QFETCH(QString, text);
    QCOMPARE(QString(UnitTypeStrings::GetUnitTypeString(eUnitType(unitType))), text);
}

CZ_TEST_GUILESS_MAIN(tst_KRIdentification)
#include "tst_KRIdentification.moc"
