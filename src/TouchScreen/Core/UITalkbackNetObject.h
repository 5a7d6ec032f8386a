#pragma once

#include "TVNet/Core/NetObject.h"

#include <QObject>
#include <QString>
#include <array>

// Follows the surface's talk assign switch, to show the talkback assignment
// form on the settings screen's global layer while it is held, and the rack's
// talkback groups, to announce which groups talkback was activated on.
class cUITalkbackNetObject : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 14;
    static constexpr int NUMBER_OF_GROUPS = 12;
    static constexpr int NOTICE_TIME_MS = 2000;

    cUITalkbackNetObject(QObject* parent, const char* name);
    ~cUITalkbackNetObject() override;

    void EntrypointMessage(cTVNetMessage& message) override;

    void AddTalkbackAssignFormToGlobalLayer();
    void RemoveTalkbackAssignFormFromGlobalLayer();
    bool IsFormShown() const { return mFormShown; }
    // The notice for the groups (1 to 12) talkback was activated on.
    QString ActivationNotice(const QList<int>& groups, bool membersChanged) const;

signals:
    void AssignSwitchStateChangedSignal(UBYTE state);

private slots:
    void AssignSwitchStateChangedSlot(UBYTE state);

private:
    void CreateStaticAssignments();
    void Activated(const cTVNetMessage& message);

    // Dispatcher thread only.
    std::array<QString, NUMBER_OF_GROUPS> mGroupNames;
    // GUI thread only.
    bool mFormShown = false;
};
