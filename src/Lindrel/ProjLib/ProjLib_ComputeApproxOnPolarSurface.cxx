/*
 * Computes the 2D curve in a surface's parameter plane that follows a 3D curve within myTol3d.
 * Perform cuts a B-spline at its C1 breaks, takes for each piece an initial 2D curve (the given
 * one or a polyline from BuildInitialCurve2d), hands it to ProjectUsingInitialCurve2d, and joins
 * the results after shifting them by the periods of SurfacePeriods. The steps share myDone and
 * myResult: BuildInitialCurve2d clears myDone first and leaves its polyline in myResult until a
 * constructor stores the final curve there. One failing piece makes the whole projection a null
 * handle.
 */
#include <ProjLib_ComputeApproxOnPolarSurface.hxx>

#include <AppParCurves_MultiCurve.hxx>
#include <Approx_FitAndDivide2d.hxx>
#include <BSplCLib.hxx>
#include <ElSLib.hxx>
#include <Extrema_ExtPS.hxx>
#include <Extrema_GenLocateExtPS.hxx>
#include <GCPnts_QuasiUniformAbscissa.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Hyperbola.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_Parabola.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomAdaptor.hxx>
#include <GeomAdaptor_HCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Surface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <ProjLib_FitPieces.hxx>
#include <ProjLib_PolarFunction.hxx>
#include <Standard_NoSuchObject.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <cfloat>
#include <cmath>
#include <vector>

namespace
{
// Serves in three places: the slack allowed between surface bounds in SurfacePeriods, the ceiling
// of the parametric tolerances on the second search for the first sample, and the floor of the 2D
// fitting tolerance.
const Standard_Real THE_PCONF = 1.e-9;

Standard_Boolean IsZero(const Standard_Real x)
{
  // DBL_MIN is the smallest normal double, so this is a test for zero and not a tolerance: a
  // period of 0.0 means there is none, while a shift of 1e-12 still counts as a shift.
  return std::fabs(x) < DBL_MIN;
}

// x moved by whole periods into [lo, hi] (in one step), when it lies outside.
Standard_Real IntoWindow(const Standard_Real x, const Standard_Real lo, const Standard_Real hi,
                         const Standard_Real period)
{
  // The result lies inside only if the window is at least one period long. With [0, 10] and period
  // 10, x = -12 needs ceil(1.2) = 2 periods and becomes 8; x = 23 needs ceil(1.3) = 2 and becomes
  // 3.
  if (x < lo)
    return x + period * std::ceil((lo - x) / period);
  if (x > hi)
    return x - period * std::ceil((x - hi) / period);
  return x;
}

// The mirror image of x0 on the other side of the seam of [lo, hi].
Standard_Real SeamMirror(const Standard_Real x0, const Standard_Real lo, const Standard_Real hi,
                         const Standard_Real period)
{
  // With [0, 10] and period 10, x0 = 1 is nearer to lo and gives 0 - 1 + 10 = 9, while x0 = 9
  // gives 20 - 9 - 10 = 1. The exact middle takes the second form and maps to itself.
  return hi - x0 > x0 - lo ? 2.0 * lo - x0 + period : 2.0 * hi - x0 - period;
}

// C1 followed by C2 translated by (dU, dV), the first pole of C2 dropped.
Handle(Geom2d_BSplineCurve) JoinWithJump(const Handle(Geom2d_BSplineCurve)& theC1,
                                         const Handle(Geom2d_BSplineCurve)& theC2, const Standard_Real dU,
                                         const Standard_Real dV)
{
  // Both curves need one degree before their poles and knots can be put in one list. The degree is
  // raised on a copy, so the curves passed in stay as they are.
  const Standard_Integer      D  = std::max(theC1->Degree(), theC2->Degree());
  Handle(Geom2d_BSplineCurve) C1 = theC1, C2 = theC2;
  if (C1->Degree() < D)
  {
    C1 = Handle(Geom2d_BSplineCurve)::DownCast(C1->Copy());
    C1->IncreaseDegree(D);
  }
  if (C2->Degree() < D)
  {
    C2 = Handle(Geom2d_BSplineCurve)::DownCast(C2->Copy());
    C2->IncreaseDegree(D);
  }
  const Standard_Integer P = C1->NbPoles(), Q = C2->NbPoles(), K = C1->NbKnots(), L = C2->NbKnots();
  // The first pole and the first knot of C2 are left out, since C1 already ends there; C2's knots
  // must therefore begin where C1's stop. Two cubics of 4 poles each give 7 poles and
  // multiplicities 4, 3, 4, whose sum 11 is 7 + 3 + 1 as a B-spline requires.
  TColgp_Array1OfPnt2d   aPoles(1, P + Q - 1);
  TColStd_Array1OfReal   aKnots(1, K + L - 1);
  TColStd_Array1OfInteger aMults(1, K + L - 1);
  for (Standard_Integer i = 1; i <= K; ++i)
  {
    aKnots(i) = C1->Knots()(i);
    aMults(i) = C1->Multiplicities()(i);
  }
  // Lowers the end multiplicity of C1 from D + 1 to D. The curve still passes through the joining
  // pole, but may have a corner there.
  aMults(K) = D;
  for (Standard_Integer i = 2; i <= L; ++i)
  {
    aKnots(K + i - 1) = C2->Knots()(i);
    aMults(K + i - 1) = C2->Multiplicities()(i);
  }
  for (Standard_Integer i = 1; i <= P; ++i)
    aPoles(i) = C1->Pole(i);
  for (Standard_Integer i = 2; i <= Q; ++i)
    aPoles(P + i - 1) = C2->Pole(i).Translated(gp_Vec2d(dU, dV));
  return new Geom2d_BSplineCurve(aPoles, aKnots, aMults, D, Standard_False);
}

// The geometric 2D curve behind an adaptor of type line .. B-spline; null
// for a curve of another kind.
Handle(Geom2d_Curve) GeometryOf(const Adaptor2d_HCurve2d& theC)
{
  // The adaptor's own range is not carried over: a line, for example, comes back unbounded.
  // Perform trims the geometry to each piece afterwards.
  switch (theC.GetType())
  {
    case GeomAbs_Line: return new Geom2d_Line(theC.Line());
    case GeomAbs_Circle: return new Geom2d_Circle(theC.Circle());
    case GeomAbs_Ellipse: return new Geom2d_Ellipse(theC.Ellipse());
    case GeomAbs_Hyperbola: return new Geom2d_Hyperbola(theC.Hyperbola());
    case GeomAbs_Parabola: return new Geom2d_Parabola(theC.Parabola());
    case GeomAbs_BezierCurve: return theC.Bezier();
    case GeomAbs_BSplineCurve: return theC.BSpline();
    default: return Handle(Geom2d_Curve)();
  }
}

// Whether the surface points of G at a and b lie within theTol of the curve.
Standard_Boolean EndsMatch(const Handle(Geom2d_Curve)& G, const Handle(Adaptor3d_HCurve)& C,
                           const Handle(Adaptor3d_HSurface)& S, const Standard_Real a, const Standard_Real b,
                           const Standard_Real theTol)
{
  if (G.IsNull())
    return Standard_False;
  // G and C must share their parameter, as both are evaluated at the same t. Only the two ends are
  // compared; what happens between them is left to the fit.
  for (const Standard_Real t : {a, b})
  {
    const gp_Pnt2d p = G->Value(t);
    if (!S->Value(p.X(), p.Y()).IsEqual(C->Value(t), theTol))
      return Standard_False;
  }
  return Standard_True;
}

// The nearest extremum (first of the smallest); 0 when none.
Standard_Integer NearestExtremum(const Extrema_ExtPS& theExt)
{
  if (!theExt.IsDone() || theExt.NbExt() < 1)
    return 0;
  Standard_Integer k = 1;
  for (Standard_Integer i = 2; i <= theExt.NbExt(); ++i)
    if (theExt.SquareDistance(i) < theExt.SquareDistance(k))
      k = i;
  return k;
}
} // namespace

