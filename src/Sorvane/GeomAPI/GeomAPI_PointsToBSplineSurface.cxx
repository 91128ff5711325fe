/*
 * Fits a non-periodic B-spline surface to a grid of points or of heights by two curve fits in a
 * row. The first fit treats the rows as curves sharing one knot vector, which becomes the V
 * direction; the second runs down the rows through the poles of those curves and gives the U
 * direction and the final poles. For heights only the third coordinate is fitted, while X and Y
 * are built as exact linear laws on the resulting knots. Interpolate goes through the same Inits
 * with fixed settings. The surface and the done flag change together, at the end of a success or
 * in refuse.
 */
#include <GeomAPI_PointsToBSplineSurface.hxx>

#include <AppDef_BSplineCompute.hxx>
#include <AppDef_MultiLine.hxx>
#include <AppDef_MultiPointConstraint.hxx>
#include <BSplCLib.hxx>
#include <GeomAPI_FitTools.hxx>
#include <Standard_ConstructionError.hxx>
#include <StdFail_NotDone.hxx>
#include <math_Vector.hxx>

#include <cmath>
#include <initializer_list>

namespace
{
// The spacing of doubles at 1.0: knots closer than that merge.
constexpr Standard_Real THE_KNOT_EPS = 2.220446049250313e-16;

// Two points are the least that span a direction, and uniformParameters divides by the count less
// one. A grid of 2 by 1 raises; the Inits call this before they change a member, so an earlier
// surface survives.
void checkGrid(const Standard_Integer theNbRows, const Standard_Integer theNbCols)
{
  if (theNbRows < 2 || theNbCols < 2)
    Standard_ConstructionError::Raise("");
}

// Whether every coordinate of the grid, and every real of the list, is
// finite.
Standard_Boolean isFinite(const TColgp_Array2OfPnt& thePoints, std::initializer_list<Standard_Real> theReals)
{
  for (const Standard_Real aR : theReals)
    if (!std::isfinite(aR))
      return Standard_False;
  for (Standard_Integer i = thePoints.LowerRow(); i <= thePoints.UpperRow(); ++i)
    for (Standard_Integer j = thePoints.LowerCol(); j <= thePoints.UpperCol(); ++j)
    {
      const gp_Pnt& aP = thePoints(i, j);
      if (!std::isfinite(aP.X()) || !std::isfinite(aP.Y()) || !std::isfinite(aP.Z()))
        return Standard_False;
    }
  return Standard_True;
}

Standard_Boolean isFinite(const TColStd_Array2OfReal& theZ, std::initializer_list<Standard_Real> theReals)
{
  for (const Standard_Real aR : theReals)
    if (!std::isfinite(aR))
      return Standard_False;
  for (Standard_Integer i = theZ.LowerRow(); i <= theZ.UpperRow(); ++i)
    for (Standard_Integer j = theZ.LowerCol(); j <= theZ.UpperCol(); ++j)
      if (!std::isfinite(theZ(i, j)))
        return Standard_False;
  return Standard_True;
}

// The first stage on a grid of points: multi-point j holds column j, so
// that each row is one curve.
AppDef_MultiLine columnsLine(const TColgp_Array2OfPnt& thePoints)
{
  // ColLength is the length of a column, hence the number of rows, and RowLength the number of
  // columns. A grid of 3 rows and 5 columns gives 5 multi-points of 3 points each.
  const Standard_Integer R = thePoints.ColLength(), C = thePoints.RowLength();
  AppDef_MultiLine       aLine(C);
  for (Standard_Integer j = 1; j <= C; ++j)
  {
    AppDef_MultiPointConstraint aMP(R, 0);
    for (Standard_Integer i = 1; i <= R; ++i)
      aMP.SetPoint(i, thePoints(thePoints.LowerRow() + i - 1, thePoints.LowerCol() + j - 1));
    aLine.SetValue(j, aMP);
  }
  return aLine;
}

// The second stage: multi-point i holds the poles of curve i of the first.
AppDef_MultiLine polesLine(const AppParCurves_MultiBSpCurve& theFirst, const Standard_Integer theNbRows)
{
  // The rows can be joined pole by pole because their curves come from one fit and share knots and
  // degree. With 3 rows and 4 poles per curve this gives 3 multi-points of 4 points.
  const Standard_Integer NV = theFirst.NbPoles();
  AppDef_MultiLine       aLine(theNbRows);
  for (Standard_Integer i = 1; i <= theNbRows; ++i)
  {
    AppDef_MultiPointConstraint aMP(NV, 0);
    for (Standard_Integer b = 1; b <= NV; ++b)
      aMP.SetPoint(b, theFirst.Pole(i, b));
    aLine.SetValue(i, aMP);
  }
  return aLine;
}

// Pole (a, b) is pole a of curve b of the second stage; V from the first.
Handle(Geom_BSplineSurface) makeSurface(const AppParCurves_MultiBSpCurve& theFirst,
                                        const AppParCurves_MultiBSpCurve& theSecond)
{
  const Standard_Integer NU = theSecond.NbPoles(), NV = theFirst.NbPoles();
  TColgp_Array2OfPnt     aPoles(1, NU, 1, NV);
  // A multi-curve is addressed by curve and then pole, the surface by U pole and then V pole, so
  // the two indices swap.
  for (Standard_Integer a = 1; a <= NU; ++a)
    for (Standard_Integer b = 1; b <= NV; ++b)
      aPoles(a, b) = theSecond.Pole(b, a);
  return new Geom_BSplineSurface(aPoles, theSecond.Knots(), theFirst.Knots(), theSecond.Multiplicities(),
                                 theFirst.Multiplicities(), theSecond.Degree(), theFirst.Degree(), Standard_False,
                                 Standard_False);
}

// The poles, on the knots and multiplicities of theMC, of the linear law
// from theStart at 0 to theEnd at 1.
TColStd_Array1OfReal linearLaw(const Standard_Real theStart, const Standard_Real theEnd,
                               const AppParCurves_MultiBSpCurve& theMC)
{
  // Starts from the segment as a degree 1 spline, clamped by double end knots, and raises it to
  // the degree of theMC without changing its values. From 0 to 6 in degree 3 the poles become 0,
  // 2, 4, 6.
  const Standard_Integer d = theMC.Degree();
  TColStd_Array1OfReal   aPoles1(1, 2), aKnots1(1, 2);
  TColStd_Array1OfInteger aMults1(1, 2);
  aPoles1(1) = theStart;
  aPoles1(2) = theEnd;
  aKnots1(1) = 0.0;
  aKnots1(2) = 1.0;
  aMults1.Init(2);
  TColStd_Array1OfReal    aPolesD(1, d + 1), aKnotsD(1, 2);
  TColStd_Array1OfInteger aMultsD(1, 2);
  BSplCLib::IncreaseDegree(1, d, Standard_False, 1, aPoles1, aKnots1, aMults1, aPolesD, aKnotsD, aMultsD);

  const TColStd_Array1OfReal&    aKnots = theMC.Knots();
  const TColStd_Array1OfInteger& aMults = theMC.Multiplicities();
  TColStd_Array1OfReal           aPoles(1, theMC.NbPoles()), aNewKnots(1, aKnots.Length());
  TColStd_Array1OfInteger        aNewMults(1, aKnots.Length());
  // Brings the law onto the knots of theMC, again without changing its values: a single knot at
  // 0.5 turns 0, 2, 4, 6 into 0, 1, 3, 5, 6. The output arrays are sized for the full knot vector
  // of theMC, so close but distinct knots must not merge, hence the very small tolerance.
  BSplCLib::InsertKnots(d, Standard_False, 1, aPolesD, aKnotsD, aMultsD, aKnots, &aMults, aPoles, aNewKnots,
                        aNewMults, THE_KNOT_EPS, Standard_True);
  return aPoles;
}

// The knots of theMC mapped from [0, 1] onto [theStart, theStart + theLength].
TColStd_Array1OfReal mappedKnots(const AppParCurves_MultiBSpCurve& theMC, const Standard_Real theStart,
                                 const Standard_Real theLength)
{
  TColStd_Array1OfReal aKnots(theMC.Knots());
  // With a start of 10 and a length of 6, knot 0.5 goes to 13. A positive length keeps the knots
  // increasing, as a B-spline needs.
  for (Standard_Integer k = aKnots.Lower(); k <= aKnots.Upper(); ++k)
    aKnots(k) = theStart + theLength * aKnots(k);
  return aKnots;
}

// Heights: multi-point k holds theValues(i, k) for i = 1..theNbCurves as
// the y of 2D points (x 0).
template <class Value>
AppDef_MultiLine heightsLine(const Standard_Integer theNbPoints, const Standard_Integer theNbCurves, Value theValue)
{
  AppDef_MultiLine aLine(theNbPoints);
  for (Standard_Integer k = 1; k <= theNbPoints; ++k)
  {
    // The multi-points hold 2D points only, so the driver's second tolerance is the one that
    // governs them; the callers pass Tol3D for both. The constant x adds nothing to the error.
    AppDef_MultiPointConstraint aMP(0, theNbCurves);
    for (Standard_Integer i = 1; i <= theNbCurves; ++i)
      aMP.SetPoint2d(i, gp_Pnt2d(0.0, theValue(i, k)));
    aLine.SetValue(k, aMP);
  }
  return aLine;
}

math_Vector uniformParameters(const Standard_Integer theNb)
{
  // Five points get 0, 0.25, 0.5, 0.75, 1. Even steps match the constant spacing of a height grid,
  // so the parameter is proportional to X or Y. Needs at least two points.
  math_Vector aV(1, theNb);
  for (Standard_Integer k = 1; k <= theNb; ++k)
    aV(k) = Standard_Real(k - 1) / Standard_Real(theNb - 1);
  return aV;
}
} // namespace

