#include <GeomFill_BoundWithSurf.hxx>
#include <GeomFill_CoonsAlgPatch.hxx>
#include <GeomFill_DegeneratedBound.hxx>
#include <GeomFill_SimpleBound.hxx>
#include <GeomFill_TgtOnCoons.hxx>
#include <Law_Linear.hxx>
#include <functional>

#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom2d_Line.hxx>
#include <GeomAdaptor_HCurve.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Standard_Failure.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

#include "GeomFill_TestKit.hxx"

#include <cmath>
#include <initializer_list>
#include <string>

namespace
{
using GeomFill_TestKit::bezier;

Handle(GeomFill_Boundary) simple(const Handle(Geom_Curve)& theC)
{
  return GeomFill_TestKit::simple(theC, 1e-6);
}

void expectNear(const gp_XYZ& theA, const gp_XYZ& theB, double theTol)
{
  EXPECT_NEAR(theA.X(), theB.X(), theTol);
  EXPECT_NEAR(theA.Y(), theB.Y(), theTol);
  EXPECT_NEAR(theA.Z(), theB.Z(), theTol);
}

std::string failureText(const std::function<void()>& theF)
{
  try
  {
    theF();
  }
  catch (const Standard_Failure& e)
  {
    return e.GetMessageString() ? e.GetMessageString() : "";
  }
  return "<no exception>";
}

// The curve v = 0.5 on the cylinder of radius 2 about z, run with u.
Adaptor3d_CurveOnSurface cylinderCircle()
{
  Handle(Geom_CylindricalSurface) aCyl = new Geom_CylindricalSurface(gp_Ax3(), 2.0);
  Handle(Geom2d_Line)             aL   = new Geom2d_Line(gp_Pnt2d(0.0, 0.5), gp_Dir2d(1.0, 0.0));
  return Adaptor3d_CurveOnSurface(new Geom2dAdaptor_HCurve(aL, 0.0, 3.0), new GeomAdaptor_HSurface(aCyl));
}
} // namespace

TEST(GeomFill_Boundary, SimpleBoundRangeReparametrisationAndReverse)
{
  // A cubic Bezier segment of length 3 along x, unevenly parametrised.
  Handle(Geom_BezierCurve)  aC = bezier({gp_Pnt(0, 0, 0), gp_Pnt(0.2, 0, 0), gp_Pnt(0.5, 0, 0), gp_Pnt(3, 0, 0)});
  Handle(GeomFill_Boundary) aB = simple(aC);
  double                    f, l;
  aB->Bounds(f, l);
  EXPECT_EQ(0.0, f);
  EXPECT_EQ(1.0, l);
  EXPECT_FALSE(aB->HasNormals());
  EXPECT_FALSE(aB->IsDegenerated());

  aB->Reparametrize(10.0, 12.0, false, false, 0, 0, false);
  aB->Bounds(f, l);
  EXPECT_EQ(10.0, f);
  EXPECT_EQ(12.0, l);
  gp_Pnt p1, p2;
  aB->Points(p1, p2);
  expectNear(p1.XYZ(), gp_XYZ(0, 0, 0), 1e-9);
  expectNear(p2.XYZ(), gp_XYZ(3, 0, 0), 1e-9);
  // Arc length: the point at the middle of the range is halfway along, and
  // the speed is length / range = 1.5 everywhere.
  for (double u : {10.3, 11.0, 11.7})
  {
    gp_Pnt P;
    gp_Vec V;
    aB->D1(u, P, V);
    EXPECT_NEAR(1.5 * (u - 10.0), P.X(), 2e-3) << u;
    EXPECT_NEAR(1.5, V.X(), 2e-2) << u;
    expectNear(aB->Value(u).XYZ(), P.XYZ(), 1e-12);
  }
  aB->Reparametrize(0.0, 1.0, false, false, 0, 0, true);
  aB->Points(p1, p2);
  expectNear(p1.XYZ(), gp_XYZ(3, 0, 0), 1e-9);
  expectNear(p2.XYZ(), gp_XYZ(0, 0, 0), 1e-9);
  EXPECT_NEAR(3 - 3 * 0.25, aB->Value(0.25).X(), 2e-3);

  EXPECT_EQ("GeomFill_Boundary::Norm : Undefined normals", failureText([&] { aB->Norm(0.5); }));
  EXPECT_EQ("GeomFill_Boundary::Norm : Undefined normals", failureText([&] {
              gp_Vec N, DN;
              aB->D1Norm(0.5, N, DN);
            }));
}

