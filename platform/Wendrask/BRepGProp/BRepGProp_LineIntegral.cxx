/*
 * Turns the area of a face into line integrals along its boundary loops. Prepare finds the knot
 * lines and the error allowance, Choose then fixes the primitive's direction and its origin c, and
 * Loops uses both to sum edges and closing chords. Rectangle needs Prepare but not Choose, as its
 * direction is an argument. The element is held by pointer, so it must outlive these calls, and
 * the cut buffer and leftover error are members, so one object cannot run two Loops at once.
 */
#include <BRepGProp_LineIntegral.hxx>

#include <BRepGProp_Knots.hxx>
#include <BRepGProp_Quadrature.hxx>
#include <Precision.hxx>

#include <algorithm>
#include <cmath>

namespace
{
typedef BRepGProp_Quadrature Q;
} // namespace

void BRepGProp_LineIntegral::Prepare(const Geom_Surface& theS, BRepGProp_Element& theElement,
                                     const double theBounds[4], const double thePer[2], const double theU0,
                                     const double theU1, const double theV0, const double theV1)
{
  myElement         = &theElement;
  // Widens one end of the box to take in the surface bound, then adds the margin. A box starting
  // at 2 with a bound of 0 and no period gives min(2, 0) - 1 = -1. An infinite bound is replaced
  // by the box's own side, since OfSurface returns no breaks for an infinite range.
  const auto aRange = [](const double theLow, const double theHigh, const double theBound, const bool isLow,
                         const double thePeriod) {
    const double aB = Precision::IsInfinite(theBound) ? (isLow ? theLow : theHigh) : theBound;
    // A period beyond in a periodic direction, a unit beyond the bounds
    // otherwise.
    const double aMargin = thePeriod > 0.0 ? thePeriod : 1.0;
    return isLow ? std::min(theLow, aB) - aMargin : std::max(theHigh, aB) + aMargin;
  };
  BRepGProp_Knots::OfSurface(&theS, true, aRange(theU0, theU1, theBounds[0], true, thePer[0]),
                             aRange(theU0, theU1, theBounds[1], false, thePer[0]), myBreaks[0]);
  BRepGProp_Knots::OfSurface(&theS, false, aRange(theV0, theV1, theBounds[2], true, thePer[1]),
                             aRange(theV0, theV1, theBounds[3], false, thePer[1]), myBreaks[1]);
  // The samples lie at the sides and the middle of the box in each direction, at fractions 0, 0.5
  // and 1, with equal weights of 1/9.
  double aMean = 0.0;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      aMean += theElement.Value(theU0 + (theU1 - theU0) * (0.5 * i + 0.0), theV0 + (theV1 - theV0) * (0.5 * j)) / 9.0;
  // Has to precede any Primitive call, as it hands over the new breaks and drops the span rules of
  // the previous face.
  theElement.Prepare(myBreaks[0], myBreaks[1], theU0, theU1, theV0, theV1, aMean);
  myAbsTol = Q::LineTol * aMean * (theU1 - theU0) * (theV1 - theV0);
  // The negated test also catches NaN. With an allowance of 0, any leftover error makes Loops
  // report isShort.
  if (!(myAbsTol < Precision::Infinite()))
    myAbsTol = 0.0;
}

