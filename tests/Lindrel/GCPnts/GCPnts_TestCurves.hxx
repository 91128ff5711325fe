// Curves and independent measures shared by the sampling tests: a helix
// adaptor with a closed-form length, B-spline builders, an arc length by
// composite Simpson quadrature, and the largest distance between a curve and
// the chords of a point set, found by dense sampling of every span.
#ifndef GCPnts_TestCurves_HeaderFile
#define GCPnts_TestCurves_HeaderFile

#include <Adaptor2d_Curve2d.hxx>
#include <Adaptor3d_Curve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <algorithm>
#include <cmath>
#include <vector>

namespace gcpnts_test
{
// (R cos t, R sin t, c t): speed sqrt(R^2 + c^2), curvature R / (R^2 + c^2).
class HelixAdaptor : public Adaptor3d_Curve
{
public:
  HelixAdaptor(const double theR, const double theC, const double theFirst, const double theLast)
      : myR(theR), myC(theC), myFirst(theFirst), myLast(theLast)
  {
  }
  Standard_Real FirstParameter() const override { return myFirst; }
  Standard_Real LastParameter() const override { return myLast; }
  GeomAbs_Shape Continuity() const override { return GeomAbs_CN; }
  Standard_Integer NbIntervals(const GeomAbs_Shape) const override { return 1; }
  void Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape) const override
  {
    T(T.Lower())     = myFirst;
    T(T.Lower() + 1) = myLast;
  }
  Standard_Boolean IsPeriodic() const override { return Standard_False; }
  Standard_Boolean IsClosed() const override { return Standard_False; }
  void D0(const Standard_Real U, gp_Pnt& P) const override
  {
    P.SetCoord(myR * std::cos(U), myR * std::sin(U), myC * U);
  }
  void D1(const Standard_Real U, gp_Pnt& P, gp_Vec& V) const override
  {
    D0(U, P);
    V.SetCoord(-myR * std::sin(U), myR * std::cos(U), myC);
  }
  void D2(const Standard_Real U, gp_Pnt& P, gp_Vec& V1, gp_Vec& V2) const override
  {
    D1(U, P, V1);
    V2.SetCoord(-myR * std::cos(U), -myR * std::sin(U), 0.0);
  }
  void D3(const Standard_Real U, gp_Pnt& P, gp_Vec& V1, gp_Vec& V2, gp_Vec& V3) const override
  {
    D2(U, P, V1, V2);
    V3.SetCoord(myR * std::sin(U), -myR * std::cos(U), 0.0);
  }
  gp_Vec DN(const Standard_Real U, const Standard_Integer N) const override
  {
    gp_Pnt P;
    gp_Vec V1, V2, V3;
    D3(U, P, V1, V2, V3);
    switch ((N - 1) % 4)
    {
      case 0:
        return N == 1 ? V1 : gp_Vec(V1.X(), V1.Y(), 0.0);
      case 1:
        return V2;
      case 2:
        return V3;
      default:
        return V2.Reversed();
    }
  }
  Standard_Real Resolution(const Standard_Real R3d) const override { return R3d / Speed(); }
  GeomAbs_CurveType GetType() const override { return GeomAbs_OtherCurve; }

  double Speed() const { return std::sqrt(myR * myR + myC * myC); }

private:
  double myR, myC, myFirst, myLast;
};

// A clamped B-spline of the given degree on uniform knots 0, 1, ..., with
// the knots' multiplicities all 1 inside (or theInnerMult).
inline Handle(Geom_BSplineCurve) MakeBSpline(const std::vector<gp_Pnt>& thePoles, const int theDegree,
                                             const int theInnerMult = 1)
{
  const int          aNbPoles = static_cast<int>(thePoles.size());
  TColgp_Array1OfPnt aP(1, aNbPoles);
  for (int i = 0; i < aNbPoles; ++i)
    aP(i + 1) = thePoles[i];
  // NbPoles = sum(mults) - degree - 1, with end multiplicities degree + 1.
  const int               aNbInner = (aNbPoles - theDegree - 1) / theInnerMult;
  TColStd_Array1OfReal    aK(1, aNbInner + 2);
  TColStd_Array1OfInteger aM(1, aNbInner + 2);
  for (int i = 1; i <= aNbInner + 2; ++i)
  {
    aK(i) = i - 1;
    aM(i) = theInnerMult;
  }
  aM(1) = aM(aNbInner + 2) = theDegree + 1;
  return new Geom_BSplineCurve(aP, aK, aM, theDegree);
}

