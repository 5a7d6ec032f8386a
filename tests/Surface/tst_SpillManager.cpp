#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/ReridOdoDiscoveryObject.h"
#include "QZTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "Surface/Core/BankSwitcher.h"
#include "Surface/Core/BankSwitcherManager.h"
#include "Surface/Core/BankSwitcherManagerInterface.h"
#include "Surface/Core/BankSwitcherSpillInterface.h"
#include "Surface/Core/ChannelStripControl.h"
#include "Surface/Core/DiagnosticModeManager.h"
#include "Surface/Core/DisplayADriver.h"
#include "Surface/Core/SpillManager.h"
#include "Surface/Core/SpillSourceStripInterface.h"
#include "Surface/Core/SurfaceChannels.h"
#include "Surface/Core/SurfaceChannelsInterface.h"
#include "Surface/Core/SurfaceHardwareDiscovery.h"
#include "Surface/Core/SwitchLEDUSBDriver.h"
#include "TVNet/Core/SystemBuilder.h"

#include "QuietApplications.h"
#include "RouterFixture.h"
#include "SurfaceTestControls.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace
{
constexpr int LAYERS = cSpillManager::NUMBER_OF_LAYERS;
constexpr int STRIPS = 12;

// A fader bank that keeps what the spill manager hands it.
class cFakeBank : public cBankSwitcherSpillInterface
{
public:
    explicit cFakeBank(UBYTE strips) : mStrips(strips), mOwn(size_t(LAYERS * strips)), mFrozen(strips, 0xFF) {}

    UBYTE GetNumberOfStrips() const override { return mStrips; }
    std::vector<sStripConfig> GetStripConfigs() const override { return mOwn; }
    void RemoveSpillConfig() override { mSpill.clear(); }
    void UseSpillConfig(const std::vector<sStripConfig>& configs) override { mSpill = configs; }
    void SetCurrentLayer(UBYTE layer) override { mLayers.append(layer); }
    UBYTE GetChannelStripFreezeLayer(UBYTE position) const override { return mFrozen[position]; }

    // The spill shown on one layer.
    std::vector<sStripConfig> Layer(int layer) const
    {
        return std::vector<sStripConfig>(mSpill.begin() + layer * mStrips, mSpill.begin() + (layer + 1) * mStrips);
    }

    UBYTE mStrips;
    std::vector<sStripConfig> mOwn;
    std::vector<UBYTE> mFrozen;
    std::vector<sStripConfig> mSpill;
    QVector<int> mLayers;
};

class cFakeManager : public cBankSwitcherManagerInterface
{
public:
    void SelectDefaultMixChannel() override
    {
        ++mDefaultSelections;
        mSelectedType = MAIN_CHANNEL;
    }
    eChannelStripType GetSelectedMixChannelType() const override { return mSelectedType; }
    void SendSpillChannelMessage() override { ++mSpillChannelMessages; }

    eChannelStripType mSelectedType = MAIN_CHANNEL;
    int mDefaultSelections = 0;
    int mSpillChannelMessages = 0;
};

// A DCA strip as the spill manager sees it: it keeps its flash state.
class cFlashingDCAStrip : public cChannelStripControl, public cSpillSourceStripInterface
{
public:
    cFlashingDCAStrip(const QString& name, UBYTE dca)
        : cChannelStripControl(name.toLatin1().constData(), NUMBER_OF_PARAMETERS, false, sStripConfig(DCA_CHANNEL, dca),
                               nullptr, nullptr)
    {
    }
    void SetMixFlashing(bool on) override { mFlashes.append(on); }
    bool Flashing() const { return !mFlashes.isEmpty() && mFlashes.last(); }

    QVector<bool> mFlashes;
};

class cFakeChannels : public cSurfaceChannelsInterface
{
public:
    std::vector<cChannelStripControl*> GetAllChannelStrips() const override
    {
        std::vector<cChannelStripControl*> strips;
        for (const std::unique_ptr<cChannelStripControl>& strip : mStrips)
        {
            strips.push_back(strip.get());
        }
        return strips;
    }
    std::vector<std::unique_ptr<cChannelStripControl>> mStrips;
};

sStripConfig Input(int number)
{
    return sStripConfig(INPUT_CHANNEL, UBYTE(number));
}

const sStripConfig BLANK;
const sStripConfig DCA_1(DCA_CHANNEL, 0);

std::vector<sStripConfig> Configs(std::initializer_list<sStripConfig> configs)
{
    return std::vector<sStripConfig>(configs);
}

// The given entries, then blanks up to a bank's width.
std::vector<sStripConfig> Padded(std::vector<sStripConfig> configs)
{
    configs.resize(STRIPS);
    return configs;
}

std::vector<sStripConfig> Members(int first, int count)
{
    std::vector<sStripConfig> members;
    for (int number = first; number < first + count; ++number)
    {
        members.push_back(Input(number));
    }
    return members;
}

cTVNetMessage Setting(UWORD method, UBYTE value)
{
    cTVNetMessage message(1);
    message.SetDataBufferUBYTE(value, 0);
    message.mMethod = method;
    return message;
}
} // namespace

