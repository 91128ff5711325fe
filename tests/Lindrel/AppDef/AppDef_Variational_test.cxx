// Variational smoothing: set-up, settings and their checks, the numerical
// steps, and whole runs measured against the curves the points come from.
#include <AppDef_LinearCriteria.hxx>
#include <AppDef_MyLineTool.hxx>
#include <AppDef_Variational.hxx>
#include <PLib_HermitJacobi.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_DomainError.hxx>
#include <StdFail_NotDone.hxx>

#include <cmath>
#include <functional>
#include <sstream>
#include <vector>

#include "AppDef_TestTools.hxx"

using appdef_test::expectRaise;

// Reaches the private steps of the smoothing.
struct AppDef_VariationalTester
{
  static Handle(AppDef_LinearCriteria) criterion(const AppDef_Variational& theV)
  {
    return Handle(AppDef_LinearCriteria)::DownCast(theV.mySmoothCriterion);
  }
  static Handle(FEmTool_Curve) startCurve(const AppDef_Variational& theV)
  {
    Handle(FEmTool_Curve) aC;
    theV.mySmoothCriterion->GetCurve(aC);
    return aC;
  }
  static void acr(const AppDef_Variational& theV, Handle(FEmTool_Curve)& theC, TColStd_Array1OfReal& theT)
  {
    theV.ACR(theC, theT, 4);
  }
  static void collect(const TColStd_Array1OfReal& theP, const Handle(FEmTool_Curve)& theC, const int theDegree,
                      int& theNbElm, TColStd_Array1OfReal& theNew)
  {
    AppDef_Variational::CollectNewKnots(theP, theC, theDegree, theNbElm, theNew);
  }
  static int find(const double theX, const TColStd_Array1OfReal& theP, const double theTol, int& theFlag)
  {
    return AppDef_Variational::FindParameterIndex(theX, theP, theTol, theFlag);
  }
  static double theta(const AppDef_Variational& theV, const int i) { return theV.myTheta->Value(i); }
  static double ftheta(const AppDef_Variational& theV, const int i) { return theV.myFTheta->Value(i); }
  static int    kind(const AppDef_Variational& theV, const int i) { return theV.myConstraintKinds->Value(i); }
  static void   project(const AppDef_Variational& theV, const Handle(FEmTool_Curve)& theC,
                        const TColStd_Array1OfReal& theT, TColStd_Array1OfReal& theNew, TColStd_Array1OfReal& theD,
                        int& theWorst, double& theMax, double& theQua, double& theAve, const int theIter)
  {
    theV.Project(theC, theT, theNew, theD, theWorst, theMax, theQua, theAve, theIter);
  }
};

namespace
{
typedef AppDef_VariationalTester Tester;

AppDef_MultiLine line2d(const int theN, const std::function<gp_Pnt2d(double)>& theF)
{
  TColgp_Array1OfPnt2d aP(1, theN);
  for (int i = 1; i <= theN; ++i)
    aP(i) = theF((i - 1) / double(theN - 1));
  return AppDef_MultiLine(aP);
}

AppDef_MultiLine line3d(const int theN, const std::function<gp_Pnt(double)>& theF)
{
  TColgp_Array1OfPnt aP(1, theN);
  for (int i = 1; i <= theN; ++i)
    aP(i) = theF((i - 1) / double(theN - 1));
  return AppDef_MultiLine(aP);
}

Handle(AppParCurves_HArray1OfConstraintCouple) couples(const int theN,
                                                       const std::vector<std::pair<int, int>>& theSet = {})
{
  Handle(AppParCurves_HArray1OfConstraintCouple) aC = new AppParCurves_HArray1OfConstraintCouple(1, theN);
  for (int i = 1; i <= theN; ++i)
    aC->SetValue(i, AppParCurves_ConstraintCouple(i, AppParCurves_ConstraintNone));
  for (size_t k = 0; k < theSet.size(); ++k)
    aC->SetValue(static_cast<int>(k) + 1,
                 AppParCurves_ConstraintCouple(theSet[k].first, AppParCurves_Constraint(theSet[k].second)));
  return aC;
}

// Couples in the given order only.
Handle(AppParCurves_HArray1OfConstraintCouple) onlyCouples(const std::vector<std::pair<int, int>>& theSet)
{
  Handle(AppParCurves_HArray1OfConstraintCouple) aC =
    new AppParCurves_HArray1OfConstraintCouple(1, static_cast<int>(theSet.size()));
  for (size_t k = 0; k < theSet.size(); ++k)
    aC->SetValue(static_cast<int>(k) + 1,
                 AppParCurves_ConstraintCouple(theSet[k].first, AppParCurves_Constraint(theSet[k].second)));
  return aC;
}

Handle(FEmTool_Curve) curve(const int theDim, const std::vector<double>& theKnots, const int theW = 3,
                            const GeomAbs_Shape theShape = GeomAbs_C0)
{
  Handle(FEmTool_Curve) aC = new FEmTool_Curve(theDim, static_cast<int>(theKnots.size()) - 1,
                                               new PLib_HermitJacobi(theW, theShape), 1e-9);
  for (size_t i = 0; i < theKnots.size(); ++i)
    aC->Knots()(static_cast<int>(i) + 1) = theKnots[i];
  return aC;
}

// The straight line x = U in every element (unit speed), other coordinates 0.
void makeStraight(const Handle(FEmTool_Curve)& theC)
{
  const TColStd_Array1OfReal& aK = theC->Knots();
  const int                   w  = theC->Base()->WorkDegree();
  for (int e = 1; e <= theC->NbElements(); ++e)
  {
    TColStd_Array2OfReal aRows(0, w, 1, theC->Dimension());
    aRows.Init(0.0);
    aRows(0, 1) = aK(e);
    aRows(1, 1) = aK(e + 1);
    theC->SetElement(e, aRows);
  }
}

TColStd_Array1OfReal table(const std::vector<double>& theV)
{
  TColStd_Array1OfReal aT(1, static_cast<int>(theV.size()));
  for (size_t i = 0; i < theV.size(); ++i)
    aT(static_cast<int>(i) + 1) = theV[i];
  return aT;
}

void expectIncreasing(const TColStd_Array1OfReal& theT)
{
  for (int i = theT.Lower() + 1; i <= theT.Upper(); ++i)
    EXPECT_GT(theT(i), theT(i - 1)) << "at " << i;
}
} // namespace

