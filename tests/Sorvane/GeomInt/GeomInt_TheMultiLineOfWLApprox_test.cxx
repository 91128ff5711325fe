// The walking line as a multi-line: the affine mapping of points and
// tangents in every layout of 2D points, the tangents of a real section
// against its closed form, the denser lines made between two points, and
// the forwarding of the static tool.
#include "GeomInt_TestSection.hxx"

#include <ApproxInt_SvSurfaces.hxx>
#include <GeomInt_ThePrmPrmSvSurfacesOfWLApprox.hxx>
#include <GeomInt_TheMultiLineToolOfWLApprox.hxx>

#include <gtest/gtest.h>

namespace
{
// Coefficients: X = 2x + 1, Y = 3y - 1, Z = 0.5z, U1 = 4u1 + 2, V1 = 5v1,
// U2 = -u2 + 7, V2 = 10v2 - 3.
GeomInt_TheMultiLineOfWLApprox mapped(const Handle(IntPatch_WLine)& theLine, void* theEval, const int theNb3d,
                                      const int theNb2d, const bool theOnFirst, const int theFirst, const int theLast)
{
  return GeomInt_TheMultiLineOfWLApprox(theLine, theEval, theNb3d, theNb2d, 1, 2, -1, 3, 0, 0.5, 2, 4, 0, 5, 7, -1,
                                        -3, 10, theOnFirst, theFirst, theLast);
}

gp_Pnt2d map1(const gp_Pnt2d& p) { return gp_Pnt2d(4 * p.X() + 2, 5 * p.Y()); }
gp_Pnt2d map2(const gp_Pnt2d& p) { return gp_Pnt2d(-p.X() + 7, 10 * p.Y() - 3); }

// An evaluator with fixed answers: 3D tangent (1, 2, 3), tangents (1, 1) on
// surface 1 and (2, -1) on surface 2, each answering its own flag.  Compute
// answers the point (100, 100, 100) with the four parameters 0.5.
class FixedEvaluator : public ApproxInt_SvSurfaces
{
public:
  bool ok3d = true, ok1 = true, ok2 = true;
  int  nbCompute = 0;

  Standard_Boolean Compute(Standard_Real& U1, Standard_Real& V1, Standard_Real& U2, Standard_Real& V2, gp_Pnt& P,
                           gp_Vec& Tg, gp_Vec2d& T1, gp_Vec2d& T2) override
  {
    ++nbCompute;
    U1 = V1 = U2 = V2 = 0.5;
    P  = gp_Pnt(100, 100, 100);
    Tg = gp_Vec(1, 2, 3);
    T1 = gp_Vec2d(1, 1);
    T2 = gp_Vec2d(2, -1);
    return Standard_True;
  }
  void Pnt(const Standard_Real, const Standard_Real, const Standard_Real, const Standard_Real, gp_Pnt& P) override
  {
    P = gp_Pnt(100, 100, 100);
  }
  Standard_Boolean Tangency(const Standard_Real, const Standard_Real, const Standard_Real, const Standard_Real,
                            gp_Vec& Tg) override
  {
    Tg = gp_Vec(1, 2, 3);
    return ok3d;
  }
  Standard_Boolean TangencyOnSurf1(const Standard_Real, const Standard_Real, const Standard_Real,
                                   const Standard_Real, gp_Vec2d& Tg) override
  {
    Tg = gp_Vec2d(1, 1);
    return ok1;
  }
  Standard_Boolean TangencyOnSurf2(const Standard_Real, const Standard_Real, const Standard_Real,
                                   const Standard_Real, gp_Vec2d& Tg) override
  {
    Tg = gp_Vec2d(2, -1);
    return ok2;
  }
};

bool same(const gp_Pnt2d& a, const gp_Pnt2d& b) { return a.Distance(b) < 1e-12; }
bool same(const gp_Vec2d& a, const gp_Vec2d& b) { return (a - b).Magnitude() < 1e-12; }
bool same(const gp_Vec& a, const gp_Vec& b) { return (a - b).Magnitude() < 1e-12; }
} // namespace