void BRepGProp_LineIntegral::Choose(const bool isRound[2], const double theU0, const double theU1,
                                    const double theV0, const double theV1)
{
  const BRepGProp_Element& anElement = *myElement;
  myIsAlongU                         = true;
  // A loop round u ends a period away in u, so it is integrated against du with the primitive
  // along v. If loops go round both ways, v is taken as well.
  if (isRound[0] || isRound[1])
    myIsAlongU = !isRound[0];
  else if (anElement.IsClosedForm(true) != anElement.IsClosedForm(false))
    myIsAlongU = anElement.IsClosedForm(true);
  else if (!anElement.IsClosedForm(true))
  {
    // Counts the breaks strictly inside the box: for 0, 1, 2, 3 over (0, 3) the positions are 3
    // and 1, giving 2. Equal counts choose u.
    const auto aSpans = [](const std::vector<double>& theBreaks, const double theLow, const double theHigh) {
      return std::lower_bound(theBreaks.begin(), theBreaks.end(), theHigh)
           - std::upper_bound(theBreaks.begin(), theBreaks.end(), theLow);
    };
    myIsAlongU = aSpans(myBreaks[0], theU0, theU1) <= aSpans(myBreaks[1], theV0, theV1);
  }
  // c: the knot line nearest the middle of the box along the primitive,
  // so that a primitive crosses half the spans it would from a side.
  const double               aLow = myIsAlongU ? theU0 : theV0, aHigh = myIsAlongU ? theU1 : theV1;
  const std::vector<double>& aBreaks = myBreaks[myIsAlongU ? 0 : 1];
  const double               aMid    = 0.5 * (aLow + aHigh);
  // The low side is the fallback and the first candidate to beat. In a box from 0 to 10 with
  // breaks 2, 4, 7 the middle is 5; the search lands on 7, at distance 2, then its neighbour 4
  // wins at distance 1.
  myC                                = aLow;
  const auto anIt = std::lower_bound(aBreaks.begin(), aBreaks.end(), aMid);
  // At the first break the same iterator is tried twice, which avoids stepping before the
  // beginning.
  for (const auto aK : {anIt, anIt == aBreaks.begin() ? anIt : anIt - 1})
    if (aK != aBreaks.end() && *aK > aLow && *aK < aHigh && std::abs(*aK - aMid) < std::abs(myC - aMid))
      myC = *aK;
}

std::array<double, 3> BRepGProp_LineIntegral::integrand(const gp_Pnt2d& theP, const gp_Vec2d& theD) const
{
  // The primitive left out where its factor is none, along an
  // isoparametric line.
  const double aG =
    (myIsAlongU ? theD.Y() : theD.X()) != 0.0 ? myElement->Primitive(myIsAlongU, myC, theP.X(), theP.Y()) : 0.0;
  // The minus sign keeps both forms of Green's formula equal: area is the integral of G dv or of
  // -F du. The other two terms ignore the element and measure the loop in the parameter plane.
  return std::array<double, 3>{myIsAlongU ? aG * theD.Y() : -aG * theD.X(), -theP.Y() * theD.X(),
                               theP.X() * theD.Y()};
}

double BRepGProp_LineIntegral::Rectangle(const bool theIsU, const double theU0, const double theU1,
                                         const double theV0, const double theV1) const
{
  // An infinite side is answered before any quadrature is attempted.
  if (Precision::IsInfinite(theU0) || Precision::IsInfinite(theU1) || Precision::IsInfinite(theV0)
      || Precision::IsInfinite(theV1))
    return Precision::Infinite();
  const double a0 = theIsU ? theV0 : theU0, a1 = theIsU ? theV1 : theU1;
  // The outer integral runs across the direction of the primitive. Its absolute error is given per
  // unit of length, and is 0 for an empty or reversed range, which also avoids dividing by zero.
  return myElement->Spans(!theIsU, a0, a1, nullptr, Q::LineTol, a1 > a0 ? myAbsTol / (a1 - a0) : 0.0,
                          [&](const double s) {
                            return theIsU ? myElement->Primitive(true, theU0, theU1, s)
                                          : myElement->Primitive(false, theV0, s, theV1);
                          });
}

