#pragma once

#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/text/text_style.h"
#include "ui/buttons/v_button.h"

namespace boltara {

class Image;
class Text;

// A labelled button that can be greyed out, and then ignores clicks.
class UIButtonSimpleTMP : public VButton {
 public:
  bool IsEnable() const { return m_IsEnable; }
  void SetEnable(bool value);
  void SetText(std::string pContent);
  void SetActive(bool pIsActive);

  void OnPointerClick(const PointerEvent& pointer) override;

  // Left empty, they are the first image and the first text on or below the node.
  Ref<Image> m_Graphic;
  Ref<Text> m_Lable;
  bool m_SetTextMaterial = false;
  // Left empty, the first is the label's own.
  std::optional<TextMaterial> m_TextEnableMat, m_TextDisableMat;
  bool m_SetTextColor = false;
  Rgba m_TextEnableColor, m_TextDisableColor;
  Signal<> onEnable, onDisable;

 private:
  void FindParts();

  bool m_IsEnable = true;
};

}  // namespace boltara
