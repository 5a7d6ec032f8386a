#include "QZTCommon/ApplicationReridodoInterface.h"
#include "QZTCommon/Discovery.h"
#include "QZTCommon/FileLocations.h"
#include "QZTCommon/QSnakeStatusManagerParent.h"
#include "QZTCommon/QZTDefines.h"
#include "QZTCommon/RecordingSurfaceParent.h"
#include "QZTCommon/ReridOdoDiscoveryObject.h"
#include "QZTCommon/Users/Encryption.h"
#include "RecordingBuilder.h"
#include "ReridOdo/RackTestObjects.h"
#include "RouterFixture.h"
#include "Surface/Core/BankSwitcher.h"
#include "Surface/Core/BankSwitcherManager.h"
#include "Surface/Core/Surface.h"
#include "Surface/Core/SurfaceUserIdentification.h"
#include "Surface/Core/SwitchLEDUSBDriver.h"
#include "TVNet/Core/SystemBusyStatusNode.h"

#include "SurfaceTestControls.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <memory>

namespace
{
// The application's part: reports from the rack discovery object go to the surface.
class cRackToSurfaceApplication : public cApplicationReridodoInterface, public cQSnakeStatusManagerParent
{
public:
    void NewMixerConfiguration(bool loading, bool changed) override
    {
        mSurface->NewMixerConfiguration(loading, changed);
    }
    void NewInputConfiguration() override { mSurface->NewInputConfiguration(); }
    void ReridOdoInitialEnquiryComplete() override { mSurface->InitialEnquiryComplete(); }
    void ReridOdoConnectionTimeout(cReridOdoDiscoveryObjectBase*) override {}
    void ReridOdoVersionMissmatch(cReridOdoDiscoveryObjectBase*) override {}
    void ReridOdoUnitTypeInvalid(cReridOdoDiscoveryObjectBase*) override {}

    cSurface* mSurface = nullptr;
};

constexpr UWORD LOGIN = cUserIdentification::CURRENT_USER_PARAMETER;
constexpr UWORD PREVIOUS = cUserIdentification::PREVIOUS_USER_PARAMETER;
constexpr UWORD SCENE_RECALL = cUserIdentification::SCENE_RECALL_PARAMETER;
constexpr UWORD BLOCKED = cUserIdentification::PERMISSION_BLOCKED_PARAMETER;
const ULONG SECRET_HASH = cEncryption::EncryptPassword("secret          ");

QByteArray Packed(const cUserProfile& profile)
{
    cTVNetMessage message;
    profile.PackTVNetMessage(message);
    return QByteArray(reinterpret_cast<const char*>(message.GetData()), message.GetLength());
}

// Profiles as a fresh rack has them, with user 3 active on login scene 12.
cUserProfile RackProfile(UWORD id, ULONG adminHash)
{
    if (id == 0)
    {
        cUserProfile admin = cUserProfile::CreateAdminProfile();
        admin.SetPasswordHash(adminHash);
        return admin;
    }
    cUserProfile profile(QStringLiteral("User %1").arg(id + 1), BLANK_PASSWORD_HASH);
    if (id == 3)
    {
        profile.SetName("Monitors");
        profile.SetActive(true);
        profile.SetLoginScene(12);
        profile.SetPermission(false, USER_PERMISSION_SEL_KEYS);
    }
    return profile;
}
} // namespace

class tst_SurfaceUserIdentification : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void linksFollowTheRackProfilesAndTheSceneManager();
    void blankAdministratorUnlocksWhenTheTenthProfileArrives();
    void passwordKeepsTheSurfaceLockedUntilAValidLogin();
    void refusedActionIsSignalled();
    void selPressWithoutPermissionIsPublishedBack();
    void guiThreadReadsWholeProfiles();

private:
    void SendProfiles(int count, ULONG adminHash);
    bool Locked() const { return mSurface->GetSwitchLEDUSBDriver()->GetSurfaceLock(); }
    cSurfaceUserIdentification* Identification() const { return mSurface->GetUserIdentification(); }

    std::unique_ptr<QTemporaryDir> mDataRoot;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    cRecordingBuilder* mBuilder = nullptr;
    cRecordingParent mParent;
    cRackToSurfaceApplication mApplication;
    std::unique_ptr<cSurface> mSurface;
    std::unique_ptr<cMessageRecorder> mRack;
    int mLinksBefore = 0;
};