GeomAPI_PointsToBSplineSurface::GeomAPI_PointsToBSplineSurface()
    : myIsDone(Standard_False)
{
}

GeomAPI_PointsToBSplineSurface::GeomAPI_PointsToBSplineSurface(const TColgp_Array2OfPnt& Points,
                                                               const Standard_Integer    DegMin,
                                                               const Standard_Integer    DegMax,
                                                               const GeomAbs_Shape       Continuity,
                                                               const Standard_Real       Tol3D)
    : myIsDone(Standard_False)
{
  Init(Points, DegMin, DegMax, Continuity, Tol3D);
}

GeomAPI_PointsToBSplineSurface::GeomAPI_PointsToBSplineSurface(const TColgp_Array2OfPnt&        Points,
                                                               const Approx_ParametrizationType ParType,
                                                               const Standard_Integer           DegMin,
                                                               const Standard_Integer           DegMax,
                                                               const GeomAbs_Shape              Continuity,
                                                               const Standard_Real              Tol3D)
    : myIsDone(Standard_False)
{
  Init(Points, ParType, DegMin, DegMax, Continuity, Tol3D);
}

// The flag must start false, because the Init called here can return without setting it.
GeomAPI_PointsToBSplineSurface::GeomAPI_PointsToBSplineSurface(
  const TColgp_Array2OfPnt& Points, const Standard_Real Weight1, const Standard_Real Weight2,
  const Standard_Real Weight3, const Standard_Integer DegMax, const GeomAbs_Shape Continuity,
  const Standard_Real Tol3D)
    : myIsDone(Standard_False)
{
  Init(Points, Weight1, Weight2, Weight3, DegMax, Continuity, Tol3D);
}

