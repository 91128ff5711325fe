/*
 * Checks the laws that carry a section along a path: the matrix M and vector V they return at a
 * parameter, their derivatives, intervals, averages, and the points they trace on a stop surface.
 * Small stub laws with known closed-form answers stand in for a real frame, location law or
 * section, so a wrong column, index or flag shows up as a plain number. The helpers build a law,
 * attach its path and read back its intervals, and the tests compare the results with values
 * worked out by hand. A path has to be attached with SetCurve before a law is evaluated, and a
 * stop surface before its 2D points are read.
 */
#include "GeomFill_TestKit.hxx"

#include <GeomAdaptor_HCurve.hxx>
#include <GeomFill_CurveAndTrihedron.hxx>
#include <GeomFill_Frenet.hxx>
#include <GeomFill_HArray1OfLocationLaw.hxx>
#include <GeomFill_LocFunction.hxx>
#include <GeomFill_LocationDraft.hxx>
#include <GeomFill_Tensor.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Geom_Plane.hxx>
#include <gp_Ax3.hxx>
#include <GeomFill_SectionLaw.hxx>
#include <GeomFill_Trihedron.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_DimensionMismatch.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_NotImplemented.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <gp_Ax2.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
using GeomFill_TestKit::bezier;

// A constant frame (X, Y, Z) whose intervals are given.
class StubFrame : public GeomFill_TrihedronLaw
{
public:
  // Consecutive bounds delimit the intervals, so n bounds describe n - 1 of them; the list must be
  // ascending and hold at least two values.
  explicit StubFrame(std::vector<double> theBounds) : myBounds(std::move(theBounds)) {}
  Handle(GeomFill_TrihedronLaw) Copy() const override { return new StubFrame(myBounds); }
  // The parameter is ignored. Since CurveAndTrihedron stores normal, binormal and tangent as
  // columns 1 to 3, this choice of axes makes its matrix the identity, and whatever a test adds
  // through SetTrsf can be read straight from M.
  Standard_Boolean D0(const double, gp_Vec& T, gp_Vec& N, gp_Vec& B) override
  {
    T = gp_Vec(0, 0, 1);
    N = gp_Vec(1, 0, 0);
    B = gp_Vec(0, 1, 0);
    return Standard_True;
  }
  // The requested continuity plays no part: {0, 0.3, 1} gives 2 intervals for any shape.
  int  NbIntervals(const GeomAbs_Shape) const override { return static_cast<int>(myBounds.size()) - 1; }
  // Writes one value more than NbIntervals reports, starting at the array's own lower bound, so
  // the caller must size the array as intervalsOf does.
  void Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape) const override
  {
    for (std::size_t i = 0; i < myBounds.size(); ++i)
      T(T.Lower() + static_cast<int>(i)) = myBounds[i];
  }
  void GetAverageLaw(gp_Vec& T, gp_Vec& N, gp_Vec& B) override { D0(0.0, T, N, B); }
  Standard_Boolean IsConstant() const override { return Standard_True; }

private:
  std::vector<double> myBounds;
};

// Copies a law's interval bounds into a vector so that tests can compare size and values.
std::vector<double> intervalsOf(const GeomFill_LocationLaw& theLaw, const GeomAbs_Shape S)
{
  // N intervals have N + 1 bounds.
  TColStd_Array1OfReal aT(1, theLaw.NbIntervals(S) + 1);
  theLaw.Intervals(aT, S);
  // The pointer pair relies on the array storing its elements contiguously; the second pointer is
  // one past the last element.
  return std::vector<double>(&aT(1), &aT(1) + aT.Length());
}

// Puts a frame law on a path. The adaptor covers the curve's whole range, so a test that wants
// less calls SetInterval afterwards.
Handle(GeomFill_CurveAndTrihedron) onPath(const Handle(Geom_Curve)& thePath, const Handle(GeomFill_TrihedronLaw)& F)
{
  Handle(GeomFill_CurveAndTrihedron) aLaw = new GeomFill_CurveAndTrihedron(F);
  aLaw->SetCurve(new GeomAdaptor_HCurve(thePath));
  return aLaw;
}

