// SPDX-License-Identifier: GPL-3.0-or-later

#include "TImageScaler.h"

#include <algorithm>
#include <utility>

namespace {

// The byte loops below run in blocks of this many bytes, whose fixed length
// lets the compiler vectorize them at -O2 (it leaves a loop of unknown
// length scalar there); the few bytes after the last block go one by one.
// The pointers of a call never overlap.
constexpr size_t Block = 32;

// Where the toolchain can, the two loops that touch every pixel are also
// built for AVX2, whose vectors are twice as wide, and the program takes
// that build on a processor that has it (function clones, chosen once when
// the program loads; the AVX2 build clears the upper register halves on
// return, VectorRegisters.h).
#if defined(__x86_64__) && defined(__ELF__) && (defined(__GNUC__) || defined(__clang__))
#define EMITRAX_ALSO_AVX2 __attribute__((target_clones("avx2", "default")))
#else
#define EMITRAX_ALSO_AVX2
#endif

// A + (B - A) W / 256 for one byte, W 0..256: the sum stays below 2^16.
uint8_t MixByte(uint8_t A, uint8_t B, uint16_t W) {
  const auto rest = static_cast<uint16_t>(256 - W);
  return static_cast<uint8_t>(
      static_cast<uint16_t>(static_cast<uint16_t>(A * rest) + static_cast<uint16_t>(B * W)) >> 8);
}

// Out = A + (B - A) W / 256 byte by byte, a weight for each.
EMITRAX_ALSO_AVX2 void MixBytes(const uint8_t* __restrict A, const uint8_t* __restrict B,
                                const uint16_t* __restrict W, uint8_t* __restrict Out,
                                size_t Count) {
  size_t i = 0;
  for (; i + Block <= Count; i += Block) {
    for (size_t k = i; k < i + Block; ++k) Out[k] = MixByte(A[k], B[k], W[k]);
  }
  for (; i < Count; ++i) Out[i] = MixByte(A[i], B[i], W[i]);
}

// Base = 256 A and Rise = B - A (modulo 2^16) byte by byte: then
// Base + Rise W = A (256 - W) + B W modulo 2^16, and the true value, at most
// 255 * 256, is below 2^16, so the two agree.
void Prepare(const uint8_t* __restrict A, const uint8_t* __restrict B, uint16_t* __restrict Base,
             uint16_t* __restrict Rise, size_t Count) {
  size_t i = 0;
  for (; i + Block <= Count; i += Block) {
    for (size_t k = i; k < i + Block; ++k) {
      Base[k] = static_cast<uint16_t>(A[k] << 8);
      Rise[k] = static_cast<uint16_t>(B[k] - A[k]);
    }
  }
  for (; i < Count; ++i) {
    Base[i] = static_cast<uint16_t>(A[i] << 8);
    Rise[i] = static_cast<uint16_t>(B[i] - A[i]);
  }
}

// Whether every colour of both rows is opaque: their alphas all 255.
bool AllOpaque(const uint32_t* __restrict A, const uint32_t* __restrict B, size_t Count) {
  uint32_t common = 0xFFFFFFFFu;
  size_t i = 0;
  for (; i + Block <= Count; i += Block) {
    for (size_t k = i; k < i + Block; ++k) common &= A[k] & B[k];
  }
  for (; i < Count; ++i) common &= A[i] & B[i];
  return (common >> 24) == 255u;
}

// Out = (Base + Rise W) / 256 byte by byte: MixByte of the prepared pair.
EMITRAX_ALSO_AVX2 void MixPrepared(const uint16_t* __restrict Base, const uint16_t* __restrict Rise,
                                   uint16_t W, uint8_t* __restrict Out, size_t Count) {
  size_t i = 0;
  const auto mix = [&](size_t k) {
    return static_cast<uint8_t>(
        static_cast<uint16_t>(Base[k] + static_cast<uint16_t>(Rise[k] * W)) >> 8);
  };
  for (; i + Block <= Count; i += Block) {
    for (size_t k = i; k < i + Block; ++k) Out[k] = mix(k);
  }
  for (; i < Count; ++i) Out[i] = mix(i);
}

uint8_t* Bytes(uint32_t* Colours) {
  return reinterpret_cast<uint8_t*>(Colours);
}

// Premultiplied Source over Dest; an opaque Dest stays opaque.
uint32_t Over(uint32_t Source, uint32_t Dest) {
  const uint32_t alpha = Source >> 24;
  if (alpha == 255) return Source;
  const uint32_t rest = 255 - alpha;
  const uint32_t rb = (((Dest & 0x00FF00FFu) * rest) >> 8) & 0x00FF00FFu;
  const uint32_t ag = (((Dest >> 8) & 0x00FF00FFu) * rest) & 0xFF00FF00u;
  return (Source + (rb | ag)) | (Dest & 0xFF000000u);
}

}  // namespace

