/*
 * Holds the GLSL from which the mesh programs are put together: a lighting function, one vertex
 * shader whose branches are chosen by defines, and a fragment shader for each way of colouring.
 * The vertex shader fetches its object from a texture and places the vertex in view space. It then
 * either lights the vertex itself or passes the normal on, for the fragment shader to call Light.
 * OBJECTS_PER_ROW, OBJECT_TEXELS and SHADOW_MAP_SIZE must be defined in front of the text by
 * whoever compiles it.
 */
#pragma once

// Everything is lit in the camera's space, so the sun stays over the player's left shoulder however
// the board or the camera turns. Colours are not made linear: a face turned to the player shows
// exactly the colour it was given.
//
// A multisampling software rasteriser shades even hidden pixels, so each kind of surface does per
// pixel only what it must: gloss its highlight, matte its shadow, a decal nothing.
namespace boltara::shaders {

// In finish, x is the gloss, y the strength of the light rim, and z blends from the bare base
// colour at 0 to the lit one at 1. The divisor of sun scales it to 1 for the normal (0, 0, -1): in
// full sunlight tone is then 0.3 + 0.7 = 1 and the base colour comes through the first mix
// unchanged. With sunlight 0 the same face has a tone of 0.3 + 0.7 * 0.25 = 0.475, and its shine
// is gone.
inline constexpr const char* kLighting = R"(
uniform vec3 uToSun;
const vec3 kShadeTint = vec3(0.7, 0.63, 0.76);
const vec3 kSunTint = vec3(1.0, 0.98, 0.92);
const vec3 kRimTint = vec3(0.9, 0.95, 1.0);

vec4 Light(vec4 base, vec3 finish, vec3 normal, vec3 toEye, float sunlight) {
  float gloss = finish.x;

  // 1 on a sunlit face turned to the player. Shade is cooler and more saturated rather than grey.
  float sun = max(dot(normal, uToSun) * 0.8 + 0.2, 0.0) / (0.2 - 0.8 * uToSun.z);
  float tone = 0.3 + 0.16 * normal.y + 0.7 * sun * (0.25 + 0.75 * sunlight);
  vec3 shade = base.rgb * (0.6 + 0.4 * base.rgb) * kShadeTint;
  vec3 color = mix(shade, base.rgb, min(tone + 0.15 * gloss, 1.0));
  color = mix(color, kSunTint, max(tone - 1.0, 0.0) * (0.6 - 0.25 * gloss));

  // The sun as a broad sheen, and on gloss also as a spot with a soft edge.
  float mirrored = max(dot(normal, normalize(uToSun + toEye)), 0.0);
  float sheen = mirrored / (48.0 - 47.0 * mirrored);
  float spot = smoothstep(0.968, 0.992, mirrored) * gloss;
  float shine = (0.25 * sheen + 0.6 * spot) * gloss * sunlight;

  // Surfaces that turn away get a light top and a dark lip, which also draws the seams of a model.
  float grazing = 1.0 - clamp(dot(normal, toEye), 0.0, 1.0);
  float edge = grazing * grazing * grazing;
  float rim = edge * finish.y;
  float lip = edge * clamp(0.45 - 0.55 * normal.y, 0.0, 1.0) * base.a * base.a;
  color = mix(color, shade * 0.6, lip);
  color = mix(color, kRimTint, rim * clamp(1.0 + normal.y - base.a * 0.8, 0.0, 1.0));
  return vec4(mix(base.rgb, mix(color, vec3(1.0), shine), finish.z),
              mix(base.a, min(base.a * 4.0, 1.0), max(rim, shine)));
}
)";

// An object's texels start at a column and row worked out from its number: with 64 objects a row
// and 5 texels each, object 130 starts at column 2 * 5 = 10 of row 2. The number adds the mesh
// number and the instance, so a batch can vary one of them but not both: mesh 1 of instance 0 and
// mesh 0 of instance 1 would read the same object. CONTACT slides the disc along its plane, away
// from the sun. HULL multiplies by w, so that the perspective division cancels out and the outline
// is as wide far away as near.
inline constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec4 aPosition;  // w: the number of the mesh within its batch.
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;

