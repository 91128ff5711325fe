/*
 * Builds circles from a position, another circle, three points, or a centre with a normal. Each
 * constructor runs its tests first, and a failing one leaves its code in TheError and returns
 * before SetResult. Where only a normal is known, circleXDirection supplies the missing X
 * direction, so parameter 0 is reproducible.
 */
#include <gce_MakeCirc.hxx>

#include <Extrema_ExtElC.hxx>
#include <Extrema_POnCurv.hxx>
#include <Precision.hxx>
#include <gce_MakeDir.hxx>
#include <gp.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Dir.hxx>
#include <gp_Lin.hxx>
#include <gp_Pln.hxx>
#include <gp_Pnt.hxx>

#include <cfloat>
#include <cmath>

namespace
{
// A vector perpendicular to theN: the component of smallest magnitude is set
// to zero (Y first, then X, then Z on ties) and the other two are swapped with
// one sign changed.
gp_XYZ circleXDirection(const gp_XYZ& theN)
{
  // The swap makes the dot product with theN vanish: (1, 2, 3) gives (0, 3, -2), and 2*3 - 3*2 =
  // 0. The result is not of unit length; callers normalise it through gp_Dir.
  const Standard_Real aNx = theN.X(), aNy = theN.Y(), aNz = theN.Z();
  const Standard_Real anA = std::fabs(aNx), aB = std::fabs(aNy), aC = std::fabs(aNz);
  if (anA >= aB && aC >= aB)
    return anA > aC ? gp_XYZ(-aNz, 0.0, aNx) : gp_XYZ(aNz, 0.0, -aNx);
  if (aB >= anA && aC >= anA)
    return aB > aC ? gp_XYZ(0.0, -aNz, aNy) : gp_XYZ(0.0, aNz, -aNy);
  return anA > aB ? gp_XYZ(-aNy, aNx, 0.0) : gp_XYZ(aNy, -aNx, 0.0);
}

// The position of a circle of centre theC whose normal is along theN.
gp_Ax2 circlePosition(const gp_Pnt& theC, const gp_XYZ& theN)
{
  return gp_Ax2(theC, gp_Dir(theN), gp_Dir(circleXDirection(theN)));
}
} // namespace

gce_MakeCirc::gce_MakeCirc(const gp_Ax2& A2, const Standard_Real Radius)
{
  if (Radius < 0.0)
  {
    TheError = gce_RadiusBelowZero;
    return;
  }
  SetResult(gp_Circ(A2, Radius));
}

gce_MakeCirc::gce_MakeCirc(const gp_Circ& Circ, const Standard_Real Dist)
{
  // A negative Dist shrinks the circle: radius 5 with Dist -5 gives an accepted radius of 0, while
  // -6 is refused.
  const Standard_Real aRadius = Circ.Radius() + Dist;
  if (aRadius < 0.0)
  {
    TheError = gce_RadiusBelowZero;
    return;
  }
  SetResult(gp_Circ(Circ.Position(), aRadius));
}

gce_MakeCirc::gce_MakeCirc(const gp_Circ& Circ, const gp_Pnt& Point)
{
  // The distance is taken to the axis, so the height of Point above the circle's plane has no
  // effect, and a Point on the axis gives radius 0.
  SetResult(gp_Circ(Circ.Position(), gp_Lin(Circ.Axis()).Distance(Point)));
}

