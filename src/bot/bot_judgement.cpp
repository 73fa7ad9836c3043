/*
 * Gives the human profile its errors of judgement: JudgeAimAnew draws an aim offset that
 * JudgedAimAt adds to the point before asking AimAt, and JudgeBullet carries a bullet ahead and
 * skews it. For any other profile, each returns the exact value.
 */
#include "bot/bot_judgement.h"

#include "bot/bot_profile.h"
#include "bot/bot_state.h"

void JudgeAimAnew() {
  if (bot.profile != BotProfile::Human) return;
  bot.aimError.x = BotRandomAround(bot.random, human::kAimError);
  bot.aimError.y = BotRandomAround(bot.random, human::kAimError);
}

Aim JudgedAimAt(double x, double y) {
  if (bot.profile != BotProfile::Human) return AimAt(x, y);
  return AimAt(x + bot.aimError.x, y + bot.aimError.y);
}

JudgedBullet JudgeBullet(double x, double y, double stepX, double stepY, int framesAhead) {
  JudgedBullet bullet{x, y, stepX, stepY};
  if (bot.profile != BotProfile::Human) return bullet;
  // With a draw of 0.05, a bullet stepping 2 pixels a frame is judged to step 2.1. Its place is
  // carried on at that judged step before the place error is added.
  const double speedShare = 1.0 + BotRandomAround(bot.random, human::kBulletSpeedError);
  bullet.stepX = stepX * speedShare;
  bullet.stepY = stepY * speedShare;
  bullet.x = x + bullet.stepX * framesAhead + BotRandomAround(bot.random, human::kBulletPlaceError);
  bullet.y = y + bullet.stepY * framesAhead + BotRandomAround(bot.random, human::kBulletPlaceError);
  return bullet;
}
