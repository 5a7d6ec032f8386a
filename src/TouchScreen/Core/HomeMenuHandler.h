#pragma once

#include "Common/Qt/TraceEvent.h"
#include "TouchScreen/Core/EventLogSources.h"
#include "TouchScreen/Core/MenuHandlerBase.h"

class cEventLogAggregator;

// Serves the home page: the no-selection splash on a processing screen, the
// home screen elsewhere, where recent events reach its system information
// panel; made at construction.
class cHomeMenuHandler : public cMenuHandlerBase
{
    Q_OBJECT

public:
    explicit cHomeMenuHandler(cMenuHandlerParent* Parent);
    ~cHomeMenuHandler() override;

    cFormHolder* GetCurrentForm() override { return GetFormHolder(); }
    void ResetStateToDefault() override {}
    // Null on a processing screen.
    cEventLogAggregator* GetEventLogAggregator() const { return mEventLogAggregator; }

    Q_INVOKABLE void EventOccurred(sTraceEvent Event, eEventLogSources Source);
    Q_INVOKABLE void PriorEventsOccurred(QList<sTraceEvent> Events, bool EndOfRecentHistory, eEventLogSources Source);

private:
    void CreateHomeForm();

    cEventLogAggregator* mEventLogAggregator = nullptr;
};
