#pragma once

#include "QtGUIComponents/Widgets/AbstractListItem.h"

#include <QString>

// A list row that is just its text.
class cTextListItem : public cAbstractListItem
{
public:
    explicit cTextListItem(QObject* parent, const QString& text = QString()) : cAbstractListItem(parent), mText(text) {}

    QString GetDescription() const override { return mText; }

private:
    QString mText;
};
