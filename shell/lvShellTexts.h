#pragma once
// Fixed texts of the main window and the error dialog. The "Loading" caption and the
// dialog's info line are interface texts 1000 and 1126, read through the language
// manager; the English ones here are used only when it does not exist yet.

namespace glyphora::texts {

inline constexpr const char* AppTitle = "Glyphora 3D - Quillmere Software";
inline constexpr const char* Loading = "Loading";  // interface text 1000
inline constexpr const char* ErrorInfo =           // interface text 1126
    "Glyphora 3D is closing due to a problem that prevents this program from continuing :";
inline constexpr const char* ErrorTitle = "APPLICATION ERROR";
inline constexpr const char* ExceptionFormat = "Glyphora 3D Exception : %d\r\r";
inline constexpr const char* NoAcceleration =
    "No graphics acceleration support available\r\rIt is recommended that the latest video drivers are "
    "installed.  These will be available from the card manufacturer (refer to the video card handbook / "
    "manufacturer\xE2\x80\x99s website).";
inline constexpr const char* NoAccelerationError = "No graphics acceleration support available";
inline constexpr const char* DeveloperSwitch = "Laogbc_Gxalgtjn_Cvxx";

}  // namespace glyphora::texts
