/*
 * Feeds small analytics plans as JSON to the generator and looks for the expected C++ text in the
 * header it returns. One test covers events with their keys and values, the other the enum of
 * property names.
 */
#include "analytics_schema/struct_generator.h"

#include <gtest/gtest.h>

namespace boltara::Analytics {
namespace {

TEST(StructGenerator, MergesAnEventThatIsListedTwiceAndMovesItToTheEnd) {
  // Names are compared without their spaces, so "level end" and "levelend" are one event, and
  // "result" and "res ult" one key. The value "win" appears once, and mode stays a string although
  // its second listing has a value.
  const std::string header = StructGenerator{.dataEventJson = R"({"listData": [
    {"eventName": "level end", "listKey": [{"keyName": "result", "listValues": ["win"]},
                                           {"keyName": "mode", "listValues": []}]},
    {"eventName": "open", "listKey": []},
    {"eventName": "levelend", "listKey": [{"keyName": "res ult", "listValues": ["Try Again", "win"]},
                                          {"keyName": "mode", "listValues": ["hard"]},
                                          {"keyName": "level", "listValues": []}]}]})"}
                                 .GenerateStructEvent();

  EXPECT_TRUE(header.contains(R"(struct Feature_OPEN {
  enum class EVENT_NAME { open };
  EVENT_NAME eventName{};
};

struct Feature_LEVELEND {
  enum class RESULT { NONE, _win, _tryagain };
  enum class EVENT_NAME { levelend };
  EVENT_NAME eventName{};
  std::string mode{};
  RESULT result{};
  std::string level{};
};
)")) << header;
}

TEST(StructGenerator, ListsNamesInPlanOrderAndRefusesWhatIsNoName) {
  const auto generate = [](const std::string& name) {
    return StructGenerator{.dataEventMLJson =
                               R"({"listData": [{"propertyName": "step"}, {"propertyName": ")" +
                               name + "\"}]}"}
        .GenerateStructMLEventName();
  };
  EXPECT_TRUE(generate(" a b").contains("enum class ML_EVENT_TYPE { step, ab };"));
  // The lone quote already breaks the JSON text; the other three are well-formed JSON and have to
  // be refused as names.
  for (const char* name : {"", "1st", "a};int x{", "\""}) EXPECT_ANY_THROW(generate(name)) << name;
}

}  // namespace
}  // namespace boltara::Analytics
