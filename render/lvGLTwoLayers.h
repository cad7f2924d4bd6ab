#pragma once
// Two pictures on a surface in one pass, with the second texture unit's combiner
// (OpenGL 1.3), where a mesh used to be drawn twice and the second pass blended over
// the first with an equal depth test. The colours are the same; the vertices, the
// depth tests and the frame-buffer reads of the second pass are gone, which is most of
// a software rasteriser's cost for a shiny item.
//
// Each Begin sets units 0 and 1 and leaves unit 0 active; call inside
// glPushAttrib(GL_ENABLE_BIT | GL_TEXTURE_BIT | GL_CURRENT_BIT) (or a display list
// that pushes them), with lighting off, and end with EndTwoLayers().

#include <GL/gl.h>

namespace glyphora {

// picture x darkness x (1 + reflection): a dark lacquer whose sphere-mapped
// reflection brightens the picture under it (the table's top). The picture's
// coordinates go to unit 1 (glMultiTexCoord2f(GL_TEXTURE1, ...)); the reflection is
// generated on unit 0.
void BeginLacquer(GLuint reflection, GLuint picture, float darkness);

// weight x (first + second), both sphere-mapped: a metal and the room mirrored in it
// (the watch's case, the arrow). weight is at most 1.
void BeginTwoReflections(GLuint first, GLuint second, float weight);

// Unit 1 off with its generation and combiner reset, unit 0 active and back to
// modulating.
void EndTwoLayers();

}  // namespace glyphora
