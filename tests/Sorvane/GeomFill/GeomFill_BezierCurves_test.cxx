#include <GeomFill_BezierCurves.hxx>

#include <Standard_ConstructionError.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

namespace
{
Handle(Geom_BezierCurve) bezier(std::initializer_list<gp_Pnt> thePoles, std::initializer_list<double> theW = {})
{
  TColgp_Array1OfPnt aP(1, static_cast<int>(thePoles.size()));
  int                i = 1;
  for (const gp_Pnt& p : thePoles)
    aP(i++) = p;
  if (theW.size() == 0)
    return new Geom_BezierCurve(aP);
  TColStd_Array1OfReal aW(1, static_cast<int>(theW.size()));
  i = 1;
  for (double w : theW)
    aW(i++) = w;
  return new Geom_BezierCurve(aP, aW);
}

double dist(const gp_Pnt& A, const gp_Pnt& B)
{
  return A.Distance(B);
}

// A loop A(0,0,0) -> B(2,0,0) -> C(2,1,1) -> D(0,1,0) -> A with a curved
// first side.
struct Loop
{
  Handle(Geom_BezierCurve) ab = bezier({gp_Pnt(0, 0, 0), gp_Pnt(1, -0.5, 0.5), gp_Pnt(2, 0, 0)});
  Handle(Geom_BezierCurve) bc = bezier({gp_Pnt(2, 0, 0), gp_Pnt(2, 1, 1)});
  Handle(Geom_BezierCurve) dc = bezier({gp_Pnt(0, 1, 0), gp_Pnt(1, 1.3, 0), gp_Pnt(1.5, 1, 0.4), gp_Pnt(2, 1, 1)});
  Handle(Geom_BezierCurve) ad = bezier({gp_Pnt(0, 0, 0), gp_Pnt(0, 1, 0)});
};

// The four sides of S, sampled, against the loop's curves.
void expectSides(const Handle(Geom_BezierSurface)& S, const Loop& L, double theTol)
{
  for (int k = 0; k <= 20; ++k)
  {
    const double t = k / 20.0;
    EXPECT_LT(dist(S->Value(t, 0), L.ab->Value(t)), theTol) << t;
    EXPECT_LT(dist(S->Value(1, t), L.bc->Value(t)), theTol) << t;
    EXPECT_LT(dist(S->Value(t, 1), L.dc->Value(t)), theTol) << t;
    EXPECT_LT(dist(S->Value(0, t), L.ad->Value(t)), theTol) << t;
  }
}
} // namespace

TEST(GeomFill_BezierCurves, FourCurvesInAnyOrderReproduceTheLoop)
{
  Loop L;
  for (GeomFill_FillingStyle aStyle : {GeomFill_StyleStretch, GeomFill_StyleCoons, GeomFill_StyleCurved})
  {
    GeomFill_BezierCurves aOrdered(L.ab, L.bc, L.dc, L.ad, aStyle);
    expectSides(aOrdered.Surface(), L, 1e-12);
    // Shuffled and reversed: the same surface.
    Handle(Geom_BezierCurve) aCB = Handle(Geom_BezierCurve)::DownCast(L.bc->Reversed());
    GeomFill_BezierCurves    aMixed(L.ab, L.ad, aCB, L.dc, aStyle);
    const Handle(Geom_BezierSurface)& S1 = aOrdered.Surface();
    const Handle(Geom_BezierSurface)& S2 = aMixed.Surface();
    ASSERT_EQ(S1->NbUPoles(), S2->NbUPoles());
    ASSERT_EQ(S1->NbVPoles(), S2->NbVPoles());
    for (double u : {0.25, 0.5, 0.8})
      for (double v : {0.3, 0.6})
        EXPECT_LT(dist(S1->Value(u, v), S2->Value(u, v)), 1e-12);
    // The caller's curves are untouched.
    EXPECT_EQ(2, L.bc->NbPoles());
    EXPECT_EQ(gp_Pnt(2, 1, 1).X(), aCB->StartPoint().X());
  }
  // Degrees: u is max(2, 3) = 3, v max(1, 1) = 1, raised to 3 for Coons.
  EXPECT_EQ(2, GeomFill_BezierCurves(L.ab, L.bc, L.dc, L.ad, GeomFill_StyleStretch).Surface()->NbVPoles());
  EXPECT_EQ(4, GeomFill_BezierCurves(L.ab, L.bc, L.dc, L.ad, GeomFill_StyleCoons).Surface()->NbVPoles());
  EXPECT_EQ(4, GeomFill_BezierCurves(L.ab, L.bc, L.dc, L.ad, GeomFill_StyleCoons).Surface()->NbUPoles());
}

