// B-spline and Bezier curves of space: evaluation against polynomials and
// the closed form of the uniform periodic cubic, rational circles, the
// editing operations (which must keep the shape) and their refusals.
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>

#include <BSplCLib.hxx>

#include <Standard_ConstructionError.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_RangeError.hxx>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace
{
const double THE_PI = M_PI;

// The cubic A + B u + C u^2 + D u^3 and its derivatives.
struct Cubic
{
  gp_XYZ A{1.0, -0.5, 2.0}, B{3.0, 1.0, -1.0}, C{-2.0, 4.0, 0.5}, D{0.7, -1.5, 2.5};

  gp_XYZ derivative(const double u, const int k) const
  {
    switch (k)
    {
      case 0: return A + B * u + C * (u * u) + D * (u * u * u);
      case 1: return B + C * (2 * u) + D * (3 * u * u);
      case 2: return C * 2.0 + D * (6 * u);
      case 3: return D * 6.0;
      default: return gp_XYZ(0, 0, 0);
    }
  }
  // Its Bezier poles on [0, 1].
  TColgp_Array1OfPnt bezierPoles() const
  {
    TColgp_Array1OfPnt aP(1, 4);
    aP(1) = gp_Pnt(A);
    aP(2) = gp_Pnt(A + B / 3.0);
    aP(3) = gp_Pnt(A + B * (2.0 / 3.0) + C / 3.0);
    aP(4) = gp_Pnt(A + B + C + D);
    return aP;
  }
};

template <class T>
TCollection_Array1<T> array(const std::vector<T>& theV)
{
  TCollection_Array1<T> aA(1, static_cast<int>(theV.size()));
  for (size_t i = 0; i < theV.size(); ++i)
    aA(static_cast<int>(i) + 1) = theV[i];
  return aA;
}

void expectNear(const gp_XYZ& theA, const gp_XYZ& theB, const double theTol, const std::string& theWhat)
{
  EXPECT_LE((theA - theB).Modulus(), theTol) << theWhat;
}

void expectCubic(const Geom_Curve& theC, const Cubic& theP, const std::function<double(double)>& theToCubic,
                 const double theSpeed, const std::string& theWhat)
{
  // Beyond the ends too, where the end spans carry the polynomial on (the
  // rounding of their poles growing with the distance from the span).
  for (int i = -8; i <= 48; ++i)
  {
    const double t = i / 40.0;
    const double f = t < 0.0 || t > 1.0 ? 4.0 : 1.0;
    // The curve parameter u with theToCubic(u) = t; theSpeed = dt/du.
    const double u = theC.FirstParameter() + (theC.LastParameter() - theC.FirstParameter()) * t;
    const double s = theToCubic(u);
    gp_Pnt       aP;
    gp_Vec       aV1, aV2, aV3;
    theC.D3(u, aP, aV1, aV2, aV3);
    const std::string aAt = theWhat + " u=" + std::to_string(u);
    expectNear(aP.XYZ(), theP.derivative(s, 0), f * 1e-13, aAt + " D0");
    expectNear(aV1.XYZ(), theP.derivative(s, 1) * theSpeed, f * 1e-12, aAt + " D1");
    expectNear(aV2.XYZ(), theP.derivative(s, 2) * (theSpeed * theSpeed), f * 1e-11, aAt + " D2");
    expectNear(aV3.XYZ(), theP.derivative(s, 3) * std::pow(theSpeed, 3), f * 1e-10, aAt + " D3");
    // Rounding grows with the order of the derivative.
    for (int k = 1; k <= 4; ++k)
      expectNear(theC.DN(u, k).XYZ(), theP.derivative(s, k) * std::pow(theSpeed, k), f * 1e-13 * std::pow(10.0, k),
                 aAt + " DN");
  }
}

// The largest distance between the two curves at the same parameters.
double gap(const Geom_Curve& theA, const Geom_Curve& theB, const double theU1, const double theU2,
           const std::function<double(double)>& theMap = [](double u) { return u; })
{
  double aMax = 0.0;
  for (int i = 0; i <= 400; ++i)
  {
    const double u = theU1 + (theU2 - theU1) * i / 400.0;
    aMax           = std::max(aMax, theA.Value(u).Distance(theB.Value(theMap(u))));
  }
  return aMax;
}

// A rational, non-uniform cubic with a double interior knot.
Handle(Geom_BSplineCurve) rationalCurve()
{
  const std::vector<gp_Pnt> aP = {gp_Pnt(0, 0, 0), gp_Pnt(1, 2, 0), gp_Pnt(2, 2.5, 1), gp_Pnt(3, 0, 1.5),
                                  gp_Pnt(4, -1, 1), gp_Pnt(5, 1, 0),  gp_Pnt(6, 3, -1),  gp_Pnt(7, 2, 0)};
  const std::vector<double> aW = {1.0, 0.8, 1.5, 2.0, 0.6, 1.2, 1.0, 0.9};
  return new Geom_BSplineCurve(array(aP), array(aW), array<double>({0.0, 0.4, 1.1, 2.0, 3.0}),
                               array<int>({4, 1, 2, 1, 4}), 3);
}

// A rational periodic cubic of period 4, one knot of multiplicity 2.
Handle(Geom_BSplineCurve) periodicCurve()
{
  const std::vector<gp_Pnt> aP = {gp_Pnt(2, 0, 0), gp_Pnt(1, 2, 0.5), gp_Pnt(-1, 2, 0),
                                  gp_Pnt(-2, 0, -0.5), gp_Pnt(-1, -2, 0), gp_Pnt(1, -2, 0.3)};
  const std::vector<double> aW = {1.0, 1.3, 0.7, 1.0, 1.1, 0.9};
  return new Geom_BSplineCurve(array(aP), array(aW), array<double>({0.0, 0.5, 1.5, 2.2, 3.0, 4.0}),
                               array<int>({1, 1, 2, 1, 1, 1}), 3, Standard_True);
}

// The full circle of radius R as a rational quadratic: 8 poles, 4 knots of
// multiplicity 2 over one period of 4 (periodic) or 9 poles (clamped).
Handle(Geom_BSplineCurve) circle(const double R, const bool thePeriodic)
{
  const double        w = std::sqrt(0.5);
  std::vector<gp_Pnt> aP = {gp_Pnt(R, 0, 0),   gp_Pnt(R, R, 0),   gp_Pnt(0, R, 0),  gp_Pnt(-R, R, 0),
                            gp_Pnt(-R, 0, 0),  gp_Pnt(-R, -R, 0), gp_Pnt(0, -R, 0), gp_Pnt(R, -R, 0)};
  std::vector<double> aW = {1, w, 1, w, 1, w, 1, w};
  if (thePeriodic)
    return new Geom_BSplineCurve(array(aP), array(aW), array<double>({0, 1, 2, 3, 4}), array<int>({2, 2, 2, 2, 2}),
                                 2, Standard_True);
  aP.push_back(gp_Pnt(R, 0, 0));
  aW.push_back(1.0);
  return new Geom_BSplineCurve(array(aP), array(aW), array<double>({0, 1, 2, 3, 4}), array<int>({3, 2, 2, 2, 3}), 2);
}

// Checks that the derivatives agree with the point evaluation to third
// order: P(u + h) = P + h D1 + h^2/2 D2 + h^3/6 D3 + O(h^4).
void expectTaylorConsistent(const Geom_Curve& theC, const double u, const std::string& theWhat)
{
  gp_Pnt aP;
  gp_Vec aV1, aV2, aV3;
  theC.D3(u, aP, aV1, aV2, aV3);
  for (const double h : {1e-3, -1e-3})
  {
    const gp_XYZ aT = aP.XYZ() + aV1.XYZ() * h + aV2.XYZ() * (h * h / 2) + aV3.XYZ() * (h * h * h / 6);
    expectNear(theC.Value(u + h).XYZ(), aT, 50 * h * h * h * h, theWhat + " u=" + std::to_string(u));
  }
}
} // namespace

