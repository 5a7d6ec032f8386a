#include "QZTQtGUIComponents/ProjectUIUtility.h"

#include "QZTCommon/QZTDefines.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioPointDescriptions.h"
#include "QZTCommon/TouchScreen/UIManagers/Channel.h"
#include "QZTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "TVNet/Core/Trace.h"

#include <QImage>

const QColor& cProjectUIUtility::GetQColour(eLCDBacklightColours Colour)
{
    if (Colour < LCD_BACKLIGHT_RED || Colour > LCD_BACKLIGHT_WHITE)
    {
        return CHANNEL_COLOURS[LCD_BACKLIGHT_NO_COLOUR];
    }
    return CHANNEL_COLOURS[Colour];
}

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

const cChannelManager* Channels()
{
    const cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetChannelManager() : nullptr;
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
} // namespace

QString cProjectUIUtility::GetChannelTypeFullName(eChannelStripType Type, bool Prefix)
{
    return cAudioPointDescriptions::StripTypeFullName(Type, Prefix);
}

QString cProjectUIUtility::GetChannelTypeShortName(eChannelStripType Type, bool StereoPrefix)
{
    return cAudioPointDescriptions::StripTypeShortName(Type, StereoPrefix);
}

QString cProjectUIUtility::GetMainChannelTypeDescription(UBYTE Main)
{
    const cChannelManager* channels = Channels();
    return cAudioPointDescriptions::MainTypeDescription(
        channels != nullptr ? channels->GetMixerConfiguration() : sMixerConfigurationSettings(), Main);
}

bool cProjectUIUtility::IsChannelStripKeyInCurrentConfig(sChannelStripKey Key)
{
    const cChannelManager* channels = Channels();
    const cChannel* channel =
        channels != nullptr ? channels->GetChannel(Key.mChannelStripType, Key.mChannelStripTypeNumber) : nullptr;
    return channel != nullptr && channel->IsValid();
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
