/*
 * Switches the label's and image's look along with the enabled state, and lets clicks through to
 * VButton only while enabled. FindParts runs before each use of the parts, so they need not be set
 * beforehand.
 */
#include "ui/buttons/ui_button_simple_tmp.h"

#include <utility>

#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"

namespace boltara {

void UIButtonSimpleTMP::SetEnable(bool value) {
  // Must come before the material is changed, since it records the label's present one as the
  // enabled look.
  FindParts();
  // Not compared with the old state: each call applies the look and raises its signal again.
  m_IsEnable = value;
  if (m_Graphic) m_Graphic->greyscale = !value;
  if (m_Lable && m_SetTextMaterial && m_TextEnableMat && m_TextDisableMat) {
    m_Lable->material = value ? *m_TextEnableMat : *m_TextDisableMat;
  }
  if (m_Lable && m_SetTextColor) m_Lable->color = value ? m_TextEnableColor : m_TextDisableColor;
  (value ? onEnable : onDisable).Raise();
}

void UIButtonSimpleTMP::SetText(std::string pContent) {
  FindParts();
  if (m_Lable) m_Lable->SetText(std::move(pContent));
}

void UIButtonSimpleTMP::SetActive(bool pIsActive) { GetNode().SetActive(pIsActive); }

void UIButtonSimpleTMP::OnPointerClick(const PointerEvent& pointer) {
  if (m_IsEnable) VButton::OnPointerClick(pointer);
}

void UIButtonSimpleTMP::FindParts() {
  if (!m_Graphic) m_Graphic = GetNode().GetInChildren<Image>(Inactive::Include);
  if (!m_Lable) m_Lable = GetNode().GetInChildren<Text>(Inactive::Include);
  // Kept from the first time on, so a later call while disabled does not take the disabled
  // material for it.
  if (m_Lable && !m_TextEnableMat) m_TextEnableMat = m_Lable->material;
}

}  // namespace boltara
