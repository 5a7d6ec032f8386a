#include "TVNet/Core/DiscoveryObjectBase.h"
#include "TVNet/Core/FirmwareVersion.h"
#include "TVNet/Core/SystemMethods.h"

#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <cstring>
#include <memory>
#include <vector>

namespace
{
// Stands for an identification object: keeps what it receives.
class cRecordingPeer : public cNetObject
{
public:
    explicit cRecordingPeer(const char* name) : cNetObject(name, 1) {}
    ~cRecordingPeer() override { Unregister(); }
    void EntrypointMessage(cTVNetMessage& message) override { mReceived.push_back(message); }
    std::vector<cTVNetMessage> mReceived;
};

class cTestDiscoveryObject : public cDiscoveryObjectBase
{
public:
    explicit cTestDiscoveryObject(const char* prefix)
        : cDiscoveryObjectBase("Test Discovery Object", prefix, "KR Box Identification", 1, false)
    {
    }
    ~cTestDiscoveryObject() override { Unregister(); }

    void EntrypointMessage(cTVNetMessage& message) override
    {
        if (message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL)
        {
            mReplies.push_back(message.mMethod);
            if (message.mMethod == M_REPLY_OK)
            {
                StoreKRBoxId(&message);
            }
            return;
        }
        cDiscoveryObjectBase::EntrypointMessage(message);
    }

    void SendChangeBusyMessageMessage(char*) override {}
    void SendUnitTypeInvalidMessage() override {}
    void SendConnectionTimeoutMessage() override {}
    void SendVersionMismatchMessage() override {}

    using cDiscoveryObjectBase::FindKRBoxIdentification;
    using cDiscoveryObjectBase::FindUnitType;
    using cDiscoveryObjectBase::StoreKRBoxId;
    using cDiscoveryObjectBase::StoreNetworkSettings;
    using cDiscoveryObjectBase::StoreUnitName;
    using cDiscoveryObjectBase::StoreUnitType;
    using cDiscoveryObjectBase::StoreVersionString;

    std::vector<UWORD> mReplies;
};

cTVNetMessage TextMessage(const char* text)
{
    cTVNetMessage message(UWORD(std::strlen(text) + 1));
    message.SetDataBufferString(text, 0);
    return message;
}

cTVNetMessage BytesMessage(const QByteArray& bytes)
{
    cTVNetMessage message(UWORD(bytes.size()));
    std::memcpy(message.GetData(), bytes.constData(), size_t(bytes.size()));
    return message;
}
} // namespace

class tst_DiscoveryObjectBase : public QObject
{
    Q_OBJECT

private slots:
    void init() { mFixture = std::make_unique<cRouterFixture>(); }
    void cleanup() { mFixture.reset(); }

    void findsTheIdentificationBehindThePrefix_data();
    void findsTheIdentificationBehindThePrefix();
    void unitTypeTextGivesTypeAndVersion_data();
    void unitTypeTextGivesTypeAndVersion();
    void unknownUnitTypeIsTracedAndKeepsTheFields();
    void firmwareCompatibility_data();
    void firmwareCompatibility();
    void networkSettingsBlockIsReadWithoutPadding();
    void shortRepliesAreRefused();
    void setNetworkSettingsSendsTheBlock();
    void setUnitNameSendsSeventeenBytes();
    void longVersionStringIsCutNotWrapped();
    void midiChannelIsStoredAndPublished();

private:
    // Makes the discovery object find a recorder standing in for the identification.
    void Connect(cTestDiscoveryObject& object, cRecordingPeer& identification)
    {
        cTVNetMessage reply(2);
        reply.mConnectionId = LOCAL_CONNECTION_ID;
        reply.SetDataBufferUWORD(identification.GetHandle(), 0);
        QVERIFY(object.StoreKRBoxId(&reply));
    }

    std::unique_ptr<cRouterFixture> mFixture;
};

void tst_DiscoveryObjectBase::findsTheIdentificationBehindThePrefix_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("path");
    QTest::newRow("empty") << ""
                           << "KR Box Identification";
    QTest::newRow("unit") << "Rack1"
                          << "Rack1/KR Box Identification";
    QTest::newRow("cut at 16") << "ABCDEFGHIJKLMNOPQRST"
                               << "ABCDEFGHIJKLMNOP/KR Box Identification";
}

