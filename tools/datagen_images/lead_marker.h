// The mark that lets a player find the lead heroine in a crowd, painted into her walking frames.
#pragma once

#include <functional>

#include "paint.h"

// Paints one 64 x 80 walking frame (drawn by `figure` at the origin, feet about (32, 61)) with the
// lead's mark: a lime ring on the ground around her feet and a lime rim, edged dark, around her
// figure.
void PaintMarkedFigure(cairo_t* cr, const std::function<void(cairo_t*)>& figure);
