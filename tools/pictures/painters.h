// The painters of all pictures, one function per image file, grouped by folder.
#pragma once

#include "canvas.h"

// Map tiles, 10 x 10 units (one ground tile).
void PaintGrass(Canvas& c);
void PaintFlowers(Canvas& c);
void PaintPath(Canvas& c);
void PaintPathHor(Canvas& c);
void PaintPathTr(Canvas& c);
void PaintRoad(Canvas& c);
void PaintRoadMiddle(Canvas& c);
void PaintRoadMiddle2(Canvas& c);
void PaintSidewalk(Canvas& c);

// Ball surfaces, equirectangular: 360 x 180 units (degrees of longitude and latitude).
void PaintVorlux(Canvas& c);
void PaintEarth(Canvas& c);

// Building walls, 36 x 24 units.
void PaintBakeryFront(Canvas& c);
void PaintDrugFront(Canvas& c);
void PaintHotelFront(Canvas& c);
void PaintPizzaFront(Canvas& c);
void PaintPoliceFront(Canvas& c);
void PaintBuildingFront(Canvas& c);
void PaintBuildingFront2(Canvas& c);
void PaintGameFront(Canvas& c);
void PaintBuildingSide(Canvas& c);
void PaintBuildingSide2(Canvas& c);
void PaintBuildingSide3(Canvas& c);
void PaintBuildingSide4(Canvas& c);
void PaintGameSide(Canvas& c);
void PaintHospitalFront(Canvas& c);
void PaintHospitalBack(Canvas& c);
void PaintHospitalSide(Canvas& c);
void PaintBurgerFront(Canvas& c);
void PaintBurgerBack(Canvas& c);
void PaintBurgerSide(Canvas& c);

// Props with see-through outlines; each picture's units are the prop's intended proportions.
void PaintBush(Canvas& c);
void PaintBigBush(Canvas& c);
void PaintSmallBush(Canvas& c);
void PaintTree(Canvas& c);
void PaintFence(Canvas& c);
void PaintFence2(Canvas& c);
void PaintFence3(Canvas& c);
void PaintFence4(Canvas& c);
void PaintGarbage(Canvas& c);
void PaintHotelSign(Canvas& c);
void PaintBigSign(Canvas& c);
void PaintMayorSign(Canvas& c);
void PaintSmallSign(Canvas& c);
void PaintTownFlag(Canvas& c);

// A title letter block, 10 x 10 units: a toy-block face with one capital letter.
void PaintLetter(Canvas& c, char letter);
