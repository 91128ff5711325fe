// Basic IGES curves against the geometry their data denote: arcs on their
// circles, conics on their equations, polylines through their points,
// B-splines against de Boor's algorithm worked in the test.
#include "IGESToBRep_TestTools.hxx"

#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <IGESGeom_Point.hxx>
#include <IGESConvGeom.hxx>
#include <IGESToBRep_BasicCurve.hxx>
#include <TColgp_HArray1OfXYZ.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using IGESToBRepTest::keys;
using IGESToBRepTest::copious;
using IGESToBRepTest::matrix;

namespace
{
const double THE_PI = 3.14159265358979323846;

// Centre, start and end lie in the plane Z = theZ. The arc runs counter-clockwise from start to
// end, and equal end points denote the full turn, which is how the closed cases below are made.
Handle(IGESGeom_CircularArc) arc(const gp_XY& theCenter, const gp_XY& theStart, const gp_XY& theEnd,
                                 const double theZ = 0.0)
{
  Handle(IGESGeom_CircularArc) anArc = new IGESGeom_CircularArc;
  anArc->Init(theZ, theCenter, theStart, theEnd);
  return anArc;
}

// theCoeffs holds A to F of A x2 + B xy + C y2 + D x + E y + F = 0, in the plane Z = 0. Nothing
// here checks that the ends satisfy the equation, so the caller has to pick them on the curve: (2,
// 0) fits {1, 0, 4, 0, 0, -4} because 4 - 4 = 0.
Handle(IGESGeom_ConicArc) conic(const std::array<double, 6>& theCoeffs, const gp_XY& theStart, const gp_XY& theEnd)
{
  Handle(IGESGeom_ConicArc) aConic = new IGESGeom_ConicArc;
  aConic->Init(theCoeffs[0], theCoeffs[1], theCoeffs[2], theCoeffs[3], theCoeffs[4], theCoeffs[5], 0.0, theStart,
               theEnd);
  return aConic;
}

// theKnots is the flat list with repetitions, poles + degree + 1 values for a complete curve.
// Empty theWeights stand for weights of 1. theUMin and theUMax are stored as given, even outside
// the knots, which one test relies on.
Handle(IGESGeom_BSplineCurve) bspline(const int theDegree, const std::vector<double>& theKnots,
                                      const std::vector<gp_XYZ>& thePoles, const std::vector<double>& theWeights,
                                      const double theUMin, const double theUMax)
{
  // The entity wants the upper index of the poles, not their number: five poles give 4.
  const int                     aK      = static_cast<int>(thePoles.size()) - 1;
  // Knots are indexed from minus the degree. A cubic with five poles gets -3 to 5, nine places,
  // and the first flat knot goes to -3.
  Handle(TColStd_HArray1OfReal) aKnots  = new TColStd_HArray1OfReal(-theDegree, aK + 1);
  Handle(TColStd_HArray1OfReal) aWeights = new TColStd_HArray1OfReal(0, aK);
  Handle(TColgp_HArray1OfXYZ)   aPoles  = new TColgp_HArray1OfXYZ(0, aK);
  for (int i = 0; i < static_cast<int>(theKnots.size()); ++i)
    aKnots->SetValue(i - theDegree, theKnots[i]);
  // Polynomial means that the weights are equal to the first one, compared exactly. {1, 2, 0.5,
  // 1.5, 1} clears the flag at the second weight; an empty list leaves it set.
  bool isPolynomial = true;
  for (int i = 0; i <= aK; ++i)
  {
    aPoles->SetValue(i, thePoles[i]);
    aWeights->SetValue(i, theWeights.empty() ? 1.0 : theWeights[i]);
    isPolynomial = isPolynomial && aWeights->Value(i) == aWeights->Value(0);
  }
  Handle(IGESGeom_BSplineCurve) aCurve = new IGESGeom_BSplineCurve;
  aCurve->Init(aK, theDegree, false, false, isPolynomial, false, aKnots, aWeights, aPoles, theUMin, theUMax,
               gp_XYZ(0, 0, 1));
  return aCurve;
}

// De Boor's algorithm on homogeneous points, knots given flat.
gp_Pnt deBoor(const int theDegree, const std::vector<double>& theKnots, const std::vector<gp_XYZ>& thePoles,
              const std::vector<double>& theWeights, const double theT)
{
  // The evaluation is kept independent of the geometry kernel, so that agreement with a translated
  // curve means something. It expects at least degree + 1 poles and a parameter within the curve's
  // range.
  const int aNbPoles = static_cast<int>(thePoles.size());
  // Find the knot span holding theT. With the cubic knots {0, 0, 0, 0, 0.4, 1, 1, 1, 1} and five
  // poles, 0.2 stays in span 3 and 0.4 moves on to span 4. The bound on the pole count keeps theT
  // = 1 in span 4 too, instead of running into the empty spans at the end.
  int       aSpan    = theDegree;
  while (aSpan + 1 < aNbPoles && theT >= theKnots[aSpan + 1])
    ++aSpan;
  // Only degree + 1 poles act on a span. They are multiplied by their weights and carry the weight
  // as fourth coordinate, so that the rational curve can be blended linearly.
  std::vector<std::array<double, 4>> aD(theDegree + 1);
  for (int j = 0; j <= theDegree; ++j)
  {
    const int    i = aSpan - theDegree + j;
    const double w = theWeights.empty() ? 1.0 : theWeights[i];
    aD[j]          = {thePoles[i].X() * w, thePoles[i].Y() * w, thePoles[i].Z() * w, w};
  }
  // j runs downwards because a row is overwritten from itself and the row before it: aD[j - 1]
  // must still hold the value of the previous round.
  for (int r = 1; r <= theDegree; ++r)
    for (int j = theDegree; j >= r; --j)
    {
      const int    i     = aSpan - theDegree + j;
      // For the cubic above at 0.2, span 3, the first round gives 0.2 / (1 - 0) = 0.2 for j = 3
      // and 0.2 / (0.4 - 0) = 0.5 for j = 1. The two knots enclose the span found above, so the
      // divisor is not zero while that span has a length.
      const double alpha = (theT - theKnots[i]) / (theKnots[i + theDegree + 1 - r] - theKnots[i]);
      for (int c = 0; c < 4; ++c)
        aD[j][c] = (1.0 - alpha) * aD[j - 1][c] + alpha * aD[j][c];
    }
  // After the last round the final row is the point in homogeneous form; dividing by its weight
  // brings it back to space.
  const auto& aP = aD[theDegree];
  return gp_Pnt(aP[0] / aP[3], aP[1] / aP[3], aP[2] / aP[3]);
}
} // namespace

