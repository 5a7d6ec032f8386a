#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class cColouredWidget;
class cLayeredWidgetLayout;
class cTextDisplay;

// The touch screen's on-screen help. It keeps the help path (the tags that
// describe what is on screen now) and, while help is on, shows the help for
// those tags on the help layer of the screen's layout. Popups may push
// groups of tags that stand in for the path until they are popped. The
// viewer widget itself is never shown: it only owns what it puts on the
// layout.
// Not finished: help bubbles read from the help file, with their pointers,
// the help version and the help-authoring mode come with the widget kit's
// help; until then one panel names the tags of the help path, and pressing
// it away turns help off as pressing away the last bubble does.
class cHelpViewer : public QWidget
{
    Q_OBJECT

public:
    static constexpr int HELP_LAYER = 15;

    cHelpViewer(cLayeredWidgetLayout* Layout, QWidget* parent);
    ~cHelpViewer() override;

    void SetHelpPath(QStringList Path);
    void Show();
    void Hide();
    void PushOverrideHelpTagGroup(const QStringList& Group);
    // Replaces the top group; nothing with an empty stack.
    void SetCurrentOverrideHelpTagGroup(const QStringList& Group);
    void PopOverrideHelpTagGroup();

    bool IsHelpShown() const { return mHelpShown; }
    const QStringList& GetCurrentHelpPath() const { return mCurrentHelpPath; }
    int GetOverrideHelpTagGroupCount() const { return mOverrideHelpTagGroups.size(); }
    // Null while help is off.
    QWidget* GetHelpPanel() const;

signals:
    void AllHelpTurnedOff();

private slots:
    void HelpPanelPressed();

private:
    void ShowHelpPanel();
    void RemoveHelpPanel();

    bool mHelpShown = false;
    QPointer<cLayeredWidgetLayout> mLayout;
    QStringList mCurrentHelpPath;
    QList<QStringList> mOverrideHelpTagGroups;
    // The layout makes it a child of its own widget, so it is deleted here.
    QPointer<cColouredWidget> mPanel;
    cTextDisplay* mPanelText = nullptr;
};
