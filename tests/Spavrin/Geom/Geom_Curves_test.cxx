// Lines, conics, trimmed and offset curves of space: points and derivatives
// against the closed forms of their parameterisations, reversal,
// transformations, ranges and the construction rules.
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Geom_UndefinedValue.hxx>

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
const double THE_PI = M_PI;

// A frame with no axis along the absolute ones.
gp_Ax2 frame()
{
  return gp_Ax2(gp_Pnt(1.0, -2.0, 0.5), gp_Dir(0.2, 0.6, -0.77), gp_Dir(1.0, 0.3, 0.1));
}

void expectNear(const gp_XYZ& theA, const gp_XYZ& theB, const double theTol, const std::string& theWhat)
{
  EXPECT_LE((theA - theB).Modulus(), theTol) << theWhat;
}

// A curve with the closed form of its parameterisation: derivative k of
// C(u) = O + x(u) X + y(u) Y is given by the coefficient functions.
struct ClosedForm
{
  std::string                                  name;
  Handle(Geom_Curve)                           curve;
  gp_Pnt                                       origin;
  gp_Dir                                       xDir, yDir;
  std::function<void(double, int, double&, double&)> coef; // (u, order) -> (x, y)
  std::vector<double>                          params;
};

std::vector<ClosedForm> closedForms(const gp_Ax2& theA)
{
  const double R = 1.5, a = 2.5, b = 0.75, F = 0.4;
  const gp_Pnt O = theA.Location();
  const gp_Dir X = theA.XDirection(), Y = theA.YDirection();
  std::vector<ClosedForm> aRes;
  auto trig = [](double A, double B) {
    return [A, B](double u, int k, double& x, double& y) {
      // d^k cos, d^k sin.
      const double c = std::cos(u + k * THE_PI / 2.0), s = std::sin(u + k * THE_PI / 2.0);
      x = A * c;
      y = B * s;
    };
  };
  aRes.push_back({"circle", new Geom_Circle(theA, R), O, X, Y, trig(R, R), {-1.0, 0.0, 0.7, 3.0, 6.2, 9.0}});
  aRes.push_back({"ellipse", new Geom_Ellipse(theA, a, b), O, X, Y, trig(a, b), {-1.0, 0.0, 0.7, 3.0, 6.2}});
  aRes.push_back({"hyperbola", new Geom_Hyperbola(theA, a, b), O, X, Y,
                  [a, b](double u, int k, double& x, double& y) {
                    x = a * ((k % 2) ? std::sinh(u) : std::cosh(u));
                    y = b * ((k % 2) ? std::cosh(u) : std::sinh(u));
                  },
                  {-2.0, -0.3, 0.0, 1.1}});
  // The same hyperbola shapes the projections produce: major below minor,
  // and a flat one.
  aRes.push_back({"hyperbola b > a", new Geom_Hyperbola(theA, 0.5, 3.0), O, X, Y,
                  [](double u, int k, double& x, double& y) {
                    x = 0.5 * ((k % 2) ? std::sinh(u) : std::cosh(u));
                    y = 3.0 * ((k % 2) ? std::cosh(u) : std::sinh(u));
                  },
                  {-1.0, 0.4}});
  aRes.push_back({"hyperbola b = 0", new Geom_Hyperbola(theA, 2.0, 0.0), O, X, Y,
                  [](double u, int k, double& x, double& y) {
                    x = 2.0 * ((k % 2) ? std::sinh(u) : std::cosh(u));
                    y = 0.0;
                  },
                  {-1.0, 0.4}});
  aRes.push_back({"parabola", new Geom_Parabola(theA, F), O, X, Y,
                  [F](double u, int k, double& x, double& y) {
                    const double c[4][2] = {{u * u / (4 * F), u}, {u / (2 * F), 1.0}, {1.0 / (2 * F), 0.0}, {0.0, 0.0}};
                    x = k < 4 ? c[k][0] : 0.0;
                    y = k < 4 ? c[k][1] : 0.0;
                  },
                  {-3.0, 0.0, 1.3}});
  aRes.push_back({"line", new Geom_Line(O, X), O, X, Y,
                  [](double u, int k, double& x, double& y) {
                    x = k == 0 ? u : (k == 1 ? 1.0 : 0.0);
                    y = 0.0;
                  },
                  {-4.0, 0.0, 2.5}});
  return aRes;
}

