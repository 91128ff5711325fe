// Lines and conics of the plane: points and derivatives against their
// closed forms in direct and indirect frames, reversal, transformations,
// the radius checks, points, vectors and transformations.
#include <Geom2d_CartesianPoint.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Direction.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Hyperbola.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_Parabola.hxx>
#include <Geom2d_Transformation.hxx>
#include <Geom2d_VectorWithMagnitude.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_RangeError.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace
{
// A curve and its closed form: derivative k (0 .. 4) at u.
struct Case
{
  // More than a label: RangesPeriodsAndDNOrder reads its beginning to decide whether the curve is
  // closed, so renaming a case can change what is expected of it.
  std::string                                 name;
  Handle(Geom2d_Curve)                        curve;
  // Order 0 gives a point that includes the origin of the frame; higher orders give vectors
  // without it.
  std::function<gp_XY(double, int)>           form;
  std::vector<double>                         params;
};

// An origin away from zero and a turned X direction make a forgotten origin or swapped axes show
// up as a wrong point.
const gp_Pnt2d THE_O(0.5, -1.0);
// Has to stay a unit vector (0.36 + 0.64 = 1): the closed forms use it as it is, while gp_Dir2d
// normalizes its input.
const gp_XY    THE_X(0.6, 0.8);
// Y of the frame: X turned by +90 degrees (direct) or -90 degrees.
gp_XY yDir(const bool theDirect)
{
  return theDirect ? gp_XY(-0.8, 0.6) : gp_XY(0.8, -0.6);
}
gp_Ax22d frame(const bool theDirect)
{
  return gp_Ax22d(THE_O, gp_Dir2d(THE_X), theDirect);
}

// d^k/du^k of (cos u, sin u), of (cosh u, sinh u).
gp_XY trig(const double u, const int k)
{
  // The derivatives repeat after four steps, so k = 4 gives (cos u, sin u) again.
  switch (k % 4)
  {
    case 0:
      return gp_XY(std::cos(u), std::sin(u));
    case 1:
      return gp_XY(-std::sin(u), std::cos(u));
    case 2:
      return gp_XY(-std::cos(u), -std::sin(u));
    default:
      return gp_XY(std::sin(u), -std::cos(u));
  }
}
gp_XY hyp(const double u, const int k)
{
  // Each derivative swaps cosh and sinh without a sign change, so only the parity of k matters.
  return k % 2 == 0 ? gp_XY(std::cosh(u), std::sinh(u)) : gp_XY(std::sinh(u), std::cosh(u));
}

std::vector<Case> cases()
{
  std::vector<Case>         aRes;
  // 7.5 is more than one turn and -1.0 is below zero, so the closed curves are also evaluated
  // outside [0, 2 pi].
  const std::vector<double> aAngles = {0.0, 0.4, 1.5707963267948966, 2.8, 4.5, 6.0, 7.5, -1.0};
  const std::vector<double> aReals  = {-2.5, -0.3, 0.0, 0.7, 3.0};
  // Builds five curves in each of the two frames, ten cases in all. Each call creates new curves,
  // so tests do not share them.
  for (const bool isDirect : {true, false})
  {
    const std::string aSuffix = isDirect ? " (direct)" : " (indirect)";
    // Local to this pass, so the lambdas capture them by value; they are called after cases() has
    // returned.
    const gp_XY       X = THE_X, Y = yDir(isDirect), O = THE_O.XY();
    // A line has no frame of its own. The indirect case simply takes the direction (0.8, -0.6) in
    // place of (0.6, 0.8).
    aRes.push_back({"line" + aSuffix, new Geom2d_Line(gp_Ax2d(THE_O, gp_Dir2d(isDirect ? X : Y))),
                    [=](double u, int k) {
                      const gp_XY D = isDirect ? X : Y;
                      return k == 0 ? O + D * u : (k == 1 ? D : gp_XY(0.0, 0.0));
                    },
                    aReals});
    aRes.push_back({"circle" + aSuffix, new Geom2d_Circle(frame(isDirect), 2.0),
                    [=](double u, int k) {
                      const gp_XY t = trig(u, k);
                      // The origin is a constant and drops out of every derivative, so it is added
                      // for k = 0 only.
                      return (k == 0 ? O : gp_XY(0.0, 0.0)) + (X * t.X() + Y * t.Y()) * 2.0;
                    },
                    aAngles});
    aRes.push_back({"ellipse" + aSuffix, new Geom2d_Ellipse(frame(isDirect), 3.0, 1.5),
                    [=](double u, int k) {
                      const gp_XY t = trig(u, k);
                      return (k == 0 ? O : gp_XY(0.0, 0.0)) + X * (3.0 * t.X()) + Y * (1.5 * t.Y());
                    },
                    aAngles});
    // A hyperbola wider than long: major radius below the minor one.
    aRes.push_back({"hyperbola" + aSuffix, new Geom2d_Hyperbola(frame(isDirect), 1.0, 2.5),
                    [=](double u, int k) {
                      const gp_XY t = hyp(u, k);
                      return (k == 0 ? O : gp_XY(0.0, 0.0)) + X * (1.0 * t.X()) + Y * (2.5 * t.Y());
                    },
                    aReals});
    aRes.push_back({"parabola" + aSuffix, new Geom2d_Parabola(frame(isDirect), 0.75),
                    [=](double u, int k) {
                      // u^2 / (4F) X + u Y.
                      const double aF = 0.75;
                      switch (k)
                      {
                        case 0:
                          // With F = 0.75 the divisor 4F is 3, so u = 3 gives O + 3 X + 3 Y, and
                          // the first derivative there is 2 X + Y.
                          return O + X * (u * u / (4.0 * aF)) + Y * u;
                        case 1:
                          return X * (u / (2.0 * aF)) + Y;
                        case 2:
                          return X * (1.0 / (2.0 * aF));
                        default:
                          // The curve is quadratic in u, so orders 3 and 4 are zero.
                          return gp_XY(0.0, 0.0);
                      }
                    },
                    aReals});
  }
  return aRes;
}

void expectNear(const gp_XY& theA, const gp_XY& theB, const double theTol, const std::string& theWhat)
{
  // Compares the coordinates one by one, so a failure shows which one is off, along with the
  // label.
  EXPECT_NEAR(theA.X(), theB.X(), theTol) << theWhat;
  EXPECT_NEAR(theA.Y(), theB.Y(), theTol) << theWhat;
}
} // namespace