GeomAPI_PointsToBSplineSurface::GeomAPI_PointsToBSplineSurface(
  const TColStd_Array2OfReal& ZPoints, const Standard_Real X0, const Standard_Real dX, const Standard_Real Y0,
  const Standard_Real dY, const Standard_Integer DegMin, const Standard_Integer DegMax,
  const GeomAbs_Shape Continuity, const Standard_Real Tol3D)
    : myIsDone(Standard_False)
{
  Init(ZPoints, X0, dX, Y0, dY, DegMin, DegMax, Continuity, Tol3D);
}

void GeomAPI_PointsToBSplineSurface::Init(const TColgp_Array2OfPnt& Points, const Standard_Integer DegMin,
                                          const Standard_Integer DegMax, const GeomAbs_Shape Continuity,
                                          const Standard_Real Tol3D)
{
  Init(Points, Approx_ChordLength, DegMin, DegMax, Continuity, Tol3D);
}

void GeomAPI_PointsToBSplineSurface::Init(const TColgp_Array2OfPnt& Points, const Approx_ParametrizationType ParType,
                                          const Standard_Integer DegMin, const Standard_Integer DegMax,
                                          const GeomAbs_Shape Continuity, const Standard_Real Tol3D)
{
  const Standard_Integer R = Points.ColLength(), C = Points.RowLength();
  // A grid that is too small raises and keeps the earlier surface, while a non-finite value below
  // drops it without an exception.
  checkGrid(R, C);
  if (!isFinite(Points, {Tol3D}))
  {
    refuse();
    return;
  }
  const Standard_Boolean aFine = GeomAPI_FitTools::IsFine(Tol3D);

  AppDef_BSplineCompute aFirst(DegMin, DegMax, Tol3D, Tol3D, 2, Standard_True, ParType, aFine);
  aFirst.SetContinuity(GeomAPI_FitTools::ContinuityOrder(Continuity));
  GeomAPI_FitTools::Run(aFirst, columnsLine(Points), Tol3D);
  // Both the second stage and the final surface read this result: its poles are the data of the
  // next fit, and its knots stay as the V knots.
  const AppParCurves_MultiBSpCurve aMC1 = aFirst.Value();

  AppDef_BSplineCompute aSecond(DegMin, DegMax, Tol3D, Tol3D, 2, Standard_True, ParType, aFine);
  GeomAPI_FitTools::Run(aSecond, polesLine(aMC1, R), Tol3D);

  // The members change only after both fits and the construction have succeeded, so an exception
  // on the way leaves the earlier surface and flag as they were.
  mySurface = makeSurface(aMC1, aSecond.Value());
  myIsDone  = Standard_True;
}