void tst_DiscoveryObjectBase::findsTheIdentificationBehindThePrefix()
{
    QFETCH(QString, prefix);
    QFETCH(QString, path);
    // A slash in a name would be routed to a connection: register the bare name
    // for the empty prefix, and check the others through the stored prefix.
    cRecordingPeer identification("KR Box Identification");
    cTestDiscoveryObject object(prefix.toUtf8().constData());
    QCOMPARE(QString(object.GetUnitPrefix()) + "KR Box Identification", path);
    if (!prefix.isEmpty())
    {
        return;
    }
    object.FindKRBoxIdentification();
    mFixture->DeliverPending();
    QCOMPARE(object.mReplies, std::vector<UWORD>{M_REPLY_OK});
    QVERIFY(object.IsIdentificationFound());
    QCOMPARE(object.GetIdentificationConnectionId(), LOCAL_CONNECTION_ID);
    QCOMPARE(object.GetIdentificationHandle(), identification.GetHandle());
}

void tst_DiscoveryObjectBase::unitTypeTextGivesTypeAndVersion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("third");
    QTest::addColumn<QString>("letter");
    QTest::newRow("bare rack") << "QZTReridodo V1.23 - Rev. 00001" << 3 << 1 << 2 << 3 << "";
    QTest::newRow("RX64") << "QZTRX64Reridodo V1.24 - Rev. 00001" << 3 << 1 << 2 << 4 << "";
    QTest::newRow("RX32") << "QZTRX32Reridodo V2.10" << 1 << 2 << 1 << 0 << "";
    QTest::newRow("RXC48") << "QZTRXC48Reridodo V1.2X" << 5 << 1 << 2 << 0 << "X";
    QTest::newRow("RX0") << "QZTRX0Reridodo V1.20" << 7 << 1 << 2 << 0 << "";
    QTest::newRow("unknown rack") << "QZTUnknownReridodo V1.20" << 8 << 1 << 2 << 0 << "";
    QTest::newRow("KS-2") << "QZT168Surface V3.45 - Rev. 12345" << 10 << 3 << 4 << 5 << "";
    QTest::newRow("KC3") << "KC3Surface V1.2B" << 14 << 1 << 2 << 0 << "B";
    QTest::newRow("last V counts") << "QZTUnknownSurface Vx V4.56" << 15 << 4 << 5 << 6 << "";
    QTest::newRow("no V") << "QZTRX48Reridodo 1.20" << 2 << 0 << 0 << 0 << "";
}

void tst_DiscoveryObjectBase::unitTypeTextGivesTypeAndVersion()
{
    QFETCH(QString, text);
    QFETCH(int, type);
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, third);
    QFETCH(QString, letter);
    cTestDiscoveryObject object("");
    cTVNetMessage message = TextMessage(text.toUtf8().constData());
    QVERIFY(object.StoreUnitType(&message));
    QCOMPARE(int(object.GetUnitType()), type);
    QCOMPARE(QString(object.GetUnitTypeText()), text);
    QCOMPARE(int(object.GetVersionMajor()), major);
    QCOMPARE(int(object.GetVersionMinor()), minor);
    QCOMPARE(int(object.GetVersionThirdDigit()), third);
    QCOMPARE(object.HasVersionLetter(), !letter.isEmpty());
    QCOMPARE(QString(QChar(object.GetVersionLetter())), letter.isEmpty() ? QString(" ") : letter);
}

void tst_DiscoveryObjectBase::unknownUnitTypeIsTracedAndKeepsTheFields()
{
    cTraceCapture traces;
    cTestDiscoveryObject object("");
    cTVNetMessage message = TextMessage("Toaster V1.20");
    QVERIFY(!object.StoreUnitType(&message));
    QCOMPARE(traces.CountErrors("Connection to unknown unit type 'Toaster V1.20' is not supported"), 1);
    QCOMPARE(object.GetUnitType(), UNIT_TYPE_NONE);
    QCOMPARE(int(object.GetVersionMajor()), 0);

    // A text without its terminator reads as empty and names no type either.
    cTVNetMessage unterminated = BytesMessage("QZTRX64Reridodo");
    QVERIFY(!object.StoreUnitType(&unterminated));
    QCOMPARE(traces.CountErrors("Connection to unknown unit type '' is not supported"), 1);
}

