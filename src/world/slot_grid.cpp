#include "world/slot_grid.h"

namespace {

int CellOf(double coordinate) {
  if (!(coordinate >= 0.0)) return 0;  // also a NaN
  if (coordinate >= static_cast<double>(kGridColumns * kGridCellSize)) return kGridColumns - 1;
  // Not negative here, so the unsigned division is the same and a plain shift.
  return static_cast<int>(static_cast<unsigned>(coordinate) / kGridCellSize);
}

[[gnu::always_inline]] inline SlotGridRange RangeOf(double left, double top, double right, double bottom) {
  SlotGridRange range;
  range.firstColumn = static_cast<std::int16_t>(CellOf(left));
  range.lastColumn = static_cast<std::int16_t>(CellOf(right));
  range.firstRow = static_cast<std::int16_t>(CellOf(top));
  range.lastRow = static_cast<std::int16_t>(CellOf(bottom));
  return range;
}

bool SameRange(const SlotGridRange& first, const SlotGridRange& second) {
  return first.firstColumn == second.firstColumn && first.lastColumn == second.lastColumn &&
         first.firstRow == second.firstRow && first.lastRow == second.lastRow;
}

void MarkRange(SlotGrid& grid, int slot, const SlotGridRange& range, bool present) {
  const std::uint64_t bit = std::uint64_t{1} << (slot % 64);
  const int word = slot / 64;
  for (int row = range.firstRow; row <= range.lastRow; ++row) {
    for (int column = range.firstColumn; column <= range.lastColumn; ++column) {
      const int index = row * kGridColumns + column;
      std::uint64_t& cell = grid.cells[index][word];
      cell = present ? (cell | bit) : (cell & ~bit);
      const auto wordBit = static_cast<std::uint16_t>(1u << word);
      grid.usedWords[index] = cell != 0 ? (grid.usedWords[index] | wordBit) : (grid.usedWords[index] & ~wordBit);
    }
  }
}

bool ValidSlot(int slot) { return slot >= 0 && slot < kGridSlots; }

}  // namespace

void ClearSlotGrid(SlotGrid& grid) {
  // Only the cells some slot was entered in: the grid is megabytes, mostly never written, and
  // clearing all of it would touch every page of it at every stage start.
  for (int slot = 0; slot < kGridSlots; ++slot) RemoveFromSlotGrid(grid, slot);
}

void PlaceInSlotGrid(SlotGrid& grid, int slot, double left, double top, double right, double bottom) {
  if (!ValidSlot(slot)) return;
  const SlotGridRange range = RangeOf(left, top, right, bottom);
  SlotGridRange& placed = grid.ranges[slot];
  if (SameRange(range, placed)) return;
  MarkRange(grid, slot, placed, false);
  MarkRange(grid, slot, range, true);
  placed = range;
}

void RemoveFromSlotGrid(SlotGrid& grid, int slot) {
  if (!ValidSlot(slot) || grid.ranges[slot].lastColumn < 0) return;
  MarkRange(grid, slot, grid.ranges[slot], false);
  grid.ranges[slot] = SlotGridRange{};
}

int SlotsNearBox(const SlotGrid& grid, double left, double top, double right, double bottom, int* slots,
                 const int* active) {
  const SlotGridRange range = RangeOf(left, top, right, bottom);
  // Not cleared first: a word is written by the first cell that has slots in it and ORed after.
  std::uint64_t near[kGridSlotWords];
  unsigned nearWords = 0;  // bit w: near[w] has been written
  for (int row = range.firstRow; row <= range.lastRow; ++row) {
    for (int column = range.firstColumn; column <= range.lastColumn; ++column) {
      const int index = row * kGridColumns + column;
      const std::uint64_t* cell = grid.cells[index];
      const unsigned used = grid.usedWords[index];
      for (unsigned fresh = used & ~nearWords; fresh != 0; fresh &= fresh - 1) {
        const int word = __builtin_ctz(fresh);
        near[word] = cell[word];
      }
      for (unsigned seen = used & nearWords; seen != 0; seen &= seen - 1) {
        const int word = __builtin_ctz(seen);
        near[word] |= cell[word];
      }
      nearWords |= used;
    }
  }
  // Only the words some cell wrote, in ascending order, so the slots come out ascending.
  int count = 0;
  for (unsigned words = nearWords; words != 0; words &= words - 1) {
    const int word = __builtin_ctz(words);
    for (std::uint64_t bits = near[word]; bits != 0; bits &= bits - 1) {
      const int slot = word * 64 + __builtin_ctzll(bits);
      if (active == nullptr || active[slot] == 1) slots[count++] = slot;
    }
  }
  return count;
}
