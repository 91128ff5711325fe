/*
 * Drives the container that ShapeAlgo::AlgoContainer() hands out through its work on curves,
 * wires, surfaces and faces, on small shapes whose right answers are known by hand. The geometric
 * tests evaluate source and result at the same parameters, so a result that has the right shape
 * but a shifted parameterisation fails too. The knot-splitting test instead compares each piece
 * with one cut alone by Segment. Array builders at the top feed the curve and surface
 * constructors, while vertices, edges and plane faces come from MendoraTestShapes. Each test
 * builds its own input, and many end with input that must be refused or handed back unchanged.
 */
#include "../MendoraTestShapes.hxx"

#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <ShapeAlgo.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <cmath>
#include <vector>

using namespace MendoraTestShapes;

namespace
{
// Fills a 1-based array in list order. Array has to be named by the caller, while Value follows
// from the list.
template <class Array, class Value>
Array arrayOf(std::initializer_list<Value> theValues)
{
  Array            anA(1, static_cast<Standard_Integer>(theValues.size()));
  Standard_Integer i = 1;
  for (const Value aV : theValues)
    anA(i++) = aV;
  return anA;
}
// The fixed element type lets a test write reals({0, 1, 2}) with integer constants, which become
// reals here. arrayOf alone could not deduce its Value from such a bare braced list.
TColStd_Array1OfReal reals(std::initializer_list<Standard_Real> theValues)
{
  return arrayOf<TColStd_Array1OfReal>(theValues);
}
TColStd_Array1OfInteger ints(std::initializer_list<Standard_Integer> theValues)
{
  return arrayOf<TColStd_Array1OfInteger>(theValues);
}
// Counts the direct children of the wire, so an edge that stands in it twice counts twice.
Standard_Integer nbEdges(const TopoDS_Shape& theWire)
{
  Standard_Integer aNb = 0;
  for (TopoDS_Iterator anIt(theWire); anIt.More(); anIt.Next())
    ++aNb;
  return aNb;
}
} // namespace

TEST(ShapeAlgo, TheContainerIsOneProcessWideObject)
{
  ASSERT_FALSE(ShapeAlgo::AlgoContainer().IsNull());
  // Equal addresses from two calls show that both handles refer to one object, not to equal
  // copies.
  EXPECT_EQ(ShapeAlgo::AlgoContainer().get(), ShapeAlgo::AlgoContainer().get());
}

TEST(ShapeAlgo_AlgoContainer, AC0BSplineIsCutAtItsCornersIntoC1PiecesThatFollowIt)
{
  // Quadratic, with a double knot at 1: the pole (2, 0, 0) is a corner.
  TColgp_Array1OfPnt aPoles(1, 5);
  aPoles(1) = gp_Pnt(0, 0, 0), aPoles(2) = gp_Pnt(1, 0, 0), aPoles(3) = gp_Pnt(2, 0, 0);
  aPoles(4) = gp_Pnt(2, 1, 0), aPoles(5) = gp_Pnt(2, 2, 1);
  // The multiplicities add up to 8, which is 5 poles + degree 2 + 1. The knot at 1 has
  // multiplicity 2, equal to the degree, so the curve passes through its third pole and is only C0
  // there.
  Handle(Geom_BSplineCurve) aC = new Geom_BSplineCurve(aPoles, reals({0, 1, 2}), ints({3, 2, 3}), 2);
  ASSERT_EQ(aC->Continuity(), GeomAbs_C0);
  Handle(TColGeom_HSequenceOfBoundedCurve) aPieces;
  ASSERT_TRUE(ShapeAlgo::AlgoContainer()->SplitC0BSpline(aC, aPieces));
  ASSERT_EQ(aPieces->Length(), 2);
  for (Standard_Integer k = 1; k <= 2; ++k)
  {
    const Handle(Geom_BoundedCurve)& aPiece = aPieces->Value(k);
    EXPECT_GE(aPiece->Continuity(), GeomAbs_C1);
    // Piece k keeps the source range [k - 1, k] and is not moved to start at 0. That is why one t
    // can be given to both curves below.
    EXPECT_DOUBLE_EQ(aPiece->FirstParameter(), k - 1.0);
    EXPECT_DOUBLE_EQ(aPiece->LastParameter(), k);
    for (Standard_Integer i = 0; i <= 20; ++i)
    {
      const Standard_Real t = k - 1.0 + i / 20.0;
      EXPECT_LE(aPiece->Value(t).Distance(aC->Value(t)), 1.0e-12) << t;
    }
  }
  EXPECT_LE(aPieces->Value(1)->Value(1.0).Distance(gp_Pnt(2, 0, 0)), 1.0e-12);

  // Without a corner: one piece, a copy.
  TColgp_Array1OfPnt aPoles4(1, 4);
  // Takes poles 2 to 5 of the first curve. With the middle knot now simple, the multiplicities add
  // up to 7 = 4 + 2 + 1, and a quadratic is C1 at a simple knot.
  for (Standard_Integer i = 1; i <= 4; ++i)
    aPoles4(i) = aPoles(i + 1);
  Handle(Geom_BSplineCurve) aSmooth = new Geom_BSplineCurve(aPoles4, reals({0, 1, 2}), ints({3, 1, 3}), 2);
  Handle(TColGeom_HSequenceOfBoundedCurve) aOne;
  ASSERT_TRUE(ShapeAlgo::AlgoContainer()->SplitC0BSpline(aSmooth, aOne));
  ASSERT_EQ(aOne->Length(), 1);
  // The single piece has to be another object, so that a change to it can't reach the caller's
  // curve.
  EXPECT_NE(aOne->Value(1).get(), aSmooth.get());
  // A null curve is refused with false.
  EXPECT_FALSE(ShapeAlgo::AlgoContainer()->SplitC0BSpline(Handle(Geom_BSplineCurve)(), aOne));
}

