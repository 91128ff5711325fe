// The non-linear plate: its constraint classes, passes on a plane that must
// meet points, tangent planes and the curvature of a sphere, incremental
// loading (also with normals that already agree), derivative-only passes,
// sliding and the statuses of empty or failing solves.
#include <Geom_Plane.hxx>
#include <NLPlate_HPG0Constraint.hxx>
#include <NLPlate_HPG0G1Constraint.hxx>
#include <NLPlate_HPG0G2Constraint.hxx>
#include <NLPlate_HPG0G3Constraint.hxx>
#include <NLPlate_HPG1Constraint.hxx>
#include <NLPlate_HPG2Constraint.hxx>
#include <NLPlate_HPG3Constraint.hxx>
#include <NLPlate_NLPlate.hxx>
#include <Standard_NullObject.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
const gp_XYZ   THE_ZERO(0, 0, 0);
const Plate_D1 THE_D1(gp_XYZ(1, 0, 0), gp_XYZ(0, 1, 0));
const Plate_D2 THE_D2(gp_XYZ(0, 0, 1), THE_ZERO, THE_ZERO);
const Plate_D3 THE_D3(THE_ZERO, THE_ZERO, THE_ZERO, gp_XYZ(0, 0, 1));

Handle(Geom_Surface) xyPlane()
{
  return new Geom_Plane(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)));
}

void expectXYZ(const gp_XYZ& theA, const gp_XYZ& theB, const double theTol)
{
  EXPECT_NEAR(theA.X(), theB.X(), theTol);
  EXPECT_NEAR(theA.Y(), theB.Y(), theTol);
  EXPECT_NEAR(theA.Z(), theB.Z(), theTol);
}

// The cap z = sqrt(rho^2 - u^2 - v^2) - rho + 0.3 over the plane, with its
// derivatives in closed form.
struct Cap
{
  double rho = 2.0;
  double z(double u, double v) const { return std::sqrt(rho * rho - u * u - v * v); }
  gp_XYZ point(double u, double v) const { return gp_XYZ(u, v, z(u, v) - rho + 0.3); }
  Plate_D1 d1(double u, double v) const { return Plate_D1(gp_XYZ(1, 0, -u / z(u, v)), gp_XYZ(0, 1, -v / z(u, v))); }
  Plate_D2 d2(double u, double v) const
  {
    const double z3 = std::pow(z(u, v), 3);
    return Plate_D2(gp_XYZ(0, 0, -(rho * rho - v * v) / z3), gp_XYZ(0, 0, -u * v / z3),
                    gp_XYZ(0, 0, -(rho * rho - u * u) / z3));
  }
};
} // namespace