TEST(Geom_BSplineCurve, EvaluatesAPolynomialThroughEveryKnotVector)
{
  const Cubic aCubic;
  // The cubic as one Bezier span, then cut into spans of every continuity
  // by knot insertion: the curve and its derivatives stay the cubic's.
  Geom_BSplineCurve aC(aCubic.bezierPoles(), array<double>({0.0, 1.0}), array<int>({4, 4}), 3);
  expectCubic(aC, aCubic, [](double u) { return u; }, 1.0, "single span");
  aC.InsertKnots(array<double>({0.3, 0.5, 0.7}), array<int>({1, 2, 3}));
  EXPECT_EQ(aC.NbKnots(), 5);
  EXPECT_EQ(aC.NbPoles(), 10);
  EXPECT_EQ(aC.Continuity(), GeomAbs_C0);
  expectCubic(aC, aCubic, [](double u) { return u; }, 1.0, "after insertion");

  // New knot values map the parameter affinely.
  aC.SetKnots(array<double>({2.0, 2.9, 3.5, 4.1, 5.0}));
  EXPECT_EQ(aC.FirstParameter(), 2.0);
  EXPECT_EQ(aC.LastParameter(), 5.0);
  expectCubic(aC, aCubic, [](double u) { return (u - 2.0) / 3.0; }, 1.0 / 3.0, "reparameterised");

  // Degree elevation, and a segment of the polynomial.
  aC.IncreaseDegree(6);
  EXPECT_EQ(aC.Degree(), 6);
  expectCubic(aC, aCubic, [](double u) { return (u - 2.0) / 3.0; }, 1.0 / 3.0, "degree 6");
  aC.Segment(2.6, 4.4);
  EXPECT_NEAR(aC.FirstParameter(), 2.6, 1e-15);
  EXPECT_NEAR(aC.LastParameter(), 4.4, 1e-15);
  expectCubic(aC, aCubic, [](double u) { return (u - 2.0) / 3.0; }, 1.0 / 3.0, "segment");
}

// Derivatives do not depend on where the curve lies: a curve moved about
// 4 10^6 away from the origin (poles and move of few bits, so that the
// moved poles are exact) has, at knots and between them, the derivatives
// of the curve where it was, to the rounding of the curve's own size, not
// of the distance (rational and not, clamped and periodic, of degree 5, and
// a Bezier curve).
TEST(Geom_BSplineCurve, DerivativesDoNotCarryTheDistanceToTheOrigin)
{
  std::vector<gp_Pnt> aP;
  for (int i = 0; i < 9; ++i)
    aP.push_back(gp_Pnt(i, (i * 5) % 7 - 3.0, (i * 3) % 5 * 0.5));
  const Handle(Geom_Curve) aCurves[] = {
    rationalCurve(), circle(3.0, true), circle(3.0, false),
    new Geom_BSplineCurve(array(aP), array<double>({0.0, 0.5, 1.75, 3.0, 4.0}), array<int>({6, 1, 1, 1, 6}), 5),
    new Geom_BezierCurve(array(std::vector<gp_Pnt>(aP.begin(), aP.begin() + 5)))};
  gp_Trsf aMove;
  aMove.SetTranslation(gp_Vec(1048576.0, -2097152.0, 3145728.0));
  for (const Handle(Geom_Curve)& c : aCurves)
  {
    SCOPED_TRACE(c->DynamicType()->Name());
    const Handle(Geom_Curve) aFar = Handle(Geom_Curve)::DownCast(c->Transformed(aMove));
    const double             a = c->FirstParameter(), b = c->LastParameter();
    for (int i = 0; i <= 36; ++i)
    {
      const double u = a + (b - a) * i / 36.0;
      gp_Pnt       P, Q;
      gp_Vec       P1, P2, P3, Q1, Q2, Q3;
      c->D3(u, P, P1, P2, P3);
      aFar->D3(u, Q, Q1, Q2, Q3);
      // The points differ by the rounding of the distance; the derivatives,
      // of sizes up to about 10^3, by far less than the 1e-9 and more that
      // the distance's rounding would bring them.
      const std::string aAt = "u=" + std::to_string(u);
      expectNear(Q.XYZ() - aMove.TranslationPart(), P.XYZ(), 2e-9, aAt + " D0");
      expectNear(Q1.XYZ(), P1.XYZ(), 1e-12, aAt + " D1");
      expectNear(Q2.XYZ(), P2.XYZ(), 1e-11, aAt + " D2");
      expectNear(Q3.XYZ(), P3.XYZ(), 1e-10, aAt + " D3");
    }
  }
}

