// Concatenation of chains of B-spline curves and the C0 to C1 conversion:
// shapes kept, runs and indices, continuity measured at the joints and at
// the seam of closed results.

#include "GeomConvert_TestTools.hxx"

#include <GeomConvert.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_RangeError.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

using namespace GeomConvertTest;

namespace
{
gp_Pnt P(double x, double y)
{
  return gp_Pnt(x, y, 0.0);
}

// First derivatives at both ends, one-sided (on a non-periodic copy).
void endDerivatives(const Handle(Geom_BSplineCurve)& theC, gp_Vec& theStart, gp_Vec& theEnd)
{
  const Handle(Geom_BSplineCurve) aC = Handle(Geom_BSplineCurve)::DownCast(theC->Copy());
  if (aC->IsPeriodic())
    aC->SetNotPeriodic();
  theStart = d1(aC, aC->FirstParameter());
  theEnd   = d1(aC, aC->LastParameter());
}

// ConcatC1 (indices into theIndices) or ConcatG1 of theCurves, with every
// junction tolerance and the closing one 1e-7.
Handle(TColGeom_HArray1OfBSplineCurve) concat(std::initializer_list<Handle(Geom_BSplineCurve)> theCurves,
                                              const bool theC1, const bool theClosed,
                                              Handle(TColStd_HArray1OfInteger)& theIndices,
                                              TColGeom_Array1OfBSplineCurve*    theChain = nullptr)
{
  TColGeom_Array1OfBSplineCurve aLocal(0, static_cast<int>(theCurves.size()) - 1);
  TColGeom_Array1OfBSplineCurve& aChain = theChain ? *theChain : aLocal;
  int i = 0;
  for (const Handle(Geom_BSplineCurve)& aC : theCurves)
    aChain(i++) = aC;
  TColStd_Array1OfReal aTol(0, aChain.Length() - 2);
  aTol.Init(1e-7);
  Handle(TColGeom_HArray1OfBSplineCurve) aRes;
  if (theC1)
    GeomConvert::ConcatC1(aChain, aTol, theIndices, aRes, theClosed, 1e-7);
  else
    GeomConvert::ConcatG1(aChain, aTol, aRes, theClosed, 1e-7);
  return aRes;
}

double chainGap(const TColGeom_Array1OfBSplineCurve& theChain, const Handle(Geom_Curve)& theResult)
{
  double aMax = 0.0;
  for (int i = theChain.Lower(); i <= theChain.Upper(); ++i)
    aMax = std::max(aMax, shapeGap(theChain(i), theResult, 40));
  return aMax;
}
} // namespace

TEST(GeomConvert_Concat, OpenChainsRunsAndIndices)
{
  // c0 -> c1 tangent at (1, 0), c1 -> c2 a corner at (2, 1).
  TColGeom_Array1OfBSplineCurve aChain(0, 2);
  aChain(0) = cubic({P(0, 0), P(0.3, 0.5), P(0.6, 0), P(1, 0)});
  aChain(1) = cubic({P(1, 0), P(1.5, 0), P(2, 0.5), P(2, 1)}, 0.0, 2.0);
  aChain(2) = segment(P(2, 1), P(3, 1));
  const TColGeom_Array1OfBSplineCurve aCopy(aChain);
  TColStd_Array1OfReal aTol(0, 1);
  aTol.Init(1e-7);

  Handle(TColGeom_HArray1OfBSplineCurve) aG1;
  GeomConvert::ConcatG1(aChain, aTol, aG1, Standard_False, 1e-7);
  Handle(TColStd_HArray1OfInteger)       anIdx;
  Handle(TColGeom_HArray1OfBSplineCurve) aC1;
  GeomConvert::ConcatC1(aChain, aTol, anIdx, aC1, Standard_False, 1e-7);
  for (const auto& aRes : {aG1, aC1})
  {
    ASSERT_EQ(aRes->Length(), 2);
    EXPECT_EQ(aRes->Value(1).get(), aCopy(2).get());
    EXPECT_LT(shapeGap(aCopy(0), aRes->Value(0)), 1e-10);
    EXPECT_LT(shapeGap(aCopy(1), aRes->Value(0)), 1e-10);
    // joined with matching speeds: C1 at the former junction
    const Handle(Geom_BSplineCurve)& aJ = aRes->Value(0);
    const double                     u  = aCopy(0)->LastParameter();
    EXPECT_LT((d1(aJ, u - 1e-9) - d1(aJ, u + 1e-9)).Magnitude(), 1e-6);
  }
  ASSERT_EQ(anIdx->Length(), 3);
  EXPECT_EQ(anIdx->Value(0), 0);
  EXPECT_EQ(anIdx->Value(1), 2);
  EXPECT_EQ(anIdx->Value(2), 0);

  // Curves that do not meet within the junction tolerance.
  aChain(2) = segment(P(2, 1.01), P(3, 1));
  aTol.Init(1e-3);
  try
  {
    GeomConvert::ConcatG1(aChain, aTol, aG1, Standard_False, 1e-7);
    ADD_FAILURE() << "no exception";
  }
  catch (const Standard_ConstructionError& anE)
  {
    EXPECT_STREQ(anE.GetMessageString(), "GeomConvert curves not C0");
  }
  EXPECT_THROW(GeomConvert::ConcatC1(aChain, aTol, anIdx, aC1, Standard_False, 1e-7), Standard_ConstructionError);

  TColGeom_Array1OfBSplineCurve aOne(0, 0);
  aOne(0) = aCopy(0);
  EXPECT_THROW(GeomConvert::ConcatG1(aOne, aTol, aG1, Standard_False, 1e-7), Standard_RangeError);
}

