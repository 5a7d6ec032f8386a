#include "QZTQtGUIComponents/QZTListboxWidget.h"

cQZTListboxWidget::cQZTListboxWidget(cControlData::ControlFlags Flags, QWidget* parent) : cListboxWidget(Flags, parent)
{
}
