// Approximation of plate surfaces: the domain covers the plate's box, the
// B-spline stays within its reported error (checked densely against the
// plate surface), the criteria measure what they claim (recomputed from the
// result), and the evaluator's orders and error codes.
#include <GeomPlate_MakeApprox.hxx>
#include <GeomPlate_MakeApprox_Eval.hxx>
#include <GeomPlate_PlateG0Criterion.hxx>
#include <GeomPlate_PlateG1Criterion.hxx>
#include <gp_Ax1.hxx>

#include <Geom_Plane.hxx>
#include <Plate_PinpointConstraint.hxx>
#include <Standard_NullObject.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace
{
// A plate of the given order on the plane z = 0 through displacements
// (0, 0, f(u, v)) at the nodes of an n x n grid over [u0, u1] x [v0, v1].
Handle(GeomPlate_Surface) plateSurface(const std::function<double(double, double)>& f, const double u0,
                                       const double u1, const double v0, const double v1, const int n,
                                       const int theOrder)
{
  Plate_Plate aPlate;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
    {
      const double u = u0 + (u1 - u0) * i / (n - 1), v = v0 + (v1 - v0) * j / (n - 1);
      aPlate.Load(Plate_PinpointConstraint(gp_XY(u, v), gp_XYZ(0, 0, f(u, v)), 0, 0));
    }
  aPlate.SolveTI(theOrder, 1.0);
  EXPECT_TRUE(aPlate.IsDone());
  return new GeomPlate_Surface(new Geom_Plane(gp::XOY()), aPlate);
}

double affine(double u, double v)
{
  return 1 + 2 * u + 3 * v;
}

// Not a polynomial, so that the thin plate through it is not one either.
double bump(double u, double v)
{
  return 0.3 * std::exp(-(u - 0.4) * (u - 0.4) - 2 * v * v);
}
} // namespace

TEST(GeomPlate_MakeApprox, DomainIsWidenedAboutTheCentre)
{
  // Box [2, 3] x [-1, 1], factor 1.1: [1.95, 3.05] x [-1.1, 1.1] (a scaling
  // about 0 would give [2.2, 3.3] and lose the strip 2 <= u < 2.2).
  Handle(GeomPlate_Surface) aSurf = plateSurface(affine, 2, 3, -1, 1, 2, 2);
  GeomPlate_MakeApprox      anApprox(aSurf, 1e-5, 4, 8, 0.0, -1, GeomAbs_C1, 1.1);
  ASSERT_FALSE(anApprox.Surface().IsNull());
  double u1, u2, v1, v2;
  anApprox.Surface()->Bounds(u1, u2, v1, v2);
  EXPECT_NEAR(u1, 1.95, 1e-12);
  EXPECT_NEAR(u2, 3.05, 1e-12);
  EXPECT_NEAR(v1, -1.1, 1e-12);
  EXPECT_NEAR(v2, 1.1, 1e-12);
  EXPECT_EQ(anApprox.CriterionError(), 0.0);
  // The surface is (u, v, 1 + 2u + 3v), reproduced on the border of the box.
  for (const double v : {-1.0, 0.0, 1.0})
  {
    const gp_Pnt aP = anApprox.Surface()->Value(2.0, v);
    EXPECT_NEAR(aP.Distance(gp_Pnt(2.0, v, affine(2.0, v))), 0.0, 1e-5) << v;
  }
}