void tst_SurfaceUserIdentification::init()
{
    mDataRoot = std::make_unique<QTemporaryDir>();
    QVERIFY(mDataRoot->isValid());
    cFileLocations::SetDataRoot(mDataRoot->path());
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>();
    gSystemBusyStatusNode = new cSystemBusyStatusNode(SYSTEM_BUSY_DEVICE_EDITOR);
    mBuilder = new cRecordingBuilder();
    SetSystemBuilder(mBuilder);
    QSettings().setValue(SETTINGS_CONSOLE_ID, 9);
    mSurface = std::make_unique<cSurface>(&mParent, &mApplication);
    mApplication.mSurface = mSurface.get();
    cDiscovery::Instance()->Connect("", &mApplication, false);
    mLinksBefore = mBuilder->mCommands.size();
    sMixerConfigurationSettings settings;
    settings.mMainMixMode = MAIN_MIX_MODE_LR;
    settings.mNumberOfPAFL = 1;
    cTVNetMessage message(sMixerConfigurationSettings::MESSAGE_LENGTH + 1);
    message.SetDataBufferUBYTE(0, settings.PackTVNetMessage(message, 0));
    message.mMethod = cReridOdoDiscoveryObjectBase::P_MIXER_CONFIGURATION;
    cDiscovery::Instance()->GetReridOdoDiscoveryObject()->EntrypointMessage(message);
    QVERIFY(Identification());
    mRack = std::make_unique<cMessageRecorder>("Rack User Profile Manager");
}

void tst_SurfaceUserIdentification::cleanup()
{
    mRack.reset();
    mSurface.reset();
    cDiscovery::DeleteInstance();
    delete gSystemBusyStatusNode;
    mRouter.reset();
    mBuilder = nullptr;
    mTraces.reset();
    QSettings().remove(SETTINGS_CONSOLE_ID);
    mDataRoot.reset();
}

void tst_SurfaceUserIdentification::SendProfiles(int count, ULONG adminHash)
{
    for (UWORD id = 0; id < count; ++id)
    {
        mRack->Send(*Identification(), UWORD(cUserIdentification::FIRST_PROFILE_PARAMETER + id),
                    Packed(RackProfile(id, adminHash)));
    }
    mRouter->DeliverPending();
}

void tst_SurfaceUserIdentification::linksFollowTheRackProfilesAndTheSceneManager()
{
    const QStringList links = mBuilder->Links(mLinksBefore);
    QVERIFY(links.contains(
        Describe("Surface Scene Manager", 0x1000, "Surface User Identification", 0x100C, false, true, false)));
    for (UWORD id = 0; id < 10; ++id)
    {
        QVERIFY(links.contains(Describe("User Profile Manager", UWORD(0x1000 + id), "Surface User Identification",
                                        UWORD(0x1002 + id), true, false, false)));
    }
}

void tst_SurfaceUserIdentification::blankAdministratorUnlocksWhenTheTenthProfileArrives()
{
    cMessageRecorder scenes("Scene Listener");
    scenes.Subscribe(*Identification(), SCENE_RECALL, false);
    mRouter->DeliverPending();
    QVERIFY(Locked());
    SendProfiles(9, BLANK_PASSWORD_HASH);
    QVERIFY(Locked());
    QVERIFY(!Identification()->GetCurrentUserPermission(USER_PERMISSION_SEL_KEYS));
    QVERIFY(!Identification()->GetCurrentUserProfile());

    mRack->Send(*Identification(), UWORD(cUserIdentification::FIRST_PROFILE_PARAMETER + 9),
                Packed(RackProfile(9, BLANK_PASSWORD_HASH)));
    mRouter->DeliverPending();
    QVERIFY(!Locked());
    QCOMPARE(Identification()->GetCurrentUserID(), UWORD(0));
    QVERIFY(Identification()->GetCurrentUserPermission(USER_PERMISSION_SEL_KEYS));
    QCOMPARE(Identification()->GetCurrentUserProfile()->GetName(), QStringLiteral("Admin"));
    QCOMPARE(mTraces->Histories().filter("Admin logged in").size(), 1);
    // The start-up login of the saved user recalls nothing.
    QVERIFY(scenes.Received(SCENE_RECALL).isEmpty());
}

void tst_SurfaceUserIdentification::passwordKeepsTheSurfaceLockedUntilAValidLogin()
{
    cMessageRecorder scenes("Scene Listener");
    cMessageRecorder logins("Login Listener");
    scenes.Subscribe(*Identification(), SCENE_RECALL, false);
    logins.Subscribe(*Identification(), LOGIN, false);
    mRouter->DeliverPending();
    SendProfiles(10, SECRET_HASH);
    QVERIFY(Identification()->IsInquiryComplete());
    QVERIFY(Locked());
    QVERIFY(!Identification()->GetCurrentUserPermission(USER_PERMISSION_AUDIO_SETTINGS));

    mRack->Send(*Identification(), LOGIN, Word(10));
    mRack->Send(*Identification(), LOGIN, Word(4));
    mRouter->DeliverPending();
    QCOMPARE(mTraces->CountErrors("User ID 10 is not valid"), 1);
    QCOMPARE(mTraces->CountErrors("User ID 4 Profile is not active"), 1);
    QCOMPARE(logins.Received(LOGIN), (QVector<QByteArray>{Word(10), Word(4)}));
    QVERIFY(Locked());

    mRack->Send(*Identification(), LOGIN, Word(3));
    mRouter->DeliverPending();
    QVERIFY(!Locked());
    QCOMPARE(scenes.Received(SCENE_RECALL), QVector<QByteArray>{Word(12) + QByteArray(1, 0)});
    QCOMPARE(mTraces->Histories().filter("Monitors logged in").size(), 1);
    QVERIFY(!Identification()->GetCurrentUserPermission(USER_PERMISSION_SEL_KEYS));
    QVERIFY(Identification()->GetCurrentUserPermission(USER_PERMISSION_MIX_KEYS));

    cMessageRecorder late("Late Listener");
    late.Subscribe(*Identification(), PREVIOUS, true);
    late.Subscribe(*Identification(), LOGIN, true);
    mRouter->DeliverPending();
    QCOMPARE(late.Received(PREVIOUS), QVector<QByteArray>{Word(0xFFFF)});
    QCOMPARE(late.Received(LOGIN), QVector<QByteArray>{Word(3)});

    // Logging in the same user again recalls nothing more.
    mRack->Send(*Identification(), LOGIN, Word(3));
    mRack->Send(*Identification(), LOGIN, QByteArray(1, 3));
    mRouter->DeliverPending();
    QCOMPARE(scenes.Received(SCENE_RECALL).size(), 1);
    QCOMPARE(mTraces->CountErrors("Login message too short"), 1);
}

