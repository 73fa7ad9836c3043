// SHA-256 (FIPS 180-4) of a byte string, as the lowercase hex text sha256sum prints.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace sha256_detail {

// The 64 round constants in round order; CompressBlock adds the one at its round's index in each
// of its 64 rounds.
constexpr std::array<std::uint32_t, 64> kRoundConstants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// Rotates bits to the right within 32 bits; bits must stay between 1 and 31, since a shift by 32
// is undefined for a 32-bit value, and every call here passes 2 to 25.
inline std::uint32_t RotateRight(std::uint32_t value, int bits) { return (value >> bits) | (value << (32 - bits)); }

// Folds one 64-byte block into the eight-word state in place; block must point at 64 readable
// bytes, and blocks must arrive in input order because each one starts from the state the last one
// left.
inline void CompressBlock(std::array<std::uint32_t, 8>& state, const unsigned char* block) {
  std::uint32_t schedule[64];
  // The first 16 schedule words are the block read big-endian; for example, bytes 61 62 63 80
  // become 0x61626380.
  for (int word = 0; word < 16; ++word) {
    schedule[word] = static_cast<std::uint32_t>(block[4 * word]) << 24 |
                     static_cast<std::uint32_t>(block[4 * word + 1]) << 16 |
                     static_cast<std::uint32_t>(block[4 * word + 2]) << 8 | static_cast<std::uint32_t>(block[4 * word + 3]);
  }
  // Words 16 to 63 are each built from four earlier words, so the schedule must be filled in
  // rising order.
  for (int word = 16; word < 64; ++word) {
    const std::uint32_t low = schedule[word - 15];
    const std::uint32_t high = schedule[word - 2];
    const std::uint32_t sigma0 = RotateRight(low, 7) ^ RotateRight(low, 18) ^ (low >> 3);
    const std::uint32_t sigma1 = RotateRight(high, 17) ^ RotateRight(high, 19) ^ (high >> 10);
    schedule[word] = schedule[word - 16] + sigma0 + schedule[word - 7] + sigma1;
  }
  // The working copies let the state be added back at the end instead of replaced.
  std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
  std::uint32_t e = state[4], f = state[5], g = state[6], h = state[7];
  // Each round moves the eight values down one place and makes new ones only for a and e, both
  // from first.
  for (int round = 0; round < 64; ++round) {
    const std::uint32_t sum1 = RotateRight(e, 6) ^ RotateRight(e, 11) ^ RotateRight(e, 25);
    const std::uint32_t choice = (e & f) ^ (~e & g);
    const std::uint32_t first = h + sum1 + choice + kRoundConstants[round] + schedule[round];
    const std::uint32_t sum0 = RotateRight(a, 2) ^ RotateRight(a, 13) ^ RotateRight(a, 22);
    const std::uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
    const std::uint32_t second = sum0 + majority;
    h = g;
    g = f;
    f = e;
    e = d + first;
    d = c;
    c = b;
    b = a;
    a = first + second;
  }
  // Adding the block's result to the old state, not storing it, is what chains each block to every
  // block before it.
  state[0] += a;
  state[1] += b;
  state[2] += c;
  state[3] += d;
  state[4] += e;
  state[5] += f;
  state[6] += g;
  state[7] += h;
}

}  // namespace sha256_detail

inline std::string Sha256Hex(std::string_view bytes) {
  std::array<std::uint32_t, 8> state = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                        0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
  // Whole blocks are hashed straight from the input; only the final partial block is copied.
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t wholeBlocks = bytes.size() / 64;
  for (std::size_t block = 0; block < wholeBlocks; ++block) sha256_detail::CompressBlock(state, data + 64 * block);

  // The tail, a single 1 bit, zeros, and the length in bits as a big-endian 64-bit number.
  unsigned char tail[128] = {};
  // rest is always 0 to 63, so the tail keeps it with room to spare.
  const std::size_t rest = bytes.size() - 64 * wholeBlocks;
  for (std::size_t index = 0; index < rest; ++index) tail[index] = data[64 * wholeBlocks + index];
  tail[rest] = 0x80;
  // The tail needs rest bytes, one 0x80 byte and 8 length bytes: rest 55 fits in 64, rest 56 needs
  // 128. Empty input gives rest 0 and one block.
  const std::size_t tailLength = rest + 1 + 8 <= 64 ? 64 : 128;
  const std::uint64_t bitLength = static_cast<std::uint64_t>(bytes.size()) * 8;
  for (int index = 0; index < 8; ++index) {
    // Big-endian: the lowest byte of the length goes into the tail's last byte.
    tail[tailLength - 1 - index] = static_cast<unsigned char>(bitLength >> (8 * index));
  }
  for (std::size_t offset = 0; offset < tailLength; offset += 64) sha256_detail::CompressBlock(state, tail + offset);

  static constexpr char kHexDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(64);
  // Each state word gives eight hex digits, high nibble first, so the result is always 64
  // characters.
  for (const std::uint32_t word : state) {
    for (int shift = 28; shift >= 0; shift -= 4) hex += kHexDigits[(word >> shift) & 0xf];
  }
  return hex;
}
