// The grid evaluation of B-spline surfaces used by the curve/surface
// sampling: exact on surfaces whose points are known in closed form, the
// row form equal to the point form, the surfaces it refuses, and the
// topological tool's grid hook.
#include <IntCurveSurface_SurfaceGrid.hxx>

#include <Adaptor3d_TopolTool.hxx>
#include <Bnd_Box.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Plane.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace
{
// Clamped knots on [0, 1] of a degree, the inner ones uniform or crowded
// towards 0 (t^2), with an optional inner knot of multiplicity theInnerMult
// at the middle one.
struct Knots
{
  std::vector<double> K;
  std::vector<int>    M;

  Knots(const int theDeg, const int theNbInner, const bool isCrowded, const int theInnerMult = 1)
  {
    K.push_back(0.0);
    M.push_back(theDeg + 1);
    for (int i = 1; i <= theNbInner; ++i)
    {
      const double t = double(i) / (theNbInner + 1);
      K.push_back(isCrowded ? t * t : t);
      M.push_back(i == (theNbInner + 1) / 2 ? theInnerMult : 1);
    }
    K.push_back(1.0);
    M.push_back(theDeg + 1);
  }
  int NbPoles(const int theDeg) const
  {
    int aSum = 0;
    for (const int m : M)
      aSum += m;
    return aSum - theDeg - 1;
  }
  // The Greville abscissae of the poles.
  std::vector<double> Greville(const int theDeg) const
  {
    std::vector<double> aFlat;
    for (size_t i = 0; i < K.size(); ++i)
      for (int k = 0; k < M[i]; ++k)
        aFlat.push_back(K[i]);
    std::vector<double> aG(size_t(NbPoles(theDeg)), 0.0);
    for (size_t i = 0; i < aG.size(); ++i)
    {
      for (int k = 1; k <= theDeg; ++k)
        aG[i] += aFlat[i + size_t(k)];
      aG[i] /= theDeg;
    }
    return aG;
  }
  TColStd_Array1OfReal Array() const
  {
    TColStd_Array1OfReal a(1, int(K.size()));
    for (size_t i = 0; i < K.size(); ++i)
      a(int(i) + 1) = K[i];
    return a;
  }
  TColStd_Array1OfInteger Mults() const
  {
    TColStd_Array1OfInteger a(1, int(M.size()));
    for (size_t i = 0; i < M.size(); ++i)
      a(int(i) + 1) = M[i];
    return a;
  }
};

// z = 0.5 + 2x - y + 3xy over the Greville net: a B-spline reproduces a
// function linear in each direction, so S(u, v) = (u, v, f(u, v)).
double bilinear(const double x, const double y)
{
  return 0.5 + 2.0 * x - y + 3.0 * x * y;
}

Handle(Geom_BSplineSurface) bilinearGraph(const int theDeg, const Knots& theK)
{
  const std::vector<double> aG = theK.Greville(theDeg);
  const int                 n  = int(aG.size());
  TColgp_Array2OfPnt        aP(1, n, 1, n);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
    {
      const double x = aG[size_t(i - 1)], y = aG[size_t(j - 1)];
      aP(i, j)       = gp_Pnt(x, y, bilinear(x, y));
    }
  return new Geom_BSplineSurface(aP, theK.Array(), theK.Array(), theK.Mults(), theK.Mults(), theDeg, theDeg);
}
} // namespace

