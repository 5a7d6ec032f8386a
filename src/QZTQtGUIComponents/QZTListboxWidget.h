#pragma once

#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "TouchScreen/Core/ControlData.h"

// The program's list box.
class cQZTListboxWidget : public cListboxWidget
{
    Q_OBJECT

public:
    explicit cQZTListboxWidget(cControlData::ControlFlags Flags, QWidget* parent = nullptr);
};