void tst_DiscoveryObjectBase::firmwareCompatibility_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("compatible");
    QTest::addColumn<bool>("malformed");
    const QString build = QString(FIRMWARE_VERSION_TEXT).left(5);
    QTest::newRow("this build") << build << true << false;
    QTest::newRow("any third place") << build.left(4) + "X" << true << false;
    QTest::newRow("own third as letter") << build.left(4) + "A" << false << false;
    QTest::newRow("other third digit") << build.left(4) + QChar(FIRMWARE_VERSION_THIRD + 1) << false << false;
    QTest::newRow("other minor")
        << QString("V%1.%2%3").arg(FIRMWARE_VERSION_MAJOR).arg(FIRMWARE_VERSION_MINOR + 1).arg(FIRMWARE_VERSION_THIRD)
        << false << false;
    QTest::newRow("other major")
        << QString("V%1.%2%3").arg(FIRMWARE_VERSION_MAJOR + 1).arg(FIRMWARE_VERSION_MINOR).arg(FIRMWARE_VERSION_THIRD)
        << false << false;
    QTest::newRow("no version") << "" << false << false;
    // Each of these once read past the text or took the minor digit as the third.
    QTest::newRow("cut after minor") << build.left(4) << false << true;
    QTest::newRow("cut after V") << "V" << false << true;
    QTest::newRow("no point") << build.left(2) + "-" + build.mid(3) << false << true;
    QTest::newRow("letter as major") << "VX.2X" << false << true;
    QTest::newRow("punctuation third") << build.left(4) + "!" << false << true;
}

void tst_DiscoveryObjectBase::firmwareCompatibility()
{
    QFETCH(QString, version);
    QFETCH(bool, compatible);
    QFETCH(bool, malformed);
    cTraceCapture traces;
    cTestDiscoveryObject object("");
    const QByteArray text = ("QZTRX48Reridodo " + version).toUtf8();
    cTVNetMessage message = TextMessage(text.constData());
    QVERIFY(object.StoreUnitType(&message));
    QCOMPARE(object.IsFirmwareCompatible(), compatible);
    QCOMPARE(traces.CountErrors("Malformed version"), malformed ? 1 : 0);
}

void tst_DiscoveryObjectBase::networkSettingsBlockIsReadWithoutPadding()
{
    cTestDiscoveryObject object("");
    QByteArray block(cDiscoveryObjectBase::NETWORK_SETTINGS_LENGTH, ' ');
    block[0] = 1;
    block.replace(1, 8, "10.0.0.7");
    block.replace(17, 16, "255.255.255.0XYZ");
    block.replace(33, 11, "10.0.0.254 ");
    cTVNetMessage message = BytesMessage(block);
    QVERIFY(object.StoreNetworkSettings(&message));
    const auto& settings = object.GetNetworkSettings();
    QVERIFY(settings.mDHCP);
    QCOMPARE(QString(settings.mIPAddress), QString("10.0.0.7"));
    // The 16th byte of a field is never part of the address.
    QCOMPARE(QString(settings.mNetmask), QString("255.255.255.0XY"));
    QCOMPARE(QString(settings.mGateway), QString("10.0.0.254"));
}

void tst_DiscoveryObjectBase::shortRepliesAreRefused()
{
    cTraceCapture traces;
    cTestDiscoveryObject object("");
    cTVNetMessage shortSettings = BytesMessage(QByteArray(48, '1'));
    QVERIFY(!object.StoreNetworkSettings(&shortSettings));
    QCOMPARE(QString(object.GetNetworkSettings().mIPAddress), QString());
    cTVNetMessage shortName = BytesMessage("Rack");
    QVERIFY(!object.StoreUnitName(&shortName));
    QCOMPARE(QString(object.GetUnitName()), QString());
    cTVNetMessage shortFind(1);
    QVERIFY(!object.StoreKRBoxId(&shortFind));
    QVERIFY(!object.IsIdentificationFound());
    cTVNetMessage emptyMidi(0);
    emptyMidi.mMethod = cDiscoveryObjectBase::M_MIDI_CHANNEL;
    object.EntrypointMessage(emptyMidi);
    QCOMPARE(object.GetMIDIChannelNumber(), cDiscoveryObjectBase::DEFAULT_MIDI_CHANNEL);
    QCOMPARE(traces.CountErrors("Short "), 4);
}

