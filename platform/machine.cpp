/*
 * Holds the one backend the program runs on; asking for it before Install has been called prints a
 * message and aborts.
 */
#include "platform/platform.h"

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {
Backend* installed = nullptr;
}  // namespace

Backend& Machine() {
  if (installed == nullptr) {
    std::fputs("thornquillet: no machine backend installed\n", stderr);
    std::abort();
  }
  return *installed;
}

void Install(Backend* backend) { installed = backend; }

}  // namespace platform
