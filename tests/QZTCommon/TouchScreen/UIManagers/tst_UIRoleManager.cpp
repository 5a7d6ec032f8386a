#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "ReridOdo/Core/RoleManager.h"

#include "MessageBytes.h"
#include "RouterFixture.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/ControlProbe.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

namespace
{
// Room for the role profiles and the scene safes of every role.
constexpr long long STORAGE_SIZE = 1 << 20;

// The surface's "Surface Role Manager" as far as the link uses it: parameter
// 0 is the current role, one byte, which it answers a new subscriber with.
class cSurfaceRoleProbe : public cControlProbe
{
public:
    cSurfaceRoleProbe() : cControlProbe(cUIRoleManager::SURFACE_ROLE_MANAGER_NAME, 2) {}
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override
    {
        if (sourceMethod != cUIRoleManager::SURFACE_ROLE_PARAMETER)
        {
            cControlProbe::UpdateNewObject(connectionId, handle, method, sourceMethod);
            return;
        }
        PrepareSyncReply(mReplyMessage, connectionId, handle, method, 1);
        mReplyMessage.SetDataBufferUBYTE(0, 0);
        SyscallSendMessage(mReplyMessage);
    }
};

QByteArray RoleMessage(UWORD first, UWORD last, const QByteArray& name)
{
    return Word(first) + Word(last) + name + Byte(0);
}

QList<QByteArray> DataOf(const QList<cControlProbe::sReceived>& received, UWORD method)
{
    QList<QByteArray> data;
    for (const cControlProbe::sReceived& message : received)
    {
        if (message.mMethod == method)
        {
            data.append(message.mData);
        }
    }
    return data;
}
} // namespace

// The role manager against the rack's real "Role Manager" and a probe playing
// the surface's, linked by the real link builder, with a probe in the place
// of the roles panel's scene range widgets.
class tst_UIRoleManager : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void linksBringTheRolesAndDefaults();
    void scenesOfTheCurrentRole_data();
    void scenesOfTheCurrentRole();
    void startSceneBeyondTheEndMovesBoth();
    void endSceneBelowTheStartMovesBoth();
    void roleZeroKeepsEveryScene_data();
    void roleZeroKeepsEveryScene();
    void sceneOutsideTheShowIsRefused_data();
    void sceneOutsideTheShowIsRefused();
    void lastSceneGoesOutAs500();
    void sameRoleAgainChangesNothingButIsPassedOn();
    void postedProfileReachesTheRack();
    void badRoleOrShortMessageIsDropped_data();
    void badRoleOrShortMessageIsDropped();

private:
    // Role 2 allows scenes 10 to 19 and is current.
    void MakeRoleTwoCurrent();
    void Settle();

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cRoleManager> mRack;
    std::unique_ptr<cSurfaceRoleProbe> mSurface;
    std::unique_ptr<cUIRoleManager> mManager;
    std::unique_ptr<cControlProbe> mPanel;
    std::unique_ptr<cControlProbe> mEditor;
};

void tst_UIRoleManager::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>(true);
    mStorage = std::make_unique<cNonVolatileStorageManager>(mDir->filePath("sram.bin"), STORAGE_SIZE, false, false);
    mRack = std::make_unique<cRoleManager>(*mStorage);
    mSurface = std::make_unique<cSurfaceRoleProbe>();
    mManager = std::make_unique<cUIRoleManager>("");
    QCOMPARE(QByteArray(mManager->GetName()), QByteArray("UI Role Manager"));
    // Stands in for the panel's value widgets on parameters 1 and 2 and for
    // whatever else follows the rack's role profiles.
    mPanel = std::make_unique<cControlProbe>("Roles Panel", 2);
    mPanel->Subscribe(mManager->GetHandle(), cUIRoleManager::START_SCENE_PARAMETER, PARAMETER_BASE, false);
    mPanel->Subscribe(mManager->GetHandle(), cUIRoleManager::END_SCENE_PARAMETER, PARAMETER_BASE + 1, false);
    mEditor = std::make_unique<cControlProbe>("Rack Role Listener", 5);
    for (UWORD role = 0; role < cUIRoleManager::NUMBER_OF_ROLES; ++role)
    {
        mEditor->Subscribe(mRack->GetHandle(), PARAMETER_BASE + role, PARAMETER_BASE + role, false);
    }
    Settle();
    QCOMPARE(mTraces->Errors(), QStringList());
    // Role 0's profile arrived for the current role: its range went out.
    QCOMPARE(DataOf(mPanel->Take(), PARAMETER_BASE + 1), QList<QByteArray>{Word(500)});
    mEditor->Take();
}

