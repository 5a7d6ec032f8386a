#pragma once

// Four threads report 10,000 events a second in all to the file event logger
// for 10 s, against a queued signal carrying the same record to an idle
// worker: time per report on the caller, the logger thread's busy share and
// flushes per second, against the targets of at most twice the plain post
// and under 10 % busy. Needs a QCoreApplication; true when every thread's
// events arrived in order.
bool RunEventLogBenchmark();