gp_XYZ closedFormDerivative(const ClosedForm& theC, const double U, const int K)
{
  double x, y;
  theC.coef(U, K, x, y);
  gp_XYZ aRes = theC.xDir.XYZ() * x + theC.yDir.XYZ() * y;
  if (K == 0)
    aRes += theC.origin.XYZ();
  return aRes;
}

// Samples of the range of a curve, infinite ends replaced by a window.
std::vector<double> samples(const Handle(Geom_Curve)& theC, const int theN = 23)
{
  const double aF = std::max(theC->FirstParameter(), -3.0), aL = std::min(theC->LastParameter(), 3.0);
  std::vector<double> aRes;
  for (int i = 0; i <= theN; ++i)
    aRes.push_back(aF + (aL - aF) * i / theN);
  return aRes;
}

void expectSameCurvePoints(const Handle(Geom_Curve)& theA, const Handle(Geom_Curve)& theB,
                           const std::function<double(double)>& theMap, const double theTol,
                           const std::string& theWhat)
{
  for (const double u : samples(theA))
    expectNear(theA->Value(u).XYZ(), theB->Value(theMap(u)).XYZ(), theTol, theWhat + " u=" + std::to_string(u));
}
} // namespace

TEST(Geom_Curves, ElementaryCurvesMatchTheirClosedForms)
{
  // The frame itself, and the same frame after a plane mirror (which turns
  // the normal and reverses the sense of the Y direction relative to the
  // original): the closed form is read on the frame the curve reports.
  for (const bool aMirrored : {false, true})
  {
    for (ClosedForm& aC : closedForms(frame()))
    {
      if (aMirrored)
      {
        aC.curve->Mirror(gp_Ax2(gp_Pnt(0.3, 0.0, 0.0), gp_Dir(1.0, 0.2, 0.0)));
        Handle(Geom_Conic) aConic = Handle(Geom_Conic)::DownCast(aC.curve);
        Handle(Geom_Line)  aLine  = Handle(Geom_Line)::DownCast(aC.curve);
        if (!aConic.IsNull())
        {
          aC.origin = aConic->Location();
          aC.xDir   = aConic->Position().XDirection();
          aC.yDir   = aConic->Position().YDirection();
        }
        else
        {
          aC.origin = aLine->Position().Location();
          aC.xDir   = aLine->Position().Direction();
        }
      }
      const std::string aName = aC.name + (aMirrored ? " mirrored" : "");
      for (const double u : aC.params)
      {
        gp_Pnt aP;
        gp_Vec aV1, aV2, aV3;
        aC.curve->D3(u, aP, aV1, aV2, aV3);
        const double aScale = 1.0 + closedFormDerivative(aC, u, 0).Modulus();
        const double aTol   = 1e-13 * aScale * std::cosh(std::fabs(u));
        expectNear(aP.XYZ(), closedFormDerivative(aC, u, 0), aTol, aName + " D0");
        expectNear(aV1.XYZ(), closedFormDerivative(aC, u, 1), aTol, aName + " D1");
        expectNear(aV2.XYZ(), closedFormDerivative(aC, u, 2), aTol, aName + " D2");
        expectNear(aV3.XYZ(), closedFormDerivative(aC, u, 3), aTol, aName + " D3");
        for (int k = 1; k <= 5; ++k)
          expectNear(aC.curve->DN(u, k).XYZ(), closedFormDerivative(aC, u, k), aTol, aName + " DN");
        gp_Pnt aP1;
        gp_Vec aW1, aW2;
        aC.curve->D1(u, aP1, aW1);
        EXPECT_EQ(aP1.Distance(aP), 0.0) << aName;
        aC.curve->D2(u, aP1, aW1, aW2);
        expectNear(aW2.XYZ(), aV2.XYZ(), aTol, aName + " D2 vs D3");
      }
      EXPECT_THROW(aC.curve->DN(0.5, 0), Standard_RangeError) << aName;
    }
  }
}