void tst_UIRoleManager::cleanup()
{
    mEditor.reset();
    mPanel.reset();
    mManager.reset();
    mSurface.reset();
    mRack.reset();
    mStorage.reset();
    mRouter.reset();
    mTraces.reset();
    mDir.reset();
}

void tst_UIRoleManager::Settle()
{
    // The builder links one command at a time, on ticks.
    mRouter->TickUntil([] { return gSystemBuilder->IsBusy() == false; }, 0);
    QVERIFY(mRouter->TickUntil(
        [this] { return !gSystemBuilder->IsBusy() && mRack->GetNumberOfInformListItems(PARAMETER_BASE + 4) >= 2; },
        10000));
    mRouter->DeliverPending();
}

void tst_UIRoleManager::MakeRoleTwoCurrent()
{
    cControlProbe panel("Panel", 1);
    panel.Send(mRack->GetHandle(), PARAMETER_BASE + 2, RoleMessage(10, 19, "Band"));
    mSurface->Send(mManager->GetHandle(), cUIRoleManager::ROLE_PARAMETER, Byte(2));
    mRouter->DeliverPending();
    QCOMPARE(mManager->GetCurrentRoleID(), UBYTE(2));
    QCOMPARE(mManager->GetCurrentRoleProfile().mFirstAllowedScene, UWORD(10));
    mPanel->Take();
    mEditor->Take();
    mSurface->Take();
}

void tst_UIRoleManager::linksBringTheRolesAndDefaults()
{
    QCOMPARE(mManager->GetCurrentRoleID(), UBYTE(0));
    for (UBYTE role = 0; role < cUIRoleManager::NUMBER_OF_ROLES; ++role)
    {
        QCOMPARE(mManager->GetRoleAllowedScenesStartNumber(role), UWORD(0));
        QCOMPARE(mManager->GetRoleAllowedScenesEndNumber(role), UWORD(499));
    }
    QSignalSpy changed(mManager.get(), &cUIRoleManager::RoleProfileChanged);
    cControlProbe panel("Panel", 1);
    panel.Send(mRack->GetHandle(), PARAMETER_BASE + 3, RoleMessage(100, 199, "Theatre Show"));
    mRouter->DeliverPending();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed[0][0].value<UBYTE>(), UBYTE(3));
    QCOMPARE(mManager->GetRoleProfile(3).mRoleName, "Theatre ");
    QCOMPARE(mManager->GetRoleAllowedScenesEndNumber(3), UWORD(199));
    // A role that is not current moves no range widget.
    QVERIFY(mPanel->Take().isEmpty());
}

void tst_UIRoleManager::scenesOfTheCurrentRole_data()
{
    QTest::addColumn<int>("scene");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("9") << 9 << false;
    QTest::newRow("10") << 10 << true;
    QTest::newRow("19") << 19 << true;
    QTest::newRow("20") << 20 << false;
    QTest::newRow("500") << 500 << true;
}

void tst_UIRoleManager::scenesOfTheCurrentRole()
{
    QFETCH(int, scene);
    QFETCH(bool, allowed);
    QSignalSpy role(mManager.get(), &cUIRoleManager::CurrentRoleIDChanged);
    MakeRoleTwoCurrent();
    QCOMPARE(role.count(), 1);
    QCOMPARE(mManager->IsSceneAllowed(UWORD(scene)), allowed);
}

void tst_UIRoleManager::startSceneBeyondTheEndMovesBoth()
{
    MakeRoleTwoCurrent();
    QSignalSpy changed(mManager.get(), &cUIRoleManager::RoleProfileChanged);
    mPanel->Send(mManager->GetHandle(), cUIRoleManager::START_SCENE_PARAMETER, Word(31));
    mRouter->DeliverPending();
    QCOMPARE(mManager->GetCurrentRoleAllowedScenesStartNumber(), UWORD(30));
    QCOMPARE(mManager->GetCurrentRoleAllowedScenesEndNumber(), UWORD(30));
    const QList<cControlProbe::sReceived> sent = mPanel->Take();
    QCOMPARE(DataOf(sent, PARAMETER_BASE), QList<QByteArray>{Word(31)});
    QCOMPARE(DataOf(sent, PARAMETER_BASE + 1), QList<QByteArray>{Word(31)});
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed[0][0].value<UBYTE>(), UBYTE(2));
    // The rack stored it and told its other subscribers.
    QCOMPARE(mRack->GetRoleProfile(2).mFirstAllowedScene, UWORD(30));
    QCOMPARE(mRack->GetRoleProfile(2).mLastAllowedScene, UWORD(30));
    QCOMPARE(DataOf(mEditor->Take(), PARAMETER_BASE + 2),
             QList<QByteArray>{Bytes({0x00, 0x1E, 0x00, 0x1E}) + "Band" + Byte(0)});
    QCOMPARE(mTraces->Errors(), QStringList());
}