// The transfer method is called directly on a tool without a model, so the expected values are in
// the units of the data. The plane is put at Z = 5 to show that the height is carried over.
TEST(IGESToBRep_BasicCurve, CircularArcsLieOnTheirCircleBetweenTheirEnds)
{
  struct Case
  {
    const char* myName;
    gp_XY       myStart, myEnd;
    double      mySweep; // expected angle from start to end
    bool        myWhole; // a plain circle
  };
  // Angles are measured about (1, 1). "end before start" goes from pi / 2 to 0, which
  // counter-clockwise means on to 2 pi, a sweep of 3 pi / 2. Swapping the ends to get the short
  // arc would fail here.
  const Case aCases[] = {
    {"closed from the X axis", gp_XY(3, 1), gp_XY(3, 1), 2 * THE_PI, true},
    {"closed elsewhere", gp_XY(1, 3), gp_XY(1, 3), 2 * THE_PI, false},
    {"quarter", gp_XY(3, 1), gp_XY(1, 3), THE_PI / 2, false},
    {"end before start", gp_XY(1, 3), gp_XY(3, 1), 3 * THE_PI / 2, false},
    // Apart by 5e-9 (not closed), parameters within 1e-9: the arc of angle
    // chord / radius.
    {"micro-arc", gp_XY(11, 1), gp_XY(1 + 10 * std::cos(5e-10), 1 + 10 * std::sin(5e-10)), 5e-10, false},
  };
  for (const Case& aCase : aCases)
  {
    IGESToBRep_BasicCurve    aTool;
    const Handle(Geom_Curve) aCurve = aTool.TransferCircularArc(arc(gp_XY(1, 1), aCase.myStart, aCase.myEnd, 5.0));
    ASSERT_FALSE(aCurve.IsNull()) << aCase.myName;
    // The radius follows from the start point: 2 for the first four cases, 10 for the micro-arc.
    const double aR = gp_Pnt2d(1, 1).Distance(gp_Pnt2d(aCase.myStart));
    // A full circle can stand untrimmed when its start lies at angle 0. The one closed at (1, 3)
    // has to begin at pi / 2, so it is expected as another curve type although it covers the same
    // points.
    EXPECT_EQ(aCurve->IsKind(STANDARD_TYPE(Geom_Circle)), aCase.myWhole) << aCase.myName;
    const double aF = aCurve->FirstParameter(), aL = aCurve->LastParameter();
    // The parameter of a circle is its angle, so the range is the sweep. The tolerance is mostly
    // relative: a fixed 1e-12 would let the micro-arc of 5e-10 be wrong by 0.2 percent.
    EXPECT_NEAR(aL - aF, aCase.mySweep, 1e-15 + 1e-12 * aCase.mySweep) << aCase.myName;
    EXPECT_TRUE(aCurve->Value(aF).IsEqual(gp_Pnt(aCase.myStart.X(), aCase.myStart.Y(), 5.0), 1e-9)) << aCase.myName;
    // Seventeen samples, both ends included.
    for (int k = 0; k <= 16; ++k)
    {
      const gp_Pnt aP = aCurve->Value(aF + (aL - aF) * k / 16.0);
      EXPECT_NEAR(aP.Z(), 5.0, 1e-12);
      EXPECT_NEAR(gp_Pnt(1, 1, 5).Distance(aP), aR, 1e-12) << aCase.myName;
    }
  }
}

