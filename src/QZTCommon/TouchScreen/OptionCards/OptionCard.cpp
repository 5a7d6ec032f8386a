#include "QZTCommon/TouchScreen/OptionCards/OptionCard.h"

#include "QZTCommon/Discovery.h"
#include "QZTCommon/SurfaceDiscovery.h"
#include "TVNet/Core/Trace.h"

#include <QCoreApplication>
#include <QMutexLocker>

const char* const cOptionCard::NO_OPTION_CARD_NAME =
    QT_TRANSLATE_NOOP("I/O Port Card Status", "No I/O Port Card Fitted");
const char* const cOptionCard::ETHERSOUND_CARD_NAME = QT_TRANSLATE_NOOP("I/O Port Card Status", "Ethersound");
const char* const cOptionCard::VNX_CARD_NAME = QT_TRANSLATE_NOOP("I/O Port Card Status", "VNX");
const char* const cOptionCard::MADI_CARD_NAME = QT_TRANSLATE_NOOP("I/O Port Card Status", "MADI");
const char* const cOptionCard::MINI_MULTI_OUT_CARD_NAME = QT_TRANSLATE_NOOP("I/O Port Card Status", "KMO");
const char* const cOptionCard::DANTE_CARD_NAME = QT_TRANSLATE_NOOP("I/O Port Card Status", "Dante");
const char* const cOptionCard::WAVES_CARD_NAME = QT_TRANSLATE_NOOP("I/O Port Card Status", "Waves");
const char* const cOptionCard::GIGA_VNX_CARD_NAME = QT_TRANSLATE_NOOP("I/O Port Card Status", "gigaVNX");
const char* const cOptionCard::WAVES_3_CARD_NAME = QT_TRANSLATE_NOOP("I/O Port Card Status", "Waves V3");
const char* const cOptionCard::FIBRE_VNX_CARD_NAME = QT_TRANSLATE_NOOP("I/O Port Card Status", "fibreVNX");
const char* const cOptionCard::AES_XLR_ZERO_IN_FIVE_OUT_CARD_NAME =
    QT_TRANSLATE_NOOP("I/O Port Card Status", "AES XLR 10 Out");
const char* const cOptionCard::AES_XLR_ONE_IN_FOUR_OUT_CARD_NAME =
    QT_TRANSLATE_NOOP("I/O Port Card Status", "AES XLR 2 In 8 Out");
const char* const cOptionCard::AES_XLR_TWO_IN_THREE_OUT_CARD_NAME =
    QT_TRANSLATE_NOOP("I/O Port Card Status", "AES XLR 4 In 6 Out");
const char* const cOptionCard::AES_XLR_THREE_IN_TWO_OUT_CARD_NAME =
    QT_TRANSLATE_NOOP("I/O Port Card Status", "AES XLR 6 In 4 Out");
const char* const cOptionCard::MADI_MK2_CARD_NAME = QT_TRANSLATE_NOOP("I/O Port Card Status", "ultraMADI");
const char* const cOptionCard::EX_OPTION_CARD_NAME = QT_TRANSLATE_NOOP("I/O Port Card Status", "EX Link");
const char* const cOptionCard::DANTE_128_OPTION_CARD_NAME = QT_TRANSLATE_NOOP("I/O Port Card Status", "Dante 128x128");
const char* const cOptionCard::DANTE_64_OPTION_CARD_NAME = QT_TRANSLATE_NOOP("I/O Port Card Status", "Dante 64x64");

