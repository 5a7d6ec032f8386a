#include "TouchScreen/Core/HomeMenuHandler.h"

#include "TouchScreen/Core/EventLogAggregator.h"
#include "TouchScreen/Core/FormHolder.h"
#include "TouchScreen/Forms/Pages/HomeScreen.h"
#include "TouchScreen/Forms/Pages/NoSelectionSplash.h"
#include "TouchScreen/Forms/Pages/SystemInfoPanel.h"

namespace
{
// A notification names the screen state that shows more about it; any other
// value points at the event log.
constexpr int LAST_SCREEN_STATE = 17;
constexpr eScreenState EVENT_LOG_SCREEN_STATE = eScreenState(2);
} // namespace

cHomeMenuHandler::cHomeMenuHandler(cMenuHandlerParent* Parent) : cMenuHandlerBase(Parent)
{
    CreateHomeForm();
    if (GetTouchScreenType() != PROCESSING_SCREEN)
    {
        mEventLogAggregator = new cEventLogAggregator("Home Screen");
        connect(
            mEventLogAggregator, &cEventLogAggregator::EventOccurredFromAggregator, this,
            [this](sTraceEvent Event, eEventLogSources Source, QString) { EventOccurred(Event, Source); },
            Qt::QueuedConnection);
        connect(
            mEventLogAggregator, &cEventLogAggregator::PriorEventsOccurredFromAggregator, this,
            [this](QList<sTraceEvent> Events, bool End, eEventLogSources Source, QString)
            { PriorEventsOccurred(Events, End, Source); },
            Qt::QueuedConnection);
        mEventLogAggregator->Link(false, false);
    }
}

cHomeMenuHandler::~cHomeMenuHandler()
{
    delete mEventLogAggregator;
}

void cHomeMenuHandler::CreateHomeForm()
{
    cFormBase* form = nullptr;
    if (GetTouchScreenType() == PROCESSING_SCREEN)
    {
        form = new cNoSelectionSplash(*this, nullptr);
    }
    else
    {
        form = new cHomeScreen(*this, nullptr);
    }
    CreateHolder(form, QSize(790, 600), "HomeFormHolder", true);
}

void cHomeMenuHandler::EventOccurred(sTraceEvent Event, eEventLogSources Source)
{
    const cHomeScreen* home = qobject_cast<const cHomeScreen*>(GetFormHolder()->GetForm());
    if (home == nullptr)
    {
        return;
    }
    cSystemInfoPanel* panel = home->GetSystemInfoPanel();
    switch (Event.mLevel)
    {
    case EventLogger::NOTIFICATION:
    {
        const bool named = Event.mValue >= 0 && Event.mValue <= LAST_SCREEN_STATE;
        panel->NotificationReported(Source, QString::fromLatin1(Event.mText),
                                    named ? eScreenState(Event.mValue) : EVENT_LOG_SCREEN_STATE);
        break;
    }
    case EventLogger::ERROR_EVENT:
    case EventLogger::EXPLICIT_ERROR_EVENT:
        panel->ErrorReported(Source);
        break;
    default:
        break;
    }
}

void cHomeMenuHandler::PriorEventsOccurred(QList<sTraceEvent> Events, bool, eEventLogSources Source)
{
    for (const sTraceEvent& event : qAsConst(Events))
    {
        EventOccurred(event, Source);
    }
}
