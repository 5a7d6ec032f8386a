#include "QZTCommon/FollowPanSettingsBase.h"

#include "TestMain.h"
#include "TraceCapture.h"

namespace
{
using cSettings = cFollowPanSettingsBase;

sFollowPanSetting Setting(eChannelStripType type, UBYTE number, bool follow, bool invert)
{
    sFollowPanSetting setting;
    setting.mKey = sChannelStripKey(type, number);
    setting.mFollow = follow;
    setting.mInvert = invert;
    return setting;
}
} // namespace

class tst_FollowPanSettingsBase : public QObject
{
    Q_OBJECT

private slots:
    void init() { mTraces = std::make_unique<cTraceCapture>(); }
    void cleanup() { mTraces.reset(); }

    void listPacksFourBytesASettingAndUnpacksAgain();
    void emptySlotIsSkippedSilently();
    void lengthThatIsNoWholeSettingLeavesTheList_data();
    void lengthThatIsNoWholeSettingLeavesTheList();

private:
    static cTVNetMessage Message(const QByteArray& bytes)
    {
        cTVNetMessage message(UWORD(bytes.size()));
        for (int i = 0; i < bytes.size(); ++i)
        {
            message.SetDataBufferUBYTE(UBYTE(bytes[i]), i);
        }
        return message;
    }

    static QByteArray Data(const cTVNetMessage& message)
    {
        return QByteArray(reinterpret_cast<const char*>(message.GetData()), message.GetLength());
    }

    std::unique_ptr<cTraceCapture> mTraces;
};

void tst_FollowPanSettingsBase::listPacksFourBytesASettingAndUnpacksAgain()
{
    const cSettings::tList list = {Setting(INPUT_CHANNEL, 127, true, false), Setting(MONO_AUX_CHANNEL, 3, true, true)};
    cTVNetMessage message;
    cSettings::PackTVNetMessage(message, list);
    QCOMPARE(Data(message), QByteArray::fromHex("017f0100"
                                                "04030101"));
    cSettings::tList unpacked;
    QVERIFY(cSettings::UnpackTVNetMessage(unpacked, message));
    cTVNetMessage again;
    cSettings::PackTVNetMessage(again, unpacked);
    QCOMPARE(Data(again), Data(message));
    QVERIFY(mTraces->Errors().isEmpty());
}

void tst_FollowPanSettingsBase::emptySlotIsSkippedSilently()
{
    cSettings::tList list;
    QVERIFY(cSettings::UnpackTVNetMessage(list, Message(QByteArray::fromHex("00050101"
                                                                            "05020100"))));
    QCOMPARE(int(list.size()), 1);
    QVERIFY(list.front().mKey == sChannelStripKey(eChannelStripType(5), 2));
    QVERIFY(list.front().mFollow);
    QVERIFY(!list.front().mInvert);
    QVERIFY(mTraces->Errors().isEmpty());
}

void tst_FollowPanSettingsBase::lengthThatIsNoWholeSettingLeavesTheList_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("six bytes") << QByteArray::fromHex("010001000200");
    QTest::newRow("three bytes") << QByteArray::fromHex("010001");
}

void tst_FollowPanSettingsBase::lengthThatIsNoWholeSettingLeavesTheList()
{
    QFETCH(QByteArray, bytes);
    cSettings::tList list = {Setting(INPUT_CHANNEL, 1, true, true)};
    QVERIFY(!cSettings::UnpackTVNetMessage(list, Message(bytes)));
    QCOMPARE(mTraces->CountErrors("Unexpected message length"), 1);
    QCOMPARE(int(list.size()), 1);
    QVERIFY(list.front().mKey == sChannelStripKey(INPUT_CHANNEL, 1));
}

CZ_TEST_GUILESS_MAIN(tst_FollowPanSettingsBase)
#include "tst_FollowPanSettingsBase.moc"