TEST(ShapeAlgo_AlgoContainer, ADegreeOnePolylineBecomesItsSegmentsAppendedInOrder)
{
  TColgp_Array1OfPnt2d aPoles(1, 4);
  aPoles(1) = gp_Pnt2d(0, 0), aPoles(2) = gp_Pnt2d(1, 0), aPoles(3) = gp_Pnt2d(1, 2), aPoles(4) = gp_Pnt2d(4, 2);
  // The knot spans are 1, 2 and 1 while the segments are 1, 2 and 3 long, so parameter and length
  // part ways on the last one. The checks below therefore ask each piece for its own first and
  // last parameter.
  Handle(Geom2d_BSplineCurve) aC = new Geom2d_BSplineCurve(aPoles, reals({0, 1, 3, 4}), ints({2, 1, 1, 2}), 1);
  TColGeom2d_SequenceOfCurve  aSeq;
  aSeq.Append(new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0))); // already there, kept first
  ShapeAlgo::AlgoContainer()->ApproxBSplineCurve(aC, aSeq);
  ASSERT_EQ(aSeq.Length(), 4);
  for (Standard_Integer k = 1; k <= 3; ++k)
  {
    // The line put in beforehand holds place 1, so segment k stands at k + 1 and runs from pole k
    // to pole k + 1.
    const Handle(Geom2d_Curve)& aPiece = aSeq.Value(k + 1);
    EXPECT_LE(aPiece->Value(aPiece->FirstParameter()).Distance(aPoles(k)), 1.0e-12) << k;
    EXPECT_LE(aPiece->Value(aPiece->LastParameter()).Distance(aPoles(k + 1)), 1.0e-12) << k;
  }
  // A curve of higher degree is appended as it is.
  TColgp_Array1OfPnt aPoles3(1, 3);
  aPoles3(1) = gp_Pnt(0, 0, 0), aPoles3(2) = gp_Pnt(1, 1, 0), aPoles3(3) = gp_Pnt(2, 0, 0);
  Handle(Geom_BSplineCurve) aQuad = new Geom_BSplineCurve(aPoles3, reals({0, 1}), ints({3, 3}), 2);
  TColGeom_SequenceOfCurve  aSeq3;
  ShapeAlgo::AlgoContainer()->ApproxBSplineCurve(aQuad, aSeq3);
  ASSERT_EQ(aSeq3.Length(), 1);
  // Here the very same object is appended, unlike the copy that SplitC0BSpline gives for a curve
  // without corners.
  EXPECT_EQ(aSeq3.Value(1).get(), aQuad.get());
}

