/*
 * Builds small families of circles, arcs, segments and B-splines, hands them to a
 * GeomFill_NSections law, and compares the results with closed-form geometry or finite
 * differences. The helpers in the unnamed namespace make the curves and pack them, with their
 * parameters, into the sequences the constructor takes. Each test creates its own laws, so no
 * state passes from one test to another. Within a test the pole count must be read from the law
 * first, because the arrays passed to D0, D1, D2, GetTolerance and GetMinimalWeight are indexed
 * from 1 to that count.
 */
#include <GeomFill_NSections.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_ConstructionError.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
Handle(Geom_Circle) circle(const double theR, const double theZ, const gp_Dir& theAxis = gp_Dir(0, 0, 1))
{
  return new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, theZ), theAxis), theR);
}

// The trimming parameters are angles in radians. With the default Z axis, angle 0 lies at (theR,
// 0, theZ), and the arc's length is theR * (theU2 - theU1).
Handle(Geom_Curve) arc(const double theR, const double theZ, const double theU1, const double theU2)
{
  return new Geom_TrimmedCurve(circle(theR, theZ), theU1, theU2);
}

// The line's direction is a unit vector, so the parameter is the distance from theA and the range
// is [0, |AB|]. The two points must differ, since gp_Dir cannot be built from a null vector.
Handle(Geom_Curve) segment(const gp_Pnt& theA, const gp_Pnt& theB)
{
  return new Geom_TrimmedCurve(new Geom_Line(theA, gp_Dir(gp_Vec(theA, theB))), 0., theA.Distance(theB));
}

TColGeom_SequenceOfCurve sections(const std::vector<Handle(Geom_Curve)>& theC)
{
  TColGeom_SequenceOfCurve aS;
  for (const Handle(Geom_Curve)& c : theC)
    aS.Append(c);
  return aS;
}

TColStd_SequenceOfReal params(const std::vector<double>& theP)
{
  TColStd_SequenceOfReal aS;
  for (const double p : theP)
    aS.Append(p);
  return aS;
}

// Degree 1 spline through the points, with evenly spaced knots on [0, theLast]; at least two
// points are needed, as the spacing divides by n - 1. Three points and theLast = 4 give knots 0,
// 2, 4 with multiplicities 2, 1, 2, whose sum 5 equals poles + degree + 1. The doubled end knots
// make the curve start and end on its end points.
Handle(Geom_BSplineCurve) polyline(const std::vector<gp_Pnt>& theP, const double theLast)
{
  const int               n = static_cast<int>(theP.size());
  TColgp_Array1OfPnt      aP(1, n);
  TColStd_Array1OfReal    aK(1, n);
  TColStd_Array1OfInteger aM(1, n);
  for (int i = 1; i <= n; i++)
  {
    aP(i) = theP[static_cast<size_t>(i - 1)];
    aK(i) = theLast * (i - 1) / (n - 1);
    aM(i) = i == 1 || i == n ? 2 : 1;
  }
  return new Geom_BSplineCurve(aP, aK, aM, 1);
}

// SectionShape returns three numbers together; just the pole count is kept, to size the arrays of
// the evaluation calls.
int nbPoles(const Handle(GeomFill_NSections)& theL)
{
  int n, k, d;
  theL->SectionShape(n, k, d);
  return n;
}
} // namespace

