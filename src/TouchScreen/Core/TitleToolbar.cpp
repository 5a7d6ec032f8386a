#include "TouchScreen/Core/TitleToolbar.h"

#include "QZTQtGUIComponents/ProjectGraphicsFactory.h"

void cTitleToolbar::CreatePixmaps()
{
    mBackgroundPixmap =
        QPixmap::fromImage(cProjectGraphicsFactory::Instance()->GetPixmap<cProjectGraphicsFactory::TabBackground>(
            size(), "INACTIVE_TITLE"));
}
