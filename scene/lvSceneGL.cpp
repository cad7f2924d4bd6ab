/*
 * Sends scene meshes to OpenGL as triangles and opens display lists for compiling.
 */
#include "scene/lvSceneGL.h"

#include <cstddef>

namespace glyphora {

void SendMesh(const TlvSceneMesh& mesh, TlvSend what, GLenum unit) {
  glBegin(GL_TRIANGLES);
  for (const TlvScenePolygon& p : mesh) {
    if (what != TlvSend::Vertices) glNormal3fv(p.Normal.data());
    // Each polygon becomes a fan around corner 0: corners 0 to 3 give the triangles (0, 1, 2) and
    // (0, 2, 3).
    for (std::size_t i = 1; i + 1 < p.Corners.size(); ++i)
      for (std::size_t k : {std::size_t{0}, i, i + 1}) {
        const TlvSceneVertex& v = p.Corners[k];
        if (what == TlvSend::All) glMultiTexCoord2f(unit, v.S, v.T);
        glVertex3f(v.X, v.Y, v.Z);
      }
  }
  glEnd();
}


GLuint BeginList() {
  const GLuint list = glGenLists(1);
  // The list is left open in compile mode, and the caller must close it with glEndList.
  glNewList(list, GL_COMPILE);
  return list;
}

}  // namespace glyphora
