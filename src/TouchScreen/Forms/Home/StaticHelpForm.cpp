#include "TouchScreen/Forms/Home/StaticHelpForm.h"

#include "QtGUIComponents/Widgets/StyledPanel.h"

#include <QHBoxLayout>

cStaticHelpForm::cStaticHelpForm(const QString&, const QString& HelpKey, const cControlData& ControlData,
                                 QWidget* parent)
    : cFormBase(ControlData, parent), mMainLayout(new QHBoxLayout(this)), mPanel(new cStyledPanel(this)),
      mPanelLayout(new QHBoxLayout(mPanel))
{
    SetHelpKey(HelpKey);
    setObjectName(QStringLiteral("cStaticHelpForm"));
    resize(790, 510);
    setWindowTitle(QString());
    mMainLayout->setObjectName(QStringLiteral("mMainLayout"));
    mMainLayout->setSpacing(5);
    mMainLayout->setContentsMargins(0, 0, 0, 0);
    mPanel->setObjectName(QStringLiteral("mPanel"));
    mPanelLayout->setObjectName(QStringLiteral("horizontalLayout"));
    mPanelLayout->setSpacing(5);
    mPanelLayout->setContentsMargins(10, 10, 10, 10);
    mMainLayout->addWidget(mPanel);
    mPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
}