uniform highp sampler2D uObjects;
uniform int uFirstObject;
uniform mat4 uProjection;
uniform mat4 uToShadowMap;
uniform float uShadowLift;
uniform vec2 uHullWidth;

out vec4 vColor;
out vec3 vShadedColor;
out vec3 vShadow;
out vec3 vNormal;
flat out vec3 vToEye;
flat out vec3 vFinish;

void main() {
  int object = uFirstObject + int(aPosition.w) + gl_InstanceID;
  ivec2 at = ivec2(object % OBJECTS_PER_ROW * OBJECT_TEXELS, object / OBJECTS_PER_ROW);
  vec4 x = texelFetch(uObjects, at, 0);
  vec4 y = texelFetch(uObjects, at + ivec2(1, 0), 0);
  vec4 z = texelFetch(uObjects, at + ivec2(2, 0), 0);
  vec4 base = aColor * texelFetch(uObjects, at + ivec2(3, 0), 0);
  vec3 finish = texelFetch(uObjects, at + ivec2(4, 0), 0).xyz;

  vec4 local = vec4(aPosition.xyz, 1.0);
  vec3 position = vec3(dot(x, local), dot(y, local), dot(z, local));
  // The cofactors keep normals upright under an uneven scale.
  vec3 normal = normalize(aNormal * mat3(cross(y.xyz, z.xyz), cross(z.xyz, x.xyz),
                                         cross(x.xyz, y.xyz)));
#if defined(CONTACT)
  vec3 awayFromSun = normal * dot(normal, uToSun) - uToSun;
  position += 0.18 * length(aPosition.xyz) * length(x.xyz) * awayFromSun;
  vColor = aColor;
#elif defined(PER_PIXEL)
  vColor = base;
  vNormal = normal;
  vToEye = normalize(-vec3(x.w, y.w, z.w));
  vFinish = finish;
#elif defined(PER_VERTEX)
  vColor = Light(base, finish, normal, normalize(-position), 1.0);
#endif
#ifdef SHADOWED
  vShadedColor = Light(base, finish, normal, normalize(-position), 0.0).rgb;
  vShadow = (uToShadowMap * vec4(position + normal * uShadowLift, 1.0)).xyz;
#endif

  gl_Position = uProjection * vec4(position, 1.0);
#ifdef HULL
  vColor = vec4(1.0);
  gl_Position.xy += normal.xy * uHullWidth * gl_Position.w;
#endif
}
)";

// Interpolation shortens normals, so they are normalised again here. The direction to the eye is
// taken from the object's origin and is the same across the whole object.
inline constexpr const char* kGlossFragment = R"(
in vec4 vColor;
in vec3 vNormal;
flat in vec3 vToEye;
flat in vec3 vFinish;
out vec4 oColor;
void main() { oColor = Light(vColor, vFinish, normalize(vNormal), vToEye, 1.0); }
)";

// Averages four lookups around the point, so a pixel with two of them in shadow gets a sunlight of
// 0.5. It then mixes two colours already lit per vertex, which spares it a call to Light. Alpha is
// fixed at 1, which suits opaque surfaces only.
inline constexpr const char* kShadowedFragment = R"(
in vec4 vColor;
in vec3 vShadedColor;
in vec3 vShadow;
uniform highp sampler2DShadow uShadowMap;
out vec4 oColor;

float Sunlight(float x, float y) {
  return textureLod(uShadowMap, vShadow + vec3(x, y, 0.0) / SHADOW_MAP_SIZE, 0.0);
}

void main() {
  float sunlight = 0.25 * (Sunlight(1.3, 0.5) + Sunlight(-1.3, -0.5) +
                           Sunlight(-0.5, 1.3) + Sunlight(0.5, -1.3));
  oColor = vec4(mix(vShadedColor, vColor.rgb, sunlight), 1.0);
}
)";

inline constexpr const char* kPlainFragment = R"(
in vec4 vColor;
out vec4 oColor;
void main() { oColor = vColor; }
)";

// Nothing needs to be written here, as depth is stored without the fragment shader's help.
inline constexpr const char* kDepthFragment = "void main() {}";

}  // namespace boltara::shaders