TEST(Geom_BSplineCurve, UniformPeriodicCubicAcrossTheSeam)
{
  // Six poles, knots 0..6: on the span [j, j + 1) the curve is
  // sum_k b_k(t) Q(j + k + 1), indices taken cyclically, with the uniform
  // cubic basis b_k.
  const std::vector<gp_Pnt> aQ = {gp_Pnt(1, 0, 0), gp_Pnt(2, 1, 0.5), gp_Pnt(1, 3, 0),
                                  gp_Pnt(-1, 2, -1), gp_Pnt(-2, 0, 0), gp_Pnt(0, -2, 1)};
  Geom_BSplineCurve aC(array(aQ), array<double>({0, 1, 2, 3, 4, 5, 6}), array<int>({1, 1, 1, 1, 1, 1, 1}), 3,
                       Standard_True);
  EXPECT_TRUE(aC.IsPeriodic());
  EXPECT_TRUE(aC.IsClosed());
  EXPECT_DOUBLE_EQ(aC.Period(), 6.0);
  EXPECT_EQ(aC.Continuity(), GeomAbs_C2);
  EXPECT_EQ(aC.KnotSequence().Length(), 6 + 2 * 3 + 1);

  auto basis = [](double t, int k, double* b) {
    switch (k)
    {
      case 0:
        b[0] = std::pow(1 - t, 3) / 6;
        b[1] = (3 * t * t * t - 6 * t * t + 4) / 6;
        b[2] = (-3 * t * t * t + 3 * t * t + 3 * t + 1) / 6;
        b[3] = t * t * t / 6;
        break;
      case 1:
        b[0] = -(1 - t) * (1 - t) / 2;
        b[1] = (3 * t * t - 4 * t) / 2;
        b[2] = (-3 * t * t + 2 * t + 1) / 2;
        b[3] = t * t / 2;
        break;
      case 2:
        b[0] = 1 - t;
        b[1] = 3 * t - 2;
        b[2] = -3 * t + 1;
        b[3] = t;
        break;
      default: b[0] = -1; b[1] = 3; b[2] = -3; b[3] = 1; break;
    }
  };
  auto exact = [&](double u, int k) {
    const double v = u - 6.0 * std::floor(u / 6.0);
    const int    j = std::min(5, static_cast<int>(std::floor(v)));
    double       b[4];
    basis(v - j, k, b);
    gp_XYZ aRes(0, 0, 0);
    for (int i = 0; i < 4; ++i)
      aRes += aQ[(j + i) % 6].XYZ() * b[i];
    return aRes;
  };
  for (const double u : {-0.3, 0.0, 0.01, 2.5, 5.7, 5.99, 6.0, 6.01, 11.7, -13.2, 100.25})
  {
    gp_Pnt aP;
    gp_Vec aV1, aV2, aV3;
    aC.D3(u, aP, aV1, aV2, aV3);
    const std::string aAt = "u=" + std::to_string(u);
    expectNear(aP.XYZ(), exact(u, 0), 1e-13, aAt + " D0");
    expectNear(aV1.XYZ(), exact(u, 1), 1e-12, aAt + " D1");
    expectNear(aV2.XYZ(), exact(u, 2), 1e-12, aAt + " D2");
    expectNear(aV3.XYZ(), exact(u, 3), 1e-11, aAt + " D3");
    expectNear(aC.DN(u, 2).XYZ(), exact(u, 2), 1e-12, aAt + " DN");
  }
}

TEST(Geom_BSplineCurve, RationalCirclesAcrossTheSeam)
{
  const double R = 2.0;
  for (const bool aPeriodic : {false, true})
  {
    const Handle(Geom_BSplineCurve) aC = circle(R, aPeriodic);
    EXPECT_TRUE(aC->IsRational());
    EXPECT_TRUE(aC->IsClosed());
    EXPECT_EQ(aC->IsPeriodic(), aPeriodic);
    for (const double u : {0.0, 0.3, 1.0, 2.7, 3.99, 4.0, 4.2, -0.2})
    {
      if (!aPeriodic && (u < 0.0 || u > 4.0))
        continue;
      gp_Pnt aP;
      gp_Vec aV1, aV2, aV3;
      aC->D3(u, aP, aV1, aV2, aV3);
      // On the circle, tangent to it, curvature 1 / R, in its plane.
      EXPECT_NEAR(gp_Vec(aP.XYZ()).Magnitude(), R, 1e-14);
      EXPECT_NEAR(aV1.Dot(gp_Vec(aP.XYZ())), 0.0, 1e-13);
      EXPECT_NEAR(aV1.Crossed(aV2).Magnitude() / std::pow(aV1.Magnitude(), 3), 1.0 / R, 1e-13);
      EXPECT_EQ(aP.Z(), 0.0);
      // Away from the knots, where the rational pieces change.
      const double aFrac = u - std::floor(u);
      if (aFrac > 0.005 && aFrac < 0.995)
        expectTaylorConsistent(*aC, u, aPeriodic ? "periodic circle" : "clamped circle");
    }
  }
  // The periodic form and the clamped one are the same curve.
  EXPECT_LE(gap(*circle(R, true), *circle(R, false), 0.0, 4.0), 1e-14);
}

