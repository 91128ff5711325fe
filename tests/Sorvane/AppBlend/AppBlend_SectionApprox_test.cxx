// The section-family approximation on a family of closed form: rational
// quarter circles of radius r(v) = 1 + v^2/4 at height v, with one 2D pole
// (v, 2v) per section.  The weighted poles are quadratic in v, so every fit
// of degree 2 or more reproduces the surface of revolution exactly.
#include <AppBlend_SectionApprox.hxx>

#include <Geom_BSplineCurve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_Transient.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
class Line : public Standard_Transient
{
public:
  explicit Line(int theN) : myN(theN) {}
  int NbPoints() const { return myN; }
  int Point(int i) const { return i; }

private:
  int myN;
};

class Family
{
public:
  Family(int theN, double theStep, bool theWithDerivatives, bool theWith2d = true)
      : myN(theN), myStep(theStep), myD(theWithDerivatives), my2d(theWith2d)
  {
  }

  static double radius(double v) { return 1 + v * v / 4; }

  void GetShape(int& NbPoles, int& NbKnots, int& Degree, int& NbPoles2d) const
  {
    NbPoles   = 3;
    NbKnots   = 2;
    Degree    = 2;
    NbPoles2d = my2d ? 1 : 0;
  }
  void Knots(TColStd_Array1OfReal& K) const
  {
    K(1) = 0;
    K(2) = 1;
  }
  void Mults(TColStd_Array1OfInteger& M) const { M(1) = M(2) = 3; }
  double Parameter(int P) const { return (P - 1) * myStep; }

  void Section(int P, TColgp_Array1OfPnt& Poles, TColgp_Array1OfPnt2d& Poles2d, TColStd_Array1OfReal& W) const
  {
    ++calls;
    const double v = Parameter(P), r = radius(v);
    Poles(1).SetCoord(r, 0, v);
    Poles(2).SetCoord(r, r, v);
    Poles(3).SetCoord(0, r, v);
    W(1) = W(3) = 1;
    W(2)        = std::sqrt(0.5);
    if (my2d)
      Poles2d(1).SetCoord(v, 2 * v);
  }
  bool Section(int P, TColgp_Array1OfPnt& Poles, TColgp_Array1OfVec& DPoles, TColgp_Array1OfPnt2d& Poles2d,
               TColgp_Array1OfVec2d& DPoles2d, TColStd_Array1OfReal& W, TColStd_Array1OfReal& DW) const
  {
    Section(P, Poles, Poles2d, W);
    if (!myD)
      return false;
    const double v = Parameter(P), dr = v / 2;
    DPoles(1).SetCoord(dr, 0, 1);
    DPoles(2).SetCoord(dr, dr, 1);
    DPoles(3).SetCoord(0, dr, 1);
    DW.Init(0);
    if (my2d)
      DPoles2d(1).SetCoord(1, 2);
    return true;
  }

  mutable int calls = 0;

private:
  int    myN;
  double myStep;
  bool   myD, my2d;
};

typedef Standard_Handle<Line> Handle_Line;
using Approx = AppBlend_SectionApprox<Family, Line>;

Handle(Geom_BSplineSurface) surfaceOf(const Approx& A)
{
  return new Geom_BSplineSurface(A.SurfPoles(), A.SurfWeights(), A.SurfUKnots(), A.SurfVKnots(), A.SurfUMults(),
                                 A.SurfVMults(), A.UDegree(), A.VDegree());
}

