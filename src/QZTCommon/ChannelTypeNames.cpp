#include "QZTCommon/ChannelTypeNames.h"

#include "TVNet/Core/Trace.h"

#include <QCoreApplication>

namespace
{
enum ePrefix
{
    PREFIX_NONE,
    PREFIX_MONO,
    PREFIX_STEREO,
};

struct sTypeNames
{
    const char* mFullName;
    ePrefix mFullPrefix;
    const char* mShortName;
    bool mShortPrefix;
    eLCDBacklightColours mDefaultColour;
};

// Strip types 1 to 16; 9 is no strip type.
constexpr sTypeNames TYPE_NAMES[] = {
    {"Input", PREFIX_NONE, "Ip", false, LCD_BACKLIGHT_GREEN},
    {"Group", PREFIX_MONO, "Grp", false, LCD_BACKLIGHT_BLUE},
    {"Group", PREFIX_STEREO, "Grp", true, LCD_BACKLIGHT_BLUE},
    {"Aux", PREFIX_MONO, "Aux", false, LCD_BACKLIGHT_CYAN},
    {"Aux", PREFIX_STEREO, "Aux", true, LCD_BACKLIGHT_CYAN},
    {"FX Send", PREFIX_MONO, "FX", false, LCD_BACKLIGHT_CYAN},
    {"FX Send", PREFIX_STEREO, "FX", true, LCD_BACKLIGHT_CYAN},
    {"Main", PREFIX_NONE, "Main", false, LCD_BACKLIGHT_YELLOW},
    {nullptr, PREFIX_NONE, nullptr, false, LCD_BACKLIGHT_NO_COLOUR},
    {"Matrix", PREFIX_MONO, "Mtx", false, LCD_BACKLIGHT_PURPLE},
    {"Matrix", PREFIX_STEREO, "Mtx", true, LCD_BACKLIGHT_PURPLE},
    {"FX Return", PREFIX_NONE, "FXRet", false, LCD_BACKLIGHT_GREEN},
    {"DCA", PREFIX_NONE, "DCA", false, LCD_BACKLIGHT_RED},
    {"Wedge", PREFIX_MONO, "PAFL", false, LCD_BACKLIGHT_RED},
    {"IEM", PREFIX_STEREO, "PAFL", false, LCD_BACKLIGHT_RED},
    {"MIDI", PREFIX_NONE, "MIDI", false, LCD_BACKLIGHT_WHITE},
};

const sTypeNames* Find(eChannelStripType type)
{
    const ULONG index = ULONG(type) - 1;
    if (index >= sizeof(TYPE_NAMES) / sizeof(TYPE_NAMES[0]) || TYPE_NAMES[index].mFullName == nullptr)
    {
        return nullptr;
    }
    return &TYPE_NAMES[index];
}

// The main names of a mode, null where the default "Main n" stays.
const char* const* MainNames(eMainMixMode mode)
{
    static const char* const PAIR[cChannelTypeNames::NUMBER_OF_MAINS] = {"L", "R", nullptr, nullptr, nullptr, nullptr};
    static const char* const MSUM[cChannelTypeNames::NUMBER_OF_MAINS] = {"L", "R", "Msum", nullptr, nullptr, nullptr};
    static const char* const M[cChannelTypeNames::NUMBER_OF_MAINS] = {"L", "R", "M", nullptr, nullptr, nullptr};
    static const char* const C[cChannelTypeNames::NUMBER_OF_MAINS] = {"L", "R", "C", nullptr, nullptr, nullptr};
    static const char* const SURROUND[cChannelTypeNames::NUMBER_OF_MAINS] = {"L", "R", "C", "LFE", "sL", "sR"};
    switch (mode)
    {
    case MAIN_MIX_MODE_LR:
        return PAIR;
    case MAIN_MIX_MODE_LR_MSUM:
        return MSUM;
    case MAIN_MIX_MODE_LR_M:
        return M;
    case MAIN_MIX_MODE_LCR:
    case MAIN_MIX_MODE_LCR_PLUS:
        return C;
    case MAIN_MIX_MODE_5P1:
        return SURROUND;
    default:
        return nullptr;
    }
}

QString MainText(const sMixerConfigurationSettings& mixer, UBYTE main, bool typeText, const char* trace)
{
    if (main >= cChannelTypeNames::NUMBER_OF_MAINS)
    {
        TRACE_ERROR(trace, int(main));
        return QStringLiteral("Unknown Main");
    }
    const char* const* names = MainNames(mixer.mMainMixMode);
    const char* name = names != nullptr ? names[main] : nullptr;
    // Ganged mains share one strip, so its type text names the pair.
    if (typeText && name != nullptr && mixer.mMainsStereo && (main < 2 || main > 3))
    {
        name = main < 2 ? "LR" : "sLR";
    }
    if (name == nullptr)
    {
        return QStringLiteral("Main %1").arg(main + 1);
    }
    return QStringLiteral("Main (%1)").arg(QLatin1String(name));
}
} // namespace

