#pragma once

// Everything is lit in the camera's space, so the sun stays over the player's left shoulder however
// the board or the camera turns. Colours are not made linear: a face turned to the player shows
// exactly the colour it was given.
namespace boltara::shaders {

inline constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec4 aPosition;  // w: the number of the mesh within its batch.
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;

uniform highp sampler2D uObjects;
uniform int uFirstObject;
uniform mat4 uProjection;

#ifdef LIT
out vec4 vColor;
out vec3 vNormal;
out vec3 vToEye;
flat out vec3 vFinish;
#endif
#ifdef SHADOWED
uniform mat4 uToShadowMap;
uniform float uShadowLift;
out vec3 vShadow;
#endif
#ifdef HULL
uniform vec2 uHullWidth;
#endif

void main() {
  int object = uFirstObject + int(aPosition.w) + gl_InstanceID;
  ivec2 at = ivec2(object % OBJECTS_PER_ROW * OBJECT_TEXELS, object / OBJECTS_PER_ROW);
  vec4 x = texelFetch(uObjects, at, 0);
  vec4 y = texelFetch(uObjects, at + ivec2(1, 0), 0);
  vec4 z = texelFetch(uObjects, at + ivec2(2, 0), 0);
  vec4 local = vec4(aPosition.xyz, 1.0);
  vec3 position = vec3(dot(x, local), dot(y, local), dot(z, local));
  gl_Position = uProjection * vec4(position, 1.0);

  // The cofactors keep normals upright under an uneven scale.
  vec3 normal = normalize(aNormal * mat3(cross(y.xyz, z.xyz), cross(z.xyz, x.xyz),
                                         cross(x.xyz, y.xyz)));
#ifdef LIT
  vColor = aColor * texelFetch(uObjects, at + ivec2(3, 0), 0);
  vFinish = texelFetch(uObjects, at + ivec2(4, 0), 0).xyz;
  vNormal = normal;
  vToEye = normalize(-position);
#endif
#ifdef SHADOWED
  vShadow = (uToShadowMap * vec4(position + normal * uShadowLift, 1.0)).xyz;
#endif
#ifdef HULL
  gl_Position.xy += normal.xy * uHullWidth * gl_Position.w;
#endif
}
)";

inline constexpr const char* kLitFragment = R"(
in vec4 vColor;
in vec3 vNormal;
in vec3 vToEye;
flat in vec3 vFinish;
uniform vec3 uToSun;
out vec4 oColor;

#ifdef SHADOWED
in vec3 vShadow;
uniform highp sampler2DShadow uShadowMap;

float Sunlight() {
  const vec3 a = vec3(1.2, 0.45, 0.0) / SHADOW_MAP_SIZE;
  const vec3 b = vec3(-0.45, 1.2, 0.0) / SHADOW_MAP_SIZE;
  return 0.25 * (texture(uShadowMap, vShadow + a) + texture(uShadowMap, vShadow - a) +
                 texture(uShadowMap, vShadow + b) + texture(uShadowMap, vShadow - b));
}
#else
float Sunlight() { return 1.0; }
#endif

const vec3 kShadeTint = vec3(0.56, 0.52, 0.66);
const vec3 kSunTint = vec3(1.0, 0.98, 0.92);
const vec3 kRimTint = vec3(0.9, 0.95, 1.0);

void main() {
  float gloss = vFinish.x;
  vec3 normal = normalize(vNormal);
  vec3 base = vColor.rgb;
  float sunlight = Sunlight();

  // 1 on a sunlit face turned to the player. Shade is cooler and more saturated rather than grey.
  float sun = max(dot(normal, uToSun) * 0.8 + 0.2, 0.0);
  float sky = 0.36 + 0.2 * normal.y;
  float tone = sky + 0.64 * sun * (0.25 + 0.75 * sunlight) / (0.2 - 0.8 * uToSun.z);
  vec3 shade = base * (0.65 + 0.35 * base) * kShadeTint;
  vec3 color = mix(shade, base, min(tone, 1.0));
  color = mix(color, kSunTint, max(tone - 1.0, 0.0) * (0.6 - 0.25 * gloss));

  // The sun as a broad sheen, and on gloss also as a spot with a soft edge.
  float mirrored = max(dot(normal, normalize(uToSun + vToEye)), 0.0);
  float sheen = mirrored / (48.0 - 47.0 * mirrored);
  float spot = smoothstep(0.968, 0.992, mirrored) * gloss;
  float shine = (0.25 * sheen + 0.6 * spot) * gloss * (0.3 + 0.7 * sunlight);

  float grazing = 1.0 - clamp(dot(normal, vToEye), 0.0, 1.0);
  float rim = grazing * grazing * grazing * vFinish.y;
  color = mix(color, kRimTint, rim * (0.6 + 0.4 * normal.y));
  color = mix(base, mix(color, vec3(1.0), shine), vFinish.z);

  float alpha = mix(vColor.a, min(vColor.a * 4.0, 1.0), max(rim, shine));
  oColor = vec4(color, alpha);
}
)";

inline constexpr const char* kHullFragment = R"(
out vec4 oColor;
void main() { oColor = vec4(1.0); }
)";

inline constexpr const char* kDepthFragment = "void main() {}";

}  // namespace boltara::shaders
