// The GL driver keeps some memory until the process ends. Under the leak checker it stays loaded,
// so that its allocations can be told from ours by its name.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)

extern "C" int dlclose(void*) { return 0; }

// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions() {
  return "leak:_dri.so\nleak:libgallium\nleak:libEGL_mesa\n";
}

#endif
#endif
