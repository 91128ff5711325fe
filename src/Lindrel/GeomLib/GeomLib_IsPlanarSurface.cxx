/*
 * Decides whether a surface is flat within a tolerance and keeps the plane found. Elementary types
 * are settled by their type alone. Pole nets and sampled grids get a plane fitted by inertia,
 * while revolutions and extrusions get a candidate plane from one evaluation, against which a
 * single iso curve is tested. All the work happens in the constructor; Plan only hands out the
 * result.
 */
#include <GeomLib_IsPlanarSurface.hxx>

#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <GeomLib.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <Precision.hxx>
#include <StdFail_NotDone.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <cfloat>
#include <cmath>

namespace
{
// Folds an angle of [0, pi] into [0, pi/2].
Standard_Real folded(const Standard_Real theA)
{
  // Makes opposite directions count as aligned: 3.0 rad becomes about 0.14.
  return theA > M_PI / 2.0 ? M_PI - theA : theA;
}

Standard_Boolean hasInfiniteBound(const GeomAdaptor_Surface& theS)
{
  return Precision::IsInfinite(theS.FirstUParameter()) || Precision::IsInfinite(theS.LastUParameter())
      || Precision::IsInfinite(theS.FirstVParameter()) || Precision::IsInfinite(theS.LastVParameter());
}

// Needs finite bounds, which the constructor checks beforehand.
void midD1(const GeomAdaptor_Surface& theS, gp_Pnt& theP, gp_Vec& theDU, gp_Vec& theDV)
{
  const Standard_Real u1 = theS.FirstUParameter(), u2 = theS.LastUParameter();
  const Standard_Real v1 = theS.FirstVParameter(), v2 = theS.LastVParameter();
  theS.D1((u1 + u2) / 2.0, (v1 + v2) / 2.0, theP, theDU, theDV);
}

// The middle evaluation, repeated off the middle when a derivative vanishes
// there.
void midD1OffCentre(const GeomAdaptor_Surface& theS, gp_Pnt& theP, gp_Vec& theDU, gp_Vec& theDV)
{
  midD1(theS, theP, theDU, theDV);
  if (theDU.Magnitude() <= DBL_MIN || theDV.Magnitude() <= DBL_MIN)
  {
    const Standard_Real u1 = theS.FirstUParameter(), u2 = theS.LastUParameter();
    const Standard_Real v1 = theS.FirstVParameter(), v2 = theS.LastVParameter();
    // Both parameters move to 60% of their range, even if only one derivative vanished: on [0, 10]
    // from 5 to 6. There is no second retry.
    theS.D1((u1 + u2) / 2.0 + 0.1 * (u2 - u1), (v1 + v2) / 2.0 + 0.1 * (v2 - v1), theP, theDU, theDV);
  }
}

// The gaps from Inertia are standard deviations, so theTol bounds the spread across the plane and
// not each point's distance. thePlane is written only on success.
Standard_Boolean isPlanarPoints(const TColgp_Array1OfPnt& thePts, const Standard_Real theTol,
                                const GeomAdaptor_Surface& theS, gp_Pln& thePlane)
{
  gp_Pnt                 aG;
  gp_Dir                 aX, aY;
  Standard_Real          aXgap, aYgap, aZgap;
  const Standard_Integer n = thePts.Length();
  // Cheap early refusal on five spread points before all are read; for n = 12 they are numbers 1,
  // 4, 6, 10 and 12.
  if (n > 10)
  {
    const Standard_Integer l = thePts.Lower() - 1;
    TColgp_Array1OfPnt     aFive(1, 5);
    aFive(1) = thePts(l + 1);
    aFive(2) = thePts(l + n / 3);
    aFive(3) = thePts(l + n / 2);
    aFive(4) = thePts(l + n / 3 + n / 2);
    aFive(5) = thePts(l + n);
    GeomLib::Inertia(aFive, aG, aX, aY, aXgap, aYgap, aZgap);
    if (!(aZgap < theTol))
      return Standard_False;
  }
  GeomLib::Inertia(thePts, aG, aX, aY, aXgap, aYgap, aZgap);
  // Points nearly on one line are refused too, since they do not determine a plane.
  if (!(aZgap < theTol && aYgap > theTol))
    return Standard_False;

  gp_Pnt aP;
  gp_Vec aDU, aDV;
  midD1(theS, aP, aDU, aDV);
  const gp_Vec        aVX(aX), aVY(aY);
  const Standard_Real a1 = folded(aDU.Angle(aVX)), a2 = folded(aDU.Angle(aVY));
  // Inertia axes come in no order tied to the parameters. The one closer to the U derivative
  // becomes X, then each is turned to run with its own derivative.
  if (a1 > a2)
    std::swap(aX, aY);
  if (gp_Vec(aX).Angle(aDU) > M_PI / 2.0)
    aX.Reverse();
  if (gp_Vec(aY).Angle(aDV) > M_PI / 2.0)
    aY.Reverse();
  // The frame's Y direction comes out as aY, because (X ^ Y) ^ X = Y.
  thePlane = gp_Pln(gp_Ax3(aG, aX.Crossed(aY), aX));
  return Standard_True;
}

// Every pole strictly within theTol of the plane.
template <class PoleCurve>
Standard_Boolean arePolesInPlane(const PoleCurve& theC, const gp_Pln& thePlane, const Standard_Real theTol)
{
  // A curve with positive weights stays in the hull of its poles, so poles within theTol bound the
  // whole curve.
  for (Standard_Integer i = 1; i <= theC.NbPoles(); ++i)
    if (!(thePlane.Distance(theC.Pole(i)) < theTol))
      return Standard_False;
  return Standard_True;
}

// Every pole, or every sample, of the curve strictly within theTol of the plane.
Standard_Boolean isCurveInPlane(const Handle(Geom_Curve)& theC, const gp_Pln& thePlane, const Standard_Real theTol)
{
  const GeomAdaptor_Curve aC(theC);
  Standard_Integer        aNb = 0;
  switch (aC.GetType())
  {
    // The distance to a plane is largest at an end of a segment, so two samples settle a line.
    case GeomAbs_Line: aNb = 2; break;
    case GeomAbs_Circle: aNb = 3; break;
    case GeomAbs_Ellipse:
    case GeomAbs_Hyperbola:
    case GeomAbs_Parabola: aNb = 5; break;
    case GeomAbs_BezierCurve: return arePolesInPlane(*aC.Bezier(), thePlane, theTol);
    case GeomAbs_BSplineCurve: return arePolesInPlane(*aC.BSpline(), thePlane, theTol);
    default: aNb = 3 * aC.NbIntervals(GeomAbs_CN) + 8;
  }
  const Standard_Real f = aC.FirstParameter(), l = aC.LastParameter();
  if (Precision::IsInfinite(f) || Precision::IsInfinite(l))
    return Standard_False;
  // Samples include both ends: 5 of them on [0, 8] fall at 0, 2, 4, 6 and 8. aNb is at least 2, so
  // the divisor is never zero.
  for (Standard_Integer i = 1; i <= aNb; ++i)
    if (!(thePlane.Distance(aC.Value(f + (i - 1) * (l - f) / (aNb - 1))) < theTol))
      return Standard_False;
  return Standard_True;
}
} // namespace

