/*
 * Sets up the layers of the interface that stay for the whole run. InstallToolkit starts the event
 * system and declares configuration and templates, then instantiates a node on which BuildToolkit
 * adds one canvas per layer. Each layer's component is registered as the service for its
 * interface, which is how other code reaches it. The sort orders decide which layer covers which.
 */
#include "ui/toolkit.h"

#include <utility>

#include "engine/canvas/canvas.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/rect_clip.h"
#include "framework/config/configs.h"
#include "ui/event_system_service.h"
#include "ui/popups/popup_container.h"
#include "ui/sort_order.h"
#include "ui/toasts/notification_manager.h"
#include "ui/tooltips/tool_tip_manager.h"
#include "ui/tooltips/tooltip_layouts.h"
#include "ui/tutorial/popup_tutorial.h"
#include "ui/tutorial/tutorial_layouts.h"
#include "ui/tutorial/tutorial_manager.h"
#include "ui/views/navigator_database.h"
#include "ui/views/page_container.h"

namespace boltara {
namespace {

// A node that covers a canvas of its own.
Node& AddLayer(Node& root, const std::string& name, int sortOrder) {
  // "Pages" becomes a canvas "PagesCanvas" with a child "Pages". The caller gets the child, which
  // fills the canvas and clips what reaches past it.
  Node& layer = AddCanvas(root, name + "Canvas", sortOrder).AddChild(name);
  layer.UiRect().Stretch();
  layer.Add<RectClip>();
  return layer;
}

void BuildToolkit(Node& root) {
  Services::Set<IInput>(root.Add<EventSystemService>());
  Services::Set<IPageContainer>(AddLayer(root, "Pages", sort_order::kPage).Add<PageContainer>());
  Services::Set<IPopupContainer>(
      AddLayer(root, "Popups", sort_order::kPopup).Add<PopupContainer>());
  Services::Set<IToolTipService>(
      AddLayer(root, "Tooltips", sort_order::kTooltip).Add<ToolTipManager>());
  Services::Set<ITutorialService>(
      BuildTutorialManager(AddLayer(root, "Tutorial", sort_order::kTutorial)));
  Services::Set<INotificationService>(
      BuildNotificationManager(AddLayer(root, "Toasts", sort_order::kToast)));
}

}  // namespace

void InstallToolkit(Node& serviceRoot) {
  EventSystem::Start();
  Configs::Declare<NavigatorDatabase>("NavigatorDatabase");
  AddTooltipTemplates();
  Popups::Add<PopupTutorial>(BuildPopupTutorial);
  // This comes last so that the declarations above are in place before any toolkit component is
  // built.
  Instantiate(serviceRoot, "Toolkit", BuildToolkit);
}

Node& AddCanvas(Node& parent, std::string name, int sortOrder) {
  Node& node = parent.AddChild(std::move(name));
  node.Add<Canvas>(sortOrder).Fit();
  return node;
}

View* ViewOf(const Node& node) {
  // A backdrop among the parents is asked first and its popup is the answer; the nearest View
  // counts only where there is no backdrop.
  const auto* backDrop = node.GetInParents<PopupBackDrop>();
  return backDrop ? backDrop->GetPopup() : node.GetInParents<View>();
}

}  // namespace boltara