void BRepGProp_LineIntegral::edge(const BRepGProp_EdgeUse& theP, std::array<double, 3>& theSum)
{
  const BRepGProp_Element&   anElement = *myElement;
  const std::vector<double>& aUBreaks  = myBreaks[0];
  const std::vector<double>& aVBreaks  = myBreaks[1];
  const bool                 isAlongU  = myIsAlongU;
  // A straight edge across the primitive's direction (u or v fixed on
  // it) integrates the primitive over the spans it crosses, by the rule
  // of each span.
  const double aFixed = isAlongU ? theP.Start.X() : theP.Start.Y();
  // The comparison is exact: an edge even slightly off the isoparametric line takes the general
  // path below.
  if (theP.IsStraight() && aFixed == (isAlongU ? theP.End.X() : theP.End.Y()))
  {
    // The ends stay in the edge's own order, so the differences carry its direction and this
    // branch needs no sign at the end.
    const double               s0 = isAlongU ? theP.Start.Y() : theP.Start.X();
    const double               s1 = isAlongU ? theP.End.Y() : theP.End.X();
    const double aG = anElement.Spans(!isAlongU, s0, s1, nullptr, Q::LineTol,
                                      s1 != s0 ? myAbsTol / std::abs(s1 - s0) : 0.0, [&](const double s) {
                                        return isAlongU ? anElement.Primitive(true, myC, aFixed, s)
                                                        : anElement.Primitive(false, myC, s, aFixed);
                                      });
    theSum[0] += isAlongU ? aG : -aG;
    // One parameter is constant, so one of the two plane terms vanishes. An edge at u = 2 from v =
    // 1 to v = 4 adds 0 to -v du and 2 * 3 = 6 to u dv.
    theSum[1] += isAlongU ? 0.0 : -aFixed * (s1 - s0);
    theSum[2] += isAlongU ? aFixed * (s1 - s0) : 0.0;
    return;
  }
  // The edge, piece by piece between its knots and the knot lines of the
  // surface it crosses.
  std::vector<double>& aCuts = myCuts;
  aCuts.clear();
  const double aLow = std::min(theP.From, theP.To), aHigh = std::max(theP.From, theP.To);
  if (!theP.Curve.IsNull())
    BRepGProp_Knots::OfCurve(theP.Curve.get(), aLow, aHigh, aCuts);
  else
    BRepGProp_Knots::OfCurve(theP.Curve3d.get(), aLow, aHigh, aCuts);
  aCuts.push_back(aLow);
  aCuts.push_back(aHigh);
  std::sort(aCuts.begin(), aCuts.end());
  // The count is frozen because Crossings appends to the same vector. New cuts land behind the
  // sorted knots, so the loop still visits only neighbouring knots; the second sort then merges
  // them in.
  const std::size_t aNbKnots = aCuts.size();
  for (std::size_t k = 0; k + 1 < aNbKnots; ++k)
    theP.Crossings(aCuts[k], aCuts[k + 1], aUBreaks, aVBreaks, aCuts);
  std::sort(aCuts.begin(), aCuts.end());
  std::array<double, 3> anEdge{};
  const auto            anAtT = [&](const double t) {
    gp_Pnt2d aP;
    gp_Vec2d aD;
    theP.D1(t, aP, aD);
    return integrand(aP, aD);
  };
  // On a constant element along a polynomial curve the integrands are
  // polynomials of degree 2p - 1 between the knots: the Gauss rule of p
  // points takes them exactly.
  const int                   aDegree = anElement.IsConstant() ? theP.PolynomialDegree() : -1;
  const Q::GaussRule*         anExact = nullptr;
  // Takes the first rule with enough points. Two stored nodes, one of them zero, make 2 * 2 - 1 =
  // 3 points, exact to degree 5, which suffices for a curve of degree 3. A degree of 0 or less
  // leaves the adaptive rule in charge.
  for (int r = 0; r < Q::NbRules && aDegree > 0 && anExact == nullptr; ++r)
    if (2 * (Q::Rule(r).NbNodes * 2 - (Q::Rule(r).HasZero ? 1 : 0)) - 1 >= 2 * aDegree - 1)
      anExact = &Q::Rule(r);
  if (anExact != nullptr)
  {
    for (std::size_t k = 0; k + 1 < aCuts.size(); ++k)
      if (aCuts[k + 1] > aCuts[k])
      {
        // Maps the rule from [-1, 1] to the piece: on [1, 3] the middle is 2 and the half length
        // 1, so a node of 0.5 is evaluated at 2.5 and 1.5.
        const double aMid = 0.5 * (aCuts[k] + aCuts[k + 1]), aHalf = 0.5 * (aCuts[k + 1] - aCuts[k]);
        for (int n = 0; n < anExact->NbNodes; ++n)
        {
          // Nodes are stored for one side only and mirrored. The zero node, kept last, is its own
          // mirror image and must be counted once.
          const bool isZero = anExact->HasZero && n + 1 == anExact->NbNodes;
          for (int aSide = 0; aSide < (isZero ? 1 : 2); ++aSide)
          {
            const std::array<double, 3> aF = anAtT(aMid + (aSide == 0 ? aHalf : -aHalf) * anExact->X[n]);
            for (std::size_t c = 0; c < 3; ++c)
              anEdge[c] += anExact->W[n] * aHalf * aF[c];
          }
        }
      }
  }
  else
  {
    // Between the cuts, each piece its share of the absolute error.
    const double aShare = aHigh > aLow ? myAbsTol / (aHigh - aLow) : 0.0;
    // Coinciding cuts are skipped. A piece covering a quarter of the edge's range may use a
    // quarter of the allowance, so the shares add up to one allowance per edge.
    for (std::size_t k = 0; k + 1 < aCuts.size(); ++k)
      if (aCuts[k + 1] > aCuts[k])
        Q::Integrate(aCuts[k], aCuts[k + 1], anAtT, Q::LineTol, aShare * (aCuts[k + 1] - aCuts[k]), Q::Depth,
                     anEdge, true, myLeft);
  }
  // The cuts ascend whatever the edge's direction, so an edge run from high to low has its
  // integrals negated here.
  const double aSign = theP.To < theP.From ? -1.0 : 1.0;
  for (std::size_t k = 0; k < 3; ++k)
    theSum[k] += aSign * anEdge[k];
}