// A degree-2 B-spline over [0, 1] with a C0 knot at 1/2 (two C1 pieces).
Handle(Geom_BSplineCurve) kinkedPath()
{
  // Five poles of degree 2 need 5 + 2 + 1 = 8 knots counted with multiplicity, which is 3 + 2 + 3
  // below.
  TColgp_Array1OfPnt      aP(1, 5);
  TColStd_Array1OfReal    aK(1, 3);
  TColStd_Array1OfInteger aM(1, 3);
  const gp_Pnt            aPoles[5] = {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}, {4, 0, 0}};
  for (int i = 1; i <= 5; ++i)
    aP(i) = aPoles[i - 1];
  aK(1) = 0.0;
  aK(2) = 0.5;
  aK(3) = 1.0;
  aM(1) = 3;
  // Multiplicity 2 equals the degree, so the curve passes through the middle pole (2, 0, 0) with
  // continuity C0. The direction there jumps from (1, -1) to (1, 1), a genuine kink.
  aM(2) = 2;
  aM(3) = 3;
  return new Geom_BSplineCurve(aP, aK, aM, 2);
}

// A law with one restriction and one trace, whose D1 writes both 2D points
// and may be told to fail.
class TwoCurveLaw : public GeomFill_LocationLaw
{
public:
  // Read after the outputs have been written, so a failing call still delivers its values; the
  // LocFunction test depends on that.
  bool myFail = false;
  void SetCurve(const Handle(Adaptor3d_HCurve)& C) override { myCurve = C; }
  const Handle(Adaptor3d_HCurve)& GetCurve() const override { return myCurve; }
  void                            SetTrsf(const gp_Mat&) override {}
  // The copy starts afresh: neither the curve nor the failure flag is carried over.
  Handle(GeomFill_LocationLaw)    Copy() const override { return new TwoCurveLaw(); }
  // Forwards to the overload without 2D points and leaves the array untouched; D1 is the method
  // that fills it.
  Standard_Boolean D0(const double P, gp_Mat& M, gp_Vec& V, TColgp_Array1OfPnt2d&) override { return D0(P, M, V); }
  Standard_Boolean D0(const double P, gp_Mat& M, gp_Vec& V) override
  {
    // Only the second column depends on P, so M(2, 2) = P and the derivative matrix has a single
    // non-zero entry, at (2, 2).
    M.SetCols(gp_XYZ(1, 0, 0), gp_XYZ(0, P, 0), gp_XYZ(0, 0, 1));
    V = gp_Vec(P, 2 * P, 3 * P);
    return !myFail;
  }
  Standard_Boolean D1(const double P, gp_Mat& M, gp_Vec& V, gp_Mat& DM, gp_Vec& DV, TColgp_Array1OfPnt2d& P2d,
                      TColgp_Array1OfVec2d& DP2d) override
  {
    D0(P, M, V);
    DM.SetCols(gp_XYZ(0, 0, 0), gp_XYZ(0, 1, 0), gp_XYZ(0, 0, 0));
    DV = gp_Vec(1, 2, 3);
    // The arrays must be indexed from 1 and hold Nb2dCurves() entries, which is 2 for this law.
    for (int i = 1; i <= Nb2dCurves(); ++i)
    {
      // The second coordinate is the curve's number, so the two points differ and a swap would be
      // visible.
      P2d(i)  = gp_Pnt2d(P, i);
      DP2d(i) = gp_Vec2d(1, 0);
    }
    return !myFail;
  }
  // This restriction and the one trace below add up to the two 2D curves that Nb2dCurves()
  // reports.
  Standard_Boolean HasFirstRestriction() const override { return Standard_True; }
  int              TraceNumber() const override { return 1; }
  int              NbIntervals(const GeomAbs_Shape) const override { return 1; }
  void             Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape) const override
  {
    // Fixed indices: the array has to start at 1, unlike in StubFrame.
    T(1) = 0.0;
    T(2) = 1.0;
  }
  void   SetInterval(const double, const double) override {}
  void   GetInterval(double& F, double& L) const override { F = 0.0, L = 1.0; }
  void   GetDomain(double& F, double& L) const override { F = 0.0, L = 1.0; }
  double GetMaximalNorm() override { return 1.0; }
  void   GetAverageLaw(gp_Mat& M, gp_Vec& V) override { D0(0.5, M, V); }

