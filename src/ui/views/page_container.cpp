/*
 * Changes pages as one chain of awaited steps that share `_currentPage`.
 */
#include "ui/views/page_container.h"

#include "engine/task/run_to_end.h"

namespace boltara {

Task<> PageContainer::Exit() { return RunToEnd(*this, RemovePage()); }

Task<> PageContainer::RemovePage() {
  // A local reference, so the page destroyed is the one that exited even if `_currentPage` changes
  // during the wait. It is tested again afterwards because the page may go in the meantime.
  const Ref<Page> page = _currentPage;
  if (page) co_await page->Exit();
  if (page) page->GetNode().Destroy();
}

Task<Ref<Page>> PageContainer::EnterPage(std::string key) {
  co_await Exit();
  const NodeBuilder build = UiTemplates::Get(View::ResourcePath + key);
  _currentPage = Instantiate(GetNode(), key, build).Get<Page>();
  co_await _currentPage->Enter();
  co_return _currentPage;
}

}  // namespace boltara
