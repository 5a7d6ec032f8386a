#pragma once

#include "TouchScreen/Core/FormBase.h"

class cStyledPanel;
class QHBoxLayout;

// An empty help panel with a help key. The text it is given is not shown.
class cStaticHelpForm : public cFormBase
{
    Q_OBJECT

public:
    cStaticHelpForm(const QString& Text, const QString& HelpKey, const cControlData& ControlData, QWidget* parent);

private:
    QHBoxLayout* mMainLayout;
    cStyledPanel* mPanel;
    QHBoxLayout* mPanelLayout;
};
