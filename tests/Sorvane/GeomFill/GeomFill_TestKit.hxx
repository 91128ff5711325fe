// Curves shared by the tests of the boundaries and of the fillings.
#ifndef GeomFill_TestKit_HeaderFile
#define GeomFill_TestKit_HeaderFile

#include <GeomAdaptor_HCurve.hxx>
#include <GeomFill_SimpleBound.hxx>
#include <Geom_BezierCurve.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include <Adaptor3d_Curve.hxx>
#include <Adaptor3d_HCurve.hxx>
#include <TColStd_Array1OfReal.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <utility>

namespace GeomFill_TestKit
{
// The poles keep their order, and the degree is their count less one: four poles give a cubic.
// Geom_BezierCurve needs at least two.
inline Handle(Geom_BezierCurve) bezier(std::initializer_list<gp_Pnt> thePoles)
{
  TColgp_Array1OfPnt aP(1, static_cast<int>(thePoles.size()));
  int                i = 1;
  for (const gp_Pnt& p : thePoles)
    aP(i++) = p;
  return new Geom_BezierCurve(aP);
}

//! A free side on the curve, with angular tolerance 1e-3.
inline Handle(GeomFill_SimpleBound) simple(const Handle(Geom_Curve)& theC, const double theTol3d)
{
  return new GeomFill_SimpleBound(new GeomAdaptor_HCurve(theC), theTol3d, 1e-3);
}

// A curve given by closed forms of its derivatives, of the "other" kind
// (so the Frenet law searches its singular parameters).
class FormulaCurve : public Adaptor3d_Curve
{
public:
  using Derivative = std::function<gp_Vec(double, int)>; // order 0 gives the point

  // Value to D3 call theD with orders 0 to 3 and DN passes on whatever order it is given, so the
  // formula must answer each order its user may ask for. Parameters are not checked against the
  // range.
  FormulaCurve(Derivative theD, double theFirst, double theLast) : myD(std::move(theD)), myFirst(theFirst), myLast(theLast) {}

  double FirstParameter() const override { return myFirst; }
  double LastParameter() const override { return myLast; }
  bool   IsPeriodic() const override { return false; }
  // Passes the 3d tolerance on as a parameter tolerance, which corresponds to unit speed.
  double Resolution(const double R3d) const override { return R3d; }
  // One interval is reported for any continuity, so the formula has to be smooth over its whole
  // range.
  int    NbIntervals(const GeomAbs_Shape) const override { return 1; }
  void   Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape) const override
  {
    // Positions count from Lower(), as the array need not start at 1; it must hold at least two
    // values.
    T(T.Lower())     = myFirst;
    T(T.Lower() + 1) = myLast;
  }
  gp_Pnt Value(const double U) const override { return gp_Pnt(myD(U, 0).XYZ()); }
  void   D0(const double U, gp_Pnt& P) const override { P = Value(U); }
  void   D1(const double U, gp_Pnt& P, gp_Vec& V) const override
  {
    P = Value(U);
    V = myD(U, 1);
  }
  void D2(const double U, gp_Pnt& P, gp_Vec& V1, gp_Vec& V2) const override
  {
    D1(U, P, V1);
    V2 = myD(U, 2);
  }
  void D3(const double U, gp_Pnt& P, gp_Vec& V1, gp_Vec& V2, gp_Vec& V3) const override
  {
    // Each order calls the one below and adds its own vector, so D3 evaluates the formula four
    // times, for orders 0 to 3.
    D2(U, P, V1, V2);
    V3 = myD(U, 3);
  }
  gp_Vec            DN(const double U, const int N) const override { return myD(U, N); }
  GeomAbs_CurveType GetType() const override { return GeomAbs_OtherCurve; }
  // Only declared here, because the body creates an HFormulaCurve, and that class needs
  // FormulaCurve complete to store one by value.
  inline Handle(Adaptor3d_HCurve) Trim(const double First, const double Last, const double) const override;

private:
  Derivative myD;
  double     myFirst, myLast;
};

// Keeps its own copy of the curve, so a temporary can be passed in. Both accessors refer to that
// copy, and a change made through GetCurve is seen through Curve.
class HFormulaCurve : public Adaptor3d_HCurve
{
public:
  explicit HFormulaCurve(const FormulaCurve& theC) : myC(theC) {}
  const Adaptor3d_Curve& Curve() const override { return myC; }
  Adaptor3d_Curve&       GetCurve() override { return myC; }

private:
  FormulaCurve myC;
};

inline Handle(Adaptor3d_HCurve) FormulaCurve::Trim(const double First, const double Last, const double) const
{
  // The formula is copied and only the range is replaced; the new bounds are not compared with the
  // old ones.
  return new HFormulaCurve(FormulaCurve(myD, First, Last));
}

// The helix (r cos t, r sin t, c t).
inline Handle(Adaptor3d_HCurve) helix(const double r, const double c)
{
  return new HFormulaCurve(FormulaCurve(
    [r, c](const double t, const int n) {
      // Order 0 needs its own branch because the height c t fits neither Z value of the general
      // formula.
      if (n == 0)
        return gp_Vec(r * std::cos(t), r * std::sin(t), c * t);
      // The n-th derivative turns (cos, sin) by n quarter turns.
      const double a = t + n * M_PI / 2.0;
      // At t = 0 the first derivative is (0, r, c) and the second (-r, 0, 0), pointing to the
      // axis. The height is linear, so it contributes to order 1 only.
      return gp_Vec(r * std::cos(a), r * std::sin(a), n == 1 ? c : 0.0);
    },
    0.0, 6.0));
}

inline void expectVec(const gp_Vec& theActual, const gp_Vec& theExpected, const double theTol)
{
  EXPECT_NEAR(theActual.X(), theExpected.X(), theTol);
  EXPECT_NEAR(theActual.Y(), theExpected.Y(), theTol);
  EXPECT_NEAR(theActual.Z(), theExpected.Z(), theTol);
}

inline void expectOrthonormal(const gp_Vec& T, const gp_Vec& N, const gp_Vec& B)
{
  EXPECT_NEAR(T.Magnitude(), 1.0, 1e-12);
  EXPECT_NEAR(N.Magnitude(), 1.0, 1e-12);
  EXPECT_NEAR(B.Magnitude(), 1.0, 1e-12);
  EXPECT_NEAR(T * N, 0.0, 1e-12);
  EXPECT_NEAR(T * B, 0.0, 1e-12);
  // Unit lengths and right angles would also accept B reversed. The cross product fixes the
  // right-handed order, and it implies that N and B are orthogonal, which is not tested
  // separately.
  expectVec(T.Crossed(N), B, 1e-12);
}
} // namespace GeomFill_TestKit

#endif