// Three ways of placing a curve are compared: the entity's own matrix, transfer mode that leaves
// it out, and the unit factor that the dispatcher applies.
TEST(IGESToBRep_BasicCurve, TransformationAndUnitOfThreeDimensionalCurves)
{
  // A quarter arc about the origin, rotated by 90 degrees about Z and moved
  // by (10, 0, 0): it runs from (10, 1, 0) to (9, 0, 0).
  Handle(IGESGeom_CircularArc) anArc = arc(gp_XY(0, 0), gp_XY(1, 0), gp_XY(0, 1));
  // The matrix is listed row by row, the fourth number of a row being the move. The start (1, 0)
  // turns to (0, 1) and moves to (10, 1); the end (0, 1) turns to (-1, 0) and moves to (9, 0).
  anArc->InitTransf(matrix({0, -1, 0, 10, 1, 0, 0, 0, 0, 0, 1, 0}));
  IGESToBRep_BasicCurve    aTool;
  const Handle(Geom_Curve) aCurve = aTool.TransferCircularArc(anArc);
  ASSERT_FALSE(aCurve.IsNull());
  EXPECT_TRUE(aCurve->Value(aCurve->FirstParameter()).IsEqual(gp_Pnt(10, 1, 0), 1e-12));
  EXPECT_TRUE(aCurve->Value(aCurve->LastParameter()).IsEqual(gp_Pnt(9, 0, 0), 1e-12));

  // In transfer mode the caller places it: the definition frame is kept.
  aTool.SetModeTransfer(Standard_True);
  // The entity still carries its matrix and the tool is the same one. Only the mode has changed,
  // so the end is (0, 1, 0) instead of (9, 0, 0).
  const Handle(Geom_Curve) aPlain = aTool.TransferCircularArc(anArc);
  EXPECT_TRUE(aPlain->Value(aPlain->LastParameter()).IsEqual(gp_Pnt(0, 1, 0), 1e-12));

  // Through the dispatcher of an inch model, 25.4 times the direct result.
  IGESToBRep_BasicCurve anInch;
  // The tool takes its unit factor from the model, so the model has to be set before the transfer.
  anInch.SetModel(IGESToBRepTest::inchModel());
  // An assertion, because the scaled coordinates below mean nothing with another factor.
  ASSERT_DOUBLE_EQ(anInch.GetUnitFactor(), 25.4);
  Handle(IGESGeom_Line) aLine = new IGESGeom_Line;
  aLine->Init(gp_XYZ(1, 2, 3), gp_XYZ(2, 2, 3));
  const Handle(Geom_Curve) aScaled = anInch.TransferBasicCurve(aLine);
  ASSERT_FALSE(aScaled.IsNull());
  EXPECT_TRUE(aScaled->Value(aScaled->FirstParameter()).IsEqual(gp_Pnt(25.4, 50.8, 76.2), 1e-9));
  EXPECT_TRUE(aScaled->Value(aScaled->LastParameter()).IsEqual(gp_Pnt(50.8, 50.8, 76.2), 1e-9));
  // The 2D dispatcher never scales.
  const Handle(Geom2d_Curve) aFlat = anInch.Transfer2dBasicCurve(aLine);
  // The end (2, 2, 3) loses its Z and keeps its file units, although the same tool has just scaled
  // the 3D curve.
  EXPECT_TRUE(aFlat->Value(aFlat->LastParameter()).IsEqual(gp_Pnt2d(2, 2), 1e-12));

  // Null entities fail; other kinds give nothing and record nothing.
  EXPECT_TRUE(anInch.TransferBasicCurve(nullptr).IsNull());
  Handle(IGESGeom_Point) aPoint = new IGESGeom_Point;
  aPoint->Init(gp_XYZ(1, 2, 3), nullptr);
  EXPECT_TRUE(anInch.TransferBasicCurve(aPoint).IsNull());
  // The last argument of keys selects the messages: true for fails, false for warnings. Both lists
  // are checked, since an unsupported kind must leave no trace on the entity.
  EXPECT_TRUE(keys(anInch, aPoint, true).empty());
  EXPECT_TRUE(keys(anInch, aPoint, false).empty());
}

// A matrix that keeps the XY plane in itself, even mirrored, is usable in 2D; one that tips the
// plane is not. The same tool takes both arcs in turn, so the change of its transfer mode can be
// seen.
TEST(IGESToBRep_BasicCurve, TwoDimensionalArcsMirroredOrTilted)
{
  // Mirrored in Z: the arc from (1, 0) to (0, 1), counter-clockwise about
  // -Z, goes clockwise in the plane, through (-1, -1) / sqrt 2.
  Handle(IGESGeom_CircularArc) aMirrored = arc(gp_XY(0, 0), gp_XY(1, 0), gp_XY(0, 1));
  aMirrored->InitTransf(matrix({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0}));
  IGESToBRep_BasicCurve      aTool;
  const Handle(Geom2d_Curve) aCurve = aTool.Transfer2dCircularArc(aMirrored);
  ASSERT_FALSE(aCurve.IsNull());
  // A 2D arc transfer leaves the tool with this epsilon; after TransferTransformation, tested
  // further down, it is 1e-5.
  EXPECT_DOUBLE_EQ(aTool.GetEpsilon(), 1e-3);
  const double aF = aCurve->FirstParameter(), aL = aCurve->LastParameter();
  // From angle 0 clockwise to pi / 2 is three quarters of a turn. Half of it ends at -3 pi / 4,
  // which is the middle point checked below.
  EXPECT_NEAR(aL - aF, 3 * THE_PI / 2, 1e-12);
  EXPECT_TRUE(aCurve->Value(aF).IsEqual(gp_Pnt2d(1, 0), 1e-12));
  EXPECT_TRUE(aCurve->Value(aL).IsEqual(gp_Pnt2d(0, 1), 1e-12));
  EXPECT_TRUE(aCurve->Value((aF + aL) / 2).IsEqual(gp_Pnt2d(-std::sqrt(0.5), -std::sqrt(0.5)), 1e-12));
  // The mirrored matrix was accepted and applied, so the mode has not been switched.
  EXPECT_FALSE(aTool.GetModeTransfer());

  // Tilted by 90 degrees about X: warning, untransformed, and the tool
  // ignores transformations from then on.
  Handle(IGESGeom_CircularArc) aTilted = arc(gp_XY(0, 0), gp_XY(1, 0), gp_XY(0, 1));
  // This matrix turns Y into Z and also moves by 5 along X. The end is later expected at (0, 1),
  // so the move is dropped together with the rotation.
  aTilted->InitTransf(matrix({1, 0, 0, 5, 0, 0, -1, 0, 0, 1, 0, 0}));
  const Handle(Geom2d_Curve) aKept = aTool.Transfer2dCircularArc(aTilted);
  ASSERT_FALSE(aKept.IsNull());
  // The whole list is compared, so a second warning or another key would fail as well.
  EXPECT_EQ(keys(aTool, aTilted, false), std::vector<std::string>{"IGES_1165"});
  EXPECT_TRUE(aTool.GetModeTransfer());
  EXPECT_TRUE(aKept->Value(aKept->LastParameter()).IsEqual(gp_Pnt2d(0, 1), 1e-12));

  // A tilted conic gives the literal warning text.
  Handle(IGESGeom_ConicArc) aConic = conic({1, 0, 4, 0, 0, -4}, gp_XY(2, 0), gp_XY(0, 1));
  aConic->InitTransf(matrix({1, 0, 0, 0, 0, 0, -1, 0, 0, 1, 0, 0}));
  // A fresh tool is needed: the tilted arc has switched aTool to transfer mode, in which the
  // matrix of the conic would be passed over without the warning.
  IGESToBRep_BasicCurve aFresh;
  ASSERT_FALSE(aFresh.Transfer2dConicArc(aConic).IsNull());
  EXPECT_EQ(keys(aFresh, aConic, false),
            std::vector<std::string>{"The Trsf is not compatible with a transfer2d, it will not applied."});
}

