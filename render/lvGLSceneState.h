#pragma once
// The scene's fixed OpenGL state and lights, shared by the game window and the tests
// that draw parts of the scene.

namespace glyphora {

// Four lights, colour material on the diffuse colour, specular material, depth test,
// back faces culled, 2D texturing in modulate mode, smooth shading, black clear colour.
void InitSceneGLState();
// The four lights' positions in the world; call right after the camera's view matrix.
void PositionSceneLights();

}  // namespace glyphora
