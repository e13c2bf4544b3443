/*
 * Holds a color and a material for each of two looks and copies one pair to the label, so neither
 * is left over from the other look.
 */
#pragma once

#include <string>
#include <utility>

#include "engine/text/text.h"

namespace boltara {

// Switches a label between two looks.
class TextStyleChange : public Component {
 public:
  void SetText(std::string content) { m_Lable->SetText(std::move(content)); }
  void ChangeStyle(bool change) {
    m_Lable->color = change ? m_TextColorTarget : m_TextColorDefault;
    m_Lable->material = change ? m_TextMatTarget : m_TextMatDefault;
  }

  Ref<Text> m_Lable;
  TextMaterial m_TextMatDefault, m_TextMatTarget;
  Rgba m_TextColorDefault, m_TextColorTarget;
};

}  // namespace boltara