TEST(GeomFill_Boundary, DegeneratedBoundIsItsPoint)
{
  GeomFill_DegeneratedBound aB(gp_Pnt(1, 2, 3), 5.0, 7.0, 1e-6, 1e-3);
  EXPECT_TRUE(aB.IsDegenerated());
  double f, l;
  aB.Bounds(f, l);
  EXPECT_EQ(5.0, f);
  EXPECT_EQ(7.0, l);
  gp_Pnt P;
  gp_Vec V(1, 1, 1);
  aB.D1(6.0, P, V);
  expectNear(P.XYZ(), gp_XYZ(1, 2, 3), 0.0);
  EXPECT_EQ(0.0, V.Magnitude());
  aB.Reparametrize(0.0, 1.0, true, true, 3.0, 4.0, true);
  aB.Bounds(f, l);
  EXPECT_EQ(0.0, f);
  EXPECT_EQ(1.0, l);
  expectNear(aB.Value(100.0).XYZ(), gp_XYZ(1, 2, 3), 0.0);
  EXPECT_EQ("GeomFill_Boundary::Norm : Undefined normals", failureText([&] { aB.Norm(0.5); }));
  EXPECT_EQ(1e-6, aB.Tol3d());
  aB.Tolang(0.5);
  EXPECT_EQ(0.5, aB.Tolang());
}

TEST(GeomFill_Boundary, CurveOnSurfaceNormalsAndTheirDerivative)
{
  // On the cylinder N(u) = (cos u, sin u, 0) and dN/du = (-sin u, cos u, 0).
  GeomFill_BoundWithSurf aB(cylinderCircle(), 1e-6, 1e-3);
  EXPECT_TRUE(aB.HasNormals());
  for (double u : {0.0, 0.7, 2.9})
  {
    expectNear(aB.Norm(u).XYZ(), gp_XYZ(std::cos(u), std::sin(u), 0), 1e-12);
    gp_Vec N, DN;
    aB.D1Norm(u, N, DN);
    expectNear(N.XYZ(), gp_XYZ(std::cos(u), std::sin(u), 0), 1e-12);
    expectNear(DN.XYZ(), gp_XYZ(-std::sin(u), std::cos(u), 0), 1e-12);
    expectNear(aB.Value(u).XYZ(), gp_XYZ(2 * std::cos(u), 2 * std::sin(u), 0.5), 1e-12);
  }
  // Through the law: on [0, 1] the circle of length 6 is run at speed 6
  // (u = 3t), so dN/dt = 3 (-sin u, cos u, 0).
  aB.Reparametrize(0.0, 1.0, false, false, 0, 0, false);
  gp_Vec N, DN;
  aB.D1Norm(0.5, N, DN);
  const double u = 3 * 0.5;
  expectNear(N.XYZ(), gp_XYZ(std::cos(u), std::sin(u), 0), 1e-4);
  expectNear(DN.XYZ(), gp_XYZ(-3 * std::sin(u), 3 * std::cos(u), 0), 1e-3);

  // On a plane the normal is constant and its derivative null.
  Handle(Geom2d_Line) aL = new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(0.6, 0.8));
  GeomFill_BoundWithSurf aP(Adaptor3d_CurveOnSurface(new Geom2dAdaptor_HCurve(aL, 0.0, 1.0),
                                                     new GeomAdaptor_HSurface(new Geom_Plane(gp_Ax3()))),
                            1e-6, 1e-3);
  aP.D1Norm(0.3, N, DN);
  expectNear(N.XYZ(), gp_XYZ(0, 0, 1), 1e-15);
  EXPECT_EQ(0.0, DN.Magnitude());
}

// On a cylinder of radius 1e-9 the first fundamental form is singular
// (E G - F^2 = 1e-36) and the normal derivative is a difference quotient.
// The side u = t - t0 is run from t0, far from 0, where t + 1e-12 rounds to
// t + ulp(t) (t0 = 8192) or to t itself (t0 = 2^20): the quotient divides by
// the step actually taken, so dN/dt = (-sin u, cos u, 0) as everywhere.
TEST(GeomFill_Boundary, NormalDerivativeFarFromZeroDividesByTheStepTaken)
{
  Handle(Geom_CylindricalSurface) aCyl = new Geom_CylindricalSurface(gp_Ax3(), 1e-9);
  for (double t0 : {8192.0, 1048576.0})
  {
    Handle(Geom2d_Line) aL = new Geom2d_Line(gp_Pnt2d(-t0, 0.5), gp_Dir2d(1.0, 0.0));
    GeomFill_BoundWithSurf aB(
        Adaptor3d_CurveOnSurface(new Geom2dAdaptor_HCurve(aL, t0, t0 + 2.0), new GeomAdaptor_HSurface(aCyl)),
        1e-6, 1e-3);
    for (double du : {0.3, 1.1})
    {
      const double u = (t0 + du) - t0;
      gp_Vec       N, DN;
      aB.D1Norm(t0 + du, N, DN);
      expectNear(N.XYZ(), gp_XYZ(std::cos(u), std::sin(u), 0), 1e-9);
      expectNear(DN.XYZ(), gp_XYZ(-std::sin(u), std::cos(u), 0), t0 > 1e4 ? 1e-5 : 1e-3);
    }
  }
}