// Each conic goes through the 3D and the 2D method, and samples of the result are put into its own
// equation. That makes the check independent of how the curve is parametrised.
TEST(IGESToBRep_BasicCurve, ConicArcsLieOnTheirEquation)
{
  struct Case
  {
    const char*           myName;
    std::array<double, 6> myCoeffs; // A x2 + B xy + C y2 + D x + E y + F = 0
    gp_XY                 myStart, myEnd;
  };
  // The ends are chosen on the curves. For the hyperbola x2 - y2 = 1 at (sqrt 2, 1) the equation
  // gives 2 - 1 - 1 = 0; the parabola y = x2 passes through (-1, 1) and (2, 4).
  const Case aCases[] = {
    {"ellipse", {1, 0, 4, 0, 0, -4}, gp_XY(2, 0), gp_XY(0, 1)},
    {"circle", {1, 0, 1, 0, 0, -4}, gp_XY(2, 0), gp_XY(-2, 0)},
    {"hyperbola", {1, 0, -1, 0, 0, -1}, gp_XY(std::sqrt(2.0), -1), gp_XY(std::sqrt(2.0), 1)},
    {"parabola", {1, 0, 0, 0, -1, 0}, gp_XY(-1, 1), gp_XY(2, 4)},
  };
  for (const Case& aCase : aCases)
  {
    const auto anEquation = [&](const double x, const double y) {
      const auto& c = aCase.myCoeffs;
      return c[0] * x * x + c[1] * x * y + c[2] * y * y + c[3] * x + c[4] * y + c[5];
    };
    for (const bool is2d : {false, true})
    {
      IGESToBRep_BasicCurve           aTool;
      const Handle(IGESGeom_ConicArc) anEntity = conic(aCase.myCoeffs, aCase.myStart, aCase.myEnd);
      // Both branches fill the same list, so one set of checks serves 2D and 3D.
      std::vector<gp_Pnt2d>           aSamples;
      if (is2d)
      {
        const Handle(Geom2d_Curve) aCurve = aTool.Transfer2dConicArc(anEntity);
        ASSERT_FALSE(aCurve.IsNull()) << aCase.myName;
        for (int k = 0; k <= 16; ++k)
          aSamples.push_back(
            aCurve->Value(aCurve->FirstParameter() + (aCurve->LastParameter() - aCurve->FirstParameter()) * k / 16));
      }
      else
      {
        const Handle(Geom_Curve) aCurve = aTool.TransferConicArc(anEntity);
        ASSERT_FALSE(aCurve.IsNull()) << aCase.myName;
        for (int k = 0; k <= 16; ++k)
        {
          const gp_Pnt aP =
            aCurve->Value(aCurve->FirstParameter() + (aCurve->LastParameter() - aCurve->FirstParameter()) * k / 16);
          // Z is checked before it is dropped, otherwise a curve leaving its plane could still
          // satisfy the equation in x and y.
          EXPECT_NEAR(aP.Z(), 0.0, 1e-12);
          aSamples.emplace_back(aP.X(), aP.Y());
        }
      }
      for (const gp_Pnt2d& aP : aSamples)
        EXPECT_NEAR(anEquation(aP.X(), aP.Y()), 0.0, 1e-9) << aCase.myName << " " << is2d;
      // The arc runs between its two end points (either way round for the
      // curves trimmed from the smaller parameter).
      const gp_Pnt2d aS(aCase.myStart), anE(aCase.myEnd);
      EXPECT_TRUE((aSamples.front().IsEqual(aS, 1e-9) && aSamples.back().IsEqual(anE, 1e-9))
                  || (aSamples.front().IsEqual(anE, 1e-9) && aSamples.back().IsEqual(aS, 1e-9)))
        << aCase.myName << " " << is2d;
      EXPECT_TRUE(keys(aTool, anEntity, false).empty()) << aCase.myName;
    }
  }

  // A circle by its coefficients even when the form says ellipse.
  IGESToBRep_BasicCurve     aTool;
  Handle(IGESGeom_ConicArc) aCircle = conic({1, 0, 1, 0, 0, -4}, gp_XY(2, 0), gp_XY(0, 2));
  // x2 + y2 = 4 has radius 2. The quarter arc comes back trimmed, so the type is read from its
  // basis curve.
  EXPECT_TRUE(Handle(Geom_Circle)::DownCast(Handle(Geom_TrimmedCurve)::DownCast(aTool.TransferConicArc(aCircle))
                                              ->BasisCurve())
                ->Radius()
              == 2.0);
  // Coincident ends of an open conic: the whole conic and "IGES_1160".
  Handle(IGESGeom_ConicArc) aPoint = conic({1, 0, -1, 0, 0, -1}, gp_XY(1, 0), gp_XY(1, 0));
  // (1, 0) lies on the hyperbola, but a single point bounds no arc on an open curve. A curve is
  // still returned, so the key is expected among the warnings and not the fails.
  EXPECT_TRUE(aTool.TransferConicArc(aPoint)->IsKind(STANDARD_TYPE(Geom_Hyperbola)));
  EXPECT_EQ(keys(aTool, aPoint, false), std::vector<std::string>{"IGES_1160"});
  // No conic in the coefficients.
  Handle(IGESGeom_ConicArc) aNone = conic({0, 0, 0, 1, 0, 0}, gp_XY(0, 0), gp_XY(0, 1));
  // Only the coefficient of x is set, which leaves the line x = 0. Unlike the case above, this one
  // gives no curve and records a fail.
  EXPECT_TRUE(aTool.TransferConicArc(aNone).IsNull());
  EXPECT_EQ(keys(aTool, aNone, true), std::vector<std::string>{"IGES_1155"});
}