TEST(Geom_Curves, RangesPeriodsAndClosedness)
{
  const gp_Ax2 anA = frame();
  struct Case
  {
    Handle(Geom_Curve) c;
    double             first, last;
    bool               periodic;
  };
  const double anInf = Precision::Infinite();
  const Case   aCases[] = {{new Geom_Line(anA.Location(), anA.Direction()), -anInf, anInf, false},
                           {new Geom_Circle(anA, 1.0), 0.0, 2 * THE_PI, true},
                           {new Geom_Ellipse(anA, 2.0, 1.0), 0.0, 2 * THE_PI, true},
                           {new Geom_Hyperbola(anA, 2.0, 1.0), -anInf, anInf, false},
                           {new Geom_Parabola(anA, 1.0), -anInf, anInf, false}};
  for (const Case& aC : aCases)
  {
    const std::string aName = aC.c->DynamicType()->Name();
    EXPECT_EQ(aC.c->FirstParameter(), aC.first) << aName;
    EXPECT_EQ(aC.c->LastParameter(), aC.last) << aName;
    EXPECT_EQ(aC.c->IsPeriodic(), aC.periodic) << aName;
    EXPECT_EQ(aC.c->IsClosed(), aC.periodic) << aName;
    EXPECT_EQ(aC.c->Continuity(), GeomAbs_CN) << aName;
    EXPECT_TRUE(aC.c->IsCN(7)) << aName;
    if (aC.periodic)
      EXPECT_DOUBLE_EQ(aC.c->Period(), 2 * THE_PI) << aName;
    else
      EXPECT_THROW(aC.c->Period(), Standard_NoSuchObject) << aName;
  }
}

TEST(Geom_Curves, ConicRadiiRules)
{
  const gp_Ax2 anA = frame();
  // Accepted: zero radii, and a hyperbola whose major radius is the smaller.
  EXPECT_NO_THROW(Geom_Circle(anA, 0.0));
  EXPECT_NO_THROW(Geom_Hyperbola(anA, 0.0, 1.0));
  EXPECT_NO_THROW(Geom_Hyperbola(anA, 1.0, 0.0));
  EXPECT_NO_THROW(Geom_Hyperbola(anA, 0.5, 4.0));
  EXPECT_NO_THROW(Geom_Ellipse(anA, 1.0, 1.0));
  EXPECT_NO_THROW(Geom_Parabola(anA, 0.0));
  // Refused.
  EXPECT_THROW(Geom_Circle(anA, -1.0), Standard_ConstructionError);
  EXPECT_THROW(Geom_Ellipse(anA, 1.0, 2.0), Standard_ConstructionError);
  EXPECT_THROW(Geom_Ellipse(anA, 1.0, -0.5), Standard_ConstructionError);
  EXPECT_THROW(Geom_Hyperbola(anA, -1.0, 1.0), Standard_ConstructionError);
  EXPECT_THROW(Geom_Parabola(anA, -0.1), Standard_ConstructionError);
  Geom_Ellipse anE(anA, 3.0, 2.0);
  EXPECT_THROW(anE.SetMinorRadius(4.0), Standard_ConstructionError);
  EXPECT_EQ(anE.MinorRadius(), 2.0);
}

TEST(Geom_Curves, ReverseMapsEveryPointToItsReversedParameter)
{
  const gp_Ax2 anA = frame();
  std::vector<Handle(Geom_Curve)> aCurves = {
    new Geom_Line(anA.Location(), anA.XDirection()), new Geom_Circle(anA, 2.0), new Geom_Ellipse(anA, 2.0, 1.0),
    new Geom_Hyperbola(anA, 2.0, 1.0), new Geom_Parabola(anA, 0.5)};
  aCurves.push_back(new Geom_TrimmedCurve(new Geom_Circle(anA, 2.0), 1.0, 2.5));
  aCurves.push_back(new Geom_TrimmedCurve(new Geom_Parabola(anA, 0.5), -1.0, 2.0));
  aCurves.push_back(new Geom_OffsetCurve(new Geom_Ellipse(anA, 2.0, 1.0), 0.3, anA.Direction()));
  for (const Handle(Geom_Curve)& aC : aCurves)
  {
    const Handle(Geom_Curve) aR = aC->Reversed();
    const std::string        aName = aC->DynamicType()->Name();
    expectSameCurvePoints(aC, aR, [&](double u) { return aC->ReversedParameter(u); }, 1e-13, aName);
    // A trimmed curve keeps the same end points, exchanged.
    Handle(Geom_BoundedCurve) aB = Handle(Geom_BoundedCurve)::DownCast(aC);
    if (!aB.IsNull())
    {
      Handle(Geom_BoundedCurve) aRB = Handle(Geom_BoundedCurve)::DownCast(aR);
      expectNear(aRB->StartPoint().XYZ(), aB->EndPoint().XYZ(), 1e-13, aName);
      expectNear(aRB->EndPoint().XYZ(), aB->StartPoint().XYZ(), 1e-13, aName);
    }
    // The original is left alone by Reversed.
    EXPECT_NE(aR.get(), aC.get());
  }
}