namespace
{
struct Quad
{
  Handle(GeomFill_Boundary) b[4];
};

// The sides of a patch on [0, 1]^2: B0 at v = 0 and B2 at v = 1 run in u,
// B1 at u = 1 and B3 at u = 0 run in v.
Quad sides(const gp_Pnt& A, const gp_Pnt& B, const gp_Pnt& C, const gp_Pnt& D, const gp_Vec& theBulge)
{
  Quad q;
  q.b[0] = simple(bezier({A, gp_Pnt(A.XYZ() * 0.5 + B.XYZ() * 0.5 + theBulge.XYZ()), B}));
  q.b[1] = simple(bezier({B, C}));
  q.b[2] = simple(bezier({D, C}));
  q.b[3] = simple(bezier({A, gp_Pnt(A.XYZ() * 0.5 + D.XYZ() * 0.5 - theBulge.XYZ()), D}));
  return q;
}
} // namespace

TEST(GeomFill_CoonsAlgPatch, RectangleIsBilinearAndSidesAreReproduced)
{
  Quad q = sides(gp_Pnt(0, 0, 0), gp_Pnt(2, 0, 0), gp_Pnt(2, 1, 0), gp_Pnt(0, 1, 0), gp_Vec(0, 0, 0));
  Handle(GeomFill_CoonsAlgPatch) aK = new GeomFill_CoonsAlgPatch(q.b[0], q.b[1], q.b[2], q.b[3]);
  for (double u : {0.0, 0.3, 1.0})
    for (double v : {0.0, 0.6, 1.0})
    {
      expectNear(aK->Value(u, v).XYZ(), gp_XYZ(2 * u, v, 0), 1e-14);
      expectNear(aK->D1U(u, v).XYZ(), gp_XYZ(2, 0, 0), 1e-14);
      expectNear(aK->D1V(u, v).XYZ(), gp_XYZ(0, 1, 0), 1e-14);
      EXPECT_NEAR(0.0, aK->DUV(u, v).Magnitude(), 1e-14);
    }
  expectNear(aK->Corner(2).XYZ(), gp_XYZ(2, 1, 0), 0.0);
  Handle(Law_Function) f1, f2;
  aK->Func(f1, f2);
  EXPECT_EQ(1.0, f1->Value(0.0));
  EXPECT_EQ(0.0, f1->Value(1.0));
  EXPECT_EQ(0.0, f2->Value(0.0));
  EXPECT_EQ(1.0, f2->Value(1.0));
}

TEST(GeomFill_CoonsAlgPatch, CurvedSidesDerivativesAgreeWithDifferences)
{
  // Bulging sides in z: the patch reproduces every side exactly, and the
  // derivatives match central differences of Value.
  Quad q = sides(gp_Pnt(0, 0, 0), gp_Pnt(2, 0, 0), gp_Pnt(2.5, 1, 0.3), gp_Pnt(0, 1, 0.2), gp_Vec(0, 0, 0.7));
  GeomFill_CoonsAlgPatch aK(q.b[0], q.b[1], q.b[2], q.b[3]);
  for (double t = 0; t <= 1.0; t += 0.125)
  {
    expectNear(aK.Value(t, 0).XYZ(), q.b[0]->Value(t).XYZ(), 1e-14);
    expectNear(aK.Value(1, t).XYZ(), q.b[1]->Value(t).XYZ(), 1e-14);
    expectNear(aK.Value(t, 1).XYZ(), q.b[2]->Value(t).XYZ(), 1e-14);
    expectNear(aK.Value(0, t).XYZ(), q.b[3]->Value(t).XYZ(), 1e-14);
  }
  const double h = 1e-5;
  for (double u : {0.2, 0.7})
    for (double v : {0.1, 0.55})
    {
      const gp_XYZ du  = (aK.Value(u + h, v).XYZ() - aK.Value(u - h, v).XYZ()) / (2 * h);
      const gp_XYZ dv  = (aK.Value(u, v + h).XYZ() - aK.Value(u, v - h).XYZ()) / (2 * h);
      const gp_XYZ duv = (aK.D1U(u, v + h).XYZ() - aK.D1U(u, v - h).XYZ()) / (2 * h);
      expectNear(aK.D1U(u, v).XYZ(), du, 1e-8);
      expectNear(aK.D1V(u, v).XYZ(), dv, 1e-8);
      expectNear(aK.DUV(u, v).XYZ(), duv, 1e-8);
    }
}

