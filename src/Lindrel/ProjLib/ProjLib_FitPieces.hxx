// The join of the Bezier pieces of a fit into one B-spline, written once
// for the projections that fit an image, in the plane (TColgp_Array1OfPnt2d,
// Geom2d_BSplineCurve) or in space (TColgp_Array1OfPnt, Geom_BSplineCurve):
// degree the largest piece degree
// (lower pieces raised to it), one knot per piece bound from the pieces'
// parameter ranges, multiplicities degree + 1 at the ends and degree inside,
// each piece's first pole overwriting the last pole of the one before.
// Null when the fit has no piece.
#ifndef ProjLib_FitPieces_HeaderFile
#define ProjLib_FitPieces_HeaderFile

#include <AppParCurves_MultiCurve.hxx>
#include <BSplCLib.hxx>
#include <Standard_Handle.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>

#include <algorithm>

namespace ProjLib_FitPieces
{

template <class PointArray, class BSplineCurve, class Fit>
Standard_Handle<BSplineCurve> ToBSpline(const Fit& theFit)
{
  const Standard_Integer aNbPieces = theFit.NbMultiCurves();
  if (aNbPieces < 1)
    return Standard_Handle<BSplineCurve>();
  Standard_Integer       aMaxDeg   = 0;
  for (Standard_Integer i = 1; i <= aNbPieces; ++i)
    aMaxDeg = std::max(aMaxDeg, theFit.Value(i).Degree());

  PointArray              aPoles(1, aMaxDeg * aNbPieces + 1);
  TColStd_Array1OfReal    aKnots(1, aNbPieces + 1);
  TColStd_Array1OfInteger aMults(1, aNbPieces + 1);
  Standard_Integer        anIndex = 1;
  for (Standard_Integer i = 1; i <= aNbPieces; ++i)
  {
    theFit.Parameters(i, aKnots(i), aKnots(i + 1));
    const AppParCurves_MultiCurve aMC = theFit.Value(i);
    PointArray                    aPiece(1, aMC.Degree() + 1);
    aMC.Curve(1, aPiece);
    PointArray aRaised(1, aMaxDeg + 1);
    if (aMC.Degree() < aMaxDeg)
      BSplCLib::IncreaseDegree(aMaxDeg, aPiece, nullptr, aRaised, nullptr);
    else
      aRaised = aPiece;
    for (Standard_Integer j = 1; j <= aMaxDeg + 1; ++j)
      aPoles(anIndex + j - 1) = aRaised(j);
    anIndex += aMaxDeg;
  }
  aMults.Init(aMaxDeg);
  aMults(1) = aMults(aNbPieces + 1) = aMaxDeg + 1;
  return new BSplineCurve(aPoles, aKnots, aMults, aMaxDeg, Standard_False);
}

} // namespace ProjLib_FitPieces

#endif