private:
  Handle(Adaptor3d_HCurve) myCurve;
};

// A section with no poles and trivial answers. It leaves IsConstant, IsConicalLaw, BSplineSurface,
// CirclSection and GetMinimalWeight to the base class, so calls to them reach the defaults under
// test.
class EmptySection : public GeomFill_SectionLaw
{
public:
  Standard_Boolean D0(const double, TColgp_Array1OfPnt&, TColStd_Array1OfReal&) override { return Standard_True; }
  void SectionShape(int& NbPoles, int& NbKnots, int& Degree) const override { NbPoles = NbKnots = Degree = 0; }
  void Knots(TColStd_Array1OfReal&) const override {}
  void Mults(TColStd_Array1OfInteger&) const override {}
  Standard_Boolean IsRational() const override { return Standard_False; }
  Standard_Boolean IsUPeriodic() const override { return Standard_False; }
  Standard_Boolean IsVPeriodic() const override { return Standard_False; }
  int              NbIntervals(const GeomAbs_Shape) const override { return 1; }
  void             Intervals(TColStd_Array1OfReal&, const GeomAbs_Shape) const override {}
  void             SetInterval(const double, const double) override {}
  void             GetInterval(double&, double&) const override {}
  void             GetDomain(double&, double&) const override {}
  void   GetTolerance(const double, const double, const double, TColStd_Array1OfReal&) const override {}
  double MaximalSection() const override { return 0.0; }
};

// Runs a call and returns the text of the exception it throws. An exception of an unrelated type
// is not caught here and fails the test; a call that throws nothing yields a marker text that
// matches none of the expected messages.
template <class Exception, class Call>
std::string messageOf(Call theCall)
{
  try
  {
    theCall();
  }
  catch (const Exception& anE)
  {
    return anE.GetMessageString();
  }
  return "<no exception>";
}
} // namespace

// With the path a circle, the Frenet normal points to the centre, (-c, -s, 0), the tangent is (-s,
// c, 0), and their cross product gives the binormal (0, 0, 1).
TEST(GeomFill_CurveAndTrihedron, FrenetOnACircleGivesTheFrameAsColumns)
{
  const double aR = 2.0;
  auto         aLaw = onPath(new Geom_Circle(gp_Ax2(gp_Pnt(1, 2, 3), gp_Dir(0, 0, 1)), aR), new GeomFill_Frenet());
  const double t    = 0.8;
  gp_Mat       M, DM;
  gp_Vec       V, DV;
  ASSERT_TRUE(aLaw->D0(t, M, V));
  const double c = std::cos(t), s = std::sin(t);
  // Columns normal, binormal, tangent; V the point of the path.
  EXPECT_NEAR(M.Value(1, 1), -c, 1e-12);
  EXPECT_NEAR(M.Value(2, 1), -s, 1e-12);
  EXPECT_NEAR(M.Value(3, 2), 1.0, 1e-12);
  EXPECT_NEAR(M.Value(1, 3), -s, 1e-12);
  EXPECT_NEAR(M.Value(2, 3), c, 1e-12);
  EXPECT_NEAR(V.X(), 1 + aR * c, 1e-12);
  EXPECT_NEAR(V.Y(), 2 + aR * s, 1e-12);
  EXPECT_NEAR(V.Z(), 3.0, 1e-12);
  // D1 takes 2D arrays in its signature; nothing is read back from them here.
  TColgp_Array1OfPnt2d aP2d(1, 1);
  TColgp_Array1OfVec2d aDP2d(1, 1);
  ASSERT_TRUE(aLaw->D1(t, M, V, DM, DV, aP2d, aDP2d));
  EXPECT_NEAR(DM.Value(1, 1), s, 1e-12); // d(-cos t)
  EXPECT_NEAR(DV.Y(), aR * c, 1e-12);

  // Starts at a non-zero value so that the reset to 0 by IsRotation can be seen.
  double anError = 7.0;
  EXPECT_TRUE(aLaw->IsRotation(anError));
  EXPECT_EQ(anError, 0.0);
  EXPECT_FALSE(aLaw->IsTranslation(anError));
  gp_Pnt aCentre;
  aLaw->Rotation(aCentre);
  EXPECT_TRUE(aCentre.IsEqual(gp_Pnt(1, 2, 3), 1e-15));
  EXPECT_EQ(aLaw->GetMaximalNorm(), 1.0);

  // A straight path with a constant frame is a translation.
  auto aLine = onPath(new Geom_TrimmedCurve(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 0, 5),
                      new StubFrame({0.0, 1.0}));
  EXPECT_FALSE(aLine->IsRotation(anError));
}

