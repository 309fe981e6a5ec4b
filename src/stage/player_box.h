// The player's geometry: the box it moves in, in front of the camera, its
// moves, its dash and where its shots leave it. The player and its shots
// follow these; the simulator's bots plan with them.
#pragma once

const double PlayerLeft = -256.0;
const double PlayerRight = 256.0;
const double PlayerTop = 64.0;
const double PlayerGround = 400.0;  // the ground line
const double PlayerDepth = 240.0;
const double DashLine = 390.0;      // a dash starts only below it
const double PlayerMove = 4.0;      // a tick's move along each axis of a diagonal
const double StraightFactor = 1.41421356;  // a straight move is as long as a diagonal
const int BlinkTicks = 128;         // phases 1 and 2 end, and ignore contacts, this long
const int DashTicks = 60;
const int DashForwardTicks = 40;    // out into the depth, then back
const double DashForwardStep = 5.0;
const double DashBackStep = 10.0;
// Where a shot leaves the player: below it and in front of it.
const double MuzzleDrop = 20.0;
const double MuzzleDepth = 32.0;
