#pragma once

#include <string>

#include "framework/services/services.h"
#include "ui/views/page.h"

namespace boltara {

// Shows one page at a time.
class IPageContainer : public IService<IPageContainer> {
 public:
  // Exits and destroys the present page, then makes and enters the new one.
  template <class TPage>
  Task<Ref<TPage>> Enter() {
    const Ref<Page> page = co_await EnterPage(TypeName<TPage>());
    co_return dynamic_cast<TPage*>(page.Get());
  }
  virtual Task<> Exit() = 0;

 protected:
  virtual Task<Ref<Page>> EnterPage(std::string key) = 0;
};

class PageContainer final : public Component, public IPageContainer {
 public:
  Task<> Exit() override;

 protected:
  Task<Ref<Page>> EnterPage(std::string key) override;

 private:
  Task<> RemovePage();

  Ref<Page> _currentPage;
};

}  // namespace boltara
