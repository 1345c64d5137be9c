// Small pictures used on signs and walls: the pizza, the burger, the loaf, the medical cross,
// the police star and the arcade's space critter.
#pragma once

#include "canvas.h"

void DrawPizza(Canvas& c, double cx, double cy, double r);
void DrawBurger(Canvas& c, double cx, double cy, double w);
void DrawLoaf(Canvas& c, double cx, double cy, double w);
void DrawCross(Canvas& c, double cx, double cy, double size, Rgba colour);
void DrawBadge(Canvas& c, double cx, double cy, double r);
// A pixel-art critter, cell units wide per pixel.
void DrawCritter(Canvas& c, double x, double y, double cell, Rgba colour);
