#pragma once

#include <string>

#include "framework/showcase/showcase.h"
#include "gallery/gallery_scenes.h"

// The words in which the gallery's table is written.
namespace boltara::gallery {

using Step = GalleryScene::Step;

// Each starts the game. `prefs` is laid over a well-off player's saved values, and `services` over
// the outside services; both are JSON. The timed sales are off unless it says otherwise.
Step Launch();
Step Player(int level, std::string prefs = "{}", std::string services = "{}");
Step PlayerWithSales(std::string prefs = "{}", std::string services = "{}");
Step PlayerAtHardLevel();

Step Tap(std::string button, std::string view = {});
// The button of that name on the node of that name.
Step TapOn(std::string node, std::string button);
Step Type(std::string field, std::string text);
Step Await(std::string text);
Step Wait(double seconds);
// In pixels, from the middle of the screen; y points down.
Step Swipe(float x, float y);

// From the home screen into the level.
Step Play();
Step TakeScrews(int count);
Step GetStuck();
Step Win();

// For what touches cannot reach, or not for certain. It runs inside a frame, as the game's own code
// would.
Step Stage(std::function<void()> action);
// A step that a feature's showcase names.
Step FromShowcase(const ShowcaseStep& step);

}  // namespace boltara::gallery
