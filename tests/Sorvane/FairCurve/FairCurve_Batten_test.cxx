/*
 * Solves battens and minimal-variation curves between two points and judges the result mainly on
 * the curve itself. A typical test builds its own solver from two points and a height, sets
 * angles, constraint orders or curvatures, calls Compute with an iteration limit and a tolerance,
 * then takes the curve and measures it. Both the return value and the analysis code need reading,
 * because Compute can return true with a code other than Ok. No solver is shared between tests.
 */
#include <FairCurve_Batten.hxx>
#include <FairCurve_EnergyOfBatten.hxx>
#include <FairCurve_MinimalVariation.hxx>

#include <Standard_DomainError.hxx>
#include <Standard_NegativeValue.hxx>
#include <Standard_NullValue.hxx>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Exception cannot be deduced and is named by the caller, while Call comes from the lambda. An
// exception of another type passes through and fails the test in the framework.
template <class Exception, class Call>
void expectRaise(Call theCall, const char* theText)
{
  try
  {
    theCall();
    ADD_FAILURE() << "no exception, expected \"" << theText << "\"";
  }
  catch (const Exception& anE)
  {
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_NE(anE.GetMessageString(), nullptr);
    EXPECT_STREQ(anE.GetMessageString(), theText);
  }
}

// Angle1 from the chord to the tangent at the start, Angle2 from the
// tangent at the end to the chord, curvatures at both ends, measured on the
// curve.
struct Ends
{
  double angle1, angle2, curvature1, curvature2;
};

// Needs a non-zero first derivative at both ends, since the angles and the divisions depend on it.
Ends measure(const Handle(Geom2d_BSplineCurve)& theC)
{
  gp_Pnt2d p0, p1;
  gp_Vec2d d10, d20, d11, d21;
  theC->D2(theC->FirstParameter(), p0, d10, d20);
  theC->D2(theC->LastParameter(), p1, d11, d21);
  const gp_Vec2d aChord(p0, p1);
  // The angles are signed, so the order of the vectors matters: an arch above the chord rises at
  // the start and falls at the end, and both angles come out positive. Curvature is positive where
  // the curve turns left.
  return {aChord.Angle(d10), d11.Angle(aChord), d10.Crossed(d20) / std::pow(d10.Magnitude(), 3),
          d11.Crossed(d21) / std::pow(d11.Magnitude(), 3)};
}

// The bending energy of a curve, integral of curvature^2 ds, by sampling.
double bending(const Handle(Geom2d_BSplineCurve)& theC)
{
  const int aN = 2000;
  double    aSum = 0;
  for (int i = 0; i < aN; ++i)
  {
    // Midpoint of the i-th of aN equal steps, so neither end is sampled.
    const double u = theC->FirstParameter() + (theC->LastParameter() - theC->FirstParameter()) * (i + 0.5) / aN;
    gp_Pnt2d     p;
    gp_Vec2d     d1, d2;
    theC->D2(u, p, d1, d2);
    const double s = d1.Magnitude();
    // Curvature squared times ds, where ds = s / aN holds for a parameter range of length 1, as
    // with knots (0, 1).
    aSum += std::pow(d1.Crossed(d2) / (s * s * s), 2) * s / aN;
  }
  return aSum;
}
} // namespace

