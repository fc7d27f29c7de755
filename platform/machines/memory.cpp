/*
 * A bump allocator over one static arena: Allocate hands out aligned blocks front to back, Mark
 * records the current fill, and Release rolls the fill back to it, freeing every later block in
 * one step.
 */
#include "platform/machines/memory.h"

#include <cstdint>
#include <memory>

namespace platform {
namespace {

constexpr std::size_t kAlignment = alignof(std::max_align_t);

struct Arena {
  std::unique_ptr<std::max_align_t[]> storage;
  std::size_t size = 0;
  std::size_t used = 0;
};

// Gives the arena fresh, empty storage of the given size.
void Reserve(Arena& arena, std::size_t bytes) {
  // One extra element covers a remainder, so a size that is not a multiple of the element still
  // fits: 100 bytes with 16-byte elements gives 7.
  arena.storage.reset(new std::max_align_t[bytes / sizeof(std::max_align_t) + 1]);
  arena.size = bytes;
  arena.used = 0;
}

Arena& TheArena() {
  // Built on first use with the default budget.
  static Arena arena = [] {
    Arena fresh;
    Reserve(fresh, kDefaultMemoryBudget);
    return fresh;
  }();
  return arena;
}

std::size_t RoundUp(std::size_t bytes) { return (bytes + kAlignment - 1) / kAlignment * kAlignment; }

}  // namespace

void* Allocate(std::size_t bytes) {
  Arena& arena = TheArena();
  // A request for zero bytes still takes one aligned unit so that each call returns a distinct
  // block; with 16-byte alignment, 1 becomes 16 and 17 becomes 32.
  const std::size_t rounded = RoundUp(bytes == 0 ? 1 : bytes);
  if (rounded > arena.size - arena.used) return nullptr;
  void* block = reinterpret_cast<uint8_t*>(arena.storage.get()) + arena.used;
  arena.used += rounded;
  return block;
}

std::size_t LargestFreeBlock() {
  const Arena& arena = TheArena();
  return arena.size - arena.used;
}

MemoryMark Mark() { return TheArena().used; }

void Release(MemoryMark mark) {
  Arena& arena = TheArena();
  // A mark beyond the current fill changes nothing.
  if (mark < arena.used) arena.used = mark;
}

void SetMemoryBudget(std::size_t bytes) { Reserve(TheArena(), bytes); }

}  // namespace platform
