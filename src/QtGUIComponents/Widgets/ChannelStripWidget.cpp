#include "QtGUIComponents/Widgets/ChannelStripWidget.h"

cChannelStripWidget::cChannelStripWidget(QWidget* parent) : QWidget(parent) {}
