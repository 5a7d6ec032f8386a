#pragma once

#include "QtGUIComponents/Widgets/ImageWidget.h"

// Covers the touch screen while a show is recalled, so nothing can be
// touched while the forms are rebuilt.
class cShowRecallSplashScreen : public cImageWidget
{
    Q_OBJECT

public:
    explicit cShowRecallSplashScreen(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
