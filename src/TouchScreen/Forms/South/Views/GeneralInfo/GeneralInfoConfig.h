#pragma once

#include <QMap>
#include <QString>

// The general-information view of the bottom screen area.
// Not finished: only the fields it can show; the view's configuration object
// comes with the bottom screen area.
class cGeneralInfoConfig
{
public:
    // Field display names to field numbers.
    static const QMap<QString, int> mAvailableFieldsMap;
};