QString cChannelTypeNames::Tr(const char* text)
{
    return QCoreApplication::translate("Channel Types", text);
}

QString cChannelTypeNames::FullName(eChannelStripType type, bool prefix)
{
    const sTypeNames* names = Find(type);
    if (names == nullptr)
    {
        return Tr("Unused");
    }
    if (!prefix || names->mFullPrefix == PREFIX_NONE)
    {
        return Tr(names->mFullName);
    }
    return QCoreApplication::translate("cUIArgumentOrderTr", "%1 %2", "%1:Stereo prefix, %2:Channel type")
        .arg(names->mFullPrefix == PREFIX_MONO ? FullMonoPrefix() : FullStereoPrefix(), Tr(names->mFullName));
}

QString cChannelTypeNames::FullMonoPrefix()
{
    return Tr("Mono");
}

QString cChannelTypeNames::FullStereoPrefix()
{
    return Tr("Stereo");
}

QString cChannelTypeNames::ShortName(eChannelStripType type, bool stereoPrefix)
{
    const sTypeNames* names = Find(type);
    if (names == nullptr)
    {
        return Tr("");
    }
    if (!stereoPrefix || !names->mShortPrefix)
    {
        return Tr(names->mShortName);
    }
    return QCoreApplication::translate("cUIArgumentOrderTr", "%1%2", "%1:Short stereo prefix, %2:Short channel type")
        .arg(ShortStereoPrefix(), Tr(names->mShortName));
}

QString cChannelTypeNames::ShortStereoPrefix()
{
    return Tr("St");
}

QString cChannelTypeNames::StereoSideSuffix(bool stereo, bool left, bool leadingSpace)
{
    if (!stereo)
    {
        return QString();
    }
    const QString side = left ? QCoreApplication::translate("cUICommonTr", "Left", "Channel name suffix")
                              : QCoreApplication::translate("cUICommonTr", "Right", "Channel name suffix");
    return leadingSpace ? QLatin1Char(' ') + side : side;
}

QString cChannelTypeNames::StereoSideShortSuffix(bool stereo, bool left)
{
    if (!stereo)
    {
        return QString();
    }
    return left ? QCoreApplication::translate("cUICommonTr", "L", "Channel name suffix")
                : QCoreApplication::translate("cUICommonTr", "R", "Channel name suffix");
}

eLCDBacklightColours cChannelTypeNames::DefaultColour(eChannelStripType type)
{
    const sTypeNames* names = Find(type);
    return names != nullptr ? names->mDefaultColour : LCD_BACKLIGHT_NO_COLOUR;
}

QString cChannelTypeNames::MainAudioDescription(const sMixerConfigurationSettings& mixer, UBYTE main)
{
    return MainText(mixer, main, false, "GetMainChannelAudioDescription out of range: %d");
}

QString cChannelTypeNames::MainTypeDescription(const sMixerConfigurationSettings& mixer, UBYTE main)
{
    return MainText(mixer, main, true, "GetMainChannelTypeDescription out of range: %d");
}
