#pragma once

#include "TVNet/Core/NetObject.h"

#include <QObject>

// The touch screen's part in a show recall: it is told that one is pending,
// grants it once the user interface has let go, and is told of its end.
class cShowRecallActivationClient : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr const char* OBJECT_NAME = "Show Recall Activation Client";
    static constexpr const char* MANAGER_NAME = "Show Recall Activation Manager";
    static constexpr UWORD PENDING_PARAMETER = PARAMETER_BASE + 0;
    static constexpr UWORD NOT_ACTIVE_PARAMETER = PARAMETER_BASE + 1;

    explicit cShowRecallActivationClient(QObject* parent = nullptr);
    ~cShowRecallActivationClient() override;

    void EntrypointMessage(cTVNetMessage& message) override;

    void CreateAssignments(const char* prefix);
    // The grant; any thread.
    void ShowRecallActivationReady();

signals:
    void ShowRecallPending();
    void ShowRecallComplete();

private:
    bool mPendingSeen = false;
};
