// A journey through the game in a real window: keys pressed until the trace or a picture of the
// window shows what they should, each step a failure that says what did not happen.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "real_window_session.h"
#include "support/json.h"

namespace real_window {

// The game on its way through the journey: keys pressed until something shows, and waits on the
// trace and on pictures of the window. Each returns a failure that says what did not happen.
class Journey {
 public:
  explicit Journey(WindowedGame& game) : game_(game) {}

  // Holds `key` until `shows` holds, then lets go; the game has read both the press and the
  // release before this returns. `word` is the key's name in the game's input record.
  ::testing::AssertionResult Press(const std::string& key, const std::string& word, const std::function<bool()>& shows,
                                   const std::string& expected) {
    if (!game_.KeyDown(key, word)) return ::testing::AssertionFailure() << key << " never reached the game" << Said();
    const bool shown = shows();
    if (!game_.KeyUp(key, word)) return ::testing::AssertionFailure() << key << " was never released in the game";
    return shown ? ::testing::AssertionSuccess()
                 : ::testing::AssertionFailure() << key << " gave no " << expected << Said();
  }

  // Waits until the game's latest frame in its trace passes `test`.
  bool Traced(const std::function<bool(const JsonValue&)>& test) const {
    return game_.WaitForTrace([&](const std::string& line) { return test(ParseJson(line)); });
  }
  std::function<bool()> TraceShows(std::function<bool(const JsonValue&)> test) const {
    return [this, test] { return Traced(test); };
  }
  std::function<bool()> ScreenIs(const std::string& screen) const {
    return TraceShows([screen](const JsonValue& frame) { return frame["screen"].text == screen; });
  }
  std::function<bool()> MenuAt(int id, int row) const {
    return TraceShows([=](const JsonValue& frame) {
      return frame.Has("menu") && frame["menu"]["id"].Int() == id && frame["menu"]["row"].Int() == row;
    });
  }

  // Waits until a picture of the window passes `test`; it stays in the test folder as <name>.ppm.
  std::function<bool()> PictureShows(const std::string& name, std::function<bool(const Picture&)> test,
                                     Picture* seen = nullptr) const {
    return [=, this] { return game_.WaitForPicture(name, test, seen); };
  }
  ::testing::AssertionResult Sees(const std::string& name, std::function<bool(const Picture&)> test,
                                  Picture* seen = nullptr) const {
    if (PictureShows(name, std::move(test), seen)()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the window never showed " << name << Said();
  }

  JsonValue LatestFrame() const { return ParseJson(game_.LastTraceLine()); }

 protected:
  std::string Said() const {
    return "; pictures in " + game_.Folder() + "; last frame: " + game_.LastTraceLine() + "\nthe game said:\n" +
           game_.Log();
  }

  WindowedGame& game_;
};

}  // namespace real_window
