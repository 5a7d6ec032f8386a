#include "TouchScreen/Core/FormContextMenu.h"

cFormContextMenu::cFormContextMenu(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FormContextMenu"));
}

void cFormContextMenu::RequestOpen()
{
    if (!mOpen)
    {
        mOpen = true;
        emit Opened();
    }
}

void cFormContextMenu::ForceClose()
{
    if (mOpen)
    {
        mOpen = false;
        emit Closed();
    }
}
