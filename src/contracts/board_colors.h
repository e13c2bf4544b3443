#pragma once

#include <boost/describe.hpp>

namespace boltara {

// None: not coloured yet. Any: a hole that takes every screw.
enum class eColorType {
  None = -1,
  Green = 0,
  Cyan = 1,
  Yellow = 2,
  Blue = 3,
  Brown = 4,
  Red = 5,
  Pink = 6,
  White = 7,
  Orange = 8,
  Black = 9,
  Violet = 10,
  Purple = 11,
  Any = 1000,
};
BOOST_DESCRIBE_ENUM(eColorType, None, Green, Cyan, Yellow, Blue, Brown, Red, Pink, White, Orange,
                    Black, Violet, Purple, Any)

// A screw's kind of head (a star's has five lobes), and what a hole accepts.
enum class EDovezShape { None = 0, Star = 1, Any = 1000 };
BOOST_DESCRIBE_ENUM(EDovezShape, None, Star, Any)

}  // namespace boltara
