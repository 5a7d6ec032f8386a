#include "TouchScreen/Core/HistogramManager.h"

cHistogramManager::cHistogramManager()
{
    setObjectName(QStringLiteral("HistogramManager"));
}

void cHistogramManager::NewMixerConfiguration(bool) {}

void cHistogramManager::NewInputConfiguration() {}
