#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// Something the on-screen help can describe: its help tag, the sub-tags of
// its parts, and the next help-linked object below it (for a form, its top
// help-linked popup or else its active child), so that help can walk from a
// page down to what the user is looking at.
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
    // Null at the bottom; an object that is not help-linked ends the walk too.
    virtual QObject* GetLinkedChild() const { return nullptr; }

private:
    QString mHelpKey;
    QStringList mHelpSubTags;
};
