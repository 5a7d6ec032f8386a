#include "TouchScreen/Forms/Pages/EastWestSettingsSceneList.h"

cEastWestSettingsSceneList::cEastWestSettingsSceneList(bool, bool, QRect Geometry, QString, const char* Name,
                                                       const cControlData& ControlData, QWidget* parent)
    : cPlaceholderPageForm(QString(), ControlData, parent)
{
    setObjectName(QString::fromLatin1(Name));
    setGeometry(Geometry);
}