TEST(IGESToBRep_BasicCurve, CopiousDataAndLines)
{
  IGESToBRep_BasicCurve aTool;
  // Repeated points are left out; knots are chord lengths.
  const Handle(IGESGeom_CopiousData) aData =
    copious({gp_XYZ(0, 0, 0), gp_XYZ(3, 4, 0), gp_XYZ(3, 4, 0), gp_XYZ(3, 4, 2)});
  const Handle(Geom_BSplineCurve) aPolyline = aTool.TransferCopiousData(aData);
  ASSERT_FALSE(aPolyline.IsNull());
  // Four points with one repetition leave three poles. This is an assertion because the knots are
  // then read by index.
  ASSERT_EQ(aPolyline->NbPoles(), 3);
  EXPECT_EQ(aPolyline->Degree(), 1);
  // The first chord, from (0, 0, 0) to (3, 4, 0), has length 5; the second adds 2 along Z, giving
  // 7. Parameter 6 is therefore halfway up the second chord, at Z = 1.
  EXPECT_DOUBLE_EQ(aPolyline->Knot(2), 5.0);
  EXPECT_DOUBLE_EQ(aPolyline->Knot(3), 7.0);
  EXPECT_TRUE(aPolyline->Value(6.0).IsEqual(gp_Pnt(3, 4, 1), 1e-12));
  EXPECT_TRUE(keys(aTool, aData, false).empty());

  // A bent polyline under C2: the removal cannot be made and the transfer
  // ends; a straight one loses its inner knot.
  aTool.SetContinuity(2);
  // Removing the knot at the corner would change the shape, so it stays. On the straight polyline
  // of the next line the middle point adds nothing, and just the two end knots remain.
  EXPECT_EQ(aTool.TransferCopiousData(copious({gp_XYZ(0, 0, 0), gp_XYZ(1, 0, 0), gp_XYZ(1, 1, 0)}))->NbKnots(), 3);
  EXPECT_EQ(aTool.TransferCopiousData(copious({gp_XYZ(0, 0, 0), gp_XYZ(1, 0, 0), gp_XYZ(3, 0, 0)}))->NbKnots(), 2);
  EXPECT_EQ(aTool.Transfer2dCopiousData(copious({gp_XYZ(0, 0, 0), gp_XYZ(1, 0, 0), gp_XYZ(1, 1, 0)}))->NbKnots(), 3);

  struct Bad
  {
    Handle(IGESGeom_CopiousData) myData;
    std::vector<std::string>     myFails, myWarnings;
  };
  // One point and two equal points are told apart by their keys. The third entry differs from the
  // second only in the last argument of copious, and gains a warning while its fail stays the
  // same.
  const Bad aBads[] = {
    {copious({gp_XYZ(1, 1, 1)}), {"IGES_1195"}, {}},
    {copious({gp_XYZ(1, 1, 1), gp_XYZ(1, 1, 1)}), {"IGES_1235"}, {}},
    {copious({gp_XYZ(1, 1, 1), gp_XYZ(1, 1, 1)}, false), {"IGES_1235"}, {"IGES_1240"}},
  };
  for (const Bad& aBad : aBads)
  {
    EXPECT_TRUE(aTool.TransferCopiousData(aBad.myData).IsNull());
    EXPECT_EQ(keys(aTool, aBad.myData, true), aBad.myFails);
    EXPECT_EQ(keys(aTool, aBad.myData, false), aBad.myWarnings);
  }

  // A line of any form is the segment between its points.
  Handle(IGESGeom_Line) aRay = new IGESGeom_Line;
  aRay->Init(gp_XYZ(1, 0, 0), gp_XYZ(1, 3, 4));
  // The entity is marked as unbounded, yet the result has to stop at the second point: the length
  // is that of (0, 3, 4), which is 5.
  aRay->SetInfinite(1);
  const Handle(Geom_Curve) aLine = aTool.TransferLine(aRay);
  EXPECT_NEAR(aLine->LastParameter() - aLine->FirstParameter(), 5.0, 1e-12);
  EXPECT_TRUE(aLine->Value(aLine->LastParameter()).IsEqual(gp_Pnt(1, 3, 4), 1e-12));
  Handle(IGESGeom_Line) aNull = new IGESGeom_Line;
  // A length of 5e-8 is too short for the 3D method, which refuses it with a key.
  aNull->Init(gp_XYZ(1, 0, 0), gp_XYZ(1, 0, 5e-8));
  EXPECT_TRUE(aTool.TransferLine(aNull).IsNull());
  EXPECT_EQ(keys(aTool, aNull, true), std::vector<std::string>{"IGES_1225"});
  // In 2D the threshold is 1e-9: the same line is kept.
  EXPECT_TRUE(aTool.Transfer2dLine(aNull).IsNull());
  // Here the 5e-8 lies along Y and so survives in the plane, above the 2D threshold. The points of
  // aNull differ only in Z and fall together once Z is dropped.
  Handle(IGESGeom_Line) aShort = new IGESGeom_Line;
  aShort->Init(gp_XYZ(1, 0, 0), gp_XYZ(1, 5e-8, 0));
  EXPECT_FALSE(aTool.Transfer2dLine(aShort).IsNull());
}