namespace
{
// The piece of theC over [theU1, theU2] cut alone from a copy of the whole.
template <class HCurve>
HCurve segmentOf(const HCurve& theC, const Standard_Real theU1, const Standard_Real theU2)
{
  // Segment trims a curve in place, so the work is done on a copy. The three arguments keep this
  // template apart from the two-argument segmentOf of MendoraTestShapes, which is visible here as
  // well.
  HCurve aPiece = HCurve::DownCast(theC->Copy());
  if (aPiece->IsPeriodic())
    aPiece->SetNotPeriodic();
  aPiece->Segment(theU1, theU2);
  return aPiece;
}

// theC's pieces, as split, against those cut one at a time between the
// same knots: the same knots and multiplicities, the same poles and weights
// to rounding.
template <class HCurve, class HSeq>
void expectPiecesCutOneAtATime(const HCurve& theC, const HSeq& thePieces, const Standard_Integer theMinMult)
{
  HCurve aC = HCurve::DownCast(theC->Copy());
  if (aC->IsPeriodic())
    aC->SetNotPeriodic();
  // The breaks start and end at the knots that bound the curve's range, not at the first and last
  // knots of the array, since a curve open at its ends has knots outside its range. Between the
  // two, a knot counts as a break when its multiplicity reaches theMinMult.
  std::vector<Standard_Real> aBreaks{aC->Knot(aC->FirstUKnotIndex())};
  for (Standard_Integer i = aC->FirstUKnotIndex() + 1; i < aC->LastUKnotIndex(); ++i)
    if (aC->Multiplicity(i) >= theMinMult)
      aBreaks.push_back(aC->Knot(i));
  aBreaks.push_back(aC->Knot(aC->LastUKnotIndex()));
  // n breaks bound n - 1 pieces. A failed ASSERT leaves only this helper, not the test that called
  // it.
  ASSERT_EQ(thePieces->Length(), static_cast<Standard_Integer>(aBreaks.size()) - 1);
  for (Standard_Integer k = 1; k <= thePieces->Length(); ++k)
  {
    SCOPED_TRACE(k);
    const HCurve aGot  = HCurve::DownCast(thePieces->Value(k));
    // The breaks are counted from 0 and the pieces from 1, so piece k lies between aBreaks[k - 1]
    // and aBreaks[k].
    const HCurve aWant = segmentOf(aC, aBreaks[k - 1], aBreaks[k]);
    // DownCast gives a null handle when a piece is another kind of curve, and the calls below
    // would then go through null.
    ASSERT_FALSE(aGot.IsNull());
    ASSERT_EQ(aGot->NbKnots(), aWant->NbKnots());
    ASSERT_EQ(aGot->NbPoles(), aWant->NbPoles());
    EXPECT_EQ(aGot->IsRational(), aWant->IsRational());
    for (Standard_Integer i = 1; i <= aWant->NbKnots(); ++i)
    {
      EXPECT_EQ(aGot->Knot(i), aWant->Knot(i)) << i;
      EXPECT_EQ(aGot->Multiplicity(i), aWant->Multiplicity(i)) << i;
    }
    for (Standard_Integer i = 1; i <= aWant->NbPoles(); ++i)
    {
      EXPECT_LE(aGot->Pole(i).Distance(aWant->Pole(i)), 1.0e-12) << i;
      // Curves without weights answer 1 for each pole, so this line serves rational and plain
      // curves alike.
      EXPECT_NEAR(aGot->Weight(i), aWant->Weight(i), 1.0e-13) << i;
    }
  }
}
} // namespace

// Boundaries of meshed data: thousands of segments, every one a piece.
// Also a rational cubic open at its ends (knots before and after its range)
// whose corners are knots of multiplicity 3, one at the start of the range,
// and a periodic quadratic with corners at double knots, its seam among
// them.
TEST(ShapeAlgo_AlgoContainer, SplittingAtKnotsGivesThePiecesCutOneAtATime)
{
  const Standard_Integer aNb = 1500;
  TColgp_Array1OfPnt2d   aPolyPoles(1, aNb + 1);
  TColStd_Array1OfReal   aPolyKnots(1, aNb + 1);
  TColStd_Array1OfInteger aPolyMults(1, aNb + 1);
  for (Standard_Integer i = 0; i <= aNb; ++i)
  {
    // The remainder i % aNb sends the last point back to angle 0, so it equals the first exactly
    // instead of differing by the rounding of sin(2 pi). The radius swings between 0.30 and 0.40.
    const Standard_Real a = 2.0 * M_PI * (i % aNb) / aNb, r = 0.35 + 0.05 * std::sin(7.0 * a);
    aPolyPoles(i + 1)     = gp_Pnt2d(0.5 + r * std::cos(a), 0.5 + r * std::sin(a));
    // Multiples of 0.25 are exact in binary, so the exact comparison of knots in the helper isn't
    // disturbed by rounding.
    aPolyKnots(i + 1)     = 0.25 * i;
    aPolyMults(i + 1)     = i == 0 || i == aNb ? 2 : 1;
  }
  const Handle(Geom2d_BSplineCurve) aPolyline = new Geom2d_BSplineCurve(aPolyPoles, aPolyKnots, aPolyMults, 1);
  TColGeom2d_SequenceOfCurve        aSegments;
  ShapeAlgo::AlgoContainer()->ApproxBSplineCurve(aPolyline, aSegments);
  Handle(TColGeom2d_HSequenceOfBoundedCurve) aPolyPieces = new TColGeom2d_HSequenceOfBoundedCurve();
  // ApproxBSplineCurve fills a plain sequence of curves, whereas the helper wants a handle to a
  // sequence, as SplitC0BSpline returns. The pieces are moved over one by one.
  for (Standard_Integer k = 1; k <= aSegments.Length(); ++k)
    aPolyPieces->Append(Handle(Geom2d_BoundedCurve)::DownCast(aSegments.Value(k)));
  {
    SCOPED_TRACE("polyline");
    // At degree 1 a simple knot is already a corner, hence the least multiplicity of 1: 1500
    // segments give 1500 pieces.
    expectPiecesCutOneAtATime(aPolyline, aPolyPieces, 1);
  }

  // Knots 0 .. 9, range [2, 7] for the degree 3 with these multiplicities.
  const TColStd_Array1OfReal    aKnots = reals({0, 1, 2, 3, 3.5, 4, 5, 6, 7, 8, 9});
  const TColStd_Array1OfInteger aMults = ints({1, 1, 3, 1, 3, 2, 1, 3, 1, 1, 1});
  // The multiplicities add up to 18, and a cubic has as many poles as flat knots less degree + 1,
  // here 4.
  const Standard_Integer        aNbP   = 18 - 4;
  TColgp_Array1OfPnt            aPoles(1, aNbP);
  TColStd_Array1OfReal          aWeights(1, aNbP);
  for (Standard_Integer i = 1; i <= aNbP; ++i)
  {
    aPoles(i)   = gp_Pnt(i, std::sin(1.3 * i), 0.3 * i * (i % 3));
    // Weights stay between 1 and 1.5: positive, as a rational curve requires, and unequal, so that
    // the curve is really rational.
    aWeights(i) = 1.0 + 0.5 * std::fabs(std::sin(0.9 * i));
  }
  const Handle(Geom_BSplineCurve) aRational = new Geom_BSplineCurve(aPoles, aWeights, aKnots, aMults, 3);
  // Makes sure that two knots lie before the range, so the splitter can't pass by starting at knot
  // 1.
  ASSERT_EQ(aRational->FirstUKnotIndex(), 3);
  Handle(TColGeom_HSequenceOfBoundedCurve) aRationalPieces;
  ASSERT_TRUE(ShapeAlgo::AlgoContainer()->SplitC0BSpline(aRational, aRationalPieces));
  {
    SCOPED_TRACE("rational cubic");
    // Inside the range only the knot 3.5 reaches multiplicity 3. The pieces run from 2 to 3.5 and
    // from 3.5 to 6, and the triple knot at 2 must not give an empty piece.
    expectPiecesCutOneAtATime(aRational, aRationalPieces, 3);
  }

  TColgp_Array1OfPnt aPerPoles(1, 9);
  for (Standard_Integer i = 1; i <= 9; ++i)
    aPerPoles(i) = gp_Pnt(std::cos(0.7 * i), std::sin(0.7 * i), 0.1 * i);
  const Handle(Geom_BSplineCurve) aPeriodic =
    new Geom_BSplineCurve(aPerPoles, reals({0, 1, 2, 3, 4, 5, 6}), ints({2, 1, 2, 1, 2, 1, 2}), 2, Standard_True);
  Handle(TColGeom_HSequenceOfBoundedCurve) aPeriodicPieces;
  ASSERT_TRUE(ShapeAlgo::AlgoContainer()->SplitC0BSpline(aPeriodic, aPeriodicPieces));
  EXPECT_TRUE(aPeriodic->IsPeriodic()); // the caller's curve stays as it was
  {
    SCOPED_TRACE("periodic quadratic");
    // The double knots cut the range at 2 and 4, and the seam bounds it at 0 and 6, which makes
    // three pieces.
    expectPiecesCutOneAtATime(aPeriodic, aPeriodicPieces, 2);
  }
}