// The surface is the surface of revolution r(v) at height v over [0, last]
// (only along its two end sections when EndsOnly).
void expectExact(const Approx& A, double last, double tol, bool EndsOnly = false)
{
  ASSERT_TRUE(A.IsDone());
  Handle(Geom_BSplineSurface) S = surfaceOf(A);
  double                      u1, u2, v1, v2;
  S->Bounds(u1, u2, v1, v2);
  EXPECT_NEAR(v1, 0.0, 1e-12);
  EXPECT_NEAR(v2, last, 1e-12);
  const std::vector<double> vs = EndsOnly ? std::vector<double>{0.0, last}
                                          : std::vector<double>{0.0, 0.37 * last, 0.5 * last, last};
  for (double v : vs)
    for (double u : {0.0, 0.3, 0.5, 1.0})
    {
      const gp_Pnt P = S->Value(u, v);
      EXPECT_NEAR(std::hypot(P.X(), P.Y()), Family::radius(v), tol) << u << " " << v;
      EXPECT_NEAR(P.Z(), v, tol);
    }
  if (A.NbCurves2d() == 1 && !EndsOnly)
  {
    Handle(Geom2d_BSplineCurve) C =
        new Geom2d_BSplineCurve(A.Curve2dPoles(1), A.Curves2dKnots(), A.Curves2dMults(), A.Curves2dDegree());
    for (double v : {0.1 * last, 0.8 * last})
    {
      EXPECT_NEAR(C->Value(v).X(), v, tol);
      EXPECT_NEAR(C->Value(v).Y(), 2 * v, tol);
    }
  }
}
} // namespace

TEST(AppBlend_SectionApprox, EveryRunReproducesARationalFamily)
{
  struct Case
  {
    const char* name;
    int         run; // 0 Bezier pieces, 1 B-spline, 2 segments of 4
    bool        derivatives;
  };
  const Case cases[] = {{"bezier", 0, true}, {"bezier", 0, false}, {"bspline", 1, false},
                        {"segments", 2, true}, {"segments", 2, false}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    Family           F(9, 0.5, c.derivatives);
    Handle(Line)     L = new Line(9);
    Approx           A(2, 6, 1e-7, 1e-7, 0, true);
    if (c.run == 0)
      A.Perform(L, F, false);
    else if (c.run == 1)
      A.Perform(L, F, true);
    else
      A.Perform(L, F, 4);
    // Tangents given at the ends are matched in direction only (their
    // length is the engines' estimate), so the fit then is exact at the
    // end sections alone.
    expectExact(A, 4.0, 1e-6, c.derivatives);
    EXPECT_EQ(A.UDegree(), 2);
    double t3, t2;
    A.TolReached(t3, t2);
    if (!c.derivatives)
    {
      EXPECT_LT(t3, 1e-6);
    }
    EXPECT_EQ(A.TolCurveOnSurf(7), t3);
    EXPECT_TRUE(A.SurfWeights()(2, 1) < 0.71 && A.SurfWeights()(2, 1) > 0.70);
    int d, np, nk;
    A.Curves2dShape(d, np, nk);
    EXPECT_EQ(d, A.VDegree());
    EXPECT_EQ(np, A.SurfPoles().RowLength());
    EXPECT_EQ(nk, A.SurfVKnots().Length());
  }
}

TEST(AppBlend_SectionApprox, SmoothingFollowsTheFamily)
{
  Family       F(9, 0.5, false);
  Handle(Line) L = new Line(9);
  Approx       A(2, 8, 1e-6, 1e-6, 2, true);
  try
  {
    A.PerformSmoothing(L, F);
  }
  catch (const Standard_Failure& e)
  {
    FAIL() << e.DynamicType()->Name() << " " << e.GetMessageString();
  }
  ASSERT_TRUE(A.IsDone());
  Handle(Geom_BSplineSurface) S = surfaceOf(A);
  double                      t3, t2;
  A.TolReached(t3, t2);
  EXPECT_EQ(t2, 0.0);
  // On the sections, through the smoothing's own parameters: compare the
  // surface's first and last rows with the end sections.
  double u1, u2, v1, v2;
  S->Bounds(u1, u2, v1, v2);
  for (double u : {0.0, 0.5, 1.0})
  {
    EXPECT_NEAR(S->Value(u, v1).Z(), 0.0, 1e-5);
    EXPECT_NEAR(S->Value(u, v2).Z(), 4.0, 1e-5);
    EXPECT_NEAR(std::hypot(S->Value(u, v2).X(), S->Value(u, v2).Y()), Family::radius(4.0), 1e-5);
  }
  A.SetContinuity(GeomAbs_G1);
  EXPECT_THROW(A.PerformSmoothing(L, F), Standard_ConstructionError);
  EXPECT_FALSE(A.IsDone());
}