TEST(AppDef_Variational, ConstructionChecksAndDefaults)
{
  const AppDef_MultiLine aML = line3d(20, [](double t) { return gp_Pnt(t, t * t, 0); });
  auto                   make = [&](int theDeg, int theSeg, GeomAbs_Shape theC, int theFirst = 1, int theLast = 20) {
    AppDef_Variational aV(aML, theFirst, theLast, couples(20), theDeg, theSeg, theC);
  };
  expectRaise<Standard_DomainError>([&] { make(0, 10, GeomAbs_C2); }, "");
  expectRaise<Standard_DomainError>([&] { make(5, 0, GeomAbs_C2); }, "");
  expectRaise<Standard_ConstructionError>([&] { make(5, 10, GeomAbs_G1); }, "");
  expectRaise<Standard_ConstructionError>([&] { make(5, 10, GeomAbs_C3); }, "");
  expectRaise<Standard_ConstructionError>([&] { make(5, 10, GeomAbs_C2, 5, 4); }, "");

  // Degrees above what the energies support are taken as 14; 15 is refused
  // by the setter and changes nothing.
  AppDef_Variational aV(aML, 1, 20, couples(20), 15, 10, GeomAbs_C2);
  EXPECT_TRUE(aV.IsCreated());
  EXPECT_EQ(aV.MaxDegree(), 14);
  EXPECT_FALSE(aV.SetMaxDegree(15));
  EXPECT_EQ(aV.MaxDegree(), 14);
  EXPECT_TRUE(aV.SetMaxDegree(8));
  EXPECT_EQ(Tester::startCurve(aV)->Base()->WorkDegree(), 8);

  double p1 = 0, p2 = 0, p3 = 0;
  aV.CriteriumWeight(p1, p2, p3);
  EXPECT_DOUBLE_EQ(p1, 0.4);
  aV.SetCriteriumWeight(2, 0.6);
  aV.CriteriumWeight(p1, p2, p3);
  EXPECT_DOUBLE_EQ(p1, 2.0 / 7);
  EXPECT_DOUBLE_EQ(p2, 3.0 / 7);
  aV.SetCriteriumWeight(1, 1, 2);
  aV.CriteriumWeight(p1, p2, p3);
  EXPECT_DOUBLE_EQ(p3, 0.5);
  expectRaise<Standard_DomainError>([&] { aV.SetCriteriumWeight(0, -1.0); }, "");
  expectRaise<Standard_ConstructionError>([&] { aV.SetCriteriumWeight(4, 1.0); }, "");
  expectRaise<Standard_DomainError>([&] { aV.SetCriteriumWeight(1, -1, 1); }, "");
  expectRaise<Standard_ConstructionError>([&] { aV.SetContinuity(GeomAbs_G2); }, "");

  // Results before a run.
  expectRaise<StdFail_NotDone>([&] { aV.Value(); }, "");
  expectRaise<StdFail_NotDone>([&] { aV.MaxError(); }, "");
  expectRaise<StdFail_NotDone>([&] { aV.Parameters(); }, "");
  expectRaise<StdFail_NotDone>([&] { aV.Knots(); }, "");
  expectRaise<StdFail_NotDone>([&] { aV.Criterium(p1, p2, p3); }, "");
  std::ostringstream aS;
  aV.Dump(aS);
  EXPECT_NE(aS.str().find(" Number of multipoints                   20\n"), std::string::npos);
  EXPECT_NE(aS.str().find("  as size Error.\n"), std::string::npos);
  EXPECT_EQ(aS.str().substr(aS.str().size() - 30), " Erreur dans l''approximation\n");
}