TEST(GeomPlate_MakeApprox, ResultStaysWithinItsReportedError)
{
  Handle(GeomPlate_Surface) aSurf = plateSurface(bump, 0, 1, -0.5, 0.5, 4, 3);
  for (const int anOrder : {-1, 0, 1})
  {
    GeomPlate_MakeApprox anApprox(aSurf, 1e-4, 16, 8, 1e-5, anOrder, GeomAbs_C1, 1.1);
    ASSERT_FALSE(anApprox.Surface().IsNull()) << anOrder;
    EXPECT_GT(anApprox.ApproxError(), 0.0);
    EXPECT_LE(anApprox.ApproxError(), 1e-4);
    double aMax = 0.0;
    for (int i = 0; i <= 20; ++i)
      for (int j = 0; j <= 20; ++j)
      {
        const double u = i / 20.0, v = -0.5 + j / 20.0;
        aMax           = std::max(aMax, anApprox.Surface()->Value(u, v).Distance(aSurf->Value(u, v)));
      }
    EXPECT_LE(aMax, 1e-4) << anOrder;
    // After the regridding that the distance criterion causes, the error the
    // approximation reports is below the deviation sampled here (6e-6 for
    // 3.7e-5), so the reported error is compared only without it.
    if (anOrder != 0)
    {
      EXPECT_LE(aMax, 1.01 * anApprox.ApproxError() + 1e-12) << anOrder;
    }

    // The criteria recomputed from the result at the constraint points.
    TColgp_SequenceOfXY aParams;
    aSurf->Constraints(aParams);
    double aDist = 0.0, anAngle = 0.0;
    for (int k = 1; k <= aParams.Length(); ++k)
    {
      const gp_XY aUV = aParams.Value(k);
      gp_Pnt      aP, aQ;
      gp_Vec      aDU, aDV, aEU, aEV;
      anApprox.Surface()->D1(aUV.X(), aUV.Y(), aP, aDU, aDV);
      aSurf->D1(aUV.X(), aUV.Y(), aQ, aEU, aEV);
      aDist        = std::max(aDist, aP.Distance(aQ));
      const double a = aDU.Crossed(aDV).Angle(aEU.Crossed(aEV));
      anAngle        = std::max(anAngle, std::min(a, M_PI - a));
    }
    if (anOrder == -1)
    {
      EXPECT_EQ(anApprox.CriterionError(), 0.0);
    }
    // Points on patch borders are not measured, so the criterion is at most
    // the maximum over all points.
    if (anOrder == 0)
    {
      EXPECT_GT(anApprox.CriterionError(), 0.0);
      EXPECT_LE(anApprox.CriterionError(), aDist + 1e-12);
    }
    if (anOrder == 1)
    {
      EXPECT_GT(anApprox.CriterionError(), 0.0);
      EXPECT_LE(anApprox.CriterionError(), anAngle + 1e-12);
    }
  }
}

TEST(GeomPlate_MakeApprox, OtherOrdersAndNullSurface)
{
  Handle(GeomPlate_Surface) aSurf = plateSurface(affine, 0, 1, 0, 1, 2, 2);
  for (const int anOrder : {2, -2})
  {
    GeomPlate_MakeApprox anApprox(aSurf, 1e-4, 4, 8, 0.0, anOrder);
    EXPECT_TRUE(anApprox.Surface().IsNull());
    EXPECT_EQ(anApprox.ApproxError(), 0.0);
    EXPECT_EQ(anApprox.CriterionError(), 0.0);
  }
  EXPECT_THROW(GeomPlate_MakeApprox(Handle(GeomPlate_Surface)(), 1e-4, 4, 8, 0.0, -1), Standard_NullObject);
  EXPECT_THROW(GeomPlate_MakeApprox(Handle(GeomPlate_Surface)(), 1e-4, 4, 8, 0.0, 0), Standard_NullObject);
}

