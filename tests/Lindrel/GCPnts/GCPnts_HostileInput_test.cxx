// Degenerate and hostile input to the deflection samplers: NaN in the
// curve, parameters too large for the doubles to step through, and
// deflections so small that the count of points cannot be represented.
// Each must end as its header says (not done, or the named exception),
// never as a wrong sample; cases that used to recurse or grow without end
// run in a child process under a time and memory limit.

#include "../Extrema/Extrema_BoundedRun.hxx"
#include "GCPnts_TestCurves.hxx"

#include <GCPnts_QuasiUniformDeflection.hxx>
#include <GCPnts_TangentialDeflection.hxx>
#include <GCPnts_UniformDeflection.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_Circle.hxx>
#include <Standard_ConstructionError.hxx>
#include <gp_Ax2.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace gcpnts_test;

namespace
{
const double THE_NAN = std::numeric_limits<double>::quiet_NaN();

Handle(Geom_BSplineCurve) wavyWithNaN()
{
  std::vector<gp_Pnt> aP = WavyPoles(9);
  aP[4].SetY(THE_NAN);
  return MakeBSpline(aP, 3);
}

// A cubic Bezier-like span on the knots [theA, theA + 1].
Handle(Geom_BSplineCurve) spanAt(const double theA)
{
  TColgp_Array1OfPnt aP(1, 4);
  aP(1) = gp_Pnt(0, 0, 0);
  aP(2) = gp_Pnt(1, 2, 0);
  aP(3) = gp_Pnt(2, -2, 1);
  aP(4) = gp_Pnt(3, 0, 0);
  TColStd_Array1OfReal    aK(1, 2);
  TColStd_Array1OfInteger aM(1, 2);
  aK(1) = theA;
  aK(2) = theA + 1.0;
  aM(1) = aM(2) = 4;
  return new Geom_BSplineCurve(aP, aK, aM, 3);
}
} // namespace

TEST(GCPnts_HostileInput, NaNPoleLeavesTheSamplersNotDone)
{
  // The quasi-uniform sampler used to subdivide a NaN chord without end;
  // the others reported NaN points as done.
  const BoundedRun::Outcome aRun = BoundedRun::Run([] {
    GeomAdaptor_Curve aC(wavyWithNaN());
    int               aFaults = 0;
    for (const GeomAbs_Shape aShape : {GeomAbs_C0, GeomAbs_C1})
    {
      GCPnts_QuasiUniformDeflection aQ(aC, 1.0e-3, aShape);
      aFaults += aQ.IsDone() ? 1 : 0;
    }
    GCPnts_UniformDeflection aU(aC, 1.0e-3, Standard_True);
    aFaults += aU.IsDone() ? 1 : 0;
    try
    {
      GCPnts_TangentialDeflection aT(aC, 0.1, 1.0e-3, 2, 1.0e-9, 1.0e-7);
      ++aFaults;
    }
    catch (const Standard_ConstructionError&)
    {
    }
    // A NaN bound of the range on a finite curve.
    GeomAdaptor_Curve aGood(MakeBSpline(WavyPoles(9), 3));
    GCPnts_QuasiUniformDeflection aQ(aGood, 1.0e-3, 0.0, THE_NAN, GeomAbs_C1);
    aFaults += aQ.IsDone() ? 1 : 0;
    GCPnts_UniformDeflection aU2(aGood, 1.0e-3, 0.0, THE_NAN, Standard_True);
    aFaults += aU2.IsDone() ? 1 : 0;
    // The plane twin goes through the same front.
    std::vector<gp_Pnt2d> aP2;
    for (int i = 0; i < 7; ++i)
      aP2.emplace_back(i, i % 2 == 0 ? 0.0 : 1.0);
    aP2[3].SetX(THE_NAN);
    Geom2dAdaptor_Curve           a2d(MakeBSpline2d(aP2, 3));
    GCPnts_QuasiUniformDeflection aQ2d(a2d, 1.0e-3, GeomAbs_C1);
    aFaults += aQ2d.IsDone() ? 1 : 0;
    return aFaults;
  });
  EXPECT_TRUE(aRun.Ok()) << aRun.Describe();
}

TEST(GCPnts_HostileInput, ParametersTooLargeToStepAreNotDone)
{
  // Knots 1e15 and 1e15 + 1: neighbouring doubles lie 0.125 apart, far
  // more than the resolution.  Both deflection samplers answer not done
  // (the uniform one used to grow past 4 GB); the tangential one refuses
  // the parametric tolerance.  The same span at 0 is sampled.
  const BoundedRun::Outcome aRun = BoundedRun::Run([] {
    GeomAdaptor_Curve aFar(spanAt(1.0e15));
    int               aFaults = 0;
    GCPnts_UniformDeflection aU(aFar, 1.0e-3, Standard_True);
    aFaults += aU.IsDone() ? 1 : 0;
    GCPnts_QuasiUniformDeflection aQ(aFar, 1.0e-3, GeomAbs_C1);
    aFaults += aQ.IsDone() ? 1 : 0;
    try
    {
      GCPnts_TangentialDeflection aT(aFar, 0.1, 1.0e-3, 2, 1.0e-9, 1.0e-7);
      ++aFaults;
    }
    catch (const Standard_ConstructionError&)
    {
    }
    GeomAdaptor_Curve        aNear(spanAt(0.0));
    GCPnts_UniformDeflection aU0(aNear, 1.0e-3, Standard_True);
    if (!aU0.IsDone() || aU0.NbPoints() < 3)
      aFaults += 10;
    return aFaults;
  }, 30);
  EXPECT_TRUE(aRun.Ok()) << aRun.Describe();
}

TEST(GCPnts_HostileInput, CountsThatCannotBeRepresentedAreFailures)
{
  // A unit circle: the step of the deflection samplers is
  // 2 acos(1 - D / R), 0 in doubles for D = 1e-50, so the count is
  // infinite; the tangential sampler's angular limit 2e-12 asks for
  // 2 pi / 2e-12 = 3.1e12 steps, beyond an int.  Neither may come out as
  // a sample of one or two points.
  GeomAdaptor_Curve aC(new Geom_Circle(gp_Ax2(gp_Pnt(1, 2, 3), gp_Dir(0, 0, 1)), 1.0));
  GCPnts_QuasiUniformDeflection aQ(aC, 1.0e-50, GeomAbs_C1);
  EXPECT_FALSE(aQ.IsDone());
  GCPnts_UniformDeflection aU(aC, 1.0e-50, Standard_True);
  EXPECT_FALSE(aU.IsDone());
  EXPECT_THROW(GCPnts_TangentialDeflection(aC, 2.0e-12, 0.1, 2, 1.0e-9, 1.0e-7), Standard_ConstructionError);

  // Near the limit the counts are the closed form's: angular limit
  // 2 pi / 1000 gives 1000 equal steps, 1001 points.
  GCPnts_TangentialDeflection aT(aC, 2.0 * M_PI / 1000.0 * (1.0 + 1.0e-12), 0.5, 2, 1.0e-9, 1.0e-7);
  EXPECT_EQ(aT.NbPoints(), 1001);
  // Deflection D = R (1 - cos(pi / 500)) makes the step 2 pi / 500 up to
  // rounding: 500 or 501 steps.
  GCPnts_UniformDeflection aU500(aC, 1.0 - std::cos(M_PI / 500.0), Standard_True);
  ASSERT_TRUE(aU500.IsDone());
  EXPECT_NEAR(aU500.NbPoints(), 502, 1);
}