TEST(GeomInt_TheMultiLineOfWLApprox, ValuesAreMappedInEveryLayout)
{
  const GeomInt_TestSection    aSec;
  const Handle(IntPatch_WLine) aLine = aSec.line(0.2, 0.1, 5);
  const double                 a     = 0.2 + 2 * 0.1; // point 3
  const gp_Pnt2d               aMissing(-77, -77);
  struct Case
  {
    const char* what;
    int         nb3d, nb2d, length;
    bool        onFirst;
    gp_Pnt2d    e1, e2; // expected elements 1 and 2 (aMissing: untouched)
  };
  const Case aCases[] = {
      {"two 2D points", 1, 2, 2, true, map1(aSec.onPlane(a)), map2(aSec.onCylinder(a))},
      {"one 2D point on the second surface", 1, 1, 2, false, map2(aSec.onCylinder(a)), aMissing},
      {"one 2D point on the first surface", 1, 1, 2, true, map1(aSec.onPlane(a)), aMissing},
      {"two 2D points, an array of one", 1, 2, 1, true, map1(aSec.onPlane(a)), aMissing},
      {"no 2D point still fills both", 0, 0, 2, true, map1(aSec.onPlane(a)), map2(aSec.onCylinder(a))},
  };
  for (const Case& aC : aCases)
  {
    const GeomInt_TheMultiLineOfWLApprox aML = mapped(aLine, nullptr, aC.nb3d, aC.nb2d, aC.onFirst, 2, 4);
    TColgp_Array1OfPnt                   aP3(1, 1);
    TColgp_Array1OfPnt2d                 aP2(1, aC.length);
    aP2.Init(aMissing);
    GeomInt_TheMultiLineToolOfWLApprox::Value(aML, 3, aP3, aP2);
    const gp_Pnt P = aSec.point(a);
    EXPECT_LT(aP3(1).Distance(gp_Pnt(2 * P.X() + 1, 3 * P.Y() - 1, 0.5 * P.Z())), 1e-12) << aC.what;
    EXPECT_TRUE(same(aP2(1), aC.e1)) << aC.what;
    if (aC.length == 2)
    {
      EXPECT_TRUE(same(aP2(2), aC.e2)) << aC.what;
    }
    EXPECT_EQ(GeomInt_TheMultiLineToolOfWLApprox::FirstPoint(aML), 2);
    EXPECT_EQ(GeomInt_TheMultiLineToolOfWLApprox::LastPoint(aML), 4);
    EXPECT_EQ(GeomInt_TheMultiLineToolOfWLApprox::NbP3d(aML), aC.nb3d);
    EXPECT_EQ(GeomInt_TheMultiLineToolOfWLApprox::NbP2d(aML), aC.nb2d);
  }
}