TEST(AppDef_Variational, DegreesOfFreedom)
{
  // Three curvature points on a circle with degree 5, C2, no cutting:
  // (5 - 2) * 1 - 9 < 0.
  TColgp_Array1OfPnt aP(1, 1);
  TColgp_Array1OfVec aT(1, 1), aC(1, 1);
  AppDef_MultiLine   aML(6);
  for (int i = 1; i <= 6; ++i)
  {
    const double a = 0.3 * i;
    aP(1)          = gp_Pnt(std::cos(a), std::sin(a), 0);
    aT(1)          = gp_Vec(-std::sin(a), std::cos(a), 0);
    aC(1)          = gp_Vec(-std::cos(a), -std::sin(a), 0);
    aML.SetValue(i, AppDef_MultiPointConstraint(aP, aT, aC));
  }
  const auto aCurv = couples(6, {{1, 3}, {3, 3}, {6, 3}});
  AppDef_Variational aV(aML, 1, 6, aCurv, 5, 1, GeomAbs_C2, false, false);
  EXPECT_FALSE(aV.IsCreated());
  EXPECT_TRUE(aV.IsOverConstrained());
  expectRaise<StdFail_NotDone>([&] { aV.Approximate(); }, "");
  std::ostringstream aS;
  aV.Dump(aS);
  EXPECT_EQ(aS.str().substr(aS.str().size() - 32), "The probleme is overconstraint \n");
  EXPECT_TRUE(aV.SetConstraints(couples(6, {{1, 1}})));
  EXPECT_TRUE(aV.IsCreated());
  EXPECT_FALSE(aV.SetConstraints(aCurv));
  EXPECT_FALSE(aV.IsCreated());

  // Cutting switched off is tested on the elements the knots make (one by
  // default): degree 14, C0, 20 passage points.
  const AppDef_MultiLine aLine = line3d(30, [](double t) { return gp_Pnt(t, std::sin(t), 0); });
  std::vector<std::pair<int, int>> aPass;
  for (int i = 1; i <= 20; ++i)
    aPass.emplace_back(i, 1);
  AppDef_Variational aW(aLine, 1, 30, couples(30, aPass), 14, 100, GeomAbs_C0);
  EXPECT_TRUE(aW.IsCreated());
  EXPECT_FALSE(aW.SetWithCutting(false));
  EXPECT_TRUE(aW.WithCutting());
  EXPECT_TRUE(aW.SetMaxSegment(2));
  EXPECT_FALSE(aW.SetMaxSegment(1));
  // All couples of kind 0 with degree 1 and C2: over-constrained.
  AppDef_Variational aZ(aLine, 1, 30, couples(30), 1, 10, GeomAbs_C2);
  EXPECT_TRUE(aZ.IsOverConstrained());
}

TEST(AppDef_Variational, ConstraintAnalysis)
{
  TColgp_Array1OfPnt2d aP(1, 1);
  TColgp_Array1OfVec2d aT(1, 1), aC(1, 1);
  AppDef_MultiLine     aML(5);
  for (int i = 1; i <= 5; ++i)
  {
    aP(1) = gp_Pnt2d(i, 0.1 * i * i);
    aT(1) = gp_Vec2d(3, 4);
    aC(1) = gp_Vec2d(-8, 6); // normal to the tangent
    aML.SetValue(i, i == 2 ? AppDef_MultiPointConstraint(aP) : AppDef_MultiPointConstraint(aP, aT, aC));
  }
  // A couple outside the range, a tangency on a point without tangents, a
  // curvature not normal to its tangent, a kind outside 0..3.
  expectRaise<Standard_ConstructionError>([&] { AppDef_Variational aV(aML, 2, 5, onlyCouples({{1, 1}}), 5, 3); },
                                          "");
  expectRaise<Standard_ConstructionError>([&] { AppDef_Variational aV(aML, 1, 5, onlyCouples({{2, 2}}), 5, 3); },
                                          "");
  expectRaise<Standard_ConstructionError>([&] { AppDef_Variational aV(aML, 1, 5, onlyCouples({{3, 4}}), 5, 3); },
                                          "");
  AppDef_MultiPointConstraint aBad(aP, aT, aT);
  AppDef_MultiLine            aML2 = aML;
  aML2.SetValue(4, aBad);
  expectRaise<Standard_ConstructionError>([&] { AppDef_Variational aV(aML2, 1, 5, onlyCouples({{4, 3}}), 5, 3); },
                                          "");

  // Couples out of order come sorted; two on one point count once, as the
  // highest kind.  The normal of the 2D tangent (3, 4)/5 is (-4, 3)/5 and
  // its curvature term |T|^2 theta.
  AppDef_Variational aV(aML, 1, 5, onlyCouples({{5, 1}, {3, 3}, {1, 1}, {3, 2}}), 8, 3, GeomAbs_C2);
  ASSERT_TRUE(aV.IsCreated());
  EXPECT_EQ(Tester::kind(aV, 1), 1);
  EXPECT_EQ(Tester::kind(aV, 3), 3);
  EXPECT_EQ(Tester::kind(aV, 4), 2);
  EXPECT_EQ(Tester::kind(aV, 5), 5);
  EXPECT_NEAR(Tester::theta(aV, 3), -0.8, 1e-15);
  EXPECT_NEAR(Tester::theta(aV, 4), 0.6, 1e-15);
  EXPECT_NEAR(Tester::ftheta(aV, 3), -0.8, 1e-15);
  EXPECT_NEAR(Tester::ftheta(aV, 4), 0.6, 1e-15);
  std::ostringstream aS;
  aV.Dump(aS);
  EXPECT_NE(aS.str().find(" Number of PassagePoint      2\n"), std::string::npos);
  EXPECT_NE(aS.str().find(" Number of CurvaturePoints   1\n"), std::string::npos);
}

