#include "TouchScreen/Core/UITalkbackNetObject.h"

#include "QZTCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QZTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QZTQtGUIComponents/ProjectFontManager.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Pages/TalkbackAssignmentForm.h"

#include "RecordingNetObject.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"
#include "UserProfileFeed.h"

#include <QSignalSpy>
#include <memory>

// The rack's "Channel Mapper" and the surface's talk assign switch are test
// objects that publish what the test tells them.
namespace
{
constexpr UWORD MAPPER_ACTIVATION = PARAMETER_BASE + 384;
constexpr UWORD MAPPER_FIRST_GROUP_NAME = PARAMETER_BASE + 360;

QByteArray Activation(const QList<int>& groups, bool membersChanged)
{
    QByteArray data(13, '\0');
    for (int group : groups)
    {
        data[group - 1] = 1;
    }
    data[12] = membersChanged ? 1 : 0;
    return data;
}
} // namespace

class tst_UITalkbackNetObject : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void activationsAreAnnounced_data();
    void activationsAreAnnounced();
    void theSwitchShowsTheFormOnTheGlobalLayer();
    void withoutDialogTheFormStaysAway();
    void shortMessagesChangeNothing();

private:
    void BuildLinks();
    void Deliver();

    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cRecordingNetObject> mMapper;
    std::unique_ptr<cRecordingNetObject> mSwitch;
};

void tst_UITalkbackNetObject::initTestCase()
{
    cProjectFontManager::Init(1.0f);
    cTouchScreenFontManager::Init(1.0f);
}

void tst_UITalkbackNetObject::cleanupTestCase()
{
    cTouchScreenFontManager::Cleanup();
}

void tst_UITalkbackNetObject::init()
{
    mRouter = std::make_unique<cRouterFixture>(true);
    cUIManagerHolder::CreateInstance();
    mMapper = std::make_unique<cRecordingNetObject>("Channel Mapper", 390);
    mSwitch = std::make_unique<cRecordingNetObject>("Control Surface Talk Assign-Level Switch", 1);
}

void tst_UITalkbackNetObject::cleanup()
{
    mSwitch.reset();
    mMapper.reset();
    cUIManagerHolder::DeleteInstance();
    mRouter.reset();
}

void tst_UITalkbackNetObject::BuildLinks()
{
    for (int round = 0; round < 10000 && gSystemBuilder->GetQueued() > 0; ++round)
    {
        gSystemBuilder->ActionTick();
        mRouter->DeliverPending();
    }
    QCOMPARE(gSystemBuilder->GetQueued(), 0);
}

void tst_UITalkbackNetObject::Deliver()
{
    for (int round = 0; round < 4; ++round)
    {
        mRouter->DeliverPending();
        QCoreApplication::processEvents();
    }
}

void tst_UITalkbackNetObject::activationsAreAnnounced_data()
{
    QTest::addColumn<QList<int>>("groups");
    QTest::addColumn<bool>("membersChanged");
    QTest::addColumn<QString>("notice");
    QTest::newRow("one group, default name") << QList<int>{3} << false << "Talkback activated on Talkback Group 3";
    QTest::newRow("one group, own name") << QList<int>{5} << false << "Talkback activated on Band (Group 5)";
    QTest::newRow("two groups, members changed")
        << QList<int>{3, 5} << true << "Talkback activated on Talkback Groups 3, 5, members have changed";
    QTest::newRow("last group") << QList<int>{12} << true
                                << "Talkback activated on Talkback Group 12, members have changed";
    QTest::newRow("none") << QList<int>{} << true << QString();
}

void tst_UITalkbackNetObject::activationsAreAnnounced()
{
    QFETCH(QList<int>, groups);
    QFETCH(bool, membersChanged);
    QFETCH(QString, notice);
    cUITalkbackNetObject talkback(nullptr, "TalkbackAssignNetObject");
    BuildLinks();
    for (int group = 1; group <= 12; ++group)
    {
        const QByteArray name = group == 5 ? QByteArray("Band") : "Talkback Group " + QByteArray::number(group);
        mMapper->Publish(UWORD(MAPPER_FIRST_GROUP_NAME + group - 1), name + '\0');
    }
    QSignalSpy popups(cUIManagerHolder::Instance()->GetNotificationPopupProxy(),
                      &cNotificationPopupProxy::NewTimedPopup);

    mMapper->Publish(MAPPER_ACTIVATION, Activation(groups, membersChanged));
    Deliver();

    if (notice.isEmpty())
    {
        QCOMPARE(popups.count(), 0);
        return;
    }
    QCOMPARE(popups.count(), 1);
    QCOMPARE(popups.at(0).at(0).toString(), notice);
    QCOMPARE(popups.at(0).at(1).toInt(), 2000);
}

void tst_UITalkbackNetObject::theSwitchShowsTheFormOnTheGlobalLayer()
{
    cTraceCapture traces;
    cUserInterfaceDialog dialog(UNIFIED_SCREEN, 2);
    DeliverInitialInquiry(*cUIManagerHolder::Instance()->GetUIUserProfileManager());
    dialog.InitialEnquiryComplete();
    cTalkbackAssignmentForm* form = dialog.GetTalkbackAssignmentForm();
    QVERIFY(form != nullptr);
    QVERIFY(!dialog.IsOnGlobalLayer(form));

    // The dialog's own object, as the switch's messages reach it.
    auto* talkback = dynamic_cast<cUITalkbackNetObject*>(gRegistryRouter->FindLocalObject("TalkbackAssignNetObject"));
    QVERIFY(talkback != nullptr);
    for (const bool on : {true, false})
    {
        cTVNetMessage message(1);
        message.SetDataBufferUBYTE(on ? 1 : 0, 0);
        message.mMethod = PARAMETER_BASE;
        talkback->EntrypointMessage(message);
        QCoreApplication::processEvents();
        QCOMPARE(dialog.IsOnGlobalLayer(form), on);
        QCOMPARE(talkback->IsFormShown(), on);
    }
    QCOMPARE(traces.CountErrors("UserInterfaceDialog is NULL") + traces.CountErrors("TalkbackAssignmentForm is NULL"),
             0);
}

void tst_UITalkbackNetObject::withoutDialogTheFormStaysAway()
{
    cTraceCapture traces;
    cUITalkbackNetObject talkback(nullptr, "TalkbackAssignNetObject");
    BuildLinks();
    mSwitch->Publish(PARAMETER_BASE, QByteArray(1, 1));
    Deliver();
    QVERIFY(!talkback.IsFormShown());
    QCOMPARE(traces.CountErrors("UserInterfaceDialog is NULL"), 1);
}

void tst_UITalkbackNetObject::shortMessagesChangeNothing()
{
    cTraceCapture traces;
    cUITalkbackNetObject talkback(nullptr, "TalkbackAssignNetObject");
    BuildLinks();
    QSignalSpy popups(cUIManagerHolder::Instance()->GetNotificationPopupProxy(),
                      &cNotificationPopupProxy::NewTimedPopup);
    mMapper->Publish(MAPPER_ACTIVATION, QByteArray(12, 1));
    mSwitch->Publish(PARAMETER_BASE, QByteArray());
    Deliver();
    QCOMPARE(popups.count(), 0);
    QVERIFY(!talkback.IsFormShown());
    QCOMPARE(traces.CountErrors("too short"), 2);
}

CZ_TEST_MAIN(tst_UITalkbackNetObject)
#include "tst_UITalkbackNetObject.moc"
