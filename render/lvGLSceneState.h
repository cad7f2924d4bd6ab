#pragma once
// The scene's fixed OpenGL state and lights, shared by the game window and the tests
// that draw parts of the scene.

namespace glyphora {

// Four lights, colour material on the diffuse colour, specular material, depth test,
// back faces culled, 2D texturing in modulate mode, smooth shading, black clear colour.
void InitSceneGLState();
// The four lights' positions in the world; call right after the camera's view matrix.
void PositionSceneLights();

// A flat view of the 0..1 square over the whole window (the fade, the introduction's
// tunnel and lines, the screen saver's background): both matrices pushed and reset,
// the model-view current. EndFlatView pops both and leaves the model-view current.
void BeginFlatView();
void EndFlatView();

}  // namespace glyphora
