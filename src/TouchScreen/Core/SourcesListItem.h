#pragma once

#include "QtGUIComponents/Widgets/TextListItem.h"

// The source groups the processing and patching forms' source pickers offer.
enum eSourceSelection : int
{
    SOURCE_SELECTION_UNASSIGNED = 0,
    SOURCE_SELECTION_SURFACE_SOCKETS = 1,
    SOURCE_SELECTION_SURFACE_EX = 2,
    SOURCE_SELECTION_SURFACE_IO_PORT_4 = 3,
    SOURCE_SELECTION_SURFACE_IO_PORT_5 = 4,
    SOURCE_SELECTION_RACK_SOCKETS = 5,
    SOURCE_SELECTION_RACK_EX_12 = 6,
    SOURCE_SELECTION_RACK_EX_34 = 7,
    SOURCE_SELECTION_RACK_IO_PORT_1 = 8,
    SOURCE_SELECTION_RACK_IO_PORT_2 = 9,
    SOURCE_SELECTION_RACK_IO_PORT_3 = 10,
    SOURCE_SELECTION_RACK_FX = 11,
    SOURCE_SELECTION_ZAREL = 12,
    SOURCE_SELECTION_MAIN_GIGAVNX = 13,
};

// One source group in a source picker, named for the user.
class cSourcesListItem : public cTextListItem
{
public:
    cSourcesListItem(eSourceSelection selection, QObject* parent);

    eSourceSelection GetSourceSelection() const { return mSelection; }
    // The translated name of a group; empty for a value outside the list.
    static QString GetName(eSourceSelection selection);

private:
    const eSourceSelection mSelection;
};
