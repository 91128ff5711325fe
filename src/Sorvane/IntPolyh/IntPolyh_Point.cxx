/*
 * Finds the surface point at the mean parameters of two mesh points, divides points by a number
 * and prints them.
 */
#include <IntPolyh_Point.hxx>

#include <cmath>
#include <cstdio>

void IntPolyh_Point::Middle(const Handle(Adaptor3d_HSurface)& theSurface, const IntPolyh_Point& theP1,
                            const IntPolyh_Point& theP2)
{
  // The position is evaluated at the averaged parameters, so the result lies on the surface and
  // not on the chord; the flags keep their values.
  u              = (theP1.u + theP2.u) * 0.5;
  v              = (theP1.v + theP2.v) * 0.5;
  const gp_Pnt P = theSurface->Value(u, v);
  x              = P.X();
  y              = P.Y();
  z              = P.Z();
}

IntPolyh_Point IntPolyh_Point::Divide(const Standard_Real theR) const
{
  // A NaN divisor fails this test too and gives the default point.
  if (std::fabs(theR) > 1e-19)
    return IntPolyh_Point(x / theR, y / theR, z / theR, u / theR, v / theR);
  std::printf("Division par zero RR=%f\n", theR);
  return IntPolyh_Point();
}

void IntPolyh_Point::Dump() const
{
  std::printf("\nPoint : x=%+8.3eg y=%+8.3eg z=%+8.3eg u=%+8.3eg v=%+8.3eg\n", x, y, z, u, v);
}

void IntPolyh_Point::Dump(const Standard_Integer i) const
{
  std::printf("\nPoint(%3d) : x=%+8.3eg y=%+8.3eg z=%+8.3eg u=%+8.3eg v=%+8.3eg poc=%3d\n", i, x, y, z, u, v,
              POC);
}