//=================================================================================================

void ProjLib_ComputeApproxOnPolarSurface::SurfacePeriods(const Handle(Adaptor3d_HSurface)& S, Standard_Real& UP,
                                                         Standard_Real& VP)
{
  const Adaptor3d_Surface& aS = S->Surface();
  UP = 0.0;
  VP = 0.0;
  // A surface that is closed but not periodic gets the length of its range as period, so that a
  // seam crossing can be counted in the same way on both kinds.
  if (aS.IsUPeriodic())
    UP = aS.UPeriod();
  else if (aS.IsUClosed())
    UP = aS.LastUParameter() - aS.FirstUParameter();
  if (aS.IsVPeriodic())
    VP = aS.VPeriod();
  else if (aS.IsVClosed())
    VP = aS.LastVParameter() - aS.FirstVParameter();
  if (IsZero(UP) && IsZero(VP))
    return;
  Standard_Real U1, U2, V1, V2;
  // The bounds of the untrimmed surface show whether the adaptor covers it whole. If it shows only
  // a part, its two edges are not the same line in space and no period may be added: a window [0,
  // 3] on a surface running over [0, 6] resets UP to 0.
  GeomAdaptor::MakeSurface(aS, Standard_False)->Bounds(U1, U2, V1, V2);
  if (!IsZero(UP)
      && std::fabs(U1 - aS.FirstUParameter()) + std::fabs(U2 - aS.LastUParameter()) > THE_PCONF)
    UP = 0.0;
  if (!IsZero(VP)
      && std::fabs(V1 - aS.FirstVParameter()) + std::fabs(V2 - aS.LastVParameter()) > THE_PCONF)
    VP = 0.0;
}

ProjLib_ComputeApproxOnPolarSurface::ProjLib_ComputeApproxOnPolarSurface()
    : myDone(Standard_False), myTol3d(-1.0)
{
}

ProjLib_ComputeApproxOnPolarSurface::ProjLib_ComputeApproxOnPolarSurface(const Handle(Adaptor3d_HCurve)&   C,
                                                                         const Handle(Adaptor3d_HSurface)& S,
                                                                         const Standard_Real               Tol)
    : myDone(Standard_False), myTol3d(Tol)
{
  // The null initial curve makes Perform build one. The assignment also replaces the polyline that
  // BuildInitialCurve2d kept in myResult, so after a failed fit the result is null and not the
  // polyline.
  myResult = Perform(Handle(Adaptor2d_HCurve2d)(), C, S);
}

