// Table values are kept as little-endian bytes, the layout of the binary
// form, so a binary table's values are used where they lie in the file image
// (at any alignment) and a text table stores them the same way.
#pragma once

#include <cstdint>
#include <cstring>

enum class TableKind { Whole, Real };

inline std::uint16_t DecodeWhole(const unsigned char* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

inline void EncodeWhole(std::uint16_t v, unsigned char* p) {
  p[0] = static_cast<unsigned char>(v & 0xFF);
  p[1] = static_cast<unsigned char>(v >> 8);
}

inline float DecodeReal(const unsigned char* p) {
  std::uint32_t bits = static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                       (static_cast<std::uint32_t>(p[2]) << 16) |
                       (static_cast<std::uint32_t>(p[3]) << 24);
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

inline void EncodeReal(float v, unsigned char* p) {
  std::uint32_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>((bits >> (8 * i)) & 0xFF);
}

inline int ValueSize(TableKind kind) { return kind == TableKind::Whole ? 2 : 4; }

template <class V>
struct ValueTraits;

template <>
struct ValueTraits<std::uint16_t> {
  static constexpr TableKind kKind = TableKind::Whole;
  static std::uint16_t Decode(const unsigned char* p) { return DecodeWhole(p); }
  static void Encode(std::uint16_t v, unsigned char* p) { EncodeWhole(v, p); }
};

template <>
struct ValueTraits<float> {
  static constexpr TableKind kKind = TableKind::Real;
  static float Decode(const unsigned char* p) { return DecodeReal(p); }
  static void Encode(float v, unsigned char* p) { EncodeReal(v, p); }
};
