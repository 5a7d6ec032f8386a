#pragma once

// Loads one program's object-network server from raw sockets in the same
// process, in a private network namespace (see TransportBenchmark.h):
// - a peer that writes 5 million small messages as fast as it can; every one
//   must arrive in order while resident memory stays bounded (the reading
//   side holds back past the router's high-water mark instead of buffering);
// - 1,000 connect, HELLO, BYE cycles; descriptors, threads and resident
//   memory must come back to where they were and the connection count to 0.

constexpr const char CONNECTION_LOAD_ARGUMENT[] = "--connection-load";

// Needs a QCoreApplication. True when every target was met.
bool RunConnectionLoadBenchmark();