void tst_UIRoleManager::endSceneBelowTheStartMovesBoth()
{
    MakeRoleTwoCurrent();
    mPanel->Send(mManager->GetHandle(), cUIRoleManager::END_SCENE_PARAMETER, Word(5));
    mRouter->DeliverPending();
    QCOMPARE(mManager->GetCurrentRoleAllowedScenesStartNumber(), UWORD(4));
    QCOMPARE(mManager->GetCurrentRoleAllowedScenesEndNumber(), UWORD(4));
    QCOMPARE(mRack->GetRoleProfile(2).mFirstAllowedScene, UWORD(4));
    // Within the range only the end moves, and the range widgets are not told.
    mPanel->Take();
    mPanel->Send(mManager->GetHandle(), cUIRoleManager::END_SCENE_PARAMETER, Word(40));
    mRouter->DeliverPending();
    QCOMPARE(mManager->GetCurrentRoleAllowedScenesStartNumber(), UWORD(4));
    QCOMPARE(mManager->GetCurrentRoleAllowedScenesEndNumber(), UWORD(39));
    QVERIFY(mPanel->Take().isEmpty());
}

void tst_UIRoleManager::roleZeroKeepsEveryScene_data()
{
    QTest::addColumn<int>("parameter");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("error");
    QTest::newRow("first scene already 1") << int(cUIRoleManager::START_SCENE_PARAMETER) << 1 << QString();
    QTest::newRow("first scene 2") << int(cUIRoleManager::START_SCENE_PARAMETER) << 2
                                   << "Attempted to change role 0 start scene to 1";
    QTest::newRow("last scene 499") << int(cUIRoleManager::END_SCENE_PARAMETER) << 499
                                    << "Attempted to change role 0 end scene to 498";
}

void tst_UIRoleManager::roleZeroKeepsEveryScene()
{
    QFETCH(int, parameter);
    QFETCH(int, value);
    QFETCH(QString, error);
    QSignalSpy changed(mManager.get(), &cUIRoleManager::RoleProfileChanged);
    cControlProbe sender("Sender", 1);
    sender.Send(mManager->GetHandle(), UWORD(parameter), Word(UWORD(value)));
    mRouter->DeliverPending();
    QCOMPARE(mManager->GetCurrentRoleAllowedScenesStartNumber(), UWORD(0));
    QCOMPARE(mManager->GetCurrentRoleAllowedScenesEndNumber(), UWORD(499));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(mTraces->Errors().size(), error.isEmpty() ? 0 : 1);
    QCOMPARE(mTraces->CountErrors(error), mTraces->Errors().size());
    // Refused, it is still passed on.
    QCOMPARE(mPanel->Take().size(), 1);
}

void tst_UIRoleManager::sceneOutsideTheShowIsRefused_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("error");
    QTest::newRow("501") << 501 << "Invalid Scene Number 500";
    QTest::newRow("0") << 0 << "Invalid Scene Number 65535";
}

void tst_UIRoleManager::sceneOutsideTheShowIsRefused()
{
    QFETCH(int, value);
    QFETCH(QString, error);
    MakeRoleTwoCurrent();
    mPanel->Send(mManager->GetHandle(), cUIRoleManager::END_SCENE_PARAMETER, Word(UWORD(value)));
    mRouter->DeliverPending();
    QCOMPARE(mManager->GetCurrentRoleAllowedScenesEndNumber(), UWORD(19));
    QCOMPARE(mTraces->CountErrors(error), 1);
    QVERIFY(mEditor->Take().isEmpty());
}

void tst_UIRoleManager::lastSceneGoesOutAs500()
{
    MakeRoleTwoCurrent();
    mPanel->Send(mManager->GetHandle(), cUIRoleManager::END_SCENE_PARAMETER, Word(500));
    mRouter->DeliverPending();
    QCOMPARE(mManager->GetCurrentRoleAllowedScenesEndNumber(), UWORD(499));
    // A new subscriber of either end hears the scenes numbered from 1.
    cControlProbe widget("End Scene Widget", 2);
    widget.Subscribe(mManager->GetHandle(), cUIRoleManager::END_SCENE_PARAMETER, PARAMETER_BASE, true);
    widget.Subscribe(mManager->GetHandle(), cUIRoleManager::START_SCENE_PARAMETER, PARAMETER_BASE + 1, true);
    mRouter->DeliverPending();
    const QList<cControlProbe::sReceived> synchronised = widget.Take();
    QCOMPARE(DataOf(synchronised, PARAMETER_BASE), QList<QByteArray>{Word(500)});
    QCOMPARE(DataOf(synchronised, PARAMETER_BASE + 1), QList<QByteArray>{Word(11)});
    // Choosing role 2 again from the surface sends its range as the widgets show it.
    mSurface->Send(mManager->GetHandle(), cUIRoleManager::ROLE_PARAMETER, Byte(0));
    mSurface->Send(mManager->GetHandle(), cUIRoleManager::ROLE_PARAMETER, Byte(2));
    mRouter->DeliverPending();
    QCOMPARE(DataOf(mPanel->Take(), PARAMETER_BASE + 1), (QList<QByteArray>{Word(500), Word(500)}));
}

