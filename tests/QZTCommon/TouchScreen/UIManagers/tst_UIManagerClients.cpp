#include "QZTCommon/TouchScreen/UIManagers/Channel.h"
#include "QZTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QZTCommon/TouchScreen/UIManagers/QuickNameManagerClient.h"
#include "QZTCommon/TouchScreen/UIManagers/UICustomRotaryManager.h"
#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QSignalSpy>
#include <memory>

// The quick names, the custom rotary definitions and the holder's mix and
// spill channels as the touch screen's popups and tiles use them.
class tst_UIManagerClients : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        mTraces = std::make_unique<cTraceCapture>();
        mRouter = std::make_unique<cRouterFixture>(true);
        cUIManagerHolder::CreateInstance();
    }
    void cleanup()
    {
        cUIManagerHolder::DeleteInstance();
        mRouter.reset();
        mTraces.reset();
    }

    void quickNamesAreFifteenShortNamesPerList()
    {
        cQuickNameManagerClient* client = cUIManagerHolder::Instance()->GetQuickNameManagerClient();
        QCOMPARE(client->GetQuickNames(QUICK_NAME_TYPE_CHANNEL).size(), 15);
        QSignalSpy changed(client, &cQuickNameManagerClient::QuickNamesChanged);
        client->SetQuickNameAtIndex(QUICK_NAME_TYPE_CHANNEL, QStringLiteral("Backing Vox"), 14);
        QCOMPARE(client->GetQuickNames(QUICK_NAME_TYPE_CHANNEL).at(14), QStringLiteral("Backing "));
        QCOMPARE(changed.size(), 1);
        client->SetQuickNameAtIndex(QUICK_NAME_TYPE_CHANNEL, QStringLiteral("Backing "), 14);
        QCOMPARE(changed.size(), 1);
    }

    void quickNamesOutOfRangeAreDropped_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("index");
        QTest::newRow("index 15") << 0 << 15;
        QTest::newRow("index 255") << 0 << 255;
        QTest::newRow("type 1") << 1 << 0;
        QTest::newRow("type -1") << -1 << 0;
    }
    void quickNamesOutOfRangeAreDropped()
    {
        QFETCH(int, type);
        QFETCH(int, index);
        cQuickNameManagerClient* client = cUIManagerHolder::Instance()->GetQuickNameManagerClient();
        QSignalSpy changed(client, &cQuickNameManagerClient::QuickNamesChanged);
        client->SetQuickNameAtIndex(eQuickNameType(type), QStringLiteral("x"), UBYTE(index));
        QCOMPARE(changed.size(), 0);
        QCOMPARE(mTraces->Errors().size(), 1);
        QCOMPARE(client->GetQuickNames(QUICK_NAME_TYPE_CHANNEL).join(QString()), QString());
    }

    void customRotaryDefinitionsOfFiveRotaries()
    {
        cUICustomRotaryManager* rotaries = cUIManagerHolder::Instance()->GetCustomRotaryManager();
        QCOMPARE(rotaries->GetCustomRotarySetting(4).mMode, sCustomRotaryDefinition::MODE_UNUSED);
        sCustomRotaryDefinition definition;
        definition.mMode = sCustomRotaryDefinition::MODE_CHANNEL_SEND;
        definition.mChannelStripKey = sChannelStripKey(MONO_MATRIX_CHANNEL, 3);
        QSignalSpy changed(rotaries, &cUICustomRotaryManager::CustomRotarySettingChanged);
        rotaries->SetCustomRotarySetting(4, definition);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(rotaries->GetCustomRotarySetting(4).mChannelStripKey, definition.mChannelStripKey);
        rotaries->SetCustomRotarySetting(5, definition);
        QCOMPARE(rotaries->GetCustomRotarySetting(-1).mMode, sCustomRotaryDefinition::MODE_UNUSED);
        QCOMPARE(mTraces->CountErrors(QStringLiteral("Unknown custom rotary")), 2);
        QCOMPARE(changed.size(), 1);
    }

    void mixAndSpillChannelsAreReportedOnceAndKeptWithTheModel()
    {
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        holder->InitialEnquiryComplete();
        // A new model starts on the first input and the first main.
        QCOMPARE(holder->GetCurrentlySelectedChannel(), holder->GetChannelManager()->GetChannel(INPUT_CHANNEL, 0));
        QCOMPARE(holder->GetCurrentMixChannel(), holder->GetChannelManager()->GetChannel(MAIN_CHANNEL, 0));
        cChannel* dca = holder->GetChannelManager()->GetDCAChannels().first();
        QSignalSpy mix(holder, &cUIManagerHolder::MixChannelChanged);
        QSignalSpy spill(holder, &cUIManagerHolder::SpillChannelChanged);
        QSignalSpy selected(holder, &cUIManagerHolder::ChannelChanged);
        holder->SetCurrentSpillChannel(dca);
        holder->SetCurrentSpillChannel(dca);
        holder->SetCurrentMixChannel(dca);
        QCOMPARE(spill.size(), 1);
        QCOMPARE(mix.size(), 1);
        // Another enquiry of the same rack keeps the model and what was chosen.
        holder->SetCurrentlySelectedChannel(dca);
        holder->InitialEnquiryComplete();
        QCOMPARE(holder->GetCurrentSpillChannel(), dca);
        QCOMPARE(holder->GetCurrentMixChannel(), dca);
        QCOMPARE(holder->GetCurrentlySelectedChannel(), dca);
        QCOMPARE(spill.size(), 1);
        QCOMPARE(selected.size(), 1);
    }

private:
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
};

CZ_TEST_GUILESS_MAIN(tst_UIManagerClients)
#include "tst_UIManagerClients.moc"