Q_DECLARE_METATYPE(std::vector<sStripConfig>)

class tst_SpillManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void automaticLayoutSpillsOverTheOtherBanks_data();
    void automaticLayoutSpillsOverTheOtherBanks();
    void manualLayoutSpillsAroundThePressedDCA();
    void softKeySpillPlacesTheDCAOnTheLastStrip();
    void frozenStripKeepsItsFrozenStrip();
    void stripOrderFollowsTheBanks();
    void pressingTheSpilledDCAEndsAndAnotherMovesTheSpill();
    void spillModeOnSpillsTheSelectedDCA();
    void spillModeOffKeepsTheSourceHidden();
    void inhibitsNest();
    void membershipChangeRedrawsTheSpill();
    void unknownSettingValuesAreIgnored_data();
    void unknownSettingValuesAreIgnored();
    void dcaMixKeySpillsItsMembersOverTheSurfacesBanks();

private:
    void CreateManager();
    // DCA 1's members: inputs first to first + count - 1.
    void AddMembers(int first, int count);
    cFlashingDCAStrip* DCA(int number) const { return mDCAs[size_t(number)]; }

    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    UBYTE mSpillModeActive = 1;
    ULONG mSpillOrder = cSpillManager::NUMERICAL_ORDER;
    ULONG mSpillLayout = cSpillManager::AUTOMATIC_LAYOUT;
    UBYTE mSpillBanks[3] = {1, 1, 0};
    UBYTE mRightToLeft = 0;
    UBYTE mKeepFrozen = 0;
    UBYTE mPlaceDCA = 1;
    cFakeManager mBankSwitcherManager;
    std::vector<std::unique_ptr<cFakeBank>> mBanks;
    cFakeChannels mChannels;
    std::vector<cFlashingDCAStrip*> mDCAs;
    std::unique_ptr<cSpillManager> mManager;
};

void tst_SpillManager::init()
{
    mRouter = std::make_unique<cRouterFixture>(true);
    mTraces = std::make_unique<cTraceCapture>();
    mSpillModeActive = 1;
    mSpillOrder = cSpillManager::NUMERICAL_ORDER;
    mSpillLayout = cSpillManager::AUTOMATIC_LAYOUT;
    mSpillBanks[BANK_LEFT] = 1;
    mSpillBanks[BANK_MIDDLE] = 1;
    mSpillBanks[BANK_RIGHT] = 0;
    mRightToLeft = 0;
    mKeepFrozen = 0;
    mPlaceDCA = 1;
    mBankSwitcherManager = cFakeManager();
    for (int bank = 0; bank < 3; ++bank)
    {
        mBanks.push_back(std::make_unique<cFakeBank>(STRIPS));
    }
    for (int number = 0; number < 40; ++number)
    {
        mChannels.mStrips.push_back(std::make_unique<cChannelStripControl>(
            QString::asprintf("Surface Strip, Input Channel %02d", number + 1).toLatin1().constData(),
            cChannelStripControl::NUMBER_OF_PARAMETERS, false, Input(number), nullptr, nullptr));
    }
    for (int dca = 0; dca < 2; ++dca)
    {
        auto strip = std::make_unique<cFlashingDCAStrip>(QString::asprintf("Surface Strip, DCA Group %02d", dca + 1),
                                                         UBYTE(dca));
        mDCAs.push_back(strip.get());
        mChannels.mStrips.push_back(std::move(strip));
    }
    CreateManager();
}

