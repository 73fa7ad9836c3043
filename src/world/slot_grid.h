// A grid over the map that tells which pool slots lie near a box. Each slot is entered in every
// cell its box reaches; a query returns the slots of the cells the query box reaches, each once,
// in ascending slot order, so that a loop over them meets boxes in the same order as a loop over
// the whole pool. It may return slots whose boxes do not touch the query box: callers still make
// the exact box test. Positions outside the map fall into the border cells.
#pragma once

#include <cstdint>

// One cell per map tile: a trooper's box and its step reach a few cells, and in a crowd each cell
// lists few others: fewer boxes are met for nothing than with cells of 64 pixels.
constexpr int kGridCellSize = 32;
constexpr int kGridColumns = 240;  // 7680 pixels: the map's 240 cells of 32 pixels
constexpr int kGridSlots = 1000;
constexpr int kGridSlotWords = (kGridSlots + 63) / 64;
static_assert(kGridSlotWords <= 16, "a cell's used words are kept in 16 bits");

struct SlotGridRange {
  std::int16_t firstColumn = 0;
  std::int16_t lastColumn = -1;  // an empty range: the slot is in no cell
  std::int16_t firstRow = 0;
  std::int16_t lastRow = -1;
};

struct SlotGrid {
  std::uint64_t cells[kGridColumns * kGridColumns][kGridSlotWords];
  std::uint16_t usedWords[kGridColumns * kGridColumns];  // bit w: cells[...][w] is not 0
  SlotGridRange ranges[kGridSlots];
};

// Takes every slot out of every cell. A grid starts empty when zero-initialised (a static one, or
// one made by `std::make_unique<SlotGrid>()`); only such a grid, used since, may be cleared.
void ClearSlotGrid(SlotGrid& grid);
// Enters the slot in the cells its box reaches, leaving the cells it was in before.
void PlaceInSlotGrid(SlotGrid& grid, int slot, double left, double top, double right, double bottom);
void RemoveFromSlotGrid(SlotGrid& grid, int slot);
// Writes the slots in the cells the box reaches into slots (room for kGridSlots), ascending,
// and returns how many there are. Given a pool's `active` array, only the slots it marks live (1)
// are written: a slot freed since it was entered may still stand in a cell.
int SlotsNearBox(const SlotGrid& grid, double left, double top, double right, double bottom, int* slots,
                 const int* active = nullptr);

// The column or row of a coordinate; beyond the map, the border's.
inline int CellOfCoordinate(double coordinate) {
  if (!(coordinate >= 0.0)) return 0;  // also a NaN
  if (coordinate >= static_cast<double>(kGridColumns * kGridCellSize)) return kGridColumns - 1;
  // Not negative here, so the unsigned division is the same and a plain shift.
  return static_cast<int>(static_cast<unsigned>(coordinate) / kGridCellSize);
}

// The cells a box reaches into; boxes beyond the map reach into its border cells.
[[gnu::always_inline]] inline SlotGridRange CellsOfBox(double left, double top, double right, double bottom) {
  SlotGridRange range;
  range.firstColumn = static_cast<std::int16_t>(CellOfCoordinate(left));
  range.lastColumn = static_cast<std::int16_t>(CellOfCoordinate(right));
  range.firstRow = static_cast<std::int16_t>(CellOfCoordinate(top));
  range.lastRow = static_cast<std::int16_t>(CellOfCoordinate(bottom));
  return range;
}

// Calls visit(slot) for the slots in the cells the box reaches, each once, ascending, until it
// returns false. For a caller that stops at the first box it meets, or that would only walk the
// list SlotsNearBox writes.
template <typename Visit>
inline void ForEachSlotNearBox(const SlotGrid& grid, double left, double top, double right, double bottom,
                               Visit&& visit) {
  const SlotGridRange range = CellsOfBox(left, top, right, bottom);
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
  for (unsigned words = nearWords; words != 0; words &= words - 1) {
    const int word = __builtin_ctz(words);
    for (std::uint64_t bits = near[word]; bits != 0; bits &= bits - 1) {
      if (!visit(word * 64 + __builtin_ctzll(bits))) return;
    }
  }
}