TEST(IntCurveSurface_SurfaceGridTest, BilinearGraphsExactlyAtKnotsEndsAndBetween)
{
  struct Case
  {
    int  deg, nbInner;
    bool isCrowded;
    int  innerMult;
  };
  const Case aCases[] = {{1, 4, false, 1}, {2, 5, true, 1}, {3, 6, false, 1}, {3, 6, true, 3}, {5, 3, true, 2}};
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(testing::Message() << "degree " << aCase.deg << ", crowded " << aCase.isCrowded << ", inner mult "
                                    << aCase.innerMult);
    const Knots                       aK(aCase.deg, aCase.nbInner, aCase.isCrowded, aCase.innerMult);
    const IntCurveSurface_SurfaceGrid aGrid(new GeomAdaptor_HSurface(bilinearGraph(aCase.deg, aK)));
    ASSERT_TRUE(aGrid.IsDone());
    // The knots themselves (the ends included), points between, and just
    // beyond the ends (evaluated on the end spans: still the same plane).
    std::vector<double> aT = aK.K;
    for (const double t : {0.0137, 0.25, 0.5, 0.61803, 0.999, -0.01, 1.02})
      aT.push_back(t);
    IntCurveSurface_SurfaceGrid::Bases aBU, aBV;
    aGrid.Compute(Standard_True, aT.data(), aT.size(), aBU);
    aGrid.Compute(Standard_False, aT.data(), aT.size(), aBV);
    std::vector<double> aRow;
    for (size_t j = 0; j < aT.size(); ++j)
    {
      aGrid.Row(aBV, j, aBU, aRow);
      for (size_t i = 0; i < aT.size(); ++i)
      {
        const gp_Pnt aP = aGrid.Value(aBU, i, aBV, j);
        EXPECT_NEAR(aP.X(), aT[i], 1e-14);
        EXPECT_NEAR(aP.Y(), aT[j], 1e-14);
        EXPECT_NEAR(aP.Z(), bilinear(aT[i], aT[j]), 1e-13);
        const gp_Pnt aQ = aGrid.Value(aRow, aBU, i);
        EXPECT_EQ(aP.X(), aQ.X());
        EXPECT_EQ(aP.Y(), aQ.Y());
        EXPECT_EQ(aP.Z(), aQ.Z());
      }
    }
    // A column gives the same points within rounding.
    std::vector<double> aColumn;
    for (size_t i = 0; i < aT.size(); ++i)
    {
      aGrid.Column(aBU, i, aBV, aColumn);
      for (size_t j = 0; j < aT.size(); ++j)
        EXPECT_LE(aGrid.Value(aColumn, aBV, j).Distance(aGrid.Value(aBU, i, aBV, j)), 1e-14);
    }
    // A row for a few U parameters in one stretch (a patch's) makes only the
    // poles they weigh: the same points to the bit.
    const double                       aNarrow[3] = {0.41, 0.43, 0.44};
    IntCurveSurface_SurfaceGrid::Bases aBN;
    aGrid.Compute(Standard_True, aNarrow, 3, aBN);
    for (size_t j = 0; j < aT.size(); ++j)
    {
      aGrid.Row(aBV, j, aBN, aRow);
      for (size_t i = 0; i < 3; ++i)
      {
        const gp_Pnt aP = aGrid.Value(aBN, i, aBV, j), aQ = aGrid.Value(aRow, aBN, i);
        EXPECT_EQ(aP.X(), aQ.X());
        EXPECT_EQ(aP.Y(), aQ.Y());
        EXPECT_EQ(aP.Z(), aQ.Z());
      }
    }
  }
}

// A rational quadratic quarter of a circle of radius 2 in U, swept linearly
// from z = 0 to z = 3 in V: every point at radius 2, at height 3 v.
TEST(IntCurveSurface_SurfaceGridTest, RationalQuarterCylinderOnItsRadius)
{
  TColgp_Array2OfPnt   aP(1, 3, 1, 2);
  TColStd_Array2OfReal aW(1, 3, 1, 2);
  const gp_XY          aXY[3] = {gp_XY(2, 0), gp_XY(2, 2), gp_XY(0, 2)};
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 2; ++j)
    {
      aP(i, j) = gp_Pnt(aXY[i - 1].X(), aXY[i - 1].Y(), 3.0 * (j - 1));
      aW(i, j) = i == 2 ? std::sqrt(0.5) : 1.0;
    }
  TColStd_Array1OfReal    aK(1, 2);
  TColStd_Array1OfInteger aMU(1, 2), aMV(1, 2);
  aK(1) = 0.0, aK(2) = 1.0;
  aMU(1) = aMU(2) = 3;
  aMV(1) = aMV(2) = 2;
  const IntCurveSurface_SurfaceGrid aGrid(
      new GeomAdaptor_HSurface(new Geom_BSplineSurface(aP, aW, aK, aK, aMU, aMV, 2, 1)));
  ASSERT_TRUE(aGrid.IsDone());
  const double                       aT[] = {0.0, 0.1, 0.3333, 0.5, 0.77, 1.0};
  IntCurveSurface_SurfaceGrid::Bases aBU, aBV;
  aGrid.Compute(Standard_True, aT, 6, aBU);
  aGrid.Compute(Standard_False, aT, 6, aBV);
  for (size_t i = 0; i < 6; ++i)
    for (size_t j = 0; j < 6; ++j)
    {
      const gp_Pnt aP3 = aGrid.Value(aBU, i, aBV, j);
      EXPECT_NEAR(std::hypot(aP3.X(), aP3.Y()), 2.0, 1e-14);
      EXPECT_NEAR(aP3.Z(), 3.0 * aT[j], 1e-14);
    }
  // Symmetric weights: the middle of the parameter is the middle of the arc.
  const gp_Pnt aMid = aGrid.Value(aBU, 3, aBV, 0);
  EXPECT_NEAR(aMid.X(), std::sqrt(2.0), 1e-14);
  EXPECT_NEAR(aMid.Y(), std::sqrt(2.0), 1e-14);
  // The poles' box of the whole: the square of side 2 from the axis, 3 high.
  Bnd_Box aBox;
  ASSERT_TRUE(aGrid.PatchBox(0.0, 1.0, 0.0, 1.0, aBox));
  double x1, y1, z1, x2, y2, z2;
  aBox.Get(x1, y1, z1, x2, y2, z2);
  EXPECT_EQ(x1, 0.0);
  EXPECT_EQ(y1, 0.0);
  EXPECT_EQ(z1, 0.0);
  EXPECT_EQ(x2, 2.0);
  EXPECT_EQ(y2, 2.0);
  EXPECT_EQ(z2, 3.0);
}

