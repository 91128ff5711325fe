/*
 * Refines an initial 2D curve on a surface: at each parameter the 3D curve's point is turned into
 * surface parameters, in the turn where the initial curve lies. Both curves are evaluated at the
 * same t, so they must share their parametrization. The constructor gathers curves, surface,
 * periods and tolerances in one record, which Value passes to PolarPointValue. BSpline, Bezier and
 * offset surfaces are searched near the initial point, while cylinders, cones, spheres and tori
 * are inverted in closed form.
 */
#include <ProjLib_PolarFunction.hxx>

#include <ElSLib.hxx>
#include <Extrema_ExtPS.hxx>
#include <Extrema_GenLocateExtPS.hxx>
#include <GeomAdaptor.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierSurface.hxx>
#include <Precision.hxx>
#include <ProjLib_ComputeApproxOnPolarSurface.hxx>
#include <Standard_NoSuchObject.hxx>

#include <cfloat>
#include <cmath>

namespace
{
const Standard_Real THE_PCONF = 1.e-9;
const Standard_Real THE_2PI   = 2.0 * M_PI;

// Squared tangential offset of Q = S(u, v) from P: zero when P - Q is
// normal to the surface.
Standard_Real TangentialResidual(const gp_Pnt& P, const ProjLib_PolarFunction::PolarEvalData& D,
                                 const Standard_Real u, const Standard_Real v)
{
  gp_Pnt Q;
  gp_Vec DU, DV;
  D.mySurface->Surface().D1(u, v, Q, DU, DV);
  const gp_Vec W(P, Q);
  // Unit tangents make the dot products lengths, comparable with a 3D tolerance. A derivative that
  // vanishes, as at a pole, is left alone: normalizing a null vector would raise, and it adds
  // almost nothing to the residual.
  if (DU.SquareMagnitude() > Precision::SquareConfusion())
    DU.Normalize();
  if (DV.SquareMagnitude() > Precision::SquareConfusion())
    DV.Normalize();
  const Standard_Real a = DU.Dot(W), b = DV.Dot(W);
  return a * a + b * b;
}

// Whole periods to add to a value below lo (positive count) or above hi.
Standard_Real ShiftOutside(const Standard_Real x, const Standard_Real lo, const Standard_Real hi,
                           const Standard_Real period)
{
  // The count is negative below lo and positive above hi: on [0, 2 pi], x = -0.1 gives -1 and x =
  // 7 gives 1.
  if (x < lo)
    return -(static_cast<Standard_Integer>((lo - x) / period) + 1);
  if (x > hi)
    return static_cast<Standard_Integer>((x - hi) / period) + 1;
  return 0.0;
}

gp_Pnt2d PolarPointValue(const Standard_Real t, const ProjLib_PolarFunction::PolarEvalData& D)
{
  const Adaptor3d_Surface& S = D.mySurface->Surface();
  gp_Pnt2d                 p = D.myInitialCurve2d->Value(t);
  const gp_Pnt             P = D.myCurve->Value(t);
  const Standard_Real      Dist2 = P.SquareDistance(S.Value(p.X(), p.Y()));
  const Standard_Real      Uinf = S.FirstUParameter(), Usup = S.LastUParameter();
  const Standard_Real      Vinf = S.FirstVParameter(), Vsup = S.LastVParameter();

  // Curves whose parameter runs along a degenerate boundary.
  if ((std::fabs(p.X() - Uinf) < THE_PCONF || std::fabs(p.X() - Usup) < THE_PCONF)
      && P.SquareDistance(S.Value(p.X(), t)) < Dist2)
    p.SetY(t);
  if ((std::fabs(p.Y() - Vinf) < THE_PCONF || std::fabs(p.Y() - Vsup) < THE_PCONF)
      && P.SquareDistance(S.Value(t, p.Y())) < Dist2)
    p.SetX(t);

  Standard_Real U0 = p.X(), V0 = p.Y(), U, V;
  switch (S.GetType())
  {
    case GeomAbs_BSplineSurface:
    case GeomAbs_BezierSurface:
    case GeomAbs_OffsetSurface: {
      const Standard_Real UP = D.myPeriods[0], VP = D.myPeriods[1];
      Standard_Real       decU = 0.0, decV = 0.0;
      // Brings x into [lo, hi] and records the periods added: on [0, 1] with period 1, x = -0.3
      // gives dec = 1 and x = 0.7. A zero period marks a non-periodic direction, where x is
      // clamped and dec stays 0.
      auto                bringIn = [](Standard_Real& x, Standard_Real& dec, const Standard_Real lo,
                                const Standard_Real hi, const Standard_Real per) {
        if (x < lo)
        {
          if (per != 0.0)
          {
            dec = static_cast<Standard_Integer>((lo - x) / per) + 1;
            x += dec * per;
          }
          else
            x = lo;
        }
        if (x > hi)
        {
          if (per != 0.0)
          {
            dec = -(static_cast<Standard_Integer>((x - hi) / per) + 1);
            x += dec * per;
          }
          else
            x = hi;
        }
      };
      bringIn(U0, decU, Uinf, Usup, UP);
      bringIn(V0, decV, Vinf, Vsup, VP);

      // The window reaches a tenth of the range to each side, cut at the bounds: on [0, 1], U0 =
      // 0.05 searches [0, 0.15]. This keeps out distant parts of the surface that also pass near
      // P.
      const Standard_Real du = (Usup - Uinf) / 10.0, dv = (Vsup - Vinf) / 10.0;
      const Standard_Real Ua = U0 - Uinf > du ? U0 - du : Uinf;
      const Standard_Real Ub = Usup - U0 > du ? U0 + du : Usup;
      const Standard_Real Va = V0 - Vinf > dv ? V0 - dv : Vinf;
      const Standard_Real Vb = Vsup - V0 > dv ? V0 + dv : Vsup;
      Handle(Geom_Surface) aGeom;
      if (S.GetType() == GeomAbs_BSplineSurface)
        aGeom = S.BSpline();
      else if (S.GetType() == GeomAbs_BezierSurface)
        aGeom = S.Bezier();
      else
        aGeom = GeomAdaptor::MakeSurface(S, Standard_True);
      GeomAdaptor_Surface aWin;
      aWin.Load(aGeom, Ua, Ub, Va, Vb, 0.0, 0.0);

      Standard_Boolean isFound = Standard_False;
      Standard_Real    u = 0.0, v = 0.0;
      {
        // The local search comes first; the sampled one below runs only if this fails or its
        // answer is refused.
        Extrema_GenLocateExtPS aLoc(P, aWin, U0, V0, D.myUTol, D.myVTol);
        if (aLoc.IsDone())
        {
          aLoc.Point().Parameter(u, v);
          // Convergence alone is not enough: P must lie along the normal within tolerance, and the
          // point must be no farther than the initial one, up to confusion.
          isFound = TangentialResidual(P, D, u, v) < D.mySqResidualTol
                 && aLoc.SquareDistance() < Dist2 + Precision::SquareConfusion();
        }
      }
      if (!isFound)
      {
        Extrema_ExtPS anExt(P, aWin, D.myUTol, D.myVTol, Extrema_SeekBoth, Extrema_SampleGrid);
        if (anExt.IsDone() && anExt.NbExt() > 0)
        {
          Standard_Integer k = 1;
          for (Standard_Integer i = 2; i <= anExt.NbExt(); ++i)
            if (anExt.SquareDistance(i) < anExt.SquareDistance(k))
              k = i;
          anExt.Point(k).Parameter(u, v);
          isFound = TangentialResidual(P, D, u, v) < D.mySqResidualTol
                 && anExt.SquareDistance(k) < Dist2 + Precision::SquareConfusion();
        }
      }
      // Taking off the periods added by bringIn returns the answer to the initial curve's turn.
      if (isFound)
        return gp_Pnt2d(u - decU * UP, v - decV * VP);
      // With no acceptable extremum, the initial point stands.
      return p;
    }
    case GeomAbs_Cylinder:
    case GeomAbs_Cone: {
      if (S.GetType() == GeomAbs_Cylinder)
        ElSLib::Parameters(S.Cylinder(), P, U, V);
      else
        ElSLib::Parameters(S.Cone(), P, U, V);
      // The turn is counted on U0, not U: for U0 = -0.1 on [0, 2 pi], the inversion gives about
      // 6.18, the count is -1 and the result is about -0.1.
      return gp_Pnt2d(U + THE_2PI * ShiftOutside(U0, Uinf, Usup, THE_2PI), V);
    }
    case GeomAbs_Sphere: {
      ElSLib::Parameters(S.Sphere(), P, U, V);
      U += THE_2PI * ShiftOutside(U0, Uinf, Usup, THE_2PI);
      Standard_Real decV = 0.0;
      if (V0 < Vinf)
        decV = -(static_cast<Standard_Integer>((Vinf - V0) / THE_2PI) + 1);
      else if (V0 > Vsup + (Vsup - Vinf))
        decV = static_cast<Standard_Integer>((V0 - Vsup + (Vsup - Vinf)) / THE_2PI) + 1;
      V += THE_2PI * decV;
      // The inversion keeps v within [-pi/2, pi/2], so past a pole u jumps by about pi. Such a gap
      // selects the other parameters of the same point: U0 = 0, U = pi, V = 1.2 become U = 0, V =
      // 1.94. A gap near 0 or 2 pi is no pole crossing.
      const Standard_Real dU = std::fabs(U0 - U);
      if (0.4 * M_PI < dU && dU < 1.6 * M_PI)
      {
        // Over a pole from the initial point.
        V = M_PI - V;
        U += U > U0 ? -M_PI : M_PI;
      }
      return gp_Pnt2d(U, V);
    }
    case GeomAbs_Torus: {
      ElSLib::Parameters(S.Torus(), P, U, V);
      return gp_Pnt2d(U + THE_2PI * ShiftOutside(U0, Uinf, Usup, THE_2PI),
                      V + THE_2PI * ShiftOutside(V0, Vinf, Vsup, THE_2PI));
    }
    default: Standard_NoSuchObject::Raise("ProjLib_ComputeApproxOnPolarSurface::Value");
  }
  return p;
}
} // namespace

