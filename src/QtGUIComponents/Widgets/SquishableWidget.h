#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <QWidget>

// The base of the touch widgets: a stable object name, and the flags the GUI
// automation tool's object maps read by property name.
class cSquishableWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool Squishable MEMBER mSquishable)
    Q_PROPERTY(bool SquishNominalParent MEMBER mSquishNominalParent)
    Q_PROPERTY(bool DynamicWidget MEMBER mDynamicWidget)
    Q_PROPERTY(QString DynamicBaseName MEMBER mDynamicBaseName)

public:
    explicit cSquishableWidget(QWidget* parent = nullptr, bool Squishable = true, bool SquishNominalParent = false);

    // Names a widget of a family made in a loop: base name and index.
    virtual void SetDynamicName(QString BaseName, UBYTE Index);
    // Drops one leading lower-case m or c, so member and class names can be
    // passed as written in the code.
    virtual void setObjectName(const QString& Name);

    bool IsSquishable() const { return mSquishable; }
    void SetSquishable(bool Squishable) { mSquishable = Squishable; }
    bool IsSquishNominalParent() const { return mSquishNominalParent; }
    void SetSquishNominalParent(bool NominalParent) { mSquishNominalParent = NominalParent; }
    bool IsDynamicWidget() const { return mDynamicWidget; }
    const QString& GetDynamicBaseName() const { return mDynamicBaseName; }

    static void ClearObjectNameIllegalChars(QString& Name);

private:
    bool mSquishable;
    bool mSquishNominalParent;
    bool mDynamicWidget = false;
    QString mDynamicBaseName;
};
