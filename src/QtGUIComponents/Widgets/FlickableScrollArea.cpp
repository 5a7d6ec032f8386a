#include "QtGUIComponents/Widgets/FlickableScrollArea.h"

cFlickableScrollArea::cFlickableScrollArea(QWidget* parent) : QScrollArea(parent) {}