TEST(FairCurve_Batten, ConstructionAndSetterErrors)
{
  expectRaise<Standard_NullValue>([] { FairCurve_Batten(gp_Pnt2d(0, 0), gp_Pnt2d(0, 1e-8), 1.0); },
                                  "FairCurve : P1 and P2 are confused");
  expectRaise<Standard_NegativeValue>([] { FairCurve_Batten(gp_Pnt2d(0, 0), gp_Pnt2d(1, 0), 0.0); },
                                      "FairCurve : Height is not positive");
  FairCurve_Batten aB(gp_Pnt2d(0, 0), gp_Pnt2d(10, 0), 1.0);
  // The limit is inclusive: a distance of 1e-7 is refused, while 2e-7 just below is accepted.
  expectRaise<Standard_NullValue>([&] { aB.SetP1(gp_Pnt2d(10, 1e-7)); }, "FairCurve : P1 and P2 are confused");
  aB.SetP1(gp_Pnt2d(10, 2e-7));
  EXPECT_THROW(aB.SetConstraintOrder1(3), Standard_DomainError);
  EXPECT_THROW(aB.SetConstraintOrder2(-1), Standard_DomainError);
  // P1 returns to the origin because the pole check below counts on a chord from 0 to 10.
  aB.SetP1(gp_Pnt2d(0, 0));

  // A batten has no imposed curvature.
  aB.SetConstraintOrder2(2);
  FairCurve_AnalysisCode aCode;
  // The setter accepts order 2; the refusal comes only from Compute.
  EXPECT_THROW(aB.Compute(aCode), Standard_DomainError);

  // The initial curve: ten poles on the chord, knots (0, 1).
  Handle(Geom2d_BSplineCurve) aC = aB.Curve();
  EXPECT_EQ(aC->Degree(), 9);
  EXPECT_EQ(aC->NbPoles(), 10);
  // Ten poles evenly spaced over a length of 10: the fourth lies at 10 * 3 / 9.
  EXPECT_NEAR(aC->Pole(4).X(), 10.0 / 3, 1e-12);
  // Handles compare by address, so each of these two calls gave a separate curve object.
  EXPECT_NE(aB.Curve(), aC);
}

TEST(FairCurve_Batten, SlidingOfReference)
{
  FairCurve_Batten aB(gp_Pnt2d(0, 0), gp_Pnt2d(10, 0), 1.0);
  EXPECT_DOUBLE_EQ(aB.SlidingOfReference(), 10);
  aB.SetAngle1(M_PI / 2);
  aB.SetAngle2(M_PI / 2);
  // With both tangents square to the chord the reference is the half circle on a diameter of 10,
  // about 15.7 long.
  EXPECT_NEAR(aB.SlidingOfReference(), M_PI / 2 * 10, 1e-12);
  // Order 0 frees the ends, so the angles still set no longer count and the chord length returns.
  aB.SetConstraintOrder1(0);
  aB.SetConstraintOrder2(0);
  EXPECT_DOUBLE_EQ(aB.SlidingOfReference(), 10);
}

TEST(FairCurve_Batten, StraightStaysStraight)
{
  FairCurve_Batten       aB(gp_Pnt2d(0, 0), gp_Pnt2d(10, 0), 1.0);
  // Starts at a failure code, so the Ok below must have been written by Compute.
  FairCurve_AnalysisCode aCode = FairCurve_NullHeight;
  EXPECT_TRUE(aB.Compute(aCode, 50, 1e-3));
  EXPECT_EQ(aCode, FairCurve_Ok);
  Handle(Geom2d_BSplineCurve) aC = aB.Curve();
  for (int i = 1; i <= aC->NbPoles(); ++i)
    EXPECT_NEAR(aC->Pole(i).Y(), 0, 1e-9);
}