TEST(IGESToBRep_BasicCurve, SplineCurvesAndTransformations)
{
  IGESToBRep_BasicCurve aTool;
  // One parabolic segment x = s, y = s^2 on [0, 2], read in 2D.
  Handle(TColStd_HArray1OfReal) aBreak = new TColStd_HArray1OfReal(1, 2);
  aBreak->SetValue(1, 0.0);
  aBreak->SetValue(2, 2.0);
  // One row per segment, four columns for the coefficients of 1, s, s^2 and s^3. So x = s sets
  // column 2 and y = s^2 sets column 3; the constant 7 in column 1 of Z must not show up in the 2D
  // result.
  Handle(TColStd_HArray2OfReal) aX = new TColStd_HArray2OfReal(1, 1, 1, 4, 0.0);
  Handle(TColStd_HArray2OfReal) aY = new TColStd_HArray2OfReal(1, 1, 1, 4, 0.0);
  Handle(TColStd_HArray2OfReal) aZ = new TColStd_HArray2OfReal(1, 1, 1, 4, 0.0);
  aX->SetValue(1, 2, 1.0);
  aY->SetValue(1, 3, 1.0);
  aZ->SetValue(1, 1, 7.0);
  Handle(TColStd_HArray1OfReal) aV = new TColStd_HArray1OfReal(1, 4, 0.0);
  Handle(IGESGeom_SplineCurve)  aSpline = new IGESGeom_SplineCurve;
  aSpline->Init(2, 2, 3, aBreak, aX, aY, aZ, aV, aV, aV);
  // The value is set to something recognisable and read again after a successful transfer and
  // after a failing one: a transfer may not leave the tool with another precision on either path.
  aTool.SetEpsGeom(1e-3);
  const Handle(Geom2d_BSplineCurve) aFlat = aTool.Transfer2dSplineCurve(aSpline);
  ASSERT_FALSE(aFlat.IsNull());
  EXPECT_DOUBLE_EQ(aTool.GetEpsGeom(), 1e-3);
  // The step 0.25 is exact in binary, so the loop does reach t = 2, the end of the segment.
  for (double t = 0.0; t <= 2.0; t += 0.25)
    EXPECT_TRUE(aFlat->Value(t).IsEqual(gp_Pnt2d(t, t * t), 1e-12));
  // The entity is left without data, so it has no segments to convert. It must give a fail and no
  // curve.
  Handle(IGESGeom_SplineCurve) anEmpty = new IGESGeom_SplineCurve;
  EXPECT_TRUE(aTool.Transfer2dSplineCurve(anEmpty).IsNull());
  EXPECT_EQ(keys(aTool, anEmpty, true), std::vector<std::string>{"XSTEP_246"});
  EXPECT_DOUBLE_EQ(aTool.GetEpsGeom(), 1e-3);

  // A rotation by 90 degrees about Z and a move by (1, 2, 3).
  const Handle(IGESGeom_TransformationMatrix) aMove = matrix({0, -1, 0, 1, 1, 0, 0, 2, 0, 0, 1, 3});
  const Handle(Geom_Transformation)           aTrsf = aTool.TransferTransformation(aMove);
  ASSERT_FALSE(aTrsf.IsNull());
  // (1, 0, 0) turns to (0, 1, 0) and moves by (1, 2, 3) to (1, 3, 3). Moving before turning would
  // give another point.
  EXPECT_TRUE(gp_Pnt(1, 0, 0).Transformed(aTrsf->Trsf()).IsEqual(gp_Pnt(1, 3, 3), 1e-12));
  EXPECT_DOUBLE_EQ(aTool.GetEpsilon(), 1e-5);
  // Y is doubled while X and Z are kept. A gp_Trsf can hold one uniform scale only, so this matrix
  // has no equivalent and is refused with a fail.
  const Handle(IGESGeom_TransformationMatrix) aStretch = matrix({1, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1, 0});
  EXPECT_TRUE(aTool.TransferTransformation(aStretch).IsNull());
  EXPECT_EQ(keys(aTool, aStretch, true), std::vector<std::string>{"IGES_1036"});
}

