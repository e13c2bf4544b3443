/*
 * Connects one property of a node to the Vec4 values of clip tracks. A channel reads the rest pose
 * once, when it is made, and each Apply combines that with the new value instead of the property's
 * present one, so frames do not add up. Position, rotation and scale are relative to the rest
 * pose; alpha, colour and visibility replace it.
 */
#include "engine/clip/clip_channel.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphic.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace boltara {
namespace {

Rgba& ColorOf(Node& node) {
  if (Graphic* graphic = node.Get<Graphic>()) return graphic->color;
  if (MeshRenderer* renderer = node.Get<MeshRenderer>()) return renderer->color;
  throw std::invalid_argument(fmt::format("\"{}\" has nothing to colour", node.Name()));
}

float& AlphaOf(Node& node) {
  MeshRenderer* renderer = node.Get<MeshRenderer>();
  // Without a mesh a missing CanvasGroup is added, even when the alpha is only being read for the
  // rest pose.
  return renderer ? renderer->color.a : node.GetOrAdd<CanvasGroup>().alpha;
}

// For a UI node this counts from its anchor, which moves when its parent is resized.
Vec3 PlaceOf(const Node& node) {
  const RectTransform* rect = node.FindUiRect();
  return rect ? Vec3(rect->AnchoredPosition(), node.LocalPosition().z) : node.LocalPosition();
}

}  // namespace

Node& FindClipTarget(Node& root, const std::string& path) {
  if (Node* found = path.empty() ? &root : root.Find(path)) return *found;
  throw std::invalid_argument(fmt::format("\"{}\" has no node \"{}\"", root.Name(), path));
}

// The order of the fields matters: Read needs the node and property, and Neutral may return _rest.
ClipChannel::ClipChannel(Node& node, ClipProperty property)
    : _node(node), _property(property), _rest(Read()), _value(Neutral()) {}

bool ClipChannel::Drives(const Node& node, ClipProperty property) const {
  return _node == &node && _property == property;
}

Vec4 ClipChannel::Neutral() const {
  switch (_property) {
    case ClipProperty::Position:
    case ClipProperty::Rotation:
      return Vec4(0);
    case ClipProperty::Scale:
      return Vec4(1);
    default:
      return _rest;
  }
}

void ClipChannel::Apply(Vec4 value) {
  _value = value;
  // The node may have been destroyed since; the value is then only remembered.
  if (_node) Write();
}

Vec4 ClipChannel::Read() const {
  switch (_property) {
    case ClipProperty::Position:
      return {PlaceOf(*_node), 0};
    case ClipProperty::Rotation: {
      const Quat rotation = _node->LocalRotation();
      return {rotation.x, rotation.y, rotation.z, rotation.w};
    }
    case ClipProperty::Scale:
      return {_node->LocalScale(), 1};
    case ClipProperty::Alpha:
      return Vec4(AlphaOf(*_node));
    case ClipProperty::Color: {
      const Rgba color = ColorOf(*_node);
      return {color.r, color.g, color.b, color.a};
    }
    case ClipProperty::Active:
      return Vec4(_node->IsActiveSelf() ? 1 : 0);
  }
  return {};
}

void ClipChannel::Write() const {
  Node& node = *_node;
  switch (_property) {
    case ClipProperty::Position:
      // The difference between local and anchored place is kept. With local y 70, anchored y 20,
      // rest 20 and offset 220, the new local y is 70 - 20 + 240 = 290.
      return node.SetLocalPosition(node.LocalPosition() - PlaceOf(node) + Vec3(_rest + _value));
    case ClipProperty::Rotation:
      // Read stores w last, but Quat takes it first. The track's turn is applied within the rest
      // rotation, about the node's already turned axes.
      return node.SetLocalRotation(Quat(_rest.w, _rest.x, _rest.y, _rest.z) * Euler(_value));
    case ClipProperty::Scale:
      return node.SetLocalScale(Vec3(_rest * _value));
    case ClipProperty::Alpha:
      AlphaOf(node) = Clamp01(_value.x);
      return;
    case ClipProperty::Color:
      ColorOf(node) = {_value.r, _value.g, _value.b, _value.a};
      return;
    case ClipProperty::Active:
      return node.SetActive(_value.x != 0);
  }
}

}  // namespace boltara