TEST(FairCurve_Batten, SymmetricArcWithImposedAngles)
{
  FairCurve_Batten aB(gp_Pnt2d(0, 0), gp_Pnt2d(10, 0), 0.5);
  const std::vector<Handle(Geom2d_BSplineCurve)> aStart = {aB.Curve()};
  aB.SetAngle1(0.6);
  aB.SetAngle2(0.6);
  FairCurve_AnalysisCode aCode;
  ASSERT_TRUE(aB.Compute(aCode, 50, 1e-4));
  EXPECT_EQ(aCode, FairCurve_Ok);
  Handle(Geom2d_BSplineCurve) aC = aB.Curve();
  const Ends                  e  = measure(aC);
  EXPECT_NEAR(e.angle1, 0.6, 1e-9);
  EXPECT_NEAR(e.angle2, 0.6, 1e-9);
  EXPECT_NEAR(aC->Pole(1).Distance(gp_Pnt2d(0, 0)), 0, 1e-12);
  EXPECT_NEAR(aC->Pole(aC->NbPoles()).Distance(gp_Pnt2d(10, 0)), 0, 1e-12);
  // Mirror symmetry about x = 5, and the arc on the left of the chord.
  for (double u = 0; u <= 0.5; u += 0.05)
  {
    // Points at u and 1 - u mirror each other about x = 5 when their X add up to 10 and their Y
    // agree. The tolerance is wider than at the ends, which are imposed, whereas the symmetry
    // comes out of the minimisation.
    const gp_Pnt2d p = aC->Value(u), q = aC->Value(1 - u);
    EXPECT_NEAR(p.X() + q.X(), 10, 1e-5);
    EXPECT_NEAR(p.Y(), q.Y(), 1e-5);
  }
  EXPECT_GT(aC->Value(0.5).Y(), 0);
  EXPECT_EQ(aB.GetAngle1(), 0.6);

  // Fairer than a circular arc with the same end tangents: a batten of
  // constant height minimises the bending (up to the tension).
  const double R = 5 / std::sin(0.6);
  // Half the chord is R sin(0.6), so R is about 8.86. The arc has length 2 * 0.6 * R and curvature
  // 1 / R, hence energy 1.2 / R, about 0.136; the factor 1.01 leaves one percent for the tension.
  EXPECT_LT(bending(aC), 2 * 0.6 * R / (R * R) * 1.01);
}

TEST(FairCurve_Batten, TurningChordKeepsTheTangentsInThePlane)
{
  // Moving P2 off the axis keeps both tangents horizontal: the start of
  // the minimisation is then already smooth, and a few iterations do.
  FairCurve_Batten aB(gp_Pnt2d(0, 0), gp_Pnt2d(10, 0), 0.5);
  // The chord turns by atan(2 / 10), about 0.197. Angles are relative to the chord, so keeping the
  // tangents horizontal changes them to -0.197 at the start and +0.197 at the end.
  aB.SetP2(gp_Pnt2d(10, 2));
  FairCurve_AnalysisCode aCode;
  ASSERT_TRUE(aB.Compute(aCode, 6, 1e-4));
  EXPECT_EQ(aCode, FairCurve_Ok);
  Handle(Geom2d_BSplineCurve) aC = aB.Curve();
  gp_Pnt2d                    p;
  gp_Vec2d                    d0, d1;
  aC->D1(0, p, d0);
  aC->D1(1, p, d1);
  EXPECT_NEAR(d0.Y() / d0.X(), 0, 1e-9);
  EXPECT_NEAR(d1.Y() / d1.X(), 0, 1e-9);
  EXPECT_NEAR(aB.GetAngle1(), -std::atan2(2, 10), 1e-12);
  EXPECT_NEAR(aB.GetAngle2(), std::atan2(2, 10), 1e-12);

  // The same for the minimal-variation curve.
  FairCurve_MinimalVariation aM(gp_Pnt2d(0, 0), gp_Pnt2d(10, 0), 0.5, 0.0, 0.3);
  aM.SetP2(gp_Pnt2d(10, 2));
  ASSERT_TRUE(aM.Compute(aCode, 6, 1e-4));
  EXPECT_EQ(aCode, FairCurve_Ok);
  aM.Curve()->D1(1, p, d1);
  EXPECT_NEAR(d1.Y() / d1.X(), 0, 1e-9);
}