TEST(IGESToBRep_BasicCurve, BSplineCurvesAgainstDeBoor)
{
  // A rational cubic with an inner knot, weights not all equal.
  const std::vector<double> aKnots   = {0, 0, 0, 0, 0.4, 1, 1, 1, 1};
  // Five poles of degree 3 need nine flat knots, which is the length of the list above.
  const std::vector<gp_XYZ> aPoles   = {gp_XYZ(0, 0, 0), gp_XYZ(1, 2, 1), gp_XYZ(2, 3, -1), gp_XYZ(4, 1, 0),
                                        gp_XYZ(5, 0, 2)};
  const std::vector<double> aWeights = {1, 2, 0.5, 1.5, 1};
  IGESToBRep_BasicCurve     aTool;
  // With the inch model the dispatcher scales the curve, so this case covers evaluation and units
  // together.
  aTool.SetModel(IGESToBRepTest::inchModel());
  const Handle(Geom_Curve) aCurve = aTool.TransferBasicCurve(bspline(3, aKnots, aPoles, aWeights, 0.0, 1.0));
  ASSERT_FALSE(aCurve.IsNull());
  // Steps of 1/32 are exact in binary, so t = 1 is reached and the end of the last span is
  // compared too.
  for (double t = 0.0; t <= 1.0; t += 1.0 / 32)
  {
    const gp_Pnt anExpected = deBoor(3, aKnots, aPoles, aWeights, t);
    // Scaling the poles by 25.4 scales the points by the same factor as long as the weights stay
    // untouched; scaled weights with unscaled poles would leave the curve at its old size.
    EXPECT_LT(aCurve->Value(t).Distance(gp_Pnt(anExpected.XYZ() * 25.4)), 1e-9) << t;
  }

  // The quarter of the unit circle as a rational quadratic, cut to its
  // parameter range [0.25, 0.75]: the ends are the points of the formula.
  const std::vector<double> aQuarterKnots = {0, 0, 0, 1, 1, 1};
  const std::vector<gp_XYZ> aQuarter      = {gp_XYZ(1, 0, 0), gp_XYZ(1, 1, 0), gp_XYZ(0, 1, 0)};
  // The middle weight is the cosine of 45 degrees, half the angle of the arc. It is what makes the
  // quadratic an exact circle.
  const std::vector<double> aQuarterW     = {1, std::sqrt(0.5), 1};
  IGESToBRep_BasicCurve     aPlain;
  const Handle(Geom_Curve)  aCut = aPlain.TransferBSplineCurve(bspline(2, aQuarterKnots, aQuarter, aQuarterW, 0.25, 0.75));
  ASSERT_TRUE(aCut->IsKind(STANDARD_TYPE(Geom_BSplineCurve)));
  // The cut keeps the parameters of the full curve and does not map them to 0 to 1, so the formula
  // below can be evaluated at the same t.
  EXPECT_DOUBLE_EQ(aCut->FirstParameter(), 0.25);
  EXPECT_DOUBLE_EQ(aCut->LastParameter(), 0.75);
  // The Bernstein form, written out. At t = 0.5 the weighted factors are 0.25, 0.3536 and 0.25,
  // sum 0.8536; x is 0.6036 / 0.8536 = 0.7071, as on the unit circle at 45 degrees.
  const auto aRational = [&](const double t) {
    const double b[3] = {(1 - t) * (1 - t), 2 * t * (1 - t), t * t};
    gp_XYZ       aSum(0, 0, 0);
    double       aW = 0;
    for (int i = 0; i < 3; ++i)
    {
      aSum += aQuarter[i] * (b[i] * aQuarterW[i]);
      aW += b[i] * aQuarterW[i];
    }
    return gp_Pnt(aSum / aW);
  };
  for (double t = 0.25; t <= 0.75; t += 1.0 / 16)
  {
    EXPECT_LT(aCut->Value(t).Distance(aRational(t)), 1e-12);
    EXPECT_NEAR(gp_Pnt(0, 0, 0).Distance(aCut->Value(t)), 1.0, 1e-12);
  }
  // Its 2D translation keeps the weights; a range outside the knots leaves
  // the curve uncut.
  const Handle(Geom2d_Curve) aFlat = aPlain.Transfer2dBSplineCurve(bspline(2, aQuarterKnots, aQuarter, aQuarterW, 0, 1));
  ASSERT_FALSE(aFlat.IsNull());
  // Without its weights the curve would pass through (0.75, 0.75) at t = 0.5, at a distance of
  // 1.06 from the centre instead of 1.
  EXPECT_TRUE(Handle(Geom2d_BSplineCurve)::DownCast(aFlat)->IsRational());
  EXPECT_NEAR(aFlat->Value(0.5).Distance(gp_Pnt2d(0, 0)), 1.0, 1e-12);
  const Handle(Geom_Curve) anUncut = aPlain.TransferBSplineCurve(bspline(2, aQuarterKnots, aQuarter, aQuarterW, -1, 2));
  // The requested range was -1 to 2, while the knots cover 0 to 1. The full curve is returned and
  // not extended.
  EXPECT_DOUBLE_EQ(anUncut->FirstParameter(), 0.0);
  EXPECT_DOUBLE_EQ(anUncut->LastParameter(), 1.0);
}

TEST(IGESToBRep_BasicCurve, BSplineCurveDefectsCorrectedOrRefused)
{
  // Every pole has its own X, so a dropped pole can be recognised by its coordinates.
  const std::vector<gp_XYZ> aSeven = {gp_XYZ(0, 0, 0), gp_XYZ(1, 1, 0), gp_XYZ(2, 0, 0), gp_XYZ(3, 1, 0),
                                      gp_XYZ(4, 0, 0), gp_XYZ(5, 1, 0), gp_XYZ(6, 0, 0)};
  // End knots of multiplicity 5 in a cubic: one warning per end, the
  // first and last poles dropped.
  IGESToBRep_BasicCurve               aTool;
  // Seven poles and degree 3 need these eleven knots. A cubic allows four equal knots at an end,
  // so one is surplus on either side; losing it with one pole leaves nine knots and five poles,
  // again a matching pair.
  const Handle(IGESGeom_BSplineCurve) anOver = bspline(3, {0, 0, 0, 0, 0, 0.5, 1, 1, 1, 1, 1}, aSeven, {}, 0, 1);
  const Handle(Geom_BSplineCurve)     aClamped = Handle(Geom_BSplineCurve)::DownCast(aTool.TransferBSplineCurve(anOver));
  ASSERT_FALSE(aClamped.IsNull());
  EXPECT_EQ(keys(aTool, anOver, false), (std::vector<std::string>{"IGES_1200", "IGES_1200"}));
  ASSERT_EQ(aClamped->NbPoles(), 5);
  // Compared with tolerance 0, since the remaining poles are taken over and not computed. The new
  // first pole is the second one given, the new last pole the sixth.
  EXPECT_TRUE(aClamped->Pole(1).IsEqual(gp_Pnt(1, 1, 0), 0.0));
  EXPECT_TRUE(aClamped->Pole(5).IsEqual(gp_Pnt(5, 1, 0), 0.0));

  struct Bad
  {
    const char*                   myName;
    Handle(IGESGeom_BSplineCurve) myCurve;
    std::vector<std::string>      myFails;
  };
  const std::vector<gp_XYZ> aFour(aSeven.begin(), aSeven.begin() + 4);
  const std::vector<gp_XYZ> aSix(aSeven.begin(), aSeven.begin() + 6);
  const std::vector<gp_XYZ> aEight = {gp_XYZ(0, 0, 0), gp_XYZ(1, 1, 0), gp_XYZ(2, 0, 0), gp_XYZ(3, 1, 0),
                                      gp_XYZ(4, 0, 0), gp_XYZ(5, 1, 0), gp_XYZ(6, 0, 0), gp_XYZ(7, 1, 0)};
  // The two lists with decreasing pairs show that the check does not stop at the first: 2 to 1 and
  // 3 to 2.5 are recorded as two fails with the same key.
  const Bad aBads[] = {
    {"degree 0", bspline(0, {0, 1}, {gp_XYZ(0, 0, 0), gp_XYZ(1, 0, 0)}, {}, 0, 1), {"IGES_1190"}},
    {"one pole", bspline(1, {0, 0, 1}, {gp_XYZ(0, 0, 0)}, {}, 0, 1), {"IGES_1195"}},
    {"decreasing pair", bspline(3, {0, 0, 0, 0, 2, 1, 3, 3, 3, 3}, aSix, {}, 0, 3), {"IGES_1373"}},
    {"two decreasing pairs", bspline(3, {0, 0, 0, 0, 2, 1, 3, 2.5, 4, 4, 4, 4}, aEight, {}, 0, 4),
     {"IGES_1373", "IGES_1373"}},
    {"zero weight", bspline(3, {0, 0, 0, 0, 1, 1, 1, 1}, aFour, {1, 0, 1, 1}, 0, 1), {"IGES_1215"}},
  };
  // One tool serves these curves. The messages are kept per entity, so the fails of one curve do
  // not mix with those of the next.
  for (const Bad& aBad : aBads)
  {
    EXPECT_TRUE(aTool.TransferBSplineCurve(aBad.myCurve).IsNull()) << aBad.myName;
    EXPECT_EQ(keys(aTool, aBad.myCurve, true), aBad.myFails) << aBad.myName;
    EXPECT_TRUE(keys(aTool, aBad.myCurve, false).empty()) << aBad.myName;
  }
  // A spread of weights over 1000 is a warning only.
  const Handle(IGESGeom_BSplineCurve) aSpread = bspline(2, {0, 0, 0, 1, 1, 1}, {gp_XYZ(0, 0, 0), gp_XYZ(1, 1, 0), gp_XYZ(2, 0, 0)},
                                                        {1, 2000, 1}, 0, 1);
  // The largest weight is 2000 times the smallest. The key is expected among the warnings, and the
  // curve is still built.
  EXPECT_FALSE(aTool.TransferBSplineCurve(aSpread).IsNull());
  EXPECT_EQ(keys(aTool, aSpread, false), std::vector<std::string>{"IGES_1374"});
  // The 2D curve of one lying in Z = 5 is its projection.
  const Handle(Geom2d_Curve) aShadow = aTool.Transfer2dBSplineCurve(
    bspline(1, {0, 0, 1, 1}, {gp_XYZ(0, 0, 5), gp_XYZ(2, 1, 5)}, {}, 0, 1));
  EXPECT_TRUE(aShadow->Value(0.5).IsEqual(gp_Pnt2d(1, 0.5), 1e-12));
}

