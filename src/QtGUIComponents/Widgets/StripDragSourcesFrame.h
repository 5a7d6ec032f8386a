#pragma once

#include <QFrame>

// A strip widget that sizes itself for the screen scaling, so the touch
// screen's scaling leaves it and its children alone.
// Not finished: only the class, so that the scaling can tell it apart.
class cStripDragSourcesFrame : public QFrame
{
    Q_OBJECT

public:
    explicit cStripDragSourcesFrame(QWidget* parent = nullptr);
};