TEST(AppBlend_SectionApprox, ATwoSectionRunLeavesTheDegreesForTheNext)
{
  Approx A(2, 6, 1e-6, 1e-6, 0, true);
  {
    Family F(2, 4.0, false);
    A.Perform(Handle(Line)(new Line(2)), F, true);
  }
  ASSERT_TRUE(A.IsDone());
  EXPECT_EQ(A.VDegree(), 1);
  Family F(3, 2.0, false);
  A.Perform(Handle(Line)(new Line(3)), F, true);
  EXPECT_EQ(A.VDegree(), 2);
  expectExact(A, 4.0, 1e-9);
}

TEST(AppBlend_SectionApprox, SegmentsShareTheirEndSections)
{
  // With known parameters and one piece per segment the V knots are the
  // parameters of section 1 and of the last section of every segment.
  struct Case
  {
    int              n, maxSections;
    std::vector<int> ends;
  };
  const Case cases[] = {{20, 30, {1, 20}}, {31, 30, {1, 31}}, {45, 30, {1, 24, 45}}, {75, 30, {1, 26, 51, 75}}};
  for (const Case& c : cases)
  {
    Family       F(c.n, 0.1, true, false);
    Handle(Line) L = new Line(c.n);
    Approx       A(2, 8, 1e-6, 1e-6, 0, true);
    A.Perform(L, F, c.maxSections);
    ASSERT_TRUE(A.IsDone()) << c.n;
    const TColStd_Array1OfReal& K = A.SurfVKnots();
    ASSERT_EQ(K.Length(), int(c.ends.size())) << c.n;
    for (int i = 0; i < K.Length(); ++i)
      EXPECT_NEAR(K(K.Lower() + i), F.Parameter(c.ends[i]), 1e-12) << c.n << " knot " << i;
    expectExact(A, F.Parameter(c.n), 1e-6);
    double t3, t2;
    A.TolReached(t3, t2);
    EXPECT_EQ(t2, 0.0);
    EXPECT_EQ(A.NbCurves2d(), 0);
    int d, np, nk;
    EXPECT_THROW(A.Curves2dShape(d, np, nk), Standard_DomainError);
    EXPECT_THROW(A.Curve2dPoles(1), Standard_DomainError);
  }
}

TEST(AppBlend_SectionApprox, RefusalsAndNotDoneStates)
{
  Family       F(5, 1.0, true);
  Handle(Line) L = new Line(5);
  Approx       A(2, 6, 1e-6, 1e-6, 0, true);
  int          i1, i2, i3, i4, i5, i6;
  EXPECT_THROW(A.SurfShape(i1, i2, i3, i4, i5, i6), StdFail_NotDone);
  A.Perform(Handle(Line)(), F, true);
  EXPECT_FALSE(A.IsDone());
  EXPECT_EQ(F.calls, 0);

  // Fewer than two sections a segment is refused before any section is read.
  for (int m : {-1, 0, 1})
  {
    EXPECT_THROW(A.Perform(L, F, m), Standard_DomainError) << m;
    EXPECT_FALSE(A.IsDone());
  }
  EXPECT_EQ(F.calls, 0);

  A.SetCriteriumWeight(0.0, 0.5, 0.5);
  EXPECT_THROW(A.SetCriteriumWeight(-1, 0.5, 0.5), Standard_DomainError);
  double w1, w2, w3;
  A.CriteriumWeight(w1, w2, w3);
  EXPECT_EQ(w1, 0.0);
  EXPECT_EQ(w2, 0.5);
  A.Init(2, 6, 1e-6, 1e-6, 0, true);
  A.CriteriumWeight(w1, w2, w3);
  EXPECT_EQ(w1, 0.4);
  EXPECT_EQ(A.Continuity(), GeomAbs_C2);

  // With the flag of approximation without tangents both ends only pass:
  // two sections then give degree 1.
  AppBlend_SetContextApproxWithNoTgt(Standard_True);
  Family F2(2, 4.0, true);
  A.Perform(Handle(Line)(new Line(2)), F2, false);
  AppBlend_SetContextApproxWithNoTgt(Standard_False);
  ASSERT_TRUE(A.IsDone());
  EXPECT_EQ(A.VDegree(), 1);
}