TImageScaler::TSpot TImageScaler::SpotOf(int32_t P, int32_t A, int32_t B, int32_t Count) {
  if (Count < 2 || B <= A) return TSpot{};
  const int64_t scaled = static_cast<int64_t>(P - A) * (Count - 1) * 256 / (B - A);
  const auto index = static_cast<int32_t>(scaled >> 8);
  if (index >= Count - 1) return TSpot{Count - 1, 0};
  return TSpot{index, static_cast<uint16_t>(scaled & 255)};
}

TImageScaler::TImageScaler(const TDrawLayer& Layer, int32_t Left, int32_t Right)
    : Samples(Layer.Samples.data()),
      Columns(Layer.SamplesWidth),
      Rows(Layer.SamplesHeight),
      Top(Layer.Points[0].Y),
      Bottom(Layer.Points[1].Y),
      Width(static_cast<size_t>(Right - Left + 1)),
      BeforeIndex(Width),
      AfterIndex(Width),
      Before(Width),
      After(Width),
      Weights(4 * Width),
      Above(Width),
      Below(Width),
      Base(4 * Width),
      Rise(4 * Width),
      Mixed(Width) {
  const int32_t a = Layer.Points[0].X;
  const int32_t b = Layer.Points[1].X;
  for (size_t k = 0; k < Width; ++k) {
    const TSpot u = SpotOf(Left + static_cast<int32_t>(k), a, b, Columns);
    BeforeIndex[k] = static_cast<uint32_t>(u.Index);
    AfterIndex[k] = static_cast<uint32_t>(std::min(u.Index + 1, Columns - 1));
    std::fill_n(&Weights[4 * k], 4, u.Weight);
  }
}

void TImageScaler::Spread(int32_t J, uint32_t* Out) {
  const uint32_t* row = Samples + static_cast<ptrdiff_t>(J) * Columns;
  for (size_t k = 0; k < Width; ++k) {
    Before[k] = row[BeforeIndex[k]];
    After[k] = row[AfterIndex[k]];
  }
  MixBytes(Bytes(Before.data()), Bytes(After.data()), Weights.data(), Bytes(Out), 4 * Width);
}

void TImageScaler::LayRow(int32_t Y, uint32_t* Out) {
  const TSpot v = SpotOf(Y, Top, Bottom, Rows);
  if (v.Index != Pair) PreparePair(v.Index);
  for (const TRun& run : Runs) {
    const size_t count = run.End - run.First;
    const uint16_t* base = Base.data() + 4 * run.First;
    const uint16_t* rise = Rise.data() + 4 * run.First;
    if (run.Opaque) {
      // Opaque everywhere: the mixed colours are the pixels.
      MixPrepared(base, rise, v.Weight, Bytes(Out + run.First), 4 * count);
      continue;
    }
    MixPrepared(base, rise, v.Weight, Bytes(Mixed.data()), 4 * count);
    for (size_t k = 0; k < count; ++k) {
      if (Mixed[k] != 0) Out[run.First + k] = Over(Mixed[k], Out[run.First + k]);
    }
  }
}

void TImageScaler::PreparePair(int32_t J) {
  const int32_t next = std::min(J + 1, Rows - 1);
  // Going down, the row below the last pair is the one above this one.
  if (Pair >= 0 && J == std::min(Pair + 1, Rows - 1)) {
    std::swap(Above, Below);
  } else {
    Spread(J, Above.data());
  }
  Spread(next, Below.data());
  Prepare(Bytes(Above.data()), Bytes(Below.data()), Base.data(), Rise.data(), 4 * Width);
  Pair = J;
  // A column whose two spread colours are opaque gets opaque mixes. Most
  // pairs are opaque all along.
  Runs.clear();
  if (AllOpaque(Above.data(), Below.data(), Width)) {
    Runs.push_back(TRun{0, Width, true});
    return;
  }
  const auto opaqueAt = [this](size_t k) {
    return (Above[k] >> 24) == 255u && (Below[k] >> 24) == 255u;
  };
  size_t first = 0;
  for (size_t k = 1; k <= Width; ++k) {
    if (k < Width && opaqueAt(k) == opaqueAt(first)) continue;
    Runs.push_back(TRun{first, k, opaqueAt(first)});
    first = k;
  }
}
