#pragma once

#include <cstdint>

// The benchmark program counts every allocation made between these calls.
void StartAllocationCount();
std::uint64_t StopAllocationCount();