TEST(ShapeAlgo_AlgoContainer, ConnectNextWireJoinsAtTheNearestEndsReversingWhereNeeded)
{
  // The chain runs from (0,0) to (1,0); each piece touches one of its ends.
  struct Case
  {
    // Ends of the single edge that is offered to the chain, in its own direction.
    gp_Pnt2d         myFrom, myTo;
    // The expected answer: whether the piece is joined, and which of the two has to be turned
    // round first.
    Standard_Boolean myOk, myChainReversed, myNextReversed;
    Standard_Real    myGap;
  };
  // The joint is made at the closest pair of ends. In the second row the piece ends 1e-4 from the
  // chain's end, so the piece is turned; in the third it starts 2e-4 from the chain's start, so
  // the chain is turned. In the last row the closest pair is (5,5) and (1,0), sqrt(16 + 25) apart,
  // far over the limit of 1e-3.
  const Case aCases[] = {
    {gp_Pnt2d(1, 0), gp_Pnt2d(1, 1), true, false, false, 0.0},
    {gp_Pnt2d(1, 1), gp_Pnt2d(1, 1.0e-4), true, false, true, 1.0e-4},
    {gp_Pnt2d(0, 2.0e-4), gp_Pnt2d(0, 1), true, true, false, 2.0e-4},
    {gp_Pnt2d(0, 1), gp_Pnt2d(0, 0), true, true, true, 0.0},
    {gp_Pnt2d(5, 5), gp_Pnt2d(6, 6), false, false, false, std::sqrt(41.0)},
  };
  for (const Case& aCase : aCases)
  {
    // Chain and piece are built anew for each row, because a successful call changes the chain's
    // wire data.
    Handle(ShapeExtend_WireData) aChain = new ShapeExtend_WireData();
    const TopoDS_Edge            aFirst = edge(vertex(0, 0), vertex(1, 0));
    aChain->Add(aFirst);
    Handle(ShapeAnalysis_Wire) anAnalyser = new ShapeAnalysis_Wire(aChain, TopoDS_Face(), 1.0e-7);
    Handle(ShapeExtend_WireData) aNext = new ShapeExtend_WireData();
    const TopoDS_Edge aPiece = edge(vertex(aCase.myFrom.X(), aCase.myFrom.Y()), vertex(aCase.myTo.X(), aCase.myTo.Y()));
    aNext->Add(aPiece);
    // The outputs start at values that most rows contradict, so an output left unwritten shows up.
    Standard_Real    aGap = -1.0;
    Standard_Boolean aChainReversed = Standard_True, aNextReversed = Standard_True;
    const Standard_Boolean anOk =
      ShapeAlgo::AlgoContainer()->ConnectNextWire(anAnalyser, aNext, 1.0e-3, aGap, aChainReversed, aNextReversed);
    const std::string aWhat = "piece from (" + std::to_string(aCase.myFrom.X()) + ", " + std::to_string(aCase.myFrom.Y()) + ")";
    EXPECT_EQ(anOk, aCase.myOk) << aWhat;
    // Stands before the branch on failure, since the distance is reported for a refused piece too.
    EXPECT_NEAR(aGap, aCase.myGap, 1.0e-12) << aWhat;
    EXPECT_EQ(aNext->NbEdges(), 1);
    if (!anOk)
    {
      // A refusal must leave the chain as it was: one edge, the same and with the same
      // orientation.
      EXPECT_EQ(aChain->NbEdges(), 1);
      EXPECT_TRUE(aChain->Edge(1).IsEqual(aFirst));
      continue;
    }
    EXPECT_EQ(aChainReversed, aCase.myChainReversed) << aWhat;
    EXPECT_EQ(aNextReversed, aCase.myNextReversed) << aWhat;
    // The analyser's own wire data now holds the piece after the chain,
    // the two sharing the chain's end vertex, which covers the gap.
    ASSERT_EQ(anAnalyser->WireData(), aChain);
    ASSERT_EQ(aChain->NbEdges(), 2);
    // IsSame ignores orientation, so a piece that was turned round still matches.
    EXPECT_TRUE(aChain->Edge(2).IsSame(aPiece));
    EXPECT_FALSE(anAnalyser->CheckConnected(2, 1.0e-3)) << aWhat;
    EXPECT_EQ(anAnalyser->Gap(), 0.0) << aWhat;
    // With Standard_True the edge's orientation counts, so this is the vertex where the walk
    // enters the piece, even when it is reversed.
    const TopoDS_Vertex aShared = TopExp::FirstVertex(aChain->Edge(2), Standard_True);
    EXPECT_TRUE(aShared.IsSame(TopExp::LastVertex(aChain->Edge(1), Standard_True))) << aWhat;
    // The vertices were made with tolerance 1e-7, so for a gap of 2e-4 the shared one must have
    // grown.
    EXPECT_GE(BRep_Tool::Tolerance(aShared), aCase.myGap) << aWhat;
  }
}

