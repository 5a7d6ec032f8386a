#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/QSnakeDriverBase.h"
#include "QZTCommon/QSnakeStatusManager.h"
#include "ReridOdo/Core/AudioCoreRX.h"
#include "ReridOdo/Core/KRIdentification.h"
#include "ReridOdo/Core/ReridOdoQSnakeDeviceManager.h"
#include "QZTCommon/ReridOdo/ReridOdoSceneSafesOrRecallFilter.h"

#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <memory>

namespace
{
using tManager = cReridOdoQSnakeDeviceManager;
} // namespace

class tst_ReridOdoQSnakeDeviceManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sourcesAreNamed_data();
    void sourcesAreNamed();
    void pmxSourceCodes_data();
    void pmxSourceCodes();
    void twelvePreparationsSendThreeNames();
    void cursorWrapsAfterTheFortiethChannel();
    void withoutPatchBayNothingIsSent();
    void lcdDataMessageLayout();

private:
    static constexpr long long IMAGE_SIZE = 0x200000;

    static QByteArray Data(const sQSnakeMessage& message)
    {
        return QByteArray(reinterpret_cast<const char*>(message.mData), message.mDataLength);
    }

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cKRIdentification> mIdentification;
    cReridOdoSceneSafesOrRecallFilter mUpdateFilter;
    std::unique_ptr<cAudioCoreRX> mCore;
    sMixerConfigurationSettings mConfiguration;
    std::unique_ptr<cQSnakeDriverBase> mLink;
    std::unique_ptr<tManager> mManager;
};

void tst_ReridOdoQSnakeDeviceManager::init()
{
    mDir.reset(new QTemporaryDir());
    QVERIFY(mDir->isValid());
    mTraces.reset(new cTraceCapture());
    mRouter.reset(new cRouterFixture(true));
    mStorage.reset(new cNonVolatileStorageManager(mDir->filePath("sram.bin"), IMAGE_SIZE, false, true));
    mIdentification.reset(new cKRIdentification(nullptr, *mStorage));
    gKRIdentification = mIdentification.get();
    cQSnakeStatusManager* slotManagers[3] = {};
    mCore.reset(
        new cAudioCoreRX(nullptr, nullptr, *mStorage, mUpdateFilter, nullptr, nullptr, slotManagers, false, nullptr));
    // A rack built without DSPs reports every effect-return EQ write; the
    // tests look only at what the device manager reports.
    mTraces->Clear();
    mConfiguration = cKRIdentification::DefaultMixerConfiguration();
    mConfiguration.mNumberOfMonoFXSends = 4;
    mConfiguration.mNumberOfStereoFXSends = 4;
    mLink.reset(new cQSnakeDriverBase("Test PMX Link"));
    mManager.reset(new tManager(mLink.get(), mCore.get(), mConfiguration));
}

void tst_ReridOdoQSnakeDeviceManager::cleanup()
{
    mManager.reset();
    mLink.reset();
    mCore.reset();
    gKRIdentification = nullptr;
    mIdentification.reset();
    mStorage.reset();
    mRouter.reset();
    mTraces.reset();
    mDir.reset();
}

void tst_ReridOdoQSnakeDeviceManager::sourcesAreNamed_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");

    QTest::newRow("surface") << int(SOURCE_GVNX_INPUT) << 4 << "Surf";
    QTest::newRow("first expander") << int(SOURCE_QSNAKE_1_INPUT) << 0 << "EX1-1";
    QTest::newRow("second expander") << int(SOURCE_QSNAKE_2_INPUT) << 3 << "EX3-4";
    QTest::newRow("FX return") << int(SOURCE_FX_OUT) << 5 << "FX-3";
    QTest::newRow("input direct out") << int(SOURCE_INPUT_DIRECT_OUT) << 2 << "Kick Dru";
    QTest::newRow("stereo FX send") << int(SOURCE_FX_SEND) << 5 << "Plate";
    QTest::newRow("FX send beyond the configuration") << int(SOURCE_FX_SEND) << 8 << "";
    QTest::newRow("wedge") << int(SOURCE_WEDGE) << 0 << "";
    QTest::newRow("muted") << int(SOURCE_MUTED_CHANNEL) << 0 << "";
}