TEST(Geom_BSplineCurve, EditingKeepsTheShape)
{
  const Handle(Geom_BSplineCurve) aRef = rationalCurve();
  const double aF = aRef->FirstParameter(), aL = aRef->LastParameter();
  const double aTol = 1e-12;
  auto edited = [&](const std::function<void(Geom_BSplineCurve&)>& theEdit) {
    Handle(Geom_BSplineCurve) aC = Handle(Geom_BSplineCurve)::DownCast(aRef->Copy());
    theEdit(*aC);
    return aC;
  };

  EXPECT_LE(gap(*aRef, *edited([](Geom_BSplineCurve& c) { c.IncreaseDegree(5); }), aF, aL), aTol);
  EXPECT_LE(gap(*aRef, *edited([](Geom_BSplineCurve& c) { c.InsertKnot(0.77, 2); }), aF, aL), aTol);
  EXPECT_LE(gap(*aRef, *edited([](Geom_BSplineCurve& c) {
              c.InsertKnots(array<double>({0.2, 1.1, 2.5}), array<int>({1, 1, 3}), 0.0, Standard_True);
            }), aF, aL),
            aTol);
  EXPECT_LE(gap(*aRef, *edited([](Geom_BSplineCurve& c) { c.IncreaseMultiplicity(2, 4, 3); }), aF, aL), aTol);
  {
    // Multiplicities stop at Degree + 1.
    Handle(Geom_BSplineCurve) aC = edited([](Geom_BSplineCurve& c) { c.InsertKnot(0.77, 9); });
    EXPECT_EQ(aC->Multiplicity(3), 4);
    EXPECT_LE(gap(*aRef, *aC, aF, aL), aTol);
  }
  {
    // A knot inserted then removed: back to the same knots, same shape.
    Handle(Geom_BSplineCurve) aC = edited([](Geom_BSplineCurve& c) { c.InsertKnot(1.7); });
    EXPECT_EQ(aC->NbKnots(), 6);
    EXPECT_TRUE(aC->RemoveKnot(4, 0, 1e-9));
    EXPECT_EQ(aC->NbKnots(), 5);
    EXPECT_EQ(aC->NbPoles(), aRef->NbPoles());
    EXPECT_LE(gap(*aRef, *aC, aF, aL), aTol);
  }
  {
    // The segment keeps the parameters of its part.
    Handle(Geom_BSplineCurve) aC = edited([](Geom_BSplineCurve& c) { c.Segment(0.3, 2.6); });
    EXPECT_NEAR(aC->FirstParameter(), 0.3, 1e-15);
    EXPECT_NEAR(aC->LastParameter(), 2.6, 1e-15);
    EXPECT_LE(gap(*aRef, *aC, 0.3, 2.6), aTol);
    EXPECT_EQ(aC->Multiplicity(1), 4);
  }
  {
    Handle(Geom_BSplineCurve) aC = edited([](Geom_BSplineCurve& c) { c.Reverse(); });
    EXPECT_LE(gap(*aRef, *aC, aF, aL, [&](double u) { return aRef->ReversedParameter(u); }), aTol);
  }
  {
    gp_Trsf aT;
    aT.SetMirror(gp_Ax2(gp_Pnt(1, 1, 1), gp_Dir(1, -1, 2)));
    Handle(Geom_Curve) aC = Handle(Geom_Curve)::DownCast(aRef->Transformed(aT));
    for (int i = 0; i <= 20; ++i)
    {
      const double u = aF + (aL - aF) * i / 20;
      expectNear(aC->Value(u).XYZ(), aRef->Value(u).Transformed(aT).XYZ(), aTol, "transformed");
    }
  }
}

// The curve evaluates as its present data say after the edits that change
// its kind: weights that make it rational and then polynomial again, and a
// raised degree (every degree to 9).  A quadratic on [0, 1] with poles
// P0 P1 P2 is the parabola (1 - u)^2 P0 + 2 u (1 - u) P1 + u^2 P2; with the
// middle weight sqrt(1/2) and P0 = (1, 0), P1 = (1, 1), P2 = (0, 1) it is
// the unit circle, whatever its parameterisation: |C| = 1 and the
// derivatives of |C|^2 / 2 vanish: C.C1 = 0, C.C2 + C1.C1 = 0,
// C.C3 + 3 C1.C2 = 0 (to the rounding of the raised degrees, which grows
// with the order).  Beyond the ends too, where the one span carries on.
TEST(Geom_BSplineCurve, EvaluationFollowsTheWeightsAndTheDegree)
{
  const gp_XYZ P0(1, 0, 0), P1(1, 1, 0), P2(0, 1, 0);
  auto quadratic = [&]() {
    return Handle(Geom_BSplineCurve)(new Geom_BSplineCurve(array<gp_Pnt>({gp_Pnt(P0), gp_Pnt(P1), gp_Pnt(P2)}),
                                                           array<double>({0, 1}), array<int>({3, 3}), 2));
  };
  const std::vector<double> aParams = {-0.25, 0.0, 0.3, 0.5, 0.81, 1.0, 1.2};
  auto expectParabola = [&](const Geom_BSplineCurve& theC, const std::string& theWhat) {
    for (const double u : aParams)
    {
      gp_Pnt aP, aQ;
      gp_Vec aV1, aV2, aV3;
      theC.D3(u, aP, aV1, aV2, aV3);
      theC.D0(u, aQ);
      const std::string aAt = theWhat + " u=" + std::to_string(u);
      expectNear(aP.XYZ(), P0 * ((1 - u) * (1 - u)) + P1 * (2 * u * (1 - u)) + P2 * (u * u), 1e-14, aAt + " D0");
      expectNear(aQ.XYZ(), aP.XYZ(), 1e-14, aAt + " D0 alone");
      expectNear(aV1.XYZ(), (P1 - P0) * (2 * (1 - u)) + (P2 - P1) * (2 * u), 1e-12, aAt + " D1");
      expectNear(aV2.XYZ(), (P2 - P1 * 2 + P0) * 2, 1e-10, aAt + " D2");
      expectNear(aV3.XYZ(), gp_XYZ(0, 0, 0), 1e-9, aAt + " D3");
    }
  };
  auto expectCircle = [&](const Geom_BSplineCurve& theC, const std::string& theWhat) {
    for (const double u : aParams)
    {
      gp_Pnt aP;
      gp_Vec aV1, aV2, aV3;
      theC.D3(u, aP, aV1, aV2, aV3);
      const gp_Vec      C(aP.XYZ());
      const std::string aAt = theWhat + " u=" + std::to_string(u);
      const double      s1 = aV1.Magnitude(), s2 = aV2.Magnitude(), s3 = aV3.Magnitude();
      EXPECT_NEAR(C.Magnitude(), 1.0, 1e-14) << aAt;
      EXPECT_NEAR(C.Dot(aV1), 0.0, 1e-13 * s1) << aAt;
      EXPECT_NEAR(C.Dot(aV2) + aV1.Dot(aV1), 0.0, 1e-11 * (s2 + s1 * s1)) << aAt;
      EXPECT_NEAR(C.Dot(aV3) + 3 * aV1.Dot(aV2), 0.0, 1e-10 * (s3 + s1 * s2)) << aAt;
      EXPECT_EQ(aP.Z(), 0.0) << aAt;
    }
  };
  {
    // Rational, then polynomial again.
    Handle(Geom_BSplineCurve) aC = quadratic();
    expectParabola(*aC, "polynomial");
    aC->SetWeight(2, std::sqrt(0.5));
    expectCircle(*aC, "weighted");
    aC->SetWeight(2, 1.0);
    EXPECT_FALSE(aC->IsRational());
    expectParabola(*aC, "weights equal again");
  }
  for (int aDeg = 3; aDeg <= 9; ++aDeg)
  {
    Handle(Geom_BSplineCurve) aPoly = quadratic(), aArc = quadratic();
    aArc->SetWeight(2, std::sqrt(0.5));
    aPoly->IncreaseDegree(aDeg);
    aArc->IncreaseDegree(aDeg);
    ASSERT_EQ(aArc->Degree(), aDeg);
    expectParabola(*aPoly, "degree " + std::to_string(aDeg));
    expectCircle(*aArc, "rational degree " + std::to_string(aDeg));
  }
}