TEST(Geom2d_Elementary, DerivativesMatchClosedForms)
{
  for (const Case& c : cases())
    for (const double u : c.params)
    {
      const std::string aWhat = c.name + " at " + std::to_string(u);
      gp_Pnt2d          aP;
      gp_Vec2d          aV1, aV2, aV3;
      c.curve->D3(u, aP, aV1, aV2, aV3);
      // Scales with the size of the point because the hyperbola grows fast: at u = 3 its Y part is
      // already 2.5 sinh 3, about 25. The same tolerance serves the derivatives.
      const double aTol = 1e-12 * (1.0 + c.form(u, 0).Modulus());
      expectNear(aP.XY(), c.form(u, 0), aTol, aWhat + " D3 point");
      expectNear(aV1.XY(), c.form(u, 1), aTol, aWhat + " D3 V1");
      expectNear(aV2.XY(), c.form(u, 2), aTol, aWhat + " D3 V2");
      expectNear(aV3.XY(), c.form(u, 3), aTol, aWhat + " D3 V3");
      // D2, D1, Value and DN are separate calls on the curve, so agreement of D3 alone would not
      // vouch for them.
      gp_Pnt2d aP2;
      gp_Vec2d aW1, aW2;
      c.curve->D2(u, aP2, aW1, aW2);
      expectNear(aP2.XY(), c.form(u, 0), aTol, aWhat + " D2");
      expectNear(aW2.XY(), c.form(u, 2), aTol, aWhat + " D2");
      c.curve->D1(u, aP2, aW1);
      expectNear(aW1.XY(), c.form(u, 1), aTol, aWhat + " D1");
      expectNear(c.curve->Value(u).XY(), c.form(u, 0), aTol, aWhat + " Value");
      // Goes one order past D3. At k = 4 the circle gives its radius vector again, while the line
      // and the parabola give zero.
      for (int k = 1; k <= 4; ++k)
        expectNear(c.curve->DN(u, k).XY(), c.form(u, k), aTol, aWhat + " DN " + std::to_string(k));
    }
}

