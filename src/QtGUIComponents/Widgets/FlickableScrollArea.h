#pragma once

#include <QScrollArea>

// A strip widget that sizes itself for the screen scaling, so the touch
// screen's scaling leaves it and its children alone.
// Not finished: only the class, so that the scaling can tell it apart.
class cFlickableScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit cFlickableScrollArea(QWidget* parent = nullptr);
};
