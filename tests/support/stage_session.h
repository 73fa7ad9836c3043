// A recorded stage session for integration tests: the real program plays a practice start from an
// input script once per test suite, and the tests read its trace frame by frame.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "support/json.h"
#include "support/run_game.h"

struct StageSession {
  std::string folder;  // the session's own folder, with a data folder of its own inside
  GameRun result;
  std::vector<JsonValue> frames;  // one parsed trace line per frame
};

// Plays stage 1 at difficulty 1 with the given seed and script (from the scripts folder) for
// maxFrames frames, saving a screenshot at each listed frame into the session's folder.
inline StageSession* RecordStageSession(const std::string& name, const std::string& seed, const std::string& script,
                                        int maxFrames, const std::vector<std::pair<int, std::string>>& screenshots) {
  auto* session = new StageSession();
  session->folder = MakeTestDataFolder(name);
  const std::string trace = session->folder + "/t.jsonl";
  std::vector<std::string> arguments = {"--headless", "--data", session->folder + "/data", "--stage", "1",
                                        "--difficulty", "1", "--seed", seed, "--input",
                                        std::string(FULGORAMA_SCRIPTS_DIR) + "/" + script, "--trace", trace,
                                        "--max-frames", std::to_string(maxFrames)};
  for (const auto& [frame, file] : screenshots) {
    arguments.push_back("--screenshot");
    arguments.push_back(std::to_string(frame) + ":" + session->folder + "/" + file);
  }
  session->result = RunFulgoramaExecutable(arguments);
  for (const std::string& line : ReadLines(trace)) session->frames.push_back(ParseJson(line));
  return session;
}
