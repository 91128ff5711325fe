// Sample counts, intervals and forwarding of the 2D curve tool.
#include <Geom2dInt_Geom2dCurveTool.hxx>

#include <Geom2d_BSplineCurve.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// An adaptor that states its type, own sample count and B-spline data.
class Stated : public Adaptor2d_Curve2d
{
public:
  Stated(GeomAbs_CurveType theType, int theSamples, double theFirst, double theLast, double theRadius = 1.0,
         int theKnots = 0, int theDegree = 0)
      : myType(theType), mySamples(theSamples), myFirst(theFirst), myLast(theLast), myRadius(theRadius),
        myKnots(theKnots), myDegree(theDegree)
  {
  }
  Standard_Real     FirstParameter() const override { return myFirst; }
  Standard_Real     LastParameter() const override { return myLast; }
  GeomAbs_CurveType GetType() const override { return myType; }
  gp_Circ2d         Circle() const override { return gp_Circ2d(gp_Ax2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), myRadius); }
  Standard_Integer  NbSamples() const override { return mySamples; }
  Standard_Integer  NbKnots() const override { return myKnots; }
  Standard_Integer  Degree() const override { return myDegree; }

private:
  GeomAbs_CurveType myType;
  int               mySamples;
  double            myFirst, myLast, myRadius;
  int               myKnots, myDegree;
};

const double THE_2PI = 6.283185307179586;
} // namespace

TEST(Geom2dInt_Geom2dCurveTool, SampleCounts)
{
  typedef Geom2dInt_Geom2dCurveTool Tool;
  // Full turn of radius 2: 2 pi / 0.283079 = 22.196 samples at least.
  EXPECT_EQ(Tool::NbSamples(Stated(GeomAbs_Circle, 15, 0, THE_2PI, 2.0)), 22);
  EXPECT_EQ(Tool::NbSamples(Stated(GeomAbs_Circle, 30, 0, THE_2PI, 2.0)), 30);
  EXPECT_EQ(Tool::NbSamples(Stated(GeomAbs_Circle, 15, 0, THE_2PI, 1.0)), 15);
  EXPECT_EQ(Tool::NbSamples(Stated(GeomAbs_Ellipse, 15, 0, THE_2PI, 2.0)), 15);
  // No cap on the whole-curve count; the ranged count stops at 300.
  const Stated aHuge(GeomAbs_Circle, 15, 0, 1000.0, 5.0);
  EXPECT_EQ(Tool::NbSamples(aHuge), 3532); // 1000 / 0.283079 = 3532.57
  EXPECT_EQ(Tool::NbSamples(aHuge, 0.0, 1000.0), 300);
  EXPECT_EQ(Tool::NbSamples(aHuge, 3.0, 0.0), 15); // 10.6 < 15
  EXPECT_EQ(Tool::NbSamples(aHuge, 0.0, 6.0), 21);  // 21.2
  EXPECT_EQ(Tool::NbSamples(aHuge, 6.0, 0.0), 21);
  // Far beyond the integer range: clamped rather than wrapped.
  EXPECT_EQ(Tool::NbSamples(Stated(GeomAbs_Circle, 15, 0, 1e300, 5.0)), 2147483647);

  // B-splines: their share of knots times degree, at least 4, at most 300;
  // the adaptor's own count is not used.
  const Stated aBS(GeomAbs_BSplineCurve, 99, 0.0, 4.0, 1.0, 5, 3);
  EXPECT_EQ(Tool::NbSamples(aBS, 0.0, 2.0), 7);  // 7.5
  EXPECT_EQ(Tool::NbSamples(aBS, 2.0, 0.0), 7);
  EXPECT_EQ(Tool::NbSamples(aBS, 1.0, 1.4), 4);  // 1.5 raised
  EXPECT_EQ(Tool::NbSamples(Stated(GeomAbs_BSplineCurve, 99, 0.0, 4.0, 1.0, 200, 3), 0.0, 4.0), 300);
  EXPECT_EQ(Tool::NbSamples(aBS), 99);
  EXPECT_EQ(Tool::EpsX(aBS), 1e-10);
}

TEST(Geom2dInt_Geom2dCurveTool, IntervalsOfC1Continuity)
{
  // Degree 1 through four points: the kinks at 1 and 2 cut three intervals.
  TColgp_Array1OfPnt2d    aPoles(1, 4);
  TColStd_Array1OfReal    aKnots(1, 4);
  TColStd_Array1OfInteger aMults(1, 4);
  const double            aXY[4][2] = {{0, 0}, {1, 1}, {2, 0}, {3, 1}};
  for (int i = 1; i <= 4; i++)
  {
    aPoles(i) = gp_Pnt2d(aXY[i - 1][0], aXY[i - 1][1]);
    aKnots(i) = i - 1;
    aMults(i) = (i == 1 || i == 4) ? 2 : 1;
  }
  const Geom2dAdaptor_Curve aC(new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 1));
  typedef Geom2dInt_Geom2dCurveTool Tool;
  ASSERT_EQ(Tool::NbIntervals(aC), 3);
  TColStd_Array1OfReal aTab(1, 4);
  Tool::Intervals(aC, aTab);
  double a = 0, b = 0;
  Tool::GetInterval(aC, 2, aTab, a, b);
  EXPECT_EQ(a, 1.0);
  EXPECT_EQ(b, 2.0);
  EXPECT_EQ(Tool::GetType(aC), GeomAbs_BSplineCurve);
  // 4 knots, degree 1, half the range: 2 raised to 4.
  EXPECT_EQ(Tool::NbSamples(aC, 0.0, 1.5), 4);
  gp_Pnt2d P;
  gp_Vec2d T;
  Tool::D1(aC, 2.5, P, T);
  EXPECT_NEAR(P.Distance(gp_Pnt2d(2.5, 0.5)), 0.0, 1e-15);
  EXPECT_NEAR((T - gp_Vec2d(1, 1)).Magnitude(), 0.0, 1e-15);
}