TEST(Geom_BSplineCurve, EndInsertionAndRefusedRemovalChangeNothing)
{
  const Handle(Geom_BSplineCurve) aC = rationalCurve();
  const TColgp_Array1OfPnt        aPoles(aC->Poles());
  auto samePoles = [&]() {
    if (aC->NbPoles() != aPoles.Length())
      return false;
    for (int i = 1; i <= aPoles.Length(); ++i)
      if (aC->Pole(i).Distance(aPoles(i)) != 0.0)
        return false;
    return true;
  };
  aC->InsertKnot(0.0);
  aC->InsertKnot(3.0, 2);
  aC->InsertKnot(1.1, 2, 0.0, Standard_False); // already at 2
  EXPECT_EQ(aC->NbKnots(), 5);
  EXPECT_TRUE(samePoles());

  // Removing a knot that carries shape, with a tiny tolerance: refused.
  EXPECT_FALSE(aC->RemoveKnot(3, 0, 1e-12));
  EXPECT_FALSE(aC->RemoveKnot(2, 0, 1e-12));
  EXPECT_EQ(aC->NbKnots(), 5);
  EXPECT_EQ(aC->Multiplicity(3), 2);
  EXPECT_TRUE(samePoles());
  // Requests that ask for no change.
  EXPECT_TRUE(aC->RemoveKnot(3, 2, 0.0));
  EXPECT_TRUE(aC->RemoveKnot(3, -1, 0.0));
  EXPECT_TRUE(samePoles());
}

TEST(Geom_BSplineCurve, PeriodicEditing)
{
  const Handle(Geom_BSplineCurve) aRef = periodicCurve();
  const double aTol = 1e-12;
  EXPECT_EQ(aRef->NbPoles(), 6);
  EXPECT_EQ(aRef->Continuity(), GeomAbs_C1);
  EXPECT_EQ(aRef->FirstUKnotIndex(), 1);
  EXPECT_EQ(aRef->LastUKnotIndex(), 6);
  auto copy = [&]() { return Handle(Geom_BSplineCurve)::DownCast(aRef->Copy()); };

  // Periodic evaluation.
  EXPECT_LE(gap(*aRef, *aRef, -2.0, 6.0, [](double u) { return u + 8.0; }), 1e-13);

  {
    Handle(Geom_BSplineCurve) aC = copy();
    aC->SetNotPeriodic();
    EXPECT_FALSE(aC->IsPeriodic());
    EXPECT_TRUE(aC->IsClosed());
    EXPECT_EQ(aC->FirstParameter(), 0.0);
    EXPECT_EQ(aC->LastParameter(), 4.0);
    EXPECT_LE(gap(*aRef, *aC, 0.0, 4.0), aTol);
    // Closed and clamped: periodic again, the same curve.
    aC->SetPeriodic();
    EXPECT_TRUE(aC->IsPeriodic());
    EXPECT_LE(gap(*aRef, *aC, -1.0, 9.0), aTol);
  }
  {
    // A segment across the seam keeps the parameters asked.
    Handle(Geom_BSplineCurve) aC = copy();
    aC->Segment(3.5, 5.2);
    EXPECT_FALSE(aC->IsPeriodic());
    EXPECT_NEAR(aC->FirstParameter(), 3.5, 1e-14);
    EXPECT_NEAR(aC->LastParameter(), 5.2, 1e-14);
    EXPECT_LE(gap(*aRef, *aC, 3.5, 5.2), aTol);
    // A whole period from its own start.
    Handle(Geom_BSplineCurve) aD = copy();
    aD->Segment(0.0, 4.0);
    EXPECT_FALSE(aD->IsPeriodic());
    EXPECT_LE(gap(*aRef, *aD, 0.0, 4.0), aTol);
  }
  {
    Handle(Geom_BSplineCurve) aC = copy();
    aC->SetOrigin(3);
    EXPECT_EQ(aC->Knot(1), 1.5);
    EXPECT_EQ(aC->Knot(aC->NbKnots()), 5.5);
    EXPECT_LE(gap(*aRef, *aC, -1.0, 9.0), aTol);
  }
  {
    Handle(Geom_BSplineCurve) aC = copy();
    aC->InsertKnot(3.7, 2);
    aC->InsertKnot(0.0, 1); // the seam
    EXPECT_LE(gap(*aRef, *aC, -1.0, 9.0), aTol);
    aC->IncreaseDegree(4);
    EXPECT_TRUE(aC->IsPeriodic());
    EXPECT_LE(gap(*aRef, *aC, -1.0, 9.0), aTol);
  }
  for (const Handle(Geom_BSplineCurve)& aBase : {aRef, circle(1.5, true)})
  {
    // Reversal of periodic curves, seam multiplicity 1 and 2.
    Handle(Geom_BSplineCurve) aC = Handle(Geom_BSplineCurve)::DownCast(aBase->Reversed());
    EXPECT_LE(gap(*aBase, *aC, -1.0, 9.0, [&](double u) { return aBase->ReversedParameter(u); }), aTol);
  }
}

TEST(Geom_BSplineCurve, ClosingAComposite)
{
  // The closing sequence of the composite builders: a closed clamped curve
  // made periodic, then its seam lowered to multiplicity 1 when that keeps
  // the shape.  The clamped circle is C1 at its start, so the seam can go
  // down to 1 within a loose tolerance only if the curve is smooth there;
  // lowering a tangent-continuous seam by one is exact.
  Handle(Geom_BSplineCurve) aC = circle(1.0, false);
  const Handle(Geom_BSplineCurve) aRef = Handle(Geom_BSplineCurve)::DownCast(aC->Copy());
  aC->SetPeriodic();
  EXPECT_EQ(aC->Multiplicity(1), 3);
  EXPECT_LE(gap(*aRef, *aC, 0.0, 4.0), 1e-14);
  EXPECT_TRUE(aC->RemoveKnot(aC->LastUKnotIndex(), aC->Multiplicity(aC->LastUKnotIndex()) - 1, 1e-7));
  EXPECT_EQ(aC->Multiplicity(1), 2);
  EXPECT_EQ(aC->Multiplicity(aC->NbKnots()), 2);
  EXPECT_LE(gap(*aRef, *aC, 0.0, 4.0), 1e-12);
}

