#pragma once

#include <QObject>

// Keeps the gain-reduction histograms the touch screen draws.
// Not finished: holds no histograms until the dynamics forms draw them, so a
// new configuration has nothing to rebuild.
class cHistogramManager : public QObject
{
    Q_OBJECT

public:
    cHistogramManager();

    void NewMixerConfiguration(bool loading);
    void NewInputConfiguration();
};
