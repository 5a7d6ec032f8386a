#include "QZTQtGUIComponents/HelpViewer.h"

#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

namespace
{
// Over the top of the main area, where the first bubble of a page goes.
const QRect PANEL_GEOMETRY(212, 70, 600, 64);
const QColor PANEL_COLOUR(255, 236, 120, 240);
const QColor PANEL_TEXT_COLOUR(20, 20, 20);

QRect Scaled(const QRect& Rect)
{
    const double factor = cScreenScaling::GetScalingFactor();
    return QRect(int(Rect.x() * factor), int(Rect.y() * factor), int(Rect.width() * factor),
                 int(Rect.height() * factor));
}

sFontStyle PanelFontStyle()
{
    sFontStyle style = cTouchScreenFontManager::Instance()->GetFontStyle(TS_FONT_BODY);
    style.mColour = &PANEL_TEXT_COLOUR;
    return style;
}
} // namespace

cHelpViewer::cHelpViewer(cLayeredWidgetLayout* Layout, QWidget* parent) : QWidget(parent), mLayout(Layout)
{
    setObjectName(QStringLiteral("HelpViewer"));
    resize(cScreenScaling::DESIGN_SCREEN_WIDTH, cScreenScaling::DESIGN_SCREEN_HEIGHT);
    // A child of a shown dialog would otherwise cover it.
    hide();
}

cHelpViewer::~cHelpViewer()
{
    RemoveHelpPanel();
}

QWidget* cHelpViewer::GetHelpPanel() const
{
    return mPanel.data();
}

void cHelpViewer::SetHelpPath(QStringList Path)
{
    mCurrentHelpPath.clear();
    if (mOverrideHelpTagGroups.isEmpty())
    {
        for (const QString& tag : Path)
        {
            if (!tag.isEmpty())
            {
                mCurrentHelpPath.append(tag);
            }
        }
    }
    else
    {
        mCurrentHelpPath = mOverrideHelpTagGroups.last();
    }
    if (mHelpShown)
    {
        ShowHelpPanel();
    }
}

void cHelpViewer::Show()
{
    ShowHelpPanel();
    mHelpShown = true;
}

void cHelpViewer::Hide()
{
    mHelpShown = false;
    RemoveHelpPanel();
}

void cHelpViewer::PushOverrideHelpTagGroup(const QStringList& Group)
{
    mOverrideHelpTagGroups.append(Group);
}

void cHelpViewer::SetCurrentOverrideHelpTagGroup(const QStringList& Group)
{
    if (!mOverrideHelpTagGroups.isEmpty())
    {
        mOverrideHelpTagGroups.last() = Group;
    }
}

void cHelpViewer::PopOverrideHelpTagGroup()
{
    if (!mOverrideHelpTagGroups.isEmpty())
    {
        mOverrideHelpTagGroups.removeLast();
    }
}

void cHelpViewer::HelpPanelPressed()
{
    Hide();
    emit AllHelpTurnedOff();
}

void cHelpViewer::ShowHelpPanel()
{
    if (mLayout == nullptr)
    {
        return;
    }
    if (mPanel == nullptr)
    {
        mPanel = new cColouredWidget(this, PANEL_COLOUR);
        mPanel->setObjectName(QStringLiteral("HelpPanel"));
        mPanel->SetCornerRadius(int(10 * cScreenScaling::GetScalingFactor()),
                                int(3 * cScreenScaling::GetScalingFactor()));
        mPanel->SetRoundedCornerFlags(15);
        mPanel->SetMouseReportingEnabled(true);
        connect(mPanel, &cColouredWidget::Pressed, this, &cHelpViewer::HelpPanelPressed);
        mPanelText = new cTextDisplay(QString(), PanelFontStyle(), mPanel);
        mPanelText->setObjectName(QStringLiteral("HelpPanelText"));
        mPanelText->SetMargin(int(6 * cScreenScaling::GetScalingFactor()));
        mPanelText->setAttribute(Qt::WA_TransparentForMouseEvents);
        const QRect geometry = Scaled(PANEL_GEOMETRY);
        mPanelText->setGeometry(0, 0, geometry.width(), geometry.height());
        mLayout->AddToLayer({mPanel, geometry, HELP_LAYER, false});
    }
    mPanelText->SetText(QStringLiteral("Help: ") + mCurrentHelpPath.join(QStringLiteral(" / ")));
}

void cHelpViewer::RemoveHelpPanel()
{
    if (mPanel == nullptr)
    {
        return;
    }
    if (mLayout != nullptr)
    {
        mLayout->RemoveFromLayer(mPanel);
    }
    // Deferred: a press on the panel is what hides it.
    mPanel->deleteLater();
    mPanel = nullptr;
    mPanelText = nullptr;
}