TEST(Geom_Curves, TransformationsMovePointsAndParameters)
{
  const gp_Ax2 anA = frame();
  std::vector<gp_Trsf> aTrsfs(5);
  aTrsfs[0].SetRotation(gp_Ax1(gp_Pnt(1, 1, 0), gp_Dir(0, 1, 1)), 0.7);
  aTrsfs[1].SetMirror(gp_Pnt(0.5, 0.0, 1.0));
  aTrsfs[2].SetMirror(gp_Ax2(gp_Pnt(0.0, 1.0, 0.0), gp_Dir(1.0, 1.0, 0.0)));
  aTrsfs[3].SetScale(gp_Pnt(1.0, 2.0, 3.0), -2.5);
  aTrsfs[4].SetScale(gp_Pnt(0.0, 0.0, 1.0), 3.0);
  std::vector<Handle(Geom_Curve)> aCurves = {
    new Geom_Line(anA.Location(), anA.XDirection()), new Geom_Circle(anA, 2.0), new Geom_Ellipse(anA, 2.0, 1.0),
    new Geom_Hyperbola(anA, 2.0, 1.0), new Geom_Parabola(anA, 0.5),
    new Geom_TrimmedCurve(new Geom_Parabola(anA, 0.5), -1.0, 2.0),
    new Geom_OffsetCurve(new Geom_Ellipse(anA, 2.0, 1.0), 0.3, anA.Direction())};
  for (const gp_Trsf& aT : aTrsfs)
    for (const Handle(Geom_Curve)& aC : aCurves)
    {
      const Handle(Geom_Curve) aM = Handle(Geom_Curve)::DownCast(aC->Transformed(aT));
      const std::string        aName = aC->DynamicType()->Name();
      for (const double u : samples(aC))
      {
        const double aU = aC->TransformedParameter(u, aT);
        EXPECT_NEAR(aU, u * aC->ParametricTransformation(aT), 1e-15 * (1 + std::fabs(aU))) << aName;
        expectNear(aM->Value(aU).XYZ(), aC->Value(u).Transformed(aT).XYZ(), 1e-12, aName);
      }
    }
}

