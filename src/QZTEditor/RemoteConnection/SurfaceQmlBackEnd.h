#pragma once

#include <QObject>

// The back end of the on-screen control surface.
// Not finished: the on-screen surface has no controls yet, so the keyboard
// focus has nowhere to move on a tab.
class cSurfaceQmlBackEnd : public QObject
{
    Q_OBJECT

public:
    explicit cSurfaceQmlBackEnd(QObject* parent);

public slots:
    void tabPressed();
    void backTabPressed();
};
