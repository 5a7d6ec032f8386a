#pragma once

#include "TouchScreen/Core/FormBase.h"

// Asks before a scene recall or store goes ahead.
// Not finished: an empty hidden form; the confirmations come with the scenes
// screens.
class cSceneConfirmationPopupsForm : public cFormBase
{
    Q_OBJECT

public:
    cSceneConfirmationPopupsForm(const cControlData& ControlData, QWidget* parent);
};
