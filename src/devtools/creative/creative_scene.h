#pragma once

namespace boltara {

class Node;

// Gives the level scene what the recording aids work on: its background, a green backdrop behind
// the board and the marks on the UI that can be hidden.
void MarkGameScene(Node& scene);

// The scenes of the creative tools. Each puts the recording environment in place while it is
// loaded.
void BuildLevelDesignScene(Node& scene);
void BuildAssetBundleScene(Node& scene);
void BuildScreenshotScene(Node& scene);

}  // namespace boltara
