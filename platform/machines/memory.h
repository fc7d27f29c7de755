// Working memory for lists built and thrown away in one piece (the report store, the file
// picker's entries): a fixed budget handed out front to back, released back to a mark.
#pragma once

#include <cstddef>

namespace platform {

using MemoryMark = std::size_t;

// Blocks are aligned for any object; nullptr when the budget cannot hold the block.
void* Allocate(std::size_t bytes);
std::size_t LargestFreeBlock();
MemoryMark Mark();
void Release(MemoryMark mark);  // frees every block allocated after the mark

// The budget starts at kDefaultMemoryBudget; tests may set it small. Setting it frees everything.
constexpr std::size_t kDefaultMemoryBudget = 400 * 1024;
void SetMemoryBudget(std::size_t bytes);

}  // namespace platform
