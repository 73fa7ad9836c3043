// The trace's count of live enemies by type: every type once, ascending, whatever its value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/frame_trace.h"
#include "app/state/pools.h"
#include "combat/enemy.h"

namespace {

TEST(FrameTraceTest, EnemyTypesAreCountedOnceEachInAscendingOrder) {
  struct Case {
    const char* name;
    std::vector<int> types;  // one live enemy per entry, in slot order
    const char* expected;
  };
  const Case cases[] = {
      {"none", {}, "\"enemyTypes\":{}"},
      {"the game's own", {105, 1, 101, 1, 102}, "\"enemyTypes\":{\"1\":2,\"101\":1,\"102\":1,\"105\":1}"},
      {"beyond every table", {300, -5, 1, 70000, -5, 0}, "\"enemyTypes\":{\"-5\":2,\"0\":1,\"1\":1,\"300\":1,\"70000\":1}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearAllPools();
    int slot = 0;
    for (const int type : c.types) {
      enemies.type[slot] = type;
      MarkSlotClaimed(PoolKind::Enemy, slot);
      slot += 1;
    }
    // A freed slot is not counted.
    enemies.type[slot] = 1;
    MarkSlotClaimed(PoolKind::Enemy, slot);
    FreeSlot(PoolKind::Enemy, slot);
    const std::string line = FormatTraceLine(1);
    EXPECT_NE(line.find(c.expected), std::string::npos) << line;
  }
  ClearAllPools();
}

}  // namespace