namespace
{
struct sOptionCardTypeInfo
{
    const char* const* mName;
    int mInputs;
    int mOutputs;
};

// Indexed by eOptionCardType.
const sOptionCardTypeInfo TYPE_TABLE[NUMBER_OF_OPTION_CARD_TYPES] = {
    {&cOptionCard::NO_OPTION_CARD_NAME, 0, 0},
    {&cOptionCard::ETHERSOUND_CARD_NAME, 64, 64},
    {&cOptionCard::VNX_CARD_NAME, 64, 64},
    {&cOptionCard::MADI_CARD_NAME, 64, 64},
    {&cOptionCard::MINI_MULTI_OUT_CARD_NAME, 64, 64},
    {&cOptionCard::DANTE_CARD_NAME, 64, 64},
    {&cOptionCard::WAVES_CARD_NAME, 64, 64},
    {&cOptionCard::GIGA_VNX_CARD_NAME, 128, 128},
    {&cOptionCard::WAVES_3_CARD_NAME, 128, 128},
    {&cOptionCard::FIBRE_VNX_CARD_NAME, 128, 128},
    {&cOptionCard::AES_XLR_ZERO_IN_FIVE_OUT_CARD_NAME, 0, 10},
    {&cOptionCard::AES_XLR_ONE_IN_FOUR_OUT_CARD_NAME, 2, 8},
    {&cOptionCard::AES_XLR_TWO_IN_THREE_OUT_CARD_NAME, 4, 6},
    {&cOptionCard::AES_XLR_THREE_IN_TWO_OUT_CARD_NAME, 6, 4},
    {&cOptionCard::MADI_MK2_CARD_NAME, 128, 128},
    {&cOptionCard::EX_OPTION_CARD_NAME, 128, 128},
    {&cOptionCard::DANTE_128_OPTION_CARD_NAME, 128, 128},
    {&cOptionCard::DANTE_64_OPTION_CARD_NAME, 64, 64},
};

// A card newer than this program may carry the most any card does.
constexpr int UNKNOWN_CARD_CHANNELS = 128;

const sOptionCardTypeInfo* TypeInfo(eOptionCardType type)
{
    return type >= 0 && type < NUMBER_OF_OPTION_CARD_TYPES ? &TYPE_TABLE[type] : nullptr;
}
} // namespace

cOptionCard::cOptionCard(eOptionCardType type, const char* name, UWORD numberOfParameters, bool addToScan)
    : QObject(nullptr), cNetObject(name, numberOfParameters, addToScan), mType(type)
{
}

cOptionCard::~cOptionCard()
{
    Unregister();
}

QString cOptionCard::GetOptionCardName(eOptionCardType type)
{
    const sOptionCardTypeInfo* info = TypeInfo(type);
    if (info == nullptr)
    {
        TRACE_ERROR("Invalid Option Card Type = %d", int(type));
        return QString();
    }
    return QCoreApplication::translate(TRANSLATION_CONTEXT, *info->mName);
}

int cOptionCard::GetMaximumSupportedInputChannels() const
{
    const sOptionCardTypeInfo* info = TypeInfo(mType);
    return info != nullptr ? info->mInputs : UNKNOWN_CARD_CHANNELS;
}

int cOptionCard::GetMaximumSupportedOutputChannels() const
{
    const sOptionCardTypeInfo* info = TypeInfo(mType);
    return info != nullptr ? info->mOutputs : UNKNOWN_CARD_CHANNELS;
}

QString cOptionCard::GetVersionString() const
{
    QMutexLocker lock(&mVersionMutex);
    return mVersion;
}

bool cOptionCard::IsAES() const
{
    return mType >= AES_XLR_ZERO_IN_FIVE_OUT_OPTION_CARD && mType <= AES_XLR_THREE_IN_TWO_OUT_OPTION_CARD;
}

bool cOptionCard::IsDante() const
{
    return mType == DANTE_OPTION_CARD || mType == DANTE_128_OPTION_CARD || mType == DANTE_64_OPTION_CARD;
}

bool cOptionCard::IsQSnake() const
{
    return mType == EX_OPTION_CARD;
}

QByteArray cOptionCard::GetUnitPrefix(UBYTE port)
{
    return QByteArray(port < FIRST_SURFACE_PORT ? cDiscovery::GetRackPrefix() : cSurfaceDiscovery::GetSurfacePrefix());
}

void cOptionCard::UpdateVersionString(QString Version)
{
    {
        QMutexLocker lock(&mVersionMutex);
        mVersion = std::move(Version);
    }
    emit VersionChanged();
}
