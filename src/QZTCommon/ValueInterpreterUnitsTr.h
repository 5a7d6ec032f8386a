#pragma once

#include <QObject>

// Only its meta-object matters: it is the translation context of every unit
// text and special value text of the value formats.
class cValueInterpreterUnitsTr : public QObject
{
    Q_OBJECT
};