TEST(Geom_BSplineCurve, Misuse)
{
  const Handle(Geom_BSplineCurve) aC = rationalCurve();
  EXPECT_THROW(aC->IncreaseDegree(2), Standard_ConstructionError);
  EXPECT_THROW(aC->IncreaseDegree(26), Standard_ConstructionError);
  EXPECT_THROW(aC->InsertKnot(3.5), Standard_ConstructionError);
  EXPECT_THROW(aC->InsertKnot(-0.1), Standard_ConstructionError);
  EXPECT_THROW(aC->RemoveKnot(1, 0, 1.0), Standard_OutOfRange);
  EXPECT_THROW(aC->RemoveKnot(5, 0, 1.0), Standard_OutOfRange);
  EXPECT_THROW(aC->Segment(2.0, 1.0), Standard_DomainError);
  EXPECT_THROW(aC->Segment(1.0, 1.0), Standard_DomainError);
  EXPECT_THROW(aC->Segment(-1.0, 1.0), Standard_DomainError);
  EXPECT_THROW(aC->SetWeight(2, 0.0), Standard_ConstructionError);
  EXPECT_THROW(aC->SetWeight(9, 1.0), Standard_OutOfRange);
  EXPECT_THROW(aC->SetPole(0, gp_Pnt()), Standard_OutOfRange);
  EXPECT_THROW(aC->SetKnot(2, 1.1), Standard_ConstructionError);
  EXPECT_THROW(aC->SetKnots(array<double>({0.0, 0.4, 0.3, 2.0, 3.0})), Standard_ConstructionError);
  EXPECT_THROW(aC->SetOrigin(2), Standard_NoSuchObject);
  EXPECT_THROW(aC->Period(), Standard_NoSuchObject);
  EXPECT_THROW(aC->IsCN(-1), Standard_RangeError);
  EXPECT_THROW(aC->DN(0.5, 0), Standard_RangeError);
  EXPECT_THROW(aC->Knot(6), Standard_OutOfRange);
  // None of the refusals touched the curve.
  EXPECT_LE(gap(*aC, *rationalCurve(), 0.0, 3.0), 0.0);
  EXPECT_THROW(periodicCurve()->Segment(0.0, 4.5), Standard_DomainError);
}

TEST(Geom_BSplineCurve, ConstructionChecks)
{
  const TColgp_Array1OfPnt aP4 = Cubic().bezierPoles();
  auto make = [&](std::vector<double> k, std::vector<int> m, int deg, bool per = false) {
    return Geom_BSplineCurve(aP4, array(k), array(m), deg, per);
  };
  EXPECT_NO_THROW(make({0, 1}, {4, 4}, 3));
  EXPECT_THROW(make({0, 1}, {4, 4}, 0), Standard_ConstructionError);
  EXPECT_THROW(make({0, 1}, {4, 4}, 26), Standard_ConstructionError);
  EXPECT_THROW(make({0, 1}, {3, 3}, 3), Standard_ConstructionError); // pole count
  EXPECT_THROW(make({0, 0, 1}, {2, 2, 2}, 1), Standard_ConstructionError);
  EXPECT_THROW(make({1, 0}, {4, 4}, 3), Standard_ConstructionError);
  EXPECT_THROW(Geom_BSplineCurve(aP4, array<double>({0, 1}), array<int>({4}), 3), Standard_ConstructionError);
  // Weights: count and sign.
  EXPECT_THROW(Geom_BSplineCurve(aP4, array<double>({1, 1, 1}), array<double>({0, 1}), array<int>({4, 4}), 3),
               Standard_ConstructionError);
  EXPECT_THROW(Geom_BSplineCurve(aP4, array<double>({1, 0, 1, 1}), array<double>({0, 1}), array<int>({4, 4}), 3),
               Standard_ConstructionError);

  // The rationality check: equal weights give a non-rational curve.
  Geom_BSplineCurve aEqual(aP4, array<double>({2, 2, 2, 2}), array<double>({0, 1}), array<int>({4, 4}), 3);
  EXPECT_FALSE(aEqual.IsRational());
  EXPECT_EQ(aEqual.Weight(2), 1.0);
  Geom_BSplineCurve aKept(aP4, array<double>({2, 2, 2, 2}), array<double>({0, 1}), array<int>({4, 4}), 3,
                          Standard_False, Standard_False);
  EXPECT_TRUE(aKept.IsRational());
  EXPECT_LE(gap(aEqual, aKept, 0.0, 1.0), 1e-14);
  // Weights set back to equal values make it non-rational.
  aEqual.SetWeight(3, 1.5);
  EXPECT_TRUE(aEqual.IsRational());
  aEqual.SetWeight(3, 1.0);
  EXPECT_FALSE(aEqual.IsRational());

  // The closed polygon: periodic, degree 1, two poles, three knots.
  TColgp_Array1OfPnt aP2(1, 2);
  aP2(1) = gp_Pnt(0, 0, 0);
  aP2(2) = gp_Pnt(1, 1, 0);
  Geom_BSplineCurve aPolygon(aP2, array<double>({0, 1, 2}), array<int>({1, 1, 1}), 1, Standard_True);
  EXPECT_EQ(aPolygon.Value(0.0).Distance(aP2(1)), 0.0);
  EXPECT_NEAR(aPolygon.Value(1.0).Distance(aP2(2)), 0.0, 1e-15);
  EXPECT_NEAR(aPolygon.Value(1.5).Distance(gp_Pnt(0.5, 0.5, 0)), 0.0, 1e-15);
  EXPECT_NEAR(aPolygon.Value(2.0).Distance(aP2(1)), 0.0, 1e-15);

  // An interior multiplicity out of [1, degree + 1] (a break allowed)
  // anywhere along a long vector, the poles as many as the multiplicities
  // ask.
  for (const int aWhere : {1, 4, 5, 9, 10})
    for (const int aMult : {0, 3, 4})
    {
      std::vector<double> aK;
      std::vector<int>    aM(12, 1);
      for (int i = 0; i < 12; ++i)
        aK.push_back(i);
      aM.front() = aM.back() = 3;
      aM[static_cast<std::size_t>(aWhere)] = aMult;
      const int          aNb = 3 + 3 + 9 + aMult - 3;
      TColgp_Array1OfPnt aP(1, aNb);
      for (int i = 1; i <= aNb; ++i)
        aP(i) = gp_Pnt(i, 0, 0);
      SCOPED_TRACE(testing::Message() << "multiplicity " << aMult << " at knot " << aWhere + 1);
      if (aMult == 3)
        EXPECT_NO_THROW(Geom_BSplineCurve(aP, array(aK), array(aM), 2));
      else
        EXPECT_THROW(Geom_BSplineCurve(aP, array(aK), array(aM), 2), Standard_ConstructionError);
    }

  // Knots must rise by more than the spacing of the doubles at the lower
  // one (the least subnormal at and below the normal doubles), wherever in
  // a long vector the step lies.
  struct Step
  {
    double from, step;
    bool   ok;
  };
  const double aTiny = std::numeric_limits<double>::denorm_min();
  const Step   THE_STEPS[] = {{0.0, aTiny, false},
                              {0.0, 2.0 * aTiny, true},
                              {-DBL_MIN, DBL_MIN, true},
                              {DBL_MIN / 4.0, aTiny, false},
                              {DBL_MIN / 4.0, 2.0 * aTiny, true},
                              {1.0, 0x1p-52, false},
                              {1.0, 0x1p-51, true},
                              {-1.0, 0x1p-52, false},
                              {-1.0, 0x1p-51, true},
                              {0x1p1000, 0x1p949, true},
                              {0x1p1000, 0x1p948, false},
                              {std::nan(""), 1.0, false}};
  for (const Step& aStep : THE_STEPS)
    for (const int aWhere : {0, 9, 18})
    {
      // Steps of at least 1 and of four times the size elsewhere.
      const double        aS = std::max(1.0, 4.0 * std::abs(aStep.from));
      std::vector<double> aK;
      for (int i = 0; i < 20; ++i)
        aK.push_back(i <= aWhere ? aStep.from - (aWhere - i) * aS : aStep.from + aStep.step + (i - aWhere - 1) * aS);
      std::vector<int> aM(20, 1);
      aM.front() = aM.back() = 2;
      TColgp_Array1OfPnt aP(1, 20);
      for (int i = 1; i <= 20; ++i)
        aP(i) = gp_Pnt(i, 0, 0);
      SCOPED_TRACE(testing::Message() << aStep.from << " + " << aStep.step << " at knot " << aWhere + 1);
      if (aStep.ok)
        EXPECT_NO_THROW(Geom_BSplineCurve(aP, array(aK), array(aM), 1));
      else
        EXPECT_THROW(Geom_BSplineCurve(aP, array(aK), array(aM), 1), Standard_ConstructionError);
    }
}

