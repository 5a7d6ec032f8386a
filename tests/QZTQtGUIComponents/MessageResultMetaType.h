#pragma once

#include "QZTCommon/QZTDefines.h"

#include <QMetaType>

// The keyboard tests read a form's result back out of a spy's QVariant; the
// type may be declared only once where their files are compiled together.
Q_DECLARE_METATYPE(eMessageResult)