TEST(Geom2d_Elementary, IndirectFrameTurnsClockwise)
{
  // A quarter turn from X ends on -Y of the direct frame.
  Geom2d_Circle aC(frame(false), 1.0);
  // Taking away the centre leaves the radius vector, which should be (0.8, -0.6).
  const gp_XY   aP = aC.Value(M_PI / 2.0).XY() - THE_O.XY();
  expectNear(aP, yDir(false), 1e-15, "indirect circle at pi/2");
  // The cross product is 0.6 * (-0.6) - 0.8 * 0.8 = -1, and a negative sign means a clockwise
  // turn.
  EXPECT_LT(THE_X.Crossed(aP), 0.0);
}

TEST(Geom2d_Elementary, RangesPeriodsAndDNOrder)
{
  for (const Case& c : cases())
  {
    // rfind with position 0 can match only at the start, so this tests the prefix and ignores the
    // frame suffix.
    const bool isConicClosed = c.name.rfind("circle", 0) == 0 || c.name.rfind("ellipse", 0) == 0;
    EXPECT_EQ(c.curve->IsPeriodic(), isConicClosed) << c.name;
    EXPECT_EQ(c.curve->IsClosed(), isConicClosed) << c.name;
    EXPECT_EQ(c.curve->Continuity(), GeomAbs_CN) << c.name;
    if (isConicClosed)
    {
      EXPECT_DOUBLE_EQ(c.curve->FirstParameter(), 0.0) << c.name;
      EXPECT_DOUBLE_EQ(c.curve->LastParameter(), 2.0 * M_PI) << c.name;
      EXPECT_DOUBLE_EQ(c.curve->Period(), 2.0 * M_PI) << c.name;
    }
    else
    {
      EXPECT_EQ(c.curve->FirstParameter(), -Precision::Infinite()) << c.name;
      EXPECT_EQ(c.curve->LastParameter(), Precision::Infinite()) << c.name;
      EXPECT_THROW(c.curve->Period(), Standard_NoSuchObject) << c.name;
    }
    // Derivative orders start at 1; order 0 is refused and does not return the point.
    EXPECT_THROW(c.curve->DN(0.3, 0), Standard_RangeError) << c.name;
  }
}

TEST(Geom2d_Elementary, ReverseKeepsPointsAtReversedParameters)
{
  for (const Case& c : cases())
  {
    // Reversed returns a new curve, so the one in the case remains available for comparison.
    Handle(Geom2d_Curve) aR = c.curve->Reversed();
    EXPECT_EQ(aR->DynamicType(), c.curve->DynamicType()) << c.name;
    for (const double u : c.params)
    {
      // Asked of the original curve. For a line it is -u, for a circle 2 pi - u.
      const double aRu = c.curve->ReversedParameter(u);
      gp_Pnt2d     aP, aQ;
      gp_Vec2d     aV, aW;
      c.curve->D1(u, aP, aV);
      aR->D1(aRu, aQ, aW);
      const double aTol = 1e-12 * (1.0 + aP.XY().Modulus());
      expectNear(aQ.XY(), aP.XY(), aTol, c.name + " reversed point");
      // The reversed parameter runs the other way, so by the chain rule the first derivative
      // changes sign and keeps its length.
      expectNear(aW.XY(), -aV.XY(), aTol, c.name + " reversed tangent");
    }
  }
}

