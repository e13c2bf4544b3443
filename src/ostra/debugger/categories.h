#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"

namespace boltara::ostra {

struct DebuggerField {
  std::string Name;
  std::string Value;
};

struct DebuggerButton {
  std::string Name;
  boltara::Action Action;
};

// One panel of the debugger canvas.
class IDebuggerCategory {
 public:
  virtual ~IDebuggerCategory() = default;

  // Unless overridden, the words of the class's name.
  virtual std::string Name() const;
  virtual std::vector<DebuggerField> Fields() const { return {}; }
  virtual std::vector<DebuggerButton> Buttons() const = 0;
};

std::vector<std::shared_ptr<IDebuggerCategory>> CreateCategories();

}  // namespace boltara::ostra