// Circles of radii 1, 2, 1.5 at heights 0, 1, 3: the skin passes through
// each at its parameter and stays rational.
TEST(GeomFill_NSections, SkinPassesThroughEverySection)
{
  const double                     aR[] = {1., 2., 1.5}, aZ[] = {0., 1., 3.};
  // The first pair of numbers is the U range of the skin and the second its V range, which
  // GetDomain gives back below. Each parameter equals its section's height, so a height can be
  // used directly as V.
  const Handle(GeomFill_NSections) aL   = new GeomFill_NSections(
      sections({arc(aR[0], aZ[0], 0., 2.), arc(aR[1], aZ[1], 0., 2.), arc(aR[2], aZ[2], 0., 2.)}),
      params({0., 1., 3.}), 0., 1., 0., 3.);
  const Handle(Geom_BSplineSurface) aS = aL->BSplineSurface();
  ASSERT_FALSE(aS.IsNull());
  EXPECT_TRUE(aL->IsRational());
  for (int i = 0; i < 3; i++)
  {
    for (int k = 0; k <= 20; k++)
    {
      // The samples between the ends matter: a skin meeting only the arcs' end points would still
      // leave the circle in between.
      const gp_Pnt p = aS->Value(k / 20., aZ[i]);
      EXPECT_NEAR(std::hypot(p.X(), p.Y()), aR[i], 1e-9);
      EXPECT_NEAR(p.Z(), aZ[i], 1e-9);
    }
    // The arc's ends.
    EXPECT_NEAR(aS->Value(0., aZ[i]).Distance(gp_Pnt(aR[i], 0., aZ[i])), 0., 1e-9);
    EXPECT_NEAR(aS->Value(1., aZ[i]).Distance(gp_Pnt(aR[i] * std::cos(2.), aR[i] * std::sin(2.), aZ[i])), 0., 1e-9);
  }
  double aF, aLast;
  aL->GetDomain(aF, aLast);
  EXPECT_EQ(aF, 0.);
  EXPECT_EQ(aLast, 3.);
  // The largest section is measured by length: the arcs are 1 * 2, 2 * 2 and 1.5 * 2 long, so the
  // middle one gives 4.
  EXPECT_NEAR(aL->MaximalSection(), 2. * 2., 1e-6);
}

// Ten tilted arcs at unevenly spaced parameters: the skin reproduces every
// section.
TEST(GeomFill_NSections, ManySectionsAreReproduced)
{
  TColGeom_SequenceOfCurve aSections;
  TColStd_SequenceOfReal   aParams;
  std::vector<gp_Ax2>      anAxes;
  std::vector<double>      aRadii;
  for (int i = 0; i < 10; i++)
  {
    anAxes.emplace_back(gp_Pnt(0.1 * std::sin(i), 0., i + 0.1 * i * i), gp_Dir(0., 0.05 * i, 1.));
    aRadii.push_back(1. + 0.3 * std::sin(0.7 * i));
    aSections.Append(new Geom_TrimmedCurve(new Geom_Circle(anAxes.back(), aRadii.back()), 0., 3.));
    // The gaps between parameters grow from 1.1 to 2.7, and each parameter is also the Z of its
    // circle's centre.
    aParams.Append(i + 0.1 * i * i);
  }
  const Handle(GeomFill_NSections)  aL = new GeomFill_NSections(aSections, aParams, 0., 1., 0., 18.1);
  const Handle(Geom_BSplineSurface) aS = aL->BSplineSurface();
  // The skinning fits in V with degrees 2 to 6.
  EXPECT_GE(aS->VDegree(), 2);
  EXPECT_LE(aS->VDegree(), 6);
  for (int i = 0; i < 10; i++)
    for (int k = 0; k <= 10; k++)
    {
      const gp_Pnt p = aS->Value(k / 10., aParams.Value(i + 1));
      // A point is on the tilted circle when its distance from the centre is the radius and its
      // offset is perpendicular to the axis, so both are checked. The sequence counts from 1 and
      // the vectors from 0, hence the shifted index.
      const gp_Vec w(anAxes[static_cast<size_t>(i)].Location(), p);
      EXPECT_NEAR(w.Magnitude(), aRadii[static_cast<size_t>(i)], 1e-9) << i;
      EXPECT_NEAR(w.Dot(gp_Vec(anAxes[static_cast<size_t>(i)].Direction())), 0., 1e-9) << i;
    }
}

