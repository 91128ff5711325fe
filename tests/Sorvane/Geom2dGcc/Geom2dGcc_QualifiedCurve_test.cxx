// Qualified curves, the curve tools and the parallel-line exception.
#include "Geom2dGcc_TestTools.hxx"

#include <Adaptor3d_OffsetCurve.hxx>
#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom2dGcc.hxx>
#include <Geom2dGcc_CurveTool.hxx>
#include <Geom2dGcc_CurveToolGeo.hxx>
#include <Geom2dGcc_IsParallel.hxx>
#include <Geom2dGcc_QCurve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>

using namespace Geom2dGccTest;

namespace
{
// A template because Geom2dGcc_QualifiedCurve and Geom2dGcc_QCurve are separate types with the
// same query methods. Comparing every predicate with the expected position, not just the matching
// one, also catches a predicate that is true when it should be false. For GccEnt_noqualifier all
// four must be false.
template <class Q>
void expectPredicates(const Q& q, const GccEnt_Position v)
{
  EXPECT_EQ(q.Qualifier(), v);
  EXPECT_EQ(q.IsUnqualified(), v == GccEnt_unqualified);
  EXPECT_EQ(q.IsEnclosing(), v == GccEnt_enclosing);
  EXPECT_EQ(q.IsEnclosed(), v == GccEnt_enclosed);
  EXPECT_EQ(q.IsOutside(), v == GccEnt_outside);
}

// Builds the argument type that Geom2dGcc_CurveToolGeo works on: the curve is wrapped in a
// handle-managed adaptor, and d is the offset distance.
Adaptor3d_OffsetCurve offset(const Handle(Geom2d_Curve)& c, const double d)
{
  return Adaptor3d_OffsetCurve(new Geom2dAdaptor_HCurve(c), d);
}
} // namespace

TEST(Geom2dGcc_QualifiedCurve, PackageFunctionsAndPredicates)
{
  const Geom2dAdaptor_Curve c = circle(0.0, 0.0, 2.0);
  struct Row
  {
    Geom2dGcc_QualifiedCurve q;
    GccEnt_Position          v;
  };
  // The last row calls the constructor directly, to cover the position for which no predicate
  // holds.
  const Row rows[] = {{Geom2dGcc::Unqualified(c), GccEnt_unqualified},
                      {Geom2dGcc::Enclosing(c), GccEnt_enclosing},
                      {Geom2dGcc::Enclosed(c), GccEnt_enclosed},
                      {Geom2dGcc::Outside(c), GccEnt_outside},
                      {Geom2dGcc_QualifiedCurve(c, GccEnt_noqualifier), GccEnt_noqualifier}};
  for (const Row& r : rows)
  {
    expectPredicates(r.q, r.v);
    expectPredicates(Geom2dGcc_QCurve(c, r.v), r.v);
  }
  // Two distinct types: neither converts into the other.
  static_assert(!std::is_convertible<Geom2dGcc_QCurve, Geom2dGcc_QualifiedCurve>::value, "");
  // Convertibility is one-way, so each direction needs its own assertion; an implicit conversion
  // added later stops the build here.
  static_assert(!std::is_convertible<Geom2dGcc_QualifiedCurve, Geom2dGcc_QCurve>::value, "");
}

TEST(Geom2dGcc_QualifiedCurve, QualifiedIsAnIndependentCopy)
{
  // The trimmed range 0.5 to 2.0 acts as a marker: the circle is the same in every Load, so only
  // the range shows whose state is being read.
  Geom2dAdaptor_Curve            c(new Geom2d_Circle(circ(0.0, 0.0, 1.0)), 0.5, 2.0);
  const Geom2dGcc_QualifiedCurve q = Geom2dGcc::Enclosed(c);
  // Reloading the source after q was built would show up as 1.0 to 1.5 below if q still referred
  // to c.
  c.Load(new Geom2d_Circle(circ(0.0, 0.0, 1.0)), 1.0, 1.5);
  Geom2dAdaptor_Curve copy = q.Qualified();
  EXPECT_DOUBLE_EQ(copy.FirstParameter(), 0.5);
  EXPECT_DOUBLE_EQ(copy.LastParameter(), 2.0);
  // The same check in the other direction: changing what the caller received must not reach the
  // curve held by q.
  copy.Load(new Geom2d_Circle(circ(0.0, 0.0, 1.0)), 0.0, 0.1);
  EXPECT_DOUBLE_EQ(q.Qualified().FirstParameter(), 0.5);
  EXPECT_DOUBLE_EQ(q.Qualified().LastParameter(), 2.0);
}

TEST(Geom2dGcc_CurveTool, ForwardsToTheAdaptor)
{
  const Geom2dAdaptor_Curve curves[] = {line(gp_Pnt2d(0.0, 0.0), gp_Dir2d(1.0, 1.0)), circle(1.0, 2.0, 3.0),
                                        Geom2dAdaptor_Curve(bezier({{0, 0}, {1, 2}, {3, 1}}))};
  for (const Geom2dAdaptor_Curve& c : curves)
  {
    // The count is 20 whatever the curve type, while Geom2dGcc_CurveToolGeo varies it with the
    // basis curve.
    EXPECT_EQ(Geom2dGcc_CurveTool::NbSamples(c), 20);
    EXPECT_DOUBLE_EQ(Geom2dGcc_CurveTool::EpsX(c, 1e-3), c.Resolution(1e-3));
  }
  // A circle of radius 3: the angle of a chord of length 3e-3.
  EXPECT_NEAR(Geom2dGcc_CurveTool::EpsX(curves[1], 3e-3), 2.0 * std::asin(5e-4), 1e-15);
  gp_Pnt2d P;
  gp_Vec2d T, N, B;
  // T, N and B receive the first three derivatives, not unit vectors. At angle pi/2 on centre (1,
  // 2) and radius 3 they are (-3, 0), (0, -3) and (3, 0).
  Geom2dGcc_CurveTool::D3(curves[1], M_PI / 2.0, P, T, N, B);
  EXPECT_NEAR(P.Distance(gp_Pnt2d(1.0, 5.0)), 0.0, 1e-12);
  EXPECT_NEAR(T.X(), -3.0, 1e-12);
  EXPECT_NEAR(N.Y(), -3.0, 1e-12);
  EXPECT_NEAR(B.X(), 3.0, 1e-12);
}