TEST(GeomFill_CurveAndTrihedron, TransformationActsOnTheSectionCoordinates)
{
  // The stub frame contributes the identity, so M should equal the matrix passed to SetTrsf, or
  // stay the identity when that matrix is ignored.
  auto   aLaw = onPath(bezier({{0, 0, 0}, {1, 0, 0}}), new StubFrame({0.0, 1.0}));
  gp_Mat M;
  gp_Vec V;
  // Within 1e-14 of the identity in every entry: ignored.
  gp_Mat aNear(1.0, 1e-14, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0);
  aLaw->SetTrsf(aNear);
  aLaw->D0(0.5, M, V);
  // An exact comparison: a matrix that had been applied would leave 1e-14 here, which a tolerance
  // could hide.
  EXPECT_EQ(M.Value(1, 2), 0.0);
  // 2e-14 switches it on: column 2 becomes N*2e-14 + B.
  aLaw->SetTrsf(gp_Mat(1.0, 2e-14, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0));
  aLaw->D0(0.5, M, V);
  EXPECT_EQ(M.Value(1, 2), 2e-14);
  // A scaling matrix: columns scaled, maximal norm still 1.
  aLaw->SetTrsf(gp_Mat(2.0, 0.0, 0.0, 0.0, 3.0, 0.0, 0.0, 0.0, 1.0));
  aLaw->D0(0.5, M, V);
  EXPECT_DOUBLE_EQ(M.Value(1, 1), 2.0);
  EXPECT_DOUBLE_EQ(M.Value(2, 2), 3.0);
  EXPECT_EQ(aLaw->GetMaximalNorm(), 1.0);
  // The copy keeps the matrix.
  aLaw->Copy()->D0(0.5, M, V);
  EXPECT_DOUBLE_EQ(M.Value(2, 2), 3.0);
}

