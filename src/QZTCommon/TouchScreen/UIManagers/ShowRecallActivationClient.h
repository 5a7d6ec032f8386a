#pragma once

#include "TVNet/Core/NetObject.h"

#include <QObject>

#include <atomic>

// The touch screen's part in a show recall: the rack announces a pending
// recall, the screen lets go of its forms and answers that it is ready, and
// the rack announces the end of the recall so the screen can rebuild.
class cShowRecallActivationClient : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr const char* OBJECT_NAME = "TouchScreen Show Recall Active Client";
    static constexpr const char* MANAGER_NAME_FORMAT = "%sShow Recall Activation Manager";
    static constexpr UWORD PENDING_PARAMETER = PARAMETER_BASE + 0;
    static constexpr UWORD COMPLETE_PARAMETER = PARAMETER_BASE + 1;
    static constexpr UWORD MANAGER_PENDING_PARAMETER = PARAMETER_BASE + 2;
    static constexpr UWORD MANAGER_COMPLETE_PARAMETER = PARAMETER_BASE + 4;

    explicit cShowRecallActivationClient(QObject* parent = nullptr);
    ~cShowRecallActivationClient() override;

    void EntrypointMessage(cTVNetMessage& message) override;

    // Links the manager of the rack with this object-name prefix.
    void CreateAssignments(const char* prefix);
    // As if the manager had announced a recall.
    void ShowRecallActivationPending();

signals:
    void ShowRecallPending();
    void ShowRecallComplete();

public slots:
    // The user interface has let go; the manager counts this screen ready.
    void ShowRecallActivationReady();

private:
    void RecallPendingChanged(bool Pending);

    // Written on the dispatcher thread or under the dispatcher lock.
    std::atomic<bool> mPending{false};
    std::atomic<bool> mAwaitingComplete{false};
};