TEST(NLPlate_Constraints, AnswersOfEachClass)
{
  const gp_XY uv(0.1, 0.2);
  const Handle(NLPlate_HGPPConstraint) aAll[] = {
    new NLPlate_HPG0Constraint(uv, THE_ZERO),
    new NLPlate_HPG0G1Constraint(uv, THE_ZERO, THE_D1),
    new NLPlate_HPG0G2Constraint(uv, THE_ZERO, THE_D1, THE_D2),
    new NLPlate_HPG0G3Constraint(uv, THE_ZERO, THE_D1, THE_D2, THE_D3),
    new NLPlate_HPG1Constraint(uv, THE_D1),
    new NLPlate_HPG2Constraint(uv, THE_D1, THE_D2),
    new NLPlate_HPG3Constraint(uv, THE_D1, THE_D2, THE_D3)};
  const int  aHighest[] = {0, 1, 2, 3, 1, 2, 3};
  const bool isG0[]     = {true, true, true, true, false, false, false};
  for (int i = 0; i < 7; ++i)
  {
    const Handle(NLPlate_HGPPConstraint)& aC = aAll[i];
    EXPECT_EQ(aC->ActiveOrder(), aHighest[i]) << i;
    EXPECT_EQ(aC->IsG0(), isG0[i]);
    EXPECT_EQ(aC->UV().Y(), 0.2);
    EXPECT_FALSE(aC->UVFreeSliding());
    EXPECT_FALSE(aC->IncrementalLoadAllowed());
    EXPECT_EQ(aC->Orientation(), 0);
    aC->SetActiveOrder(5);
    EXPECT_EQ(aC->ActiveOrder(), aHighest[i]);
    aC->SetActiveOrder(-1);
    EXPECT_EQ(aC->ActiveOrder(), -1);
    aC->SetUVFreeSliding(Standard_True);
    EXPECT_EQ(aC->UVFreeSliding(), isG0[i]);
    aC->SetIncrementalLoadAllowed(Standard_True);
    EXPECT_TRUE(aC->IncrementalLoadAllowed());
    aC->SetOrientation(1);
    EXPECT_EQ(aC->Orientation(), i == 0 ? 0 : 1);
    aC->SetG1Criterion(0.5);
    EXPECT_EQ(aC->G1Criterion(), 0.0);
    // Targets a class does not hold are the shared zero records.
    if (aHighest[i] < 3)
    {
      EXPECT_EQ(&aC->G3Target(), &aAll[0]->G3Target());
    }
    if (aHighest[i] < 2)
    {
      EXPECT_EQ(&aC->G2Target(), &aAll[0]->G2Target());
    }
  }
  EXPECT_EQ(&aAll[4]->G0Target(), &aAll[6]->G0Target());
  expectXYZ(aAll[4]->G0Target(), THE_ZERO, 0.0);
  EXPECT_EQ(aAll[3]->G3Target().Dvvv.Z(), 1.0);
  EXPECT_EQ(aAll[5]->G2Target().Duu.Z(), 1.0);
  EXPECT_EQ(Handle(NLPlate_HPG0G1Constraint)::DownCast(aAll[3]).IsNull(), false);
  EXPECT_EQ(Handle(NLPlate_HPG0Constraint)::DownCast(aAll[6]).IsNull(), true);
}

TEST(NLPlate_NLPlate, PointsTangentPlanesAndCurvatureOfASphere)
{
  const Cap aCap;
  NLPlate_NLPlate aSolver(xyPlane());
  struct P
  {
    double u, v;
  };
  const P aG1Pts[] = {{-0.5, -0.4}, {0.6, -0.3}, {-0.2, 0.5}};
  for (const P& aP : aG1Pts)
    aSolver.Load(new NLPlate_HPG0G1Constraint(gp_XY(aP.u, aP.v), aCap.point(aP.u, aP.v), aCap.d1(aP.u, aP.v)));
  const P aG2 = {0.3, 0.2};
  aSolver.Load(new NLPlate_HPG0G2Constraint(gp_XY(aG2.u, aG2.v), aCap.point(aG2.u, aG2.v), aCap.d1(aG2.u, aG2.v),
                                            aCap.d2(aG2.u, aG2.v)));
  EXPECT_EQ(aSolver.MaxActiveConstraintOrder(), 2);
  aSolver.Solve(3, 0);
  ASSERT_TRUE(aSolver.IsDone());

  for (const P& aP : {aG1Pts[0], aG1Pts[1], aG1Pts[2], aG2})
  {
    const gp_XY uv(aP.u, aP.v);
    expectXYZ(aSolver.Evaluate(uv), aCap.point(aP.u, aP.v), 1e-9);
    // The normal of the deformed surface is the cap's.
    const gp_XYZ aN = aSolver.EvaluateDerivative(uv, 1, 0).Crossed(aSolver.EvaluateDerivative(uv, 0, 1)).Normalized();
    const Plate_D1 aT = aCap.d1(aP.u, aP.v);
    EXPECT_NEAR(aN.Crossed(aT.Du.Crossed(aT.Dv).Normalized()).Modulus(), 0.0, 1e-9);
  }
  // At the second-order point the sphere is umbilic: II = -(1/rho) I.
  const gp_XY  uv(aG2.u, aG2.v);
  const gp_XYZ aSu = aSolver.EvaluateDerivative(uv, 1, 0), aSv = aSolver.EvaluateDerivative(uv, 0, 1);
  const gp_XYZ aN  = aSu.Crossed(aSv).Normalized();
  EXPECT_NEAR(aN.Dot(aSolver.EvaluateDerivative(uv, 2, 0)), -aSu.SquareModulus() / aCap.rho, 1e-8);
  EXPECT_NEAR(aN.Dot(aSolver.EvaluateDerivative(uv, 1, 1)), -aSu.Dot(aSv) / aCap.rho, 1e-8);
  EXPECT_NEAR(aN.Dot(aSolver.EvaluateDerivative(uv, 0, 2)), -aSv.SquareModulus() / aCap.rho, 1e-8);
  // Passes of plate orders 2, 3, 4 reaching derivative orders 0, 1, 2: the
  // first one bounds the continuity, 2 * 2 - 0 - 3.
  EXPECT_EQ(aSolver.Continuity(), 1);
}

