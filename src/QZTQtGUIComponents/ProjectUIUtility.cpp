#include "QZTQtGUIComponents/ProjectUIUtility.h"

#include "QZTCommon/ChannelTypeNames.h"
#include "QZTCommon/ColourContrast.h"
#include "QZTCommon/Discovery.h"
#include "QZTCommon/MixerConfigurationSettings.h"
#include "QZTCommon/QZTDefines.h"
#include "QZTCommon/ReridOdoDiscoveryObject.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioPointStripKeys.h"

namespace
{
constexpr UBYTE NUMBER_OF_INPUTS = 128;

sMixerConfigurationSettings RackMixerConfiguration()
{
    const cDiscovery* discovery = cDiscovery::Instance();
    const cReridOdoDiscoveryObject* rack = discovery != nullptr ? discovery->GetReridOdoDiscoveryObject() : nullptr;
    return rack != nullptr ? rack->GetMixerConfiguration() : sMixerConfigurationSettings();
}
} // namespace

const QColor& cProjectUIUtility::GetQColour(eLCDBacklightColours Colour)
{
    if (Colour < LCD_BACKLIGHT_RED || Colour > LCD_BACKLIGHT_WHITE)
    {
        return CHANNEL_COLOURS[LCD_BACKLIGHT_NO_COLOUR];
    }
    return CHANNEL_COLOURS[Colour];
}

QString cProjectUIUtility::GetChannelTypeFullName(eChannelStripType Type, bool Prefix)
{
    return cChannelTypeNames::FullName(Type, Prefix);
}

QString cProjectUIUtility::GetChannelTypeFullMonoPrefix()
{
    return cChannelTypeNames::FullMonoPrefix();
}

QString cProjectUIUtility::GetChannelTypeFullStereoPrefix()
{
    return cChannelTypeNames::FullStereoPrefix();
}

QString cProjectUIUtility::GetChannelTypeShortName(eChannelStripType Type, bool StereoPrefix)
{
    return cChannelTypeNames::ShortName(Type, StereoPrefix);
}

QString cProjectUIUtility::GetChannelTypeShortStereoPrefix()
{
    return cChannelTypeNames::ShortStereoPrefix();
}

QString cProjectUIUtility::GetStereoSideSuffix(bool Stereo, bool Left, bool LeadingSpace)
{
    return cChannelTypeNames::StereoSideSuffix(Stereo, Left, LeadingSpace);
}

QString cProjectUIUtility::GetStereoSideShortSuffix(bool Stereo, bool Left)
{
    return cChannelTypeNames::StereoSideShortSuffix(Stereo, Left);
}

eLCDBacklightColours cProjectUIUtility::GetChannelStripDefaultColour(eChannelStripType Type)
{
    return cChannelTypeNames::DefaultColour(Type);
}

QString cProjectUIUtility::GetMainChannelAudioDescription(UBYTE Main)
{
    return cChannelTypeNames::MainAudioDescription(RackMixerConfiguration(), Main);
}

QString cProjectUIUtility::GetMainChannelTypeDescription(UBYTE Main)
{
    return cChannelTypeNames::MainTypeDescription(RackMixerConfiguration(), Main);
}

sChannelStripKey cProjectUIUtility::GetChannelStripKeyForAudioSource(sAudioSource Source)
{
    return cAudioPointStripKeys::ForSource(Source, RackMixerConfiguration());
}

sChannelStripKey cProjectUIUtility::GetChannelStripKeyForAudioTarget(sAudioTarget Target)
{
    return cAudioPointStripKeys::ForTarget(Target, RackMixerConfiguration());
}

bool cProjectUIUtility::IsChannelStripKeyInCurrentConfig(sChannelStripKey Key)
{
    const sMixerConfigurationSettings mixer = RackMixerConfiguration();
    switch (Key.mChannelStripType)
    {
    case NO_CHANNEL:
        return false;
    case INPUT_CHANNEL:
        return Key.mChannelStripTypeNumber < NUMBER_OF_INPUTS;
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        return mixer.DoesMixChannelExist(Key);
    case MAIN_CHANNEL:
        return mixer.IsMainChannelStripNumberValid(Key.mChannelStripTypeNumber);
    case STEREO_PAFL_CHANNEL:
        return Key.mChannelStripTypeNumber < mixer.mNumberOfPAFL;
    default:
        return true;
    }
}

double cProjectUIUtility::GetLuminancePartial(double Channel)
{
    return cColourContrast::LuminancePartial(Channel);
}

double cProjectUIUtility::GetLuminance(QColor Colour)
{
    return cColourContrast::Luminance(Colour);
}

double cProjectUIUtility::GetContrastRatio(QColor First, QColor Second)
{
    return cColourContrast::ContrastRatio(First, Second);
}