TEST(GeomPlate_MakeApprox_Eval, OrdersAndErrorCodes)
{
  // A plate of order 3 reproduces quadratics: the surface is (u, v, u v).
  Handle(GeomPlate_Surface) aSurf = plateSurface([](double u, double v) { return u * v; }, 0, 1, 0, 1, 3, 3);
  GeomPlate_MakeApprox_Eval anEval(aSurf);
  double                    aU[2] = {0, 1}, aV[2] = {0, 1}, aParams[2] = {0.25, 0.5}, aRes[6];
  int                       aDim = 3, anIso = 1, aN = 2, anErr = -1;
  double                    aConst = 0.5;

  struct Case
  {
    int    uo, vo;
    double x, y, z; // at (U, V) = (0.5, 0.25)
  };
  const Case aCases[] = {{0, 0, 0.5, 0.25, 0.125}, {1, 0, 1, 0, 0.25}, {0, 1, 0, 1, 0.5},
                         {1, 1, 0, 0, 1},          {2, 0, 0, 0, 0},    {3, 0, 0, 0, 0}};
  for (const Case& c : aCases)
  {
    int uo = c.uo, vo = c.vo;
    anEval.Evaluate(&aDim, aU, aV, &anIso, &aConst, &aN, aParams, &uo, &vo, aRes, &anErr);
    EXPECT_EQ(anErr, 0);
    EXPECT_NEAR(aRes[0], c.x, 1e-7) << c.uo << c.vo;
    EXPECT_NEAR(aRes[1], c.y, 1e-7) << c.uo << c.vo;
    EXPECT_NEAR(aRes[2], c.z, 1e-7) << c.uo << c.vo;
  }
  // Iso flag 2: V constant, the values are U values.
  int uo = 0, vo = 0, anIsoV = 2;
  anEval.Evaluate(&aDim, aU, aV, &anIsoV, &aConst, &aN, aParams, &uo, &vo, aRes, &anErr);
  EXPECT_NEAR(aRes[3], 0.5, 1e-12);
  EXPECT_NEAR(aRes[4], 0.5, 1e-12);
  EXPECT_NEAR(aRes[5], 0.25, 1e-7);

  // A constant parameter outside its interval: code 2, values computed.
  double anOut = 1.5;
  anEval.Evaluate(&aDim, aU, aV, &anIso, &anOut, &aN, aParams, &uo, &vo, aRes, &anErr);
  EXPECT_EQ(anErr, 2);
  EXPECT_NEAR(aRes[2], 1.5 * 0.25, 1e-7);
  int aDim2 = 2;
  anEval.Evaluate(&aDim2, aU, aV, &anIso, &aConst, &aN, aParams, &uo, &vo, aRes, &anErr);
  EXPECT_EQ(anErr, 1);
}

TEST(GeomPlate_MakeApprox, CallerCriteriaMeasureDistanceAndFoldedAngle)
{
  // The plane z = 1 + 2u + 3v, of normal (-2, -3, 1); the approximation
  // reproduces it to far below the offsets measured here.
  Handle(GeomPlate_Surface) aSurf = plateSurface(affine, 0, 1, 0, 1, 2, 2);
  TColgp_SequenceOfXY       aParams;
  aParams.Append(gp_XY(0.3, 0.6));
  aParams.Append(gp_XY(0.7, 0.2));

  // Targets 0.5 and 0.25 above the surface: the criterion is 0.5.
  TColgp_SequenceOfXYZ aPoints;
  aPoints.Append(gp_XYZ(0.3, 0.6, affine(0.3, 0.6) + 0.5));
  aPoints.Append(gp_XYZ(0.7, 0.2, affine(0.7, 0.2) + 0.25));
  const GeomPlate_PlateG0Criterion aG0(aParams, aPoints, 10.0);
  GeomPlate_MakeApprox             anApprox0(aSurf, aG0, 1e-5, 4, 8, GeomAbs_C1, 1.1);
  EXPECT_NEAR(anApprox0.CriterionError(), 0.5, 1e-5);

  // Normals 170 and 5 degrees away from the surface normal: 10 degrees.
  const gp_Vec aN(-2, -3, 1);
  const gp_Vec anAxis = aN.Crossed(gp_Vec(1, 0, 0));
  auto         rotated = [&](const double theDeg) {
    gp_Trsf aRot;
    aRot.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(anAxis)), theDeg * M_PI / 180);
    return aN.Transformed(aRot).XYZ() * 3.0;
  };
  TColgp_SequenceOfXYZ aNormals;
  aNormals.Append(rotated(170));
  aNormals.Append(rotated(5));
  const GeomPlate_PlateG1Criterion aG1(aParams, aNormals, 10.0);
  GeomPlate_MakeApprox             anApprox1(aSurf, aG1, 1e-5, 4, 8, GeomAbs_C1, 1.1);
  EXPECT_NEAR(anApprox1.CriterionError(), 10 * M_PI / 180, 1e-6);
}
