#include "QZTCommon/TouchScreen/UIManagers/UICustomRotaryManager.h"
#include "QZTQtGUIComponents/ListSelectionWidget.h"
#include "QZTQtGUIComponents/RotaryAssignWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/UserControlDataRepresenter.h"
#include "TouchScreen/Core/ChannelSelectPopup.h"
#include "TouchScreen/Core/CustomRotaryPopup.h"
#include "TouchScreen/Core/FormBase.h"
#include "TouchScreen/Core/FormHolder.h"
#include "TouchScreen/Core/ThemeColours.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include "ChannelModelFixture.h"
#include "TestMain.h"

#include <QSignalSpy>
#include <memory>

namespace
{
class cPlainForm : public cFormBase
{
public:
    cPlainForm() : cFormBase(DEFAULT_CONTROL_DATA, nullptr) { setObjectName(QStringLiteral("PlainForm")); }
};

bool ApplyAndCancelEnabled(const cSwitchWidget* apply, const cSwitchWidget* cancel)
{
    if (apply->isEnabled() != cancel->isEnabled())
    {
        qWarning("Apply and Cancel disagree");
    }
    return apply->isEnabled();
}
} // namespace

// The channel select popup and the custom rotary popup over a mixer model
// with two mono auxes, a stereo aux and an LR main.
class tst_ChannelSelectPopups : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        cTouchScreenFontManager::Init(1.0f);
        // The blocking layer under a popup takes its colour from the theme.
        gThemeColours = new cThemeColours;
    }
    void cleanupTestCase()
    {
        delete gThemeColours;
        gThemeColours = nullptr;
        cTouchScreenFontManager::Cleanup();
    }
    void init()
    {
        mModel = std::make_unique<cChannelModelFixture>();
        mForm = new cPlainForm();
        mHolder = std::make_unique<cFormHolder>(DEFAULT_CONTROL_DATA, mForm, QSize(790, 600));
        mHolder->show();
        mHolder->AboutToShowForm();
    }
    void cleanup()
    {
        mHolder.reset();
        mModel.reset();
    }

    void channelSelectStartsOnMainWithoutNumber()
    {
        cChannelSelectPopup popup(mForm, "TargetPAFLMixSelectPopup", nullptr);
        QCOMPARE(popup.GetTypeList()->Count(), 7);
        QCOMPARE(popup.GetTypeList()->ItemText(0), QStringLiteral("Main"));
        QCOMPARE(popup.GetTypeList()->ItemText(4), QStringLiteral("Stereo Aux"));
        QCOMPARE(popup.GetCurrentChannelStripKey().mChannelStripType, MAIN_CHANNEL);
        QVERIFY(!popup.IsNumberShown());
        QVERIFY(popup.isHidden());
        // The target is another strip, so the main can be applied.
        popup.SetTargetChannelStripKey(sChannelStripKey(MONO_AUX_CHANNEL, 1));
        mModel->Settle();
        popup.GetTypeList()->SetCurrentIndex(0);
        QVERIFY(ApplyAndCancelEnabled(popup.GetApplyButton(), popup.GetCancelButton()));
    }

    void cancelReturnsToTheTargetAndStaysOpen()
    {
        cChannelSelectPopup popup(mForm, "TargetPAFLMixSelectPopup", nullptr);
        popup.SetTargetChannelStripKey(sChannelStripKey(MONO_AUX_CHANNEL, 1));
        mModel->Settle();
        QCOMPARE(popup.GetCurrentChannelStripKey(), sChannelStripKey(MONO_AUX_CHANNEL, 1));
        QVERIFY(!ApplyAndCancelEnabled(popup.GetApplyButton(), popup.GetCancelButton()));
        popup.Display();
        QVERIFY(mForm->IsOnLocalLayer(&popup));
        popup.GetTypeList()->SetCurrentIndex(4);
        mModel->Settle();
        popup.GetNumberDriver()->SetSelectedData(0);
        mModel->Settle();
        QCOMPARE(popup.GetCurrentChannelStripKey(), sChannelStripKey(STEREO_AUX_CHANNEL, 0));
        QVERIFY(ApplyAndCancelEnabled(popup.GetApplyButton(), popup.GetCancelButton()));
        popup.CancelChanges();
        mModel->Settle();
        QCOMPARE(popup.GetCurrentChannelStripKey(), sChannelStripKey(MONO_AUX_CHANNEL, 1));
        QCOMPARE(popup.GetTypeList()->CurrentIndex(), 3);
        QVERIFY(!ApplyAndCancelEnabled(popup.GetApplyButton(), popup.GetCancelButton()));
        QVERIFY(popup.IsShown());
    }

    void aTargetTypeNotOfferedIsStoredAndReported()
    {
        cChannelSelectPopup popup(mForm, "TargetPAFLMixSelectPopup", nullptr);
        popup.SetTargetChannelStripKey(sChannelStripKey(MONO_AUX_CHANNEL, 0));
        popup.SetTargetChannelStripKey(sChannelStripKey(MONO_FX_SEND_CHANNEL, 0));
        QCOMPARE(popup.GetTargetChannelStripKey(), sChannelStripKey(MONO_FX_SEND_CHANNEL, 0));
        QCOMPARE(popup.GetCurrentChannelStripKey(), sChannelStripKey(MONO_AUX_CHANNEL, 0));
        QCOMPARE(mModel->Traces().CountErrors(QStringLiteral("Channel type 6 not available in current selection")), 1);
        QVERIFY(!ApplyAndCancelEnabled(popup.GetApplyButton(), popup.GetCancelButton()));
    }

    void aStripOutsideTheConfigurationIsUnavailable()
    {
        cChannelSelectPopup popup(mForm, "TargetPAFLMixSelectPopup", nullptr);
        popup.SetTargetChannelStripKey(sChannelStripKey(MONO_AUX_CHANNEL, 1));
        mModel->Settle();
        QCOMPARE(popup.GetChannelNameText(), mModel->Channel(MONO_AUX_CHANNEL, 1)->GetName());
        popup.GetNumberDriver()->SetSelectedData(5);
        mModel->Settle();
        QCOMPARE(popup.GetChannelNameText(), QStringLiteral("Unavailable"));
        QCOMPARE(popup.GetCurrentChannelStripKey(), sChannelStripKey(MONO_AUX_CHANNEL, 5));
    }

    void applyReportsWhileShownThenCloses()
    {
        cChannelSelectPopup popup(mForm, "TargetPAFLMixSelectPopup", nullptr);
        popup.Display();
        bool shownWhenApplied = false;
        connect(&popup, &cChannelSelectPopup::ApplyPressed, this, [&]() { shownWhenApplied = popup.IsShown(); });
        popup.ApplyChanges();
        QVERIFY(shownWhenApplied);
        QVERIFY(!popup.IsShown());
        QVERIFY(!mForm->IsOnLocalLayer(&popup));
        popup.Display();
        QSignalSpy applied(&popup, &cChannelSelectPopup::ApplyPressed);
        popup.ExternalCloseRequest(popup.GetLayerRect().center());
        QVERIFY(popup.IsShown());
        popup.ExternalCloseRequest(QPoint(0, 0));
        QVERIFY(!popup.IsShown());
        QCOMPARE(applied.size(), 0);
    }

    // While the list is refilled it reports no entry; nothing may read past it.
    void indexOutsideTheTypeListIsIgnored()
    {
        cChannelSelectPopup select(mForm, "TargetPAFLMixSelectPopup", nullptr);
        select.SetTargetChannelStripKey(sChannelStripKey(STEREO_AUX_CHANNEL, 0));
        mModel->Settle();
        for (const int index : {-1, 7, 300})
        {
            select.ChannelTypeChanged(index);
            QCOMPARE(select.GetCurrentChannelStripKey(), sChannelStripKey(STEREO_AUX_CHANNEL, 0));
        }
        cCustomRotaryPopup rotary(0, mForm, QStringLiteral("CustomRotaryForm Custom 0"), nullptr);
        rotary.SetSelectedChannelStripKey(sChannelStripKey(MONO_MATRIX_CHANNEL, 0));
        mModel->Settle();
        for (const int index : {-1, 6, 300})
        {
            rotary.ChannelTypeChanged(index);
            QCOMPARE(rotary.GetSelectedChannelStripKey(), sChannelStripKey(MONO_MATRIX_CHANNEL, 0));
        }
        rotary.SetChannelTypes({MONO_AUX_CHANNEL});
        QCOMPARE(rotary.GetSelectedChannelStripKey().mChannelStripType, MONO_AUX_CHANNEL);
    }

    void customRotaryPopupIsTitledByItsRotary()
    {
        cCustomRotaryPopup popup(0, mForm, QStringLiteral("CustomRotaryForm Custom 0"), nullptr);
        QCOMPARE(popup.GetTitle(), QStringLiteral("Custom 1 Channel Setup"));
        QCOMPARE(popup.GetTypeList()->Count(), 6);
        QCOMPARE(popup.GetSelectedChannelStripKey(), sChannelStripKey(MONO_AUX_CHANNEL, 0));
        QCOMPARE(popup.GetRotaryAssignWidget()->GetSetting(), sChannelStripKey(MONO_AUX_CHANNEL, 0));
        QCOMPARE(popup.GetCustomRotaryUISetting().mMode, sCustomRotaryDefinition::MODE_CHANNEL_SEND);
        cCustomRotaryPopup fifth(4, mForm, QStringLiteral("CustomRotaryForm Custom 4"), nullptr);
        QCOMPARE(fifth.GetTitle(), QStringLiteral("Custom 5 Channel Setup"));
    }

    void aMainKeyIsNotOffered()
    {
        cCustomRotaryPopup popup(0, mForm, QStringLiteral("CustomRotaryForm Custom 0"), nullptr);
        popup.SetSelectedChannelStripKey(sChannelStripKey(STEREO_AUX_CHANNEL, 0));
        mModel->Settle();
        popup.SetSelectedChannelStripKey(sChannelStripKey(MAIN_CHANNEL, 0));
        QCOMPARE(mModel->Traces().CountErrors(QStringLiteral("Channel type 8 not available in current selection")), 1);
        QCOMPARE(popup.GetSelectedChannelStripKey(), sChannelStripKey(STEREO_AUX_CHANNEL, 0));
    }

    void applyAndCancelFollowTheStoredDefinition()
    {
        cUICustomRotaryManager* rotaries = mModel->Holder()->GetCustomRotaryManager();
        cCustomRotaryPopup popup(1, mForm, QStringLiteral("CustomRotaryForm Custom 1"), nullptr);
        // Stored in another mode: dirty at once.
        popup.Display();
        QVERIFY(popup.IsShown());
        QVERIFY(ApplyAndCancelEnabled(popup.GetApplyButton(), popup.GetResetButton()));
        sCustomRotaryDefinition stored;
        stored.mMode = sCustomRotaryDefinition::MODE_CHANNEL_SEND;
        stored.mChannelStripKey = sChannelStripKey(MONO_AUX_CHANNEL, 1);
        rotaries->SetCustomRotarySetting(1, stored);
        popup.SetSelectedChannelStripKey(stored.mChannelStripKey);
        mModel->Settle();
        QVERIFY(!ApplyAndCancelEnabled(popup.GetApplyButton(), popup.GetResetButton()));
        popup.GetNumberDriver()->SetSelectedData(0);
        mModel->Settle();
        QVERIFY(ApplyAndCancelEnabled(popup.GetApplyButton(), popup.GetResetButton()));
        // Cancel only closes: the choice stays and the definition is untouched.
        popup.ResetChanges();
        QVERIFY(!popup.IsShown());
        QCOMPARE(popup.GetSelectedChannelStripKey(), sChannelStripKey(MONO_AUX_CHANNEL, 0));
        QCOMPARE(rotaries->GetCustomRotarySetting(1).mChannelStripKey, stored.mChannelStripKey);
    }

    void aStripOutsideTheConfigurationShowsTheCross()
    {
        cCustomRotaryPopup popup(0, mForm, QStringLiteral("CustomRotaryForm Custom 0"), nullptr);
        popup.SetSelectedChannelStripKey(sChannelStripKey(MONO_AUX_CHANNEL, 1));
        mModel->Settle();
        QVERIFY(!popup.IsCrossShown());
        popup.SetSelectedChannelStripKey(sChannelStripKey(MONO_MATRIX_CHANNEL, 0));
        mModel->Settle();
        QVERIFY(popup.IsCrossShown());
        QVERIFY(!popup.IsSelectionValid());
        popup.ExternalCloseRequest(QPoint(0, 0));
        QCOMPARE(popup.GetSelectedChannelStripKey(), sChannelStripKey(MONO_MATRIX_CHANNEL, 0));
    }

private:
    std::unique_ptr<cChannelModelFixture> mModel;
    std::unique_ptr<cFormHolder> mHolder;
    cPlainForm* mForm = nullptr;
};

CZ_TEST_MAIN(tst_ChannelSelectPopups)
#include "tst_ChannelSelectPopups.moc"