ProjLib_ComputeApproxOnPolarSurface::ProjLib_ComputeApproxOnPolarSurface(
  const Handle(Adaptor2d_HCurve2d)& InitCurve2d, const Handle(Adaptor3d_HCurve)& C,
  const Handle(Adaptor3d_HSurface)& S, const Standard_Real Tol)
    : myDone(Standard_False), myTol3d(Tol)
{
  myResult = Perform(InitCurve2d, C, S);
}

ProjLib_ComputeApproxOnPolarSurface::ProjLib_ComputeApproxOnPolarSurface(
  const Handle(Adaptor2d_HCurve2d)& InitCurve2d, const Handle(Adaptor2d_HCurve2d)& InitCurve2dBis,
  const Handle(Adaptor3d_HCurve)& C, const Handle(Adaptor3d_HSurface)& S, const Standard_Real Tol)
    : myDone(Standard_False), myTol3d(Tol)
{
  const Handle(Geom2d_BSplineCurve) B = Perform(InitCurve2d, C, S);
  // Both tests are needed: building an initial curve already sets myDone, and a fit that fails
  // afterwards still returns a null handle.
  if (!myDone || B.IsNull())
    return;
  const gp_Pnt2d      Pproj = B->StartPoint();
  const gp_Pnt2d      Pinit = InitCurve2d->Value(InitCurve2d->FirstParameter());
  const gp_Pnt2d      Pbis  = InitCurve2dBis->Value(InitCurve2dBis->FirstParameter());
  const Standard_Real d1 = Pproj.Distance(Pinit), d2 = Pproj.Distance(Pbis);
  // The projection may have come out near either initial curve, so its start decides which one it
  // belongs to, and the other result is a copy moved by the vector between the two starts. With
  // starts at u = 0 and u = 6.28 and a projection starting at 0.01, B is the first result and B
  // moved by +6.28 the second. This takes the two initial curves to differ by a translation only.
  // Equal distances go to the second branch.
  if (d2 > d1)
  {
    myResult      = B;
    mySecondCurve = Handle(Geom2d_Curve)::DownCast(B->Translated(Pinit, Pbis));
  }
  else
  {
    mySecondCurve = B;
    myResult      = Handle(Geom2d_BSplineCurve)::DownCast(B->Translated(Pbis, Pinit));
  }
}

Handle(Geom2d_Curve) ProjLib_ComputeApproxOnPolarSurface::Curve2d() const
{
  // The second curve exists only after construction with two initial curves; after the other
  // constructors a finished object returns a null handle here.
  if (!myDone)
    Standard_NoSuchObject::Raise("ProjLib_ComputeApproxOnPolarSurface:2ndCurve2d");
  return mySecondCurve;
}

//=================================================================================================

