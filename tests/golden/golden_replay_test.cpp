// Golden replays: recorded sessions (input script, seed, start options) played through the real
// program, whose whole trace, and any screenshots, must hash to what was recorded. Any change of
// behaviour anywhere shows here; a change that is meant is recorded again with
// scripts/record-golden-replays.
//
// sessions/sessions.txt lists the sessions, one a line: a name, then the program's options. The
// harness adds --headless, a data folder of the session's own, --trace, and --input with
// sessions/NAME.input unless an --input option names another file there; a screenshot's path is
// a file name in the session's folder. Beside each session: NAME.sha256 (sha256sum's format: the
// trace, then each screenshot) and NAME.trace.xz, the recorded trace, read only to say where a
// changed trace first differs.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_game.h"
#include "support/sha256.h"
#include "support/trace_difference.h"

namespace {

const std::string kSessionsFolder = FULGORAMA_GOLDEN_SESSIONS_DIR;
constexpr const char* kTraceFile = "trace.jsonl";

struct GoldenSession {
  std::string name;
  std::vector<std::string> options;
  int lineNumber = 0;
};

std::vector<GoldenSession> ReadSessionTable() {
  std::vector<GoldenSession> sessions;
  std::ifstream table(kSessionsFolder + "/sessions.txt");
  int lineNumber = 0;
  for (std::string line; std::getline(table, line);) {
    lineNumber += 1;
    if (const size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::istringstream words(line);
    GoldenSession session;
    session.lineNumber = lineNumber;
    if (!(words >> session.name)) continue;
    for (std::string word; words >> word;) session.options.push_back(word);
    sessions.push_back(session);
  }
  return sessions;
}

// gtest shows a session by its table line.
void PrintTo(const GoldenSession& session, std::ostream* out) {
  *out << "sessions.txt line " << session.lineNumber << ": " << session.name;
}

bool Recording() {
  const char* flag = std::getenv("FULGORAMA_RECORD_GOLDEN");
  return flag != nullptr && flag[0] != '\0' && std::string(flag) != "0";
}

bool FileExists(const std::string& path) { return std::ifstream(path).good(); }

std::string SessionFile(const GoldenSession& session, const std::string& suffix) {
  return kSessionsFolder + "/" + session.name + suffix;
}

// The program's arguments for a session played in folder; also the files to hash, trace first.
std::vector<std::string> SessionArguments(const GoldenSession& session, const std::string& folder,
                                          std::vector<std::string>& hashedFiles) {
  std::vector<std::string> arguments = {"--headless", "--data", folder + "/data", "--trace",
                                        folder + "/" + kTraceFile};
  hashedFiles = {kTraceFile};
  bool namesInput = false;
  for (const std::string& option : session.options) namesInput = namesInput || option == "--input";
  if (!namesInput && FileExists(SessionFile(session, ".input"))) {
    arguments.push_back("--input");
    arguments.push_back(SessionFile(session, ".input"));
  }
  for (size_t index = 0; index < session.options.size(); ++index) {
    const std::string& option = session.options[index];
    if (option == "--input" && index + 1 < session.options.size()) {
      arguments.push_back(option);
      arguments.push_back(kSessionsFolder + "/" + session.options[++index]);
      continue;
    }
    if (option == "--screenshot" && index + 1 < session.options.size()) {
      const std::string request = session.options[++index];
      const size_t colon = request.find(':');
      arguments.push_back(option);
      arguments.push_back(request.substr(0, colon + 1) + folder + "/" + request.substr(colon + 1));
      hashedFiles.push_back(request.substr(colon + 1));
      continue;
    }
    arguments.push_back(option);
  }
  return arguments;
}

// NAME.sha256 as file name -> hash.
std::map<std::string, std::string> ReadHashFile(const std::string& path, std::vector<std::string>& order) {
  std::map<std::string, std::string> hashes;
  std::ifstream file(path);
  for (std::string hash, name; file >> hash >> name;) {
    hashes[name] = hash;
    order.push_back(name);
  }
  return hashes;
}

std::string Decompressed(const std::string& path) {
  std::string text;
  std::FILE* pipe = popen(("xz -dc " + ShellQuote(path) + " 2>/dev/null").c_str(), "r");
  if (pipe == nullptr) return text;
  char buffer[65536];
  for (size_t count; (count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, count);
  pclose(pipe);
  return text;
}

std::string ExplainTraceChange(const GoldenSession& session, const std::string& trace) {
  const std::string reference = SessionFile(session, ".trace.xz");
  const std::string expected = Decompressed(reference);
  if (expected.empty()) return "(no recorded trace in " + reference + " to compare with)";
  const TraceDifference difference = FirstTraceDifference(expected, trace);
  if (!difference.found) return "(the recorded trace matches: its hash in " + session.name + ".sha256 is stale)";
  std::string text = "first difference at frame " + std::to_string(difference.frame);
  if (!difference.field.empty()) text += ", field " + difference.field;
  return text + "\n  recorded: " + difference.expected + "\n  now:      " + difference.actual;
}

void Record(const GoldenSession& session, const std::string& folder, const std::vector<std::string>& hashedFiles) {
  std::ofstream hashes(SessionFile(session, ".sha256"), std::ios::trunc);
  for (const std::string& file : hashedFiles) hashes << Sha256Hex(ReadTextFile(folder + "/" + file)) << "  " << file << "\n";
  // xz writes no time or name: the same trace always gives the same bytes.
  const std::string command = "xz -c " + ShellQuote(folder + "/" + kTraceFile) + " > " +
                              ShellQuote(SessionFile(session, ".trace.xz"));
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

class GoldenReplayTest : public ::testing::TestWithParam<GoldenSession> {};

TEST_P(GoldenReplayTest, ReplaysAsRecorded) {
  const GoldenSession& session = GetParam();
  const std::string folder = MakeTestDataFolder("golden_" + session.name);
  std::vector<std::string> hashedFiles;
  const GameRun run = RunFulgoramaExecutable(SessionArguments(session, folder, hashedFiles));
  ASSERT_EQ(run.exitStatus, 0) << "sessions.txt line " << session.lineNumber << ": " << run.errorOutput;
  ASSERT_TRUE(FileExists(folder + "/" + kTraceFile));

  if (Recording()) {
    Record(session, folder, hashedFiles);
    return;
  }
  std::vector<std::string> recordedOrder;
  const std::map<std::string, std::string> recorded = ReadHashFile(SessionFile(session, ".sha256"), recordedOrder);
  ASSERT_FALSE(recorded.empty()) << "no hashes recorded for " << session.name
                                 << ": run scripts/record-golden-replays " << session.name;
  std::vector<std::string> expectedOrder = hashedFiles;
  EXPECT_EQ(recordedOrder, expectedOrder) << session.name << ".sha256 lists other files than the session makes";
  for (const std::string& file : hashedFiles) {
    const auto found = recorded.find(file);
    if (found == recorded.end()) continue;
    const std::string contents = ReadTextFile(folder + "/" + file);
    const std::string hash = Sha256Hex(contents);
    if (hash == found->second) continue;
    if (file == kTraceFile) {
      ADD_FAILURE() << session.name << ": the trace changed. " << ExplainTraceChange(session, contents);
    } else {
      ADD_FAILURE() << session.name << ": the picture " << file << " changed (kept in " << folder << ")";
    }
  }
}

std::string SessionTestName(const ::testing::TestParamInfo<GoldenSession>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Sessions, GoldenReplayTest, ::testing::ValuesIn(ReadSessionTable()), SessionTestName);

// The tools the replays rest on.

TEST(GoldenToolsTest, Sha256MatchesTheStandardTestVectors) {
  struct Case {
    std::string input;
    const char* digest;
  };
  const Case cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      // 56 bytes: the length no longer fits the first padded block.
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
      // 55 bytes: the most that leaves room for the length in the same block.
      {std::string(55, 'x'), "d5e285683cd4efc02d021a5c62014694958901005d6f71e89e0989fac77e4072"},
      // 64 bytes: one whole block and a block of padding alone.
      {std::string(64, 'x'), "7ce100971f64e7001e8fe5a51973ecdfe1ced42befe7ee8d5fd6219506b5393c"},
  };
  for (const Case& entry : cases) EXPECT_EQ(Sha256Hex(entry.input), entry.digest) << entry.input.size() << " bytes";
}

TEST(GoldenToolsTest, ATraceDifferenceNamesTheFirstFrameAndField) {
  const std::string first = "{\"frame\":1,\"player\":{\"x\":10,\"y\":5},\"hitPoints\":[100,100]}";
  const std::string second = "{\"frame\":2,\"player\":{\"x\":11,\"y\":5},\"hitPoints\":[100,100]}";
  const std::string recorded =
      first + "\n" + second + "\n" + "{\"frame\":3,\"player\":{\"x\":12,\"y\":5},\"hitPoints\":[85,100]}\n";
  struct Case {
    std::string now;
    int frame;
    const char* field;
    const char* expected;
    const char* actual;
  };
  const Case cases[] = {
      {first + "\n" + second + "\n{\"frame\":3,\"player\":{\"x\":12,\"y\":5},\"hitPoints\":[100,85]}\n",
       3, "hitPoints[0]", "85", "100"},
      {first + "\n{\"frame\":2,\"player\":{\"x\":11.5,\"y\":6},\"hitPoints\":[100,100]}\n",
       2, "player.x", "11", "11.5"},
      {"{\"frame\":1,\"player\":{\"x\":10,\"y\":5},\"hitPoints\":[100,100],\"botGoal\":\"core\"}\n", 1, "botGoal",
       "(missing)", "\"core\""},
      {first + "\n", 2, "", second.c_str(), "(the trace ends before this frame)"},
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(entry.now);
    const TraceDifference difference = FirstTraceDifference(recorded, entry.now);
    EXPECT_TRUE(difference.found);
    EXPECT_EQ(difference.frame, entry.frame);
    EXPECT_EQ(difference.field, entry.field);
    EXPECT_EQ(difference.expected, entry.expected);
    EXPECT_EQ(difference.actual, entry.actual);
  }
  EXPECT_FALSE(FirstTraceDifference(recorded, recorded).found);
}

}  // namespace