void tst_SpillManager::cleanup()
{
    mManager.reset();
    mDCAs.clear();
    mChannels.mStrips.clear();
    mBanks.clear();
    mTraces.reset();
    mRouter.reset();
}

void tst_SpillManager::CreateManager()
{
    mManager = std::make_unique<cSpillManager>(
        &mSpillModeActive, &mSpillOrder, &mSpillLayout, mSpillBanks, &mRightToLeft, &mKeepFrozen, &mPlaceDCA,
        &mBankSwitcherManager, cSpillManager::tBanks{mBanks[0].get(), mBanks[1].get(), mBanks[2].get()}, &mChannels);
}

void tst_SpillManager::AddMembers(int first, int count)
{
    for (int number = first; number < first + count; ++number)
    {
        mChannels.mStrips[size_t(number)]->SetDCAAssign(true, 0);
    }
}

void tst_SpillManager::automaticLayoutSpillsOverTheOtherBanks_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<std::vector<sStripConfig>>("middle");
    QTest::addColumn<std::vector<sStripConfig>>("right");
    QTest::newRow("left to right") << false << Padded(Members(0, 10)) << Padded({});
    std::vector<sStripConfig> right(2);
    const std::vector<sStripConfig> members = Members(0, 10);
    right.insert(right.end(), members.begin(), members.end());
    // 24 free strips for 10 members: 14 blanks lead.
    QTest::newRow("right to left") << true << Padded({}) << right;
}

void tst_SpillManager::automaticLayoutSpillsOverTheOtherBanks()
{
    QFETCH(bool, rightToLeft);
    QFETCH(std::vector<sStripConfig>, middle);
    QFETCH(std::vector<sStripConfig>, right);
    mRightToLeft = rightToLeft;
    AddMembers(0, 10);
    mManager->ToggleSpill(BANK_LEFT, 0, 3, DCA_CHANNEL, 0);
    QVERIFY(!mManager->BankIsCurrentSpillBank(BANK_LEFT));
    QVERIFY(mManager->BankIsCurrentSpillBank(BANK_MIDDLE));
    QVERIFY(mManager->BankIsCurrentSpillBank(BANK_RIGHT));
    QVERIFY(mBanks[BANK_LEFT]->mSpill.empty());
    QCOMPARE(mBanks[BANK_MIDDLE]->Layer(0), middle);
    QCOMPARE(mBanks[BANK_RIGHT]->Layer(0), right);
    for (int layer = 1; layer < LAYERS; ++layer)
    {
        QCOMPARE(mBanks[BANK_MIDDLE]->Layer(layer), Padded({}));
        QCOMPARE(mBanks[BANK_RIGHT]->Layer(layer), Padded({}));
    }
    QCOMPARE(mBanks[BANK_MIDDLE]->mLayers, QVector<int>{0});
    QCOMPARE(mManager->GetSpillChannel(), DCA_1);
    QCOMPARE(mBankSwitcherManager.mSpillChannelMessages, 1);
    QVERIFY(DCA(0)->Flashing());
}