TEST(NLPlate_NLPlate, ThirdOrderContact)
{
  // Target through the origin with horizontal tangent plane, no second
  // derivatives, and the cubic terms c u^3 / 6 + d v^3 / 6.  The deformed
  // surface's first derivative S_u = a T_u + b T_v then asks for the normal
  // third derivative a^3 c + b^3 d along its own parameter.
  const double    c = 1.5, d = -0.8;
  NLPlate_NLPlate aSolver(xyPlane());
  aSolver.Load(new NLPlate_HPG0G3Constraint(gp_XY(0.1, 0.2), gp_XYZ(0.1, 0.2, 0.05), THE_D1,
                                            Plate_D2(THE_ZERO, THE_ZERO, THE_ZERO),
                                            Plate_D3(gp_XYZ(0, 0, c), THE_ZERO, THE_ZERO, gp_XYZ(0, 0, d))));
  aSolver.Load(new NLPlate_HPG0Constraint(gp_XY(1, 1), gp_XYZ(1, 1, 0)));
  aSolver.Load(new NLPlate_HPG0Constraint(gp_XY(-1, 0.5), gp_XYZ(-1, 0.5, 0)));
  aSolver.Solve(2, 0);
  ASSERT_TRUE(aSolver.IsDone());
  const gp_XY uv(0.1, 0.2);
  expectXYZ(aSolver.Evaluate(uv), gp_XYZ(0.1, 0.2, 0.05), 1e-9);
  const gp_XYZ aSu = aSolver.EvaluateDerivative(uv, 1, 0), aSv = aSolver.EvaluateDerivative(uv, 0, 1);
  EXPECT_NEAR(aSu.Z(), 0.0, 1e-9);
  EXPECT_NEAR(aSv.Z(), 0.0, 1e-9);
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(aSolver.EvaluateDerivative(uv, 2 - i, i).Z(), 0.0, 1e-8);
  EXPECT_NEAR(aSolver.EvaluateDerivative(uv, 3, 0).Z(), std::pow(aSu.X(), 3) * c + std::pow(aSu.Y(), 3) * d, 1e-7);
  EXPECT_NEAR(aSolver.EvaluateDerivative(uv, 0, 3).Z(), std::pow(aSv.X(), 3) * c + std::pow(aSv.Y(), 3) * d, 1e-7);
  EXPECT_NEAR(aSolver.EvaluateDerivative(uv, 2, 1).Z(),
              aSu.X() * aSu.X() * aSv.X() * c + aSu.Y() * aSu.Y() * aSv.Y() * d, 1e-7);
}

TEST(NLPlate_NLPlate, StackHoldsPlatesByValue)
{
  Plate_Plate aPlate;
  aPlate.Load(Plate_PinpointConstraint(gp_XY(0, 0), gp_XYZ(1, 2, 3), 0, 0));
  aPlate.SolveTI(2, 1.0);
  NLPlate_StackOfPlate aStack;
  aStack.Append(aPlate);
  aPlate.Init();
  NLPlate_StackOfPlate aCopy(aStack);
  aStack.Clear();
  ASSERT_EQ(aCopy.Extent(), 1);
  expectXYZ(aCopy.First().Evaluate(gp_XY(0, 0)), gp_XYZ(1, 2, 3), 1e-9);
  NLPlate_ListIteratorOfStackOfPlate anIt(aCopy);
  EXPECT_TRUE(anIt.More());
  EXPECT_TRUE(anIt.Value().IsDone());
  EXPECT_STREQ(NLPlate_ListNodeOfStackOfPlate_Type_()->Name(), "NLPlate_ListNodeOfStackOfPlate");
  EXPECT_STREQ(NLPlate_SequenceNodeOfSequenceOfHGPPConstraint_Type_()->Name(),
               "NLPlate_SequenceNodeOfSequenceOfHGPPConstraint");
}