// The box of a patch (a span each way) is that of the (p + 1) x (q + 1)
// poles over it, whose x and y are their Greville abscissae on the
// bilinear graphs, and it holds the patch's points; a stretch of several
// spans takes the poles of all of them; an empty stretch has no box.
TEST(IntCurveSurface_SurfaceGridTest, PatchBoxIsThatOfThePolesOverThePatch)
{
  for (const int aDeg : {1, 2, 3})
    for (const bool isCrowded : {false, true})
    {
      SCOPED_TRACE(testing::Message() << "degree " << aDeg << ", crowded " << isCrowded);
      const Knots                       aK(aDeg, 5, isCrowded);
      const Handle(Geom_BSplineSurface) aS = bilinearGraph(aDeg, aK);
      const IntCurveSurface_SurfaceGrid aGrid(new GeomAdaptor_HSurface(aS));
      ASSERT_TRUE(aGrid.IsDone());
      const std::vector<double> aG = aK.Greville(aDeg);
      for (size_t a = 0; a + 1 < aK.K.size(); ++a)
        for (size_t b = 0; b + 1 < aK.K.size(); b += 2)
        {
          Bnd_Box aBox;
          ASSERT_TRUE(aGrid.PatchBox(aK.K[a], aK.K[a + 1], aK.K[b], aK.K[b + 1], aBox));
          double x1, y1, z1, x2, y2, z2;
          aBox.Get(x1, y1, z1, x2, y2, z2);
          EXPECT_EQ(x1, aG[a]);
          EXPECT_EQ(x2, aG[a + size_t(aDeg)]);
          EXPECT_EQ(y1, aG[b]);
          EXPECT_EQ(y2, aG[b + size_t(aDeg)]);
          aBox.Enlarge(1e-13);
          for (int i = 0; i <= 6; ++i)
            for (int j = 0; j <= 6; ++j)
            {
              const double u = aK.K[a] + (aK.K[a + 1] - aK.K[a]) * i / 6.0;
              const double v = aK.K[b] + (aK.K[b + 1] - aK.K[b]) * j / 6.0;
              EXPECT_FALSE(aBox.IsOut(aS->Value(u, v)));
            }
        }
      Bnd_Box aBox;
      ASSERT_TRUE(aGrid.PatchBox(aK.K[1], aK.K[3], 0.0, 1.0, aBox));
      double x1, y1, z1, x2, y2, z2;
      aBox.Get(x1, y1, z1, x2, y2, z2);
      EXPECT_EQ(x1, aG[1]);
      EXPECT_EQ(x2, aG[2 + size_t(aDeg)]);
      EXPECT_FALSE(aGrid.PatchBox(0.5, 0.5, 0.0, 1.0, aBox));
      EXPECT_TRUE(aBox.IsVoid());
    }
}