void tst_SpillManager::manualLayoutSpillsAroundThePressedDCA()
{
    mSpillLayout = cSpillManager::MANUAL_LAYOUT;
    mSpillBanks[BANK_MIDDLE] = 0;
    AddMembers(0, 14);
    mManager->ToggleSpill(BANK_LEFT, 0, 3, DCA_CHANNEL, 0);
    QVERIFY(mManager->BankIsCurrentSpillBank(BANK_LEFT));
    QVERIFY(!mManager->BankIsCurrentSpillBank(BANK_MIDDLE));
    const std::vector<sStripConfig> members = Members(0, 14);
    std::vector<sStripConfig> layer0(members.begin(), members.begin() + 3);
    layer0.push_back(DCA_1);
    layer0.insert(layer0.end(), members.begin() + 3, members.begin() + 11);
    QCOMPARE(mBanks[BANK_LEFT]->Layer(0), layer0);
    // The DCA keeps its strip on every layer.
    QCOMPARE(mBanks[BANK_LEFT]->Layer(1), Padded({Input(11), Input(12), Input(13), DCA_1}));
    QCOMPARE(mBanks[BANK_LEFT]->Layer(5), Padded({BLANK, BLANK, BLANK, DCA_1}));
}

void tst_SpillManager::softKeySpillPlacesTheDCAOnTheLastStrip()
{
    AddMembers(0, 3);
    mManager->ToggleSpill(cSpillManager::NO_BANK, 0, 0, DCA_CHANNEL, 0);
    QVERIFY(mManager->BankIsCurrentSpillBank(BANK_LEFT));
    QCOMPARE(mBanks[BANK_LEFT]->Layer(0), Padded(Members(0, 3)));
    for (int layer = 0; layer < LAYERS; ++layer)
    {
        QCOMPARE(mBanks[BANK_RIGHT]->Layer(layer).back(), DCA_1);
        QCOMPARE(mBanks[BANK_MIDDLE]->Layer(layer).back(), BLANK);
    }

    // Without the setting no strip is kept for it.
    mManager->SetSpillPlaceSoftkeyActivatedDCAOnSurface(Setting(0x1021, 0));
    QCOMPARE(mBanks[BANK_RIGHT]->Layer(0).back(), BLANK);
    mManager->SetSpillPlaceSoftkeyActivatedDCAOnSurface(Setting(0x1021, 1));
    QCOMPARE(mBanks[BANK_RIGHT]->Layer(0).back(), DCA_1);
}

void tst_SpillManager::frozenStripKeepsItsFrozenStrip()
{
    mKeepFrozen = 1;
    mBanks[BANK_MIDDLE]->mFrozen[0] = 2;
    mBanks[BANK_MIDDLE]->mOwn[2 * STRIPS] = sStripConfig(MONO_AUX_CHANNEL, 4);
    AddMembers(0, 12);
    mManager->ToggleSpill(BANK_LEFT, 0, 3, DCA_CHANNEL, 0);
    std::vector<sStripConfig> layer0{sStripConfig(MONO_AUX_CHANNEL, 4)};
    const std::vector<sStripConfig> members = Members(0, 11);
    layer0.insert(layer0.end(), members.begin(), members.end());
    QCOMPARE(mBanks[BANK_MIDDLE]->Layer(0), layer0);
    QCOMPARE(mBanks[BANK_RIGHT]->Layer(0), Padded({Input(11)}));
    QCOMPARE(mBanks[BANK_MIDDLE]->Layer(4), Padded({sStripConfig(MONO_AUX_CHANNEL, 4)}));

    // Turned off, the frozen strip takes its part of the spill again.
    mManager->SetSpillKeepFrozenChannels(Setting(0x1020, 0));
    QCOMPARE(mBanks[BANK_MIDDLE]->Layer(0), Members(0, 12));
}

