#pragma once

#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "TouchScreen/Core/ControlData.h"

// The program's list box.
// Not finished: the control flags are not used until the list can take the
// external controller.
class cQZTListboxWidget : public cListboxWidget
{
    Q_OBJECT

public:
    explicit cQZTListboxWidget(cControlData::ControlFlags Flags, QWidget* parent = nullptr);
};
