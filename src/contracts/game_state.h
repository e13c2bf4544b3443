#pragma once

#include <boost/describe.hpp>

namespace boltara {

// Where a level is, from its loading to its end.
enum class GameState { Prepare, WaitStart, Playing, OfferRevive, End };
BOOST_DESCRIBE_ENUM(GameState, Prepare, WaitStart, Playing, OfferRevive, End)

// Which of the main scenes is up.
enum class EGameState { Menu, Game, DailyChallenge };
BOOST_DESCRIBE_ENUM(EGameState, Menu, Game, DailyChallenge)

}  // namespace boltara
