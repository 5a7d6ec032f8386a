#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <QObject>

#include <array>

class cChannel;
class cHistogramDriverQObject;
class cHistogramWidget;

// Keeps a gain-reduction history for every input compressor, input gate and
// mix compressor for the whole run, so a graph shows the recent past the
// moment it opens. The histories are built again on a configuration change.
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

    // Move a compressor or gate graph from the history of the channel shown
    // before to that of the channel shown now; either channel may be null.
    void ConnectCompWidget(cHistogramWidget* Widget, const cChannel* Previous, const cChannel* Current) const;
    void ConnectGateWidget(cHistogramWidget* Widget, const cChannel* Previous, const cChannel* Current) const;

    // Null for a channel without a compressor or gate history.
    cHistogramDriverQObject* GetCompHistogram(const cChannel* Channel) const;
    cHistogramDriverQObject* GetGateHistogram(const cChannel* Channel) const;

signals:
    void InputConfigurationChanged();
    void MixerConfigurationChanged();

private:
    static void Detach(cHistogramWidget* Widget, cHistogramDriverQObject* Histogram);
    static void Attach(cHistogramWidget* Widget, cHistogramDriverQObject* Histogram);

    std::array<cHistogramDriverQObject*, NUMBER_OF_INPUTS> mInputComp{};
    std::array<cHistogramDriverQObject*, NUMBER_OF_INPUTS> mInputGate{};
    std::array<cHistogramDriverQObject*, NUMBER_OF_MIXES> mMixComp{};
};