// The constructor changes the B-splines it is given: the handles share the curves, so ranges [0,
// 1] and [0, 4] both read [2, 5] afterwards in the caller's variables. Pass copies when the
// original ranges are still needed.
TEST(GeomFill_NSections, CallersSplinesAreRescaledInPlace)
{
  const Handle(Geom_BSplineCurve) aC1 = polyline({gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(2, 1, 0)}, 1.);
  const Handle(Geom_BSplineCurve) aC2 = polyline({gp_Pnt(0, 0, 1), gp_Pnt(1, 0, 1), gp_Pnt(2, 2, 1)}, 4.);
  const Handle(GeomFill_NSections) aL = new GeomFill_NSections(sections({aC1, aC2}), params({0., 1.}), 2., 5., 0., 1.);
  for (const Handle(Geom_BSplineCurve)& c : {aC1, aC2})
  {
    EXPECT_DOUBLE_EQ(c->FirstParameter(), 2.);
    EXPECT_DOUBLE_EQ(c->LastParameter(), 5.);
  }
  // Two sections give V degree 1, raised to 2; the skin is ruled, so the
  // second V derivative vanishes.
  EXPECT_EQ(aL->BSplineSurface()->VDegree(), 2);
  const int            n = nbPoles(aL);
  TColgp_Array1OfPnt   aP(1, n);
  TColgp_Array1OfVec   aD1(1, n), aD2(1, n);
  TColStd_Array1OfReal aW(1, n), aDW(1, n), aD2W(1, n);
  ASSERT_TRUE(aL->D2(0.3, aP, aD1, aD2, aW, aDW, aD2W));
  for (int i = 1; i <= n; i++)
  {
    EXPECT_LT(aD2(i).Magnitude(), 1e-12);
    // The sections lie at heights 0 and 1 for parameters 0 and 1, so each pole's Z equals the
    // parameter and its derivative is 1.
    EXPECT_NEAR(aP(i).Z(), 0.3, 1e-12);
    EXPECT_NEAR(aD1(i).Z(), 1., 1e-12);
    // Neither polyline carries weights, so the weights do not vary along V and their derivative is
    // exactly zero.
    EXPECT_EQ(aDW(i), 0.);
  }
}

// D1 and D2 against central differences of D0, for a skin rational in V
// (arcs of different openings) and one that is not (equal openings).
TEST(GeomFill_NSections, DerivativesMatchDifferences)
{
  const std::vector<std::vector<double>> anOpenings = {{M_PI / 2, 2 * M_PI / 3, M_PI / 3}, {1., 1., 1.}};
  for (const std::vector<double>& o : anOpenings)
  {
    const Handle(GeomFill_NSections) aL = new GeomFill_NSections(
        sections({arc(1., 0., 0., o[0]), arc(2., 1., 0., o[1]), arc(1.5, 2.5, 0., o[2])}), params({0., 1., 2.5}), 0.,
        1., 0., 2.5);
    if (o[0] != o[1])
    {
      EXPECT_TRUE(aL->BSplineSurface()->IsVRational());
    }
    const int            n = nbPoles(aL);
    TColgp_Array1OfPnt   aP(1, n), aPm(1, n), aPp(1, n);
    TColgp_Array1OfVec   aD1(1, n), aD2(1, n), aD1b(1, n);
    TColStd_Array1OfReal aW(1, n), aDW(1, n), aD2W(1, n), aWm(1, n), aWp(1, n), aWb(1, n), aDWb(1, n);
    // The second difference divides by h * h = 1e-8, which magnifies rounding errors by 1e8. A
    // much smaller step would push that noise past the 1e-4 tolerance used below.
    const double         h = 1e-4;
    // One parameter lies between the first two sections and the other between the last two, far
    // enough from each section that v - h and v + h stay in the same interval.
    for (const double v : {0.4, 1.7})
    {
      ASSERT_TRUE(aL->D2(v, aP, aD1, aD2, aW, aDW, aD2W));
      // Only the derivatives of this call are kept: its poles and weights go to arrays that the
      // next D0 call overwrites.
      ASSERT_TRUE(aL->D1(v, aPm, aD1b, aWm, aDWb));
      ASSERT_TRUE(aL->D0(v - h, aPm, aWm));
      ASSERT_TRUE(aL->D0(v + h, aPp, aWp));
      TColgp_Array1OfPnt aP0(1, n);
      ASSERT_TRUE(aL->D0(v, aP0, aWb));
      for (int i = 1; i <= n; i++)
      {
        const gp_Vec aFd1 = (gp_Vec(aPm(i), aPp(i))) / (2 * h);
        // The two vectors from the middle pole add up to P(v + h) - 2 P(v) + P(v - h), the
        // numerator of the second difference.
        const gp_Vec aFd2 = (gp_Vec(aP0(i), aPp(i)) + gp_Vec(aP0(i), aPm(i))) / (h * h);
        EXPECT_LT((aD1(i) - aFd1).Magnitude(), 1e-6);
        EXPECT_LT((aD2(i) - aFd2).Magnitude(), 1e-4);
        EXPECT_NEAR(aDW(i), (aWp(i) - aWm(i)) / (2 * h), 1e-6);
        EXPECT_NEAR(aD2W(i), (aWp(i) - 2 * aWb(i) + aWm(i)) / (h * h), 1e-4);
        EXPECT_LT((aD1b(i) - aD1(i)).Magnitude(), 1e-12);
        EXPECT_NEAR(aP(i).Distance(aP0(i)), 0., 1e-15);
      }
    }
  }
}

