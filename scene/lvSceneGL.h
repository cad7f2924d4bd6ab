#pragma once
// Small OpenGL helpers the scene's list builders share.

#include <GL/gl.h>

#include "render/lvGLTextures.h"
#include "scene/lvSceneMesh.h"

namespace glyphora {

enum class TlvSend { All, NormalsVertices, Vertices };

// glBegin(GL_TRIANGLES), every polygon as a fan, glEnd. All: normal, tex coord,
// vertex per corner; NormalsVertices: no tex coords; Vertices: positions only (picking).
// The tex coords go to the given texture unit.
void SendMesh(const TlvSceneMesh& mesh, TlvSend what, GLenum unit = GL_TEXTURE0);

// Opens a new display list for compiling and returns its name.
GLuint BeginList();

}  // namespace glyphora
