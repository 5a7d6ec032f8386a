#include "TouchScreen/Core/SourcesListItem.h"

#include <QCoreApplication>

#include <iterator>

namespace
{
const char* const NAMES[] = {
    QT_TRANSLATE_NOOP("cUICommonTr", "Unassigned"),
    QT_TRANSLATE_NOOP("cUICommonTr", "Surface Sockets"),
    QT_TRANSLATE_NOOP("cUICommonTr", "Surface EX 5/6"),
    QT_TRANSLATE_NOOP("cUICommonTr", "Surface I/O Port 4"),
    QT_TRANSLATE_NOOP("cUICommonTr", "Surface I/O Port 5"),
    QT_TRANSLATE_NOOP("cUICommonTr", "RurOdaz Sockets"),
    QT_TRANSLATE_NOOP("cUICommonTr", "RurOdaz EX 1/2"),
    QT_TRANSLATE_NOOP("cUICommonTr", "RurOdaz EX 3/4"),
    QT_TRANSLATE_NOOP("cUICommonTr", "RurOdaz I/O Port 1"),
    QT_TRANSLATE_NOOP("cUICommonTr", "RurOdaz I/O Port 2"),
    QT_TRANSLATE_NOOP("cUICommonTr", "RurOdaz I/O Port 3"),
    QT_TRANSLATE_NOOP("cUICommonTr", "Rack FX"),
    QT_TRANSLATE_NOOP("cUICommonTr", "Zarel"),
    QT_TRANSLATE_NOOP("cUICommonTr", "Main gigaVNX"),
};
} // namespace

cSourcesListItem::cSourcesListItem(eSourceSelection selection, QObject* parent)
    : cTextListItem(parent, GetName(selection)), mSelection(selection)
{
}

QString cSourcesListItem::GetName(eSourceSelection selection)
{
    if (selection < 0 || selection >= int(std::size(NAMES)))
    {
        return QString();
    }
    return QCoreApplication::translate("cUICommonTr", NAMES[selection], "Audio source/destination");
}
