#pragma once
// The help pictures that the editing windows of three tables show under the
// grid: the earth-pressure picture on DistLoad and LongDist, the tie-back
// picture on SoilStrength. Set once at start-up, each drawn when its
// window first shows it.

#include <string>

#include "app/dialogs/widgets/dialog_pictures.h"

namespace app {

void SetTableHelpPictures();

// draw rendered at 96 pixels per inch into an image of size, as PNG bytes.
std::string HelpPictureBytes(pictures::TDraw draw, int width, int height);

}  // namespace app