// Two cubics forming a closed loop with tangent junctions; the speeds at
// the four ends are given (|c'| = 3 |P1 - P0| / span).
TEST(GeomConvert_Concat, ClosedLoopIsPeriodicAndC1AtItsSeam)
{
  struct Case
  {
    const char*               name;
    Handle(Geom_BSplineCurve) c0, c1;
  } aCases[] = {
      // speeds 3, 3 and 1.5, 1.5: the loop product is 1 although the open
      // junction ratio is 2
      {"ratio 2, loop product 1", cubic({P(-1, 0), P(-1, 1), P(1, 1), P(1, 0)}),
       cubic({P(1, 0), P(1, -1), P(-1, -1), P(-1, 0)}, 0.0, 2.0)},
      // uniform speeds 0.7 and 0.3, the closing curve on [0, 2]
      {"speeds 0.7 and 0.3", cubic({P(-1, 0), P(-1, 0.7 / 3), P(1, 0.7 / 3), P(1, 0)}),
       cubic({P(1, 0), P(1, -0.2), P(-1, -0.2), P(-1, 0)}, 0.0, 2.0)},
      // the open junction ratio is 1, the closing speeds 3 and 1 differ
      {"open ratio 1, closing speeds differ", cubic({P(-1, 0), P(-1, 1.0 / 3), P(1, 2.0 / 3), P(1, 0)}),
       cubic({P(1, 0), P(1, -2.0 / 3), P(-1, -1), P(-1, 0)})},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.name);
    for (const bool aC1Form : {false, true})
    {
      Handle(TColStd_HArray1OfInteger)             anIdx;
      const Handle(TColGeom_HArray1OfBSplineCurve) aRes = concat({aCase.c0, aCase.c1}, aC1Form, true, anIdx);
      ASSERT_EQ(aRes->Length(), 1);
      const Handle(Geom_BSplineCurve)& aLoop = aRes->Value(0);
      EXPECT_TRUE(aLoop->IsPeriodic());
      for (int i = 1; i <= aLoop->NbKnots(); ++i)
        ASSERT_TRUE(std::isfinite(aLoop->Knot(i)));
      EXPECT_LT(shapeGap(aCase.c0, aLoop), 1e-9);
      EXPECT_LT(shapeGap(aCase.c1, aLoop), 1e-9);
      gp_Vec aStart, anEnd;
      endDerivatives(aLoop, aStart, anEnd);
      EXPECT_LT((aStart - anEnd).Magnitude(), 1e-7 * aStart.Magnitude());
      if (aC1Form)
      {
        EXPECT_EQ(anIdx->Value(0), 0);
        EXPECT_EQ(anIdx->Value(1), 0);
      }
    }
  }
}

TEST(GeomConvert_Concat, TwoRunsClosingOverACornerStayOpen)
{
  // c0 -> c1 is a corner at (1, 0); c1 -> c2 and the closing c2 -> c0 are
  // tangent.  The merged run {c1, c2, c0} runs from the corner back to it.
  const Handle(Geom_BSplineCurve) c0 = segment(P(0, 0), P(1, 0));
  const Handle(Geom_BSplineCurve) c1 = segment(P(1, 0), P(1, 1));
  const Handle(Geom_BSplineCurve) c2 = cubic({P(1, 1), P(1, 2), P(-1, 0), P(0, 0)});
  for (const bool aC1Form : {false, true})
  {
    TColGeom_Array1OfBSplineCurve                aChain(0, 2);
    Handle(TColStd_HArray1OfInteger)             anIdx;
    const Handle(TColGeom_HArray1OfBSplineCurve) aRes = concat({c0, c1, c2}, aC1Form, true, anIdx, &aChain);
    ASSERT_EQ(aRes->Length(), 1);
    const Handle(Geom_BSplineCurve)& aC = aRes->Value(0);
    EXPECT_FALSE(aC->IsPeriodic());
    EXPECT_LT(aC->StartPoint().Distance(P(1, 0)), 1e-12);
    EXPECT_LT(aC->EndPoint().Distance(P(1, 0)), 1e-12);
    EXPECT_LT(chainGap(aChain, aC), 1e-9);
    // the corner is at the ends: up at the start, along +X at the end
    gp_Vec aStart, anEnd;
    endDerivatives(aC, aStart, anEnd);
    EXPECT_LT(aStart.Normalized().Crossed(gp_Vec(0, 1, 0)).Magnitude(), 1e-12);
    EXPECT_LT(anEnd.Normalized().Crossed(gp_Vec(1, 0, 0)).Magnitude(), 1e-12);
    EXPECT_GT(aStart.Y(), 0.0);
    EXPECT_GT(anEnd.X(), 0.0);
    if (aC1Form)
    {
      EXPECT_EQ(anIdx->Value(0), 1);
      EXPECT_EQ(anIdx->Value(1), 1);
    }
  }
}