void tst_SurfaceUserIdentification::refusedActionIsSignalled()
{
    cMessageRecorder notices("Notice Listener");
    notices.Subscribe(*Identification(), BLOCKED, false);
    mRouter->DeliverPending();
    Identification()->PermissionBlocked();
    mRouter->DeliverPending();
    QCOMPARE(notices.Received(BLOCKED), QVector<QByteArray>{QByteArray()});
}

void tst_SurfaceUserIdentification::selPressWithoutPermissionIsPublishedBack()
{
    cBankSwitcher* bank = mSurface->GetBankSwitcherManager()->GetBank(BANK_LEFT);
    QVERIFY(bank);
    cMessageRecorder notices("Notice Listener");
    cMessageRecorder keys("Key Listener");
    notices.Subscribe(*Identification(), BLOCKED, false);
    keys.Subscribe(*bank, cBankSwitcher::P_SELECT, false);
    mRouter->DeliverPending();
    SendProfiles(10, SECRET_HASH);
    // User 3 may not use the Sel keys.
    mRack->Send(*Identification(), LOGIN, Word(3));
    mRouter->DeliverPending();
    QVERIFY(!Locked());

    keys.Send(*bank, cBankSwitcher::P_SELECT, QByteArray(1, 1));
    mRouter->DeliverPending();
    QCOMPARE(keys.Received(cBankSwitcher::P_SELECT), QVector<QByteArray>{QByteArray(1, 0)});
    QCOMPARE(notices.Received(BLOCKED), QVector<QByteArray>{QByteArray()});
}

// The GUI thread asks for the current user while profiles arrive: every
// answer must be one whole profile, never half of one and half of another.
void tst_SurfaceUserIdentification::guiThreadReadsWholeProfiles()
{
    SendProfiles(10, BLANK_PASSWORD_HASH);
    QVERIFY(!Locked());
    std::atomic<bool> stop{false};
    std::atomic<int> torn{0};
    std::atomic<int> reads{0};
    cSurfaceUserIdentification* identification = Identification();
    std::unique_ptr<QThread> reader(QThread::create(
        [&]
        {
            while (!stop && reads < 1000000)
            {
                const std::optional<cUserProfile> profile = identification->GetCurrentUserProfile();
                if (!profile)
                {
                    continue;
                }
                const bool open = QByteArray(profile->GetComment()) == "open";
                const bool closed = QByteArray(profile->GetComment()) == "closed";
                const bool whole = (open && profile->HasPermission(USER_PERMISSION_SEL_KEYS) &&
                                    profile->HasPermission(NUMBER_OF_USER_PERMISSIONS - 1)) ||
                                   (closed && !profile->HasPermission(USER_PERMISSION_SEL_KEYS) &&
                                    !profile->HasPermission(NUMBER_OF_USER_PERMISSIONS - 1)) ||
                                   profile->GetComment()[0] == 0;
                torn += whole ? 0 : 1;
                ++reads;
            }
        }));
    reader->start();
    // The writes below only test something once the reader is running.
    QTRY_VERIFY_WITH_TIMEOUT(reads > 0, 30000);
    cUserProfile open = cUserProfile::CreateAdminProfile();
    open.SetComment("open");
    cUserProfile closed = open;
    closed.SetComment("closed");
    for (int i = 0; i < NUMBER_OF_USER_PERMISSIONS; ++i)
    {
        closed.SetPermission(false, i);
    }
    for (int round = 0; round < 2000; ++round)
    {
        // The identification mirrors what the rack sends, administrator rule or not.
        mRack->Send(*identification, cUserIdentification::FIRST_PROFILE_PARAMETER, Packed(round % 2 ? closed : open));
        mRouter->DeliverPending();
    }
    stop = true;
    QVERIFY(reader->wait(30000));
    QCOMPARE(int(torn), 0);
}

CZ_TEST_MAIN(tst_SurfaceUserIdentification)
#include "tst_SurfaceUserIdentification.moc"