TEST(IntCurveSurface_SurfaceGridTest, RefusesWhatItCannotEvaluate)
{
  // Not a B-spline, a broken one (an inner knot above the degree), and a
  // periodic one.
  EXPECT_FALSE(IntCurveSurface_SurfaceGrid(new GeomAdaptor_HSurface(new Geom_Plane(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)),
                                                                    0, 1, 0, 1))
                   .IsDone());
  EXPECT_FALSE(IntCurveSurface_SurfaceGrid(new GeomAdaptor_HSurface(bilinearGraph(2, Knots(2, 3, false, 3)))).IsDone());

  TColgp_Array2OfPnt aP(1, 6, 1, 4);
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 4; ++j)
      aP(i, j) = gp_Pnt(std::cos(i), std::sin(i), j);
  TColStd_Array1OfReal    aKU(1, 7), aKV(1, 2);
  TColStd_Array1OfInteger aMU(1, 7), aMV(1, 2);
  for (int i = 1; i <= 7; ++i)
  {
    aKU(i) = i - 1.0;
    aMU(i) = 1;
  }
  aKV(1) = 0.0, aKV(2) = 1.0;
  aMV(1) = aMV(2) = 4;
  const Handle(Geom_BSplineSurface) aPeriodic = new Geom_BSplineSurface(aP, aKU, aKV, aMU, aMV, 3, 3, true, false);
  EXPECT_FALSE(IntCurveSurface_SurfaceGrid(new GeomAdaptor_HSurface(aPeriodic)).IsDone());
}

namespace
{
// A tool whose sampling evaluates its grids through the grid evaluator,
// remembering every place it was asked for.
class GridTool : public Adaptor3d_TopolTool
{
public:
  explicit GridTool(const Handle(Adaptor3d_HSurface)& theS)
      : Adaptor3d_TopolTool(theS),
        myGrid(theS)
  {
  }
  mutable std::vector<std::pair<double, double>> Asked;

protected:
  Standard_Boolean evaluateGrid(const std::vector<Standard_Real>& theU, const std::vector<Standard_Real>& theV,
                                const std::vector<char>& theToDo, Standard_Vector<gp_Pnt>& thePnts) const override
  {
    IntCurveSurface_SurfaceGrid::Bases aBU, aBV;
    myGrid.Compute(Standard_True, theU.data(), theU.size(), aBU);
    myGrid.Compute(Standard_False, theV.data(), theV.size(), aBV);
    for (size_t j = 0; j < theV.size(); ++j)
      for (size_t i = 0; i < theU.size(); ++i)
        if (theToDo[j * theU.size() + i])
        {
          thePnts[j * theU.size() + i] = myGrid.Value(aBU, i, aBV, j);
          Asked.emplace_back(theU[i], theV[j]);
        }
    return Standard_True;
  }

private:
  IntCurveSurface_SurfaceGrid myGrid;
};
} // namespace

// The hook gives the same samples as the tool's own evaluation, every one
// of them evaluated through it.
TEST(IntCurveSurface_SurfaceGridTest, SamplingThroughTheGridHook)
{
  TColgp_Array2OfPnt aP(1, 12, 1, 9);
  for (int i = 1; i <= 12; ++i)
    for (int j = 1; j <= 9; ++j)
      aP(i, j) = gp_Pnt(i, j, std::sin(1.7 * i) * std::cos(1.1 * j));
  const Knots                      aKU(3, 8, false), aKV(3, 5, true);
  const Handle(Adaptor3d_HSurface) aS = new GeomAdaptor_HSurface(
      new Geom_BSplineSurface(aP, aKU.Array(), aKV.Array(), aKU.Mults(), aKV.Mults(), 3, 3));
  for (const double aDefl : {0.5, 0.05})
  {
    SCOPED_TRACE(testing::Message() << "deflection " << aDefl);
    Adaptor3d_TopolTool aPlain(aS);
    GridTool            aFast(aS);
    aPlain.SamplePnts(aDefl, 10, 10);
    aFast.SamplePnts(aDefl, 10, 10);
    ASSERT_EQ(aFast.NbSamplesU(), aPlain.NbSamplesU());
    ASSERT_EQ(aFast.NbSamplesV(), aPlain.NbSamplesV());
    for (int k = 1; k <= aPlain.NbSamples(); ++k)
    {
      gp_Pnt2d aUV1, aUV2;
      gp_Pnt   aP1, aP2;
      aPlain.SamplePoint(k, aUV1, aP1);
      aFast.SamplePoint(k, aUV2, aP2);
      EXPECT_EQ(aUV1.X(), aUV2.X());
      EXPECT_EQ(aUV1.Y(), aUV2.Y());
      EXPECT_LE(aP1.Distance(aP2), 1e-14);
    }
    // Every sample came through the hook.
    const std::set<std::pair<double, double>> aAsked(aFast.Asked.begin(), aFast.Asked.end());
    for (int k = 1; k <= aFast.NbSamples(); ++k)
    {
      gp_Pnt2d aUV;
      gp_Pnt   aP3;
      aFast.SamplePoint(k, aUV, aP3);
      EXPECT_EQ(aAsked.count(std::make_pair(aUV.X(), aUV.Y())), size_t(1));
    }
  }
}