void tst_ReridOdoQSnakeDeviceManager::sourcesAreNamed()
{
    QFETCH(int, type);
    QFETCH(int, number);
    QFETCH(QString, name);
    mCore->SetChannelName(INPUT_CHANNEL, 2, "Kick Drum");
    mCore->SetChannelName(STEREO_FX_SEND_CHANNEL, 1, "Plate");
    char text[tManager::NAME_TEXT_SIZE];
    mManager->GetChannelNameForAudioSource(sAudioSource(eAudioSourceType(type), UWORD(number)), text);
    QCOMPARE(QString(text), name);
}

void tst_ReridOdoQSnakeDeviceManager::pmxSourceCodes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("pmxNumber");

    QTest::newRow("rack input") << int(SOURCE_RERIDODO_INPUT) << 7 << 3 << 7;
    QTest::newRow("first expander") << int(SOURCE_QSNAKE_1_INPUT) << 3 << 1 << 3;
    QTest::newRow("second expander") << int(SOURCE_QSNAKE_2_INPUT) << 3 << 1 << 35;
    QTest::newRow("insert send B") << int(SOURCE_INPUT_INSERT_SEND_B) << 1 << 4 << 1;
    QTest::newRow("mix out") << int(SOURCE_MIX_OUTS) << 300 << 6 << 44;
    QTest::newRow("IEM") << int(SOURCE_IEM) << 0 << 29 << 0;
    QTest::newRow("signal generator") << int(SOURCE_FPGA_SIG_GEN) << 0 << 16 << 0;
}

void tst_ReridOdoQSnakeDeviceManager::pmxSourceCodes()
{
    QFETCH(int, type);
    QFETCH(int, number);
    QFETCH(int, code);
    QFETCH(int, pmxNumber);
    QCOMPARE(int(tManager::GetPMX1AudioSourceType(eAudioSourceType(type))), code);
    QCOMPARE(int(tManager::GetPMX1AudioSourceNumber(eAudioSourceType(type), UBYTE(number))), pmxNumber);
}

void tst_ReridOdoQSnakeDeviceManager::twelvePreparationsSendThreeNames()
{
    for (int call = 0; call < 12; ++call)
    {
        mManager->SendPMXNames();
    }
    QCOMPARE(int(mManager->GetNumberOfMessagesOffered()), 3);
    const sQSnakeMessage& last = mManager->GetLastMessageOffered();
    QCOMPARE(int(last.mDataLength), 16);
    QCOMPARE(int(last.mReplyTime), 400);
    QCOMPARE(int(last.mRetryLimit), 0);
    const QByteArray data = Data(last);
    QCOMPARE(data.left(4), QByteArray("\x0A\xFF\xFF\x0F", 4));
    QCOMPARE(int(data[4]), 2);
    QCOMPARE(int(data[12]), 0);
    QCOMPARE(int(mManager->GetPMXChannelCursor()), 3);
}

void tst_ReridOdoQSnakeDeviceManager::cursorWrapsAfterTheFortiethChannel()
{
    for (int call = 0; call < 4 * 41; ++call)
    {
        mManager->SendPMXNames();
    }
    QCOMPARE(int(mManager->GetNumberOfMessagesOffered()), 41);
    QCOMPARE(int(Data(mManager->GetLastMessageOffered())[4]), 0);
}

void tst_ReridOdoQSnakeDeviceManager::withoutPatchBayNothingIsSent()
{
    tManager manager(mLink.get(), nullptr, mConfiguration);
    for (int call = 0; call < 8; ++call)
    {
        manager.SendPMXNames();
    }
    QCOMPARE(int(manager.GetNumberOfMessagesOffered()), 0);
    QVERIFY(mTraces->Errors().isEmpty());
}

void tst_ReridOdoQSnakeDeviceManager::lcdDataMessageLayout()
{
    mManager->AddLCDDataMessage(3, true, 9, "Channel12345", "Hi", 4, 5);
    const sQSnakeMessage& message = mManager->GetLastMessageOffered();
    QCOMPARE(int(message.mDataLength), 24);
    QCOMPARE(int(message.mRetryLimit), 7);
    QCOMPARE(Data(message), QByteArray("\x17\x03\xFF\x1B\x01\x09"
                                       "Channel1"
                                       "Hi\0\0\0\0\0\0"
                                       "\x04\x05",
                                       24));
}

CZ_TEST_GUILESS_MAIN(tst_ReridOdoQSnakeDeviceManager)
#include "tst_ReridOdoQSnakeDeviceManager.moc"
