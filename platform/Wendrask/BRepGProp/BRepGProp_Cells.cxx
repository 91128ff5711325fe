#include <BRepGProp_Cells.hxx>

#include <BRepGProp_Element.hxx>
#include <BRepGProp_Knots.hxx>
#include <BRepGProp_SplineCells.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Precision.hxx>

#include <algorithm>
#include <cmath>

namespace
{
typedef BRepGProp_Cells       C;
typedef BRepGProp_Cells::Cell Cell;

// The error allowed to the whole rectangle, relative to its area (the
// differences of the rules overstate the error of the finer by far where
// the element is smooth: the areas come out well within 1e-7), the
// cuts of a cell at most, those that follow a fold the nodes do not see,
// and the cells the cuts may make beyond the first ones (and four for
// each of them) before the rectangle is left to the loops' integral.
constexpr double THE_CELL_TOL    = 4.0e-7;
constexpr int    THE_CELL_DEPTH  = 24;
constexpr int    THE_FOLD_DEPTH  = 16;
constexpr long   THE_CELL_BUDGET = 4096;

// The sums of the cells from the values of any element (where the surface
// is no B-spline, whose poles BRepGProp_SplineCells reads): a side is its
// two ends.
class ElementCells
{
public:
  explicit ElementCells(const BRepGProp_Element& theElement) : myElement(theElement) {}

  std::size_t SideRoom(const bool) const { return 2; }

  void Side(const bool, const double theA, const double theB, double* theOut) const
  {
    theOut[0] = theA;
    theOut[1] = theB;
  }

  void Rules(const double* theU, const double* theV, C::Sums& theSums) const
  {
    const double aMU = 0.5 * (theU[0] + theU[1]), aHU = 0.5 * (theU[1] - theU[0]);
    const double aMV = 0.5 * (theV[0] + theV[1]), aHV = 0.5 * (theV[1] - theV[0]);
    for (int a = 0; a < C::NbNodes; ++a)
      for (int b = 0; b < C::NbNodes; ++b)
        if (C::RuleOf(a) <= C::RuleOf(b))
          theSums.Q[C::RuleOf(a)][C::RuleOf(b)] +=
            C::W[a] * C::W[b] * aHU * aHV
            * myElement.Value(aMU + aHU * C::X[a], aMV + aHV * C::X[b]);
  }

private:
  const BRepGProp_Element& myElement;
};

// The cell [theU0, theU1] x [theV0, theV1] at theDepth whose sums are
// theSums.
Cell judged(const double theU0, const double theU1, const double theV0, const double theV1, const int theDepth,
            const C::Sums& theSums)
{
  // The error of the rule of 4 points along each parameter: twice the
  // difference with that of 3 is its estimate (a bound only where the
  // errors of the rules fall by a third from 3 points to 4 at least; where
  // the element is smooth, by far more).
  const double aFine  = theSums.Q[1][1];
  const double anErrU = std::abs(theSums.Q[0][1] - aFine), anErrV = std::abs(theSums.Q[0][0] - theSums.Q[0][1]);
  // A fold is cut across down to where the rules' nodes meet its crease;
  // otherwise along the parameter whose coarser rule makes the difference
  // (both where neither makes most of it).
  const bool isFold = theSums.Fold != 0 && theDepth < THE_FOLD_DEPTH;
  const bool isU    = isFold ? (theSums.Fold & 1) != 0 : !(anErrU < 0.25 * anErrV);
  const bool isV    = isFold ? (theSums.Fold & 2) != 0 : !(anErrV < 0.25 * anErrU);
  return Cell{theU0, theU1, theV0, theV1, theDepth, aFine, 2.0 * (anErrU + anErrV), isU, isV, isFold, theSums.Turned};
}

// The integral of the area element over the rectangle of the cuts theU x
// theV (each the rectangle's ends and the knot lines between, ascending)
// by theCells (BRepGProp_SplineCells, ElementCells), theSides[0] and [1] scratch for
// the sides of the first cells, theQueue for the cells being cut.  The
// cell of the largest error is cut first (a fold before any), until the
// errors add up to the error allowed: a rectangle whose cells are mostly
// smooth leaves its share to the few that are not.  False where a value
// is not finite or the parts would cost more than the budget: the element
// is then no smooth function between the knot lines.
template <class Cells>
bool cellIntegral(const std::vector<double>& theU, const std::vector<double>& theV, Cells& theCells,
                  std::vector<double> (&theSides)[2], std::vector<BRepGProp_Cells::Cell>& theQueue, double& theArea, bool& isShort)
{
  const std::size_t aNU = theU.size() - 1, aNV = theV.size() - 1;
  const std::size_t aRoom[2] = {theCells.SideRoom(true), theCells.SideRoom(false)};
  const std::vector<double>* aCuts[2] = {&theU, &theV};
  for (int d = 0; d < 2; ++d)
  {
    theSides[d].resize(aRoom[d] * (aCuts[d]->size() - 1));
    for (std::size_t i = 0; i + 1 < aCuts[d]->size(); ++i)
      theCells.Side(d == 0, (*aCuts[d])[i], (*aCuts[d])[i + 1], &theSides[d][i * aRoom[d]]);
  }
  // The cells still to be judged in a heap of their errors (folds first);
  // those accepted go into the area at once.
  const auto isBefore = [](const Cell& a, const Cell& b) {
    return a.IsFold != b.IsFold ? b.IsFold : a.Error < b.Error;
  };
  theQueue.clear();
  double anArea = 0.0, anError = 0.0, aTotal = 0.0;
  const auto add = [&](const Cell& theC) {
    if (!(std::abs(theC.Fine) + theC.Error < Precision::Infinite()))
      return false;
    anError += theC.Error;
    if (theC.Depth >= THE_CELL_DEPTH || (theC.Error == 0.0 && !theC.IsFold))
      anArea += theC.Fine;
    else
    {
      theQueue.push_back(theC);
      std::push_heap(theQueue.begin(), theQueue.end(), isBefore);
    }
    return true;
  };
  for (std::size_t i = 0; i < aNU; ++i)
    for (std::size_t j = 0; j < aNV; ++j)
    {
      C::Sums aS;
      theCells.Rules(&theSides[0][i * aRoom[0]], &theSides[1][j * aRoom[1]], aS);
      const Cell aC = judged(theU[i], theU[i + 1], theV[j], theV[j + 1], 0, aS);
      aTotal += std::abs(aC.Fine);
      if (!add(aC))
        return false;
    }
  const double anAllowed = THE_CELL_TOL * aTotal;
  long         aBudget   = THE_CELL_BUDGET + 4 * static_cast<long>(aNU * aNV);
  std::vector<double> aSideU(2 * aRoom[0]), aSideV(2 * aRoom[1]);
  while (!theQueue.empty() && (theQueue.front().IsFold || anError > anAllowed))
  {
    std::pop_heap(theQueue.begin(), theQueue.end(), isBefore);
    const Cell aC = theQueue.back();
    theQueue.pop_back();
    anError -= aC.Error;
    const int aNbU = aC.CutU ? 2 : 1, aNbV = aC.CutV ? 2 : 1;
    if ((aBudget -= aNbU * aNbV) < 0)
      return false;
    const double aU[3] = {aC.U0, aC.CutU ? 0.5 * (aC.U0 + aC.U1) : aC.U1, aC.U1};
    const double aV[3] = {aC.V0, aC.CutV ? 0.5 * (aC.V0 + aC.V1) : aC.V1, aC.V1};
    for (int k = 0; k < aNbU; ++k)
      theCells.Side(true, aU[k], aNbU == 2 ? aU[k + 1] : aC.U1, &aSideU[k * aRoom[0]]);
    for (int k = 0; k < aNbV; ++k)
      theCells.Side(false, aV[k], aNbV == 2 ? aV[k + 1] : aC.V1, &aSideV[k * aRoom[1]]);
    for (int i = 0; i < aNbU; ++i)
      for (int j = 0; j < aNbV; ++j)
      {
        C::Sums aS;
        aS.Corners = aC.Corners;
        theCells.Rules(&aSideU[i * aRoom[0]], &aSideV[j * aRoom[1]], aS);
        if (!add(judged(aU[i], aNbU == 2 ? aU[i + 1] : aC.U1, aV[j], aNbV == 2 ? aV[j + 1] : aC.V1, aC.Depth + 1,
                        aS)))
          return false;
      }
  }
  for (const Cell& aC : theQueue)
    anArea += aC.Fine;
  theArea = anArea;
  // The queue ran empty with the estimates above what is allowed: cells
  // cut THE_CELL_DEPTH times taken as they are.
  isShort = !(anError <= anAllowed);
  return true;
}
} // namespace

