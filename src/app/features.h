#pragma once

namespace boltara {

// Has every feature declare its services, popups and scene objects. Objects of one scene are
// created in the order in which their features are installed.
void InstallFeatures();

struct Showcase;
// Gathered from every feature once, with no game running.
const Showcase& FeatureShowcase();

}  // namespace boltara