TEST(FairCurve_Batten, ResultIsAMinimumOfItsEnergy)
{
  // The energy of the batten reached, against moves of its free variables.
  FairCurve_Batten aB(gp_Pnt2d(0, 0), gp_Pnt2d(10, 0), 0.5);
  aB.SetAngle1(0.5);
  aB.SetAngle2(0.2);
  FairCurve_AnalysisCode aCode;
  ASSERT_TRUE(aB.Compute(aCode, 50, 1e-6));
  ASSERT_EQ(aCode, FairCurve_Ok);
  Handle(Geom2d_BSplineCurve)   aC     = aB.Curve();
  Handle(TColgp_HArray1OfPnt2d) aPoles = new TColgp_HArray1OfPnt2d(1, aC->NbPoles());
  aC->Poles(aPoles->ChangeArray1());
  // Flat knots number poles + degree + 1, with degree 9: 10 poles need 20.
  Handle(TColStd_HArray1OfReal) aFlat = new TColStd_HArray1OfReal(1, aC->NbPoles() + 10);
  aC->KnotSequence(aFlat->ChangeArray1());
  const double             aSliding = aB.SlidingOfReference();
  FairCurve_BattenLaw      aLaw(0.5, 0.0, aSliding);
  // Heights, orders, angles and sliding must repeat those of the solver; otherwise this is another
  // energy, and the curve need not be its minimum.
  FairCurve_EnergyOfBatten anE(10, aFlat, aPoles, 1, 1, aLaw, aSliding, false, 0.5, 0.2);
  math_Vector              X(1, anE.NbVariables());
  // Reads the free variables back from the solved poles, so X is the point the solver reached.
  anE.Variable(X);
  double E0 = 0;
  ASSERT_TRUE(anE.Value(X, E0));
  for (int i = 1; i <= X.Upper(); ++i)
    for (double d : {-1e-2, 1e-2})
    {
      // A fresh copy each time, so one variable moves alone. A rise for both signs of d rules out
      // a slope along that variable.
      math_Vector Y(X);
      Y(i) += d;
      double E = 0;
      ASSERT_TRUE(anE.Value(Y, E));
      EXPECT_GT(E, E0) << i << " " << d;
    }
}

TEST(FairCurve_Batten, FreeEndsAndSliding)
{
  FairCurve_Batten aB(gp_Pnt2d(0, 0), gp_Pnt2d(10, 0), 0.5);
  aB.SetAngle1(0.4);
  aB.SetConstraintOrder2(0);
  aB.SetFreeSliding(true);
  FairCurve_AnalysisCode aCode;
  ASSERT_TRUE(aB.Compute(aCode, 50, 1e-4));
  // Running out of iterations is tolerated here; only a vanishing height is not.
  EXPECT_NE(aCode, FairCurve_NullHeight);
  const Ends e = measure(aB.Curve());
  EXPECT_NEAR(e.angle1, 0.4, 1e-9);
  // The free end takes the angle reached; a free batten end does not bend.
  EXPECT_NEAR(aB.GetAngle2(), e.angle2, 1e-9);
  // Zero curvature at a free end results from the minimisation and is not imposed, hence the loose
  // tolerance.
  EXPECT_NEAR(e.curvature2, 0, 0.01);
  EXPECT_GT(aB.GetSlidingFactor(), 0);
}

