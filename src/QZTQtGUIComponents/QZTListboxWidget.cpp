#include "QZTQtGUIComponents/QZTListboxWidget.h"

cQZTListboxWidget::cQZTListboxWidget(cControlData::ControlFlags, QWidget* parent) : cListboxWidget(parent) {}
