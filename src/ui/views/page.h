#pragma once

#include <string>

#include "ui/ui_templates.h"
#include "ui/views/view.h"

namespace boltara {

// A view that fills the screen.
class Page : public View {
 protected:
  ITransitionAnimation* GetDefaultEnterTransitionAnimation() override;
  ITransitionAnimation* GetDefaultExitTransitionAnimation() override;
};

// The templates of the pages that the page container shows.
class Pages {
 public:
  template <class TPage>
  static void Add(std::function<void(TPage&)> build, const std::string& key = TypeName<TPage>()) {
    UiTemplates::Add(View::ResourcePath + key, UiTemplates::Filling<TPage>(std::move(build)));
  }
};

}  // namespace boltara