inline Handle(Geom2d_BSplineCurve) MakeBSpline2d(const std::vector<gp_Pnt2d>& thePoles, const int theDegree)
{
  const int            aNbPoles = static_cast<int>(thePoles.size());
  TColgp_Array1OfPnt2d aP(1, aNbPoles);
  for (int i = 0; i < aNbPoles; ++i)
    aP(i + 1) = thePoles[i];
  const int               aNbInner = aNbPoles - theDegree - 1;
  TColStd_Array1OfReal    aK(1, aNbInner + 2);
  TColStd_Array1OfInteger aM(1, aNbInner + 2);
  for (int i = 1; i <= aNbInner + 2; ++i)
  {
    aK(i) = i - 1;
    aM(i) = 1;
  }
  aM(1) = aM(aNbInner + 2) = theDegree + 1;
  return new Geom2d_BSplineCurve(aP, aK, aM, theDegree);
}

// A wavy cubic: poles along X with alternating heights.
inline std::vector<gp_Pnt> WavyPoles(const int theNb, const double theHeight = 1.0)
{
  std::vector<gp_Pnt> aP;
  for (int i = 0; i < theNb; ++i)
    aP.emplace_back(i, (i % 2 == 0 ? 0.0 : theHeight) + 0.1 * i, 0.3 * std::sin(0.7 * i));
  return aP;
}

// A degree-1 B-spline through these points, knots 0, 1, 2, 3, 4: C0 at
// every inner knot.  Segment lengths 5, 12, 1, 2: total 20.
inline std::vector<gp_Pnt> PolylinePoles()
{
  return {gp_Pnt(0, 0, 0), gp_Pnt(3, 4, 0), gp_Pnt(3, 4, 12), gp_Pnt(4, 4, 12), gp_Pnt(4, 6, 12)};
}

// The parameter at arc length s from the start of that polyline.
inline double PolylineParameter(const double theS)
{
  const double aSeg[] = {5.0, 12.0, 1.0, 2.0};
  double       s      = theS;
  for (int i = 0; i < 4; ++i)
  {
    if (s <= aSeg[i])
      return i + s / aSeg[i];
    s -= aSeg[i];
  }
  return 4.0;
}

inline double SpeedOf(const Adaptor3d_Curve& theC, const double theU) { return theC.DN(theU, 1).Magnitude(); }
inline double SpeedOf(const Adaptor2d_Curve2d& theC, const double theU)
{
  return theC.DN(theU, 1).Magnitude();
}

// The arc length from theA to theB (signed) by composite Simpson's rule on
// theN panels.
template <class TheCurve>
double SimpsonLength(const TheCurve& theC, const double theA, const double theB, const int theN = 20000)
{
  const double h   = (theB - theA) / theN;
  double       aSum = SpeedOf(theC, theA) + SpeedOf(theC, theB);
  for (int i = 1; i < theN; ++i)
    aSum += (i % 2 == 1 ? 4.0 : 2.0) * SpeedOf(theC, theA + i * h);
  return aSum * h / 3.0;
}

inline gp_Pnt PointOf(const Adaptor3d_Curve& theC, const double theU) { return theC.Value(theU); }
inline gp_Pnt PointOf(const Adaptor2d_Curve2d& theC, const double theU)
{
  const gp_Pnt2d aP = theC.Value(theU);
  return gp_Pnt(aP.X(), aP.Y(), 0.0);
}

// Distance from P to the segment [A, B].
inline double DistanceToSegment(const gp_Pnt& theP, const gp_Pnt& theA, const gp_Pnt& theB)
{
  const gp_Vec aAB(theA, theB), aAP(theA, theP);
  const double aL2 = aAB.SquareMagnitude();
  double       t   = aL2 > 0.0 ? aAP.Dot(aAB) / aL2 : 0.0;
  t                = std::min(1.0, std::max(0.0, t));
  return theP.Distance(theA.Translated(t * aAB));
}

// The largest distance of the curve from the chords between consecutive
// parameters, each span sampled at theM inner points.
template <class TheCurve>
double MaxChordDeviation(const TheCurve& theC, const std::vector<double>& theParams, const int theM = 200)
{
  double aMax = 0.0;
  for (std::size_t i = 0; i + 1 < theParams.size(); ++i)
  {
    const gp_Pnt A = PointOf(theC, theParams[i]), B = PointOf(theC, theParams[i + 1]);
    for (int j = 1; j < theM; ++j)
    {
      const double u = theParams[i] + (theParams[i + 1] - theParams[i]) * j / theM;
      aMax           = std::max(aMax, DistanceToSegment(PointOf(theC, u), A, B));
    }
  }
  return aMax;
}
} // namespace gcpnts_test

#endif
