#include "QZTCommon/TouchScreen/QSnakeUtils.h"

#include "TVNet/Core/Trace.h"

#include <QCoreApplication>

namespace QSnakeUtils
{
namespace
{
QString Tr(const char* text)
{
    return QCoreApplication::translate("QSnakeUtils", text);
}
} // namespace

QString GetQSnakeLocationString(eQSnakeLocation location)
{
    switch (location)
    {
    case cQSnakeStatusManager::MIXRACK_QSNAKE:
        return Tr("RurOdaz");
    case cQSnakeStatusManager::MIXRACK_PORTB_1:
        return Tr("RurOdaz I/O Port 1");
    case cQSnakeStatusManager::MIXRACK_PORTB_2:
        return Tr("RurOdaz I/O Port 2");
    case cQSnakeStatusManager::MIXRACK_PORTB_3:
        return Tr("RurOdaz I/O Port 3");
    case cQSnakeStatusManager::SURFACE_QSNAKE:
        return Tr("Surface");
    case cQSnakeStatusManager::SURFACE_PORTB_1:
        return Tr("Surface I/O Port 4");
    case cQSnakeStatusManager::SURFACE_PORTB_2:
        return Tr("Surface I/O Port 5");
    }
    TRACE_ERROR("Invalid QSnake Location");
    return Tr("Unknown");
}

QString GetQSnakeDeviceString(eQSnakeLocation location, eQSnakeDevice device)
{
    // Pairs 1 and 3 carry the numbers of the two expander ports they feed on
    // the rack and the surface; elsewhere every pair has its own number.
    static const char* const RACK_FIRST[] = {"EX 1/2 Primary", "EX 1/2 Secondary"};
    static const char* const SURFACE_FIRST[] = {"EX 5/6 Primary", "EX 5/6 Secondary"};
    static const char* const OTHER_FIRST[] = {"EX 1 Primary", "EX 1 Secondary"};
    static const char* const RACK_THIRD[] = {"EX 3/4 Primary", "EX 3/4 Secondary"};
    static const char* const OTHER_THIRD[] = {"EX 3 Primary", "EX 3 Secondary"};
    static const char* const SHARED[] = {"EX 2 Primary", "EX 2 Secondary", nullptr,    nullptr,
                                         "EX 4 Primary", "EX 4 Secondary", "EX Hub 1", "EX Hub 2"};
    const int id = int(device);
    if (id < 0 || id >= cQSnakeStatusManager::NUMBER_OF_DEVICES)
    {
        TRACE_ERROR("Invalid QSnake Port");
        return Tr("Unknown");
    }
    if (id < 2)
    {
        const char* const* names = location == cQSnakeStatusManager::MIXRACK_QSNAKE   ? RACK_FIRST
                                   : location == cQSnakeStatusManager::SURFACE_QSNAKE ? SURFACE_FIRST
                                                                                      : OTHER_FIRST;
        return Tr(names[id]);
    }
    if (id == 4 || id == 5)
    {
        return Tr((location == cQSnakeStatusManager::MIXRACK_QSNAKE ? RACK_THIRD : OTHER_THIRD)[id - 4]);
    }
    return Tr(SHARED[id - 2]);
}

QString GetQSnakePortDescription(eQSnakeLocation location, eQSnakeDevice device)
{
    return QStringLiteral("%1 %2").arg(GetQSnakeLocationString(location), GetQSnakeDeviceString(location, device));
}

QString GetEXUnitTypeString(cQSnakeStatusManager::eAudioRackProductType type)
{
    switch (type)
    {
    case cQSnakeStatusManager::EX32:
        return Tr("EX32");
    case cQSnakeStatusManager::EX168:
        return Tr("EX168");
    case cQSnakeStatusManager::EX164:
        return Tr("EX164-W");
    case cQSnakeStatusManager::HX4816:
        return Tr("HX4816");
    case cQSnakeStatusManager::EX012:
        return Tr("EX012");
    default:
        return Tr("Unknown");
    }
}

QString GetQSnakeCardDescription(UBYTE cardCode)
{
    switch (cardCode)
    {
    case 0:
        return Tr("Not Fitted");
    case 1:
        return Tr("Q-AIN");
    case 2:
        return Tr("Q-AOUT");
    case 3:
        return Tr("Q-DIN");
    case 4:
        return Tr("Q-DOUT");
    case 6:
        return Tr("Vantor Line Out");
    case 7:
        return Tr("Vantor Mic Pre");
    case 9:
    case 13:
        return Tr("EX168 IO");
    case 10:
    case 17:
        return Tr("EX164-W IO");
    case 11:
    case 16:
        return Tr("HX4816 IO");
    case 12:
    case 15:
        return Tr("EX012 Out");
    default:
        return Tr("Card not recognised");
    }
}

UBYTE GetIOPortNumberForQSnakeLocation(eQSnakeLocation location)
{
    switch (location)
    {
    case cQSnakeStatusManager::MIXRACK_PORTB_1:
        return 0;
    case cQSnakeStatusManager::MIXRACK_PORTB_2:
        return 1;
    case cQSnakeStatusManager::MIXRACK_PORTB_3:
        return 2;
    case cQSnakeStatusManager::SURFACE_PORTB_1:
        return 3;
    case cQSnakeStatusManager::SURFACE_PORTB_2:
        return 4;
    default:
        TRACE_ERROR("EX Port is not on an I/O Port");
        return 0;
    }
}
} // namespace QSnakeUtils
