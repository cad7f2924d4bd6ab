/*
 * Draws the banner page as the single picture the font store holds under that name.
 */
#include "book/lvGLBookBanner.h"

namespace glyphora {

void TlvGLBookBanner::Render() { RenderPicture(Fonts.JpegPicture("BookBannerPage")); }

}  // namespace glyphora