gce_MakeCirc::gce_MakeCirc(const gp_Pnt& P1, const gp_Pnt& P2, const gp_Pnt& P3)
{
  const Standard_Real aRes = gp::Resolution();
  const Standard_Real aD12 = P1.Distance(P2);
  const Standard_Real aD13 = P1.Distance(P3);
  const Standard_Real aD23 = P2.Distance(P3);

  // This must precede the pair test below, which would refuse three equal points as coincident.
  if (aD12 < aRes && aD13 < aRes && aD23 < aRes)
  {
    SetResult(gp_Circ(gp_Ax2(P1, gp_Dir(1.0, 0.0, 0.0), gp_Dir(0.0, 0.0, 1.0)), 0.0));
    return;
  }
  // Any coincident pair, P2 = P3 included, is refused before a direction is
  // built from it.
  if (aD12 < aRes || aD13 < aRes || aD23 < aRes)
  {
    TheError = gce_CoincidentPoints;
    return;
  }

  const gp_Dir aV1(P2.XYZ() - P1.XYZ());
  const gp_Dir aV2(P3.XYZ() - P2.XYZ());
  if (gp_Lin(P1, aV1).Distance(P3) < aRes)
  {
    TheError = gce_AlignedPoints;
    return;
  }
  // Sides that are almost parallel can pass the distance test and still have a null cross product,
  // from which no normal can be built.
  const gp_XYZ aCross = aV1.XYZ().Crossed(aV2.XYZ());
  if (aCross.Modulus() <= aRes)
  {
    TheError = gce_AlignedPoints;
    return;
  }
  // Taking the sides in the order P1P2, P2P3 makes the points turn counter-clockwise about this
  // normal: (1,0,0), (0,1,0), (-1,0,0) give +Z, and the bisectors below meet at the origin.
  const gp_Dir aN(aCross);

  // The centre is the meeting point of the bisectors of P1P2 and P2P3 in the
  // plane of the circle.
  const gp_Lin aBis1(gp_Pnt((P1.XYZ() + P2.XYZ()) * 0.5), aV1.Crossed(aN));
  const gp_Lin aBis2(gp_Pnt((P2.XYZ() + P3.XYZ()) * 0.5), aV2.Crossed(aN));
  // Rounding can leave the two bisectors slightly apart in space, so their closest approach is
  // computed instead of an exact intersection.
  const Extrema_ExtElC anExt(aBis1, aBis2, Precision::Angular());
  if (!anExt.IsDone() || anExt.IsParallel() || anExt.NbExt() == 0)
  {
    TheError = gce_CenterNotFound;
    return;
  }
  // Keeps the closest pair of points and takes its midpoint as the centre.
  Standard_Real aMin = DBL_MAX;
  gp_Pnt        aCenter;
  for (Standard_Integer i = 1; i <= anExt.NbExt(); ++i)
  {
    const Standard_Real aSqDist = anExt.SquareDistance(i);
    if (aSqDist < aMin)
    {
      aMin = aSqDist;
      Extrema_POnCurv aPt1, aPt2;
      anExt.Points(i, aPt1, aPt2);
      aCenter = gp_Pnt((aPt1.Value().XYZ() + aPt2.Value().XYZ()) * 0.5);
    }
  }
  // The X direction below is built from P1 minus the centre and needs a non-null vector.
  if (aCenter.Distance(P1) <= aRes)
  {
    TheError = gce_CenterNotFound;
    return;
  }

  // Averaging the three distances spreads the rounding error of the centre over the points.
  const Standard_Real aRadius = (aCenter.Distance(P1) + aCenter.Distance(P2) + aCenter.Distance(P3)) / 3.0;
  SetResult(gp_Circ(gp_Ax2(aCenter, aN, gp_Dir(P1.XYZ() - aCenter.XYZ())), aRadius));
}

gce_MakeCirc::gce_MakeCirc(const gp_Pnt& Center, const gp_Dir& Norm, const Standard_Real Radius)
{
  if (Radius < 0.0)
  {
    TheError = gce_RadiusBelowZero;
    return;
  }
  SetResult(gp_Circ(circlePosition(Center, Norm.XYZ()), Radius));
}

gce_MakeCirc::gce_MakeCirc(const gp_Pnt& Center, const gp_Pln& Plane, const Standard_Real Radius)
{
  // The plane contributes its normal and nothing else, so Center need not lie on it. Copying the
  // status first passes a refusal on to this maker.
  const gce_MakeCirc aMaker(Center, Plane.Position().Direction(), Radius);
  TheError = aMaker.Status();
  if (aMaker.IsDone())
    SetResult(aMaker.Value());
}

gce_MakeCirc::gce_MakeCirc(const gp_Pnt& Center, const gp_Pnt& AxisPoint, const Standard_Real Radius)
{
  if (Radius < 0.0)
  {
    TheError = gce_RadiusBelowZero;
    return;
  }
  // Has to come before gce_MakeDir, since coincident points define no direction.
  if (Center.Distance(AxisPoint) <= gp::Resolution())
  {
    TheError = gce_AxisUndefined;
    return;
  }
  const gp_Dir aNorm = gce_MakeDir(Center, AxisPoint).Value();
  // The vector need not be normalised here, because the rule compares component magnitudes and a
  // common scale does not change their order.
  const gp_XYZ aX    = circleXDirection(AxisPoint.XYZ() - Center.XYZ());
  SetResult(gp_Circ(gp_Ax2(Center, aNorm, gp_Dir(aX)), Radius));
}

gce_MakeCirc::gce_MakeCirc(const gp_Ax1& Axis, const Standard_Real Radius)
{
  if (Radius < 0.0)
  {
    TheError = gce_RadiusBelowZero;
    return;
  }
  SetResult(gp_Circ(circlePosition(Axis.Location(), Axis.Direction().XYZ()), Radius));
}
