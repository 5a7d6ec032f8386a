#pragma once

#include <QWidget>

// Not finished: the base widget gives objects their names; writing the object
// maps of the GUI automation tool comes with the widget toolkit.
class cSquishableWidget : public QWidget
{
    Q_OBJECT

public:
    explicit cSquishableWidget(QWidget* parent = nullptr) : QWidget(parent) {}

    void setObjectName(const QString& Name) { QWidget::setObjectName(Name); }
};