TEST(GeomFill_NSections, ConstantAndConicalLaws)
{
  struct Case
  {
    const char*        name;
    Handle(Geom_Curve) c1, c2;
    bool               constant, conical;
  };
  // The cases show that the two properties are separate. Equal circles shifted along their axis
  // count as constant, whereas segments must coincide, in either direction. A constant law need
  // not be conical, as the reversed segment shows, and a conical one need not be constant.
  const Case aCases[] = {
      {"equal circles on one axis", circle(1., 0.), circle(1., 2.), true, true},
      {"coaxial circles of two radii", circle(1., 0.), circle(2., 2.), false, true},
      {"tilted axes", circle(1., 0.), circle(1., 2., gp_Dir(0, 1, 1)), false, false},
      {"one segment, reversed", segment(gp_Pnt(0, 0, 0), gp_Pnt(1, 2, 3)), segment(gp_Pnt(1, 2, 3), gp_Pnt(0, 0, 0)),
       true, false},
      {"parallel segments apart", segment(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)), segment(gp_Pnt(0, 0, 1), gp_Pnt(1, 0, 1)),
       false, false},
      {"arcs above each other", arc(1., 0., 0., M_PI / 2), arc(1., 1., 0., M_PI / 2), true, true},
      // Coaxial quarter arcs on opposite sides of the axis never meet along it.
      {"arcs of different ranges", arc(1., 0., 0., M_PI / 2), arc(1., 1., M_PI, 3 * M_PI / 2), false, false},
      {"circle and segment", circle(1., 0.), segment(gp_Pnt(0, 0, 1), gp_Pnt(1, 0, 1)), false, false},
  };
  for (const Case& c : aCases)
  {
    const Handle(GeomFill_NSections) aL = new GeomFill_NSections(sections({c.c1, c.c2}), params({0., 5.}));
    // Starting from -1 proves that IsConstant writes the error itself, including when it answers
    // false.
    double                           anError = -1.;
    EXPECT_EQ(aL->IsConstant(anError), c.constant) << c.name;
    EXPECT_EQ(anError, 0.);
    EXPECT_EQ(aL->IsConicalLaw(anError), c.conical) << c.name;
  }
  const Handle(GeomFill_NSections) aL =
      new GeomFill_NSections(sections({arc(1., 0., 0., 1.), arc(1., 1., 0., 1.)}), params({0., 1.}));
  const Handle(Geom_Curve) aC = aL->ConstantSection();
  // The expected point has z = 0, so the constant section is the first arc and not the second one
  // at z = 1.
  EXPECT_NEAR(aC->Value(0.5).Distance(gp_Pnt(std::cos(0.5), std::sin(0.5), 0.)), 0., 1e-15);
}

