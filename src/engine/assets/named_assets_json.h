#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/canvas/sprite.h"
#include "engine/json/json_convert.h"

namespace boltara {

// Lets a configuration give its pictures and sounds by name: {"icon": "icons/coin"}.

inline void ReadJson(const Json& json, Sprite& value) { value = FromJson<std::string>(json); }
inline void ReadJson(const Json& json, SoundClip& value) { ReadJson(json, value.name); }
inline Json WriteJson(const Sprite& value) { return value.Name(); }
inline Json WriteJson(const SoundClip& value) { return value.name; }

}  // namespace boltara
