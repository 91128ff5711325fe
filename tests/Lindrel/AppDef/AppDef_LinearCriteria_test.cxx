// The smoothing criterion: numbering of the unknowns, an exact least-squares
// fit assembled from its Hessians and gradients, distances, energies and the
// update of their estimations, weights.
#include <AppDef_LinearCriteria.hxx>
#include <AppDef_MyLineTool.hxx>
#include <FEmTool_Assembly.hxx>
#include <GeomAbs_Shape.hxx>
#include <PLib_HermitJacobi.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_RangeError.hxx>
#include <TColStd_HArray1OfInteger.hxx>

#include <cmath>
#include <vector>

#include "AppDef_TestTools.hxx"

using appdef_test::expectRaise;

namespace
{
Handle(FEmTool_Curve) makeCurve(const int theDim, const std::vector<double>& theKnots, const int theW,
                                const GeomAbs_Shape theShape)
{
  Handle(FEmTool_Curve) aC = new FEmTool_Curve(theDim, static_cast<int>(theKnots.size()) - 1,
                                               new PLib_HermitJacobi(theW, theShape), 1e-9);
  for (size_t i = 0; i < theKnots.size(); ++i)
    aC->Knots()(static_cast<int>(i) + 1) = theKnots[i];
  return aC;
}

std::vector<int> indices(const Handle(FEmTool_HAssemblyTable)& theT, const int theD, const int theE)
{
  std::vector<int> aRes;
  const TColStd_Array1OfInteger& anA = theT->Value(theD, theE)->Array1();
  for (int k = anA.Lower(); k <= anA.Upper(); ++k)
    aRes.push_back(anA(k));
  return aRes;
}

// A curve through (P1, P2, ...) at the parameters: multi-points of one 3D
// point each.
AppDef_MultiLine line3d(const std::vector<gp_Pnt>& thePts)
{
  TColgp_Array1OfPnt aP(1, static_cast<int>(thePts.size()));
  for (size_t i = 0; i < thePts.size(); ++i)
    aP(static_cast<int>(i) + 1) = thePts[i];
  return AppDef_MultiLine(aP);
}

Handle(TColStd_HArray1OfReal) params(const std::vector<double>& theT, const int theLower = 1)
{
  Handle(TColStd_HArray1OfReal) aP =
    new TColStd_HArray1OfReal(theLower, theLower + static_cast<int>(theT.size()) - 1);
  for (size_t i = 0; i < theT.size(); ++i)
    aP->SetValue(theLower + static_cast<int>(i), theT[i]);
  return aP;
}

// One assemble-and-solve of the criterion into its curve.
void solve(const Handle(AppDef_LinearCriteria)& theCrit, const Handle(FEmTool_Curve)& theCurve)
{
  const Handle(FEmTool_HAssemblyTable) aTable = theCrit->AssemblyTable();
  FEmTool_Assembly                     anAss(theCrit->DependenceTable()->Array2(), aTable);
  const int                            w = theCurve->Base()->WorkDegree();
  math_Matrix                          aH(0, w, 0, w);
  math_Vector                          aG(0, w);
  for (int e = 1; e <= theCurve->NbElements(); ++e)
    for (int d = 1; d <= theCurve->Dimension(); ++d)
    {
      theCrit->Hessian(e, d, d, aH);
      anAss.AddMatrix(e, d, d, aH);
      theCrit->Gradient(e, d, aG);
      anAss.AddVector(e, d, aG);
    }
  ASSERT_TRUE(anAss.Solve());
  math_Vector aX(1, anAss.NbGlobVar());
  anAss.Solution(aX);
  theCrit->InputVector(aX, aTable);
}
} // namespace

