#pragma once

class QWidget;

// Window activation for popups and on-screen keyboards, which need the
// keyboard focus the moment they open.
class cXcbHelper
{
public:
    static void ActivateWindow(QWidget* Widget);
};