TEST(GeomFill_CoonsAlgPatch, GapAtCornerSpreadsHalfAndNewLawsApply)
{
  // B1 starts 0.2 above B0's end: corner 1 is the midpoint and along side 0
  // the patch is B0(u) + u (B1(0) - C1) (the gap at corner 0 is null).
  Quad q = sides(gp_Pnt(0, 0, 0), gp_Pnt(2, 0, 0), gp_Pnt(2, 1, 0), gp_Pnt(0, 1, 0), gp_Vec(0, 0, 0));
  q.b[1] = simple(bezier({gp_Pnt(2, 0, 0.2), gp_Pnt(2, 1, 0)}));
  Handle(GeomFill_CoonsAlgPatch) aK = new GeomFill_CoonsAlgPatch(q.b[0], q.b[1], q.b[2], q.b[3]);
  expectNear(aK->Corner(1).XYZ(), gp_XYZ(2, 0, 0.1), 1e-15);
  for (double u : {0.0, 0.5, 1.0})
    expectNear(aK->Value(u, 0).XYZ(), gp_XYZ(2 * u, 0, 0.1 * u), 1e-14);

  // Constant laws 1 (v) and 0 (u): the patch is B0(U) + B3(V) - C0.
  Handle(Law_Linear) aOne = new Law_Linear(), aZero = new Law_Linear();
  aOne->Set(0, 1, 1, 1);
  aZero->Set(0, 0, 1, 0);
  aK->SetFunc(aOne, aZero);
  expectNear(aK->Value(0.5, 0.5).XYZ(), gp_XYZ(1, 0.5, 0), 1e-14);
  expectNear(aK->Corner(1).XYZ(), gp_XYZ(2, 0, 0.1), 1e-15);
  EXPECT_EQ(aOne, aK->Func(0));
}

TEST(GeomFill_TgtOnCoons, FieldLiesInTheSideTangentPlane)
{
  // Side 3 (u = 0) lies on the plane z = 0 running along y; the opposite
  // side is lifted, so the cross derivative D1U leaves the plane.  The field
  // keeps its x part only, and its derivative matches a difference.
  Handle(Geom2d_Line)        aL = new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(0, 1));
  Handle(GeomFill_Boundary) aB3 = new GeomFill_BoundWithSurf(
      Adaptor3d_CurveOnSurface(new Geom2dAdaptor_HCurve(aL, 0.0, 1.0),
                               new GeomAdaptor_HSurface(new Geom_Plane(gp_Ax3()))),
      1e-6, 1e-3);
  Handle(GeomFill_Boundary) aB0 = simple(bezier({gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 1)}));
  Handle(GeomFill_Boundary) aB1 = simple(bezier({gp_Pnt(1, 0, 1), gp_Pnt(1.5, 1, 2)}));
  Handle(GeomFill_Boundary) aB2 = simple(bezier({gp_Pnt(0, 1, 0), gp_Pnt(1.5, 1, 2)}));
  Handle(GeomFill_CoonsAlgPatch) aK = new GeomFill_CoonsAlgPatch(aB0, aB1, aB2, aB3);
  GeomFill_TgtOnCoons            aT(aK, 3);
  EXPECT_FALSE(aT.IsScalable());
  for (double w : {0.0, 0.4, 1.0})
  {
    // D1U at u = 0 is B1(w) - B3(w) = (1 + 0.5w, 0, 1 + w).
    expectNear(aT.Value(w).XYZ(), gp_XYZ(1 + 0.5 * w, 0, 0), 1e-14);
    gp_Vec T, DT;
    aT.D1(w, T, DT);
    expectNear(T.XYZ(), aT.Value(w).XYZ(), 1e-14);
    expectNear(DT.XYZ(), gp_XYZ(0.5, 0, 0), 1e-14);
    expectNear(aT.D1(w).XYZ(), DT.XYZ(), 0.0);
  }
  // A side without normals raises through the field.
  GeomFill_TgtOnCoons aT0(aK, 0);
  EXPECT_EQ("GeomFill_Boundary::Norm : Undefined normals", failureText([&] { aT0.Value(0.5); }));
}