void tst_UIRoleManager::sameRoleAgainChangesNothingButIsPassedOn()
{
    MakeRoleTwoCurrent();
    cControlProbe listener("Role Listener", 1);
    listener.Subscribe(mManager->GetHandle(), cUIRoleManager::ROLE_PARAMETER, PARAMETER_BASE, false);
    mRouter->DeliverPending();
    QSignalSpy role(mManager.get(), &cUIRoleManager::CurrentRoleIDChanged);
    mManager->PostCurrentRoleID(2);
    mRouter->DeliverPending();
    QCOMPARE(role.count(), 0);
    QVERIFY(mPanel->Take().isEmpty());
    QCOMPARE(DataOf(listener.Take(), PARAMETER_BASE), QList<QByteArray>{Byte(2)});
    // A posted role reaches the surface through the two-way link.
    mManager->PostCurrentRoleID(4);
    mRouter->DeliverPending();
    QCOMPARE(role.count(), 1);
    QCOMPARE(DataOf(mSurface->Take(), PARAMETER_BASE), (QList<QByteArray>{Byte(2), Byte(4)}));
}

void tst_UIRoleManager::postedProfileReachesTheRack()
{
    sRoleProfile profile;
    profile.mFirstAllowedScene = 200;
    profile.mLastAllowedScene = 249;
    profile.SetRoleName("Matinee");
    mManager->PostRoleProfile(1, profile);
    // A new name for role 0 is taken, its range is not.
    sRoleProfile everything;
    everything.SetRoleName("All");
    mManager->PostRoleProfile(0, everything);
    mRouter->DeliverPending();
    QVERIFY(mManager->GetRoleProfile(1) == profile);
    QVERIFY(mRack->GetRoleProfile(1) == profile);
    QCOMPARE(mManager->GetRoleProfile(0).mRoleName, "All");
    sRoleProfile narrowed = everything;
    narrowed.mLastAllowedScene = 10;
    mManager->PostRoleProfile(0, narrowed);
    mRouter->DeliverPending();
    QCOMPARE(mManager->GetRoleAllowedScenesEndNumber(0), UWORD(499));
    QCOMPARE(mTraces->CountErrors("Attempted to change role 0 end scene to 10"), 1);
}

void tst_UIRoleManager::badRoleOrShortMessageIsDropped_data()
{
    QTest::addColumn<int>("parameter");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("passedOn");
    QTest::newRow("role 5") << int(cUIRoleManager::ROLE_PARAMETER) << Byte(5) << "Unknown Role ID 5" << true;
    QTest::newRow("empty role") << int(cUIRoleManager::ROLE_PARAMETER) << QByteArray() << "" << false;
    QTest::newRow("one byte scene") << int(cUIRoleManager::START_SCENE_PARAMETER) << Byte(9) << "" << false;
    QTest::newRow("profile without name end") << int(cUIRoleManager::FIRST_PROFILE_PARAMETER + 2)
                                              << QByteArray(Word(1) + Word(2) + "Band") << "too short" << false;
    QTest::newRow("profile of four bytes")
        << int(cUIRoleManager::FIRST_PROFILE_PARAMETER + 2) << QByteArray(Word(1) + Word(2)) << "too short" << false;
}

void tst_UIRoleManager::badRoleOrShortMessageIsDropped()
{
    QFETCH(int, parameter);
    QFETCH(QByteArray, data);
    QFETCH(QString, error);
    QFETCH(bool, passedOn);
    cControlProbe listener("Listener", 1);
    listener.Subscribe(mManager->GetHandle(), UWORD(parameter), PARAMETER_BASE, false);
    mRouter->DeliverPending();
    const sRoleProfile before = mManager->GetRoleProfile(2);
    mSurface->Send(mManager->GetHandle(), UWORD(parameter), data);
    mRouter->DeliverPending();
    QCOMPARE(mManager->GetCurrentRoleID(), UBYTE(0));
    QVERIFY(mManager->GetRoleProfile(2) == before);
    QCOMPARE(mTraces->Errors().size(), 1);
    QCOMPARE(mTraces->CountErrors(error), 1);
    QCOMPARE(listener.Take().size(), passedOn ? 1 : 0);
}

CZ_TEST_MAIN(tst_UIRoleManager)
#include "tst_UIRoleManager.moc"
