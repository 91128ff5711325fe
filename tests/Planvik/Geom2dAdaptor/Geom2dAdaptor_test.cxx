// The 2D curve adaptor: kinds, ranges and their errors, intervals of a
// continuity on B-splines with repeated knots (also periodic and offset),
// trimming that keeps the parameterisation, resolution, and the curve
// rebuilt from an adaptor.
#include <Geom2dAdaptor.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Hyperbola.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_Parabola.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_NullObject.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace
{
// Copies a 0-based vector into a 1-based array of the same length, so theV[0] lands in aA(1). The
// element type is deduced, which lets the same helper serve poles, knots and multiplicities; a
// knot list must therefore be written as a vector of double and a multiplicity list as a vector of
// int.
template <class T>
TCollection_Array1<T> array(const std::vector<T>& theV)
{
  TCollection_Array1<T> aA(1, static_cast<Standard_Integer>(theV.size()));
  for (std::size_t i = 0; i < theV.size(); ++i)
    aA(static_cast<Standard_Integer>(i) + 1) = theV[i];
  return aA;
}

// The abscissa of pole i is i itself, so no two poles coincide, and the sine plus the quadratic
// term keep the polygon from being straight.
std::vector<gp_Pnt2d> polesOf(const int theNb)
{
  std::vector<gp_Pnt2d> aP;
  for (int i = 0; i < theNb; ++i)
    aP.emplace_back(i, std::sin(1.3 * i) + 0.1 * i * i);
  return aP;
}

// A cubic on knots 0 .. 5 with multiplicities 4, 1, 2, 3, 1, 4: C2 at 1
// and 4, C1 at 2, C0 at 3.
Handle(Geom2d_BSplineCurve) repeatedKnots()
{
  // The multiplicities add up to 15, which for a clamped cubic must equal poles + degree + 1,
  // hence 11 poles. Across a knot of multiplicity m the curve is C(3 - m), so the double knot at 2
  // gives C1 and the triple knot at 3 gives C0.
  return new Geom2d_BSplineCurve(array(polesOf(11)), array(std::vector<double>{0, 1, 2, 3, 4, 5}),
                                 array(std::vector<int>{4, 1, 2, 3, 1, 4}), 3);
}

// Returns the bounds of the intervals on which theC has continuity S, both ends of the range
// included. n intervals have n + 1 bounds, so NbIntervals must be asked with the same S first to
// size the array that Intervals fills. Taking the base class by reference sends both calls through
// the virtual interface.
std::vector<double> intervals(const Adaptor2d_Curve2d& theC, const GeomAbs_Shape S)
{
  const int            aNb = theC.NbIntervals(S);
  TColStd_Array1OfReal aT(1, aNb + 1);
  theC.Intervals(aT, S);
  return std::vector<double>(aT.begin(), aT.end());
}

// An adaptor of the system's kind: a curve given by functions only.
class FunctionCurve : public Adaptor2d_Curve2d
{
public:
  Standard_Real FirstParameter() const override { return 0.0; }
  Standard_Real LastParameter() const override { return 1.0; }
  // Traces the parabola y = x^2 over 0 .. 1. There is no Geom2d curve behind it, which is what the
  // conversion and run-time type tests need.
  void          D0(const Standard_Real U, gp_Pnt2d& P) const override { P.SetCoord(U, U * U); }
};
} // namespace