TEST(AppDef_Variational, SetUpOfTheCriterion)
{
  // Two points at distance 2: length 2.2; the distance weight of 2 free
  // points is 1 / (sqrt(2) * tolerance).
  AppDef_MultiLine aTwo = line3d(2, [](double t) { return gp_Pnt(2 * t, 0, 0); });
  AppDef_Variational aV(aTwo, 1, 2, couples(2), 5, 1, GeomAbs_C1, false, false, 0.1);
  ASSERT_TRUE(aV.IsCreated());
  Handle(AppDef_LinearCriteria) aCrit = Tester::criterion(aV);
  EXPECT_DOUBLE_EQ(aCrit->EstLength(), 2.2);
  double aQ = 0, aS = 0;
  aCrit->GetWeight(aQ, aS);
  EXPECT_DOUBLE_EQ(aS, 0.1);
  EXPECT_DOUBLE_EQ(aQ, 1 / (std::sqrt(2.0) * 0.1));

  // 101 points, tolerances 1e-10 and 1e-11: the distance weight grows as
  // the tolerance shrinks, up to 1e9.
  AppDef_MultiLine aLine = line3d(101, [](double t) { return gp_Pnt(t, t * t, 0); });
  AppDef_Variational aW(aLine, 1, 101, couples(101), 8, 1, GeomAbs_C2, false, false, 1e-10);
  Tester::criterion(aW)->GetWeight(aQ, aS);
  EXPECT_NEAR(aQ, 1 / (std::sqrt(101.0) * 1e-10), 1e-6 * 1e9);
  aW.SetTolerance(1e-11);
  Tester::criterion(aW)->GetWeight(aQ, aS);
  EXPECT_NEAR(aQ, 1e9, 1e-6 * 1e9);
  // Zero tolerance: quality weight 1 whatever the min-max flag; with it set
  // and a tiny tolerance, 1e-6 of the length.
  aW.SetTolerance(0);
  Tester::criterion(aW)->GetWeight(aQ, aS);
  EXPECT_EQ(aS, 1.0);
  aW.SetWithMinMax(true);
  aW.SetTolerance(1e-12);
  Tester::criterion(aW)->GetWeight(aQ, aS);
  EXPECT_NEAR(aS, 1e-6 * Tester::criterion(aW)->EstLength(), 1e-20);

  // Every point constrained (and one repeated): the weight is max(sqrt(E1),
  // 1) = max(length, 1), not a NaN.
  AppDef_Variational aAll(aTwo, 1, 2, onlyCouples({{1, 1}, {2, 1}, {2, 1}}), 5, 2, GeomAbs_C1, false, false, 0.1);
  Tester::criterion(aAll)->GetWeight(aQ, aS);
  EXPECT_DOUBLE_EQ(aQ, 2.2);

  // All points coincide.
  AppDef_MultiLine aPoint = line3d(3, [](double) { return gp_Pnt(1, 1, 1); });
  expectRaise<Standard_ConstructionError>([&] { AppDef_Variational aBad(aPoint, 1, 3, couples(3)); },
                                          "AppDef_Variational::InitParameters");
}

TEST(AppDef_Variational, FirstCutting)
{
  // Passage points only, degree 14, C2: nine conditions per element.
  const AppDef_MultiLine aML = line3d(40, [](double t) { return gp_Pnt(t, std::cos(t), 0); });
  for (const int aNb : {9, 10, 18, 19})
  {
    std::vector<std::pair<int, int>> aPass;
    for (int i = 1; i <= aNb; ++i)
      aPass.emplace_back(2 * i, 1);
    AppDef_Variational aV(aML, 1, 40, couples(40, aPass), 14, 100, GeomAbs_C2);
    const Handle(FEmTool_Curve) aC = Tester::startCurve(aV);
    EXPECT_EQ(aC->NbElements(), (aNb + 8) / 9) << aNb;
    expectIncreasing(aC->Knots());
  }
  // A curvature point needs 3 free coefficients per element (degree 3, C1
  // leaves 2).
  TColgp_Array1OfPnt aP(1, 1);
  TColgp_Array1OfVec aT(1, 1), aK(1, 1);
  AppDef_MultiLine   aCurv(5);
  for (int i = 1; i <= 5; ++i)
  {
    aP(1) = gp_Pnt(i, 0, 0);
    aT(1) = gp_Vec(1, 0, 0);
    aK(1) = gp_Vec(0, 2, 0);
    aCurv.SetValue(i, AppDef_MultiPointConstraint(aP, aT, aK));
  }
  expectRaise<Standard_ConstructionError>(
    [&] { AppDef_Variational aV(aCurv, 1, 5, couples(5, {{1, 3}}), 3, 10, GeomAbs_C1); },
    "AppDef_Variational::InitCutting");
  // Degree 3, C0, a curvature couple then two passages: the first group
  // overflows, and the knot it would put on the first parameter must still
  // lie after the first knot.
  AppDef_Variational aV(aCurv, 1, 5, couples(5, {{1, 3}, {3, 1}, {5, 1}}), 3, 10, GeomAbs_C0);
  const Handle(FEmTool_Curve) aC = Tester::startCurve(aV);
  EXPECT_EQ(aC->NbElements(), 3);
  expectIncreasing(aC->Knots());
}

