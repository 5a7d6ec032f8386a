#include "QZTQtGUIComponents/PermissionBlockingWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/ChannelColourSelectWidget.h"
#include "TouchScreen/Core/ChannelIndicationToolbarWidget.h"
#include "TouchScreen/Core/MixChannelIndicationToolbarWidget.h"
#include "TouchScreen/Core/NameAndColourPopup.h"
#include "TouchScreen/Core/NameEditWidget.h"
#include "TouchScreen/Core/ThemeColours.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Pages/NorthWestCornerForm.h"

#include "ChannelModelFixture.h"
#include "TVNet/Core/ControlProbe.h"
#include "TestMain.h"

#include <QSignalSpy>
#include <memory>

namespace
{
// Through the window, so the press goes to whichever widget lies on top there.
void Tap(QWidget* widget)
{
    QWidget* window = widget->window();
    const QPoint point = widget->mapTo(window, QPoint(20, 20));
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
}
} // namespace

// The corner tiles and the name and colour popup, on the editor's own
// touch-screen dialog over a mixer model.
class tst_ChannelIndicationToolbars : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        cTouchScreenFontManager::Init(1.0f);
        // The blocking layer under a global popup takes its colour from the theme.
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
        mDialog = std::make_unique<cUserInterfaceDialog>(UNIFIED_SCREEN, 2);
        mDialog->show();
        mDialog->InitialEnquiryComplete();
        QTRY_VERIFY(mDialog->GetFormAtPosition(POSITION_MAIN) != nullptr);
        mTile = mDialog->findChild<cChannelIndicationToolbarWidget*>();
        mMixTile = mDialog->findChild<cMixChannelIndicationToolbarWidget*>();
        QVERIFY(mTile != nullptr && mMixTile != nullptr);
    }
    void cleanup()
    {
        mDialog.reset();
        // Nothing here is misuse: no error trace is expected.
        const QStringList errors = mModel->Traces().Errors();
        mModel.reset();
        QCOMPARE(errors, QStringList());
    }

    void cornerTilesStartOnTheFirstInputAndMain()
    {
        QCOMPARE(mTile->GetChannel(), Channel(INPUT_CHANNEL, 0));
        QVERIFY(mTile->isVisible());
        QCOMPARE(mMixTile->GetMixChannel(), Channel(MAIN_CHANNEL, 0));
        QVERIFY(mMixTile->IsMainShown());
        QCOMPARE(mMixTile->GetNameText(), QString());
        QCOMPARE(mMixTile->GetNumberText(), QString());
    }

    void northWestTileShowsNameTypeAndNumber_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("typeText");
        QTest::newRow("mono input") << int(INPUT_CHANNEL) << 4 << "Ip 5";
        QTest::newRow("stereo input") << int(INPUT_CHANNEL) << 2 << "Ip 3/4";
        QTest::newRow("mono aux") << int(MONO_AUX_CHANNEL) << 1 << "Aux 2";
        QTest::newRow("stereo aux") << int(STEREO_AUX_CHANNEL) << 0 << "StAux 1";
        QTest::newRow("main") << int(MAIN_CHANNEL) << 0 << "Main (LR)";
    }
    void northWestTileShowsNameTypeAndNumber()
    {
        QFETCH(int, type);
        QFETCH(int, number);
        QFETCH(QString, typeText);
        cChannel* channel = Channel(eChannelStripType(type), UBYTE(number));
        channel->SetColour(LCD_BACKLIGHT_GREEN);
        Select(channel);
        QCOMPARE(mTile->GetNameText(), channel->GetName());
        QCOMPARE(mTile->GetTypeText(), typeText);
        QCOMPARE(mTile->GetPanelColour(), QColor(26, 153, 77));
    }

    void withoutAChannelTheTileIsEmptyAndGrey()
    {
        Select(nullptr);
        QCOMPARE(mTile->GetNameText(), QString());
        QCOMPARE(mTile->GetTypeText(), QString());
        QCOMPARE(mTile->GetPanelColour(), QColor(45, 45, 45));
        QVERIFY(!mTile->IsBlocked());
        Tap(mTile);
        QVERIFY(!mTile->GetPopup()->IsShown());
    }

    void nameUnderlayGrowsWithALongName()
    {
        const int narrow = int(112 * 0.66);
        QCOMPARE(mTile->GetNameUnderlayGeometry().width(), narrow);
        Channel(INPUT_CHANNEL, 0)->SetName(QStringLiteral("WWWWWWWW"));
        QVERIFY(mTile->GetNameUnderlayGeometry().width() > narrow);
        const QRect wide = mTile->GetNameUnderlayGeometry();
        QCOMPARE(wide.x(), int((112 - 2 - wide.width()) * 0.5));
    }

    void tapOpensThePopupAndTheEditorShowsTheName()
    {
        Channel(INPUT_CHANNEL, 0)->SetName(QStringLiteral("Kick"));
        Tap(mTile);
        cNameAndColourPopup* popup = mTile->GetPopup();
        QVERIFY(popup->IsShown());
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->GetNameEditWidget()->GetText(), QStringLiteral("Kick"));
        QVERIFY(popup->TitleString().startsWith(QStringLiteral("Kick\nIp 1")));
        // Inside the popup a press on the blocking layer keeps it; outside it closes it.
        popup->ExternalCloseRequest(popup->GetLayerRect().center());
        QVERIFY(popup->IsShown());
        popup->ExternalCloseRequest(QPoint(1, 1));
        QVERIFY(!popup->IsShown());
        QVERIFY(popup->isHidden());
    }

    void guardingPermissionFollowsTheStripType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("permission");
        QTest::newRow("input") << int(INPUT_CHANNEL) << int(USER_PERMISSION_INPUT_NAME_AND_COLOUR);
        QTest::newRow("aux") << int(MONO_AUX_CHANNEL) << int(USER_PERMISSION_MIX_NAME_AND_COLOUR);
        QTest::newRow("main") << int(MAIN_CHANNEL) << int(USER_PERMISSION_MIX_NAME_AND_COLOUR);
        QTest::newRow("fx return") << int(FX_RETURN_CHANNEL) << int(USER_PERMISSION_FX_NAME_AND_COLOUR);
        QTest::newRow("dca") << int(DCA_CHANNEL) << int(USER_PERMISSION_DCA_NAME_AND_COLOUR);
        QTest::newRow("wedge") << int(MONO_WEDGE_CHANNEL) << int(USER_PERMISSION_AUDIO_SETTINGS);
        QTest::newRow("midi") << int(MIDI_CHANNEL) << int(USER_PERMISSION_MIDI_STRIP_NAME_AND_COLOUR);
    }
    void guardingPermissionFollowsTheStripType()
    {
        QFETCH(int, type);
        QFETCH(int, permission);
        Select(Channel(eChannelStripType(type), 0));
        QVERIFY(!mTile->IsBlocked());
        mModel->SetPermission(eUserPermissions(permission), false);
        QVERIFY(mTile->IsBlocked());
        QVERIFY(mTile->GetPermissionOverlay()->isVisible());
        QCOMPARE(mTile->GetPermissionOverlay()->GetPermission(), eUserPermissions(permission));
        mModel->SetPermission(eUserPermissions(permission), true);
        QVERIFY(!mTile->IsBlocked());
    }

    void withoutPermissionAnAuxIsCoveredAndATapOpensNothing()
    {
        mModel->SetPermission(USER_PERMISSION_MIX_NAME_AND_COLOUR, false);
        QVERIFY(!mTile->IsBlocked());
        Select(Channel(MONO_AUX_CHANNEL, 0));
        QVERIFY(mTile->IsBlocked());
        QSignalSpy blocked(mTile->GetPermissionOverlay(), &cBlockingWidget::PermissionBlocked);
        Tap(mTile->GetPermissionOverlay());
        QCOMPARE(blocked.size(), 1);
        QVERIFY(!mTile->GetPopup()->IsShown());
        Tap(mTile);
        QVERIFY(!mTile->GetPopup()->IsShown());
    }

    void anOpenPopupClosesWhenAGuardedChannelIsSelected()
    {
        mModel->SetPermission(USER_PERMISSION_MIX_NAME_AND_COLOUR, false);
        Tap(mTile);
        QVERIFY(mTile->GetPopup()->IsShown());
        Select(Channel(MONO_AUX_CHANNEL, 0));
        QVERIFY(!mTile->GetPopup()->IsShown());
    }

    // The overlay guards the tile only: the popup itself refuses changes once
    // the permission is gone.
    void popupLeftOpenRefusesChangesWithoutPermission()
    {
        cChannel* input = Channel(INPUT_CHANNEL, 0);
        const QString name = input->GetName();
        Tap(mTile);
        cNameAndColourPopup* popup = mTile->GetPopup();
        QVERIFY(popup->IsShown());
        mModel->SetPermission(USER_PERMISSION_INPUT_NAME_AND_COLOUR, false);
        popup->Apply(QStringLiteral("Snare"));
        popup->ColourSelectionChange(LCD_BACKLIGHT_RED);
        popup->ResetName();
        QCOMPARE(input->GetName(), name);
        QCOMPARE(input->GetColour(), LCD_BACKLIGHT_NO_COLOUR);
        QCOMPARE(popup->GetColourSelect()->GetSelectedColour(), LCD_BACKLIGHT_NO_COLOUR);
        mModel->SetPermission(USER_PERMISSION_INPUT_NAME_AND_COLOUR, true);
        popup->Apply(QStringLiteral("Snare"));
        QCOMPARE(input->GetName(), QStringLiteral("Snare"));
    }

    void popupRenamesAndRecoloursTheChannel()
    {
        cChannel* input = Channel(INPUT_CHANNEL, 0);
        Tap(mTile);
        cNameAndColourPopup* popup = mTile->GetPopup();
        popup->GetNameEditWidget()->SetText(QStringLiteral("Overheads"));
        popup->GetNameEditWidget()->Apply();
        QCOMPARE(input->GetName(), QStringLiteral("Overhead"));
        QCOMPARE(mTile->GetNameText(), QStringLiteral("Overhead"));
        popup->Apply(QStringLiteral("0123456789"));
        QCOMPARE(input->GetName(), QStringLiteral("01234567"));
        popup->ColourSelectionChange(LCD_BACKLIGHT_BLUE);
        QCOMPARE(input->GetColour(), LCD_BACKLIGHT_BLUE);
        QCOMPARE(mTile->GetPanelColour(), QColor(4, 65, 153));
        QCOMPARE(popup->GetColourSelect()->GetSelectedColour(), LCD_BACKLIGHT_BLUE);
    }

    void monitorChannelHidesTheNameEditor()
    {
        cNameAndColourPopup* popup = mTile->GetPopup();
        Select(Channel(MONO_WEDGE_CHANNEL, 0));
        QVERIFY(popup->GetNameEditWidget()->isHidden());
        QCOMPARE(popup->height(), int(138 * cScreenScaling::GetScalingFactor()));
        Select(Channel(INPUT_CHANNEL, 1));
        QVERIFY(!popup->GetNameEditWidget()->isHidden());
        QCOMPARE(popup->height(), 512);
    }

    void nextAppliesTheNameAndStepsWithinTheType()
    {
        cNameAndColourPopup popup(nullptr, true);
        popup.SetFormBase(mDialog->findChild<cNorthWestCornerForm*>());
        QCOMPARE(popup.height(), 552);
        cChannel* first = Channel(MONO_AUX_CHANNEL, 0);
        cChannel* last = Channel(MONO_AUX_CHANNEL, 1);
        popup.ChangeChannel(first);
        popup.GetNameEditWidget()->SetText(QStringLiteral("Wedge"));
        popup.NextSwitchPressed();
        QCOMPARE(first->GetName(), QStringLiteral("Wedge"));
        QCOMPARE(popup.GetChannel(), last);
        popup.NextSwitchPressed();
        QCOMPARE(popup.GetChannel(), last);
        popup.PrevSwitchPressed();
        QCOMPARE(popup.GetChannel(), first);
        // Renames of other channels leave the popup's title.
        const QString title = popup.TitleString();
        last->SetName(QStringLiteral("Other"));
        QCOMPARE(popup.TitleString(), title);
    }

    void tabStepsOnlyWhereNextIsShown()
    {
        QSignalSpy tabs(mDialog.get(), &cUserInterfaceDialog::TabPressed);
        QSignalSpy backtabs(mDialog.get(), &cUserInterfaceDialog::BacktabPressed);
        Tap(mTile);
        cNameAndColourPopup* tilePopup = mTile->GetPopup();
        tilePopup->TabPressed();
        QCOMPARE(tabs.size(), 1);
        QCOMPARE(tilePopup->GetChannel(), Channel(INPUT_CHANNEL, 0));

        cNameAndColourPopup popup(nullptr, true);
        popup.SetFormBase(mDialog->findChild<cNorthWestCornerForm*>());
        popup.ChangeChannel(Channel(MONO_AUX_CHANNEL, 0));
        popup.Display();
        popup.TabPressed();
        QCOMPARE(popup.GetChannel(), Channel(MONO_AUX_CHANNEL, 1));
        QCOMPARE(tabs.size(), 2);
        popup.BacktabPressed();
        QCOMPARE(popup.GetChannel(), Channel(MONO_AUX_CHANNEL, 0));
        QCOMPARE(backtabs.size(), 1);
        popup.EnablePrevNext(false);
        QCOMPARE(popup.height(), 512);
        popup.TabPressed();
        QCOMPARE(popup.GetChannel(), Channel(MONO_AUX_CHANNEL, 0));
        popup.Close();
    }

    void northEastTileShowsTheMixOrMain()
    {
        cChannel* aux = Channel(MONO_AUX_CHANNEL, 0);
        aux->SetName(QStringLiteral("Drums"));
        aux->SetColour(LCD_BACKLIGHT_RED);
        mModel->Holder()->SetCurrentMixChannel(aux);
        QVERIFY(!mMixTile->IsMainShown());
        QCOMPARE(mMixTile->GetNameText(), QStringLiteral("Drums"));
        QCOMPARE(mMixTile->GetNumberText(), QStringLiteral("Aux 1"));
        QCOMPARE(mMixTile->GetPanelColour(), QColor(186, 49, 59));
        const int narrow = mMixTile->GetNameUnderlayGeometry().width();
        aux->SetName(QStringLiteral("WWWWWWWW"));
        QCOMPARE(mMixTile->GetNameText(), QStringLiteral("WWWWWWWW"));
        QVERIFY(mMixTile->GetNameUnderlayGeometry().width() > narrow);
        mModel->Holder()->SetCurrentMixChannel(Channel(MAIN_CHANNEL, 0));
        QVERIFY(mMixTile->IsMainShown());
        QCOMPARE(mMixTile->GetNameText(), QString());
        mModel->Holder()->SetCurrentMixChannel(nullptr);
        QVERIFY(!mMixTile->IsMainShown());
        QCOMPARE(mMixTile->GetPanelColour(), QColor(45, 45, 45));
    }

    void redRingOnlyForAnActiveDCASpill()
    {
        cChannelManager* channels = mModel->Holder()->GetChannelManager();
        mModel->Holder()->SetCurrentSpillChannel(channels->GetMuteGroupChannels().first());
        mMixTile->SpillActiveChannged(true);
        QVERIFY(!mMixTile->IsSpillIndicatorVisible());
        mModel->Holder()->SetCurrentSpillChannel(channels->GetDCAChannels().first());
        QVERIFY(mMixTile->IsSpillIndicatorVisible());
        mMixTile->SpillActiveChannged(false);
        QVERIFY(!mMixTile->IsSpillIndicatorVisible());
        mMixTile->SpillActiveChannged(true);
        QVERIFY(mMixTile->IsSpillIndicatorVisible());
        mModel->Holder()->SetCurrentSpillChannel(nullptr);
        QVERIFY(!mMixTile->IsSpillIndicatorVisible());
    }

    void surfacesSpillStateArrivesThroughTheSwitchObject()
    {
        mModel->Holder()->SetCurrentSpillChannel(mModel->Holder()->GetChannelManager()->GetDCAChannels().first());
        const cNetObject* spillSwitch = gRegistryRouter->FindLocalObject("North East Spill Active");
        QVERIFY(spillSwitch != nullptr);
        cControlProbe surface("Bank Switcher Manager");
        surface.Send(spillSwitch->GetHandle(), 0x1000, QByteArray(1, '\x01'));
        mModel->Settle();
        QTRY_VERIFY(mMixTile->IsSpillIndicatorVisible());
        surface.Send(spillSwitch->GetHandle(), 0x1000, QByteArray(1, '\x00'));
        mModel->Settle();
        QTRY_VERIFY(!mMixTile->IsSpillIndicatorVisible());
        // Delivering ran the link builder, which reports the rack's partners that no test object plays.
        QCOMPARE(mModel->Traces().CountErrors(QStringLiteral("Spill")), 0);
        mModel->Traces().Clear();
    }

    void spillSwitchIsANetworkObjectOfItsName()
    {
        QVERIFY(gRegistryRouter->FindLocalObject("North East Spill Active") != nullptr);
        mDialog.reset();
        QVERIFY(gRegistryRouter->FindLocalObject("North East Spill Active") == nullptr);
    }

    void rebuildingTheMixerModelLetsGoOfTheChannels()
    {
        mModel->Holder()->InitialEnquiryComplete();
        QCOMPARE(mTile->GetChannel(), Channel(INPUT_CHANNEL, 0));
        QCOMPARE(mMixTile->GetMixChannel(), Channel(MAIN_CHANNEL, 0));
    }

private:
    cChannel* Channel(eChannelStripType type, UBYTE number) const { return mModel->Channel(type, number); }
    void Select(cChannel* channel) const { mModel->Holder()->SetCurrentlySelectedChannel(channel); }

    std::unique_ptr<cChannelModelFixture> mModel;
    std::unique_ptr<cUserInterfaceDialog> mDialog;
    cChannelIndicationToolbarWidget* mTile = nullptr;
    cMixChannelIndicationToolbarWidget* mMixTile = nullptr;
};

CZ_TEST_MAIN(tst_ChannelIndicationToolbars)
#include "tst_ChannelIndicationToolbars.moc"