TEST(GeomFill_CurveAndTrihedron, IntervalsStayInsideThePath)
{
  // One path and one set of frame bounds, with the bounds the combined law should report.
  struct Case
  {
    const char*         name;
    Handle(Geom_Curve)  path;
    std::vector<double> frame, expected;
  };
  const Case aCases[] = {
    // A frame answering unbounded intervals (as a fixed frame does) on a
    // path of one interval: the path's own bounds.
    {"unbounded frame", bezier({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}), {-2e100, 2e100}, {0.0, 1.0}},
    // A path of one interval: the frame's finer intervals.
    {"finer frame", bezier({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}), {0.0, 0.3, 1.0}, {0.0, 0.3, 1.0}},
    // Two C1 pieces and a frame with one interval: the path's.
    {"kinked path", kinkedPath(), {-2e100, 2e100}, {0.0, 0.5, 1.0}},
    // Both cut: fused.
    {"both", kinkedPath(), {0.0, 0.25, 1.0}, {0.0, 0.25, 0.5, 1.0}},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.name);
    auto                      aLaw = onPath(aCase.path, new StubFrame(aCase.frame));
    const std::vector<double> aT   = intervalsOf(*aLaw, GeomAbs_C1);
    // The sizes must agree before the loop indexes both vectors. A failed ASSERT leaves the whole
    // test, so the remaining cases would not run.
    ASSERT_EQ(aT.size(), aCase.expected.size());
    for (std::size_t i = 0; i < aT.size(); ++i)
      EXPECT_NEAR(aT[i], aCase.expected[i], 1e-12);
  }

  // Restricted, the range follows the restriction.
  auto aLaw = onPath(kinkedPath(), new StubFrame({-2e100, 2e100}));
  // The range lies beyond the kink at 0.5, so no path break falls inside it and a single interval
  // is left, clipped to 0.6 and 0.9.
  aLaw->SetInterval(0.6, 0.9);
  const std::vector<double> aT = intervalsOf(*aLaw, GeomAbs_C1);
  ASSERT_EQ(aT.size(), 2u);
  EXPECT_DOUBLE_EQ(aT[0], 0.6);
  EXPECT_DOUBLE_EQ(aT[1], 0.9);
  double f, l;
  // The domain still ends at 1, the end of the path: SetInterval narrows the interval, not the
  // domain.
  aLaw->GetDomain(f, l);
  EXPECT_EQ(l, 1.0);
}

TEST(GeomFill_CurveAndTrihedron, AverageLawTakesTheMeanPointAndFrame)
{
  auto   aLaw = onPath(bezier({{0, 0, 0}, {4, 2, 0}}), new StubFrame({0.0, 1.0}));
  gp_Mat M;
  gp_Vec V;
  // The points have X = 0, 0.4, ... 4, whose sum is 22, and 22 / 11 = 2; Y is half of that.
  aLaw->GetAverageLaw(M, V);
  // Mean of eleven equally spaced points of the segment: its middle.
  EXPECT_NEAR(V.X(), 2.0, 1e-14);
  EXPECT_NEAR(V.Y(), 1.0, 1e-14);
  // Columns tangent, normal, binormal.
  EXPECT_EQ(M.Value(3, 1), 1.0);
  // The column order differs from D0, where the normal comes first. Here the tangent Z fills
  // column 1, the normal X column 2 and the binormal Y column 3.
  EXPECT_EQ(M.Value(1, 2), 1.0);
  EXPECT_EQ(M.Value(2, 3), 1.0);
}

TEST(GeomFill_LocFunction, EvaluatesEveryTwoDimensionalCurveOfTheLaw)
{
  // The handle keeps the concrete type so that myFail can be set later. The function evaluates
  // this same object, so the change reaches it.
  Standard_Handle<TwoCurveLaw> aLaw = new TwoCurveLaw();
  EXPECT_EQ(aLaw->Nb2dCurves(), 2);
  GeomFill_LocFunction aFunc(aLaw);
  // Three values for the vector, then three for each of the matrix's three columns.
  double               aResult[12];
  int                  anError = -1;
  aFunc.DN(0.5, 0.0, 1.0, 1, aResult[0], anError);
  EXPECT_EQ(anError, 0);
  // DV, then the columns of DM.
  const double anExpected[12] = {1, 2, 3, 0, 0, 0, 0, 1, 0, 0, 0, 0};
  // Column 2 of DM occupies entries 6 to 8, so its middle component, the 1 in (0, 1, 0), is entry
  // 7.
  for (int i = 0; i < 12; ++i)
    EXPECT_EQ(aResult[i], anExpected[i]) << i;

  aFunc.DN(0.25, 0.0, 1.0, 0, aResult[0], anError);
  EXPECT_EQ(anError, 0);
  EXPECT_EQ(aResult[1], 0.5);  // V.y
  EXPECT_EQ(aResult[7], 0.25); // M(2, 2)

  // A failed evaluation gives the code order + 1 and still copies.
  aLaw->myFail = true;
  // A value D1 never writes to this entry, so finding 1 afterwards, the X of DV, proves the copy
  // took place.
  aResult[0]   = -1.0;
  aFunc.DN(0.5, 0.0, 1.0, 1, aResult[0], anError);
  EXPECT_EQ(anError, 2);
  EXPECT_EQ(aResult[0], 1.0);
  // The failure flag is still set, and order 3 gives the code 3 + 1 = 4.
  aFunc.DN(0.5, 0.0, 1.0, 3, aResult[0], anError);
  EXPECT_EQ(anError, 4);
}

