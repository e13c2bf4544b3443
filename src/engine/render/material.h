#pragma once

#include <string>

#include "engine/core/math.h"

namespace boltara {

// How a surface is put into the picture, in the order of drawing.
enum class Coverage {
  Solid,
  Decal,        // Blended onto the solid surface it lies on.
  Translucent,  // Blended, back to front.
  Outlined,     // Solid with a bright rim around it, and not dimmed by what is translucent.
};

// What a solid surface has to do with shadows, on the World stage.
enum class Shadow {
  None,
  Mapped,   // It casts them and takes them. Its highlights are only as fine as its mesh.
  Contact,  // A soft disc under it, at y = 0: for small things that stand on a surface.
};

// How a surface takes the light. A plain value: start from one of the ready ones and change what
// differs. The colour shown is the vertex's, times the material's, times the renderer's.
struct Material {
  std::string name;
  Coverage coverage = Coverage::Solid;
  Rgba color;
  float gloss = 0;     // From chalk at 0 to wet plastic at 1.
  float rim = 0;       // Light along the silhouette, which also thickens a translucent one.
  float lighting = 1;  // At 0 the colour is shown as it is.
  Shadow shadow = Shadow::None;

  static Material Matte();        // Models.
  static Material Glossy();       // Screws and locks: never in shade, with a contact shadow.
  static Material SeeThrough();   // A part under the player's finger.
  static Material Outline();      // The screws of such a part.
  static Material Translucent();  // Ice.
  static Material Decal();        // Screw holes.
  static Material Unlit();

  bool operator==(const Material&) const = default;
};

}  // namespace boltara