TEST(ShapeAlgo_AlgoContainer, ConnectNextWireWithEmptyChainsOrPieces)
{
  Handle(ShapeExtend_WireData) aChain = new ShapeExtend_WireData();
  Handle(ShapeAnalysis_Wire)   anAnalyser = new ShapeAnalysis_Wire(aChain, TopoDS_Face(), 1.0e-7);
  Handle(ShapeExtend_WireData) aNext = new ShapeExtend_WireData();
  Standard_Real                aGap = 0.0;
  Standard_Boolean             aR1 = Standard_False, aR2 = Standard_False;
  // There is nothing to join in an empty piece, and the answer is false. The next call uses the
  // same analyser and relies on the chain still being empty.
  EXPECT_FALSE(ShapeAlgo::AlgoContainer()->ConnectNextWire(anAnalyser, aNext, 1.0, aGap, aR1, aR2));
  aNext->Add(edge(vertex(0, 0), vertex(1, 0)));
  // An empty chain has no end to measure from: it takes the piece whole, with a gap of 0.
  EXPECT_TRUE(ShapeAlgo::AlgoContainer()->ConnectNextWire(anAnalyser, aNext, 1.0, aGap, aR1, aR2));
  EXPECT_EQ(aChain->NbEdges(), 1);
  EXPECT_EQ(aGap, 0.0);
}

namespace
{
// A degree-1 surface around the unit square in U (closed: the last row of
// poles repeats the first), extruded from z = 0 to z = 1 in V.
Handle(Geom_BSplineSurface) squareTube()
{
  const gp_Pnt       aLoop[5] = {gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(0, 1, 0), gp_Pnt(0, 0, 0)};
  TColgp_Array2OfPnt aPoles(1, 5, 1, 2);
  for (Standard_Integer i = 1; i <= 5; ++i)
  {
    aPoles(i, 1) = aLoop[i - 1];
    aPoles(i, 2) = aLoop[i - 1].Translated(gp_Vec(0, 0, 1));
  }
  // Each side of the square takes one unit of U, so the corners lie at whole numbers and U runs
  // over [0, 4]. In U the multiplicities add up to 7 = 5 poles + degree 1 + 1.
  return new Geom_BSplineSurface(aPoles, reals({0, 1, 2, 3, 4}), reals({0, 1}), ints({2, 1, 1, 1, 2}), ints({2, 2}),
                                 1, 1);
}
} // namespace

