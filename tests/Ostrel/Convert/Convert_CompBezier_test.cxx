// Joining Bezier pieces: knot structure at tangent and non-tangent
// junctions, and the B-spline reproducing every piece.
#include "ConvertTestTools.hxx"

#include <Convert_CompBezierCurves2dToBSplineCurve2d.hxx>
#include <Convert_CompBezierCurvesToBSplineCurve.hxx>
#include <Standard_ConstructionError.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
typedef std::vector<std::vector<double>> Piece; // 2D or 3D poles

std::vector<double> deCasteljau(Piece p, const double t)
{
  for (size_t r = 1; r < p.size(); ++r)
    for (size_t i = 0; i + r < p.size(); ++i)
      for (size_t d = 0; d < p[i].size(); ++d)
        p[i][d] = (1 - t) * p[i][d] + t * p[i + 1][d];
  return p[0];
}

// Runs the 2D joiner (or the 3D one when the pieces are 3D).
ConvertTest::Curve join(const std::vector<Piece>& thePieces, const double theTol = 1e-4)
{
  ConvertTest::Curve c;
  auto               fill = [&](auto& theJoiner, auto makeArray) {
    for (const Piece& p : thePieces)
      theJoiner.AddCurve(makeArray(p));
    theJoiner.Perform();
    c.degree = theJoiner.Degree();
    TColStd_Array1OfReal    K(1, theJoiner.NbKnots());
    TColStd_Array1OfInteger M(1, theJoiner.NbKnots());
    theJoiner.KnotsAndMults(K, M);
    c.knots.assign(K.begin(), K.end());
    c.mults.assign(M.begin(), M.end());
  };
  if (thePieces.front().front().size() == 2)
  {
    Convert_CompBezierCurves2dToBSplineCurve2d J(theTol);
    fill(J, [](const Piece& p) {
      TColgp_Array1OfPnt2d a(1, static_cast<int>(p.size()));
      for (size_t i = 0; i < p.size(); ++i)
        a(static_cast<int>(i) + 1).SetCoord(p[i][0], p[i][1]);
      return a;
    });
    TColgp_Array1OfPnt2d P(1, J.NbPoles());
    J.Poles(P);
    for (const gp_Pnt2d& q : P)
      c.poles.push_back({q.X(), q.Y()});
  }
  else
  {
    Convert_CompBezierCurvesToBSplineCurve J(theTol);
    fill(J, [](const Piece& p) {
      TColgp_Array1OfPnt a(1, static_cast<int>(p.size()));
      for (size_t i = 0; i < p.size(); ++i)
        a(static_cast<int>(i) + 1).SetCoord(p[i][0], p[i][1], p[i][2]);
      return a;
    });
    TColgp_Array1OfPnt P(1, J.NbPoles());
    J.Poles(P);
    for (const gp_Pnt& q : P)
      c.poles.push_back({q.X(), q.Y(), q.Z()});
  }
  return c;
}

// Every piece i, on the span [knot i, knot i + 1], is reproduced.
void expectReproduces(const ConvertTest::Curve& c, const std::vector<Piece>& thePieces)
{
  int sum = 0;
  for (int m : c.mults)
    sum += m;
  EXPECT_EQ(static_cast<int>(c.poles.size()), sum - c.degree - 1);
  ASSERT_EQ(c.knots.size(), thePieces.size() + 1);
  for (size_t i = 0; i < thePieces.size(); ++i)
    for (int k = 0; k <= 20; ++k)
    {
      const double              t = k / 20.0;
      const std::vector<double> v = ConvertTest::value(c, c.knots[i] + t * (c.knots[i + 1] - c.knots[i]));
      const std::vector<double> e = deCasteljau(thePieces[i], t);
      for (size_t d = 0; d < e.size(); ++d)
        EXPECT_NEAR(v[d], e[d], 1e-12) << "piece " << i << " t " << t;
    }
}
} // namespace