bool BRepGProp_Cells::Rectangle(const Handle(Geom_Surface)& theS, const BRepGProp_Element& theElement,
                                const double theU0, const double theU1, const double theV0, const double theV1,
                                double& theArea, bool& isShort)
{
  std::vector<double>& aU = myCuts[0];
  std::vector<double>& aV = myCuts[1];
  BRepGProp_Knots::OfSurface(theS.get(), true, theU0, theU1, aU);
  BRepGProp_Knots::OfSurface(theS.get(), false, theV0, theV1, aV);
  // The ends, and the knot lines between that leave no sliver.
  for (std::vector<double>* aCuts : {&aU, &aV})
  {
    const double aLow = aCuts == &aU ? theU0 : theV0, aHigh = aCuts == &aU ? theU1 : theV1;
    const double aMin = 1.0e-12 * (aHigh - aLow);
    std::size_t  aKept = 0;
    for (const double aCut : *aCuts)
      if (aCut - (aKept > 0 ? (*aCuts)[aKept - 1] : aLow) > aMin && aHigh - aCut > aMin)
        (*aCuts)[aKept++] = aCut;
    aCuts->resize(aKept);
    aCuts->insert(aCuts->begin(), aLow);
    aCuts->push_back(aHigh);
  }
  const Geom_Surface* aBasis = theS.get();
  while (const Geom_RectangularTrimmedSurface* aT = dynamic_cast<const Geom_RectangularTrimmedSurface*>(aBasis))
    aBasis = aT->BasisSurface().get();
  if (const Geom_BSplineSurface* aB = dynamic_cast<const Geom_BSplineSurface*>(aBasis))
  {
    BRepGProp_SplineCells aCells(*aB);
    return cellIntegral(aU, aV, aCells, mySides, myQueue, theArea, isShort);
  }
  ElementCells aCells(theElement);
  return cellIntegral(aU, aV, aCells, mySides, myQueue, theArea, isShort);
}
