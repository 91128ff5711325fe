// Conic/curve intersection: closing of circle and ellipse domains, lines on
// half-bounded domains, the reversed flag.
#include <Geom2dInt_TheIntConicCurveOfGInter.hxx>

#include <ElCLib.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Standard_DomainError.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <gp_Ax2d.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
const double THE_2PI = 6.283185307179586;

IntRes2d_Domain domainOf(const Adaptor2d_Curve2d& C)
{
  return IntRes2d_Domain(C.Value(C.FirstParameter()), C.FirstParameter(), 1e-7, C.Value(C.LastParameter()),
                         C.LastParameter(), 1e-7);
}

// The vertical segment x = 0.5 from y = -2 to y = 2 (parameter y + 2).
Geom2dAdaptor_Curve verticalCut()
{
  return Geom2dAdaptor_Curve(new Geom2d_Line(gp_Pnt2d(0.5, -2), gp_Dir2d(0, 1)), 0.0, 4.0);
}

// The degree-1 B-spline through (-1, 1), (1, -1), (3, 1), knots 0, 1, 2: it
// crosses the x axis at x = 0 (parameter 0.5) and x = 2 (parameter 1.5).
Geom2dAdaptor_Curve vee()
{
  TColgp_Array1OfPnt2d aPoles(1, 3);
  aPoles(1) = gp_Pnt2d(-1, 1);
  aPoles(2) = gp_Pnt2d(1, -1);
  aPoles(3) = gp_Pnt2d(3, 1);
  TColStd_Array1OfReal    aKnots(1, 3);
  TColStd_Array1OfInteger aMults(1, 3);
  for (int i = 1; i <= 3; ++i)
  {
    aKnots(i) = i - 1;
    aMults(i) = (i == 2) ? 1 : 2;
  }
  return Geom2dAdaptor_Curve(new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 1));
}
} // namespace

// The unit circle meets x = 0.5 at the angles pi/3 and 5pi/3.  On the domain
// [0, 3], not closed, the computation runs over the turn [0, 2 pi] and the
// crossing at 5pi/3, beyond 3 by more than the end tolerance, is dropped;
// a closed domain is used as it is.  The ellipse forms close alike.
TEST(Geom2dInt_TheIntConicCurveOfGInter, CircleAndEllipseDomainsAreClosed)
{
  const gp_Circ2d           aCirc(gp_Ax2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 1.0);
  const gp_Elips2d          anEl(gp_Ax2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 1.0, 1.0);
  const Geom2dAdaptor_Curve aCut = verticalCut();
  const double              r32  = std::sqrt(3.0) / 2.0;

  const IntRes2d_Domain anArc(ElCLib::Value(0.0, aCirc), 0.0, 1e-7, ElCLib::Value(3.0, aCirc), 3.0, 1e-7);
  IntRes2d_Domain       aTurn(ElCLib::Value(0.0, aCirc), 0.0, 1e-7, ElCLib::Value(THE_2PI, aCirc), THE_2PI, 1e-7);
  aTurn.SetEquivalentParameters(0.0, THE_2PI);

  const Geom2dInt_TheIntConicCurveOfGInter onArc(aCirc, anArc, aCut, domainOf(aCut), 1e-7, 1e-7);
  ASSERT_TRUE(onArc.IsDone());
  ASSERT_EQ(onArc.NbPoints(), 1);
  EXPECT_NEAR(onArc.Point(1).ParamOnFirst(), M_PI / 3.0, 1e-9);
  EXPECT_NEAR(onArc.Point(1).ParamOnSecond(), 2.0 + r32, 1e-9);

  Geom2dInt_TheIntConicCurveOfGInter anInter;
  EXPECT_FALSE(anInter.IsDone());
  anInter.Perform(aCirc, aTurn, aCut, domainOf(aCut), 1e-7, 1e-7);
  ASSERT_EQ(anInter.NbPoints(), 2);
  EXPECT_NEAR(anInter.Point(2).ParamOnFirst(), 5.0 * M_PI / 3.0, 1e-9);
  EXPECT_NEAR(anInter.Point(2).ParamOnSecond(), 2.0 - r32, 1e-9);

  const Geom2dInt_TheIntConicCurveOfGInter onEllipse(anEl, anArc, aCut, domainOf(aCut), 1e-7, 1e-7);
  ASSERT_EQ(onEllipse.NbPoints(), 1);
  EXPECT_NEAR(onEllipse.Point(1).ParamOnFirst(), M_PI / 3.0, 1e-9);

  // A domain starting at 4 is closed over [4, 4 + 2 pi]: the crossing at
  // 5pi/3 is found there, the one at pi/3 as pi/3 + 2 pi.
  const IntRes2d_Domain aLate(ElCLib::Value(4.0, aCirc), 4.0, 1e-7, ElCLib::Value(6.0, aCirc), 6.0, 1e-7);
  anInter.Perform(aCirc, aLate, aCut, domainOf(aCut), 1e-7, 1e-7);
  ASSERT_EQ(anInter.NbPoints(), 1);
  EXPECT_NEAR(anInter.Point(1).ParamOnFirst(), 5.0 * M_PI / 3.0, 1e-9);
}

