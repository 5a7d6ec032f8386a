#pragma once

#include <QObject>
#include <QString>

// Turns parameter words into texts on the GUI thread and emits them.
class cValueInterpreterQObject : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void Broadcast() = 0;

signals:
    void ValueTextChanged(QString ValueText);
    void UnitsTextChanged(QString UnitsText);
    void ValueChanged();
};