TEST(Geom_Curves, TrimmedCurveOnPeriodicBasis)
{
  const Handle(Geom_Circle) aC = new Geom_Circle(frame(), 2.0);

  // Adjusted into the first period and read back moved by whole periods.
  Geom_TrimmedCurve aT1(aC, -1.0, 1.0);
  EXPECT_NEAR(aT1.FirstParameter(), 2 * THE_PI - 1.0, 1e-15);
  EXPECT_NEAR(aT1.LastParameter(), 2 * THE_PI + 1.0, 1e-15);
  expectNear(aT1.StartPoint().XYZ(), aC->Value(-1.0).XYZ(), 1e-14, "start");
  expectNear(aT1.EndPoint().XYZ(), aC->Value(1.0).XYZ(), 1e-14, "end");
  EXPECT_TRUE(aT1.IsPeriodic());
  EXPECT_FALSE(aT1.IsClosed());

  // An end before the start goes round: from 5 to 1 + 2 pi.
  Geom_TrimmedCurve aT2(aC, 5.0, 1.0);
  EXPECT_NEAR(aT2.LastParameter() - aT2.FirstParameter(), 2 * THE_PI - 4.0, 1e-14);

  // A whole turn from any start is closed.
  Geom_TrimmedCurve aT3(aC, 1.0, 1.0 + 2 * THE_PI);
  EXPECT_NEAR(aT3.LastParameter() - aT3.FirstParameter(), 2 * THE_PI, 1e-14);
  EXPECT_TRUE(aT3.IsClosed());

  // A tiny arc stays tiny, neither empty nor a whole turn.
  Geom_TrimmedCurve aTiny(aC, 1.0, 1.0 + 1e-10);
  EXPECT_NEAR(aTiny.LastParameter() - aTiny.FirstParameter(), 1e-10, 1e-15);

  // The other sense: from the point at 1 to the point at 2 the long way.
  Geom_TrimmedCurve aT4(aC, 1.0, 2.0, Standard_False);
  expectNear(aT4.StartPoint().XYZ(), aC->Value(1.0).XYZ(), 1e-14, "sense start");
  expectNear(aT4.EndPoint().XYZ(), aC->Value(2.0).XYZ(), 1e-14, "sense end");
  EXPECT_NEAR(aT4.LastParameter() - aT4.FirstParameter(), 2 * THE_PI - 1.0, 1e-14);
  // Its middle point is on the far side of the circle.
  const double aMid = 0.5 * (aT4.FirstParameter() + aT4.LastParameter());
  expectNear(aT4.Value(aMid).XYZ(), aC->Value(1.5 + THE_PI).XYZ(), 1e-13, "sense middle");

  // The trimmed curve owns its basis: changing the given circle does not move it.
  const gp_Pnt aBefore = aT1.Value(0.3);
  aC->SetRadius(5.0);
  EXPECT_EQ(aT1.Value(0.3).Distance(aBefore), 0.0);

  // No adjustment: the parameters stay as given.
  Geom_TrimmedCurve aT5(aC, -THE_PI / 2, THE_PI / 2, Standard_True, Standard_False);
  EXPECT_EQ(aT5.FirstParameter(), -THE_PI / 2);
  EXPECT_EQ(aT5.LastParameter(), THE_PI / 2);
  EXPECT_THROW(Geom_TrimmedCurve(aC, 2.0, 1.0, Standard_True, Standard_False), Standard_ConstructionError);
}

TEST(Geom_Curves, TrimmedCurveOnNonPeriodicBasis)
{
  const Handle(Geom_Parabola) aP = new Geom_Parabola(frame(), 0.5);
  // A pair in decreasing order gives the same arc.
  Geom_TrimmedCurve aT(aP, 2.0, -1.0);
  EXPECT_EQ(aT.FirstParameter(), -1.0);
  EXPECT_EQ(aT.LastParameter(), 2.0);
  EXPECT_FALSE(aT.IsPeriodic());

  // A trimmed basis is replaced by its own basis.
  Geom_TrimmedCurve aTT(new Geom_TrimmedCurve(aP, -1.0, 2.0), 0.0, 1.0);
  EXPECT_TRUE(aTT.BasisCurve()->IsKind(STANDARD_TYPE(Geom_Parabola)));

  EXPECT_THROW(Geom_TrimmedCurve(aP, 1.0, 1.0), Standard_ConstructionError);
  const Handle(Geom_TrimmedCurve) aSeg = new Geom_TrimmedCurve(aP, 0.0, 1.0);
  EXPECT_THROW(Geom_TrimmedCurve(aSeg, 0.5, 3.0), Standard_ConstructionError);
  EXPECT_THROW(aSeg->SetTrim(2.0, 2.0), Standard_ConstructionError);
  EXPECT_EQ(aSeg->FirstParameter(), 0.0);
  EXPECT_EQ(aSeg->LastParameter(), 1.0);

  // Copy is deep and of the same kind.
  const Handle(Geom_TrimmedCurve) aCopy = Handle(Geom_TrimmedCurve)::DownCast(aSeg->Copy());
  ASSERT_FALSE(aCopy.IsNull());
  EXPECT_NE(aCopy->BasisCurve().get(), aSeg->BasisCurve().get());
  expectSameCurvePoints(aSeg, aCopy, [](double u) { return u; }, 0.0, "copy");
}

