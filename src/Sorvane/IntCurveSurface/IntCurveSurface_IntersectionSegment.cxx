/*
 * Prints a segment as a heading followed by its two end points.
 */
#include <IntCurveSurface_IntersectionSegment.hxx>

#include <iostream>

void IntCurveSurface_IntersectionSegment::Dump() const
{
  std::cout << "\nIntersectionSegment : " << std::endl;
  myP1.Dump();
  myP2.Dump();
  std::cout << std::endl;
}
