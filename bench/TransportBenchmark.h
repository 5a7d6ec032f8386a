#pragma once

// Measures the object network between two processes on 127.0.0.1 against raw
// TCP carrying frames of the same size: the round trip of a parameter message,
// and one-way parameter messages per second against a raw stream written one
// frame at a time (the floor) and in 4 KiB writes (the ceiling). The far end
// is this program again, started with TRANSPORT_PEER_ARGUMENT. Both ends bind
// fixed ports, so the runs take place in a private network namespace.

constexpr const char TRANSPORT_PEER_ARGUMENT[] = "--transport-peer";

// Moves the process into a network namespace of its own with only loopback
// up, unless it already runs in one (tools/netns-run.sh); false where that is
// not allowed. Namespaces belong to threads, so call it before any starts.
bool EnterPrivateNetworkNamespace();

// Both need a QCoreApplication. True when every run finished.
bool RunTransportBenchmark();
int RunTransportPeer();
