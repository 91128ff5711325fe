// A bicubic patch whose side v = 0 is 0.001 long and runs into both its
// corners at no speed (its first two poles the same point, and its last
// two), the other sides hundreds long, as a plate's patch may run out at a
// narrow end.
#ifndef ShapeConstructNarrowPatch_HeaderFile
#define ShapeConstructNarrowPatch_HeaderFile

#include <Geom_BezierSurface.hxx>
#include <TColgp_Array2OfPnt.hxx>

namespace ShapeConstructTest
{
inline Handle(Geom_BezierSurface) narrowEndPatch()
{
  const double       x[4][4] = {{0, 0, 0, 0}, {-50, -30, -18, 0}, {-100, -62, -38, 0}, {-150, -95, -55, 0}};
  const double       y[4][4] = {{0, 0, 0, 0}, {0, 0.03, 0.016, 0}, {0, -0.07, -0.06, 0.06}, {0, 0.1, 0, 0}};
  const double       z[4][4] = {{0, 0, -0.001, -0.001}, {-190, -192, -194, -196}, {-380, -381, -383, -384},
                                {-565, -566, -567, -565}};
  TColgp_Array2OfPnt aPoles(1, 4, 1, 4);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      aPoles(i + 1, j + 1) = gp_Pnt(x[j][i], y[j][i], z[j][i]);
  return new Geom_BezierSurface(aPoles);
}
} // namespace ShapeConstructTest

#endif
