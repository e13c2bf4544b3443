#include "ui/theme/button_id.h"

#include <stdexcept>

#include "ui/buttons/v_button.h"

namespace boltara {

ButtonId::ButtonId(std::string name)
    : ButtonId(std::move(name), [](Node& node) {
        if (!node.Get<Pressable>()) node.Add<VButton>();
      }) {}

std::string ButtonId::FieldName(std::string_view expression) {
  const std::size_t access = expression.find_last_of(".>");
  return std::string(access == std::string_view::npos ? expression : expression.substr(access + 1));
}

Element Tappable(const ButtonId& id, Element look) {
  if (!id) throw std::invalid_argument("A button needs a name");
  return look.Name(id._name).Do(id._add).BlockTouches();
}

}  // namespace boltara
