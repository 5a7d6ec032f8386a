#include "QZTEditor/EditorQmlResources.h"

#include <QtGlobal>

void cEditorQmlResources::Initialise()
{
    static bool initialised = false;
    if (!initialised)
    {
        Q_INIT_RESOURCE(QZTEditorQml);
        initialised = true;
    }
}
