#pragma once
// The memory a large piece of work freed, given back to the system. The allocator keeps what is freed
// for later allocations, and a piece of work of a million small values (a workbook's preview) leaves
// most of its pages with it: the program would stay hundreds of megabytes larger for the rest of its
// run. Called where such work has ended.

namespace runtime {

void GiveBackFreedMemory();

} // namespace runtime