TEST(GeomInt_TheMultiLineOfWLApprox, TangentsFollowTheEvaluatorsAnswers)
{
  const GeomInt_TestSection    aSec;
  const Handle(IntPatch_WLine) aLine = aSec.line(0.2, 0.1, 5);
  const gp_Vec2d               aZero(0, 0), aMissing(-7, -7);
  const gp_Vec2d               aT1(4, 5), aT2(-2, -10); // (1, 1) and (2, -1) scaled
  struct Case
  {
    const char* what;
    int         nb2d;
    bool        onFirst, ok1, ok2, ok3d;
    bool        answer;
    gp_Vec2d    e1, e2;
    bool        has3d; // the 3D tangent of the combined form is the scaled one
  };
  const Case aCases[] = {
      {"both 2D true", 2, true, true, true, true, true, aT1, aT2, true},
      {"first 2D false zeroes both", 2, true, false, true, true, false, aZero, aZero, false},
      {"second 2D false keeps both vectors", 2, true, true, false, true, false, aT1, aT2, false},
      {"one point on the second surface", 1, false, false, true, true, true, aT2, aMissing, true},
      {"3D false after the 2D ones", 2, true, true, true, false, false, aT1, aT2, true},
  };
  for (const Case& aC : aCases)
  {
    FixedEvaluator anEval;
    anEval.ok1                              = aC.ok1;
    anEval.ok2                              = aC.ok2;
    anEval.ok3d                             = aC.ok3d;
    const GeomInt_TheMultiLineOfWLApprox aML = mapped(aLine, &anEval, 1, aC.nb2d, aC.onFirst, 1, 5);
    TColgp_Array1OfVec                   aV3(1, 1);
    TColgp_Array1OfVec2d                 aV2(1, 2);
    aV3.Init(gp_Vec(-7, -7, -7));
    aV2.Init(aMissing);
    EXPECT_EQ(GeomInt_TheMultiLineToolOfWLApprox::Tangency(aML, 2, aV3, aV2), aC.answer) << aC.what;
    EXPECT_TRUE(same(aV2(1), aC.e1)) << aC.what;
    EXPECT_TRUE(same(aV2(2), aC.e2)) << aC.what;
    // The 3D vector is stored whatever its own answer once the 2D ones passed;
    // after a failed 2D part it is zero.
    const bool is2dOk = aC.nb2d == 1 ? aC.ok2 : aC.ok1 && aC.ok2;
    EXPECT_TRUE(same(aV3(1), is2dOk ? gp_Vec(2, 6, 1.5) : gp_Vec(0, 0, 0))) << aC.what;
  }

  // Without an evaluator nothing is written and every form answers false.
  const GeomInt_TheMultiLineOfWLApprox aML = mapped(aLine, nullptr, 1, 2, true, 1, 5);
  TColgp_Array1OfVec                   aV3(1, 1);
  TColgp_Array1OfVec2d                 aV2(1, 2);
  aV3.Init(gp_Vec(-7, -7, -7));
  aV2.Init(aMissing);
  EXPECT_FALSE(GeomInt_TheMultiLineToolOfWLApprox::Tangency(aML, 2, aV3));
  EXPECT_FALSE(GeomInt_TheMultiLineToolOfWLApprox::Tangency(aML, 2, aV2));
  EXPECT_FALSE(GeomInt_TheMultiLineToolOfWLApprox::Tangency(aML, 2, aV3, aV2));
  EXPECT_FALSE(GeomInt_TheMultiLineToolOfWLApprox::Curvature(aML, 2, aV3, aV2));
  EXPECT_TRUE(same(aV3(1), gp_Vec(-7, -7, -7)));
  EXPECT_TRUE(same(aV2(1), aMissing) && same(aV2(2), aMissing));
  EXPECT_EQ(GeomInt_TheMultiLineToolOfWLApprox::WhatStatus(aML, 1, 5), Approx_NoPointsAdded);
}