TEST(ShapeAlgo_AlgoContainer, AClosedBSplineSurfaceBecomesTheSamePeriodicSurface)
{
  const Handle(Geom_BSplineSurface) aClosed = squareTube();
  ASSERT_TRUE(aClosed->IsUClosed());
  const Handle(Geom_BSplineSurface) aPeriodic = ShapeAlgo::AlgoContainer()->ConvertToPeriodic(aClosed);
  ASSERT_FALSE(aPeriodic.IsNull());
  EXPECT_TRUE(aPeriodic->IsUPeriodic());
  EXPECT_FALSE(aPeriodic->IsVPeriodic());
  for (Standard_Integer i = 0; i <= 40; ++i)
    for (Standard_Integer j = 0; j <= 4; ++j)
    {
      // Steps of 0.1 in U land on the corners as well as between them. At u = 4 the periodic
      // surface is back at its start, which is the same point because the tube is closed.
      const Standard_Real u = 4.0 * i / 40, v = j / 4.0;
      EXPECT_LE(aPeriodic->Value(u, v).Distance(aClosed->Value(u, v)), 1.0e-12) << u << " " << v;
    }
  // Neither an open B-spline nor another kind of surface converts.
  TColgp_Array2OfPnt anOpen(1, 2, 1, 2);
  anOpen(1, 1) = gp_Pnt(0, 0, 0), anOpen(2, 1) = gp_Pnt(1, 0, 0), anOpen(1, 2) = gp_Pnt(0, 1, 0);
  anOpen(2, 2) = gp_Pnt(1, 1, 0);
  EXPECT_TRUE(ShapeAlgo::AlgoContainer()
                ->ConvertToPeriodic(new Geom_BSplineSurface(anOpen, reals({0, 1}), reals({0, 1}), ints({2, 2}),
                                                            ints({2, 2}), 1, 1))
                .IsNull());
  EXPECT_TRUE(ShapeAlgo::AlgoContainer()->ConvertToPeriodic(new Geom_Plane(gp_Ax3())).IsNull());
}

TEST(ShapeAlgo_AlgoContainer, SurfacesOverBoundsBecomeBSplinesWithTheSameParameterisation)
{
  // A tilted plane: S(u, v) = O + u X + v Y.
  const gp_Pnt O(1, 2, 3);
  const gp_Dir N(0, 1, 1), X(1, 0, 0);
  // N x X is the second axis of a right-handed frame, here (0, 1, -1) / sqrt(2). X is already
  // perpendicular to N, so gp_Ax3 keeps it as given.
  const gp_Vec Y = gp_Vec(N.Crossed(X));
  Handle(Geom_Plane) aPlane = new Geom_Plane(gp_Ax3(O, N, X));
  TColgp_Array2OfPnt aBezierPoles(1, 3, 1, 2);
  for (Standard_Integer i = 1; i <= 3; ++i)
    for (Standard_Integer j = 1; j <= 2; ++j)
      aBezierPoles(i, j) = gp_Pnt(i, j, (i - 2) * (i - 2) + j);
  Handle(Geom_Surface) aBezier = new Geom_BezierSurface(aBezierPoles);

  const Handle(Geom_BSplineSurface) aFromPlane =
    ShapeAlgo::AlgoContainer()->ConvertSurfaceToBSpline(aPlane, -1.0, 2.0, 0.5, 3.0);
  // Only the middle half of the patch in U is asked for, and the result must keep the parameters
  // 0.25 to 0.75 rather than stretch them to [0, 1].
  const Handle(Geom_BSplineSurface) aFromBezier =
    ShapeAlgo::AlgoContainer()->ConvertSurfaceToBSpline(aBezier, 0.25, 0.75, 0.0, 1.0);
  ASSERT_FALSE(aFromPlane.IsNull());
  ASSERT_FALSE(aFromBezier.IsNull());
  Standard_Real u1, u2, v1, v2;
  aFromPlane->Bounds(u1, u2, v1, v2);
  EXPECT_DOUBLE_EQ(u1, -1.0);
  EXPECT_DOUBLE_EQ(u2, 2.0);
  EXPECT_DOUBLE_EQ(v1, 0.5);
  EXPECT_DOUBLE_EQ(v2, 3.0);
  for (Standard_Integer i = 0; i <= 6; ++i)
    for (Standard_Integer j = 0; j <= 6; ++j)
    {
      const Standard_Real u = -1.0 + 3.0 * i / 6, v = 0.5 + 2.5 * j / 6;
      EXPECT_LE(aFromPlane->Value(u, v).Distance(O.Translated(gp_Vec(X) * u + Y * v)), 1.0e-12);
      const Standard_Real bu = 0.25 + 0.5 * i / 6, bv = j / 6.0;
      EXPECT_LE(aFromBezier->Value(bu, bv).Distance(aBezier->Value(bu, bv)), 1.0e-12);
    }
  // A cylinder isn't converted and gives a null handle.
  EXPECT_TRUE(ShapeAlgo::AlgoContainer()
                ->ConvertSurfaceToBSpline(new Geom_CylindricalSurface(gp_Ax3(), 1.0), 0, 1, 0, 1)
                .IsNull());
  // A range of no width, from 1 to 1 in U, gives a null handle too.
  EXPECT_TRUE(ShapeAlgo::AlgoContainer()->ConvertSurfaceToBSpline(aPlane, 1.0, 1.0, 0.0, 1.0).IsNull());
}