TEST(GeomFill_SweepLaws, DefaultsOfTheInterfaces)
{
  // Trihedron law: the base derivatives are not implemented.
  Standard_Handle<StubFrame> aFrame = new StubFrame({0.0, 1.0});
  // One vector serves for all the outputs, since these calls are expected to throw and its content
  // is not read.
  gp_Vec            v;
  EXPECT_EQ(messageOf<Standard_NotImplemented>([&] { aFrame->D1(0.0, v, v, v, v, v, v); }),
            " GeomFill_TrihedronLaw::D2");
  EXPECT_EQ(aFrame->ErrorStatus(), GeomFill_LawOk);
  // Pins the numeric values of the enumerators, so inserting or reordering one would be noticed.
  EXPECT_EQ(static_cast<int>(GeomFill_GuideContactFailed), 3);
  EXPECT_EQ(static_cast<int>(GeomFill_TrihedronOption9), 9);

  // Location law.
  Standard_Handle<TwoCurveLaw> aLaw = new TwoCurveLaw();
  double              anError = 7.0;
  EXPECT_FALSE(aLaw->IsTranslation(anError));
  EXPECT_FALSE(aLaw->IsRotation(anError));
  // The location law's defaults answer false and leave the error alone, whereas the section law's
  // defaults below set it to 0.
  EXPECT_EQ(anError, 7.0);
  gp_Pnt aCentre;
  EXPECT_EQ(messageOf<Standard_NotImplemented>([&] { aLaw->Rotation(aCentre); }), "GeomFill_SectionLaw::Rotation");
  gp_Mat               M;
  TColgp_Array1OfPnt2d aP2d(1, 2);
  TColgp_Array1OfVec2d aV2d(1, 2);
  EXPECT_EQ(messageOf<Standard_NotImplemented>([&] { aLaw->D2(0.0, M, v, M, v, M, v, aP2d, aV2d, aV2d); }),
            "GeomFill_LocationLaw::D2");

  // Section law.
  EmptySection aSection;
  anError = 7.0;
  EXPECT_FALSE(aSection.IsConstant(anError));
  EXPECT_EQ(anError, 0.0);
  anError = 7.0;
  EXPECT_FALSE(aSection.IsConicalLaw(anError));
  EXPECT_EQ(anError, 0.0);
  EXPECT_TRUE(aSection.BSplineSurface().IsNull());
  EXPECT_EQ(messageOf<Standard_DomainError>([&] { aSection.CirclSection(0.0); }), "GeomFill_SectionLaw::CirclSection");
  TColStd_Array1OfReal aW(1, 1);
  EXPECT_EQ(messageOf<Standard_NotImplemented>([&] { aSection.GetMinimalWeight(aW); }),
            "GeomFill_SectionLaw::GetMinimalWeight");

  // Arrays of location laws.
  Handle(GeomFill_HArray1OfLocationLaw) anArray = new GeomFill_HArray1OfLocationLaw(1, 3);
  // Init stores the same handle in all three places, so any element compares equal to aLaw.
  anArray->Init(aLaw);
  EXPECT_EQ(anArray->Value(3), aLaw);
  GeomFill_Array1OfLocationLaw aShort(1, 2);
  // Assigning three elements to an array of two must throw, not resize the target.
  EXPECT_THROW(aShort = anArray->Array1(), Standard_DimensionMismatch);
}

