#pragma once

#include "QZTCommon/ChannelStripKey.h"

#include <QMetaType>

// Channel strip keys cross threads in queued signals; every file that
// registers them, connects them or reads them from a variant must see the
// same declaration.
Q_DECLARE_METATYPE(sChannelStripKey)
