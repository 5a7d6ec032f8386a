#pragma once

#include "QZTQtGUIComponents/TabLinkedObject.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

// A squishable widget that can be a tab's content; every form is one.
class cTabLinkedSquishableWidget : public cSquishableWidget, public cTabLinkedObject
{
    Q_OBJECT

public:
    using cSquishableWidget::cSquishableWidget;
};
