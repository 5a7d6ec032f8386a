#include "TouchScreen/Core/TitleToolbar.h"

#include "QZTQtGUIComponents/ProjectGraphicsFactory.h"

void cTitleToolbar::CreatePixmaps()
{
    SetBackgroundPixmap(
        QPixmap::fromImage(cProjectGraphicsFactory::Instance()->GetPixmap<cProjectGraphicsFactory::TabBackground>(
            size(), "INACTIVE_TITLE")));
}
