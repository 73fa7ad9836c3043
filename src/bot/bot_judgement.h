// How far off the human profile judges what it sees: the point it aims at, and each bullet's place
// and speed. The errors come from the bot's own random numbers; the expert judges everything
// exactly, and for it these change nothing.
#pragma once

#include "bot/bot_aim.h"

// A new error for the point aimed at, drawn with each new decision on a step.
void JudgeAimAnew();

// The facing toward the point as the bot judges it (bot_aim's AimAt, off by the aim error).
Aim JudgedAimAt(double x, double y);

// A bullet as the bot judges it, when its hands will next act: its place carried on along its
// course for the frames its decision takes to reach the keys, then off by a little, and its step
// off by a share.
struct JudgedBullet {
  double x = 0.0;
  double y = 0.0;
  double stepX = 0.0;
  double stepY = 0.0;
};
JudgedBullet JudgeBullet(double x, double y, double stepX, double stepY, int framesAhead);
