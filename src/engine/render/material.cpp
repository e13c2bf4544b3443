/*
 * Builds the ready materials as plain values, naming the fields that differ from the defaults in
 * Material. Changing a default there therefore changes every preset that leaves the field out.
 */
#include "engine/render/material.h"

namespace boltara {

Material Material::Matte() {
  return {.name = "Matte", .gloss = 0.2f, .rim = 0.25f, .shadow = Shadow::Mapped};
}

Material Material::Glossy() {
  return {.name = "Glossy", .gloss = 1, .rim = 0.15f, .shadow = Shadow::Contact};
}

Material Material::SeeThrough() {
  return {.name = "SeeThrough",
          .coverage = Coverage::Translucent,
          .color = {.a = 0.25f},
          .gloss = 0.3f,
          .rim = 0.7f};
}

Material Material::Outline() {
  return {.name = "Outline", .coverage = Coverage::Outlined, .gloss = 1, .rim = 0.15f};
}

// This alpha multiplies the renderer's own: a renderer at 0.5 shows at 0.275.
Material Material::Translucent() {
  return {.name = "Translucent",
          .coverage = Coverage::Translucent,
          .color = {.a = 0.55f},
          .gloss = 1,
          .rim = 1,
          .lighting = 0.6f};
}

Material Material::Decal() { return {.name = "Decal", .coverage = Coverage::Decal}; }

Material Material::Unlit() { return {.name = "Unlit", .lighting = 0}; }

}  // namespace boltara