Handle(Geom2d_BSplineCurve) ProjLib_ComputeApproxOnPolarSurface::Perform(
  const Handle(Adaptor2d_HCurve2d)& InitCurve2d, const Handle(Adaptor3d_HCurve)& C,
  const Handle(Adaptor3d_HSurface)& S)
{
  const Standard_Real        Tol     = myTol3d;
  const Standard_Real        KnotTol = Precision::Parametric(Precision::Approximation());
  Handle(Adaptor2d_HCurve2d) Init    = InitCurve2d;

  // The fit puts tangency constraints on its pieces, and a corner has no single tangent, so a
  // B-spline is cut where it is not C1. Curves of other types go through in one piece.
  const Standard_Boolean isPieces =
    C->GetType() == GeomAbs_BSplineCurve && C->NbIntervals(GeomAbs_C1) >= 2;
  if (!isPieces)
  {
    if (Init.IsNull())
    {
      Init = BuildInitialCurve2d(C, S);
      if (!myDone)
        return Handle(Geom2d_BSplineCurve)();
    }
    return ProjectUsingInitialCurve2d(C, S, Init);
  }

  const Standard_Integer n = C->NbIntervals(GeomAbs_C1);
  TColStd_Array1OfReal   K(1, n + 1);
  C->Intervals(K, GeomAbs_C1);
  const Handle(Geom_TrimmedCurve) aTrim3d =
    new Geom_TrimmedCurve(C->BSpline(), K(1), K(2), Standard_True, Standard_True);
  Handle(Adaptor3d_HCurve) Cur = new GeomAdaptor_HCurve(aTrim3d);

  // Can the given initial curve serve the pieces?  Only when its first
  // interval bounds all recur, in order, among the curve's.
  Standard_Boolean isRebuild = Init.IsNull();
  if (!isRebuild)
  {
    const Standard_Integer d = Init->NbIntervals(GeomAbs_C1);
    TColStd_Array1OfReal   K2(1, d + 1);
    Init->Intervals(K2, GeomAbs_C1);
    Standard_Integer j = 1;
    for (Standard_Integer i = 1; i <= n; ++i)
    {
      // With curve bounds 0, 1, 2, 3 and initial bounds 0, 2, 3, the values 0 and 2 are found, j
      // ends at 3 = d + 1 and the initial curve is kept. With 0, 1.5, 3 the search sticks at 1.5
      // and j ends at 2, so the curve is rebuilt: its break would fall inside a piece.
      if (std::fabs(K(i) - K2(j)) < KnotTol)
      {
        // All d interval starts are found and j stands on the last bound; one more step would
        // spoil the test after the loop and read past K2.
        if (j > d)
          break;
        ++j;
      }
    }
    isRebuild = (j != d + 1);
  }

  const Handle(Geom2d_Curve)  G = isRebuild ? Handle(Geom2d_Curve)() : GeometryOf(*Init);
  Handle(Geom2d_TrimmedCurve) aTrim2d;
  std::vector<Handle(Geom2d_BSplineCurve)> aPieces;
  for (Standard_Integer i = 1; i <= n; ++i)
  {
    if (i > 1)
    {
      aTrim3d->SetTrim(K(i), K(i + 1), Standard_True, Standard_True);
      // The adaptor takes its range when it is made, so a new one is needed after each SetTrim on
      // the shared trimmed curve.
      Cur = new GeomAdaptor_HCurve(aTrim3d);
    }
    if (isRebuild)
      Init = BuildInitialCurve2d(Cur, S);
    else if (EndsMatch(G, C, S, K(i), K(i + 1), Tol))
    {
      if (aTrim2d.IsNull())
        aTrim2d = new Geom2d_TrimmedCurve(G, K(i), K(i + 1), Standard_True, Standard_True);
      else
        aTrim2d->SetTrim(K(i), K(i + 1), Standard_True, Standard_True);
      Init   = new Geom2dAdaptor_HCurve(Geom2dAdaptor_Curve(aTrim2d));
      // BuildInitialCurve2d did not run for this piece, so the flag is set here; otherwise the
      // test below would give up on a usable initial curve.
      myDone = Standard_True;
    }
    else
    {
      // A failed end check on the first piece rebuilds every later piece;
      // on a later piece only that piece.
      Init = BuildInitialCurve2d(Cur, S);
      if (i == 1)
        isRebuild = Standard_True;
    }
    if (!myDone)
      return Handle(Geom2d_BSplineCurve)();
    const Handle(Geom2d_BSplineCurve) aPiece = ProjectUsingInitialCurve2d(Cur, S, Init);
    if (aPiece.IsNull())
      return aPiece;
    aPieces.push_back(aPiece);
  }

  Standard_Real UP, VP;
  SurfacePeriods(S, UP, VP);
  Handle(Geom2d_BSplineCurve) R = aPieces[0];
  for (size_t i = 1; i < aPieces.size(); ++i)
  {
    // The pieces are fitted independently and may lie on different branches. P1 is read from the
    // curve joined so far, which is already shifted, so each shift is complete in itself. With
    // period 6.28, P1 at u = 12.56 and P2 at 0, the next piece moves by 2 periods.
    const gp_Pnt2d P1 = R->Pole(R->NbPoles()), P2 = aPieces[i]->Pole(1);
    Standard_Real  dU = 0.0, dV = 0.0;
    // Whole periods, however many the pieces are apart.
    if (UP > 0.0 && std::fabs(P1.X() - P2.X()) > UP / 2.01)
      dU = UP * std::round((P1.X() - P2.X()) / UP);
    if (!IsZero(VP) && std::fabs(P1.Y() - P2.Y()) > std::fabs(VP) / 2.01)
      dV = VP * std::round((P1.Y() - P2.Y()) / VP);
    R = JoinWithJump(R, aPieces[i], dU, dV);
  }
  return R;
}

//=================================================================================================

