#pragma once

#include <boost/describe.hpp>

namespace boltara {

enum class ELevelType { Model, Cube };
BOOST_DESCRIBE_ENUM(ELevelType, Model, Cube)

// Test is for the level tools.
enum class EPlayType { Normal, Test };
BOOST_DESCRIBE_ENUM(EPlayType, Normal, Test)

enum class ELevelDiffType { Static, Dynamic };
BOOST_DESCRIBE_ENUM(ELevelDiffType, Static, Dynamic)

}  // namespace boltara