TEST(Geom_BSplineCurve, ContinuityFromMultiplicities)
{
  struct Case
  {
    int              degree;
    std::vector<int> mults;
    bool             periodic;
    GeomAbs_Shape    expected;
    int              highestCN;
  };
  const Case aCases[] = {{3, {4, 4}, false, GeomAbs_CN, 99},       {3, {4, 1, 4}, false, GeomAbs_C2, 2},
                         {3, {4, 2, 4}, false, GeomAbs_C1, 1},     {3, {4, 3, 4}, false, GeomAbs_C0, 0},
                         {5, {6, 1, 6}, false, GeomAbs_C3, 4},     {2, {3, 1, 1, 3}, false, GeomAbs_C1, 1},
                         {3, {2, 1, 1, 2}, true, GeomAbs_C1, 1},      {2, {1, 1, 1, 1}, true, GeomAbs_C1, 1},
                         // Long runs of simple knots, one double knot early
                         // or late in the run, and ends below full
                         // multiplicity (their knots outside the range).
                         {3, {4, 1, 1, 1, 1, 1, 1, 4}, false, GeomAbs_C2, 2},
                         {3, {4, 1, 2, 1, 1, 1, 1, 4}, false, GeomAbs_C1, 1},
                         {3, {4, 1, 1, 1, 1, 2, 1, 4}, false, GeomAbs_C1, 1},
                         {3, {2, 1, 1, 1, 1, 1, 2}, false, GeomAbs_C2, 2},
                         {3, {1, 3, 1, 1, 1, 1, 1}, false, GeomAbs_C2, 2},
                         {2, {1, 1, 1, 1, 1, 1, 1, 1, 1}, false, GeomAbs_C1, 1}};
  for (const Case& aCase : aCases)
  {
    const int                n = static_cast<int>(aCase.mults.size());
    std::vector<double>      aK;
    for (int i = 0; i < n; ++i)
      aK.push_back(i);
    const TColStd_Array1OfInteger aM = array(aCase.mults);
    const int                     aNb = BSplCLib::NbPoles(aCase.degree, aCase.periodic, aM);
    TColgp_Array1OfPnt            aP(1, aNb);
    for (int i = 1; i <= aNb; ++i)
      aP(i) = gp_Pnt(std::cos(i), std::sin(i), 0.1 * i);
    Geom_BSplineCurve aC(aP, array(aK), aM, aCase.degree, aCase.periodic);
    EXPECT_EQ(aC.Continuity(), aCase.expected) << aCase.degree << " " << n;
    if (!aCase.periodic)
    {
      // The flat knots: each knot as many times as its multiplicity.
      std::vector<double> aFlat;
      for (int i = 0; i < n; ++i)
        aFlat.insert(aFlat.end(), static_cast<std::size_t>(aCase.mults[static_cast<std::size_t>(i)]), aK[static_cast<std::size_t>(i)]);
      const TColStd_Array1OfReal& aSeq = aC.KnotSequence();
      ASSERT_EQ(aSeq.Length(), static_cast<int>(aFlat.size()));
      for (int i = 0; i < aSeq.Length(); ++i)
        EXPECT_EQ(aSeq(aSeq.Lower() + i), aFlat[static_cast<std::size_t>(i)]) << "flat knot " << i;
    }
    EXPECT_TRUE(aC.IsCN(std::min(aCase.highestCN, 30)));
    if (aCase.highestCN < 99)
    {
      EXPECT_FALSE(aC.IsCN(aCase.highestCN + 1));
    }
  }
}