Handle(Adaptor2d_HCurve2d) ProjLib_ComputeApproxOnPolarSurface::BuildInitialCurve2d(
  const Handle(Adaptor3d_HCurve)& C, const Handle(Adaptor3d_HSurface)& S)
{
  // Cleared first, so that each early return below reports failure to Perform.
  myDone                      = Standard_False;
  const Standard_Real Tol     = myTol3d;
  Standard_Real       TolU    = S->UResolution(Tol);
  Standard_Real       TolV    = S->VResolution(Tol);
  // A foot is accepted up to 100 times the tolerance away, compared as a square: Tol = 0.001
  // allows a distance of 0.1. The polyline is only a start for the fit, which applies the
  // tolerance itself.
  const Standard_Real DistTol2 = (100.0 * Tol) * (100.0 * Tol);
  Standard_Real       UP, VP;
  SurfacePeriods(S, UP, VP);
  const Standard_Integer N = 61;

  const Adaptor3d_Surface& aS   = S->Surface();
  const Standard_Real      Umin = aS.FirstUParameter(), Umax = aS.LastUParameter();
  const Standard_Real      Vmin = aS.FirstVParameter(), Vmax = aS.LastVParameter();

  const GeomAbs_SurfaceType aType = aS.GetType();
  // Freeform and offset surfaces need extrema searches; the four elementary types have direct
  // formulas. Other types raise, a plane included, so a curve on a plane must come with an initial
  // curve that Perform can use.
  const Standard_Boolean    isExtremaRoad =
    aType == GeomAbs_BSplineSurface || aType == GeomAbs_BezierSurface || aType == GeomAbs_OffsetSurface;
  if (!isExtremaRoad && aType != GeomAbs_Cylinder && aType != GeomAbs_Cone && aType != GeomAbs_Sphere
      && aType != GeomAbs_Torus)
    Standard_NoSuchObject::Raise("ProjLib_ComputeApproxOnPolarSurface::BuildInitialCurve2d");

  GCPnts_QuasiUniformAbscissa aSampler(C->GetCurve(), N);
  if (!aSampler.IsDone())
    return Handle(Adaptor2d_HCurve2d)();
  TColStd_Array1OfReal Param(1, N);
  TColgp_Array1OfPnt   Pts(1, N);
  TColgp_Array1OfPnt2d Pts2d(1, N);
  for (Standard_Integer i = 1; i <= N; ++i)
  {
    Param(i) = aSampler.Parameter(i);
    Pts(i)   = C->Value(Param(i));
  }

  if (!isExtremaRoad)
  {
    auto params = [&](const gp_Pnt& P, Standard_Real& U, Standard_Real& V) {
      switch (aType)
      {
        case GeomAbs_Cylinder: ElSLib::Parameters(aS.Cylinder(), P, U, V); break;
        case GeomAbs_Cone: ElSLib::Parameters(aS.Cone(), P, U, V); break;
        case GeomAbs_Sphere: ElSLib::Parameters(aS.Sphere(), P, U, V); break;
        default: ElSLib::Parameters(aS.Torus(), P, U, V); break;
      }
    };
    Standard_Real Uold, Vold;
    params(Pts(1), Uold, Vold);
    Pts2d(1).SetCoord(Uold, Vold);
    // On a sphere ku and kv count half turns, because crossing a pole shifts U by half a turn; on
    // the other surfaces they count full turns.
    Standard_Integer ku = 0, kv = 0;
    Standard_Boolean isPole = Standard_False;
    for (Standard_Integer i = 2; i <= N; ++i)
    {
      Standard_Real U, V;
      params(Pts(i), U, V);
      const Standard_Real dU = std::fabs(Uold - U);
      if (aType == GeomAbs_Sphere)
      {
        // The size of the jump tells the cases apart: above 1.6 pi it is the seam, between 0.4 pi
        // and 1.6 pi a pole, below that ordinary travel. Neighbouring samples must be close enough
        // for ordinary steps to stay under 0.4 pi.
        if (dU > 1.6 * M_PI)
          ku += Uold > U ? 2 : -2;
        else if (0.4 * M_PI < dU && dU < 1.6 * M_PI)
        {
          // Through a pole: half a turn in U, the latitude goes on beyond it.
          isPole = !isPole;
          // Going over the north pole from (0.1, 1.5) to (3.24, 1.4), U grows by pi, so ku becomes
          // -1 and U is written as 0.1. Vold is within a fifth of the range from Vmax, so kv
          // becomes 1 and V is written as pi - 1.4 = 1.74, which carries on from 1.5.
          ku += Uold > U ? 1 : -1;
          kv += std::fabs(Vold - Vmax) < (Vmax - Vmin) / 5.0 ? 1 : -1;
        }
        Pts2d(i).SetCoord(U + ku * M_PI, isPole ? kv * M_PI - V : V + kv * M_PI);
      }
      else
      {
        // A step of more than half a turn is read as a seam crossing: from 6.2 to 0.1 ku becomes 1
        // and the image goes on at 6.38.
        if (dU > M_PI)
          ku += Uold > U ? 1 : -1;
        Standard_Real Vc = V;
        if (aType == GeomAbs_Torus)
        {
          if (std::fabs(Vold - V) > M_PI)
            kv += Vold > V ? 1 : -1;
          Vc = V + 2.0 * kv * M_PI;
        }
        Pts2d(i).SetCoord(U + 2.0 * ku * M_PI, Vc);
      }
      // The raw values are kept, not the unrolled ones, because the next jump is measured between
      // raw parameters.
      Uold = U;
      Vold = V;
    }
    myDone = Standard_True;
  }
  else
  {
    // The first sample, with care for several solutions (a pole, a seam).
    Standard_Real u = 0.0, v = 0.0;
    {
      Extrema_ExtPS    anExt(Pts(1), aS, TolU, TolV, Extrema_SeekBoth, Extrema_SampleGrid);
      Standard_Integer k = NearestExtremum(anExt);
      if (k == 0 || anExt.SquareDistance(k) > DistTol2)
      {
        // Searches again with finer parametric tolerances. The lowered values stay in force for
        // the march and for the final window.
        TolU = std::min(TolU, THE_PCONF);
        TolV = std::min(TolV, THE_PCONF);
        anExt.Initialize(aS, Umin, Umax, Vmin, Vmax, TolU, TolV);
        anExt.Perform(Pts(1));
      }
      Standard_Real         Dist2Min = 1.e200;
      Standard_Integer      indexMin = 1;
      std::vector<gp_Pnt2d> Sols;
      if (anExt.IsDone())
        for (Standard_Integer i = 1; i <= anExt.NbExt(); ++i)
        {
          const Standard_Real d = anExt.SquareDistance(i);
          if (d >= DistTol2)
            continue;
          Standard_Real a, b;
          anExt.Point(i).Parameter(a, b);
          // Collects the distinct solutions that lie on the surface to within 1e-9. Two or more of
          // them mean that the start sits on a seam or a pole and that its (u, v) is ambiguous.
          if (d <= 1.e-18)
          {
            Standard_Boolean isNew = Standard_True;
            for (const gp_Pnt2d& q : Sols)
              isNew = isNew && q.SquareDistance(gp_Pnt2d(a, b)) > 1.e-18;
            if (isNew)
              Sols.push_back(gp_Pnt2d(a, b));
          }
          if (d < Dist2Min)
          {
            Dist2Min = d;
            indexMin = i;
          }
        }
      if (Dist2Min > DistTol2)
        return Handle(Adaptor2d_HCurve2d)();
      anExt.Point(indexMin).Parameter(u, v);
      Pts2d(1).SetCoord(u, v);

      Standard_Real MaxSq = 0.0;
      for (size_t i = 0; i < Sols.size(); ++i)
        for (size_t j = i + 1; j < Sols.size(); ++j)
          MaxSq = std::max(MaxSq, Sols[i].SquareDistance(Sols[j]));
      const Standard_Real Tol2d = std::max(TolU, TolV);
      if (Sols.size() > 1 && MaxSq > Tol2d * Tol2d)
      {
        // Find a uniquely projected sample, then the direction of travel.
        auto nearOne = [&](const gp_Pnt& P, Standard_Integer& theCount, gp_Pnt2d& theUV) {
          Extrema_ExtPS    e(P, aS, TolU, TolV, Extrema_SeekBoth, Extrema_SampleGrid);
          Standard_Real    best = DistTol2;
          theCount            = 0;
          if (!e.IsDone())
            return;
          for (Standard_Integer i = 1; i <= e.NbExt(); ++i)
            if (e.SquareDistance(i) < DistTol2)
            {
              ++theCount;
              if (e.SquareDistance(i) < best)
              {
                best = e.SquareDistance(i);
                Standard_Real a, b;
                e.Point(i).Parameter(a, b);
                theUV.SetCoord(a, b);
              }
            }
        };
        Standard_Integer Good = 0;
        gp_Pnt2d         A, B;
        for (Standard_Integer c = 1; c <= 5 && Good == 0; ++c)
        {
          // Tries samples 13, 25, 37, 49 and 61. If only the last one is unique, no sample follows
          // it, hasB stays false and the nearest solution is kept as the start.
          const Standard_Integer h = ((N - 1) / 5) * c + 1;
          Standard_Integer       count;
          nearOne(Pts(h), count, A);
          if (count == 1)
            Good = h;
        }
        Standard_Boolean hasB = Standard_False;
        for (Standard_Integer h = Good + 1; Good != 0 && h <= N && !hasB; ++h)
        {
          Standard_Integer count;
          nearOne(Pts(h), count, B);
          hasB = count > 0;
        }
        if (hasB)
        {
          const gp_Vec2d AB(A, B);
          // Takes the start from which A lies ahead in the direction A to B. With candidates u = 0
          // and u = 1, A at 0.2 and B at 0.22, the first gives 0.2 * 0.02 > 0 and is chosen; the
          // second gives -0.8 * 0.02 and is refused. The march is then seeded with B, away from
          // the ambiguous point.
          for (const gp_Pnt2d& Q : Sols)
            if (gp_Vec2d(Q, A).Dot(AB) > 0.0)
            {
              Pts2d(1) = Q;
              u        = B.X();
              v        = B.Y();
              break;
            }
        }
      }
      myDone = Standard_True;
    }

    // The march: whole periods added in U and V keep the polyline continuous.
    Standard_Integer usens = 0, vsens = 0;
    // U0 and V0 stay the surface's own parameters, since the searches start from them; the periods
    // are kept apart in usens and vsens and added only when a point is written. The loop ends at
    // the first sample without an accepted foot, and no initial curve results.
    Standard_Real    U0 = u, V0 = v;
    for (Standard_Integer i = 2; i <= N && myDone; ++i)
    {
      myDone            = Standard_False;
      const gp_Pnt&   P = Pts(i);
      Standard_Real   lu = 0.0, lv = 0.0;
      // Writes lu and lv only when the foot is near enough. theDone tells a search that converged
      // too far away, which goes on to a global search, from one that did not converge, which goes
      // straight to the seams.
      auto            local = [&](const Standard_Real a, const Standard_Real b, Standard_Boolean& theDone) {
        Extrema_GenLocateExtPS e(P, aS, a, b, TolU, TolV);
        theDone = e.IsDone();
        if (theDone && e.SquareDistance() < DistTol2)
        {
          e.Point().Parameter(lu, lv);
          return Standard_True;
        }
        return Standard_False;
      };

      Standard_Boolean isLocDone = Standard_False;
      Standard_Boolean isOk      = local(U0, V0, isLocDone);
      if (!isOk && isLocDone)
      {
        // A far local result: a global search, the crossing counted once.
        Extrema_ExtPS          e(P, aS, TolU, TolV, Extrema_SeekBoth, Extrema_SampleGrid);
        const Standard_Integer k = NearestExtremum(e);
        if (k != 0 && e.SquareDistance(k) < DistTol2)
        {
          e.Point(k).Parameter(lu, lv);
          // With UP = 1, U0 = 0.95 and lu = 0.03 the gap is over half a period and lu is the
          // smaller, so usens grows by 1 and the point is written at 1.03.
          if (UP > 0.0 && std::fabs(U0 - lu) >= UP / 2.0)
            usens += lu > U0 ? -1 : 1;
          if (VP > 0.0 && std::fabs(V0 - lv) >= VP / 2.0)
            vsens += lv > V0 ? -1 : 1;
          isOk = Standard_True;
          // The first point was placed before any crossing was known. It is moved to whichever of
          // its copies, one period away at most in each direction, lies nearest to the second
          // point.
          if (i == 2 && (!IsZero(UP) || !IsZero(VP)))
          {
            const gp_Pnt2d P2(lu + usens * UP, lv + vsens * VP), P1 = Pts2d(1);
            Standard_Real  best = RealLast();
            for (const Standard_Real a : {-UP, 0.0, UP})
            {
              if (IsZero(UP) && a != 0.0)
                continue;
              for (const Standard_Real b : {-VP, 0.0, VP})
              {
                if (IsZero(VP) && b != 0.0)
                  continue;
                const gp_Pnt2d q(P1.X() + a, P1.Y() + b);
                if (q.SquareDistance(P2) < best)
                {
                  best     = q.SquareDistance(P2);
                  Pts2d(1) = q;
                }
              }
            }
          }
        }
      }
      // Across the seams: the local search restarts from the mirror image of
      // the last parameters on the other side; a success counts a crossing.
      const Standard_Real aUm = SeamMirror(U0, Umin, Umax, UP), aVm = SeamMirror(V0, Vmin, Vmax, VP);
      // The nearer edge is the one being crossed: close to Umin the image leaves downwards and
      // loses a period, otherwise it gains one.
      const Standard_Integer aUStep = Umax - U0 > U0 - Umin ? -1 : 1, aVStep = Vmax - V0 > V0 - Vmin ? -1 : 1;
      const Standard_Boolean hasU = !IsZero(UP), hasV = !IsZero(VP);
      const struct
      {
        Standard_Boolean Active;
        Standard_Real    U, V;
        Standard_Integer DU, DV;
      } aTries[3] = {{hasU, aUm, V0, aUStep, 0}, {hasV, U0, aVm, 0, aVStep}, {hasU && hasV, aUm, aVm, aUStep, aVStep}};
      // Tries the U seam, the V seam, then both together; isOk stops the row at the first success,
      // so one sample counts one crossing.
      for (const auto& aTry : aTries)
      {
        Standard_Boolean d;
        if (!isOk && aTry.Active && local(aTry.U, aTry.V, d))
        {
          usens += aTry.DU;
          vsens += aTry.DV;
          isOk = Standard_True;
        }
      }
      if (!isOk)
      {
        // The last resort. In U only a gap above two thirds of the period counts as a crossing:
        // with UP = 1, going from 0.9 to 0.1 adds a turn, while a gap of 0.6 is taken as real
        // travel.
        Extrema_ExtPS          e(P, aS, TolU, TolV, Extrema_SeekBoth, Extrema_SampleGrid);
        const Standard_Integer k = NearestExtremum(e);
        if (k != 0 && e.SquareDistance(k) < DistTol2)
        {
          e.Point(k).Parameter(lu, lv);
          if (!IsZero(UP))
          {
            if (U0 - lu > 2.0 * UP / 3.0)
              ++usens;
            if (lu - U0 > 2.0 * UP / 3.0)
              --usens;
          }
          if (!IsZero(VP))
          {
            if (V0 - lv > VP / 2.0)
              ++vsens;
            if (lv - V0 > VP / 2.0)
              --vsens;
          }
          isOk = Standard_True;
        }
      }
      if (isOk)
      {
        U0 = lu;
        V0 = lv;
        Pts2d(i).SetCoord(U0 + usens * UP, V0 + vsens * VP);
        myDone = Standard_True;
      }
    }
  }

  if (!myDone)
    return Handle(Adaptor2d_HCurve2d)();

  TColStd_Array1OfInteger Mults(1, N);
  Mults.Init(1);
  // Degree 1 with double end knots, 61 + 2 = 63 in all, makes the polyline pass through Pts2d(i)
  // at Param(i). It thus has the parameter of the 3D curve, and the samples must be strictly
  // increasing.
  Mults(1) = Mults(N) = 2;
  myResult = new Geom2d_BSplineCurve(Pts2d, Param, Mults, 1, Standard_False);

  // Bring the middle of the polyline into the domain, by whole periods.
  const gp_Pnt2d M = myResult->Value(0.5 * (myResult->FirstParameter() + myResult->LastParameter()));
  Standard_Real  x = M.X(), y = M.Y();
  // The margin keeps a polyline that runs along the seam from being moved a whole period by
  // rounding. Only the middle is sure to end up in the window; the ends may still reach beyond it.
  if (!IsZero(UP))
    x = IntoWindow(x, Umin - TolU, Umax + TolU, std::fabs(UP));
  if (!IsZero(VP))
    y = IntoWindow(y, Vmin - TolV, Vmax + TolV, std::fabs(VP));
  if (!IsZero(x - M.X()) || !IsZero(y - M.Y()))
    myResult->Translate(gp_Vec2d(x - M.X(), y - M.Y()));
  return new Geom2dAdaptor_HCurve(Geom2dAdaptor_Curve(myResult));
}

