#pragma once
// The book's first page: the banner picture "BookBannerPage", nothing else.

#include "book/lvGLBookPage.h"

namespace glyphora {

class TlvGLBookBanner : public TlvGLBookPage {
 public:
  explicit TlvGLBookBanner(TlvGLBookEnvironment& env) : TlvGLBookPage(env, false) {}
  void Render() override;
};

}  // namespace glyphora