TEST(Convert_CompBezierCurves, TwoCubicsWithAndWithoutTangency)
{
  const Piece A = {{0, 0}, {1, 1}, {2, 1}, {3, 1}};
  // Corner at (3, 1).
  const Piece B = {{3, 1}, {3, 2}, {4, 3}, {5, 3}};
  ConvertTest::Curve c = join({A, B});
  EXPECT_EQ(c.degree, 3);
  EXPECT_EQ(c.mults, (std::vector<int>{4, 3, 4}));
  ASSERT_EQ(c.poles.size(), 7u);
  EXPECT_EQ(c.poles[3], A[3]);
  EXPECT_EQ(c.poles[4], B[1]);
  expectReproduces(c, {A, B});

  // Tangent: B's first leg twice as long as A's last one, same direction.
  const Piece T = {{3, 1}, {5, 1}, {6, 0}, {7, 2}};
  c             = join({A, T});
  EXPECT_EQ(c.mults, (std::vector<int>{4, 2, 4}));
  ASSERT_EQ(c.poles.size(), 6u);
  EXPECT_EQ(c.poles[2], A[2]);
  EXPECT_EQ(c.poles[3], T[1]);
  EXPECT_NEAR((c.knots[2] - c.knots[1]) / (c.knots[1] - c.knots[0]), 2.0, 1e-14);
  expectReproduces(c, {A, T});
}

TEST(Convert_CompBezierCurves, ChainIn3DWithMixedDegrees)
{
  // Segment, tangent quadratic, tangent cubic, then a corner into a cubic.
  const Piece L  = {{0, 0, 0}, {2, 0, 0}};
  const Piece Q  = {{2, 0, 0}, {4, 0, 0}, {4, 1, 1}};
  const Piece C1 = {{4, 1, 1}, {4, 2, 2}, {6, 2, 0}, {7, 1, 0}};
  const Piece C2 = {{7, 1, 0}, {7, 5, 0}, {8, 5, 1}, {9, 4, 1}};
  const ConvertTest::Curve c = join({L, Q, C1, C2});
  EXPECT_EQ(c.degree, 3);
  // Raised to degree 3, the segment's last leg and Q's first leg point the
  // same way with lengths 2/3 and 4/3: tangent; Q into C1 too; C1 into C2 not.
  EXPECT_EQ(c.mults, (std::vector<int>{4, 2, 2, 3, 4}));
  expectReproduces(c, {L, Q, C1, C2});
}

TEST(Convert_CompBezierCurves, WhatIsNotAJoinOfTangents)
{
  const Piece A = {{0, 0}, {1, 0}, {2, 0}};
  // A cusp: the next piece goes back the way it came.
  const Piece Back = {{2, 0}, {1, 0}, {1, 1}};
  EXPECT_EQ(join({A, Back}).mults, (std::vector<int>{3, 2, 3}));
  // Within the angular tolerance (5e-5 < 1e-4) and outside it (2e-4).
  const Piece Near = {{2, 0}, {2 + std::cos(5e-5), std::sin(5e-5)}, {4, 1}};
  const Piece Far  = {{2, 0}, {2 + std::cos(2e-4), std::sin(2e-4)}, {4, 1}};
  EXPECT_EQ(join({A, Near}).mults, (std::vector<int>{3, 1, 3}));
  EXPECT_EQ(join({A, Far}).mults, (std::vector<int>{3, 2, 3}));
  EXPECT_EQ(join({A, Far}, 1e-3).mults, (std::vector<int>{3, 1, 3}));
  // Degree 1 never drops a junction.
  const Piece S1 = {{0, 0}, {1, 0}}, S2 = {{1, 0}, {3, 0}};
  const ConvertTest::Curve lines = join({S1, S2});
  EXPECT_EQ(lines.mults, (std::vector<int>{2, 1, 2}));
  expectReproduces(lines, {S1, S2});
}

TEST(Convert_CompBezierCurves, OnePieceAndEmptyJoiner)
{
  const Piece              A = {{0, 0}, {1, 2}, {3, 1}};
  const ConvertTest::Curve c = join({A});
  EXPECT_EQ(c.knots, (std::vector<double>{0.0, 1.0}));
  EXPECT_EQ(c.mults, (std::vector<int>{3, 3}));
  EXPECT_EQ(c.poles, A);

  Convert_CompBezierCurves2dToBSplineCurve2d J;
  J.Perform();
  EXPECT_EQ(J.NbPoles(), 0);
  EXPECT_EQ(J.NbKnots(), 0);
  TColgp_Array1OfPnt2d single(1, 1);
  EXPECT_THROW(J.AddCurve(single), Standard_ConstructionError);
}