TEST(Geom2dInt_TheIntConicCurveOfGInter, HalfBoundedDomains)
{
  const gp_Circ2d           aCirc(gp_Ax2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 1.0);
  const Geom2dAdaptor_Curve aCut = verticalCut();
  const IntRes2d_Domain     aHalf(ElCLib::Value(0.0, aCirc), 0.0, 1e-7, Standard_True);
  Geom2dInt_TheIntConicCurveOfGInter anInter(aCirc, IntRes2d_Domain(ElCLib::Value(0.0, aCirc), 0.0, 1e-7,
                                                                    ElCLib::Value(1.0, aCirc), 1.0, 1e-7),
                                             aCut, domainOf(aCut), 1e-7, 1e-7);
  ASSERT_TRUE(anInter.IsDone());
  // A circle domain bounded at one end cannot be closed; the previous
  // result does not survive the failed call.
  EXPECT_THROW(anInter.Perform(aCirc, aHalf, aCut, domainOf(aCut), 1e-7, 1e-7), Standard_DomainError);
  EXPECT_FALSE(anInter.IsDone());
  EXPECT_THROW(Geom2dInt_TheIntConicCurveOfGInter(gp_Elips2d(gp_Ax2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 2.0, 1.0),
                                                  IntRes2d_Domain(), aCut, domainOf(aCut), 1e-7, 1e-7),
               Standard_DomainError);

  // A line needs no closing: the x axis from x = 0.5 on against the vee,
  // whose crossing at x = 0 lies before the domain.
  const gp_Lin2d            anAxis(gp_Pnt2d(0, 0), gp_Dir2d(1, 0));
  const Geom2dAdaptor_Curve aVee = vee();
  anInter.Perform(anAxis, IntRes2d_Domain(gp_Pnt2d(0.5, 0), 0.5, 1e-7, Standard_True), aVee, domainOf(aVee), 1e-7,
                  1e-7);
  ASSERT_TRUE(anInter.IsDone());
  ASSERT_EQ(anInter.NbPoints(), 1);
  EXPECT_NEAR(anInter.Point(1).ParamOnFirst(), 2.0, 1e-9);
  EXPECT_NEAR(anInter.Point(1).ParamOnSecond(), 1.5, 1e-9);
}

// With the reversed flag the curve's parameter and transition come first.
TEST(Geom2dInt_TheIntConicCurveOfGInter, ReversedFlag)
{
  const gp_Lin2d                     anAxis(gp_Pnt2d(0, 0), gp_Dir2d(1, 0));
  const Geom2dAdaptor_Curve          aVee = vee();
  Geom2dInt_TheIntConicCurveOfGInter anInter;
  anInter.SetReversedParameters(Standard_True);
  anInter.Perform(anAxis, IntRes2d_Domain(), aVee, domainOf(aVee), 1e-7, 1e-7);
  ASSERT_TRUE(anInter.IsDone());
  ASSERT_EQ(anInter.NbPoints(), 2);
  EXPECT_TRUE(anInter.ReversedParameters());
  for (int i = 1; i <= 2; ++i)
  {
    const IntRes2d_IntersectionPoint& P = anInter.Point(i);
    EXPECT_NEAR(P.ParamOnFirst(), i - 0.5, 1e-9);
    EXPECT_NEAR(P.ParamOnSecond(), 2.0 * i - 2.0, 1e-9);
    // The vee, first curve of the result, goes In where its tangent crossed
    // with the axis direction (1, 0) is negative.
    const gp_Vec2d aVeeTan = i == 1 ? gp_Vec2d(2, -2) : gp_Vec2d(2, 2);
    const double   aCross  = aVeeTan.Crossed(gp_Vec2d(1, 0));
    EXPECT_EQ(P.TransitionOfFirst().TransitionType(), aCross < 0 ? IntRes2d_In : IntRes2d_Out);
    EXPECT_EQ(P.TransitionOfSecond().TransitionType(), aCross < 0 ? IntRes2d_Out : IntRes2d_In);
  }
}