TEST(NLPlate_NLPlate, IncrementalLoadsReachTheTargets)
{
  const Cap       aCap;
  NLPlate_NLPlate aSolver(xyPlane());
  Handle(NLPlate_HPG0G1Constraint) aC[3];
  const double aUV[3][2] = {{-0.5, -0.4}, {0.6, -0.3}, {-0.2, 0.5}};
  for (int i = 0; i < 3; ++i)
  {
    aC[i] = new NLPlate_HPG0G1Constraint(gp_XY(aUV[i][0], aUV[i][1]), aCap.point(aUV[i][0], aUV[i][1]),
                                         aCap.d1(aUV[i][0], aUV[i][1]));
    aC[i]->SetIncrementalLoadAllowed(Standard_True);
    aSolver.Load(aC[i]);
  }
  // A single increment is the full load; four reach the same targets.
  NLPlate_NLPlate aSingle(aSolver);
  aSingle.IncrementalSolve(3, 0, 1, Standard_False);
  ASSERT_TRUE(aSingle.IsDone());
  aSolver.IncrementalSolve(3, 0, 4, Standard_False);
  ASSERT_TRUE(aSolver.IsDone());
  for (int i = 0; i < 3; ++i)
  {
    const gp_XY uv(aUV[i][0], aUV[i][1]);
    expectXYZ(aSolver.Evaluate(uv), aCap.point(uv.X(), uv.Y()), 1e-9);
    expectXYZ(aSingle.Evaluate(uv), aCap.point(uv.X(), uv.Y()), 1e-9);
    const Plate_D1 aT  = aCap.d1(uv.X(), uv.Y());
    const gp_XYZ   aNT = aT.Du.Crossed(aT.Dv).Normalized();
    EXPECT_NEAR(aSolver.EvaluateDerivative(uv, 1, 0).Dot(aNT), 0.0, 1e-9);
    EXPECT_NEAR(aSolver.EvaluateDerivative(uv, 0, 1).Dot(aNT), 0.0, 1e-9);
  }

}

TEST(NLPlate_NLPlate, IncrementalContactWithAgreeingNormals)
{
  // The plane's own point and tangents as target, incremental load on: the
  // contact rotation meets equal normals and the surface stays the plane.
  NLPlate_NLPlate                  aSolver(xyPlane());
  Handle(NLPlate_HPG0G1Constraint) aC = new NLPlate_HPG0G1Constraint(gp_XY(0.2, 0.3), gp_XYZ(0.2, 0.3, 0), THE_D1);
  aC->SetIncrementalLoadAllowed(Standard_True);
  aSolver.Load(aC);
  aSolver.Load(new NLPlate_HPG0Constraint(gp_XY(1, 1), gp_XYZ(1, 1, 0)));
  ASSERT_NO_THROW(aSolver.IncrementalSolve(3, 0, 3, Standard_False));
  ASSERT_TRUE(aSolver.IsDone());
  expectXYZ(aSolver.Evaluate(gp_XY(0.5, 0.7)), gp_XYZ(0.5, 0.7, 0), 1e-9);
}

TEST(NLPlate_NLPlate, DerivativeConditionsAlone)
{
  // Only first-order conditions in the pass: solved through the scalar
  // constraints, with no pinpoint constraint.
  const Cap       aCap;
  NLPlate_NLPlate aSolver(xyPlane());
  const gp_XY     uv(0.4, -0.3);
  aSolver.Load(new NLPlate_HPG1Constraint(uv, aCap.d1(uv.X(), uv.Y())));
  ASSERT_NO_THROW(aSolver.Solve(3, 1));
  ASSERT_TRUE(aSolver.IsDone());
  const Plate_D1 aT  = aCap.d1(uv.X(), uv.Y());
  const gp_XYZ   aNT = aT.Du.Crossed(aT.Dv).Normalized();
  EXPECT_NEAR(aSolver.EvaluateDerivative(uv, 1, 0).Dot(aNT), 0.0, 1e-9);
  EXPECT_NEAR(aSolver.EvaluateDerivative(uv, 0, 1).Dot(aNT), 0.0, 1e-9);

  // From order 0 the first pass loads nothing: it fails and stacks nothing.
  NLPlate_NLPlate aFromZero(xyPlane());
  aFromZero.Load(new NLPlate_HPG1Constraint(uv, aCap.d1(uv.X(), uv.Y())));
  aFromZero.Solve(3, 0);
  EXPECT_FALSE(aFromZero.IsDone());
  expectXYZ(aFromZero.Evaluate(uv), gp_XYZ(uv.X(), uv.Y(), 0), 0.0);
}

