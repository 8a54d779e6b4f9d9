// Loads the built engine by file name and resolves exports by name, as a
// calculator library does.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tolvex/TolvexHeader.h"

namespace tolvex_test {

class EngineLibrary {
 public:
  static EngineLibrary& Get() {
    static EngineLibrary lib;
    return lib;
  }

  // Function pointer of export `name`, typed after its declaration:
  //   auto* f = EngineLibrary::Get().Export<decltype(GET_KUUKISYOUHI)>("GET_KUUKISYOUHI");
  template <class Fn>
  Fn* Export(const char* name) const {
    void* p = dlsym(handle_, name);
    if (!p) throw std::runtime_error(std::string("export missing: ") + name);
    return reinterpret_cast<Fn*>(p);
  }

 private:
  EngineLibrary() {
    handle_ = dlopen(TOLVEX_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) throw std::runtime_error(dlerror());
  }
  void* handle_ = nullptr;
};

}  // namespace tolvex_test

// Resolves the export of the same name from the loaded library.
#define TOLVEX_EXPORT(name) (::tolvex_test::EngineLibrary::Get().Export<decltype(name)>(#name))
