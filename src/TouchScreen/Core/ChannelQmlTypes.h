#pragma once

// The registrations of the UI-side channel, kept apart from the other meta
// types: its header and the meter type header both define a meter point.
void RegisterChannelListModelMetaType();
void RegisterChannelQmlType();
