#pragma once
// Display lists of the table scene's objects: the look only, no game logic. Each
// function compiles a new list (or two) and returns its name; the caller owns it and
// frees it with glDeleteLists (or DeleteLists). Every draw list saves the GL state it
// changes and restores it (glPushAttrib/glPopAttrib inside the list), including the
// bound texture; pick lists send positions only and change no state.
//
// The scene state they expect: GL_TEXTURE_2D enabled with GL_MODULATE, depth test
// GL_LESS, back faces culled, lighting with GL_COLOR_MATERIAL on the diffuse colour.

#include <array>
#include <cstdint>

#include <GL/gl.h>

#include "render/lv3DObjectLoader.h"
#include "render/lvGLTextures.h"

namespace glyphora {

// The bevelled tile block with a 0.88 square face at y 0.125 (see TileBodyMesh); it
// sets nothing, so it draws with whatever texture and colour are current.
GLuint BuildTileBodyList();
// A flat 0.98 x 0.98 square at y = 0.125.
GLuint BuildTilePickList();

// The board in its own frame: squares in the textures of their premium codes, walls
// into the holes and the rim, all in colour (56, 56, 56) lit with a specular
// material; walls and rim sphere-mapped with shinyBlack (texture slot 19).
// layout: 225 values row by row, 0..9 premium code, 10 a no-go square (a hole).
// A value above 10 raises std::invalid_argument.
GLuint BuildBoardDrawList(const std::array<uint8_t, 225>& layout, const std::array<GLuint, 10>& cellTextures,
                          GLuint shinyBlack);
// Playing squares, the base under the holes and the rim's top and slope (no name
// loaded: the caller loads 2000 before calling it).
GLuint BuildBoardPickList(const std::array<uint8_t, 225>& layout);

// The tile box tray in colour (180, 180, 180) lit with a specular material, with
// textures 14 (outer bottom), 15 (outer walls), 16 (top rim), 17 (inner floor) and
// 18 (inner walls).
GLuint BuildTrayList(const TlvTextures& textures);

// The table body: lighting off, white, sphere-mapped texture 19; then texture 20
// blended (one, source colour) with depth test "equal" in colour (25, 25, 25).
GLuint BuildTableList(const TlvTextures& textures);

struct TlvItemLists {
  GLuint Draw = 0, Pick = 0;
};

// The rack: "3DRack" lit off in colour (180, 180, 180) with texture 19 sphere-mapped;
// then its back plate (faces 42-43) blended additively (one, one) in colour
// (250, 250, 250) with plateTexture and depth test "equal". Pick: every face, positions only.
TlvItemLists BuildRackLists(Tlv3DObjectLoader& loader, const TlvTextures& textures, GLuint plateTexture);

// A rack button ("3DRackButton"). Draw: the body lit off in colour (250, 250, 250)
// with the texture the caller has bound (the button picture, slots 23..28), then lit
// in colour (80, 80, 80) with texture 19 sphere-mapped and blended (one, one minus
// source colour), depth test "equal". Pick: the open box of ButtonPickMesh.
TlvItemLists BuildButtonLists(Tlv3DObjectLoader& loader, const TlvTextures& textures);

// Deletes both lists (names 0 are skipped) and zeroes them.
void DeleteLists(TlvItemLists& lists);

}  // namespace glyphora