GeomLib_IsPlanarSurface::GeomLib_IsPlanarSurface(const Handle(Geom_Surface)& S, const Standard_Real Tol)
    : myIsPlan(Standard_False)
{
  const GeomAdaptor_Surface aS(S);
  switch (aS.GetType())
  {
    case GeomAbs_Plane:
      myIsPlan = Standard_True;
      myPlan   = aS.Plane();
      return;
    case GeomAbs_Cylinder:
    case GeomAbs_Cone:
    case GeomAbs_Sphere:
    case GeomAbs_Torus: return;
    default: break;
  }
  // Tested after the elementary types, so an unbounded plane is still accepted; the branches below
  // need midpoints and samples.
  if (hasInfiniteBound(aS))
    return;

  switch (aS.GetType())
  {
    case GeomAbs_BezierSurface:
    case GeomAbs_BSplineSurface: {
      const TColgp_Array2OfPnt& aNet = aS.GetType() == GeomAbs_BezierSurface ? aS.Bezier()->Poles()
                                                                             : aS.BSpline()->Poles();
      TColgp_Array1OfPnt aPts(1, aNet.ColLength() * aNet.RowLength());
      Standard_Integer   k = 1;
      for (Standard_Integer i = aNet.LowerRow(); i <= aNet.UpperRow(); ++i)
        for (Standard_Integer j = aNet.LowerCol(); j <= aNet.UpperCol(); ++j)
          aPts(k++) = aNet(i, j);
      myIsPlan = isPlanarPoints(aPts, Tol, aS, myPlan);
      return;
    }
    case GeomAbs_SurfaceOfRevolution: {
      // The only candidate is the plane normal to the axis through the evaluated point.
      gp_Dir aDir = aS.AxeOfRevolution().Direction();
      gp_Pnt aP;
      gp_Vec aDU, aDV;
      midD1OffCentre(aS, aP, aDU, aDV);
      const gp_Vec     aDn      = aDU.Crossed(aDV);
      Standard_Boolean isStands = Standard_True;
      // With too short a normal the angle test is skipped and the meridian alone decides.
      if (aDn.Magnitude() > 1.0e-7)
      {
        Standard_Real aAngle = gp_Vec(aDir).Angle(aDn);
        // Turns the axis to the side of the surface normal: 3.1 rad becomes about 0.04 and passes,
        // while 1.0 rad is refused.
        if (aAngle > M_PI / 2.0)
        {
          aAngle = M_PI - aAngle;
          aDir.Reverse();
        }
        isStands = aAngle < 0.1;
      }
      if (!isStands)
        return;
      myPlan   = gp_Pln(gp_Ax3(aP, aDir, gp_Dir(aDU)));
      // Turning about the axis keeps the distance to a plane normal to it, so one meridian stands
      // for the whole surface.
      myIsPlan = isCurveInPlane(S->UIso(aS.FirstUParameter()), myPlan, Tol);
      return;
    }
    case GeomAbs_SurfaceOfExtrusion: {
      gp_Pnt aP;
      gp_Vec aDU, aDV;
      midD1OffCentre(aS, aP, aDU, aDV);
      const gp_Vec aDn = aDU.Crossed(aDV);
      // Without a usable normal there is no candidate plane, and gp_Dir raises on a null vector.
      if (!(aDn.Magnitude() > 1.0e-15))
        return;
      const gp_Dir        aN(aDn);
      // The allowed tilt shrinks with the height: Tol 0.001 over a V range of 100 allows 1e-5 rad,
      // a drift of 0.001.
      const Standard_Real aAngTol = Tol / (aS.LastVParameter() - aS.FirstVParameter());
      if (!(std::abs(M_PI / 2.0 - aN.Angle(aS.Direction())) <= aAngTol))
        return;
      myPlan   = gp_Pln(gp_Ax3(aP, aN, gp_Dir(aDU)));
      // Translation along a direction lying in the plane keeps the distance to it, so one V iso is
      // enough.
      myIsPlan = isCurveInPlane(S->VIso((aS.FirstVParameter() + aS.LastVParameter()) / 2.0), myPlan, Tol);
      return;
    }
    default: {
      // At least 11 samples each way, so isPlanarPoints always makes its five-point test first on
      // this grid.
      const Standard_Integer NbU = 3 * aS.NbUIntervals(GeomAbs_CN) + 8;
      const Standard_Integer NbV = 3 * aS.NbVIntervals(GeomAbs_CN) + 8;
      const Standard_Real    u1 = aS.FirstUParameter(), u2 = aS.LastUParameter();
      const Standard_Real    v1 = aS.FirstVParameter(), v2 = aS.LastVParameter();
      TColgp_Array1OfPnt     aPts(1, NbU * NbV);
      Standard_Integer       k = 1;
      for (Standard_Integer i = 0; i < NbU; ++i)
        for (Standard_Integer j = 0; j < NbV; ++j)
          aPts(k++) = aS.Value(u1 + i * (u2 - u1) / (NbU - 1), v1 + j * (v2 - v1) / (NbV - 1));
      myIsPlan = isPlanarPoints(aPts, Tol, aS, myPlan);
    }
  }
}

const gp_Pln& GeomLib_IsPlanarSurface::Plan() const
{
  // The guard matters because a refused revolution or extrusion can leave its candidate in myPlan.
  if (!myIsPlan)
    StdFail_NotDone::Raise(" GeomLib_IsPlanarSurface");
  return myPlan;
}
