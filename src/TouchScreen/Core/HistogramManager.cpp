#include "TouchScreen/Core/HistogramManager.h"

#include "QZTCommon/Discovery.h"
#include "QZTCommon/MeteringUtility.h"
#include "QZTCommon/ReridOdoDiscoveryObject.h"
#include "QZTCommon/TouchScreen/UIManagers/Channel.h"
#include "QtGUIComponents/Widgets/HistogramDriverQObject.h"
#include "QtGUIComponents/Widgets/HistogramWidget.h"
#include "TVNet/Core/Trace.h"
#include "TouchScreen/Core/GUIMeteringUtility.h"

#include <algorithm>
#include <cstdio>

namespace
{
// The intermediate objects' bypass parameters.
constexpr UWORD COMP_BYPASS = 0x1007;
constexpr UWORD GATE_BYPASS = 0x1009;
constexpr size_t NAME_SIZE = 128;

const cReridOdoDiscoveryObject* RackDiscovery()
{
    const cDiscovery* discovery = cDiscovery::Instance();
    return discovery != nullptr ? discovery->GetReridOdoDiscoveryObject() : nullptr;
}

// The rack object's name with the rack's prefix.
void RackObjectPath(char* Path, size_t Size, const char* Format, int Number)
{
    char name[NAME_SIZE];
    std::snprintf(name, sizeof(name), Format, Number);
    const cReridOdoDiscoveryObject* rack = RackDiscovery();
    const char* prefix = rack != nullptr && rack->GetUnitPrefix() != nullptr ? rack->GetUnitPrefix() : "";
    std::snprintf(Path, Size, "%s%s", prefix, name);
}

template <size_t N> void DeleteAll(std::array<cHistogramDriverQObject*, N>& Histograms)
{
    for (cHistogramDriverQObject*& histogram : Histograms)
    {
        delete histogram;
        histogram = nullptr;
    }
}

cHistogramDriverQObject* Create(QObject* Parent, const char* Format, int Number)
{
    char name[NAME_SIZE];
    std::snprintf(name, sizeof(name), Format, Number);
    return new cHistogramDriverQObject(Parent, name, cHistogramManager::HISTORY_LENGTH);
}

template <size_t N> cHistogramDriverQObject* At(const std::array<cHistogramDriverQObject*, N>& Histograms, int Index)
{
    return Index >= 0 && Index < int(N) ? Histograms[size_t(Index)] : nullptr;
}
} // namespace

cHistogramManager::cHistogramManager()
{
    setObjectName(QStringLiteral("HistogramManager"));
    CreateInputHistograms();
    CreateMixOutputHistograms();
    connect(this, &cHistogramManager::InputConfigurationChanged, this, &cHistogramManager::CreateInputHistograms);
    connect(this, &cHistogramManager::MixerConfigurationChanged, this, &cHistogramManager::CreateMixOutputHistograms);
}

void cHistogramManager::NewMixerConfiguration(bool)
{
    emit MixerConfigurationChanged();
}

void cHistogramManager::NewInputConfiguration()
{
    emit InputConfigurationChanged();
}

void cHistogramManager::CreateInputHistograms()
{
    DeleteAll(mInputComp);
    DeleteAll(mInputGate);
    for (int n = 1; n <= NUMBER_OF_INPUTS; ++n)
    {
        mInputComp[size_t(n - 1)] = Create(this, "Input %d Comp GR Histogram Meter", n);
        mInputGate[size_t(n - 1)] = Create(this, "Input %d Gate GR Histogram Meter", n);
    }
    const cReridOdoDiscoveryObject* rack = RackDiscovery();
    char path[NAME_SIZE];
    for (int input = 0; input < NUMBER_OF_INPUTS; ++input)
    {
        // The right leg of a stereo pair has no dynamics of its own.
        if (input % 2 == 1 && rack != nullptr &&
            rack->GetInputConfiguration().mIPStereoConfigurationData.IsStereo(input / 2))
        {
            continue;
        }
        mInputComp[size_t(input)]->LinkMeteringParameter(
            cGUIMeteringUtility::METERING_REPEATER,
            cMeteringUtility::GetParamPoint(METER_TYPE_INPUT_COMPRESSOR_GAIN_REDUCTION, UBYTE(input)), 0);
        mInputGate[size_t(input)]->LinkMeteringParameter(
            cGUIMeteringUtility::METERING_REPEATER,
            cMeteringUtility::GetParamPoint(METER_TYPE_INPUT_GATE_GAIN_REDUCTION, UBYTE(input)), 0);
        RackObjectPath(path, sizeof(path), "Compressor, Input Channel %02d - Intermediate", input + 1);
        mInputComp[size_t(input)]->LinkBypassParameter(path, COMP_BYPASS, 0);
        RackObjectPath(path, sizeof(path), "Gate, Input Channel %02d - Intermediate", input + 1);
        mInputGate[size_t(input)]->LinkBypassParameter(path, GATE_BYPASS, 0);
    }
}

