/*
 * Keeps, for each slot, a bit in every cell its box reaches, a per-cell mask of which 64-slot
 * words are non-zero, and the range the slot was last entered with. Placing moves a slot by
 * clearing its recorded range and marking the new one, removing clears that range and resets it to
 * empty, and clearing removes each slot in turn. Queries go through ForEachSlotNearBox, which
 * reads the cells and masks these calls keep up to date.
 */
#include "world/slot_grid.h"

namespace {

bool SameRange(const SlotGridRange& first, const SlotGridRange& second) {
  return first.firstColumn == second.firstColumn && first.lastColumn == second.lastColumn &&
         first.firstRow == second.firstRow && first.lastRow == second.lastRow;
}

void MarkRange(SlotGrid& grid, int slot, const SlotGridRange& range, bool present) {
  // A slot is one bit in one 64-bit word: slot 130 is bit 2 of word 2.
  const std::uint64_t bit = std::uint64_t{1} << (slot % 64);
  const int word = slot / 64;
  for (int row = range.firstRow; row <= range.lastRow; ++row) {
    for (int column = range.firstColumn; column <= range.lastColumn; ++column) {
      const int index = row * kGridColumns + column;
      std::uint64_t& cell = grid.cells[index][word];
      cell = present ? (cell | bit) : (cell & ~bit);
      const auto wordBit = static_cast<std::uint16_t>(1u << word);
      // The word's bit in usedWords follows the cell word itself, so a query never reads a word
      // that has become 0 and never misses one that has slots.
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
  const SlotGridRange range = CellsOfBox(left, top, right, bottom);
  SlotGridRange& placed = grid.ranges[slot];
  // An unchanged range leaves every cell as it is, so a block that has not crossed a cell edge
  // costs no writes.
  if (SameRange(range, placed)) return;
  // Cleared before the new range is marked, so cells in both ranges end up set; on the first
  // placement the range is the empty default and nothing is cleared.
  MarkRange(grid, slot, placed, false);
  MarkRange(grid, slot, range, true);
  placed = range;
}

void RemoveFromSlotGrid(SlotGrid& grid, int slot) {
  // A lastColumn below 0 is the empty range: the slot stands in no cell.
  if (!ValidSlot(slot) || grid.ranges[slot].lastColumn < 0) return;
  MarkRange(grid, slot, grid.ranges[slot], false);
  grid.ranges[slot] = SlotGridRange{};
}

int SlotsNearBox(const SlotGrid& grid, double left, double top, double right, double bottom, int* slots,
                 const int* active) {
  int count = 0;
  ForEachSlotNearBox(grid, left, top, right, bottom, [&](int slot) {
    // Without an active array every slot found is written; slots must hold up to kGridSlots of
    // them.
    if (active == nullptr || active[slot] == 1) slots[count++] = slot;
    return true;
  });
  return count;
}