void tst_SpillManager::stripOrderFollowsTheBanks()
{
    AddMembers(0, 4);
    // Input 3 sits first on the right bank's layer 0, input 1 on the middle bank's layer 1.
    mBanks[BANK_RIGHT]->mOwn[0] = Input(3);
    mBanks[BANK_MIDDLE]->mOwn[STRIPS + 5] = Input(1);
    mManager->ToggleSpill(BANK_LEFT, 0, 3, DCA_CHANNEL, 0);
    QCOMPARE(mBanks[BANK_MIDDLE]->Layer(0), Padded(Members(0, 4)));
    mManager->SetSpillOrder(Setting(0x1019, cSpillManager::STRIP_ORDER));
    QCOMPARE(mBanks[BANK_MIDDLE]->Layer(0), Padded({Input(3), Input(1), Input(0), Input(2)}));
    // Strip order follows the banks' own assignments as they change.
    mBanks[BANK_RIGHT]->mOwn[0] = BLANK;
    mManager->VisibleChannelStripSettingsUpdated();
    QCOMPARE(mBanks[BANK_MIDDLE]->Layer(0), Padded({Input(1), Input(0), Input(2), Input(3)}));
}

void tst_SpillManager::pressingTheSpilledDCAEndsAndAnotherMovesTheSpill()
{
    AddMembers(0, 2);
    mChannels.mStrips[5]->SetDCAAssign(true, 1);
    mManager->ToggleSpill(BANK_LEFT, 0, 3, DCA_CHANNEL, 0);
    QVERIFY(DCA(0)->Flashing());
    mManager->ToggleSpill(BANK_LEFT, 0, 4, DCA_CHANNEL, 1);
    QVERIFY(!DCA(0)->Flashing());
    QVERIFY(DCA(1)->Flashing());
    QCOMPARE(mBanks[BANK_MIDDLE]->Layer(0), Padded({Input(5)}));
    QCOMPARE(mManager->GetSpillChannel(), sStripConfig(DCA_CHANNEL, 1));

    mManager->ToggleSpill(BANK_LEFT, 0, 4, DCA_CHANNEL, 1);
    QVERIFY(!DCA(1)->Flashing());
    QVERIFY(mBanks[BANK_MIDDLE]->mSpill.empty());
    QVERIFY(mBanks[BANK_RIGHT]->mSpill.empty());
    QVERIFY(!mManager->BankIsCurrentSpillBank(BANK_MIDDLE));
    QCOMPARE(mManager->GetSpillChannel(), BLANK);
    QCOMPARE(mBankSwitcherManager.mSpillChannelMessages, 3);
}

void tst_SpillManager::spillModeOnSpillsTheSelectedDCA()
{
    mSpillModeActive = 0;
    AddMembers(0, 2);
    mManager->SetPreviousSpillEligibleMixSource(BANK_MIDDLE, 0, 7, DCA_CHANNEL, 0);
    mBankSwitcherManager.mSelectedType = DCA_CHANNEL;
    mManager->SetSpillModeActive(Setting(0x1018, 1));
    QCOMPARE(mBankSwitcherManager.mDefaultSelections, 1);
    QVERIFY(mManager->CurrentlySpilling());
    QVERIFY(!mManager->BankIsCurrentSpillBank(BANK_MIDDLE));
    QCOMPARE(mBanks[BANK_LEFT]->Layer(0), Padded(Members(0, 2)));
    QVERIFY(DCA(0)->Flashing());
}

void tst_SpillManager::spillModeOffKeepsTheSourceHidden()
{
    AddMembers(0, 2);
    mManager->ToggleSpill(BANK_LEFT, 0, 3, DCA_CHANNEL, 0);
    mManager->SetSpillModeActive(Setting(0x1018, 0));
    QVERIFY(!mManager->CurrentlySpilling());
    QVERIFY(mBanks[BANK_MIDDLE]->mSpill.empty());
    QVERIFY(!DCA(0)->Flashing());
    mManager->SetSpillModeActive(Setting(0x1018, 1));
    QCOMPARE(mBanks[BANK_MIDDLE]->Layer(0), Padded(Members(0, 2)));
    QVERIFY(DCA(0)->Flashing());

    mManager->Unspill();
    QVERIFY(mBanks[BANK_MIDDLE]->mSpill.empty());
    QCOMPARE(mManager->GetSpillChannel(), BLANK);
}