TEST(FairCurve_Batten, RefinementAndNullHeight)
{
  // An S: the end angles ask for more knots.
  FairCurve_Batten aS(gp_Pnt2d(0, 0), gp_Pnt2d(10, 0), 0.5);
  aS.SetAngle1(1.5);
  // Opposite signs make both end tangents point up from the chord, so the curve has to bend one
  // way and then the other.
  aS.SetAngle2(-1.5);
  FairCurve_AnalysisCode aCode;
  aS.Compute(aCode, 50, 1e-3);
  Handle(Geom2d_BSplineCurve) aC = aS.Curve();
  EXPECT_EQ(aC->NbKnots(), 3);
  EXPECT_EQ(aC->Multiplicity(2), 6);
  // One inner knot of multiplicity 6 adds 6 poles to the initial 10.
  EXPECT_EQ(aC->NbPoles(), 16);
  const Ends e = measure(aC);
  EXPECT_NEAR(e.angle1, 1.5, 1e-8);
  EXPECT_NEAR(e.angle2, -1.5, 1e-8);

  // A height that reaches 0 at an end.
  FairCurve_Batten aN(gp_Pnt2d(0, 0), gp_Pnt2d(10, 0), 1.0, 1.0);
  aN.SetAngle1(0.2);
  // Compute returns true even here, so only the code tells that the height vanished.
  EXPECT_TRUE(aN.Compute(aCode, 50, 1e-3));
  EXPECT_EQ(aCode, FairCurve_NullHeight);
  EXPECT_EQ(aN.GetCode(), FairCurve_NullHeight);
  // The getter gives 0, not the 0.2 asked for, so after such a stop it must not be taken for the
  // angle set.
  EXPECT_EQ(aN.GetAngle1(), 0.0);
}

TEST(FairCurve_Batten, LargeAnglesEndInBoundedTime)
{
  FairCurve_Batten aB(gp_Pnt2d(0, 0), gp_Pnt2d(10, 0), 0.5);
  // 40 radians is more than six full turns.
  aB.SetAngle1(40);
  aB.SetAngle2(40);
  FairCurve_AnalysisCode aCode = FairCurve_Ok;
  const auto             aT0   = std::chrono::steady_clock::now();
  aB.Compute(aCode, 20, 1e-3);
  // The time is checked after Compute returns, so this limit does not interrupt a run that hangs.
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - aT0).count(), 60.0);
  EXPECT_NE(aCode, FairCurve_Ok);
  EXPECT_LT(aB.GetAngle1(), 40);
}

TEST(FairCurve_Batten, Dump)
{
  FairCurve_Batten   aB(gp_Pnt2d(0, 0), gp_Pnt2d(10, 0), 1.0, 0.0);
  std::ostringstream aS;
  aB.Dump(aS);
  std::vector<std::string> aLines;
  std::istringstream       anIn(aS.str());
  for (std::string aL; std::getline(anIn, aL);)
    aLines.push_back(aL);
  ASSERT_EQ(aLines.size(), 14u);
  EXPECT_EQ(aLines[0], "  Batten       |   Old  |   New");
  EXPECT_EQ(aLines[1], "  P1    X      |      0 | 0");
  EXPECT_EQ(aLines[11], " ConstrOrder1  |      1 | 1");
  EXPECT_EQ(aLines[13], "AnalysisCode : Ok");
}

// ------------------------------------------------------ minimal variation

TEST(FairCurve_MinimalVariation, ImposedCurvatures)
{
  FairCurve_MinimalVariation aM(gp_Pnt2d(0, 0), gp_Pnt2d(10, 0), 0.5, 0.0, 0.3);
  aM.SetConstraintOrder1(2);
  aM.SetConstraintOrder2(2);
  aM.SetAngle1(0.3);
  aM.SetAngle2(0.3);
  // Positive curvature turns left, against the arch that the two positive angles require, so the
  // bend to the right has to be made up in between.
  aM.SetCurvature1(0.1);
  aM.SetCurvature2(0.1);
  FairCurve_AnalysisCode aCode;
  ASSERT_TRUE(aM.Compute(aCode, 200, 1e-4));
  EXPECT_EQ(aCode, FairCurve_Ok);
  // The getters return imposed curvatures exactly as set; the curve itself is checked separately
  // below.
  EXPECT_EQ(aM.GetCurvature1(), 0.1);
  EXPECT_EQ(aM.GetCurvature2(), 0.1);
  const Ends e = measure(aM.Curve());
  EXPECT_NEAR(e.angle1, 0.3, 1e-9);
  EXPECT_NEAR(e.angle2, 0.3, 1e-9);
  EXPECT_NEAR(e.curvature1, 0.1, 1e-9);
  EXPECT_NEAR(e.curvature2, 0.1, 1e-9);
  Handle(Geom2d_BSplineCurve) aC = aM.Curve();
  for (double u = 0; u <= 0.5; u += 0.05)
    EXPECT_NEAR(aC->Value(u).Y(), aC->Value(1 - u).Y(), 1e-5);
}

