#pragma once

#include "QZTQtGUIComponents/ToolbarWidget.h"

// A toolbar on the inactive title background.
class cTitleToolbar : public cToolbarWidget
{
    Q_OBJECT

public:
    using cToolbarWidget::cToolbarWidget;

protected:
    void CreatePixmaps() override;
};