double BRepGProp_LineIntegral::Loops(BRepGProp_Loops& theLoops, const double thePer[2], bool& isShort)
{
  const std::vector<BRepGProp_EdgeUse>&  aPieces = theLoops.Pieces();
  std::vector<BRepGProp_Domain::Loop>& aLoops  = theLoops.Loops();
  double                               anArea  = 0.0;
  // Reset once per call and not per loop, since the leftovers of every edge and chord are judged
  // together at the end.
  myLeft                                       = 0.0;
  for (std::size_t l = 0; l < theLoops.NbLoops(); ++l)
  {
    const std::size_t     aFirst = theLoops.First(l), aLast = theLoops.Last(l);
    std::array<double, 3> aSum{};
    for (std::size_t i = aFirst; i < aLast; ++i)
    {
      const BRepGProp_EdgeUse& aThis = aPieces[i];
      // The last piece is followed by the first, which closes the loop.
      const BRepGProp_EdgeUse& aNext = aPieces[i + 1 == aLast ? aFirst : i + 1];
      edge(aThis, aSum);
      // The chord to the next edge, whole periods left out.
      gp_Pnt2d aTo = aNext.Start;
      // A loop that winds once round u with period 6 from u = 0 ends near 6, so its target moves
      // from 0 to 6. Without the shift the chord would run back across the whole period.
      if (i + 1 == aLast)
        aTo.Translate(gp_Vec2d(aLoops[l].TurnU * thePer[0], aLoops[l].TurnV * thePer[1]));
      const gp_Vec2d aChord(aThis.End, aTo);
      if (aChord.Magnitude() > 0.0)
        Q::Integrate(0.0, 1.0, [&](const double s) { return integrand(aThis.End.Translated(s * aChord), aChord); },
                     Q::LineTol, myAbsTol, Q::Depth, aSum, false, myLeft);
    }
    anArea += aSum[0];
    // On a loop round u at constant v, u dv is zero, while -v du still gives the area down to v =
    // 0: at v = 1 with one turn of period 6 it is -6.
    aLoops[l].Area = aLoops[l].TurnU != 0 ? aSum[1] : aSum[2];
  }
  // Short where the pieces the adaptive rules left add up to more than one
  // edge is allowed.
  isShort = isShort || myLeft > myAbsTol;
  return anArea;
}
