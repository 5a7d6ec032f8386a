#include "QZTCommon/ApplicationReridodoInterface.h"
#include "QZTCommon/Discovery.h"
#include "QZTCommon/ReridOdoDiscoveryObject.h"
#include "TouchScreen/Core/ControlData.h"
#include "TouchScreen/Forms/Setup/Config/MixerConfigForm.h"

#include "QuietApplications.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <memory>

namespace
{
sMixerConfigurationSettings RackConfiguration()
{
    sMixerConfigurationSettings settings;
    settings.mNumberOfMonoGroups = 4;
    settings.mNumberOfStereoGroups = 2;
    settings.mNumberOfMonoAuxes = 8;
    settings.mNumberOfStereoFXSends = 4;
    settings.mMainMixMode = MAIN_MIX_MODE_LCR_PLUS;
    settings.mMainsStereo = true;
    settings.mNumberOfPAFL = 2;
    return settings;
}
} // namespace

class tst_MixerConfigForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void mainModeListStandsForTheModes_data();
    void mainModeListStandsForTheModes();
    void remainingFiguresAndApplyRule_data();
    void remainingFiguresAndApplyRule();
    void monoCountsAreAlwaysEven();
    void formFollowsTheRackAndOnlyAChangeCanBeApplied();
    void withoutAMixRackNothingCanBeApplied();
    void mainStripSwitchesOnlyWithMains();

private:
    void ConnectRack(const sMixerConfigurationSettings& settings);
    QSpinBox* Count(const char* name) const { return mForm->findChild<QSpinBox*>(name); }
    QString Text(const char* name) const { return mForm->findChild<QLabel*>(name)->text(); }
    bool Shown(const char* name) const { return !mForm->findChild<QWidget*>(name)->isHidden(); }
    bool Enabled(const char* name) const { return mForm->findChild<QPushButton*>(name)->isEnabled(); }

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cMixerConfigForm> mForm;
    cQuietMixRackApplication mApplication;
};

void tst_MixerConfigForm::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>(true);
}

void tst_MixerConfigForm::cleanup()
{
    mForm.reset();
    cDiscovery::DeleteInstance();
    mRouter.reset();
    mTraces.reset();
}

// A rack discovery object whose links have brought the rack's configuration,
// and a form opened on it.
void tst_MixerConfigForm::ConnectRack(const sMixerConfigurationSettings& settings)
{
    cDiscovery::Instance()->Connect("", &mApplication, false);
    cTVNetMessage message(UWORD(sMixerConfigurationSettings::MESSAGE_LENGTH + 1));
    settings.PackTVNetMessage(message, 0);
    message.mMethod = cReridOdoDiscoveryObjectBase::P_MIXER_CONFIGURATION;
    cDiscovery::Instance()->GetReridOdoDiscoveryObject()->EntrypointMessage(message);
    QCOMPARE(cDiscovery::Instance()->GetReridOdoDiscoveryObject()->GetMixerConfiguration(), settings);
    if (mForm)
    {
        mForm->MixerConfigurationChanged();
    }
    else
    {
        mForm = std::make_unique<cMixerConfigForm>(DEFAULT_CONTROL_DATA, nullptr);
    }
}

void tst_MixerConfigForm::mainModeListStandsForTheModes_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("mode");
    QTest::newRow("None") << 0 << "None" << int(MAIN_MIX_MODE_NONE);
    QTest::newRow("LR") << 1 << "LR" << int(MAIN_MIX_MODE_LR);
    QTest::newRow("LR+Msum") << 2 << "LR+Msum" << int(MAIN_MIX_MODE_LR_MSUM);
    QTest::newRow("LR+M") << 3 << "LR+M" << int(MAIN_MIX_MODE_LR_M);
    QTest::newRow("L C R") << 4 << "L C R" << int(MAIN_MIX_MODE_LCR);
    QTest::newRow("L C R +") << 5 << "L C R +" << 6;
    QTest::newRow("5.1 Surround") << 6 << "5.1 Surround" << 5;
}

void tst_MixerConfigForm::mainModeListStandsForTheModes()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(int, mode);
    ConnectRack(RackConfiguration());
    auto* list = mForm->findChild<QComboBox*>("MainsSelect");
    QCOMPARE(list->count(), 7);
    QCOMPARE(list->itemText(index), text);
    list->setCurrentIndex(index);
    QCOMPARE(int(mForm->GetEditedConfiguration().mMainMixMode), mode);

    // The rack's mode selects the same place again.
    sMixerConfigurationSettings settings = RackConfiguration();
    settings.mMainMixMode = eMainMixMode(mode);
    list->setCurrentIndex((index + 1) % 7);
    ConnectRack(settings);
    QCOMPARE(list->currentIndex(), index);
    QCOMPARE(mTraces->Errors(), QStringList());
}

void tst_MixerConfigForm::remainingFiguresAndApplyRule_data()
{
    QTest::addColumn<int>("groupMono");
    QTest::addColumn<int>("fxMono");
    QTest::addColumn<int>("fxStereo");
    QTest::addColumn<int>("mainsIndex");
    QTest::addColumn<QString>("mixesRemaining");
    QTest::addColumn<QString>("fxRemaining");
    QTest::addColumn<bool>("applyEnabled");
    // 64 mono groups, two mains and one PAFL pair are four too many.
    QTest::newRow("too many mixes") << 64 << 0 << 0 << 1 << "-4"
                                    << "16" << false;
    QTest::newRow("too many FX sends") << 0 << 16 << 1 << 0 << "44"
                                       << "-1" << false;
    QTest::newRow("only the PAFL pair") << 0 << 0 << 0 << 0 << "62"
                                        << "16" << true;
    QTest::newRow("exactly full") << 60 << 0 << 0 << 1 << "0"
                                  << "16" << true;
}