TEST(GeomFill_LocationDraft, MeetingPointFollowsTheTurningDraftLine)
{
  // A circle of radius 10 in z = 0, draft direction Z at 10 degrees, stop
  // plane z = 5.  The draft line leans 2 alpha from Z, outwards, so it
  // meets the plane at w = 5 / cos 20deg, at the radius R = 10 + 5 tan 20deg;
  // (u, v) = R (cos t, sin t) and its derivatives follow in closed form.
  const double                   alpha = 10.0 * M_PI / 180.0;
  Handle(GeomFill_LocationDraft) aLaw  = new GeomFill_LocationDraft(gp_Dir(0, 0, 1), alpha);
  aLaw->SetCurve(new GeomAdaptor_HCurve(new Geom_Circle(gp_Ax2(), 10.0)));
  // The plane's X direction is the global X and its origin lies on the Z axis, so its (u, v) are
  // the global x and y of the meeting point.
  aLaw->SetStopSurf(new GeomAdaptor_HSurface(new Geom_Plane(gp_Ax3(gp_Pnt(0, 0, 5), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)))));
  ASSERT_TRUE(aLaw->IsIntersec());
  ASSERT_EQ(aLaw->Nb2dCurves(), 2);
  // In numbers, R is about 11.820 and w about 5.321.
  const double R = 10.0 + 5.0 * std::tan(2 * alpha), w = 5.0 / std::cos(2 * alpha), t = 0.3;

  gp_Mat               M, DM, D2M;
  gp_Vec               V, DV, D2V;
  TColgp_Array1OfPnt2d aP(1, 2);
  TColgp_Array1OfVec2d aDP(1, 2), aD2P(1, 2);
  ASSERT_TRUE(aLaw->D2(t, M, V, DM, DV, D2M, D2V, aP, aDP, aD2P));
  EXPECT_NEAR(aP(1).X(), R * std::cos(t), 1e-7);
  EXPECT_NEAR(aP(1).Y(), R * std::sin(t), 1e-7);
  // The first 2D point lies on the stop surface. The second pairs the distance w along the draft
  // line with the path parameter t.
  EXPECT_NEAR(aP(2).X(), w, 1e-7);
  // Exact, because the parameter is passed through and not computed.
  EXPECT_EQ(aP(2).Y(), t);
  EXPECT_NEAR(aDP(1).X(), -R * std::sin(t), 1e-7);
  EXPECT_NEAR(aDP(1).Y(), R * std::cos(t), 1e-7);
  // The figure is symmetric about Z, so w is the same at every t and its derivatives vanish.
  EXPECT_NEAR(aDP(2).X(), 0.0, 1e-7);
  EXPECT_NEAR(aD2P(1).X(), -R * std::cos(t), 1e-6);
  EXPECT_NEAR(aD2P(1).Y(), -R * std::sin(t), 1e-6);
  EXPECT_NEAR(aD2P(2).X(), 0.0, 1e-6);
  ASSERT_TRUE(aLaw->D1(t, M, V, DM, DV, aP, aDP));
  EXPECT_NEAR(aDP(1).Y(), R * std::cos(t), 1e-7);

  double anError = 1.0;
  EXPECT_TRUE(aLaw->IsRotation(anError));
  EXPECT_EQ(anError, 0.0);
  gp_Pnt aCentre;
  aLaw->Rotation(aCentre);
  EXPECT_EQ(aCentre.Distance(gp_Pnt(0, 0, 0)), 0.0);
}

