#pragma once

#include "TouchScreen/Core/UILayer.h"

#include <QRect>

class QWidget;

// Anything popups, keyboards and overlays can be shown on: its local
// (form-area) layers and the global (whole-screen) layers. An implementer
// must also be a QWidget.
class cLayeredParent
{
public:
    virtual ~cLayeredParent() = default;

    virtual void AddToLocalLayer(QWidget* Widget, QRect Location, eUILayer Layer, bool Blocking) = 0;
    virtual void RemoveFromLocalLayer(QWidget* Widget) = 0;
    virtual void AddToGlobalLayer(QWidget* Widget, QRect Location, eUILayer Layer, bool Blocking) = 0;
    virtual void RemoveFromGlobalLayer(QWidget* Widget) = 0;
};
