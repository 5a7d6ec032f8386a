#include "QtGUIComponents/Widgets/QMLFactoryImageProvider.h"

#include "QZTQtGUIComponents/ProjectGraphicsFactory.h"
#include "TVNet/Core/Trace.h"

namespace
{
using cFactory = cProjectGraphicsFactory;
using tImageGetter = QImage (*)(const QSize& size, const QString& id);

// An id beginning with this is served at whatever size is asked, even none.
const QLatin1String ANY_SIZE_PREFIX("BI_");
const QLatin1String BUTTON_PREFIX("BUTTON_");
const QLatin1String METER_BACKGROUND_PREFIX("METER_BORDERED_BACKGROUND");
const QSize SLIDER_SIZE(40, 20);

QImage FilledImage(const QSize& size, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

template <class T> QImage Cached(const QSize& size, const QString& id)
{
    return cFactory::Instance()->GetCachedPixmap<T>(size, id);
}

QImage Slider(const QSize&, const QString& id)
{
    return Cached<cFactory::ListboxSlider>(SLIDER_SIZE, id);
}

QImage MeterBackground(const QSize& size, const QString& id)
{
    return Cached<cFactory::MeterBorderedBackground>(size, id.mid(METER_BACKGROUND_PREFIX.size()));
}

// The graphic EQ's RTA bars are plain colours; "INACTIVE" wins over "PEAK".
QImage GraphicEQRTA(const QSize& size, const QString& id)
{
    if (id.contains(QLatin1String("INACTIVE")))
    {
        return FilledImage(size, QColor(0, 0, 0, 0));
    }
    return FilledImage(size, id.contains(QLatin1String("PEAK")) ? QColor(255, 0, 0) : QColor(0, 255, 0));
}

QImage Button(const QSize& size, const QString& id)
{
    return Cached<cFactory::ButtonPixmap>(size, id.mid(BUTTON_PREFIX.size()));
}

QImage Fader(const QSize& size, const QString& id)
{
    if (id.contains(QLatin1String("KNOB")))
    {
        return Cached<cFactory::FaderKnob>(size, id);
    }
    if (id.contains(QLatin1String("BACKGROUND")))
    {
        return Cached<cFactory::FaderBackground>(size, id);
    }
    return QImage();
}

QImage ProgressBar(const QSize& size, const QString& id)
{
    if (id.contains(QLatin1String("BACKGROUND")))
    {
        return Cached<cFactory::ProgressBarBackground>(size, id);
    }
    return Cached<cFactory::ProgressBar>(size, id);
}

struct sImageFamily
{
    bool mContains; // else the id must begin with the text
    const char* mText;
    tImageGetter mGetter;
};

// Tested in order, the first match wins: families that share a beginning come
// longest first, and the meter families, found inside the id, before every
// later prefix.
const sImageFamily FAMILIES[] = {
    {false, "ICON", Cached<cFactory::Icon>},
    {false, "CELL_STEREO", Cached<cFactory::Cell>},
    {false, "CELL", Cached<cFactory::Cell>},
    {false, "SLIDER", Slider},
    {false, "METER_BORDERED_BACKGROUND", MeterBackground},
    {true, "GEQ_RTA", GraphicEQRTA},
    {true, "TINY_GR_METER", Cached<cFactory::MeterGradient>},
    {true, "TINY_GREY_GR_METER", Cached<cFactory::MeterGradient>},
    {true, "TINY_METER", Cached<cFactory::MeterGradient>},
    {true, "PEAK_HOLD_PEAK_BAND_METER", Cached<cFactory::MeterGradient>},
    {true, "PEAK_HOLD_METER", Cached<cFactory::MeterGradient>},
    {true, "GR_METER", Cached<cFactory::ScaledMeter>},
    {false, "METER_STYLE_", Cached<cFactory::ScaledMeter>},
    {false, "HISTOGRAM", Cached<cFactory::ScaledMeter>},
    {false, "GREY_HISTOGRAM", Cached<cFactory::ScaledMeter>},
    {false, "METER_STEREO_STYLE_", Cached<cFactory::ScaledStereoMeter>},
    {false, "METER_SCALE", Cached<cFactory::SeparateMeterScale>},
    {false, "BUTTON", Button},
    {false, "TAB", Cached<cFactory::TabBackground>},
    {false, "ROTARY_DIAL", Cached<cFactory::RotaryDial>},
    {false, "ROTARY", Cached<cFactory::Rotary>},
    {false, "VALUE", Cached<cFactory::ValueWidgetBase>},
    {false, "PANEL", Cached<cFactory::Panel>},
    {false, "PAN", Cached<cFactory::PanWidgetBase>},
    {false, "LIST_SELECTION_HANDLE", Cached<cFactory::ListSelectionWidgetHandle>},
    {false, "LIST_SELECTION", Cached<cFactory::ListSelectionWidgetBase>},
    {false, "LIST_ITEM", Cached<cFactory::ListboxItemBackground>},
    {false, "LIST_BOX_BACKGROUND", Cached<cFactory::ListboxBackground>},
    {false, "FX_BUTTON_LOGO_OFF", Cached<cFactory::Icon>},
    {false, "COPY_INDICATOR_ICON", Cached<cFactory::Icon>},
    {false, "PASTE_INDICATOR_ICON", Cached<cFactory::Icon>},
    {false, "RESET_INDICATOR_ICON", Cached<cFactory::Icon>},
    {false, "WHITE_LOCK", Cached<cFactory::Icon>},
    {false, "LISTEN_INDICATOR_ICON", Cached<cFactory::Icon>},
    {false, "FADER_STYLE_", Fader},
    {false, "EDITOR_ARROW", Cached<cFactory::EditorArrow>},
    {false, "GLOW_EFFECT", Cached<cFactory::SelectionGlow>},
    {false, "LED", Cached<cFactory::LED>},
    {false, "RADIO_BUTTON", Cached<cFactory::RadioButton>},
    {false, "PROGRESS_BAR", ProgressBar},
    {false, "PAGER_DOT", Cached<cFactory::FlickablePagerDot>},
};

bool Matches(const sImageFamily& family, const QString& id)
{
    const QLatin1String text(family.mText);
    return family.mContains ? id.contains(text) : id.startsWith(text);
}
} // namespace

cQMLFactoryImageProvider::cQMLFactoryImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image, QQmlImageProviderBase::ForceAsynchronousImageLoading)
{
}

QImage cQMLFactoryImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    QString key = id;
    if (key.startsWith(ANY_SIZE_PREFIX))
    {
        key.remove(0, ANY_SIZE_PREFIX.size());
    }
    else if (requestedSize.width() <= 0 || requestedSize.height() <= 0)
    {
        return QImage();
    }
    const QImage image = ImageForId(key, requestedSize);
    if (size != nullptr)
    {
        *size = image.size();
    }
    return image;
}

QImage cQMLFactoryImageProvider::ImageForId(const QString& id, const QSize& requestedSize)
{
    for (const sImageFamily& family : FAMILIES)
    {
        if (Matches(family, id))
        {
            return family.mGetter(requestedSize, id);
        }
    }
    TRACE_ERROR("Unhandled style in cQMLFactoryImageProvider: %s", id.toLocal8Bit().constData());
    return FilledImage(requestedSize, QColor(255, 0, 255, 255));
}