void GeomAPI_PointsToBSplineSurface::Init(const TColgp_Array2OfPnt& Points, const Standard_Real Weight1,
                                          const Standard_Real Weight2, const Standard_Real Weight3,
                                          const Standard_Integer DegMax, const GeomAbs_Shape Continuity,
                                          const Standard_Real Tol3D)
{
  const Standard_Integer R = Points.ColLength(), C = Points.RowLength();
  checkGrid(R, C);
  if (!isFinite(Points, {Weight1, Weight2, Weight3, Tol3D}))
  {
    refuse();
    return;
  }
  // Both stages write to locals, so a failure of either one returns with the members untouched,
  // unlike the refusal above.
  AppParCurves_MultiBSpCurve aMC1, aMC2;
  if (!GeomAPI_FitTools::Smooth(columnsLine(Points), C, Weight1, Weight2, Weight3, DegMax, Continuity, Tol3D, aMC1))
    return;
  // The count passed is that of the multi-points along the fit: the columns in the first stage,
  // the rows here.
  if (!GeomAPI_FitTools::Smooth(polesLine(aMC1, R), R, Weight1, Weight2, Weight3, DegMax, Continuity, Tol3D, aMC2))
    return;
  mySurface = makeSurface(aMC1, aMC2);
  myIsDone  = Standard_True;
}

