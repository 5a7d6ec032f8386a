#include "TouchScreen/Forms/Unconnected/LostCommsForm.h"

#include "QZTQtGUIComponents/PopupMessage.h"
#include "QZTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TVNet/Core/Trace.h"
#include "TouchScreen/Core/QZTScreenScaling.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include <QCoreApplication>

cLostCommsForm::cLostCommsForm(bool SurfaceReportsLost, bool LostSurface, bool LostMixRack,
                               const cControlData& ControlData, QWidget* parent)
    : cFormBase(ControlData, parent)
{
    SetHelpKey(QStringLiteral("LostCommsForm"));
    setObjectName(QStringLiteral("LostCommsForm"));
    cStyledPanel* panel = new cStyledPanel(this);
    panel->setGeometry(cQZTScreenScaling::GetScaledGeometry(0, 0, 1024, 768));
    panel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);

    AddText(panel, tr("Lost Communications"), TITLE_TOP_OFFSET);
    if (SurfaceReportsLost)
    {
        AddText(panel, tr("Surface reports lost communications"), SURFACE_REPORTS_TOP_OFFSET);
    }
    if (LostSurface)
    {
        AddText(panel, tr("Lost communications to Surface"), LOST_SURFACE_TOP_OFFSET);
    }
    if (LostMixRack)
    {
        AddText(panel, tr("Lost communications to RurOdaz"), LOST_MIX_RACK_TOP_OFFSET);
    }

    mShutDownButton =
        AddButton(panel, MOMENTARY_RED, QCoreApplication::translate(COMMON_UI_CONTEXT, "Power Down", "Button label"),
                  SHUT_DOWN_LEFT_OFFSET);
    mShutDownButton->setObjectName(QStringLiteral("PowerDownButton"));
    mRestartButton =
        AddButton(panel, MOMENTARY_GREEN, QCoreApplication::translate(COMMON_UI_CONTEXT, "Restart", "Button label"),
                  RESTART_LEFT_OFFSET);
    mRestartButton->setObjectName(QStringLiteral("RestartButton"));
    connect(mShutDownButton, &cSwitchWidget::Pressed, this, &cLostCommsForm::ShutDownPressed, Qt::DirectConnection);
    connect(mRestartButton, &cSwitchWidget::Pressed, this, &cLostCommsForm::RestartPressed, Qt::DirectConnection);

    mShutDownPopup = new cPopupMessage(this, QCoreApplication::translate(COMMON_UI_CONTEXT, "Power Down?"),
                                       QCoreApplication::translate(COMMON_POPUP_MESSAGES_CONTEXT, SHUT_DOWN_DESK_TEXT),
                                       MESSAGE_POPUP_BUTTONS_YES_NO, MESSAGE_ICON_POWER, false, true);
    mRestartPopup = new cPopupMessage(this, QCoreApplication::translate(COMMON_UI_CONTEXT, "Restart?"),
                                      QCoreApplication::translate(COMMON_POPUP_MESSAGES_CONTEXT, RESTART_DESK_TEXT),
                                      MESSAGE_POPUP_BUTTONS_YES_NO, MESSAGE_ICON_POWER, false, true);
}

void cLostCommsForm::AddText(QWidget* Panel, const QString& Text, int Top)
{
    cTextDisplay* text = new cTextDisplay(Text, cTouchScreenFontManager::Instance()->GetFontStyle(TS_FONT_BODY), this);
    text->SetAlignment(Qt::AlignCenter);
    text->setGeometry(Panel->width() / 2 + TEXT_LEFT_OFFSET, Panel->height() / 2 + Top, TEXT_WIDTH, TEXT_HEIGHT);
}

cSwitchWidget* cLostCommsForm::AddButton(QWidget* Panel, const QString& Style, const QString& Label, int Left)
{
    cSwitchWidget* button = new cSwitchWidget(Panel);
    SetSwitchStyleAndFonts(button, Style);
    button->SetLabelText(Label);
    button->setGeometry(Panel->width() / 2 + Left, Panel->height() / 2 + BUTTON_TOP_OFFSET, BUTTON_WIDTH,
                        BUTTON_HEIGHT);
    return button;
}

void cLostCommsForm::ShutDownPressed()
{
    if (mShutDownPending)
    {
        return;
    }
    mShutDownPending = true;
    mShutDownPopup->Display(UI_LAYER_SYSTEM_POPUP);
}

void cLostCommsForm::RestartPressed()
{
    if (mRestartPending)
    {
        return;
    }
    mRestartPending = true;
    mRestartPopup->Display(UI_LAYER_SYSTEM_POPUP);
}

void cLostCommsForm::ActionPopupResult(cPopupMessage* Popup, eMessageResult Result)
{
    if (Popup != mShutDownPopup && Popup != mRestartPopup)
    {
        return;
    }
    const bool shutDown = Popup == mShutDownPopup;
    if (Result != MESSAGE_RESULT_POSITIVE_ACTION)
    {
        (shutDown ? mShutDownPending : mRestartPending) = false;
        return;
    }
    DisableButtons();
    cUserInterfaceDialog* dialog = cUserInterfaceDialog::FindDialog(this);
    if (dialog == nullptr)
    {
        TRACE_ERROR("%s shown outside the touch screen", qPrintable(objectName()));
        return;
    }
    if (shutDown)
    {
        dialog->ShutDown();
    }
    else
    {
        dialog->RestartApplication();
    }
}

void cLostCommsForm::DisableButtons()
{
    mShutDownButton->setEnabled(false);
    mRestartButton->setEnabled(false);
}