TEST(GeomConvert_Concat, ClosedChainOfThreeRunsIsRotated)
{
  // Junctions (G1, C0, G1, C0) and a tangent closing junction: the runs
  // {2, 3} and {4, 0, 1}, the caller's array left starting at old curve 2.
  const Handle(Geom_BSplineCurve) c[5] = {segment(P(0, 0), P(1, 0)), segment(P(1, 0), P(2, 0)),
                                          segment(P(2, 0), P(2, 1)), segment(P(2, 1), P(2, 2)),
                                          cubic({P(2, 2), P(1, 3), P(-1, 0), P(0, 0)})};
  TColGeom_Array1OfBSplineCurve                aChain(0, 4);
  Handle(TColStd_HArray1OfInteger)             anIdx;
  const Handle(TColGeom_HArray1OfBSplineCurve) aRes = concat({c[0], c[1], c[2], c[3], c[4]}, true, true, anIdx, &aChain);
  ASSERT_EQ(aRes->Length(), 2);
  ASSERT_EQ(anIdx->Length(), 3);
  EXPECT_EQ(anIdx->Value(0), 2);
  EXPECT_EQ(anIdx->Value(1), 4);
  EXPECT_EQ(anIdx->Value(2), 2);
  EXPECT_EQ(aChain(0).get(), c[2].get());
  EXPECT_EQ(aChain(4).get(), c[1].get());
  EXPECT_LT(aRes->Value(0)->StartPoint().Distance(P(2, 0)), 1e-12);
  EXPECT_LT(aRes->Value(0)->EndPoint().Distance(P(2, 2)), 1e-12);
  EXPECT_LT(aRes->Value(1)->StartPoint().Distance(P(2, 2)), 1e-12);
  EXPECT_LT(aRes->Value(1)->EndPoint().Distance(P(2, 0)), 1e-12);
  EXPECT_LT(shapeGap(c[4], aRes->Value(1)), 1e-9);
  EXPECT_LT(shapeGap(c[0], aRes->Value(1)), 1e-9);
}

TEST(GeomConvert_Concat, Weights)
{
  // End weights 0.5 (and an inner weight 1): ConcatC1 brings the ends to
  // weight 1 with the same shape, ConcatG1 joins the curve as it is.
  TColStd_Array1OfReal            aW = reals({0.5, 1.0, 2.0, 0.5});
  const Handle(Geom_BSplineCurve) aRat =
      new Geom_BSplineCurve(poles({P(0, 0), P(0.3, 0.5), P(0.6, 0), P(1, 0)}), aW, reals({0, 1}), ints({4, 4}), 3);
  const Handle(Geom_BSplineCurve) aNext = cubic({P(1, 0), P(1.5, 0), P(2, 0.5), P(2, 1)});
  for (const bool aC1Form : {false, true})
  {
    Handle(TColStd_HArray1OfInteger)             anIdx;
    const Handle(TColGeom_HArray1OfBSplineCurve) aRes = concat({aRat, aNext}, aC1Form, false, anIdx);
    ASSERT_EQ(aRes->Length(), 1);
    const Handle(Geom_BSplineCurve)& aC = aRes->Value(0);
    EXPECT_LT(shapeGap(aRat, aC), 1e-9);
    EXPECT_LT(shapeGap(aNext, aC), 1e-9);
    if (aC1Form)
    {
      EXPECT_NEAR(aC->Weight(1), 1.0, 1e-9);
      EXPECT_NEAR(aC->Weight(2), 1.0, 1e-9); // zero derivative of the weight
    }
    else
    {
      EXPECT_EQ(aC->Weight(1), 0.5);
    }
    EXPECT_EQ(aRat->Weight(1), 0.5); // not an equal-ends curve: untouched
  }

  // Two first and two last weights equal to 3: divided by 3 in place, the
  // first weight read once.
  TColStd_Array1OfReal            aW3 = reals({3.0, 3.0, 1.0, 3.0, 3.0});
  const Handle(Geom_BSplineCurve) aEq = new Geom_BSplineCurve(
      poles({P(0, 0), P(0.2, 0.4), P(0.5, 0.5), P(0.8, 0.4), P(1, 0)}), aW3, reals({0, 0.5, 1}), ints({4, 1, 4}), 3);
  const Handle(Geom_BSplineCurve) aRef = Handle(Geom_BSplineCurve)::DownCast(aEq->Copy());
  Handle(TColStd_HArray1OfInteger) anIdx;
  concat({aEq, segment(P(1, 0), P(1, -1))}, false, false, anIdx);
  EXPECT_NEAR(aEq->Weight(1), 1.0, 1e-15);
  EXPECT_NEAR(aEq->Weight(2), 1.0, 1e-15);
  EXPECT_NEAR(aEq->Weight(3), 1.0 / 3.0, 1e-15);
  EXPECT_LT(maxGap(aEq, aRef, 0.0, 1.0), 1e-14);
}