TEST(AppDef_LinearCriteria, AssemblyTableSharesTheEndCoefficients)
{
  AppDef_MultiLine               aML = line3d({gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)});
  Handle(AppDef_LinearCriteria)  aC  = new AppDef_LinearCriteria(aML, 1, 2);
  expectRaise<Standard_DomainError>([&] { aC->AssemblyTable(); }, "AppDef_LinearCriteria::AssemblyTable");
  expectRaise<Standard_DomainError>([&] { aC->DependenceTable(); }, "AppDef_LinearCriteria::DependenceTable");
  aC->SetCurve(makeCurve(1, {0, 1, 2, 3}, 3, GeomAbs_C0));
  Handle(FEmTool_HAssemblyTable) aT = aC->AssemblyTable();
  EXPECT_EQ(indices(aT, 1, 1), (std::vector<int>{1, 4, 2, 3}));
  EXPECT_EQ(indices(aT, 1, 2), (std::vector<int>{4, 7, 5, 6}));
  EXPECT_EQ(indices(aT, 1, 3), (std::vector<int>{7, 10, 8, 9}));

  aC->SetCurve(makeCurve(2, {0, 1, 2}, 5, GeomAbs_C1));
  aT = aC->AssemblyTable();
  EXPECT_EQ(indices(aT, 1, 1), (std::vector<int>{1, 2, 5, 6, 3, 4}));
  EXPECT_EQ(indices(aT, 1, 2), (std::vector<int>{5, 6, 9, 10, 7, 8}));
  EXPECT_EQ(indices(aT, 2, 1), (std::vector<int>{11, 12, 15, 16, 13, 14}));
  EXPECT_EQ(indices(aT, 2, 2), (std::vector<int>{15, 16, 19, 20, 17, 18}));

  aC->SetCurve(makeCurve(5, {0, 1}, 3, GeomAbs_C0));
  const Handle(TColStd_HArray2OfInteger) aDep = aC->DependenceTable();
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 5; ++j)
      EXPECT_EQ(aDep->Value(i, j), i == j ? 1 : 0);
  math_Matrix aH(0, 3, 0, 3);
  expectRaise<Standard_DomainError>([&] { aC->Hessian(1, 1, 2, aH); }, "AppDef_LinearCriteria::Hessian");
}

// Without smoothness the criterion is a plain least-squares fit: points on
// a cubic (one 3D and one 2D point per multi-point) are reproduced by a C1
// curve of two quintic elements.  The criterion covers multi-points 3..27
// only; the first two are far away and must not count.
TEST(AppDef_LinearCriteria, LeastSquaresFitOfTheCoveredPointsOnly)
{
  auto aCubic = [](const double t, const int c) {
    return c == 0 ? 1 + 2 * t - t * t * t : (c == 1 ? t * t : 3 * t * t * t - t);
  };
  const int                aFirst = 3, aLast = 27;
  AppDef_MultiLine         aML(aLast);
  std::vector<double>      aT;
  for (int i = 1; i <= aLast; ++i)
  {
    const double         t = i < aFirst ? 0.5 : (i - aFirst) / double(aLast - aFirst);
    TColgp_Array1OfPnt   aP(1, 1);
    TColgp_Array1OfPnt2d aP2(1, 1);
    aP(1)  = i < aFirst ? gp_Pnt(100, 100, 100) : gp_Pnt(aCubic(t, 0), aCubic(t, 1), aCubic(t, 2));
    aP2(1) = i < aFirst ? gp_Pnt2d(-100, 100) : gp_Pnt2d(aCubic(t, 2), 2 * aCubic(t, 0));
    aML.SetValue(i, AppDef_MultiPointConstraint(aP, aP2));
    if (i >= aFirst)
      aT.push_back(t);
  }
  Handle(AppDef_LinearCriteria) aCrit  = new AppDef_LinearCriteria(aML, aFirst, aLast);
  Handle(FEmTool_Curve)         aCurve = makeCurve(5, {0, 0.4, 1}, 5, GeomAbs_C1);
  aCrit->SetCurve(aCurve);
  aCrit->SetParameters(params(aT, 0)); // read by position
  aCrit->SetWeight(1.0, 0.0, 1, 1, 1);
  aCrit->SetEstimation(1, 1, 1);
  solve(aCrit, aCurve);

  TColStd_Array1OfReal aV(1, 5);
  for (int s = 0; s <= 50; ++s)
  {
    const double t = s / 50.0;
    aCurve->D0(t, aV);
    EXPECT_NEAR(aV(1), aCubic(t, 0), 1e-10);
    EXPECT_NEAR(aV(2), aCubic(t, 1), 1e-10);
    EXPECT_NEAR(aV(3), aCubic(t, 2), 1e-10);
    EXPECT_NEAR(aV(4), aCubic(t, 2), 1e-10);
    EXPECT_NEAR(aV(5), 2 * aCubic(t, 0), 1e-10);
  }
  double aMax = 1, aQuad = 1, anAvg = 1;
  aCrit->ErrorValues(aMax, aQuad, anAvg);
  EXPECT_LT(aMax, 1e-10);

  math_Vector aG(0, 5);
  expectRaise<Standard_DomainError>([&] { aCrit->Gradient(1, 6, aG); }, "AppDef_LinearCriteria::Gradient");
}