TEST(ShapeAlgo_AlgoContainer, AFaceOnASmoothSurfaceWrittenWithAC0KnotGetsAC1Surface)
{
  // A smooth quadratic patch, then its knot 0.5 in U raised to the degree:
  // the same surface, reported C0.
  TColgp_Array2OfPnt aPoles(1, 3, 1, 2);
  for (Standard_Integer i = 1; i <= 3; ++i)
    for (Standard_Integer j = 1; j <= 2; ++j)
      aPoles(i, j) = gp_Pnt(i, j, 0.3 * i * i);
  Handle(Geom_BSplineSurface) aS =
    new Geom_BSplineSurface(aPoles, reals({0, 1}), reals({0, 1}), ints({3, 3}), ints({2, 2}), 2, 1);
  // The copy is taken before InsertUKnot changes aS in place, and serves as the reference for the
  // result.
  const Handle(Geom_BSplineSurface) aSmooth = Handle(Geom_BSplineSurface)::DownCast(aS->Copy());
  aS->InsertUKnot(0.5, 2, Precision::PConfusion());
  ASSERT_EQ(aS->Continuity(), GeomAbs_C0);
  TopoDS_Face aFace;
  BRep_Builder().MakeFace(aFace, aS, 1.0e-7);

  const TopoDS_Shape aResult = ShapeAlgo::AlgoContainer()->C0FaceToC1(aFace, 1.0e-6);
  // C0FaceToC1 returns a general shape, so its type is settled before the cast to a face.
  ASSERT_EQ(aResult.ShapeType(), TopAbs_FACE);
  const Handle(Geom_Surface) aNew = BRep_Tool::Surface(TopoDS::Face(aResult));
  EXPECT_GE(aNew->Continuity(), GeomAbs_C1);
  for (Standard_Integer i = 0; i <= 10; ++i)
    EXPECT_LE(aNew->Value(i / 10.0, 0.5).Distance(aSmooth->Value(i / 10.0, 0.5)), 1.0e-9);

  // A real crease cannot be smoothed within the tolerance: the face comes back.
  TColgp_Array2OfPnt aKinked(1, 3, 1, 2);
  for (Standard_Integer j = 1; j <= 2; ++j)
  {
    // The rows of poles go along x and then straight up in z, which makes a right-angled fold at
    // the knot 1.
    aKinked(1, j) = gp_Pnt(0, j, 0);
    aKinked(2, j) = gp_Pnt(1, j, 0);
    aKinked(3, j) = gp_Pnt(1, j, 1);
  }
  TopoDS_Face aCrease;
  BRep_Builder().MakeFace(aCrease,
                          new Geom_BSplineSurface(aKinked, reals({0, 1, 2}), reals({0, 1}), ints({2, 1, 2}),
                                                  ints({2, 2}), 1, 1),
                          1.0e-7);
  EXPECT_TRUE(ShapeAlgo::AlgoContainer()->C0FaceToC1(aCrease, 1.0e-6).IsSame(aCrease));
}