TEST(Geom2d_Elementary, TransformMovesPointsToTransformedParameters)
{
  // A mirror about an axis composed with a scaling of factor -2 and a
  // rotation: orientation reversed, parameters of lines and parabolas scaled.
  gp_Trsf2d aT1, aT2, aT3;
  aT1.SetMirror(gp_Ax2d(gp_Pnt2d(1.0, 2.0), gp_Dir2d(1.0, 1.0)));
  aT2.SetScale(gp_Pnt2d(-1.0, 0.5), -2.0);
  aT3.SetRotation(gp_Pnt2d(0.3, 0.3), 0.7);
  // In the product aT2 acts first and aT1 second, so the fourth transformation scales and then
  // mirrors.
  for (const gp_Trsf2d& aT : {aT1, aT2, aT3, aT1 * aT2})
    for (const Case& c : cases())
    {
      Handle(Geom2d_Curve) aM = Handle(Geom2d_Curve)::DownCast(c.curve->Transformed(aT));
      ASSERT_FALSE(aM.IsNull());
      for (const double u : c.params)
      {
        const gp_Pnt2d aP = c.curve->Value(u).Transformed(aT);
        // The moved point may sit at another parameter. Under the scaling by -2 a line's parameter
        // doubles, since it measures length, while a circle keeps its angle.
        const gp_Pnt2d aQ = aM->Value(c.curve->TransformedParameter(u, aT));
        EXPECT_NEAR(aP.Distance(aQ), 0.0, 1e-12 * (1.0 + aP.XY().Modulus())) << c.name << " at " << u;
      }
      // The parameter map is linear, so its factor equals the difference between the images of 1
      // and 0.
      EXPECT_DOUBLE_EQ(c.curve->ParametricTransformation(aT),
                       c.curve->TransformedParameter(1.0, aT) - c.curve->TransformedParameter(0.0, aT))
        << c.name;
    }
}

TEST(Geom2d_Elementary, RadiusChecks)
{
  const gp_Ax22d aA = frame(true);
  EXPECT_THROW(Geom2d_Circle(aA, -1.0), Standard_ConstructionError);
  // A radius of zero is allowed; only negative values are refused.
  EXPECT_NO_THROW(Geom2d_Circle(aA, 0.0));
  // An ellipse needs its major radius to be at least the minor one, and the minor one must not be
  // negative.
  EXPECT_THROW(Geom2d_Ellipse(aA, 1.0, 2.0), Standard_ConstructionError);
  EXPECT_THROW(Geom2d_Ellipse(aA, 1.0, -0.5), Standard_ConstructionError);
  EXPECT_THROW(Geom2d_Parabola(aA, -0.1), Standard_ConstructionError);
  // Degenerate hyperbolas are accepted: zero radii, major below minor.
  for (const auto& aR : std::vector<std::pair<double, double>>{{0.0, 1.0}, {1.0, 0.0}, {0.0, 0.0}, {1.0, 3.0}})
  {
    Geom2d_Hyperbola aH(aA, aR.first, aR.second);
    // With both radii zero the expected point is the origin of the frame itself, whatever the
    // parameter.
    EXPECT_NEAR(aH.Value(0.5).Distance(gp_Pnt2d(THE_O.XY() + THE_X * (aR.first * std::cosh(0.5))
                                                + yDir(true) * (aR.second * std::sinh(0.5)))),
                0.0, 1e-14);
  }
  EXPECT_THROW(Geom2d_Hyperbola(aA, -1.0, 1.0), Standard_ConstructionError);
  Geom2d_Circle aC(aA, 1.0);
  EXPECT_THROW(aC.SetRadius(-2.0), Standard_ConstructionError);
  // The refused radius must not have been stored.
  EXPECT_DOUBLE_EQ(aC.Radius(), 1.0);
}

TEST(Geom2d_Elementary, CopyIsDeepAndOfTheSameKind)
{
  for (const Case& c : cases())
  {
    Handle(Geom2d_Curve) aCopy = Handle(Geom2d_Curve)::DownCast(c.curve->Copy());
    ASSERT_FALSE(aCopy.IsNull());
    EXPECT_EQ(aCopy->DynamicType(), c.curve->DynamicType());
    // Taken before the copy is moved. The comparison afterwards is exact, because a curve that
    // shares nothing with its copy gives the same value again.
    const gp_Pnt2d aBefore = c.curve->Value(0.3);
    aCopy->Translate(gp_Vec2d(5.0, 5.0));
    EXPECT_EQ(c.curve->Value(0.3).Distance(aBefore), 0.0) << c.name;
  }
}