TEST(GeomInt_TheMultiLineOfWLApprox, TangentsOfASectionMatchItsClosedForm)
{
  const GeomInt_TestSection             aSec;
  const Handle(Adaptor3d_HSurface)      aS1 = aSec.planeSurface(), aS2 = aSec.cylinderSurface();
  GeomInt_ThePrmPrmSvSurfacesOfWLApprox anEval(aS1, aS2);
  const Handle(IntPatch_WLine)          aLine = aSec.line(0.5, 0.25, 9);
  const GeomInt_TheMultiLineOfWLApprox  aML   = mapped(aLine, &anEval, 1, 2, true, 1, 9);
  EXPECT_EQ(GeomInt_TheMultiLineToolOfWLApprox::WhatStatus(aML, 1, 9), Approx_PointsAdded);
  for (int i = 1; i <= 9; ++i)
  {
    const double         a = 0.5 + (i - 1) * 0.25;
    TColgp_Array1OfVec   aV3(1, 1);
    TColgp_Array1OfVec2d aV2(1, 2);
    ASSERT_TRUE(GeomInt_TheMultiLineToolOfWLApprox::Tangency(aML, i, aV3, aV2));
    // The unit tangent along dP/da, then scaled; k its sign over |dP/da|.
    const gp_Vec aD   = aSec.tangent(a);
    const double aK   = (aV3(1).X() * aD.X() * 2 > 0 ? 1.0 : -1.0) / aD.Magnitude();
    const gp_Vec aExp = aK * gp_Vec(2 * aD.X(), 3 * aD.Y(), 0.5 * aD.Z());
    EXPECT_LT((aV3(1) - aExp).Magnitude(), 1e-7) << i;
    const gp_Vec2d aTp = aSec.tangentOnPlane(a), aTc = aSec.tangentOnCylinder(a);
    EXPECT_LT((aV2(1) - aK * gp_Vec2d(4 * aTp.X(), 5 * aTp.Y())).Magnitude(), 1e-7) << i;
    EXPECT_LT((aV2(2) - aK * gp_Vec2d(-aTc.X(), 10 * aTc.Y())).Magnitude(), 1e-7) << i;
  }
}

namespace
{
// A line of 3D points at the chord abscissae theS along X whose parameters
// are all 0.5, so that the fold test in the parameter planes always passes
// and only the counting and the copying decide.
Handle(IntPatch_WLine) lineAt(const std::vector<double>& theS)
{
  Handle(IntSurf_LineOn2S) aPts = new IntSurf_LineOn2S();
  for (const double s : theS)
  {
    IntSurf_PntOn2S aP;
    aP.SetValue(gp_Pnt(s, 0, 0), 0.5, 0.5, 0.5, 0.5);
    aPts->Add(aP);
  }
  return new IntPatch_WLine(aPts, Standard_False);
}

// The X of the points of a multi-line's line copied from the original line
// (the evaluator's new points sit at X = 100).
std::vector<double> copied(const GeomInt_TheMultiLineOfWLApprox& theML)
{
  std::vector<double>  aX;
  TColgp_Array1OfPnt   aP3(1, 1);
  for (int i = theML.FirstPoint(); i <= theML.LastPoint(); ++i)
  {
    theML.Value(i, aP3);
    if (aP3(1).X() != 100.0)
      aX.push_back(aP3(1).X());
  }
  return aX;
}

GeomInt_TheMultiLineOfWLApprox plain(const Handle(IntPatch_WLine)& theLine, void* theEval, const int theLast)
{
  return GeomInt_TheMultiLineOfWLApprox(theLine, theEval, 1, 2, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, true, 1,
                                        theLast);
}
} // namespace

TEST(GeomInt_TheMultiLineOfWLApprox, DenserLineKeepsEveryPointOfTheRange)
{
  // S = (0, 1, 2, 2.9, 3), L = 1, H = 5, 4 to insert: 9 points wanted, the
  // abscissae step 0.375 and stop at 3 with point 3 the last one reached:
  // point 4 (at 2.9) must still be copied before point 5.
  FixedEvaluator                        anEval;
  const GeomInt_TheMultiLineOfWLApprox aML   = plain(lineAt({0, 1, 2, 2.9, 3}), &anEval, 5);
  const GeomInt_TheMultiLineOfWLApprox aDense = GeomInt_TheMultiLineToolOfWLApprox::MakeMLBetween(aML, 1, 5, 4);
  ASSERT_GT(aDense.LastPoint(), aDense.FirstPoint());
  EXPECT_EQ(copied(aDense), (std::vector<double>{0, 1, 2, 2.9, 3}));
  // New points at 0.375, 0.75, 1.125, 1.5, 1.875, 2.25, 2.625.
  EXPECT_EQ(aDense.LastPoint(), 12);
  EXPECT_EQ(aDense.WhatStatus(), Approx_NoPointsAdded); // H - L = 4: evaluator dropped
  EXPECT_EQ(aDense.NbP2d(), 2);
}