// These inputs have no length to work with. What counts is that the calls return; a null curve is
// an accepted answer for some of them.
TEST(IGESToBRep_BasicCurve, DegenerateDataNeitherRaisesNorHangs)
{
  IGESToBRep_BasicCurve aTool;
  // The continuity request is kept on for the whole test, so the degenerate curves are transferred
  // with it in force.
  aTool.SetContinuity(2);
  // A spline whose break points coincide: refused by the kernel, absorbed.
  Handle(TColStd_HArray1OfReal) aBreak  = new TColStd_HArray1OfReal(1, 2, 1.0);
  // One array of zeros serves X, Y and Z, as their values do not matter when the segment has no
  // length.
  Handle(TColStd_HArray2OfReal) aCoeffs = new TColStd_HArray2OfReal(1, 1, 1, 4, 0.0);
  Handle(TColStd_HArray1OfReal) aV      = new TColStd_HArray1OfReal(1, 4, 0.0);
  Handle(IGESGeom_SplineCurve)  aFlat   = new IGESGeom_SplineCurve;
  aFlat->Init(3, 3, 3, aBreak, aCoeffs, aCoeffs, aCoeffs, aV, aV, aV);
  EXPECT_TRUE(aTool.TransferBasicCurve(aFlat).IsNull());
  EXPECT_TRUE(aTool.Transfer2dBasicCurve(aFlat).IsNull());

  // An arc of radius 0 and a B-spline whose poles coincide: whatever comes
  // back stays at the point.
  const Handle(IGESGeom_CircularArc) aPointArc = arc(gp_XY(1, 1), gp_XY(1, 1), gp_XY(1, 1));
  // Knots and weights are regular here; only the poles fall together, so the defect is in the
  // geometry and not in the data layout.
  const Handle(IGESGeom_BSplineCurve) aPointSpline =
    bspline(2, {0, 0, 0, 1, 1, 1}, {gp_XYZ(1, 1, 0), gp_XYZ(1, 1, 0), gp_XYZ(1, 1, 0)}, {}, 0, 1);
  for (const Handle(IGESData_IGESEntity)& anEntity :
       std::vector<Handle(IGESData_IGESEntity)>{aPointArc, aPointSpline})
  {
    // The result may be null, so it is tested before use. If there is a curve, its start has to be
    // the common point (1, 1, 0).
    const Handle(Geom_Curve) aCurve = aTool.TransferBasicCurve(anEntity);
    if (!aCurve.IsNull())
    {
      EXPECT_TRUE(aCurve->Value(aCurve->FirstParameter()).IsEqual(gp_Pnt(1, 1, 0), 1e-12)) << anEntity->TypeNumber();
    }
  }

  // A zero or negative tolerance removes nothing, and the passes end.
  for (const double aTol : {0.0, -1.0})
  {
    // A new curve is built for each tolerance, so the second round does not depend on the first.
    // Its corners already keep their knots under the continuity of 2 set on the tool.
    const Handle(Geom_BSplineCurve) aBent = aTool.TransferCopiousData(
      copious({gp_XYZ(0, 0, 0), gp_XYZ(1, 0, 0), gp_XYZ(1, 1, 0), gp_XYZ(2, 1, 0)}));
    EXPECT_EQ(IGESConvGeom::IncreaseCurveContinuity(aBent, aTol, 2), 0);
    // Four points one unit apart have the knots 0, 1, 2 and 3, and the call must leave them in
    // place.
    EXPECT_EQ(aBent->NbKnots(), 4);
  }
}