TEST(AppDef_Variational, ReparameterisationByArcLength)
{
  const AppDef_MultiLine aML = line3d(6, [](double t) { return gp_Pnt(t, 0, 0); });
  AppDef_Variational     aV(aML, 1, 6, couples(6), 5, 10, GeomAbs_C0);
  struct Case
  {
    std::vector<double> myT, myKnots;
  };
  // Parameters inside (0, 1) on a straight unit-speed curve: arc length is
  // the parameter, so everything maps onto itself, the ends onto 0 and 1.
  const Case aCases[] = {{{0.05, 0.2, 0.4, 0.6, 0.8, 0.95}, {0, 0.5, 0.92, 1}},
                         {{0.002, 0.1, 0.5, 0.7, 0.9, 0.998}, {0, 0.5, 0.9, 0.996, 1}},
                         {{0, 0.2, 0.4, 0.6, 0.8, 1}, {0, 0.3, 1}}};
  for (const Case& aCase : aCases)
  {
    Handle(FEmTool_Curve) aC = curve(3, aCase.myKnots);
    makeStraight(aC);
    TColStd_Array1OfReal aT = table(aCase.myT);
    Tester::acr(aV, aC, aT);
    EXPECT_EQ(aT(1), 0.0);
    EXPECT_EQ(aT(6), 1.0);
    for (int i = 2; i <= 5; ++i)
      EXPECT_NEAR(aT(i), aCase.myT[static_cast<size_t>(i) - 1], 1e-9);
    for (size_t k = 0; k < aCase.myKnots.size(); ++k)
      EXPECT_NEAR(aC->Knots()(static_cast<int>(k) + 1), aCase.myKnots[k], 1e-9);
    expectIncreasing(aC->Knots());
  }
  // On x = U^2 (speed 2U, a C1 cubic Hermite curve in two elements) the
  // relative arc length is U^2: the sampled positions (about every quarter)
  // take it exactly, the others and the inner knot map linearly between.
  Handle(FEmTool_Curve) aC = curve(3, {0, 0.5, 1}, 3, GeomAbs_C1);
  for (int e = 1; e <= 2; ++e)
  {
    const double         a = 0.5 * (e - 1), b = a + 0.5;
    TColStd_Array2OfReal aRows(0, 3, 1, 3);
    aRows.Init(0.0);
    aRows(0, 1) = a * a;
    aRows(1, 1) = 2 * a;
    aRows(2, 1) = b * b;
    aRows(3, 1) = 2 * b;
    aC->SetElement(e, aRows);
  }
  TColStd_Array1OfReal aT = table({0.1, 0.3, 0.5, 0.7, 0.8, 0.95});
  Tester::acr(aV, aC, aT);
  const double anExpected[6] = {0, 0.15, 0.25, 0.49, 0.64, 1};
  for (int i = 1; i <= 6; ++i)
    EXPECT_NEAR(aT(i), anExpected[i - 1], 1e-9) << i;
  EXPECT_NEAR(aC->Knots()(2), 0.25, 1e-9);
}

TEST(AppDef_Variational, NewKnotsAndSearch)
{
  const TColStd_Array1OfReal aP = table({0, 0.1, 0.55, 0.9, 1});
  int                        aFlag = 5;
  EXPECT_EQ(Tester::find(0.3, aP, 0, aFlag), 2);
  EXPECT_EQ(aFlag, 0);
  EXPECT_EQ(Tester::find(0.55 - 1e-13, aP, 0, aFlag), 2);
  EXPECT_EQ(Tester::find(0.55 - 1e-13, aP, 1e-12, aFlag), 3);
  EXPECT_EQ(Tester::find(-1, aP, 0, aFlag), 1);
  EXPECT_EQ(aFlag, -1);
  EXPECT_EQ(Tester::find(2, aP, 0, aFlag), 5);
  EXPECT_EQ(aFlag, 1);

  // Elements [0, 0.5], [0.5, 0.6], [0.6, 1]: each cut at the mean of its
  // middle and the median of its own points, the middle one (holding 0.55
  // only) at its middle.
  Handle(FEmTool_Curve) aC = curve(1, {0, 0.5, 0.6, 1});
  TColStd_Array1OfReal  aNew(4, 6);
  int                   aNb = 3;
  Tester::collect(aP, aC, 3, aNb, aNew);
  EXPECT_EQ(aNb, 6);
  EXPECT_NEAR(aNew(4), (0 + 0.5 + 0.1) / 4, 1e-15);
  EXPECT_NEAR(aNew(5), 0.55, 1e-15);
  EXPECT_NEAR(aNew(6), (0.6 + 1 + 1.9) / 4, 1e-15);
}

