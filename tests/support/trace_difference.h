// Where two frame traces first part: the frame, the field (as a path such as player.x or
// hitPoints[2]) and both values, for a message a person can act on.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "support/json.h"

struct TraceDifference {
  bool found = false;
  int frame = 0;           // counted from 1, as the trace counts
  std::string field;       // empty when a whole line is missing or unreadable
  std::string expected;
  std::string actual;
};

inline std::string DescribeJson(const JsonValue& value) {
  std::ostringstream out;
  switch (value.kind) {
    case JsonValue::Kind::Null: out << "null"; break;
    case JsonValue::Kind::Bool: out << (value.boolean ? "true" : "false"); break;
    case JsonValue::Kind::Number: out.precision(17); out << value.number; break;
    case JsonValue::Kind::String: out << '"' << value.text << '"'; break;
    case JsonValue::Kind::Array: {
      out << '[';
      for (size_t index = 0; index < value.items.size(); ++index) {
        out << (index > 0 ? "," : "") << DescribeJson(value.items[index]);
      }
      out << ']';
      break;
    }
    case JsonValue::Kind::Object: {
      out << '{';
      for (size_t index = 0; index < value.fieldOrder.size(); ++index) {
        const std::string& name = value.fieldOrder[index];
        out << (index > 0 ? "," : "") << '"' << name << "\":" << DescribeJson(value[name]);
      }
      out << '}';
      break;
    }
  }
  return out.str();
}

// The first place where two values differ, depth first in the order the expected value lists its
// fields; a field only the actual value has comes after all the expected ones.
inline bool FirstJsonDifference(const JsonValue& expected, const JsonValue& actual, const std::string& path,
                                TraceDifference& difference) {
  const auto report = [&](const std::string& where, const std::string& was, const std::string& now) {
    difference.found = true;
    difference.field = where;
    difference.expected = was;
    difference.actual = now;
    return true;
  };
  if (expected.kind != actual.kind) return report(path, DescribeJson(expected), DescribeJson(actual));
  switch (expected.kind) {
    case JsonValue::Kind::Object: {
      for (const std::string& name : expected.fieldOrder) {
        const std::string where = path.empty() ? name : path + "." + name;
        if (!actual.Has(name)) return report(where, DescribeJson(expected[name]), "(missing)");
        if (FirstJsonDifference(expected[name], actual[name], where, difference)) return true;
      }
      for (const std::string& name : actual.fieldOrder) {
        if (!expected.Has(name)) {
          return report(path.empty() ? name : path + "." + name, "(missing)", DescribeJson(actual[name]));
        }
      }
      return false;
    }
    case JsonValue::Kind::Array: {
      for (size_t index = 0; index < expected.items.size() || index < actual.items.size(); ++index) {
        const std::string where = path + "[" + std::to_string(index) + "]";
        if (index >= actual.items.size()) return report(where, DescribeJson(expected.items[index]), "(missing)");
        if (index >= expected.items.size()) return report(where, "(missing)", DescribeJson(actual.items[index]));
        if (FirstJsonDifference(expected.items[index], actual.items[index], where, difference)) return true;
      }
      return false;
    }
    case JsonValue::Kind::Null: return false;
    case JsonValue::Kind::Bool:
      return expected.boolean != actual.boolean && report(path, DescribeJson(expected), DescribeJson(actual));
    case JsonValue::Kind::Number:
      return expected.number != actual.number && report(path, DescribeJson(expected), DescribeJson(actual));
    case JsonValue::Kind::String:
      return expected.text != actual.text && report(path, DescribeJson(expected), DescribeJson(actual));
  }
  return false;
}

inline std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The first frame where the traces (one JSON line per frame) differ, and its first differing field.
inline TraceDifference FirstTraceDifference(const std::string& expectedTrace, const std::string& actualTrace) {
  const std::vector<std::string> expected = SplitLines(expectedTrace);
  const std::vector<std::string> actual = SplitLines(actualTrace);
  TraceDifference difference;
  for (size_t index = 0; index < expected.size() || index < actual.size(); ++index) {
    difference.frame = static_cast<int>(index) + 1;
    if (index >= actual.size()) {
      difference.found = true;
      difference.expected = expected[index];
      difference.actual = "(the trace ends before this frame)";
      return difference;
    }
    if (index >= expected.size()) {
      difference.found = true;
      difference.expected = "(the trace ended before this frame)";
      difference.actual = actual[index];
      return difference;
    }
    if (expected[index] == actual[index]) continue;
    try {
      if (FirstJsonDifference(ParseJson(expected[index]), ParseJson(actual[index]), "", difference)) return difference;
    } catch (const std::exception&) {
      // Unreadable lines are reported whole below.
    }
    // The same values written differently (or unreadable): the lines themselves are the difference.
    difference.found = true;
    difference.field.clear();
    difference.expected = expected[index];
    difference.actual = actual[index];
    return difference;
  }
  difference.frame = 0;
  return difference;
}
