#include "QtGUIComponents/Widgets/StripDragSourcesFrame.h"

cStripDragSourcesFrame::cStripDragSourcesFrame(QWidget* parent) : QFrame(parent) {}
