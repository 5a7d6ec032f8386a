#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <QObject>

class cMenuHandlerBase;
class QWidget;

// Turns a widget's signal into a form-change request of a menu handler.
// A child of the widget, so it goes with it.
class cChangeMenuLayerWrapper : public QObject
{
    Q_OBJECT

public:
    cChangeMenuLayerWrapper(QWidget* Widget, const char* Signal, UBYTE Index, cMenuHandlerBase* Handler);

    void Disconnect();

public slots:
    void ChangeLayerNow();

private:
    QWidget* mWidget;
    UBYTE mIndex;
    cMenuHandlerBase* mHandler;
};