TEST(Geom2dAdaptor_Curve, IntervalsOfAContinuityOnRepeatedKnots)
{
  const Geom2dAdaptor_Curve aC(repeatedKnots());
  EXPECT_EQ(aC.Continuity(), GeomAbs_C0);
  // A knot splits the range when degree minus multiplicity is below the order asked for. For C1
  // only the triple knot at 3 does (3 - 3 = 0); for C2 the double knot at 2 joins it (3 - 2 = 1);
  // from C3 on even the simple knots at 1 and 4 do (3 - 1 = 2).
  EXPECT_EQ(intervals(aC, GeomAbs_C0), (std::vector<double>{0, 5}));
  EXPECT_EQ(intervals(aC, GeomAbs_C1), (std::vector<double>{0, 3, 5}));
  EXPECT_EQ(intervals(aC, GeomAbs_G1), (std::vector<double>{0, 3, 5}));
  EXPECT_EQ(intervals(aC, GeomAbs_C2), (std::vector<double>{0, 2, 3, 5}));
  EXPECT_EQ(intervals(aC, GeomAbs_C3), (std::vector<double>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(intervals(aC, GeomAbs_CN), (std::vector<double>{0, 1, 2, 3, 4, 5}));

  // A restricted range counts only the knots strictly inside it, and its
  // continuity is the one over it.
  const Geom2dAdaptor_Curve aR(repeatedKnots(), 0.5, 2.0);
  // The double knot at 2 is the end of this range and not inside it, so only the simple knot at 1
  // counts and the answer is C2, against C0 for the whole curve.
  EXPECT_EQ(aR.Continuity(), GeomAbs_C2);
  EXPECT_EQ(intervals(aR, GeomAbs_C2), (std::vector<double>{0.5, 2.0}));
  EXPECT_EQ(intervals(aR, GeomAbs_CN), (std::vector<double>{0.5, 1.0, 2.0}));
  // The same through a trimmed curve.
  const Geom2dAdaptor_Curve aT(new Geom2d_TrimmedCurve(repeatedKnots(), 1.5, 4.5));
  EXPECT_EQ(aT.GetType(), GeomAbs_BSplineCurve);
  // Knots 2, 3 and 4 lie inside 1.5 .. 4.5, but the one at 4 is simple and already C2, so it does
  // not split the range.
  EXPECT_EQ(intervals(aT, GeomAbs_C2), (std::vector<double>{1.5, 2, 3, 4.5}));
}

TEST(Geom2dAdaptor_Curve, IntervalsOfPeriodicAndOffsetCurves)
{
  // A periodic cubic on 0 .. 5 with a double knot at 2, over two periods.
  Handle(Geom2d_BSplineCurve) aP =
    new Geom2d_BSplineCurve(array(polesOf(6)), array(std::vector<double>{0, 1, 2, 3, 4, 5}),
                            array(std::vector<int>{1, 1, 2, 1, 1, 1}), 3, Standard_True);
  const Geom2dAdaptor_Curve aC(aP, -1.0, 9.0);
  EXPECT_EQ(intervals(aC, GeomAbs_C1), (std::vector<double>{-1.0, 9.0}));
  // The double knot at 2 recurs at 2 + 5 = 7; its image at 2 - 5 = -3 falls before the range.
  EXPECT_EQ(intervals(aC, GeomAbs_C2), (std::vector<double>{-1.0, 2.0, 7.0, 9.0}));
  // Knots 0 .. 8 inside the range.
  EXPECT_EQ(aC.NbIntervals(GeomAbs_CN), 10);
  EXPECT_EQ(intervals(aC, GeomAbs_CN).front(), -1.0);
  EXPECT_EQ(intervals(aC, GeomAbs_CN)[1], 0.0);
  EXPECT_EQ(intervals(aC, GeomAbs_CN).back(), 9.0);

  // An offset needs one order more of its basis.
  const Geom2dAdaptor_Curve aO(new Geom2d_OffsetCurve(repeatedKnots(), 0.1));
  EXPECT_EQ(aO.GetType(), GeomAbs_OtherCurve);
  // An offset point depends on the first derivative of the basis, so a C0 offset takes a C1 basis
  // and splits at 3, while a C1 offset takes a C2 basis and splits at 2 as well.
  EXPECT_EQ(intervals(aO, GeomAbs_C0), (std::vector<double>{0, 3, 5}));
  EXPECT_EQ(intervals(aO, GeomAbs_C1), (std::vector<double>{0, 2, 3, 5}));
  // Its continuity is one order below that of the basis over the range.
  EXPECT_EQ(aO.Continuity(), GeomAbs_C0);
  // No knot lies in 0.2 .. 0.8, so the basis is a single polynomial there. The range 0.5 .. 1.5
  // crosses the simple knot at 1, where the basis is C2 and the offset therefore C1.
  EXPECT_EQ(Geom2dAdaptor_Curve(aO.Curve(), 0.2, 0.8).Continuity(), GeomAbs_CN);
  EXPECT_EQ(Geom2dAdaptor_Curve(aO.Curve(), 0.5, 1.5).Continuity(), GeomAbs_C1);
  // A periodic curve over an infinite range: its knots are not listed.
  const Geom2dAdaptor_Curve anInf(aP, -Precision::Infinite(), Precision::Infinite());
  // The double knot breaks C2 once in every period, so an infinite range has no finite list of
  // bounds; the expected answer is one interval.
  EXPECT_EQ(anInf.NbIntervals(GeomAbs_C2), 1);
  // Elementary curves have one interval.
  const Geom2dAdaptor_Curve aL(new Geom2d_Line(gp_Pnt2d(), gp_Dir2d(1, 0)), -3.0, 4.0);
  EXPECT_EQ(intervals(aL, GeomAbs_CN), (std::vector<double>{-3.0, 4.0}));
}

TEST(Geom2dAdaptor_Curve, KindsAndElementaryForms)
{
  // The frame is moved, turned to the Y axis and left-handed, so a form that lost its position,
  // direction or sense on the way through the adaptor would differ from the curve. The sense is
  // read back through IsDirect() below.
  const gp_Ax22d aA(gp_Pnt2d(1.0, 2.0), gp_Dir2d(0.0, 1.0), Standard_False);
  struct Kind
  {
    Handle(Geom2d_Curve) curve;
    GeomAbs_CurveType    type;
  };
  Handle(Geom2d_Circle)       aCircle = new Geom2d_Circle(aA, 2.0);
  Handle(Geom2d_BezierCurve)  aBezier = new Geom2d_BezierCurve(array(polesOf(4)));
  // The order matters: the checks after the loop pick the line, ellipse, hyperbola and parabola by
  // index 0, 2, 3 and 4. New kinds belong at the end.
  const std::vector<Kind> aKinds = {
    {new Geom2d_Line(aA.XAxis()), GeomAbs_Line},
    {aCircle, GeomAbs_Circle},
    {new Geom2d_Ellipse(aA, 3.0, 1.0), GeomAbs_Ellipse},
    {new Geom2d_Hyperbola(aA, 1.0, 3.0), GeomAbs_Hyperbola},
    {new Geom2d_Parabola(aA, 0.5), GeomAbs_Parabola},
    {aBezier, GeomAbs_BezierCurve},
    {repeatedKnots(), GeomAbs_BSplineCurve},
    {new Geom2d_TrimmedCurve(aCircle, 1.0, 2.0), GeomAbs_Circle},
    {new Geom2d_OffsetCurve(aCircle, 1.0), GeomAbs_OtherCurve},
  };
  for (const Kind& k : aKinds)
  {
    const Geom2dAdaptor_Curve aC(k.curve);
    EXPECT_EQ(aC.GetType(), k.type);
    // Handles compare by identity, so Curve() must return the very object passed in. For the
    // trimmed circle that is the trimmed curve, although GetType() looks through it and reports a
    // circle.
    EXPECT_EQ(aC.Curve(), k.curve);
    EXPECT_EQ(aC.FirstParameter(), k.curve->FirstParameter());
    EXPECT_EQ(aC.LastParameter(), k.curve->LastParameter());
    EXPECT_LE(aC.Value(0.4).Distance(k.curve->Value(0.4)), 1e-14); // rounding of the adaptor's span cache
    // The accessor of the matching kind is valid, so only the other kinds are expected to throw.
    if (k.type != GeomAbs_Line)
    {
      EXPECT_THROW(aC.Line(), Standard_NoSuchObject);
    }
    if (k.type != GeomAbs_BSplineCurve)
    {
      EXPECT_THROW(aC.BSpline(), Standard_NoSuchObject);
    }
  }
  // The elementary forms are those of the curves, also through a trimmed
  // curve; the pole-based curves are given as they are.
  const Geom2dAdaptor_Curve aT(new Geom2d_TrimmedCurve(aCircle, 1.0, 2.0));
  EXPECT_DOUBLE_EQ(aT.Circle().Radius(), 2.0);
  EXPECT_FALSE(aT.Circle().IsDirect());
  EXPECT_EQ(aT.FirstParameter(), 1.0);
  EXPECT_EQ(Geom2dAdaptor_Curve(aBezier).Bezier(), aBezier);
  EXPECT_EQ(Geom2dAdaptor_Curve(aBezier).NbPoles(), 4);
  const Geom2dAdaptor_Curve aBS(repeatedKnots());
  EXPECT_EQ(aBS.Degree(), 3);
  EXPECT_EQ(aBS.NbKnots(), 6);
  EXPECT_FALSE(aBS.IsRational());
  EXPECT_DOUBLE_EQ(Geom2dAdaptor_Curve(aKinds[2].curve).Ellipse().MinorRadius(), 1.0);
  EXPECT_DOUBLE_EQ(Geom2dAdaptor_Curve(aKinds[4].curve).Parabola().Focal(), 0.5);
  EXPECT_DOUBLE_EQ(Geom2dAdaptor_Curve(aKinds[3].curve).Hyperbola().MinorRadius(), 3.0);

  // Periodicity follows the curve.
  const Geom2dAdaptor_Curve aCC(aCircle, 0.0, 1.0);
  // Periodicity is asked of the underlying curve, closure of the range: over 0 .. 1 the circle
  // still has its period of 2 pi, but its ends do not meet.
  EXPECT_TRUE(aCC.IsPeriodic());
  EXPECT_DOUBLE_EQ(aCC.Period(), 2.0 * M_PI);
  EXPECT_FALSE(aCC.IsClosed());
  EXPECT_TRUE(Geom2dAdaptor_Curve(aCircle).IsClosed());
  const Geom2dAdaptor_Curve aLine(aKinds[0].curve);
  EXPECT_FALSE(aLine.IsPeriodic());
  EXPECT_FALSE(aLine.IsClosed());
  EXPECT_THROW(aLine.Period(), Standard_NoSuchObject);
  EXPECT_EQ(aLine.FirstParameter(), -Precision::Infinite());
}

TEST(Geom2dAdaptor_Curve, LoadErrorsAndTheEmptyAdaptor)
{
  Geom2dAdaptor_Curve aC;
  EXPECT_EQ(aC.GetType(), GeomAbs_OtherCurve);
  EXPECT_TRUE(aC.Curve().IsNull());
  EXPECT_THROW(aC.Value(0.0), Standard_NullObject);
  // Written as try and catch because the message is checked too, which EXPECT_THROW does not do.
  // ADD_FAILURE is reached only if Load returns normally.
  try
  {
    aC.Load(Handle(Geom2d_Curve)(), 0.0, 1.0);
    ADD_FAILURE() << "a null curve was loaded";
  }
  catch (const Standard_NullObject& theE)
  {
    ASSERT_NE(theE.GetMessageString(), nullptr);
    EXPECT_STREQ(theE.GetMessageString(), "");
  }
  Handle(Geom2d_Curve) aL = new Geom2d_Line(gp_Pnt2d(), gp_Dir2d(1.0, 0.0));
  try
  {
    aC.Load(aL, 1.0, 0.0);
    ADD_FAILURE() << "a reversed range was loaded";
  }
  catch (const Standard_ConstructionError& theE)
  {
    ASSERT_NE(theE.GetMessageString(), nullptr);
    EXPECT_STREQ(theE.GetMessageString(), "");
  }
  // Equal bounds are accepted; only a first bound above the last is refused. The same adaptor is
  // loaded here after two refused loads, so a failure must leave it usable.
  EXPECT_NO_THROW(aC.Load(aL, 2.0, 2.0));
  EXPECT_EQ(aC.FirstParameter(), 2.0);
  EXPECT_EQ(aC.LastParameter(), 2.0);
  EXPECT_EQ(aC.GetType(), GeomAbs_Line);
}

TEST(Geom2dAdaptor_Curve, TrimKeepsTheParameterisation)
{
  Handle(Geom2d_Curve) aE = new Geom2d_Ellipse(gp_Ax22d(gp_Pnt2d(), gp_Dir2d(1.0, 1.0)), 3.0, 2.0);
  const Geom2dAdaptor_Curve aC(aE, 1.0, 5.0);
  Handle(Adaptor2d_HCurve2d) aH = aC.Trim(2.0, 3.0, 1e-9);
  EXPECT_EQ(aH->FirstParameter(), 2.0);
  EXPECT_EQ(aH->LastParameter(), 3.0);
  EXPECT_EQ(aH->GetType(), GeomAbs_Ellipse);
  // The distance is compared with exactly zero: trimming changes the bounds and not the
  // parameters, so both sides evaluate the same ellipse at the same u.
  for (const double u : {2.0, 2.3, 3.0})
    EXPECT_EQ(aH->Value(u).Distance(aE->Value(u)), 0.0);
  // The caller's adaptor is unchanged; trimming again works on the new one,
  // also beyond the old bounds.
  EXPECT_EQ(aC.FirstParameter(), 1.0);
  // aH covers 2 .. 3 and aC covers 1 .. 5, yet 0.5 .. 6 is granted, because the trimmed adaptor
  // still refers to the full ellipse. The parameter 5.5 lies outside both earlier ranges.
  Handle(Adaptor2d_HCurve2d) aH2 = aH->Trim(0.5, 6.0, 1e-9);
  EXPECT_EQ(aH2->FirstParameter(), 0.5);
  EXPECT_EQ(aH2->Value(5.5).Distance(aE->Value(5.5)), 0.0);
  // The handle adaptor gives back its Geom2dAdaptor_Curve and curve.
  Handle(Geom2dAdaptor_HCurve) aG = Handle(Geom2dAdaptor_HCurve)::DownCast(aH);
  ASSERT_FALSE(aG.IsNull());
  const Geom2dAdaptor_Curve* aGC = dynamic_cast<const Geom2dAdaptor_Curve*>(&aG->Curve2d());
  ASSERT_NE(aGC, nullptr);
  EXPECT_EQ(aGC->Curve(), aE);
  EXPECT_TRUE(aG->IsKind(STANDARD_TYPE(Adaptor2d_HCurve2d)));
  EXPECT_TRUE(aG->DynamicType()->SubType(STANDARD_TYPE(MMgt_TShared)));
  // A copy refers to the same curve object, with the same range and kind.
  const Geom2dAdaptor_Curve aCopy(aC);
  EXPECT_EQ(aCopy.Curve(), aE);
  EXPECT_EQ(aCopy.LastParameter(), 5.0);
  EXPECT_EQ(aCopy.GetType(), GeomAbs_Ellipse);
  // The handle adaptor built from a curve runs over its whole range and
  // forwards the B-spline.
  Handle(Geom2dAdaptor_HCurve) aHB = new Geom2dAdaptor_HCurve(Handle(Geom2d_Curve)(repeatedKnots()));
  EXPECT_EQ(aHB->LastParameter(), 5.0);
  EXPECT_EQ(aHB->BSpline()->NbKnots(), 6);
}

// Resolution(r) must return a parameter step that moves the point by at most r, wherever on the
// curve it is taken. On the circle of radius 5, for example, a step of 2e-4 covers an arc of 1e-3.
TEST(Geom2dAdaptor_Curve, ResolutionBoundsTheStep)
{
  const std::vector<Handle(Geom2d_Curve)> aCurves = {
    new Geom2d_Line(gp_Pnt2d(), gp_Dir2d(1.0, 2.0)),
    new Geom2d_Circle(gp_Ax22d(), 5.0),
    new Geom2d_Ellipse(gp_Ax22d(), 5.0, 1.0),
    new Geom2d_BezierCurve(array(polesOf(5))),
    repeatedKnots(),
    new Geom2d_OffsetCurve(new Geom2d_Circle(gp_Ax22d(), 5.0), 1.0),
    new Geom2d_TrimmedCurve(new Geom2d_Parabola(gp_Ax22d(), 0.5), -2.0, 2.0),
  };
  for (const Handle(Geom2d_Curve)& c : aCurves)
  {
    // The line is unbounded, so ranges are cut to -3 .. 3 to give finite samples; curves with a
    // shorter range keep their own ends.
    const double aF = std::max(c->FirstParameter(), -3.0), aL = std::min(c->LastParameter(), 3.0);
    const Geom2dAdaptor_Curve aC(c, aF, aL);
    const double aR = aC.Resolution(1e-3);
    EXPECT_GT(aR, 0.0);
    for (int i = 0; i <= 50; ++i)
    {
      // The samples stop at aL - aR, so that u + aR never passes the end of the range: at i = 50
      // it reaches aL.
      const double u = aF + (aL - aF - aR) * i / 50.0;
      EXPECT_LE(aC.Value(u).Distance(aC.Value(u + aR)), 1e-3 * (1.0 + 1e-9)) << c->DynamicType()->Name();
    }
  }
}

TEST(Geom2dAdaptor, MakeCurveFollowsTheAdaptor)
{
  Handle(Geom2d_Circle) aCircle = new Geom2d_Circle(gp_Ax22d(gp_Pnt2d(1.0, 0.0), gp_Dir2d(1.0, 0.0)), 2.0);
  // Covers whole and restricted ranges, bounded and unbounded curves, and ranges that run across
  // the circle's origin at 2 pi, such as 1 .. 1 + 2 pi and 5 .. 7, whose bounds must come back
  // unshifted.
  const std::vector<Geom2dAdaptor_Curve> anAdaptors = {
    Geom2dAdaptor_Curve(new Geom2d_Line(gp_Pnt2d(), gp_Dir2d(0.0, 1.0)), -1.0, 2.0),
    Geom2dAdaptor_Curve(new Geom2d_Line(gp_Pnt2d(), gp_Dir2d(0.0, 1.0))),
    Geom2dAdaptor_Curve(aCircle),
    Geom2dAdaptor_Curve(aCircle, 1.0, 1.0 + 2.0 * M_PI),
    Geom2dAdaptor_Curve(new Geom2d_TrimmedCurve(aCircle, 5.0, 7.0)),
    Geom2dAdaptor_Curve(new Geom2d_Hyperbola(gp_Ax22d(), 1.0, 2.0), -1.0, 1.5),
    Geom2dAdaptor_Curve(new Geom2d_BezierCurve(array(polesOf(4))), 0.25, 0.5),
    Geom2dAdaptor_Curve(repeatedKnots(), 0.5, 4.5),
    Geom2dAdaptor_Curve(repeatedKnots()),
    Geom2dAdaptor_Curve(new Geom2d_OffsetCurve(aCircle, 0.5), 0.0, 3.0),
  };
  for (const Geom2dAdaptor_Curve& a : anAdaptors)
  {
    Handle(Geom2d_Curve) aC = Geom2dAdaptor::MakeCurve(a);
    ASSERT_FALSE(aC.IsNull());
    // The type is read through a new adaptor, which sees through a trimmed curve, so a result that
    // had to be trimmed still compares equal in kind.
    EXPECT_EQ(Geom2dAdaptor_Curve(aC).GetType(), a.GetType());
    EXPECT_NEAR(aC->FirstParameter(), a.FirstParameter(), 1e-15);
    EXPECT_NEAR(aC->LastParameter(), a.LastParameter(), 1e-15);
    const double aF = std::max(a.FirstParameter(), -5.0), aL = std::min(a.LastParameter(), 5.0);
    for (int i = 0; i <= 20; ++i)
    {
      const double u = aF + (aL - aF) * i / 20.0;
      EXPECT_NEAR(aC->Value(u).Distance(a.Value(u)), 0.0, 1e-13);
    }
    // The result must be a new object, even when the adaptor spans its whole curve and nothing had
    // to be trimmed.
    EXPECT_NE(aC, a.Curve());
  }
  // An adaptor of no elementary kind that is not a geometric one.
  EXPECT_THROW(Geom2dAdaptor::MakeCurve(FunctionCurve()), Standard_DomainError);
}

TEST(Geom2dAdaptor_Curve, RunTimeTypeOfValueAdaptors)
{
  const Geom2dAdaptor_Curve aC(repeatedKnots());
  const Adaptor2d_Curve2d&  aBase = aC;
  // Code that holds only the base class can tell a geometric adaptor from any other by
  // dynamic_cast, which gives a null pointer for FunctionCurve.
  EXPECT_NE(dynamic_cast<const Geom2dAdaptor_Curve*>(&aBase), nullptr);
  const FunctionCurve aF;
  EXPECT_EQ(dynamic_cast<const Geom2dAdaptor_Curve*>(static_cast<const Adaptor2d_Curve2d*>(&aF)), nullptr);
  // The 18 samples match the degree 3 times the 6 knots.
  EXPECT_EQ(aC.NbSamples(), 18);
  EXPECT_EQ(Geom2dAdaptor_Curve(new Geom2d_Circle(gp_Ax22d(), 1.0)).NbSamples(), 15);
}
