// World vectors and colours shared by every subsystem.
#pragma once

// World units: x right, y down (ground plane 480), z away from the camera.
struct Vec3 {
  double x;
  double y;
  double z;
};

// Colour and alpha, each 0 to 1.
struct Rgba {
  double r;
  double g;
  double b;
  double a;
};
