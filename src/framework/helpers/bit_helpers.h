#pragma once

namespace boltara {

// An int as a set of 32 flags; an index counts modulo 32. A length means the flags below it.
namespace DataExtensions {

int FlipBit(int bitmap, int index);
int SetBit(int bitmap, int index, bool value);
bool GetBit(int bitmap, int index);
bool IsAllBitOne(int bitmap, int length);
// -1 unless exactly one is clear.
int GetSingleZeroBitIndex(int bitmap, int length);
int SetSingleZeroBitIndex(int bitmap, int length, int index);
int SetAllOneBit(int bitmap, int length);

}  // namespace DataExtensions

}  // namespace boltara