void tst_MixerConfigForm::remainingFiguresAndApplyRule()
{
    QFETCH(int, groupMono);
    QFETCH(int, fxMono);
    QFETCH(int, fxStereo);
    QFETCH(int, mainsIndex);
    QFETCH(QString, mixesRemaining);
    QFETCH(QString, fxRemaining);
    QFETCH(bool, applyEnabled);
    ConnectRack(RackConfiguration());
    for (const char* name : {"GroupStereoValue", "AuxMonoValue", "FXStereoValue"})
    {
        Count(name)->setValue(0);
    }
    Count("PAFLStereoValue")->setValue(1);
    mForm->findChild<QComboBox*>("MainsSelect")->setCurrentIndex(mainsIndex);
    Count("GroupMonoValue")->setValue(groupMono);
    Count("FXMonoValue")->setValue(fxMono);
    Count("FXStereoValue")->setValue(fxStereo);

    QCOMPARE(Text("MixesRemainingField"), mixesRemaining);
    QCOMPARE(Text("FXRemainingField"), fxRemaining);
    QCOMPARE(Shown("MixesRemainingImage"), mixesRemaining.startsWith('-'));
    QCOMPARE(Shown("FXRemainingImage"), fxRemaining.startsWith('-'));
    QCOMPARE(Enabled("ApplyButton"), applyEnabled);
    QVERIFY(Enabled("ResetButton"));
}

void tst_MixerConfigForm::monoCountsAreAlwaysEven()
{
    ConnectRack(RackConfiguration());
    for (const char* name : {"GroupMonoValue", "FXMonoValue", "AuxMonoValue", "MatrixMonoValue"})
    {
        Count(name)->setValue(5);
        QCOMPARE(Count(name)->value(), 4);
    }
    const sMixerConfigurationSettings& edited = mForm->GetEditedConfiguration();
    QCOMPARE(edited.mNumberOfMonoGroups, UBYTE(4));
    QCOMPARE(edited.mNumberOfMonoFXSends, UBYTE(4));
    QCOMPARE(edited.mNumberOfMonoAuxes, UBYTE(4));
    QCOMPARE(edited.mNumberOfMonoMatrices, UBYTE(4));

    // An odd count from the rack loses its single bus.
    sMixerConfigurationSettings odd = RackConfiguration();
    odd.mNumberOfMonoGroups = 5;
    ConnectRack(odd);
    QCOMPARE(Count("GroupMonoValue")->value(), 4);
    QCOMPARE(mForm->GetEditedConfiguration().mNumberOfMonoGroups, UBYTE(4));
}

void tst_MixerConfigForm::formFollowsTheRackAndOnlyAChangeCanBeApplied()
{
    ConnectRack(RackConfiguration());
    QCOMPARE(mForm->GetEditedConfiguration(), RackConfiguration());
    QCOMPARE(Count("GroupMonoValue")->value(), 4);
    QCOMPARE(Count("PAFLStereoValue")->value(), 2);
    QVERIFY(mForm->findChild<QRadioButton*>("LRChannelsGanged")->isChecked());
    QVERIFY(!Enabled("ApplyButton"));
    QVERIFY(!Enabled("ResetButton"));

    Count("MatrixStereoValue")->setValue(2);
    QVERIFY(Enabled("ApplyButton"));
    QVERIFY(Enabled("ResetButton"));

    mForm->findChild<QPushButton*>("ResetButton")->click();
    QCOMPARE(Count("MatrixStereoValue")->value(), 0);
    QCOMPARE(mForm->GetEditedConfiguration(), RackConfiguration());
    QVERIFY(!Enabled("ApplyButton"));

    // A new configuration from the rack replaces the controls' values.
    sMixerConfigurationSettings changed = RackConfiguration();
    changed.mNumberOfStereoMatrices = 3;
    changed.mMainsStereo = false;
    Count("GroupStereoValue")->setValue(5);
    ConnectRack(changed);
    QCOMPARE(mForm->GetEditedConfiguration(), changed);
    QCOMPARE(Count("GroupStereoValue")->value(), 2);
    QVERIFY(mForm->findChild<QRadioButton*>("LRChannelsIndividual")->isChecked());
    QVERIFY(!Enabled("ApplyButton"));
}

void tst_MixerConfigForm::withoutAMixRackNothingCanBeApplied()
{
    mForm = std::make_unique<cMixerConfigForm>(DEFAULT_CONTROL_DATA, nullptr);
    Count("GroupMonoValue")->setValue(8);
    QCOMPARE(Text("MixesRemainingField"), QString("54"));
    QVERIFY(!Enabled("ApplyButton"));
    mForm->MixerConfigurationChanged();
    QCOMPARE(Count("GroupMonoValue")->value(), 8);
}

void tst_MixerConfigForm::mainStripSwitchesOnlyWithMains()
{
    ConnectRack(RackConfiguration());
    auto* list = mForm->findChild<QComboBox*>("MainsSelect");
    list->setCurrentIndex(0);
    QVERIFY(!Shown("LRChannelsGanged"));
    QVERIFY(!Shown("LRChannelsIndividual"));
    list->setCurrentIndex(6);
    QVERIFY(Shown("LRChannelsGanged"));
    QVERIFY(Shown("LRChannelsIndividual"));
}

CZ_TEST_MAIN(tst_MixerConfigForm)
#include "tst_MixerConfigForm.moc"