TEST(GeomInt_TheMultiLineOfWLApprox, DenserLineKeepsItsEvaluatorOnlyOverMoreThanTenSteps)
{
  std::vector<double> aS;
  for (int i = 0; i < 12; ++i)
    aS.push_back(i);
  const Handle(IntPatch_WLine) aLine = lineAt(aS);
  FixedEvaluator               anEval;
  const GeomInt_TheMultiLineOfWLApprox aML = plain(aLine, &anEval, 12);
  const GeomInt_TheMultiLineOfWLApprox a10 = aML.MakeMLBetween(1, 11, 5);
  const GeomInt_TheMultiLineOfWLApprox a11 = aML.MakeMLBetween(1, 12, 5);
  ASSERT_GE(a10.LastPoint(), 21);
  ASSERT_GE(a11.LastPoint(), 23);
  EXPECT_EQ(a10.WhatStatus(), Approx_NoPointsAdded);
  EXPECT_EQ(a11.WhatStatus(), Approx_PointsAdded);
  EXPECT_EQ(copied(a11), aS);
}

TEST(GeomInt_TheMultiLineOfWLApprox, DenserLineFailsToARangeOfOnePoint)
{
  FixedEvaluator anEval;
  struct Case
  {
    const char*           what;
    std::vector<double>   s;
    bool                  withEvaluator;
    int                   low, high;
  };
  const Case aCases[] = {
      {"no evaluator", {0, 1, 2, 3}, false, 1, 4},
      {"all points at one place", {1, 1, 1, 1}, true, 1, 4},
      {"low equal to high", {0, 1, 2, 3}, true, 2, 2},
  };
  for (const Case& aC : aCases)
  {
    const GeomInt_TheMultiLineOfWLApprox aML =
        plain(lineAt(aC.s), aC.withEvaluator ? &anEval : nullptr, static_cast<int>(aC.s.size()));
    const GeomInt_TheMultiLineOfWLApprox aDense = aML.MakeMLBetween(aC.low, aC.high, 3);
    EXPECT_EQ(aDense.FirstPoint(), 1) << aC.what;
    EXPECT_EQ(aDense.LastPoint(), 1) << aC.what;
    EXPECT_EQ(aDense.WhatStatus(), Approx_NoPointsAdded) << aC.what;
  }

  // A zigzag in the parameter planes is a fold.
  Handle(IntSurf_LineOn2S) aPts = new IntSurf_LineOn2S();
  for (int i = 0; i < 6; ++i)
  {
    IntSurf_PntOn2S aP;
    aP.SetValue(gp_Pnt(i, 0, 0), i, (i % 2) * 3.0, i, 0.0);
    aPts->Add(aP);
  }
  const GeomInt_TheMultiLineOfWLApprox aZig = plain(new IntPatch_WLine(aPts, Standard_False), &anEval, 6);
  EXPECT_EQ(aZig.MakeMLBetween(1, 6, 5).LastPoint(), 1);
}

TEST(GeomInt_TheMultiLineOfWLApprox, DumpPrintsTheMappedPoints)
{
  const GeomInt_TestSection            aSec;
  const GeomInt_TheMultiLineOfWLApprox aML = mapped(lineAt({0.25, 1}), nullptr, 1, 1, true, 1, 2);
  testing::internal::CaptureStdout();
  aML.Dump();
  const std::string aText = testing::internal::GetCapturedStdout();
  // Point 1: X = 2 * 0.25 + 1, U1 = 4 * 0.5 + 2, V1 = 5 * 0.5; no second 2D point.
  EXPECT_NE(aText.find("   1  [+1.50000000000000000000 -1.00000000000000000000 +0.00000000000000000000]  "
                       "[+4.00000000000000000000 +2.50000000000000000000]  [+0.00000000000000000000 "
                       "+0.00000000000000000000]\n"),
            std::string::npos)
      << aText;
  EXPECT_NE(aText.find("   2  [+3.0"), std::string::npos) << aText;
}