// The points of a row for the parameters asked are the row's Value, to the
// bit, and those of the surface itself within rounding; the others are
// left as they are.  Bicubic surfaces without weights take a road of their
// own: bicubic rational ones and other degrees are the checks of the
// common one.
TEST(IntCurveSurface_SurfaceGridTest, ValuesOfARowAreItsPoints)
{
  struct Case
  {
    int  degU, degV;
    bool isRational;
  };
  for (const Case& aCase : {Case{3, 3, false}, Case{3, 3, true}, Case{2, 3, false}, Case{3, 2, false}})
  {
    SCOPED_TRACE(testing::Message() << "degrees " << aCase.degU << " x " << aCase.degV
                                    << (aCase.isRational ? ", rational" : ""));
    const Knots          aKU(aCase.degU, 6, false), aKV(aCase.degV, 4, true);
    const int            aNU = aKU.NbPoles(aCase.degU), aNV = aKV.NbPoles(aCase.degV);
    TColgp_Array2OfPnt   aP(1, aNU, 1, aNV);
    TColStd_Array2OfReal aW(1, aNU, 1, aNV);
    for (int i = 1; i <= aNU; ++i)
      for (int j = 1; j <= aNV; ++j)
      {
        aP(i, j) = gp_Pnt(i + 0.1 * j, j - 0.2 * i, std::sin(1.3 * i) * std::cos(0.9 * j));
        aW(i, j) = 1.0 + 0.25 * std::sin(0.7 * i + 0.3 * j);
      }
    const Handle(Geom_BSplineSurface) aBS =
        aCase.isRational ? new Geom_BSplineSurface(aP, aW, aKU.Array(), aKV.Array(), aKU.Mults(), aKV.Mults(),
                                                   aCase.degU, aCase.degV)
                         : new Geom_BSplineSurface(aP, aKU.Array(), aKV.Array(), aKU.Mults(), aKV.Mults(),
                                                   aCase.degU, aCase.degV);
    const IntCurveSurface_SurfaceGrid aGrid(new GeomAdaptor_HSurface(aBS));
    ASSERT_TRUE(aGrid.IsDone());
    // The ends, inner knots and parameters between.
    std::vector<double> aU = {0.0, 1.0 / 7.0, 0.2, 3.0 / 7.0, 0.5, 0.61, 6.0 / 7.0, 0.99, 1.0};
    const double        aV[] = {0.0, 0.04, 0.3, 0.75, 1.0};
    IntCurveSurface_SurfaceGrid::Bases aBU, aBV;
    aGrid.Compute(Standard_True, aU.data(), aU.size(), aBU);
    aGrid.Compute(Standard_False, aV, 5, aBV);
    std::vector<char> aToDo(aU.size());
    for (size_t i = 0; i < aU.size(); ++i)
      aToDo[i] = char(i % 3 != 1);
    std::vector<Standard_Real> aRow;
    for (size_t j = 0; j < 5; ++j)
    {
      aGrid.Row(aBV, j, aBU, aRow);
      const gp_Pnt        aMark(-7.0, -7.0, -7.0);
      std::vector<gp_Pnt> aPnts(aU.size(), aMark);
      aGrid.Values(aRow, aBU, aToDo.data(), aPnts.data());
      for (size_t i = 0; i < aU.size(); ++i)
      {
        if (!aToDo[i])
        {
          EXPECT_TRUE(aPnts[i].IsEqual(aMark, 0.0));
          continue;
        }
        const gp_Pnt aRef = aGrid.Value(aRow, aBU, i);
        EXPECT_EQ(aPnts[i].X(), aRef.X());
        EXPECT_EQ(aPnts[i].Y(), aRef.Y());
        EXPECT_EQ(aPnts[i].Z(), aRef.Z());
        EXPECT_LE(aPnts[i].Distance(aBS->Value(aU[i], aV[j])), 1e-13);
      }
    }
  }
}
