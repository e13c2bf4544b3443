/*
 * Handles an int as flags through masks that Shifted builds, with the loops going flag by flag
 * through GetBit and SetBit.
 */
#include "framework/helpers/bit_helpers.h"

namespace boltara {

namespace DataExtensions {
namespace {

// Shifting by 32 or more is undefined, so the count wraps: 33 acts as 1.
int Shifted(int bits, int count) { return bits << (count & 31); }

}  // namespace

int FlipBit(int bitmap, int index) { return bitmap ^ Shifted(1, index); }
bool GetBit(int bitmap, int index) { return (bitmap & Shifted(1, index)) != 0; }
bool IsAllBitOne(int bitmap, int length) { return (bitmap | Shifted(~0, length)) == ~0; }

int SetBit(int bitmap, int index, bool value) {
  return GetBit(bitmap, index) == value ? bitmap : FlipBit(bitmap, index);
}

int GetSingleZeroBitIndex(int bitmap, int length) {
  int found = -1;
  for (int i = 0; i < length; ++i) {
    if (GetBit(bitmap, i)) continue;
    // A second clear flag ends the search: at length 3, bitmap 5 gives 1 but bitmap 1 gives -1.
    if (found >= 0) return -1;
    found = i;
  }
  return found;
}

int SetSingleZeroBitIndex(int bitmap, int length, int index) {
  for (int i = 0; i < length; ++i) bitmap = SetBit(bitmap, i, i != index);
  return bitmap;
}

// No flag has index -1, so none is left clear.
int SetAllOneBit(int bitmap, int length) { return SetSingleZeroBitIndex(bitmap, length, -1); }

}  // namespace DataExtensions

}  // namespace boltara