// Distances of two multi-points, each 1 away from the null curve; the
// multi-point before the covered range (5 away) does not count.
TEST(AppDef_LinearCriteria, ErrorValuesAreSums)
{
  AppDef_MultiLine aML = line3d({gp_Pnt(5, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(0, 0.6, 0.8)});
  Handle(AppDef_LinearCriteria) aCrit  = new AppDef_LinearCriteria(aML, 2, 3);
  double                        aMax = 0, aQuad = 0, anAvg = 0;
  expectRaise<Standard_DomainError>([&] { aCrit->ErrorValues(aMax, aQuad, anAvg); },
                                    "AppDef_LinearCriteria::ErrorValues");
  Handle(FEmTool_Curve) aCurve = makeCurve(3, {0, 1}, 3, GeomAbs_C0);
  TColStd_Array2OfReal  aZero(0, 3, 1, 3);
    aZero.Init(0.0);
  aCurve->SetElement(1, aZero);
  aCrit->SetCurve(aCurve);
  aCrit->SetParameters(params({0.25, 0.75}));
  aCrit->ErrorValues(aMax, aQuad, anAvg);
  EXPECT_NEAR(aMax, 1.0, 1e-15);
  EXPECT_NEAR(aQuad, 2.0, 1e-15);
  EXPECT_NEAR(anAvg, 2.0, 1e-15);

  // A curve of another dimension than the points.
  aCrit->SetCurve(makeCurve(2, {0, 1}, 3, GeomAbs_C0));
  expectRaise<Standard_DomainError>([&] { aCrit->ErrorValues(aMax, aQuad, anAvg); },
                                    "AppDef_LinearCriteria::ErrorValues");
}

// The cache of an element holds the points with t0 < t <= t1 (and the first
// knot for element 1): a point on an inner knot belongs to the element on
// its left.  An element without points has a zero gradient and only the
// smoothness part in its Hessian.
TEST(AppDef_LinearCriteria, PointsOfAnElement)
{
  AppDef_MultiLine aML =
    line3d({gp_Pnt(1, 0, 0), gp_Pnt(2, 0, 0), gp_Pnt(4, 0, 0), gp_Pnt(8, 0, 0), gp_Pnt(16, 0, 0)});
  Handle(AppDef_LinearCriteria) aCrit = new AppDef_LinearCriteria(aML, 1, 5);
  aCrit->SetCurve(makeCurve(3, {0, 1, 2, 3}, 3, GeomAbs_C0));
  aCrit->SetParameters(params({0, 0.5, 1, 1.5, 2}));
  aCrit->SetWeight(0.5, 0.0, 1, 1, 1);
  aCrit->SetEstimation(1, 1, 1);
  // C0 cubic on [-1, 1]: functions 0 and 1 are (1 - u)/2 and (1 + u)/2, the
  // others vanish at both ends; G(k) = 2 * 0.5 * sum B_k(u_p) x_p.
  math_Vector aG(0, 3);
  aCrit->Gradient(3, 1, aG);
  for (int k = 0; k <= 3; ++k)
    EXPECT_EQ(aG(k), 0.0);
  aCrit->Gradient(1, 1, aG); // x = 1, 2, 4 at u = -1, 0, 1
  EXPECT_NEAR(aG(0), 1 + 1, 1e-14);
  EXPECT_NEAR(aG(1), 1 + 4, 1e-14);
  aCrit->Gradient(2, 1, aG); // x = 8, 16 at u = 0, 1
  EXPECT_NEAR(aG(0), 4, 1e-14);
  EXPECT_NEAR(aG(1), 4 + 16, 1e-14);
  math_Matrix aH(0, 3, 0, 3);
  aCrit->Hessian(3, 1, 1, aH);
  for (int i = 0; i <= 3; ++i)
    for (int j = 0; j <= 3; ++j)
      EXPECT_EQ(aH(i, j), 0.0); // no point, no smoothness weight
}

TEST(AppDef_LinearCriteria, EstimationUpdates)
{
  struct Case
  {
    double myJ1, myE1, myAnswer;
  };
  // Tension of the straight line C(U) = a U on [0, 1] is a^2; its flexion
  // and jerk are 0 and their estimations sit at their minima.
  const Case aCases[] = {{5, 5.25, 1}, {0.5, 1, 2}, {25, 12.5, 1}, {250, 35, 2}, {9, 10, 0}};
  AppDef_MultiLine aML = line3d({gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)});
  for (const Case& aCase : aCases)
  {
    Handle(AppDef_LinearCriteria) aCrit  = new AppDef_LinearCriteria(aML, 1, 2);
    Handle(FEmTool_Curve)         aCurve = makeCurve(3, {0, 1}, 3, GeomAbs_C0);
    TColStd_Array2OfReal          aRows(0, 3, 1, 3);
    aRows.Init(0.0);
    aRows(1, 1) = std::sqrt(aCase.myJ1);
    aCurve->SetElement(1, aRows);
    aCrit->SetCurve(aCurve);
    aCrit->SetEstimation(10, 1e-9, 1e-9);
    double J1 = 0, J2 = 1, J3 = 1;
    EXPECT_EQ(aCrit->QualityValues(1, 1e-9, 1e-9, J1, J2, J3), aCase.myAnswer) << aCase.myJ1;
    EXPECT_NEAR(J1, aCase.myJ1, 1e-12 * aCase.myJ1);
    EXPECT_NEAR(J2, 0, 1e-12);
    double E1 = 0, E2 = 0, E3 = 0;
    aCrit->GetEstimation(E1, E2, E3);
    EXPECT_NEAR(E1, aCase.myE1, 1e-12) << aCase.myJ1;
  }
}