TEST(GeomFill_LocationDraft, EndsOfThePathAndNoStopSurface)
{
  // A straight path perpendicular to the draft direction, no draft angle,
  // a stop plane at height 2: the draft line is the direction itself.  Its
  // range starts at 7.36, where 40 x 7.36 / 40 rounds above 7.36.
  Handle(Geom_Curve)             aLine = new Geom_TrimmedCurve(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 7.36, 9.36);
  Handle(GeomFill_LocationDraft) aLaw  = new GeomFill_LocationDraft(gp_Dir(0, 0, 1), 0.0);
  aLaw->SetCurve(new GeomAdaptor_HCurve(aLine));
  gp_Mat               M, DM;
  gp_Vec               V, DV;
  TColgp_Array1OfPnt2d aP(1, 2);
  TColgp_Array1OfVec2d aDP(1, 2);
  // A marker the plane could not produce on this path, used to show that D0 leaves the points
  // alone without a stop surface.
  aP(1) = gp_Pnt2d(-1, -1);
  ASSERT_TRUE(aLaw->D0(8.0, M, V, aP));
  EXPECT_EQ(aP(1).X(), -1.0); // no stop surface: untouched
  EXPECT_FALSE(aLaw->IsIntersec());
  EXPECT_EQ(aLaw->TraceNumber(), 0);

  aLaw->SetStopSurf(new GeomAdaptor_HSurface(new Geom_Plane(gp_Ax3(gp_Pnt(0, 0, 2), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)))));
  ASSERT_TRUE(aLaw->IsIntersec());
  // Both ends of the range and an inner parameter; at an end, a rounded table parameter may fall
  // just outside the path.
  for (const double t : {7.36, 8.1, 9.36})
  {
    SCOPED_TRACE(t);
    ASSERT_TRUE(aLaw->D1(t, M, V, DM, DV, aP, aDP));
    EXPECT_NEAR(aP(2).X(), 2.0, 1e-9);
    // The path runs along X from the origin and the draft line is vertical, so the meeting point
    // has u = t.
    EXPECT_NEAR(aP(1).X(), t, 1e-9);
    EXPECT_NEAR(aDP(2).X(), 0.0, 1e-9);
    EXPECT_EQ(aDP(2).Y(), 1.0);
    ASSERT_TRUE(aLaw->D0(t, M, V, aP));
    EXPECT_NEAR(aP(1).X(), t, 1e-9);
  }
  double anError = 0.0;
  EXPECT_TRUE(aLaw->IsTranslation(anError));

  // The copy covers the whole path even after a restriction.
  aLaw->SetInterval(8.0, 9.0);
  double f, l;
  aLaw->Copy()->GetInterval(f, l);
  // 7.36 is the start of the path; a copy that kept the restriction would give 8.
  EXPECT_EQ(f, 7.36);
}

TEST(GeomFill_Tensor, LayoutAndContraction)
{
  GeomFill_Tensor aT(3, 3, 3);
  aT.Init(0.0);
  // The last index runs fastest: (1, 2, 3) lies at 0 x 9 + 1 x 3 + 3 = 6, and (1, 3, 0) at 0 x 9 +
  // 2 x 3 + 0 = 6.
  aT.ChangeValue(1, 2, 3) = 5.0;
  EXPECT_EQ(aT.Value(1, 3, 0), 5.0); // the same entry, 6
  // The decimal digits of an entry spell its indices, so a misplaced one can be recognised from
  // its value.
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      for (int k = 1; k <= 3; ++k)
        aT(i, j, k) = 100 * i + 10 * j + k;
  math_Vector aRight(1, 3, 0.0);
  aRight(1) = 1.0;
  math_Matrix aProduct(1, 3, 1, 3);
  aT.Multiply(aRight, aProduct);
  // Multiply sums over the third index. With the vector (1, 0, 0) the product at (2, 3) is entry
  // (2, 3, 1), that is 231.
  EXPECT_EQ(aProduct(2, 3), 231.0);
  aRight(2) = 2.0;
  aT.Multiply(aRight, aProduct);
  // The vector is now (1, 2, 0), giving 311 + 624 = 935. The matrix is reused without clearing, so
  // the result must be overwritten and not added to the earlier 311.
  EXPECT_EQ(aProduct(3, 1), 311.0 + 2 * 312.0);
}