void tst_DiscoveryObjectBase::setNetworkSettingsSendsTheBlock()
{
    cRecordingPeer identification("KR Box Identification");
    cTestDiscoveryObject object("");
    Connect(object, identification);
    object.SetNetworkSettings(false, "192.168.1.70", "255.255.255.0", "192.168.1.254.overlong");
    mFixture->DeliverPending();

    QCOMPARE(identification.mReceived.size(), size_t(1));
    const cTVNetMessage& sent = identification.mReceived.front();
    QCOMPARE(sent.mMethod, UWORD(cDiscoveryObjectBase::M_SET_NETWORK_SETTINGS));
    QCOMPARE(sent.mSource, object.GetHandle());
    const QByteArray bytes(reinterpret_cast<const char*>(sent.GetData()), sent.GetLength());
    QByteArray expected(cDiscoveryObjectBase::NETWORK_SETTINGS_LENGTH, ' ');
    expected[0] = 0;
    expected.replace(1, 12, "192.168.1.70");
    expected.replace(17, 13, "255.255.255.0");
    expected.replace(33, 15, "192.168.1.254.o");
    QCOMPARE(bytes, expected);
    QCOMPARE(QString(object.GetNetworkSettings().mGateway), QString("192.168.1.254.o"));

    // The block sent reads back as the settings stored.
    cTVNetMessage echo = sent;
    cTestDiscoveryObject reader("");
    QVERIFY(reader.StoreNetworkSettings(&echo));
    QCOMPARE(QString(reader.GetNetworkSettings().mIPAddress), QString("192.168.1.70"));
    QVERIFY(!reader.GetNetworkSettings().mDHCP);
}

void tst_DiscoveryObjectBase::setUnitNameSendsSeventeenBytes()
{
    cRecordingPeer identification("KR Box Identification");
    cTestDiscoveryObject object("");
    Connect(object, identification);
    object.SetUnitName("A name far longer than sixteen");
    mFixture->DeliverPending();
    QCOMPARE(QString(object.GetUnitName()), QString("A name far longe"));
    QCOMPARE(identification.mReceived.size(), size_t(1));
    const cTVNetMessage& sent = identification.mReceived.front();
    QCOMPARE(sent.mMethod, UWORD(cDiscoveryObjectBase::M_SET_UNIT_NAME));
    QCOMPARE(sent.GetLength(), UWORD(17));
    QCOMPARE(QString(sent.GetDataBufferString(0)), QString("A name far longe"));
}

void tst_DiscoveryObjectBase::longVersionStringIsCutNotWrapped()
{
    cTestDiscoveryObject object("");
    cTVNetMessage message = BytesMessage(QByteArray(300, 'v'));
    object.StoreVersionString(&message);
    QCOMPARE(QString(object.GetVersionString()), QString(QByteArray(255, 'v')));
    cTVNetMessage empty(0);
    object.StoreVersionString(&empty);
    QCOMPARE(QString(object.GetVersionString()), QString());
}

void tst_DiscoveryObjectBase::midiChannelIsStoredAndPublished()
{
    cRecordingPeer listener("MIDI Listener");
    cTestDiscoveryObject object("");
    cTVNetMessage subscribe(10);
    subscribe.mConnectionId = LOCAL_CONNECTION_ID;
    subscribe.mDestination = object.GetHandle();
    subscribe.mMethod = M_OBJECT_ADD_TO_INFORM_LIST;
    subscribe.SetDataBufferUWORD(LOCAL_CONNECTION_ID, 0);
    subscribe.SetDataBufferUWORD(listener.GetHandle(), 2);
    subscribe.SetDataBufferUWORD(0x1234, 4);
    subscribe.SetDataBufferUWORD(cDiscoveryObjectBase::M_MIDI_CHANNEL, 6);
    gRegistryRouter->PostLocalMessage(subscribe);
    mFixture->DeliverPending();
    listener.mReceived.clear();

    cTVNetMessage incoming(1);
    incoming.mMethod = cDiscoveryObjectBase::M_MIDI_CHANNEL;
    incoming.SetDataBufferUBYTE(5, 0);
    object.EntrypointMessage(incoming);
    QCOMPARE(int(object.GetMIDIChannelNumber()), 5);

    object.SetMIDIChannelNumber(9);
    mFixture->DeliverPending();
    QCOMPARE(listener.mReceived.size(), size_t(1));
    QCOMPARE(listener.mReceived.front().mMethod, UWORD(0x1234));
    QCOMPARE(int(listener.mReceived.front().GetDataBufferUBYTE(0)), 9);
}

CZ_TEST_GUILESS_MAIN(tst_DiscoveryObjectBase)
#include "tst_DiscoveryObjectBase.moc"
