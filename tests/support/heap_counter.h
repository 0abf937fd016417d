#pragma once

// Counts the heap that a program has in use, through its own operator new and delete: add
// heap_counter.cpp to the sources of the one program that wants it.

namespace zorvik::testing {

// Counts the blocks taken from now on; blocks taken before are left out, also when they are
// freed while counting.
void startCountingHeap();
void stopCountingHeap();
// The most heap in use by the counted blocks since counting started, in bytes.
long heapPeak();

}  // namespace zorvik::testing