TEST(FairCurve_MinimalVariation, MeasuredCurvatureAndErrors)
{
  FairCurve_MinimalVariation aM(gp_Pnt2d(0, 0), gp_Pnt2d(10, 0), 0.5, 0.0, 0.0);
  aM.SetAngle1(0.4);
  aM.SetAngle2(-0.2);
  aM.SetCurvature1(5);  // not imposed at an end of order 1
  FairCurve_AnalysisCode aCode;
  ASSERT_TRUE(aM.Compute(aCode, 50, 1e-4));
  const Ends e = measure(aM.Curve());
  // The getter reports what the curve has, not the 5 set above.
  EXPECT_NEAR(aM.GetCurvature1(), e.curvature1, 1e-9);
  EXPECT_NEAR(aM.GetCurvature2(), e.curvature2, 1e-9);

  std::ostringstream aS;
  aM.Dump(aS);
  std::istringstream anIn(aS.str());
  std::string        aFirst, aL;
  std::getline(anIn, aFirst);
  // Starts at 1 because the first line has already been read.
  int aCount = 1;
  while (std::getline(anIn, aL))
    ++aCount;
  EXPECT_EQ(aFirst.substr(0, 16), "  MVCurve      |");
  EXPECT_EQ(aCount, 17);

  FairCurve_MinimalVariation aBad(gp_Pnt2d(0, 0), gp_Pnt2d(10, 0), 0.5, 0.0, 1.5);
  // The constructor accepts the ratio 1.5; it is refused only when Compute runs.
  expectRaise<Standard_DomainError>([&] { aBad.Compute(aCode); }, "FairCurve_EnergyOfMVC: PhysicalRatio error");
}
// Curvatures imposed at one or both ends: Newton's steps on the full
// Hessian reach the minimum within ten iterations, and the curve meets the
// end conditions, measured on its derivatives.
TEST(FairCurve_MinimalVariation, ConvergesInFewIterations)
{
  struct Case
  {
    int    order1, order2;
    double angle1, angle2, curvature1, curvature2, ratio;
  };
  for (const Case& c : {Case{2, 2, 0.3, 0.3, 0.1, 0.1, 0.3}, Case{2, 2, 0.2, -0.1, 0.05, -0.02, 0.5},
                        Case{2, 1, 0.5, 0.1, 0.2, 0.0, 0.2}})
  {
    FairCurve_MinimalVariation aM(gp_Pnt2d(0, 0), gp_Pnt2d(10, 0), 0.5, 0.0, c.ratio);
    aM.SetConstraintOrder1(c.order1);
    aM.SetConstraintOrder2(c.order2);
    aM.SetAngle1(c.angle1);
    aM.SetAngle2(c.angle2);
    aM.SetCurvature1(c.curvature1);
    aM.SetCurvature2(c.curvature2);
    FairCurve_AnalysisCode aCode;
    ASSERT_TRUE(aM.Compute(aCode, 10, 1e-4));
    EXPECT_EQ(aCode, FairCurve_Ok) << c.angle1;
    const Ends e = measure(aM.Curve());
    EXPECT_NEAR(e.angle1, c.angle1, 1e-9);
    EXPECT_NEAR(e.angle2, c.angle2, 1e-9);
    EXPECT_NEAR(e.curvature1, c.curvature1, 1e-9);
    // In the case with order 1 at the end, the curvature is not imposed there and its value in the
    // table means nothing.
    if (c.order2 == 2)
    {
      EXPECT_NEAR(e.curvature2, c.curvature2, 1e-9);
    }
  }
}
