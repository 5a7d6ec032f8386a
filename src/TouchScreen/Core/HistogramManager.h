#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <QObject>

#include <array>

class cHistogramDriverQObject;
class cHistogramWidget;

// Keeps a gain-reduction history for every input compressor, input gate and
// mix compressor for the whole run, so a graph shows the recent past the
// moment it opens. The histories are built again on a configuration change.
// Not finished: graphs are attached by history (AttachWidget) until the forms
// have channels to pick them by.
class cHistogramManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int NUMBER_OF_INPUTS = 128;
    static constexpr int NUMBER_OF_MIXES = 64;
    static constexpr UWORD HISTORY_LENGTH = 500;

    cHistogramManager();

    void NewMixerConfiguration(bool loading);
    void NewInputConfiguration();

    Q_INVOKABLE void CreateInputHistograms();
    Q_INVOKABLE void CreateMixOutputHistograms();
    void LinkMixOutputHistogram(UBYTE Bus, char* NameBuffer, size_t NameBufferSize);

    // Null outside the range.
    cHistogramDriverQObject* GetInputCompHistogram(int Input) const;
    cHistogramDriverQObject* GetInputGateHistogram(int Input) const;
    cHistogramDriverQObject* GetMixCompHistogram(int Mix) const;

    // Moves a graph from one history to another; either may be null.
    static void AttachWidget(cHistogramWidget* Widget, cHistogramDriverQObject* Previous,
                             cHistogramDriverQObject* Next);

signals:
    void InputConfigurationChanged();
    void MixerConfigurationChanged();

private:
    std::array<cHistogramDriverQObject*, NUMBER_OF_INPUTS> mInputComp{};
    std::array<cHistogramDriverQObject*, NUMBER_OF_INPUTS> mInputGate{};
    std::array<cHistogramDriverQObject*, NUMBER_OF_MIXES> mMixComp{};
};