void GeomAPI_PointsToBSplineSurface::Init(const TColStd_Array2OfReal& ZPoints, const Standard_Real X0,
                                          const Standard_Real dX, const Standard_Real Y0, const Standard_Real dY,
                                          const Standard_Integer DegMin, const Standard_Integer DegMax,
                                          const GeomAbs_Shape Continuity, const Standard_Real Tol3D)
{
  const Standard_Integer R = ZPoints.ColLength(), C = ZPoints.RowLength();
  checkGrid(R, C);
  if (!isFinite(ZPoints, {X0, dX, Y0, dY, Tol3D}))
  {
    refuse();
    return;
  }
  const Standard_Integer aRow0 = ZPoints.LowerRow(), aCol0 = ZPoints.LowerCol();

  // Over the columns: R curves of the heights along Y.
  AppDef_BSplineCompute aFirst(uniformParameters(C), DegMin, DegMax, Tol3D, Tol3D, 0, Standard_True, Standard_True);
  aFirst.SetContinuity(GeomAPI_FitTools::ContinuityOrder(Continuity));
  // Turns the caller's array bounds into numbers from 1, with the curve (row) first and the point
  // (column) second, as heightsLine expects.
  auto aHeight = [&](const Standard_Integer i, const Standard_Integer j) {
    return ZPoints(aRow0 + i - 1, aCol0 + j - 1);
  };
  GeomAPI_FitTools::Run(aFirst, heightsLine(C, R, aHeight), Tol3D);
  const AppParCurves_MultiBSpCurve aMC1 = aFirst.Value();
  const Standard_Integer           NV   = aMC1.NbPoles();
  // Four columns 2 apart span 6, not 8, since there is one gap fewer than points. The law has to
  // wait for the first fit, whose knots and degree fix how many Y poles there are.
  const Standard_Real              aLY  = dY * (C - 1);
  const TColStd_Array1OfReal       aY   = linearLaw(Y0, Y0 + aLY, aMC1);

  // Over the rows: NV curves of the heights of those poles along X.
  AppDef_BSplineCompute aSecond(uniformParameters(R), DegMin, DegMax, Tol3D, Tol3D, 0, Standard_True, Standard_True);
  // The roles turn over here: pole b of the first stage numbers the curve and row i the point
  // along it.
  auto aPoleHeight = [&](const Standard_Integer b, const Standard_Integer i) { return aMC1.Pole2d(i, b).Y(); };
  GeomAPI_FitTools::Run(aSecond, heightsLine(R, NV, aPoleHeight), Tol3D);
  const AppParCurves_MultiBSpCurve& aMC2 = aSecond.Value();
  const Standard_Integer            NU   = aMC2.NbPoles();
  const Standard_Real               aLX  = dX * (R - 1);
  const TColStd_Array1OfReal        aX   = linearLaw(X0, X0 + aLX, aMC2);

  TColgp_Array2OfPnt aPoles(1, NU, 1, NV);
  // X depends on the U index alone and Y on the V index alone, which keeps the grid lines straight
  // and evenly run; the fit shapes only the height.
  for (Standard_Integer a = 1; a <= NU; ++a)
    for (Standard_Integer b = 1; b <= NV; ++b)
      aPoles(a, b) = gp_Pnt(aX(a), aY(b), aMC2.Pole2d(b, a).Y());
  // The knots get the same linear map as the coordinates, so the surface point at (u, v) has X = u
  // and Y = v. With X0 = 10, dX = 2 and 4 rows, U runs from 10 to 16 and the second row lies at u
  // = 12.
  mySurface = new Geom_BSplineSurface(aPoles, mappedKnots(aMC2, X0, aLX), mappedKnots(aMC1, Y0, aLY),
                                      aMC2.Multiplicities(), aMC1.Multiplicities(), aMC2.Degree(), aMC1.Degree(),
                                      Standard_False, Standard_False);
  myIsDone = Standard_True;
}

// Clears both members together, so that the surface handle is null whenever the flag says that a
// non-finite input was turned down.
void GeomAPI_PointsToBSplineSurface::refuse()
{
  mySurface.Nullify();
  myIsDone = Standard_False;
}

void GeomAPI_PointsToBSplineSurface::Interpolate(const TColgp_Array2OfPnt& Points)
{
  // Fixes the degree at 3 and passes a negative tolerance, which no distance can meet, in place of
  // an accuracy. It is finite, so it passes the input test, and the grid checks of Init still
  // apply.
  Init(Points, Approx_ChordLength, 3, 3, GeomAbs_C2, -1.0);
}

void GeomAPI_PointsToBSplineSurface::Interpolate(const TColgp_Array2OfPnt&        Points,
                                                 const Approx_ParametrizationType ParType)
{
  Init(Points, ParType, 3, 3, GeomAbs_C2, -1.0);
}

void GeomAPI_PointsToBSplineSurface::Interpolate(const TColStd_Array2OfReal& ZPoints, const Standard_Real X0,
                                                 const Standard_Real dX, const Standard_Real Y0,
                                                 const Standard_Real dY)
{
  // X and Y follow their linear laws as in the approximation, so only the heights are
  // interpolated.
  Init(ZPoints, X0, dX, Y0, dY, 3, 3, GeomAbs_C2, -1.0);
}

const Handle(Geom_BSplineSurface)& GeomAPI_PointsToBSplineSurface::Surface() const
{
  if (!myIsDone)
    StdFail_NotDone::Raise("GeomAPI_PointsToBSplineSurface: Surface not done");
  // Refers to the member, so a later Init or Interpolate changes what the caller sees through it.
  return mySurface;
}