TEST(Geom2d_Elementary, PointsVectorsDirectionsAndTransformations)
{
  Handle(Geom2d_Direction) aD = new Geom2d_Direction(3.0, 4.0);
  // The input (3, 4) has length 5 and is normalized to (0.6, 0.8). A zero vector has no direction
  // and is refused below.
  EXPECT_DOUBLE_EQ(aD->X(), 0.6);
  EXPECT_DOUBLE_EQ(aD->Y(), 0.8);
  EXPECT_THROW(Geom2d_Direction(0.0, 0.0), Standard_ConstructionError);
  // Scaling keeps a direction unit; a negative factor reverses it.
  aD->Scale(gp_Pnt2d(1.0, 1.0), -3.0);
  EXPECT_NEAR(aD->X(), -0.6, 1e-15);
  EXPECT_NEAR(aD->Y(), -0.8, 1e-15);
  EXPECT_DOUBLE_EQ(aD->Magnitude(), 1.0);

  // The vector from the first point to the second is (3, 4), of length 5. Unlike a direction it
  // keeps its length, so scaling by -2 makes that 10.
  Handle(Geom2d_VectorWithMagnitude) aV = new Geom2d_VectorWithMagnitude(gp_Pnt2d(1.0, 1.0), gp_Pnt2d(4.0, 5.0));
  EXPECT_DOUBLE_EQ(aV->Magnitude(), 5.0);
  aV->Scale(gp_Pnt2d(0.0, 0.0), -2.0);
  EXPECT_DOUBLE_EQ(aV->Magnitude(), 10.0);
  EXPECT_THROW(aV->Divided(0.0), Standard_ConstructionError);
  EXPECT_TRUE(aV->IsKind(STANDARD_TYPE(Geom2d_Vector)));
  EXPECT_FALSE(aV->IsKind(STANDARD_TYPE(Geom2d_Direction)));

  Handle(Geom2d_CartesianPoint) aP = new Geom2d_CartesianPoint(gp_Pnt2d(1.0, 2.0));
  aP->Rotate(gp_Pnt2d(0.0, 0.0), M_PI / 2.0);
  // A quarter turn takes (x, y) to (-y, x), so (1, 2) becomes (-2, 1).
  EXPECT_NEAR(aP->X(), -2.0, 1e-15);
  EXPECT_NEAR(aP->Y(), 1.0, 1e-15);
  // The two points define the shift (1, 1). Translated returns a new object, so the result has to
  // be cast back to a point.
  Handle(Geom2d_Point) aQ = Handle(Geom2d_Point)::DownCast(aP->Translated(gp_Pnt2d(0, 0), gp_Pnt2d(1, 1)));
  EXPECT_NEAR(aQ->Pnt2d().Distance(gp_Pnt2d(-1.0, 2.0)), 0.0, 1e-15);

  // The identity by default; a mirror about a point is a scaling by -1
  // with translation 2P; a scaling about P has translation P (1 - S).
  Geom2d_Transformation aT;
  EXPECT_EQ(aT.Form(), gp_Identity);
  aT.SetMirror(gp_Pnt2d(1.0, -2.0));
  EXPECT_DOUBLE_EQ(aT.ScaleFactor(), -1.0);
  // Column 3 holds the translation, here 2P = (2, -4).
  EXPECT_DOUBLE_EQ(aT.Value(1, 3), 2.0);
  EXPECT_DOUBLE_EQ(aT.Value(2, 3), -4.0);
  // Replaces the mirror and does not combine with it: the translation becomes P (1 - 3) = (-2, 4).
  aT.SetScale(gp_Pnt2d(1.0, -2.0), 3.0);
  EXPECT_EQ(aT.Form(), gp_Scale);
  EXPECT_DOUBLE_EQ(aT.Value(1, 3), -2.0);
  EXPECT_DOUBLE_EQ(aT.Value(2, 3), 4.0);
  double x = 1.0, y = 0.0;
  // Transforms overwrites x and y. The inverse takes off the translation and divides by 3: (1 + 2)
  // / 3 = 1 and (0 - 4) / 3 = -4/3.
  aT.Inverted()->Transforms(x, y);
  EXPECT_NEAR(x, 1.0, 1e-15);
  EXPECT_NEAR(y, -4.0 / 3.0, 1e-15);
}
