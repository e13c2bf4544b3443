/*
 * Shows the debugger canvas and fills it with validator rows and category panels. ShowVisualizer
 * keeps the open canvas in a global reference and reuses it. The validator rows are built once in
 * OnCreate, while each DebuggerElement redraws itself when it is enabled.
 */
#include "ostra/debugger/canvas_sdk_debugger.h"

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "ostra/debugger/debugger_layout.h"
#include "ostra/debugger/sdk_debugger.h"
#include "ostra/debugger/validators.h"

namespace boltara::ostra {
namespace {

Rgba StatusColor(const IValidator& validator) {
  // The level counts only for a failed check; Error falls to the default and is red.
  if (validator.IsValid()) return status_color::kGreen;
  switch (validator.Level()) {
    case EValidatorLevel::None:
      return status_color::kWhite;
    case EValidatorLevel::Warning:
      return status_color::kYellow;
    default:
      return status_color::kRed;
  }
}

}  // namespace

void SdkDebugger::Show() { CanvasSdkDebugger::ShowVisualizer(); }

void CanvasSdkDebugger::ShowVisualizer() {
  auto& open = Global<Ref<CanvasSdkDebugger>>();
  // A canvas already being destroyed may still be referenced, and activating it would show nothing
  // lasting, so a new one is built.
  if (!open || open->GetNode().IsBeingDestroyed()) open = BuildDebuggerCanvas();
  open->GetNode().SetActive(true);
}

void CanvasSdkDebugger::OnCreate() {
  for (const auto& validator : CreateValidators()) {
    AddValueRow(*validationGrid, validator->Name(), validator->IsValid() ? "Valid" : "Invalid")
        .color = StatusColor(*validator);
  }
  for (const auto& category : CreateCategories()) {
    // A category that throws while drawing costs only its own panel; the loop goes on to the next.
    try {
      AddSection(*categoryGrid, category->Name()).Add<DebuggerElement>().SetCategory(category);
    } catch (const std::exception& error) {
      Log::Warning("Failed to create category element for {}: {}", category->Name(), error.what());
    }
  }
}

void DebuggerElement::SetCategory(std::shared_ptr<IDebuggerCategory> category) {
  _category = std::move(category);
  Draw();
}

void DebuggerElement::OnEnable() {
  // The component is added before SetCategory is called, so it may be enabled with no category
  // yet.
  if (_category) Draw();
}

void DebuggerElement::Draw() {
  Node& grid = GetNode();
  // Old rows go first, or each redraw would add a second set.
  grid.DestroyChildren();
  AddSectionTitle(grid, _category->Name());
  for (const DebuggerField& field : _category->Fields()) AddValueRow(grid, field.Name, field.Value);
  for (const DebuggerButton& button : _category->Buttons()) {
    AddActionButton(grid, button.Name, button.Name).onClick.Subscribe(*this, button.Action);
  }
}

}  // namespace boltara::ostra
