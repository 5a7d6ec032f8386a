#include "QZTQtGUIComponents/ProjectUIUtility.h"

#include "QZTCommon/ChannelTypeNames.h"
#include "QZTCommon/ColourContrast.h"
#include "QZTCommon/Discovery.h"
#include "QZTCommon/MixerConfigurationSettings.h"
#include "QZTCommon/QZTDefines.h"
#include "QZTCommon/ReridOdoDiscoveryObject.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioPointStripKeys.h"
#include "QZTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "TVNet/Core/Trace.h"

#include <QImage>

namespace
{
constexpr int MOST_STRIP_NUMBERS = cChannelManager::NUMBER_OF_INPUTS;

// Strip numbers 0 to 127 shown as 1 to 128; each type uses the first part.
struct sStripNumbers
{
    sStripNumbers()
    {
        for (int number = 0; number < MOST_STRIP_NUMBERS; ++number)
        {
            mValues[number] = UWORD(number);
            mTexts[number] = QString::number(number + 1);
        }
    }
    UWORD mValues[MOST_STRIP_NUMBERS];
    QString mTexts[MOST_STRIP_NUMBERS];
};

constexpr int MAINS = 6;

// The number sets: no strip, inputs, mixes of any one type, mains, FX returns
// (in stereo pairs), DCAs and MIDI strips.
constexpr int STRIP_COUNTS[] = {1,
                                cChannelManager::NUMBER_OF_INPUTS,
                                cChannelManager::NUMBER_OF_MIXES,
                                MAINS,
                                cChannelManager::NUMBER_OF_FX_RETURNS / 2,
                                cChannelManager::NUMBER_OF_DCAS,
                                cChannelManager::NUMBER_OF_MIDI_STRIPS};

int NumberSet(eChannelStripType type)
{
    switch (type)
    {
    case INPUT_CHANNEL:
        return 1;
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        return 2;
    case MAIN_CHANNEL:
        return 3;
    case FX_RETURN_CHANNEL:
        return 4;
    case DCA_CHANNEL:
        return 5;
    case MIDI_CHANNEL:
        return 6;
    default:
        return 0;
    }
}

// Lighter or darker copies of every state's up image.
void DeriveImages(cSwitchImages* images, cSwitchImages::eDisplayState display, float factor)
{
    if (images == nullptr)
    {
        TRACE_ERROR("No switch images to derive from");
        return;
    }
    for (UBYTE state = 0; state < images->GetNumberOfStates(); ++state)
    {
        QImage image = images->GetUpPixmap(state);
        for (int y = 0; y < image.height(); ++y)
        {
            for (int x = 0; x < image.width(); ++x)
            {
                const QColor colour = image.pixelColor(x, y);
                image.setPixelColor(x, y,
                                    QColor::fromRgbF(qMin(1.0, colour.redF() * factor),
                                                     qMin(1.0, colour.greenF() * factor),
                                                     qMin(1.0, colour.blueF() * factor), colour.alphaF()));
            }
        }
        images->SetPixmap(state, display, image);
    }
}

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
        return Key.mChannelStripTypeNumber < cChannelManager::NUMBER_OF_INPUTS;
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

const sRepresentedData* cProjectUIUtility::GetRepresentedData(eChannelStripType Type)
{
    static const sStripNumbers numbers;
    static const sRepresentedData sets[] = {
        {numbers.mValues, numbers.mTexts, STRIP_COUNTS[0]}, {numbers.mValues, numbers.mTexts, STRIP_COUNTS[1]},
        {numbers.mValues, numbers.mTexts, STRIP_COUNTS[2]}, {numbers.mValues, numbers.mTexts, STRIP_COUNTS[3]},
        {numbers.mValues, numbers.mTexts, STRIP_COUNTS[4]}, {numbers.mValues, numbers.mTexts, STRIP_COUNTS[5]},
        {numbers.mValues, numbers.mTexts, STRIP_COUNTS[6]}};
    return &sets[NumberSet(Type)];
}

void cProjectUIUtility::SetDownPixmapsFromUpPixmaps(cSwitchImages* Images, float Factor)
{
    DeriveImages(Images, cSwitchImages::DISPLAY_STATE_DOWN, Factor);
}

void cProjectUIUtility::SetDisabledPixmapsFromUpPixmaps(cSwitchImages* Images)
{
    DeriveImages(Images, cSwitchImages::DISPLAY_STATE_DISABLED, 0.5f);
}