void tst_SpillManager::inhibitsNest()
{
    AddMembers(0, 2);
    mManager->ToggleSpill(BANK_LEFT, 0, 3, DCA_CHANNEL, 0);
    mManager->InhibitDCAMixFlash(true);
    QVERIFY(!DCA(0)->Flashing());
    mManager->InhibitDCAMixFlash(true);
    mManager->InhibitDCAMixFlash(false);
    QVERIFY(!DCA(0)->Flashing());
    mManager->InhibitDCAMixFlash(false);
    QVERIFY(DCA(0)->Flashing());
    // A release too many is ignored.
    mManager->InhibitDCAMixFlash(false);
    mManager->InhibitDCAMixFlash(true);
    QVERIFY(!DCA(0)->Flashing());
}

void tst_SpillManager::membershipChangeRedrawsTheSpill()
{
    AddMembers(0, 2);
    mManager->ToggleSpill(BANK_LEFT, 0, 3, DCA_CHANNEL, 0);
    mChannels.mStrips[0]->SetDCAAssign(false, 0);
    mChannels.mStrips[9]->SetDCAAssign(true, 0);
    // Another DCA's change leaves the spill as it was.
    mManager->InformDCAAssign(1);
    QCOMPARE(mBanks[BANK_MIDDLE]->Layer(0), Padded(Members(0, 2)));
    mManager->InformDCAAssign(0);
    QCOMPARE(mBanks[BANK_MIDDLE]->Layer(0), Padded({Input(1), Input(9)}));
}

void tst_SpillManager::unknownSettingValuesAreIgnored_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("error");
    QTest::newRow("order 2") << 0x1019 << 2 << "Unknown spill order";
    QTest::newRow("layout 2") << 0x101A << 2 << "Unknown spill layout";
    QTest::newRow("bank past the right") << 0x101E << 1 << "Bank out of range";
}

void tst_SpillManager::unknownSettingValuesAreIgnored()
{
    QFETCH(int, method);
    QFETCH(int, value);
    QFETCH(QString, error);
    AddMembers(0, 2);
    mManager->ToggleSpill(BANK_LEFT, 0, 3, DCA_CHANNEL, 0);
    const cTVNetMessage message = Setting(UWORD(method), UBYTE(value));
    if (method == 0x1019)
    {
        mManager->SetSpillOrder(message);
    }
    else if (method == 0x101A)
    {
        mManager->SetSpillLayout(message);
    }
    else
    {
        mManager->SetSpillBank(message);
    }
    QCOMPARE(mTraces->CountErrors(error), 1);
    QCOMPARE(mSpillOrder, ULONG(cSpillManager::NUMERICAL_ORDER));
    QCOMPARE(mSpillLayout, ULONG(cSpillManager::AUTOMATIC_LAYOUT));
    QCOMPARE(mBanks[BANK_MIDDLE]->Layer(0), Padded(Members(0, 2)));
}