TEST(NLPlate_NLPlate, StatusesWithoutPassesAndFailedPasses)
{
  const Handle(Geom_Surface) aNull;
  EXPECT_THROW(NLPlate_NLPlate{aNull}, Standard_NullObject);
  NLPlate_NLPlate aSolver(xyPlane());
  EXPECT_EQ(aSolver.Continuity(), 10);
  EXPECT_EQ(aSolver.MaxActiveConstraintOrder(), -1);
  aSolver.Solve(3, 0);
  EXPECT_TRUE(aSolver.IsDone());
  aSolver.Load(Handle(NLPlate_HGPPConstraint)());
  EXPECT_FALSE(aSolver.IsDone());
  EXPECT_EQ(aSolver.MaxActiveConstraintOrder(), -1);
  aSolver.IncrementalSolve(3, 0, 0, Standard_False);
  EXPECT_TRUE(aSolver.IsDone());

  aSolver.Load(new NLPlate_HPG0Constraint(gp_XY(0, 0), gp_XYZ(0, 0, 1)));
  aSolver.Solve(3, -1); // pass -1 clamps every order below 0: nothing loaded
  EXPECT_FALSE(aSolver.IsDone());
  // Solve2 with order 1: the polynomial pass fails silently, the rest runs.
  aSolver.Solve2(1, 0);
  EXPECT_TRUE(aSolver.IsDone());
  expectXYZ(aSolver.Evaluate(gp_XY(0, 0)), gp_XYZ(0, 0, 1), 1e-9);
  // A second solve stacks on the first: nothing left to correct.
  aSolver.Solve(3, 0);
  EXPECT_TRUE(aSolver.IsDone());
  expectXYZ(aSolver.Evaluate(gp_XY(0, 0)), gp_XYZ(0, 0, 1), 1e-9);
  aSolver.Init();
  expectXYZ(aSolver.Evaluate(gp_XY(0, 0)), THE_ZERO, 0.0);
}

TEST(NLPlate_NLPlate, SlidingMovesPointsToTheFootOfTheirTargets)
{
  NLPlate_NLPlate                aSolver(xyPlane());
  Handle(NLPlate_HPG0Constraint) aSliding = new NLPlate_HPG0Constraint(gp_XY(0, 0), gp_XYZ(0.3, 0.4, 2));
  Handle(NLPlate_HPG0Constraint) aFixed   = new NLPlate_HPG0Constraint(gp_XY(1, 0), gp_XYZ(0.5, 0.5, 2));
  aSliding->SetUVFreeSliding(Standard_True);
  aSolver.Load(aSliding);
  aSolver.Load(aFixed);
  aSolver.ConstraintsSliding(0);
  EXPECT_EQ(aSliding->UV().X(), 0.0);
  aSolver.ConstraintsSliding(3);
  EXPECT_NEAR(aSliding->UV().X(), 0.3, 1e-14);
  EXPECT_NEAR(aSliding->UV().Y(), 0.4, 1e-14);
  EXPECT_EQ(aFixed->UV().X(), 1.0);

  // Solve2: the polynomial pass, then sliding, then the passes.
  aSolver.Solve2(2, 0);
  ASSERT_TRUE(aSolver.IsDone());
  expectXYZ(aSolver.Evaluate(aSliding->UV()), gp_XYZ(0.3, 0.4, 2), 1e-9);
  expectXYZ(aSolver.Evaluate(aFixed->UV()), gp_XYZ(0.5, 0.5, 2), 1e-9);
}