TEST(Geom2dGcc_CurveToolGeo, SamplesTypeAndTolerance)
{
  // A cubic B-spline with 5 distinct knots (7 poles).
  TColgp_Array1OfPnt2d poles(1, 7);
  for (int i = 1; i <= 7; ++i)
    poles(i) = gp_Pnt2d(i, (i % 2) ? 0.0 : 1.0);
  TColStd_Array1OfReal    knots(1, 5);
  TColStd_Array1OfInteger mults(1, 5);
  for (int i = 1; i <= 5; ++i)
  {
    knots(i) = i - 1;
    // End multiplicity is degree + 1, so the sum 4 + 1 + 1 + 1 + 4 = 11 equals 7 poles + degree 3
    // + 1, as a non-periodic B-spline requires.
    mults(i) = (i == 1 || i == 5) ? 4 : 1;
  }
  // A linear B-spline with 2 knots: 2 x 1 is raised to 2 anyway.
  TColgp_Array1OfPnt2d    poles1(1, 2);
  TColStd_Array1OfReal    knots1(1, 2);
  TColStd_Array1OfInteger mults1(1, 2);
  poles1(1) = gp_Pnt2d(0, 0);
  poles1(2) = gp_Pnt2d(1, 1);
  knots1(1) = 0;
  knots1(2) = 1;
  mults1(1) = mults1(2) = 2;

  struct Row
  {
    Handle(Geom2d_Curve) c;
    int                  nb;
  };
  // The expected count follows the curve beneath the offset; for the cubic B-spline it is 5 knots
  // times degree 3, 15.
  const Row rows[] = {{new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 2},
                      {bezier({{0, 0}, {1, 2}, {3, 1}}), 6},
                      {new Geom2d_BSplineCurve(poles, knots, mults, 3), 15},
                      {new Geom2d_BSplineCurve(poles1, knots1, mults1, 1), 2},
                      {new Geom2d_Circle(circ(0, 0, 5)), 20}};
  for (const Row& r : rows)
  {
    const Adaptor3d_OffsetCurve o = offset(r.c, 0.5);
    EXPECT_EQ(Geom2dGcc_CurveToolGeo::NbSamples(o), r.nb);
    // Even an offset line or circle is reported as a general curve.
    EXPECT_EQ(Geom2dGcc_CurveToolGeo::TheType(o), GeomAbs_OtherCurve);
    // The tolerance comes back unchanged, with no conversion to a parameter step as in
    // Geom2dGcc_CurveTool.
    EXPECT_EQ(Geom2dGcc_CurveToolGeo::EpsX(o, 0.25), 0.25);
    EXPECT_FALSE(Geom2dGcc_CurveToolGeo::IsComposite(o));
  }
}

TEST(Geom2dGcc_CurveToolGeo, UnprovidedQueriesPrintAndReturnDefaults)
{
  Adaptor3d_OffsetCurve o = offset(new Geom2d_Circle(circ(1, 1, 5)), 1.0);
  testing::internal::CaptureStdout();
  EXPECT_EQ(Geom2dGcc_CurveToolGeo::GetIntervals(o), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Not implemented\n");

  // GoogleTest allows one stdout capture at a time, so the previous one had to be collected first.
  testing::internal::CaptureStdout();
  // Arbitrary start values that show GetInterval leaves its output arguments untouched.
  double u1 = 7.0, u2 = 8.0;
  Geom2dGcc_CurveToolGeo::GetInterval(o, 1, u1, u2);
  Geom2dGcc_CurveToolGeo::SetCurrentInterval(o, 1);
  const gp_Circ2d c = Geom2dGcc_CurveToolGeo::Circle(o);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Not implemented\nNot implemented\nNot implemented\n");
  EXPECT_EQ(u1, 7.0);
  EXPECT_EQ(u2, 8.0);
  // The result matches a default-constructed circle, not one derived from the basis radius 5.
  EXPECT_EQ(c.Radius(), gp_Circ2d().Radius());
}

TEST(Geom2dGcc_IsParallel, TypeAndDownCast)
{
  // Both are held as Standard_Transient, so the downcasts depend on the run-time type: the derived
  // object comes back as the same pointer, the base one as null.
  const Handle(Standard_Transient) par = Geom2dGcc_IsParallel::NewInstance("");
  const Handle(Standard_Transient) dom = Standard_DomainError::NewInstance("");
  EXPECT_EQ(Handle(Geom2dGcc_IsParallel)::DownCast(par).get(), par.get());
  EXPECT_TRUE(Handle(Geom2dGcc_IsParallel)::DownCast(dom).IsNull());
  EXPECT_STREQ(par->DynamicType()->Name(), "Geom2dGcc_IsParallel");
  EXPECT_TRUE(par->IsKind(STANDARD_TYPE(Standard_DomainError)));
  // Expecting the base class shows that a handler for Standard_DomainError also catches this
  // exception.
  EXPECT_THROW(Geom2dGcc_IsParallel::Raise(""), Standard_DomainError);
}