TEST(GeomConvert_C0ToC1, CutsRejoinsAndClosedSeams)
{
  // Multiplicities (4, 1, 3, 2, 3, 4): cut at the third and fifth knots.
  TColgp_Array1OfPnt aP(1, 4 + 1 + 3 + 2 + 3 + 4 - 4);
  for (int i = 1; i <= aP.Length(); ++i)
    aP(i) = gp_Pnt(i, std::cos(1.7 * i), std::sin(i));
  const Handle(Geom_BSplineCurve) aC =
      new Geom_BSplineCurve(aP, reals({0, 1, 2, 3, 4, 5}), ints({4, 1, 3, 2, 3, 4}), 3);
  Handle(TColGeom_HArray1OfBSplineCurve) aPieces;
  GeomConvert::C0BSplineToArrayOfC1BSplineCurve(aC, aPieces, 1e-7);
  ASSERT_EQ(aPieces->Length(), 3);
  EXPECT_NEAR(aPieces->Value(0)->LastParameter(), 2.0, 1e-15);
  EXPECT_NEAR(aPieces->Value(2)->FirstParameter(), 4.0, 1e-15);
  for (int i = 0; i < 3; ++i)
    EXPECT_LT(shapeGap(aPieces->Value(i), aC), 1e-10);
  Handle(Geom_BSplineCurve) aJoined = aC;
  GeomConvert::C0BSplineToC1BSplineCurve(aJoined, 1e-7, 1e-7);
  EXPECT_NE(aJoined.get(), aC.get());
  EXPECT_LT(shapeGap(aC, aJoined), 1e-9);
  EXPECT_LT(aJoined->EndPoint().Distance(aC->EndPoint()), 1e-12);

  // A knot of multiplicity above the degree (a break allowed inside) is a
  // cut too: nothing past it is lost.
  TColgp_Array1OfPnt aQ(1, 4 + 4 + 4 - 4);
  for (int i = 1; i <= aQ.Length(); ++i)
    aQ(i) = gp_Pnt(i, 0.5 * i * i, 0.0);
  aQ(5) = aQ(4);
  const Handle(Geom_BSplineCurve) aBreak = new Geom_BSplineCurve(aQ, reals({0, 1, 2}), ints({4, 4, 4}), 3);
  GeomConvert::C0BSplineToArrayOfC1BSplineCurve(aBreak, aPieces, 1e-7);
  ASSERT_EQ(aPieces->Length(), 2);
  EXPECT_LT(aPieces->Value(1)->EndPoint().Distance(aBreak->EndPoint()), 1e-12);

  // Closed curves made of two tangent arcs with a C0 knot between them:
  // with end tangents pointing the same way the seam is tangent and the
  // result is one periodic curve; opposite tangents are a cusp.
  for (const bool aCusp : {false, true})
  {
    const Handle(Geom_BSplineCurve) aLoop = new Geom_BSplineCurve(
        poles({P(0, 0), P(1, 1), P(2, 1), P(3, 0), P(4, -1), aCusp ? P(0.5, 0.5) : P(-0.5, -0.5), P(0, 0)}),
        reals({0, 1, 2}), ints({4, 3, 4}), 3);
    GeomConvert::C0BSplineToArrayOfC1BSplineCurve(aLoop, aPieces, 1e-7, 1e-7);
    ASSERT_EQ(aPieces->Length(), 1);
    EXPECT_EQ(aPieces->Value(0)->IsPeriodic(), !aCusp);
    EXPECT_LT(shapeGap(aLoop, aPieces->Value(0)), 1e-9);
  }
}