TEST(AppDef_Variational, ProjectionOntoTheCurve)
{
  // The unit circle's upper half is no FEmTool curve; project points of a
  // line y = 1 onto the x axis instead: the foot is (x, 0), distance 1.
  const AppDef_MultiLine aML = line3d(5, [](double t) { return gp_Pnt(t, 1, 0); });
  AppDef_Variational     aV(aML, 1, 5, couples(5), 5, 10, GeomAbs_C0);
  Handle(FEmTool_Curve)  aC = curve(3, {0, 1});
  makeStraight(aC);
  TColStd_Array1OfReal aT = table({0.1, 0.2, 0.5, 0.9, 0.7}), aNew(1, 5), aD(3, 7);
  int                  aWorst = 0;
  double               aMax = 0, aQua = 0, anAve = 0;
  Tester::project(aV, aC, aT, aNew, aD, aWorst, aMax, aQua, anAve, 10);
  for (int k = 1; k <= 5; ++k)
  {
    EXPECT_NEAR(aNew(k), (k - 1) / 4.0, 1e-12);
    EXPECT_NEAR(aD(k + 2), 1.0, 1e-12);
  }
  EXPECT_NEAR(aMax, 1.0, 1e-12);
  EXPECT_NEAR(aQua, 5.0, 1e-11);
  EXPECT_NEAR(anAve, 5.0, 1e-11);
  EXPECT_EQ(aWorst, 1); // the first of equal distances (all 1 within rounding)

  // Points on the curve: zero errors, and the first point is named.
  const AppDef_MultiLine aOn = line3d(5, [](double t) { return gp_Pnt(t, 0, 0); });
  AppDef_Variational     aW(aOn, 1, 5, couples(5), 5, 10, GeomAbs_C0);
  TColStd_Array1OfReal   aExact = table({0, 0.25, 0.5, 0.75, 1});
  Tester::project(aW, aC, aExact, aNew, aD, aWorst, aMax, aQua, anAve, 2);
  EXPECT_EQ(aMax, 0.0);
  EXPECT_EQ(aQua, 0.0);
  EXPECT_EQ(aWorst, 1);
}

namespace
{
// Largest distance of the 2D result, sampled densely, to the graph y = f(x)
// (bounded by the vertical distance), and its x range.
double graphDeviation(const AppParCurves_MultiBSpCurve& theC, const std::function<double(double)>& theF,
                      const int theCurve, double& theXmin, double& theXmax)
{
  const TColStd_Array1OfReal& aK   = theC.Knots();
  double                      aMax = 0;
  theXmin = 1e100;
  theXmax = -1e100;
  for (int s = 0; s <= 2000; ++s)
  {
    const double u = aK(aK.Lower()) + (aK(aK.Upper()) - aK(aK.Lower())) * s / 2000.0;
    gp_Pnt2d     aP;
    theC.Value(theCurve, u, aP);
    aMax    = std::max(aMax, std::abs(aP.Y() - theF(aP.X())));
    theXmin = std::min(theXmin, aP.X());
    theXmax = std::max(theXmax, aP.X());
  }
  return aMax;
}
} // namespace

TEST(AppDef_Variational, SmoothsACubicWithinTolerance)
{
  auto                   f   = [](double x) { return x * x * x - x; };
  const AppDef_MultiLine aML = line2d(60, [&](double t) {
    const double x = -1.2 + 2.4 * t;
    return gp_Pnt2d(x, f(x));
  });
  for (const bool aMinMax : {false, true})
  {
    AppDef_Variational aV(aML, 1, 60, couples(60), 8, 20, GeomAbs_C2, aMinMax, true, 1e-4, 3);
    ASSERT_TRUE(aV.IsCreated());
    aV.Approximate();
    ASSERT_TRUE(aV.IsDone());
    const AppParCurves_MultiBSpCurve aC = aV.Value();
    double                           aXmin = 0, aXmax = 0;
    EXPECT_LT(graphDeviation(aC, f, 1, aXmin, aXmax), 1e-4) << aMinMax;
    EXPECT_NEAR(aXmin, -1.2, 1e-4);
    EXPECT_NEAR(aXmax, 1.2, 1e-4);
    EXPECT_LT(aV.MaxError(), 1e-4);
    // The reported distances are the point distances at the parameters.
    math_Matrix aD(1, 1, 0, 59);
    aV.Distance(aD);
    double aMax = 0;
    for (int c = 0; c < 60; ++c)
      aMax = std::max(aMax, aD(1, c));
    EXPECT_NEAR(aMax, aV.MaxError(), 1e-9);
    EXPECT_EQ(aV.Knots()->Value(1), 0.0);
    EXPECT_EQ(aV.Knots()->Value(aV.Knots()->Upper()), 1.0);
  }
}