TEST(GeomFill_NSections, CircleOfTheConicalLaw)
{
  // Circles of radii 1 and 2 centred at z = 6, at the parameters 6 and 10.
  const Handle(GeomFill_NSections) aL =
      new GeomFill_NSections(sections({circle(1., 6.), circle(2., 6.)}), params({6., 10.}), 0., 1., 6., 10.);
  // The radius is linear in the parameter, r = 1 + (v - 6) / 4, giving 1.5 at 8. Parameter 2 lies
  // outside the law's range, yet it is extrapolated to radius 0, which is still accepted.
  for (const auto& [v, r] : std::vector<std::pair<double, double>>{{6., 1.}, {10., 2.}, {8., 1.5}, {2., 0.}})
  {
    const Handle(Geom_Circle) aC = Handle(Geom_Circle)::DownCast(aL->CirclSection(v));
    ASSERT_FALSE(aC.IsNull());
    EXPECT_NEAR(aC->Radius(), r, 1e-15);
    EXPECT_NEAR(aC->Location().Distance(gp_Pnt(0, 0, 6)), 0., 1e-15);
  }
  // At parameter 0 the radius would be 1 + (0 - 6) / 4 = -0.5.
  EXPECT_THROW(aL->CirclSection(0.), Standard_ConstructionError);

  const Handle(GeomFill_NSections) anArcs =
      new GeomFill_NSections(sections({arc(1., 0., 0.5, 2.), arc(3., 1., 0.5, 2.)}), params({0., 1.}));
  // Trimmed sections yield a trimmed circle with the same angles. Halfway between radii 1 and 3
  // the radius is 2, and the centre stays at the first arc's height z = 0.
  const Handle(Geom_TrimmedCurve) aT = Handle(Geom_TrimmedCurve)::DownCast(anArcs->CirclSection(0.5));
  ASSERT_FALSE(aT.IsNull());
  EXPECT_DOUBLE_EQ(aT->FirstParameter(), 0.5);
  EXPECT_DOUBLE_EQ(aT->LastParameter(), 2.);
  EXPECT_NEAR(aT->Value(1.).Distance(gp_Pnt(2 * std::cos(1.), 2 * std::sin(1.), 0.)), 0., 1e-14);

  const Handle(GeomFill_NSections) aNot =
      new GeomFill_NSections(sections({arc(1., 0., 0., 2.), arc(3., 1., 0., 1.)}), params({0., 1.}));
  // A plain EXPECT_THROW would check the type alone; catching the exception here lets the message
  // be compared too. The arcs open by 2 and 1 radians, which is why the law is not conical.
  try
  {
    aNot->CirclSection(0.5);
    FAIL();
  }
  catch (const StdFail_NotDone& e)
  {
    EXPECT_STREQ(e.GetMessageString(), "The Law is not Conical!");
  }
}

TEST(GeomFill_NSections, ConicalThroughPlacements)
{
  // The second circle is coaxial with the first only once moved back.
  gp_Trsf aRot, aMove, aT2;
  aRot.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0)), M_PI / 2);
  aMove.SetTranslation(gp_Vec(5, 0, 0));
  // The product applies the rotation first, then the translation. The circle centred at (0, 0, 3)
  // about Z therefore moves to (3, 0, 0) and ends at (8, 0, 0) with its axis along X.
  aT2 = aMove * aRot;
  Handle(Geom_Circle) aC2 = circle(2., 3.);
  aC2->Transform(aT2);
  GeomFill_SequenceOfTrsf aTrsfs;
  // The placements pair with the sections by position, so the unmoved first circle needs an
  // identity entry.
  aTrsfs.Append(gp_Trsf());
  aTrsfs.Append(aT2);
  double                           anError;
  const Handle(GeomFill_NSections) aPlaced = new GeomFill_NSections(
      sections({circle(1., 0.), aC2}), aTrsfs, params({0., 1.}), 0., 1., 0., 1., Handle(Geom_BSplineSurface)());
  EXPECT_TRUE(aPlaced->IsConicalLaw(anError));
  const Handle(GeomFill_NSections) aBare =
      new GeomFill_NSections(sections({circle(1., 0.), aC2}), params({0., 1.}));
  EXPECT_FALSE(aBare->IsConicalLaw(anError));
}

TEST(GeomFill_NSections, TolerancesAndBarycentre)
{
  const Handle(GeomFill_NSections) aL = new GeomFill_NSections(
      sections({segment(gp_Pnt(0, 0, 0), gp_Pnt(2, 0, 0)), segment(gp_Pnt(0, 4, 0), gp_Pnt(2, 4, 0))}));
  EXPECT_NEAR(aL->BarycentreOfSurf().Distance(gp_Pnt(1, 2, 0)), 0., 1e-12);
  const int            n = nbPoles(aL);
  TColStd_Array1OfReal aTol(1, n);
  // The first tolerance is for the boundary and the second for the interior, so just the end poles
  // get 1e-5.
  aL->GetTolerance(1e-5, 1e-3, 0.1, aTol);
  for (int i = 1; i <= n; i++)
    EXPECT_EQ(aTol(i), i == 1 || i == n ? 1e-5 : 1e-3);
  // With the values exchanged the end poles also get 1e-5: a boundary tolerance looser than the
  // interior one is not used.
  aL->GetTolerance(1e-3, 1e-5, 0.1, aTol);
  for (int i = 1; i <= n; i++)
    EXPECT_EQ(aTol(i), 1e-5);
  TColStd_Array1OfReal aW(1, n);
  aL->GetMinimalWeight(aW);
  EXPECT_EQ(aW(1), 1.);
}