ProjLib_PolarFunction::ProjLib_PolarFunction(const Handle(Adaptor3d_HCurve)& C, const Handle(Adaptor3d_HSurface)& S,
                                             const Handle(Adaptor2d_HCurve2d)& InitCurve2d, const Standard_Real Tol)
{
  myNbPnt   = 0;
  myNbPnt2d = 1;
  myData.mySurface        = S;
  myData.myCurve          = C;
  myData.myInitialCurve2d = InitCurve2d;
  // Squared to match TangentialResidual: the offset may reach 100 Tol, so Tol = 0.001 allows 0.1,
  // stored as 0.01.
  myData.mySqResidualTol  = 1.e4 * Tol * Tol;
  // The searches work on parameters, so the 3D tolerance is converted for each direction.
  myData.myUTol           = S->UResolution(Tol);
  myData.myVTol           = S->VResolution(Tol);
  ProjLib_ComputeApproxOnPolarSurface::SurfacePeriods(S, myData.myPeriods[0], myData.myPeriods[1]);
}

ProjLib_PolarFunction::~ProjLib_PolarFunction() {}

Standard_Real ProjLib_PolarFunction::FirstParameter() const
{
  return myData.myCurve->FirstParameter();
}

Standard_Real ProjLib_PolarFunction::LastParameter() const
{
  return myData.myCurve->LastParameter();
}

Standard_Boolean ProjLib_PolarFunction::Value(const Standard_Real t, NCollection_Array1<gp_Pnt2d>& P2d,
                                              NCollection_Array1<gp_Pnt>&) const
{
  P2d.ChangeValue(1) = PolarPointValue(t, myData);
  return Standard_True;
}

// No derivative is offered, and the arrays stay untouched.
Standard_Boolean ProjLib_PolarFunction::D1(const Standard_Real, NCollection_Array1<gp_Vec2d>&,
                                           NCollection_Array1<gp_Vec>&) const
{
  return Standard_False;
}