// Points of the unit circle's arc [0, 2] in the plane z = 1: the result
// lies within the tolerance of the circle, |r - 1| and |z - 1| at 2000
// parameters; the passage ends and the tangency in the middle are met.
TEST(AppDef_Variational, SmoothsACircleArcUnderConstraints)
{
  const int          n = 41;
  AppDef_MultiLine   aML(n);
  TColgp_Array1OfPnt aP(1, 1);
  TColgp_Array1OfVec aT(1, 1);
  for (int i = 1; i <= n; ++i)
  {
    const double a = 2.0 * (i - 1) / (n - 1);
    aP(1)          = gp_Pnt(std::cos(a), std::sin(a), 1);
    aT(1)          = gp_Vec(-std::sin(a), std::cos(a), 0);
    aML.SetValue(i, AppDef_MultiPointConstraint(aP, aT));
  }
  const double aTol = 1e-5;
  AppDef_Variational aV(aML, 1, n, couples(n, {{1, 1}, {21, 2}, {n, 1}}), 10, 10, GeomAbs_C2, true, true, aTol, 2);
  ASSERT_TRUE(aV.IsCreated());
  aV.Approximate();
  ASSERT_TRUE(aV.IsDone());
  const AppParCurves_MultiBSpCurve aC = aV.Value();
  double                           aDev = 0;
  for (int s = 0; s <= 2000; ++s)
  {
    gp_Pnt aQ;
    aC.Value(1, s / 2000.0, aQ);
    aDev = std::max(aDev, std::max(std::abs(std::hypot(aQ.X(), aQ.Y()) - 1), std::abs(aQ.Z() - 1)));
  }
  EXPECT_LT(aDev, aTol);
  const Handle(TColStd_HArray1OfReal)& aU = aV.Parameters();
  for (const int i : {1, 21, n})
  {
    gp_Pnt aQ;
    gp_Vec aD1;
    aC.D1(1, aU->Value(i), aQ, aD1);
    const double a = 2.0 * (i - 1) / (n - 1);
    EXPECT_LT(aQ.Distance(gp_Pnt(std::cos(a), std::sin(a), 1)), 1e-9) << i;
    if (i == 21)
    {
      EXPECT_LT(aD1.Normalized().Crossed(gp_Vec(-std::sin(a), std::cos(a), 0)).Magnitude(), 1e-9);
    }
  }
}

// A curvature constraint at the middle of points of the parabola
// y = x^2 / 2 (curvature 1 at the vertex): the result's curvature vector
// there is the given one.
TEST(AppDef_Variational, MeetsACurvatureConstraint)
{
  const int            n = 21;
  AppDef_MultiLine     aML(n);
  TColgp_Array1OfPnt2d aP(1, 1);
  TColgp_Array1OfVec2d aT(1, 1), aK(1, 1);
  for (int i = 1; i <= n; ++i)
  {
    const double x = -1 + 2.0 * (i - 1) / (n - 1);
    aP(1)          = gp_Pnt2d(x, 0.5 * x * x);
    aT(1)          = gp_Vec2d(1, x);
    aK(1)          = gp_Vec2d(0, 1.0);
    aML.SetValue(i, AppDef_MultiPointConstraint(aP, aT, aK));
  }
  AppDef_Variational aV(aML, 1, n, couples(n, {{11, 3}}), 8, 6, GeomAbs_C2, false, true, 1e-3, 2);
  ASSERT_TRUE(aV.IsCreated());
  aV.Approximate();
  ASSERT_TRUE(aV.IsDone());
  const AppParCurves_MultiBSpCurve aC = aV.Value();
  gp_Pnt2d                         aQ;
  gp_Vec2d                         aD1, aD2;
  aC.D2(1, aV.Parameters()->Value(11), aQ, aD1, aD2);
  EXPECT_LT(aQ.Distance(gp_Pnt2d(0, 0)), 1e-9);
  EXPECT_LT(std::abs(aD1.Normalized().Crossed(gp_Vec2d(1, 0))), 1e-9);
  // Normal part of the second derivative over the squared speed.
  const gp_Vec2d t = aD1.Normalized();
  const gp_Vec2d k = (aD2 - t * aD2.Dot(t)) / aD1.SquareMagnitude();
  EXPECT_NEAR(k.X(), 0.0, 1e-7);
  EXPECT_NEAR(k.Y(), 1.0, 1e-7);
}

// Passage couples given from the last to the first: every one of them is
// interpolated.
TEST(AppDef_Variational, UnorderedCouplesAreAllMet)
{
  const int              n   = 11;
  const AppDef_MultiLine aML = line2d(n, [](double t) { return gp_Pnt2d(t, std::sin(2 * M_PI * t)); });
  AppDef_Variational aV(aML, 1, n, onlyCouples({{9, 1}, {7, 1}, {5, 1}, {3, 1}}), 5, 2, GeomAbs_C2, false, true, 0.1);
  ASSERT_TRUE(aV.IsCreated());
  aV.Approximate();
  ASSERT_TRUE(aV.IsDone());
  const AppParCurves_MultiBSpCurve aC = aV.Value();
  for (const int i : {3, 5, 7, 9})
  {
    gp_Pnt2d aQ;
    aC.Value(1, aV.Parameters()->Value(i), aQ);
    const double t = (i - 1) / double(n - 1);
    EXPECT_LT(aQ.Distance(gp_Pnt2d(t, std::sin(2 * M_PI * t))), 1e-9) << i;
  }
}

// Noisy points of a straight line: a heavier share of the flexion lowers
// the result's flexion, a looser tolerance lowers it further, and a smaller
// tolerance brings the result closer to the points.
TEST(AppDef_Variational, WeightsMoveTheResult)
{
  const int              n   = 50;
  const AppDef_MultiLine aML = line2d(n, [](double t) { return gp_Pnt2d(t, 0.01 * std::sin(37.0 * t * t)); });
  auto run = [&](double theTol, double theW1, double theW2, double theW3, double& theFlexion, double& theQuad) {
    AppDef_Variational aV(aML, 1, n, couples(n), 8, 1, GeomAbs_C2, false, false, theTol, 2);
    aV.SetCriteriumWeight(theW1, theW2, theW3);
    aV.Approximate();
    EXPECT_TRUE(aV.IsDone());
    double c1 = 0, c3 = 0;
    aV.Criterium(c1, theFlexion, c3);
    theQuad = aV.QuadraticError();
  };
  double aFlexA = 0, aQuadA = 0, aFlexB = 0, aQuadB = 0, aFlexC = 0, aQuadC = 0;
  run(1e-2, 1, 0.01, 1, aFlexA, aQuadA);
  run(1e-2, 0.01, 1, 0.01, aFlexB, aQuadB);
  run(1e-4, 0.01, 1, 0.01, aFlexC, aQuadC);
  EXPECT_LT(aFlexB, aFlexA);
  EXPECT_LT(aQuadC, aQuadB);
  EXPECT_GT(aFlexC, aFlexB);
}