TEST(Geom_BSplineCurve, KnotQueries)
{
  // An unclamped curve: its range starts at the knot where the flat knots
  // reach Degree + 1.
  TColgp_Array1OfPnt aP(1, 5);
  for (int i = 1; i <= 5; ++i)
    aP(i) = gp_Pnt(i, i * i, 0);
  Geom_BSplineCurve aC(aP, array<double>({0, 1, 2, 3, 4, 5, 6, 7, 8}), array<int>({1, 1, 1, 1, 1, 1, 1, 1, 1}), 3);
  EXPECT_EQ(aC.FirstUKnotIndex(), 4);
  EXPECT_EQ(aC.LastUKnotIndex(), 6);
  EXPECT_EQ(aC.FirstParameter(), 3.0);
  EXPECT_EQ(aC.LastParameter(), 5.0);
  EXPECT_EQ(aC.KnotSequence().Length(), 5 + 3 + 1);

  int i1 = 0, i2 = 0;
  aC.LocateU(2.0 + 1e-12, 1e-9, i1, i2);
  EXPECT_EQ(i1, 3);
  EXPECT_EQ(i2, 3);
  aC.LocateU(2.5, 1e-9, i1, i2);
  EXPECT_EQ(i1, 3);
  EXPECT_EQ(i2, 4);
  aC.LocateU(-1.0, 1e-9, i1, i2);
  EXPECT_EQ(i1, 0);
  EXPECT_EQ(i2, 1);
  aC.LocateU(9.0, 1e-9, i1, i2);
  EXPECT_EQ(i1, 9);
  EXPECT_EQ(i2, 10);

  // Resolution: a parameter step of that size moves the point by no more
  // than the tolerance.
  for (const double aTol : {1e-3, 1e-7})
  {
    Standard_Real aRes = 0.0;
    aC.Resolution(aTol, aRes);
    EXPECT_GT(aRes, 0.0);
    for (int k = 0; k <= 100; ++k)
    {
      const double u = 3.0 + 2.0 * k / 100.0;
      EXPECT_LE(aC.Value(u).Distance(aC.Value(std::min(5.0, u + aRes))), aTol * (1 + 1e-9));
    }
  }
}

TEST(Geom_BezierCurve, EvaluationAndEditing)
{
  const Cubic      aCubic;
  Geom_BezierCurve aB(aCubic.bezierPoles());
  EXPECT_EQ(aB.Degree(), 3);
  EXPECT_EQ(aB.FirstParameter(), 0.0);
  EXPECT_EQ(aB.LastParameter(), 1.0);
  expectCubic(aB, aCubic, [](double u) { return u; }, 1.0, "bezier");

  // A segment runs over [0, 1] again, forwards or backwards.
  Geom_BezierCurve aS(aCubic.bezierPoles());
  aS.Segment(0.25, 0.75);
  expectCubic(aS, aCubic, [](double u) { return 0.25 + 0.5 * u; }, 0.5, "segment");
  Geom_BezierCurve aR(aCubic.bezierPoles());
  aR.Segment(0.8, 0.2);
  expectCubic(aR, aCubic, [](double u) { return 0.8 - 0.6 * u; }, -0.6, "reversed segment");
  Geom_BezierCurve aX(aCubic.bezierPoles());
  aX.Segment(-0.5, 1.5);
  expectCubic(aX, aCubic, [](double u) { return -0.5 + 2.0 * u; }, 2.0, "extended segment");

  Geom_BezierCurve aI(aCubic.bezierPoles());
  aI.Increase(7);
  EXPECT_EQ(aI.NbPoles(), 8);
  expectCubic(aI, aCubic, [](double u) { return u; }, 1.0, "degree 7");
  EXPECT_THROW(aI.Increase(5), Standard_ConstructionError);
  EXPECT_THROW(aI.Increase(26), Standard_ConstructionError);

  Geom_BezierCurve aV(aCubic.bezierPoles());
  aV.Reverse();
  expectCubic(aV, aCubic, [](double u) { return 1.0 - u; }, -1.0, "reversed");

  EXPECT_THROW(aB.SetPole(5, gp_Pnt()), Standard_OutOfRange);
  EXPECT_THROW(aB.SetWeight(1, -1.0), Standard_ConstructionError);
  TColgp_Array1OfPnt aOne(1, 1);
  EXPECT_THROW(Geom_BezierCurve{aOne}, Standard_ConstructionError);
  TColgp_Array1OfPnt aMany(1, 27);
  EXPECT_THROW(Geom_BezierCurve{aMany}, Standard_ConstructionError);

  // Two equal poles: a constant curve.
  TColgp_Array1OfPnt aSame(1, 2);
  aSame(1) = aSame(2) = gp_Pnt(1, 2, 3);
  Geom_BezierCurve aConst(aSame);
  gp_Pnt aP;
  gp_Vec aV1;
  aConst.D1(0.4, aP, aV1);
  EXPECT_EQ(aV1.Magnitude(), 0.0);
  EXPECT_TRUE(aConst.IsClosed());
}

TEST(Geom_BezierCurve, RationalQuarterCircle)
{
  TColgp_Array1OfPnt   aP(1, 3);
  TColStd_Array1OfReal aW(1, 3);
  aP(1) = gp_Pnt(1, 0, 0);
  aP(2) = gp_Pnt(1, 1, 0);
  aP(3) = gp_Pnt(0, 1, 0);
  aW(1) = 1.0;
  aW(2) = std::sqrt(0.5);
  aW(3) = 1.0;
  Geom_BezierCurve aB(aP, aW);
  EXPECT_TRUE(aB.IsRational());
  Geom_BezierCurve aS(aP, aW);
  aS.Segment(0.2, 0.9);
  EXPECT_LE(aS.StartPoint().Distance(aB.Value(0.2)), 1e-15);
  EXPECT_LE(aS.EndPoint().Distance(aB.Value(0.9)), 1e-15);
  for (const Geom_BezierCurve* aC : {&aB, &aS})
    for (int i = 0; i <= 10; ++i)
    {
      const double u = i / 10.0;
      EXPECT_NEAR(gp_Vec(aC->Value(u).XYZ()).Magnitude(), 1.0, 1e-15);
      expectTaylorConsistent(*aC, std::min(std::max(u, 0.01), 0.99), "rational bezier");
    }
  // Degree elevation of the rational form keeps the arc.
  Geom_BezierCurve aI(aP, aW);
  aI.Increase(4);
  EXPECT_LE(gap(aB, aI, 0.0, 1.0), 1e-15);

  // Equal weights: not rational.
  aW(2) = 1.0;
  EXPECT_FALSE(Geom_BezierCurve(aP, aW).IsRational());
}
