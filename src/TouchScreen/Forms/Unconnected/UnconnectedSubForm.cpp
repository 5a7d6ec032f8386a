#include "TouchScreen/Forms/Unconnected/UnconnectedSubForm.h"

#include "QZTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/QZTScreenScaling.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

cUnconnectedSubForm::cUnconnectedSubForm(cFormBase* Inner, const QString& Title, QWidget* parent)
    : cFormBase(*Inner, parent), mBackButton(nullptr)
{
    setObjectName(QStringLiteral("cUnconnectedSubForm ") + Title);
    AddChildForm(Inner);
    const double scale = cScreenScaling::GetScalingFactor();

    cStyledPanel* panel = new cStyledPanel(this);
    panel->setGeometry(cQZTScreenScaling::GetScaledGeometry(0, 0, 1024, 768));
    panel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    setFixedSize(panel->size());
    Inner->setParent(panel);
    Inner->move((panel->width() - Inner->width()) / 2, int(60 * scale));
    Inner->show();

    cTextDisplay* title =
        new cTextDisplay(Title, cTouchScreenFontManager::Instance()->GetFontStyle(TS_FONT_HEADING), panel);
    title->setObjectName(QStringLiteral("mTitle"));
    title->SetAlignment(Qt::AlignCenter);
    title->setGeometry(int(panel->width() / 2 - 200 * scale), int(30 * scale), int(400 * scale), int(30 * scale));

    mBackButton = new cSwitchWidget(panel);
    mBackButton->setObjectName(QStringLiteral("mBackButton"));
    SetSwitchStyleAndFonts(mBackButton, QStringLiteral("MOMENTARY_DEFAULT"));
    mBackButton->SetLabelText(tr("Back", "Button label"));
    mBackButton->setGeometry(int(panel->width() - 130 * scale), int(panel->height() - 90 * scale), int(75 * scale),
                             int(30 * scale));
    connect(mBackButton, &cSwitchWidget::Released, this, &QWidget::hide);
}

void cUnconnectedSubForm::hideEvent(QHideEvent* event)
{
    cFormBase::hideEvent(event);
    AboutToHideForm();
    emit FormHidden();
}
