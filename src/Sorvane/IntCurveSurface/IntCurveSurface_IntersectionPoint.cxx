/*
 * Prints an intersection point as its position, then its surface and curve parameters, then its
 * transition, which a local helper turns into text.
 */
#include <IntCurveSurface_IntersectionPoint.hxx>

#include <iostream>

namespace
{
const char* transitionText(const IntCurveSurface_TransitionOnCurve theTr)
{
  switch (theTr)
  {
    case IntCurveSurface_Tangent:
      return " Tangent ";
    case IntCurveSurface_In:
      return " In ";
    case IntCurveSurface_Out:
      return " Out ";
  }
  // Reached only by a value outside the three cases, so the caller still gets a printable string.
  return " XXXXX ";
}
} // namespace

void IntCurveSurface_IntersectionPoint::Dump() const
{
  std::cout << "IntersectionPoint: P(" << myP.X() << "," << myP.Y() << "," << myP.Z() << ")" << std::endl;
  std::cout << "                 : USurf(" << myUSurf << ")  VSurf(" << myVSurf << ")   UCurve(" << myUCurv << ")"
            << std::endl;
  std::cout << "                 : TransitionOnSurf " << transitionText(myTrOnCurv) << std::endl;
}