void cHistogramManager::CreateMixOutputHistograms()
{
    DeleteAll(mMixComp);
    for (int n = 1; n <= NUMBER_OF_MIXES; ++n)
    {
        mMixComp[size_t(n - 1)] = Create(this, "Mix %d Comp GR Histogram Meter", n);
    }
    const cReridOdoDiscoveryObject* rack = RackDiscovery();
    if (rack == nullptr)
    {
        return;
    }
    const sMixerConfigurationSettings& mixer = rack->GetMixerConfiguration();
    char name[NAME_SIZE];
    int bus = 0;
    // Walks the buses in the configuration's order; a stereo bus is linked on its first leg.
    auto link = [&]() { LinkMixOutputHistogram(UBYTE(std::min(bus, 255)), name, sizeof(name)); };
    auto walk = [&](int count, int width, bool linked)
    {
        for (int i = 0; i < count; ++i, bus += width)
        {
            if (linked)
            {
                link();
            }
        }
    };
    walk(mixer.mNumberOfMonoGroups, 1, true);
    walk(mixer.mNumberOfStereoGroups, 2, true);
    walk(mixer.mNumberOfMonoFXSends, 1, false);
    walk(mixer.mNumberOfMonoAuxes, 1, true);
    walk(mixer.mNumberOfStereoFXSends, 2, false);
    walk(mixer.mNumberOfStereoAuxes, 2, true);
    for (int main = 0; main < mixer.GetNumberOfMainMixChannels(); ++main, ++bus)
    {
        if (mixer.IsMainChannelStripNumberValid(UBYTE(main)))
        {
            link();
        }
    }
    walk(mixer.mNumberOfPAFL, 2, false);
    walk(mixer.mNumberOfMonoMatrices, 1, true);
    walk(mixer.mNumberOfStereoMatrices, 2, true);
}

void cHistogramManager::LinkMixOutputHistogram(UBYTE Bus, char* NameBuffer, size_t NameBufferSize)
{
    if (Bus >= NUMBER_OF_MIXES)
    {
        TRACE_ERROR("Mix bus %d beyond the last mix", Bus);
        return;
    }
    if (mMixComp[Bus] == nullptr)
    {
        return;
    }
    mMixComp[Bus]->LinkMeteringParameter(cGUIMeteringUtility::METERING_REPEATER,
                                         cMeteringUtility::GetParamPoint(METER_TYPE_MIX_COMPRESSOR_GAIN_REDUCTION, Bus),
                                         0);
    RackObjectPath(NameBuffer, NameBufferSize, "Compressor, Mix Channel %02d - Intermediate", Bus + 1);
    mMixComp[Bus]->LinkBypassParameter(NameBuffer, COMP_BYPASS, 0);
}

cHistogramDriverQObject* cHistogramManager::GetInputCompHistogram(int Input) const
{
    return At(mInputComp, Input);
}

cHistogramDriverQObject* cHistogramManager::GetInputGateHistogram(int Input) const
{
    return At(mInputGate, Input);
}

cHistogramDriverQObject* cHistogramManager::GetMixCompHistogram(int Mix) const
{
    return At(mMixComp, Mix);
}

cHistogramDriverQObject* cHistogramManager::GetCompHistogram(const cChannel* Channel) const
{
    if (Channel == nullptr)
    {
        return nullptr;
    }
    if (Channel->IsInput())
    {
        return GetInputCompHistogram(Channel->GetChannelNumber());
    }
    // An empty mix slot has no compressor, whatever its processing flag says.
    if (Channel->IsMixOutput() && Channel->IsValid() && Channel->HasComp())
    {
        return GetMixCompHistogram(Channel->GetChannelNumber());
    }
    return nullptr;
}

cHistogramDriverQObject* cHistogramManager::GetGateHistogram(const cChannel* Channel) const
{
    return Channel != nullptr && Channel->IsInput() ? GetInputGateHistogram(Channel->GetChannelNumber()) : nullptr;
}

void cHistogramManager::ConnectCompWidget(cHistogramWidget* Widget, const cChannel* Previous,
                                          const cChannel* Current) const
{
    if (Widget == nullptr)
    {
        return;
    }
    Detach(Widget, GetCompHistogram(Previous));
    Attach(Widget, GetCompHistogram(Current));
}

void cHistogramManager::ConnectGateWidget(cHistogramWidget* Widget, const cChannel* Previous,
                                          const cChannel* Current) const
{
    if (Widget == nullptr)
    {
        return;
    }
    cHistogramDriverQObject* previous = GetGateHistogram(Previous);
    if (previous != nullptr)
    {
        Widget->SetConnected(false);
    }
    Detach(Widget, previous);
    Attach(Widget, GetGateHistogram(Current));
}

void cHistogramManager::Detach(cHistogramWidget* Widget, cHistogramDriverQObject* Histogram)
{
    if (Histogram == nullptr)
    {
        return;
    }
    QObject::disconnect(Histogram, &cHistogramDriverQObject::CacheUpdated, Widget, &cHistogramWidget::CacheUpdated);
    QObject::disconnect(Histogram, &cHistogramDriverQObject::EnabledChanged, Widget, &cHistogramWidget::EnabledChanged);
    QObject::disconnect(Histogram, &QObject::destroyed, Widget, nullptr);
    // The graph must not keep reading a history it no longer follows: the
    // next configuration change deletes it.
    Widget->SetHistory(nullptr);
}

void cHistogramManager::Attach(cHistogramWidget* Widget, cHistogramDriverQObject* Histogram)
{
    if (Histogram == nullptr)
    {
        return;
    }
    QObject::connect(Histogram, &cHistogramDriverQObject::CacheUpdated, Widget, &cHistogramWidget::CacheUpdated);
    QObject::connect(Histogram, &cHistogramDriverQObject::EnabledChanged, Widget, &cHistogramWidget::EnabledChanged);
    Widget->SetHistory(Histogram->GetHistory());
    Widget->SetDisplayStateToggle(Histogram->IsHistogramEnabled());
    Widget->SetConnected(true);
    // A new configuration deletes the histories; the forms connect their
    // graphs again when they show a channel.
    QObject::connect(Histogram, &QObject::destroyed, Widget,
                     [Widget]()
                     {
                         Widget->SetHistory(nullptr);
                         Widget->SetConnected(false);
                     });
}