//=================================================================================================

Handle(Geom2d_BSplineCurve) ProjLib_ComputeApproxOnPolarSurface::ProjectUsingInitialCurve2d(
  const Handle(Adaptor3d_HCurve)& C, const Handle(Adaptor3d_HSurface)& S,
  const Handle(Adaptor2d_HCurve2d)& InitCurve2d)
{
  const Standard_Real Tol3d = myTol3d;
  const Adaptor3d_Surface& aS = S->Surface();

  if (aS.GetType() == GeomAbs_Plane
      && (C->GetType() == GeomAbs_BSplineCurve || C->GetType() == GeomAbs_BezierCurve))
  {
    // Plane parameters are affine in the point, so mapping the poles and keeping knots,
    // multiplicities and weights gives the image exactly. Neither the initial curve nor a
    // tolerance is used.
    const gp_Pln aPln = aS.Plane();
    auto         map  = [&](const TColgp_Array1OfPnt& P, TColgp_Array1OfPnt2d& P2) {
      for (Standard_Integer i = P.Lower(); i <= P.Upper(); ++i)
      {
        Standard_Real u, v;
        ElSLib::Parameters(aPln, P(i), u, v);
        P2(i - P.Lower() + 1).SetCoord(u, v);
      }
    };
    if (C->GetType() == GeomAbs_BSplineCurve)
    {
      const Handle(Geom_BSplineCurve) B = C->BSpline();
      TColgp_Array1OfPnt2d            P2(1, B->NbPoles());
      map(B->Poles(), P2);
      if (B->IsRational())
        return new Geom2d_BSplineCurve(P2, *B->WeightsArray(), B->Knots(), B->Multiplicities(), B->Degree(),
                                       B->IsPeriodic());
      return new Geom2d_BSplineCurve(P2, B->Knots(), B->Multiplicities(), B->Degree(), B->IsPeriodic());
    }
    const Handle(Geom_BezierCurve) B = C->Bezier();
    TColgp_Array1OfPnt2d           P2(1, B->NbPoles());
    map(B->Poles(), P2);
    TColStd_Array1OfReal    K(1, 2);
    TColStd_Array1OfInteger M(1, 2);
    K(1) = 0.0;
    K(2) = 1.0;
    // A Bezier curve is a B-spline with one span, whose end multiplicities are degree + 1, the
    // number of poles: 4 and 4 for a cubic.
    M(1) = M(2) = B->NbPoles();
    if (B->IsRational())
      return new Geom2d_BSplineCurve(P2, *B->Weights(), K, M, B->Degree(), B->IsPeriodic());
    return new Geom2d_BSplineCurve(P2, K, M, B->Degree(), B->IsPeriodic());
  }

  const Standard_Real TolU  = aS.UResolution(Tol3d), TolV = aS.VResolution(Tol3d);
  // Combines the parametric steps in U and V that match the 3D tolerance, with a floor so that the
  // fit is not asked for less than 1e-9.
  const Standard_Real Tol2d = std::max(std::sqrt(TolU * TolU + TolV * TolV), THE_PCONF);

  const ProjLib_PolarFunction F(C, S, InitCurve2d, Tol3d);
  const Approx_FitAndDivide2d Fit(F, 2, 8, Tol3d, Tol2d, Standard_True, AppParCurves_ConstraintTangency,
                                  AppParCurves_ConstraintTangency);
  // All or nothing: if part of the range misses the tolerance, no curve is returned.
  if (!Fit.IsAllApproximated())
    return Handle(Geom2d_BSplineCurve)();

  myDone                              = Standard_True;
  const Handle(Geom2d_BSplineCurve) R = ProjLib_FitPieces::ToBSpline<TColgp_Array1OfPnt2d, Geom2d_BSplineCurve>(Fit);

  // Smooth the joins while the tolerance allows.
  const Standard_Integer n = R->NbKnots() - 1, Dmax = R->Degree();
  // Visits the inner knots only. Lowering a multiplicity from 8 to 7 on a curve of degree 8 turns
  // a C0 join into a C1 one, and the knot itself remains, so the indices stay valid. The first
  // refusal ends the loop, and the joins after it keep their multiplicity.
  for (Standard_Integer i = 2; i <= n; ++i)
    if (!R->RemoveKnot(i, Dmax - 1, Tol3d))
      break;
  return R;
}
