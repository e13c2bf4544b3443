/*
 * Registers the feedback node, its popup and the support rows of the settings.
 */
#include "features/support/install.h"

#include "contracts/scene_names.h"
#include "contracts/slot_names.h"
#include "engine/scene/scenes.h"
#include "features/support/feedback_form.h"
#include "features/support/ui/popup_feedback.h"
#include "features/support/ui/support_layout.h"
#include "framework/slots/slots.h"
#include "ui/popups/popups.h"

namespace boltara::Support {

void Install() {
  Scenes::Add(SERVICE_SCENE, [](Node& scene) {
    Node& node = scene.AddChild("Feedback");
    // FeedbackService looks for this form on the node in its OnCreate, so the form is added before
    // it. The collectors are found at each use instead.
    node.Add<FeedbackForm>();
    node.Add<LevelInfoCollector>();
    node.Add<VersionInfoCollector>();
    Services::Set<IFeedbackService>(node.Add<FeedbackService>());
  });
  Popups::Add<PopupFeedback>(BuildFeedback);
  Slots::Add(kSettingsSlot, BuildSupportRows);
}

}  // namespace boltara::Support
