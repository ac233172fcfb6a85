#pragma once
#include <string>

// Screenshots: the back buffer written to a BMP file.
namespace elDraw {

// Writes the top-left width x height pixels of the back buffer to a 24-bit bottom-up BMP in
// the program folder. 0 when the back buffer cannot be locked or the file cannot be written
// completely; 1 otherwise (also on a desktop depth other than 16 bits, where nothing is
// written). Pixels of the area that lie outside the back buffer are written black.
int SaveBmp(const std::string& name, int width, int height);

}  // namespace elDraw