// The bank switcher manager of a three-bank surface spills DCA 1 when its Mix
// key is pressed on the left bank's fourth strip.
void tst_SpillManager::dcaMixKeySpillsItsMembersOverTheSurfacesBanks()
{
    // The surface makes strips of its own under the same names.
    mManager.reset();
    mDCAs.clear();
    mChannels.mStrips.clear();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    cNonVolatileStorageManager storage(dir.filePath("sram.bin"), 1 << 20, false, false);
    cQuietMixRackApplication application;
    cReridOdoDiscoveryObject rack("Test Rack Discovery", "", &application, true, 0);
    sMixerConfigurationSettings mixer;
    mixer.mNumberOfMonoAuxes = 2;
    mixer.mMainMixMode = MAIN_MIX_MODE_LR;
    mixer.mMainsStereo = true;
    mixer.mNumberOfPAFL = 1;
    cTVNetMessage message(sMixerConfigurationSettings::MESSAGE_LENGTH + 1);
    mixer.PackTVNetMessage(message, 0);
    message.mMethod = cReridOdoDiscoveryObjectBase::P_MIXER_CONFIGURATION;
    rack.EntrypointMessage(message);
    cSurfaceHardwareDiscovery hardware(nullptr);
    hardware.SetUnitType(UNIT_TYPE_KS3);
    cDiagnosticModeManager diagnostics("Diagnostic Mode Manager", hardware);
    cSwitchLEDUSBDriver switchLEDs(hardware, nullptr, false, &diagnostics, cSwitchLEDUSBDriver::IMAGES_ONLY);
    std::vector<std::unique_ptr<cDisplayADriver>> boards;
    cDisplayADriver* displays[9] = {};
    for (UBYTE board = 0; board < 9; ++board)
    {
        boards.push_back(std::make_unique<cDisplayADriver>(nullptr, board));
        displays[board] = boards.back().get();
    }
    cBankSwitcherManager manager(&rack, &switchLEDs, displays, nullptr, nullptr, nullptr, storage, hardware);
    manager.InitialEnquiryComplete(nullptr);
    cTestControl keys("Test Keys", 1);
    keys.Subscribe(manager, 0x101E, false);
    mRouter->DeliverPending();

    // DCA 1 on the left bank's fourth strip of layer 0; inputs 1 to 10 its members.
    QByteArray settings(2 * LAYERS * STRIPS, 0);
    settings[6] = char(DCA_CHANNEL);
    settings[7] = 0;
    keys.Send(*manager.GetBank(BANK_LEFT), cBankSwitcher::P_CHANNEL_STRIP_SETTINGS, settings);
    mRouter->DeliverPending();
    for (UBYTE input = 0; input < 10; ++input)
    {
        manager.GetSurfaceChannels()->GetChannel(INPUT_CHANNEL, input)->SetDCAAssign(true, 0);
    }
    const std::vector<sStripConfig> left = manager.GetBank(BANK_LEFT)->GetStripConfigs();
    keys.Send(manager, 0x1018, Bytes({1}));
    keys.Send(*manager.GetBank(BANK_LEFT), UWORD(cBankSwitcher::P_MIX + 3), Bytes({1}));
    mRouter->DeliverPending();

    cBankSwitcher* middle = manager.GetBank(BANK_MIDDLE);
    cBankSwitcher* right = manager.GetBank(BANK_RIGHT);
    QVERIFY(!manager.GetBank(BANK_LEFT)->IsSpilled());
    QVERIFY(middle->IsSpilled());
    QVERIFY(right->IsSpilled());
    QCOMPARE(manager.GetBank(BANK_LEFT)->GetStripConfigs(), left);
    for (UBYTE position = 0; position < STRIPS; ++position)
    {
        const cChannelStripControl* shown = middle->GetShownStrip(position);
        QCOMPARE(shown->GetStripConfig(), position < 10 ? Input(position) : BLANK);
        QCOMPARE(right->GetShownStrip(position)->GetStripType(), NO_CHANNEL);
    }
    for (UBYTE layer = 1; layer < LAYERS; ++layer)
    {
        for (UBYTE position = 0; position < STRIPS; ++position)
        {
            QCOMPARE(middle->GetStrip(layer, position)->GetStripType(), NO_CHANNEL);
        }
    }
    QCOMPARE(manager.GetSpillManager()->GetSpillChannel(), DCA_1);
    QCOMPARE(keys.Received(0x101E), QVector<QByteArray>{Bytes({DCA_CHANNEL, 0})});

    // The second press ends the spill.
    keys.Send(*manager.GetBank(BANK_LEFT), UWORD(cBankSwitcher::P_MIX + 3), Bytes({1}));
    mRouter->DeliverPending();
    QVERIFY(!middle->IsSpilled());
    QVERIFY(!right->IsSpilled());
    QCOMPARE(manager.GetSpillManager()->GetSpillChannel(), BLANK);
    QCOMPARE(keys.Last(0x101E), Bytes({NO_CHANNEL, 0}));
}

CZ_TEST_GUILESS_MAIN(tst_SpillManager)
#include "tst_SpillManager.moc"