TEST(AppDef_LinearCriteria, Weights)
{
  AppDef_MultiLine              aML   = line3d({gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)});
  expectRaise<Standard_RangeError>([&] { AppDef_LinearCriteria aBad(aML, 2, 1); }, "TCollection_Array1::Create");
  Handle(AppDef_LinearCriteria) aCrit = new AppDef_LinearCriteria(aML, 1, 2);
  aCrit->SetWeight(1, 1, 2, 1, 1);
  expectRaise<Standard_DomainError>([&] { aCrit->SetWeight(1, -1, 1, 1, 1); }, "AppDef_LinearCriteria::SetWeight");
  expectRaise<Standard_DomainError>([&] { aCrit->SetWeight(1, 1, 1, -1, 1); }, "AppDef_LinearCriteria::SetWeight");
  double aQ = 0, aS = 0;
  aCrit->GetWeight(aQ, aS);
  EXPECT_EQ(aQ, 1.0);
  EXPECT_EQ(aS, 1.0);

  // The shares 0.5, 0.25, 0.25 weigh the tension of a line (J1 = 4 for
  // C(U) = 2U, J2 = J3 = 0) by 0.5 / E1 in the Hessian: x^t H x / 2 equals
  // 0.5 * 4 / E1 on the line's coefficients.
  Handle(FEmTool_Curve) aCurve = makeCurve(1, {0, 1}, 3, GeomAbs_C0);
  aCrit->SetCurve(aCurve);
  aCrit->SetParameters(params({0, 1}));
  aCrit->SetEstimation(8, 1, 1);
  aCrit->SetWeight(0, 1, 2, 1, 1);
  math_Matrix aH(0, 3, 0, 3);
  aCrit->Hessian(1, 1, 1, aH);
  const double x[4] = {0, 2, 0, 0};
  double       aE   = 0;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      aE += 0.5 * x[i] * aH(i, j) * x[j];
  EXPECT_NEAR(aE, 0.5 * 4 / 8, 1e-12);
  TColStd_Array1OfReal aW(1, 2);
  aW.Init(3.0);
  aCrit->SetWeight(aW);
}
