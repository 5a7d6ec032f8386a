#pragma once

// Measures one action tick of the rack with metering switched on and the
// meter blocks and RTA records published to 1 and to 10 subscribers: building
// the blocks and records, delivering them, and the whole engine tick, with
// time, bytes and allocations per tick. Needs a QCoreApplication; true when
// every run finished.
bool RunMeteringBenchmark();
