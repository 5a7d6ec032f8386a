#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// Links a widget to the help viewer by its help key and sub-tags.
// Not finished: only holds the key and the sub-tags; the help viewer comes later.
class cHelpLinkedObject
{
public:
    virtual ~cHelpLinkedObject() = default;

    void SetHelpKey(const QString& Key) { mHelpKey = Key; }
    const QString& GetHelpKey() const { return mHelpKey; }
    void SetHelpSubTags(const QStringList& SubTags) { mHelpSubTags = SubTags; }
    // The one tag replaces all sub-tags; an empty tag clears them.
    void SetHelpSubTags(const QString& Tag) { mHelpSubTags = Tag.isEmpty() ? QStringList() : QStringList{Tag}; }
    const QStringList& GetHelpSubTags() const { return mHelpSubTags; }
    virtual QObject* GetLinkedChild() const { return nullptr; }

private:
    QString mHelpKey;
    QStringList mHelpSubTags;
};
