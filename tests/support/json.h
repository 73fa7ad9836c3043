// A small JSON reader for tests that check the frame trace.
#pragma once

#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// Only the member for the value's kind holds anything. The map sorts names, so fieldOrder keeps
// the order the document gave. A repeated name is listed twice in fieldOrder, while the map keeps
// only its last value.
struct JsonValue {
  enum class Kind { Null, Bool, Number, String, Array, Object };
  Kind kind = Kind::Null;
  bool boolean = false;
  double number = 0.0;
  std::string text;
  std::vector<JsonValue> items;
  std::map<std::string, JsonValue> fields;
  std::vector<std::string> fieldOrder;

  bool Has(const std::string& name) const { return fields.count(name) != 0; }
  // A missing name throws, naming the field, so a mistyped key in a check fails loudly instead of
  // yielding a Null value.
  const JsonValue& operator[](const std::string& name) const {
    const auto found = fields.find(name);
    if (found == fields.end()) throw std::runtime_error("no field " + name);
    return found->second;
  }
  // Through at(), an index past the end throws std::out_of_range.
  const JsonValue& operator[](size_t index) const { return items.at(index); }
  // This truncates toward zero, so 2.9 gives 2 and -2.9 gives -2.
  int Int() const { return static_cast<int>(number); }
};

// A recursive-descent reader over a reference to the text. The text must outlive the reader, which
// ParseJson guarantees by using it only within one call.
class JsonReader {
 public:
  explicit JsonReader(const std::string& text) : text_(text) {}

  // The text must hold one value and nothing but whitespace after it, so "1 2" fails with
  // "trailing text".
  JsonValue ReadDocument() {
    JsonValue value = ReadValue();
    SkipSpace();
    if (position_ != text_.size()) Fail("trailing text");
    return value;
  }

 private:
  // The message names the byte position where reading stopped.
  [[noreturn]] void Fail(const std::string& what) const {
    throw std::runtime_error("JSON " + what + " at " + std::to_string(position_));
  }
  void SkipSpace() {
    while (position_ < text_.size() && (text_[position_] == ' ' || text_[position_] == '\n' ||
                                        text_[position_] == '\t' || text_[position_] == '\r')) {
      ++position_;
    }
  }
  // Whitespace is skipped before looking, so every caller sees the next meaningful character.
  // Running out of text fails.
  char Peek() {
    SkipSpace();
    if (position_ >= text_.size()) Fail("unexpected end");
    return text_[position_];
  }
  void Expect(char letter) {
    if (Peek() != letter) Fail(std::string("expected ") + letter);
    ++position_;
  }
  // Match does not skip whitespace. ReadValue calls it only after Peek has done so.
  bool Match(const char* word) {
    const std::string expected(word);
    if (text_.compare(position_, expected.size(), expected) != 0) return false;
    position_ += expected.size();
    return true;
  }
  // Backslash-n and backslash-t become control characters. Other one-letter escapes, such as a
  // quote, backslash or slash, yield the letter itself. A string with no closing quote ends the
  // loop and fails in the final Expect.
  std::string ReadString() {
    Expect('"');
    std::string out;
    while (position_ < text_.size() && text_[position_] != '"') {
      char letter = text_[position_++];
      if (letter == '\\') {
        if (position_ >= text_.size()) Fail("bad escape");
        const char escaped = text_[position_++];
        switch (escaped) {
          case 'n': letter = '\n'; break;
          case 't': letter = '\t'; break;
          case 'u': {
            // Four hex digits are encoded as one, two or three bytes of UTF-8. For example 00e9 is
            // at least 0x80 and below 0x800, so it becomes 0xC3 0xA9.
            const unsigned long code = std::strtoul(text_.substr(position_, 4).c_str(), nullptr, 16);
            position_ += 4;
            if (code < 0x80) {
              out += static_cast<char>(code);
            } else if (code < 0x800) {
              out += static_cast<char>(0xC0 | (code >> 6));
              out += static_cast<char>(0x80 | (code & 0x3F));
            } else {
              out += static_cast<char>(0xE0 | (code >> 12));
              out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
              out += static_cast<char>(0x80 | (code & 0x3F));
            }
            // The bytes are already appended, so the shared append below is skipped.
            continue;
          }
          default: letter = escaped; break;
        }
      }
      out += letter;
    }
    Expect('"');
    return out;
  }
  // The first non-space character picks the kind: braces, brackets, quotes and the three words
  // come first, and anything else is read as a number.
  JsonValue ReadValue() {
    JsonValue value;
    const char letter = Peek();
    if (letter == '{') {
      value.kind = JsonValue::Kind::Object;
      ++position_;
      if (Peek() == '}') {
        ++position_;
        return value;
      }
      while (true) {
        std::string name = ReadString();
        Expect(':');
        // The name is recorded before its value is read, so fieldOrder follows the document even
        // for nested objects.
        value.fieldOrder.push_back(name);
        value.fields[name] = ReadValue();
        if (Peek() == ',') {
          ++position_;
          continue;
        }
        Expect('}');
        return value;
      }
    }
    if (letter == '[') {
      value.kind = JsonValue::Kind::Array;
      ++position_;
      if (Peek() == ']') {
        ++position_;
        return value;
      }
      while (true) {
        value.items.push_back(ReadValue());
        if (Peek() == ',') {
          ++position_;
          continue;
        }
        Expect(']');
        return value;
      }
    }
    if (letter == '"') {
      value.kind = JsonValue::Kind::String;
      value.text = ReadString();
      return value;
    }
    if (Match("true")) {
      value.kind = JsonValue::Kind::Bool;
      value.boolean = true;
      return value;
    }
    if (Match("false")) {
      value.kind = JsonValue::Kind::Bool;
      return value;
    }
    // A default JsonValue is already of kind Null.
    if (Match("null")) return value;
    char* end = nullptr;
    // strtod reads as much of a number as it can. If it consumed nothing, the value is malformed.
    value.number = std::strtod(text_.c_str() + position_, &end);
    if (end == text_.c_str() + position_) Fail("bad value");
    value.kind = JsonValue::Kind::Number;
    position_ = static_cast<size_t>(end - text_.c_str());
    return value;
  }

  const std::string& text_;
  size_t position_ = 0;
};

// Malformed text throws std::runtime_error, which fails the test that called this.
inline JsonValue ParseJson(const std::string& text) { return JsonReader(text).ReadDocument(); }