TEST(ShapeAlgo_AlgoContainer, HomoWiresCutsBothWiresAtTheSameFractions)
{
  // One edge of length 3 against edges of lengths 1 and 2.
  BRep_Builder aB;
  TopoDS_Wire  aW1, aW2;
  aB.MakeWire(aW1);
  aB.MakeWire(aW2);
  // The whole wire is 3 long and the other breaks after 1, at a third of its length, so the cut is
  // due at x = 1.
  aB.Add(aW1, edge(vertex(0, 0), vertex(3, 0)));
  // One vertex object is used by both edges, which makes them a connected chain; two equal
  // vertices would not be shared.
  const TopoDS_Vertex aMid = vertex(1, 1);
  aB.Add(aW2, edge(vertex(0, 1), aMid));
  aB.Add(aW2, edge(aMid, vertex(3, 1)));
  TopoDS_Wire anOut1, anOut2;
  // Both ways of measuring must agree here, because edge() parameterises its lines by length.
  for (const Standard_Boolean aByParameter : {Standard_True, Standard_False})
  {
    ASSERT_TRUE(ShapeAlgo::AlgoContainer()->HomoWires(aW1, aW2, anOut1, anOut2, aByParameter));
    ASSERT_EQ(nbEdges(anOut1), 2);
    ASSERT_EQ(nbEdges(anOut2), 2);
    // The cut is at x = 1, where the second wire breaks; the pieces share it.
    TopoDS_Iterator anIt(anOut1);
    const TopoDS_Edge aFirst = TopoDS::Edge(anIt.Value());
    anIt.Next();
    const TopoDS_Edge aSecond = TopoDS::Edge(anIt.Value());
    EXPECT_LE(BRep_Tool::Pnt(TopExp::LastVertex(aFirst)).Distance(gp_Pnt(1, 0, 0)), 1.0e-9);
    EXPECT_TRUE(TopExp::LastVertex(aFirst).IsSame(TopExp::FirstVertex(aSecond)));
  }
  // A reversed edge is cut in the wire's direction: walking from (3, 0) the
  // first piece ends at x = 2, a third of the way.
  TopoDS_Wire aBack, aBack2;
  aB.MakeWire(aBack);
  aB.MakeWire(aBack2);
  // Walked from (3, 0) to (0, 0), against the parameter of its line. A third of the walk is
  // therefore parameter 2, not 1.
  aB.Add(aBack, edge(vertex(0, 0), vertex(3, 0)).Reversed());
  const TopoDS_Vertex aMid2 = vertex(2, 1);
  aB.Add(aBack2, edge(vertex(3, 1), aMid2));
  aB.Add(aBack2, edge(aMid2, vertex(0, 1)));
  ASSERT_TRUE(ShapeAlgo::AlgoContainer()->HomoWires(aBack, aBack2, anOut1, anOut2, Standard_False));
  ASSERT_EQ(nbEdges(anOut1), 2);
  TopoDS_Iterator anIt(anOut1);
  const TopoDS_Edge aFirst = TopoDS::Edge(anIt.Value());
  anIt.Next();
  const TopoDS_Edge aSecond = TopoDS::Edge(anIt.Value());
  // The pieces keep the reversed orientation and stand in walking order, so the first one covers x
  // = 3 to 2 and the second x = 2 to 0.
  EXPECT_EQ(aFirst.Orientation(), TopAbs_REVERSED);
  EXPECT_LE(BRep_Tool::Pnt(TopExp::FirstVertex(aFirst, Standard_True)).Distance(gp_Pnt(3, 0, 0)), 1.0e-9);
  EXPECT_LE(BRep_Tool::Pnt(TopExp::LastVertex(aFirst, Standard_True)).Distance(gp_Pnt(2, 0, 0)), 1.0e-9);
  EXPECT_TRUE(TopExp::LastVertex(aFirst, Standard_True).IsSame(TopExp::FirstVertex(aSecond, Standard_True)));
  EXPECT_LE(BRep_Tool::Pnt(TopExp::LastVertex(aSecond, Standard_True)).Distance(gp_Pnt(0, 0, 0)), 1.0e-9);

  // Wires of the same count come back as they are.
  ASSERT_TRUE(ShapeAlgo::AlgoContainer()->HomoWires(aW2, aW2, anOut1, anOut2, Standard_True));
  EXPECT_TRUE(anOut1.IsSame(aW2));
  // A null wire on either side can't be matched, and the call answers false.
  EXPECT_FALSE(ShapeAlgo::AlgoContainer()->HomoWires(aW1, TopoDS_Wire(), anOut1, anOut2, Standard_True));
}

TEST(ShapeAlgo_AlgoContainer, TheOuterWireOfAFaceEnclosesItsHoles)
{
  // Builds a counter-clockwise square with its lower left corner at (theX0, theX0), its edges
  // sharing their corner vertices.
  auto square = [](const Standard_Real theX0, const Standard_Real theSize) {
    BRep_Builder        aB;
    TopoDS_Wire         aW;
    const TopoDS_Vertex aV[4] = {vertex(theX0, theX0), vertex(theX0 + theSize, theX0),
                                 vertex(theX0 + theSize, theX0 + theSize), vertex(theX0, theX0 + theSize)};
    aB.MakeWire(aW);
    for (Standard_Integer i = 0; i < 4; ++i)
      aB.Add(aW, edge(aV[i], aV[(i + 1) % 4]));
    return aW;
  };
  TopoDS_Face aFace = planeFace();
  // A face without wires has no outer wire, and the answer is a null wire.
  EXPECT_TRUE(ShapeAlgo::AlgoContainer()->OuterWire(aFace).IsNull());
  const TopoDS_Wire aHole = square(1.0, 1.0), anOuter = square(0.0, 4.0);
  BRep_Builder aB;
  // The hole goes in first, so taking the face's first wire would give the wrong answer. It is
  // reversed to run clockwise, against the outer square.
  aB.Add(aFace, aHole.Reversed());
  aB.Add(aFace, anOuter);
  EXPECT_TRUE(ShapeAlgo::AlgoContainer()->OuterWire(aFace).IsSame(anOuter));
}