TEST(GeomFill_BezierCurves, ChainingToleranceAndErrors)
{
  Loop L;
  // A gap just under 1e-7 chains; a gap of 1e-6 does not.
  Handle(Geom_BezierCurve) aNear = bezier({gp_Pnt(2, 0, 0.9e-7), gp_Pnt(2, 1, 1)});
  EXPECT_NO_THROW(GeomFill_BezierCurves(L.ab, aNear, L.dc, L.ad, GeomFill_StyleStretch));
  Handle(Geom_BezierCurve) aFar = bezier({gp_Pnt(2, 0, 1e-6), gp_Pnt(2, 1, 1)});
  GeomFill_BezierCurves    aF(L.ab, L.bc, L.dc, L.ad, GeomFill_StyleStretch);
  const Handle(Geom_BezierSurface) aKept = aF.Surface();
  try
  {
    aF.Init(L.ab, aFar, L.dc, L.ad, GeomFill_StyleStretch);
    ADD_FAILURE() << "no exception";
  }
  catch (const Standard_ConstructionError& e)
  {
    EXPECT_STREQ(" GeomFill_BezierCurves: Courbes non jointives", e.GetMessageString());
  }
  EXPECT_EQ(aKept, aF.Surface());
  // Every joint but the last met: the fourth side ends 0.5 away from the
  // first one's start.
  const gp_Pnt aA = L.ab->StartPoint(), aD = L.ad->EndPoint();
  EXPECT_THROW(GeomFill_BezierCurves(L.ab, L.bc, L.dc, bezier({aD, gp_Pnt(aA.X(), aA.Y() + 0.5, aA.Z())}),
                                     GeomFill_StyleStretch),
               Standard_ConstructionError);
  try
  {
    aF.Init(L.ab, L.bc, L.dc, L.ad, static_cast<GeomFill_FillingStyle>(3));
    ADD_FAILURE() << "no exception";
  }
  catch (const Standard_ConstructionError& e)
  {
    EXPECT_STREQ(" GeomFill_BezierCurves: invalid filling style", e.GetMessageString());
  }
  try
  {
    GeomFill_BezierCurves(L.ab, aFar, GeomFill_StyleCurved);
    ADD_FAILURE() << "no exception";
  }
  catch (const Standard_OutOfRange& e)
  {
    EXPECT_STREQ("GeomFill_BezierCurves: Courbes non jointives", e.GetMessageString());
  }
}

TEST(GeomFill_BezierCurves, ThreeCurvesGetAStraightFourthSide)
{
  Loop                  L;
  GeomFill_BezierCurves aF(L.ab, L.bc, L.dc, GeomFill_StyleStretch);
  expectSides(aF.Surface(), L, 1e-12); // the fourth side is the segment A D
}

TEST(GeomFill_BezierCurves, TwoCurvesTranslationalOrRuled)
{
  Handle(Geom_BezierCurve) c1 = bezier({gp_Pnt(2, 0, 0), gp_Pnt(1, 0, 1), gp_Pnt(0, 0, 0)});
  Handle(Geom_BezierCurve) c2 = bezier({gp_Pnt(0, 0, 0), gp_Pnt(0, 2, 0)});
  // The end of c1 meets the start of c2: the working copy of c1 is reversed.
  GeomFill_BezierCurves             aT(c1, c2, GeomFill_StyleCurved);
  const Handle(Geom_BezierSurface)& S = aT.Surface();
  EXPECT_EQ(2.0, c1->StartPoint().X());
  for (double t : {0.0, 0.3, 1.0})
  {
    EXPECT_LT(dist(S->Value(t, 0), c1->Value(1 - t)), 1e-14);
    EXPECT_LT(dist(S->Value(0, t), c2->Value(t)), 1e-14);
    // A translation surface: S(u, v) = c1(1 - u) + c2(v).
    EXPECT_LT(dist(S->Value(t, 0.4), gp_Pnt(c1->Value(1 - t).XYZ() + c2->Value(0.4).XYZ())), 1e-14);
  }
  // Ruled: two poles in v, the second curve raised to degree 2.
  Handle(Geom_BezierCurve) far = bezier({gp_Pnt(0, 5, 0), gp_Pnt(2, 5, 0)});
  GeomFill_BezierCurves    aR(c1, far, GeomFill_StyleStretch);
  EXPECT_EQ(2, aR.Surface()->NbVPoles());
  EXPECT_EQ(3, aR.Surface()->NbUPoles());
  EXPECT_LT(dist(aR.Surface()->Value(0.5, 0.5), gp_Pnt(0.5 * (c1->Value(0.5).XYZ() + far->Value(0.5).XYZ()))), 1e-14);
}

TEST(GeomFill_BezierCurves, RationalSideKeepsItsShapeThroughCornerMatching)
{
  // The u = 1 side is the unit quarter circle from (1,0,0) to (0,1,0) with
  // weights scaled by 2, which disagree with the neighbours' corner weights
  // 1: without matching the net's u = 1 column would carry (1, r2, 1) and
  // leave the circle.
  const double             r2 = std::sqrt(2.0);
  Handle(Geom_BezierCurve) ab = bezier({gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)});
  Handle(Geom_BezierCurve) bc = bezier({gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(0, 1, 0)}, {2, r2, 2});
  Handle(Geom_BezierCurve) dc = bezier({gp_Pnt(-1, 1, 0), gp_Pnt(0, 1, 0)});
  Handle(Geom_BezierCurve) ad = bezier({gp_Pnt(0, 0, 0), gp_Pnt(-1, 1, 0)});
  for (GeomFill_FillingStyle aStyle : {GeomFill_StyleStretch, GeomFill_StyleCoons, GeomFill_StyleCurved})
  {
    GeomFill_BezierCurves             aF(ab, bc, dc, ad, aStyle);
    const Handle(Geom_BezierSurface)& S = aF.Surface();
    for (int k = 0; k <= 16; ++k)
    {
      const double t = k / 16.0;
      EXPECT_NEAR(1.0, S->Value(1, t).Distance(gp_Pnt(0, 0, 0)), 1e-12) << aStyle << " " << t;
      EXPECT_LT(dist(S->Value(t, 0), ab->Value(t)), 1e-12);
      EXPECT_LT(dist(S->Value(0, t), ad->Value(t)), 1e-12);
      EXPECT_LT(dist(S->Value(t, 1), dc->Value(t)), 1e-12);
    }
  }
}