TEST(GeomFill_NSections, SectionsAloneOrTooFew)
{
  const Handle(GeomFill_NSections) aL = new GeomFill_NSections(
      sections({segment(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)), segment(gp_Pnt(0, 0, 1), gp_Pnt(1, 0, 1)),
                segment(gp_Pnt(0, 0, 4), gp_Pnt(1, 0, 4))}));
  double aF, aLast;
  aL->GetDomain(aF, aLast);
  EXPECT_EQ(aF, 0.);
  EXPECT_EQ(aLast, 1.);
  // Without parameters the sections are spread evenly over [0, 1], whatever their spacing in
  // space. The middle one, at z = 1, falls at 0.5; spacing by height would have put it at 0.25.
  EXPECT_NEAR(aL->BSplineSurface()->Value(0., 0.5).Z(), 1., 1e-12);
  EXPECT_THROW(new GeomFill_NSections(sections({segment(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0))})),
               Standard_ConstructionError);
  EXPECT_THROW(new GeomFill_NSections(TColGeom_SequenceOfCurve()), Standard_ConstructionError);
  // Sections at one parameter cannot be skinned: the skinning is not done.
  EXPECT_THROW(new GeomFill_NSections(sections({segment(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)),
                                                segment(gp_Pnt(0, 0, 1), gp_Pnt(1, 0, 1))}),
                                      params({1., 1.})),
               StdFail_NotDone);
}

// A reference surface: U degree 1 with knots 0, 0.5, 1; V degree 2 with a
// vanishing weight at V = 0.
TEST(GeomFill_NSections, ReferenceSurface)
{
  TColgp_Array2OfPnt   aP(1, 3, 1, 3);
  TColStd_Array2OfReal aW(1, 3, 1, 3);
  for (int i = 1; i <= 3; i++)
    for (int j = 1; j <= 3; j++)
    {
      aP(i, j) = gp_Pnt(i, j, i * j * 0.1);
      // The tiny weights fill the whole first V column, so the weight nearly vanishes at V = 0 for
      // every U.
      aW(i, j) = j == 1 ? 1e-9 : (i == 2 ? 2. : 1.);
    }
  TColStd_Array1OfReal    aUK(1, 3), aVK(1, 2);
  TColStd_Array1OfInteger aUM(1, 3), aVM(1, 2);
  aUK(1) = 0.;
  aUK(2) = 0.5;
  aUK(3) = 1.;
  aUM(1) = 2;
  aUM(2) = 1;
  aUM(3) = 2;
  aVK(1) = 0.;
  aVK(2) = 1.;
  aVM.Init(3);
  const Handle(Geom_BSplineSurface) aRef = new Geom_BSplineSurface(aP, aW, aUK, aVK, aUM, aVM, 1, 2);
  // With a reference surface the section list may be empty. The U start lies 5e-10 past the knot
  // 0.5, and the bounds checked below are exactly 0.5 and 1, so the start is snapped to the knot.
  const Handle(GeomFill_NSections)  aL   = new GeomFill_NSections(
      TColGeom_SequenceOfCurve(), GeomFill_SequenceOfTrsf(), TColStd_SequenceOfReal(), 0.5 + 5e-10, 1., 0., 1., aRef);
  double U1, U2, V1, V2;
  aL->BSplineSurface()->Bounds(U1, U2, V1, V2);
  EXPECT_EQ(U1, 0.5);
  EXPECT_EQ(U2, 1.);
  const int            n = nbPoles(aL);
  TColgp_Array1OfPnt   aPo(1, n);
  TColgp_Array1OfVec   aD1(1, n), aD2(1, n);
  TColStd_Array1OfReal aWo(1, n), aDW(1, n), aD2W(1, n);
  EXPECT_TRUE(aL->D0(0., aPo, aWo));
  // Poles can still be evaluated where the weight nearly vanishes, but D1 and D2 report failure
  // through their return value there. Callers must test it before using the arrays; at V = 0.5 the
  // weights are ordinary and D1 succeeds.
  EXPECT_FALSE(aL->D1(0., aPo, aD1, aWo, aDW));
  EXPECT_FALSE(aL->D2(0., aPo, aD1, aD2, aWo, aDW, aD2W));
  EXPECT_TRUE(aL->D1(0.5, aPo, aD1, aWo, aDW));
  aL->GetMinimalWeight(aWo);
  EXPECT_EQ(aWo(1), 1e-9);
}