TEST(Geom_Curves, OffsetCurveMatchesTheAnalyticOffset)
{
  const gp_Ax2 anA = frame();
  const double R = 1.5, d = 0.4;

  // In the plane of a circle, with the normal as reference, the offset is
  // the concentric circle of radius R + d, with the same parameter.
  {
    const Handle(Geom_Circle) aC = new Geom_Circle(anA, R);
    Geom_OffsetCurve          anO(aC, d, anA.Direction());
    Geom_Circle               anExpected(anA, R + d);
    for (const double u : {0.0, 0.8, 2.5, 5.9})
    {
      gp_Pnt aP, aQ;
      gp_Vec aV[3], aW[3];
      anO.D3(u, aP, aV[0], aV[1], aV[2]);
      anExpected.D3(u, aQ, aW[0], aW[1], aW[2]);
      expectNear(aP.XYZ(), aQ.XYZ(), 1e-14, "offset circle D0");
      for (int k = 0; k < 3; ++k)
        expectNear(aV[k].XYZ(), aW[k].XYZ(), 1e-13, "offset circle D" + std::to_string(k + 1));
      expectNear(anO.DN(u, 4).XYZ(), anExpected.DN(u, 4).XYZ(), 1e-12, "offset circle D4");
    }
    EXPECT_TRUE(anO.IsPeriodic());
    EXPECT_EQ(anO.Continuity(), GeomAbs_CN);
  }

  // An ellipse: the point is P + d n with n the unit outer normal
  // (b cos u X + a sin u Y) / |..|; its derivatives are checked against
  // differences of that closed form.
  {
    const double a = 2.0, b = 0.8;
    Geom_OffsetCurve anO(new Geom_Ellipse(anA, a, b), d, anA.Direction());
    auto exact = [&](double u) {
      const double nx = b * std::cos(u), ny = a * std::sin(u), nl = std::hypot(nx, ny);
      return gp_XYZ(anA.Location().XYZ() + anA.XDirection().XYZ() * (a * std::cos(u) + d * nx / nl)
                    + anA.YDirection().XYZ() * (b * std::sin(u) + d * ny / nl));
    };
    // Central differences of step h, improved by one Richardson step.
    auto diff = [&](double u, int k) {
      auto cd = [&](double h) {
        switch (k)
        {
          case 1: return (exact(u + h) - exact(u - h)) / (2 * h);
          case 2: return (exact(u + h) - exact(u) * 2.0 + exact(u - h)) / (h * h);
          default:
            return (exact(u + 2 * h) - exact(u + h) * 2.0 + exact(u - h) * 2.0 - exact(u - 2 * h)) / (2 * h * h * h);
        }
      };
      const double h = k == 1 ? 1e-3 : (k == 2 ? 2e-3 : 5e-3);
      return (cd(h / 2) * 4.0 - cd(h)) / 3.0;
    };
    for (const double u : {0.0, 0.9, 2.0, 4.4})
    {
      gp_Pnt aP;
      gp_Vec aV1, aV2, aV3;
      anO.D3(u, aP, aV1, aV2, aV3);
      expectNear(aP.XYZ(), exact(u), 1e-14, "offset ellipse D0");
      expectNear(aV1.XYZ(), diff(u, 1), 1e-8, "offset ellipse D1");
      expectNear(aV2.XYZ(), diff(u, 2), 1e-6, "offset ellipse D2");
      expectNear(aV3.XYZ(), diff(u, 3), 1e-4, "offset ellipse D3");
      // The offset point is at distance d from the ellipse, along its normal.
      const gp_Pnt aB = Geom_Ellipse(anA, a, b).Value(u);
      EXPECT_NEAR(aP.Distance(aB), d, 1e-14);
    }
  }

  // A tangent parallel to the reference direction has no normal.
  {
    Geom_OffsetCurve anO(new Geom_Line(anA.Location(), anA.Direction()), d, anA.Direction());
    gp_Pnt           aP;
    gp_Vec           aV;
    EXPECT_THROW(anO.D1(0.0, aP, aV), Geom_UndefinedValue);
    EXPECT_THROW(anO.D0(0.0, aP), Geom_UndefinedValue);
  }
}

TEST(Geom_Curves, OffsetCurveFollowsReverseAndMirror)
{
  const gp_Ax2 anA = frame();
  // A plane mirror about the curve's own plane leaves the curve in place,
  // and so must it leave its offset.
  const Handle(Geom_OffsetCurve) anO = new Geom_OffsetCurve(new Geom_Ellipse(anA, 2.0, 1.0), 0.5, anA.Direction());
  const Handle(Geom_Curve) aM = Handle(Geom_Curve)::DownCast(anO->Mirrored(anA));
  expectSameCurvePoints(anO, aM, [](double u) { return u; }, 1e-13, "mirror in plane");
  anO->Reverse();
  EXPECT_EQ(anO->Offset(), -0.5);
}