// Two points, and every point constrained with min-max on at zero
// tolerance: the runs end with finite results.
TEST(AppDef_Variational, DegenerateRuns)
{
  AppDef_MultiLine aTwo = line3d(2, [](double t) { return gp_Pnt(t, 2 * t, 0); });
  AppDef_Variational aV(aTwo, 1, 2, couples(2), 5, 3, GeomAbs_C1, false, true, 1e-6);
  aV.Approximate();
  ASSERT_TRUE(aV.IsDone());
  gp_Pnt aQ;
  aV.Value().Value(1, 0.5, aQ);
  EXPECT_LT(aQ.Distance(gp_Pnt(0.5, 1, 0)), 1e-6);

  AppDef_MultiLine aFive = line3d(5, [](double t) { return gp_Pnt(t, t * t, t * t * t); });
  AppDef_Variational aAll(aFive, 1, 5, couples(5, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}), 8, 1, GeomAbs_C2,
                          true, false, 0.0);
  ASSERT_TRUE(aAll.IsCreated());
  aAll.Approximate();
  ASSERT_TRUE(aAll.IsDone());
  EXPECT_TRUE(std::isfinite(aAll.MaxError()));
  EXPECT_LT(aAll.MaxError(), 1e-9);
  for (int i = 1; i <= 5; ++i)
  {
    const double t = (i - 1) / 4.0;
    aAll.Value().Value(1, aAll.Parameters()->Value(i), aQ);
    EXPECT_LT(aQ.Distance(gp_Pnt(t, t * t, t * t * t)), 1e-9);
  }
  std::ostringstream aS;
  aAll.Dump(aS);
  EXPECT_NE(aS.str().find(" NbSegments           1\n"), std::string::npos);
}

// The segment limit lowered after the set-up (which it does not redo): the
// starting curve already has two elements, and the result keeps them.
TEST(AppDef_Variational, SegmentLimitLoweredAfterSetUp)
{
  const int              n   = 30;
  const AppDef_MultiLine aML = line2d(n, [](double t) { return gp_Pnt2d(t, std::cos(3 * t)); });
  std::vector<std::pair<int, int>> aPass;
  for (int i = 1; i <= 7; ++i)
    aPass.emplace_back(4 * i, 1);
  AppDef_Variational aV(aML, 1, n, couples(n, aPass), 8, 10, GeomAbs_C0, false, true, 1e-3);
  ASSERT_EQ(Tester::startCurve(aV)->NbElements(), 2);
  ASSERT_TRUE(aV.SetMaxSegment(1));
  aV.Approximate();
  ASSERT_TRUE(aV.IsDone());
  EXPECT_EQ(aV.Knots()->Length(), 3);
  for (int i = 4; i <= 28; i += 4)
  {
    gp_Pnt2d aQ;
    aV.Value().Value(1, aV.Parameters()->Value(i), aQ);
    const double t = (i - 1) / double(n - 1);
    EXPECT_LT(aQ.Distance(gp_Pnt2d(t, std::cos(3 * t))), 1e-9) << i;
  }
}

// Exact samples of sin(4x) at tolerances beyond the precision of the
// arithmetic: the distance term leaves directions that only the smoothing
// weighs, and the solve must neither break down nor let rounding rule them.
// The fit follows the sine as closely as at a loose tolerance (the points
// within 1e-5; between them the curve bulges by about 1e-3 at any tolerance
// from 1e-6 down with 30 points on 20 segments, so within 2e-3).
TEST(AppDef_Variational, TightToleranceOnExactData)
{
  auto f = [](double x) { return std::sin(4 * x); };
  for (const int aN : {101, 30})
  {
    const AppDef_MultiLine aML = line2d(aN, [&](double t) { return gp_Pnt2d(t, f(t)); });
    for (const double aTol : {1e-10, 1e-12, 1e-15})
    {
      AppDef_Variational aV(aML, 1, aN, couples(aN), 8, 20, GeomAbs_C2, false, true, aTol);
      ASSERT_TRUE(aV.IsCreated());
      EXPECT_NO_THROW(aV.Approximate()) << aN << " " << aTol;
      ASSERT_TRUE(aV.IsDone()) << aN << " " << aTol;
      double aXmin = 0, aXmax = 0;
      EXPECT_LT(graphDeviation(aV.Value(), f, 1, aXmin, aXmax), 2e-3) << aN << " " << aTol;
      EXPECT_NEAR(aXmin, 0., 1e-5);
      EXPECT_NEAR(aXmax, 1., 1e-5);
      EXPECT_LT(aV.MaxError(), 1e-5) << aN << " " << aTol;
    }
  }
}
