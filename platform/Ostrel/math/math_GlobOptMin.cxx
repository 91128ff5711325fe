/*
 * Searches a box for the least values of a function of several variables by branch and bound,
 * followed by local descents. Perform runs branchAndBound, which cuts cells in order of their
 * estimated lower bound and leaves the finest as starting points for localSearch, whose end points
 * go to addSolution. These steps share myBestF, the least value met so far, from which threshold
 * derives the level above which cells are dropped. The search first works with the square of the
 * function as well, and starts again without it when branchAndBound meets a negative value. Points
 * reads the results of the last Perform.
 */
#include <math_GlobOptMin.hxx>

#include <math_Jacobi.hxx>
#include <math_MultipleVarFunctionWithHessian.hxx>

#include <Standard_OutOfRange.hxx>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace
{
// Cells are not cut once this many have been made: the remaining ones are
// treated as finest cells.
const Standard_Size THE_MAX_CELLS = 200000;
// At most this many descents per search.
const Standard_Size THE_MAX_DESCENTS = 20000;

// The standard heap functions put the greatest element in front, so the reversed comparison brings
// out the least bound. Pushing and popping must use this same order.
struct CellOrder
{
  template <class T>
  bool operator()(const T& theA, const T& theB) const
  {
    return theA.Bound > theB.Bound; // a min-heap on the bound
  }
};
} // namespace

// Only the address of the function is kept, so the function must outlive this object. The two
// casts give null when the function offers no gradient or Hessian, and evaluate and
// evaluateHessian then fall back on differences. The search box starts as the whole global box.
math_GlobOptMin::math_GlobOptMin(math_MultipleVarFunction& theFunc, const math_Vector& theLowerBorder,
                                 const math_Vector& theUpperBorder, const Standard_Real theC,
                                 const Standard_Real theDiscretizationTol, const Standard_Real theSameTol)
    : myFunc(&theFunc),
      myGradFunc(dynamic_cast<math_MultipleVarFunctionWithGradient*>(&theFunc)),
      myHessFunc(dynamic_cast<math_MultipleVarFunctionWithHessian*>(&theFunc)),
      myN(theFunc.NbVariables()),
      myGlobA(1, theFunc.NbVariables()),
      myGlobB(1, theFunc.NbVariables()),
      myA(1, theFunc.NbVariables()),
      myB(1, theFunc.NbVariables()),
      myC(theC),
      myDiscretizationTol(theDiscretizationTol),
      mySameTol(theSameTol),
      myDone(Standard_False),
      mySquared(Standard_True),
      myNegative(Standard_False),
      myBestF(RealLast()),
      myX(1, theFunc.NbVariables()),
      myG(1, theFunc.NbVariables()),
      myH(1, theFunc.NbVariables(), 1, theFunc.NbVariables())
{
  if (theLowerBorder.Length() != myN || theUpperBorder.Length() != myN)
    Standard_DimensionError::Raise(" ");
  for (Standard_Integer k = 0; k < myN; ++k)
  {
    // The borders may come in either order on each axis; they are sorted here so that later code
    // can rely on A not exceeding B.
    myGlobA.ChangeData()[k] = std::fmin(theLowerBorder.Data()[k], theUpperBorder.Data()[k]);
    myGlobB.ChangeData()[k] = std::fmax(theLowerBorder.Data()[k], theUpperBorder.Data()[k]);
  }
  myA = myGlobA;
  myB = myGlobB;
  // One block serves localSearch and its helpers. In units of n it holds x at 0, the gradient at
  // 1, the plain step at 2, the scratch of newtonStep at 3, the squared step at 4, the trial point
  // at 5, the best point at 6 and the Hessian from 7, followed by 2n for evaluateHessian. For n =
  // 3 that makes 27 + 9 = 36 reals. A change of this layout has to be made in all these methods
  // together.
  myWork.resize(static_cast<Standard_Size>(9 * myN + myN * myN));
  myFree.resize(static_cast<Standard_Size>(myN));
}

void math_GlobOptMin::SetLocalParams(const math_Vector& theLocalA, const math_Vector& theLocalB)
{
  if (theLocalA.Length() != myN || theLocalB.Length() != myN)
    Standard_DimensionError::Raise(" ");
  for (Standard_Integer k = 0; k < myN; ++k)
  {
    const Standard_Real aLo = std::fmin(theLocalA.Data()[k], theLocalB.Data()[k]);
    const Standard_Real aHi = std::fmax(theLocalA.Data()[k], theLocalB.Data()[k]);
    // The local box is cut to the global one. If they do not meet, A ends up above B: global [0,
    // 1] with local [2, 3] gives A = 2 and B = 1, which Perform recognises as an empty box.
    myA.ChangeData()[k]     = std::fmax(aLo, myGlobA.Data()[k]);
    myB.ChangeData()[k]     = std::fmin(aHi, myGlobB.Data()[k]);
  }
}

void math_GlobOptMin::SetTol(const Standard_Real theDiscretizationTol, const Standard_Real theSameTol)
{
  myDiscretizationTol = theDiscretizationTol;
  mySameTol           = theSameTol;
}

void math_GlobOptMin::GetTol(Standard_Real& theDiscretizationTol, Standard_Real& theSameTol) const
{
  theDiscretizationTol = myDiscretizationTol;
  theSameTol           = mySameTol;
}

// Computes the value and gradient at theX, from the function's own gradient if it has one and
// otherwise by differences. It overwrites myX, so theX must not point into it. On failure theF
// keeps its old value, while theG may already be changed. A negative value at theX is recorded in
// myNegative.
Standard_Boolean math_GlobOptMin::evaluate(const Standard_Real* theX, Standard_Real& theF, Standard_Real* theG)
{
  Standard_Real* x = myX.ChangeData();
  for (Standard_Integer k = 0; k < myN; ++k)
    x[k] = theX[k];
  Standard_Real aF = 0.0;
  if (myGradFunc != nullptr)
  {
    if (!myGradFunc->Values(myX, aF, myG) || !std::isfinite(aF))
      return Standard_False;
    for (Standard_Integer k = 0; k < myN; ++k)
      theG[k] = myG.Data()[k];
  }
  else
  {
    if (!myFunc->Value(myX, aF) || !std::isfinite(aF))
      return Standard_False;
    // Central differences, one-sided where the function cannot be evaluated.
    for (Standard_Integer k = 0; k < myN; ++k)
    {
      // The step follows the larger of the box side and the coordinate, so that it does not vanish
      // in rounding; the added constant keeps it positive at 0 on a side of no length. For the
      // side [0, 1] and x = 0.5 it is about 1e-7. The probes are not clamped, so from a border one
      // of them lies just outside the box.
      const Standard_Real h  = 1.0e-7 * std::fmax(myB.Data()[k] - myA.Data()[k], std::fabs(theX[k])) + 1.0e-12;
      Standard_Real       aP = 0.0, aM = 0.0;
      x[k]                   = theX[k] + h;
      const Standard_Boolean anOkP = myFunc->Value(myX, aP) && std::isfinite(aP);
      x[k]                         = theX[k] - h;
      const Standard_Boolean anOkM = myFunc->Value(myX, aM) && std::isfinite(aM);
      // The coordinate is restored before the next one is probed; otherwise the differences would
      // mix several directions.
      x[k]                         = theX[k];
      if (anOkP && anOkM)
        theG[k] = (aP - aM) / (2.0 * h);
      else if (anOkP)
        theG[k] = (aP - aF) / h;
      else if (anOkM)
        theG[k] = (aF - aM) / h;
      else
        theG[k] = 0.0;
    }
  }
  for (Standard_Integer k = 0; k < myN; ++k)
    if (!std::isfinite(theG[k]))
      return Standard_False;
  theF = aF;
  if (aF < 0.0)
    myNegative = Standard_True;
  return Standard_True;
}

// Gives value, gradient and Hessian at theX. Without an analytic Hessian it needs one more
// gradient per variable, and each of these may itself be made of differences, so the cost grows
// quickly with the number of variables.
Standard_Boolean math_GlobOptMin::evaluateHessian(const Standard_Real* theX, Standard_Real& theF,
                                                  Standard_Real* theG, Standard_Real* theH)
{
  if (myHessFunc != nullptr)
  {
    Standard_Real* x = myX.ChangeData();
    for (Standard_Integer k = 0; k < myN; ++k)
      x[k] = theX[k];
    Standard_Real aF = 0.0;
    if (!myHessFunc->Values(myX, aF, myG, myH) || !std::isfinite(aF))
      return Standard_False;
    for (Standard_Integer k = 0; k < myN; ++k)
      theG[k] = myG.Data()[k];
    for (Standard_Integer k = 0; k < myN * myN; ++k)
    {
      theH[k] = myH.Data()[k];
      if (!std::isfinite(theH[k]))
        return Standard_False;
    }
    theF = aF;
    if (aF < 0.0)
      myNegative = Standard_True;
    return Standard_True;
  }
  // Forward differences of the gradient.
  if (!evaluate(theX, theF, theG))
    return Standard_False;
  // theH must have room for n * n + 2n reals; the shifted point and its gradient lie behind the
  // matrix.
  Standard_Real* aShift = theH + myN * myN; // the caller gives 2n reals more
  Standard_Real* aGS    = aShift + myN;
  for (Standard_Integer i = 0; i < myN; ++i)
  {
    for (Standard_Integer k = 0; k < myN; ++k)
      aShift[k] = theX[k];
    const Standard_Real h = 1.0e-6 * std::fmax(myB.Data()[i] - myA.Data()[i], std::fabs(theX[i])) + 1.0e-10;
    aShift[i]             = theX[i] + h;
    Standard_Real aF      = 0.0;
    // If the forward point cannot be evaluated the backward one is tried, and the difference is
    // then taken the other way round to keep its sign.
    if (!evaluate(aShift, aF, aGS))
    {
      aShift[i] = theX[i] - h;
      if (!evaluate(aShift, aF, aGS))
        return Standard_False;
      for (Standard_Integer k = 0; k < myN; ++k)
        theH[i * myN + k] = (theG[k] - aGS[k]) / h;
    }
    else
      for (Standard_Integer k = 0; k < myN; ++k)
        theH[i * myN + k] = (aGS[k] - theG[k]) / h;
  }
  // Differences give a matrix that is only nearly symmetric, while newtonStep passes it to an
  // eigenvalue solver for symmetric matrices. Each pair is averaged: 2.0 and 2.2 both become 2.1.
  for (Standard_Integer i = 0; i < myN; ++i)
    for (Standard_Integer k = 0; k < i; ++k)
      theH[i * myN + k] = theH[k * myN + i] = 0.5 * (theH[i * myN + k] + theH[k * myN + i]);
  return Standard_True;
}

Standard_Real math_GlobOptMin::threshold() const
{
  // Until a value is known the level is RealLast, so that no cell is cut. Afterwards mySameTol is
  // added to keep cells that may hold other minima of nearly the same value.
  return myBestF < RealLast() ? myBestF + mySameTol : RealLast();
}

// Estimates the least value within theRadius of the centre: the value there, less the steepest
// linear drop, less a curvature term. With F = 5, Slope = 2, M = 2, myC = 1 and r = 1 this gives 5
// - 2 - 1 = 2. M is measured between two centres and is no proven maximum, so a larger myC lowers
// the bounds and cuts fewer cells.
Standard_Real math_GlobOptMin::lowerBound(const Cell& theCell, const Standard_Real theRadius) const
{
  const Standard_Real r  = theRadius;
  const Standard_Real aF = theCell.F;
  Standard_Real       aB = aF - theCell.Slope * r - 0.5 * myC * theCell.M * r * r;
  if (mySquared)
  {
    // The same bound on the square, which is smooth where the function
    // vanishes like a distance.
    const Standard_Real aSq = aF * aF - 2.0 * aF * theCell.Slope * r - 0.5 * myC * theCell.SqM * r * r;
    // Of several lower bounds the largest is the sharpest, and zero is one of them while the
    // function is taken as non-negative. With SqM = 8 in the example above the square gives 25 -
    // 20 - 4 = 1, whose root 1 is below the plain bound 2, so 2 stands.
    aB                      = std::fmax(std::fmax(aB, 0.0), aSq > 0.0 ? std::sqrt(aSq) : 0.0);
  }
  return aB;
}

// Stores an end point unless a stored one lies within mySameTol of it in every coordinate; of two
// such points the one with the lower value is kept. The same tolerance is used for coordinates
// here and for function values in threshold.
void math_GlobOptMin::addSolution(const Standard_Real* theX, const Standard_Real theF)
{
  const Standard_Size aNb = mySolF.size();
  for (Standard_Size i = 0; i < aNb; ++i)
  {
    const Standard_Real* aS    = mySolX.data() + i * myN;
    Standard_Boolean     aSame = Standard_True;
    for (Standard_Integer k = 0; k < myN && aSame; ++k)
      aSame = std::fabs(aS[k] - theX[k]) <= mySameTol;
    if (aSame)
    {
      if (theF < mySolF[i])
      {
        mySolF[i] = theF;
        for (Standard_Integer k = 0; k < myN; ++k)
          mySolX[i * myN + k] = theX[k];
      }
      myBestF = std::fmin(myBestF, theF);
      return;
    }
  }
  mySolX.insert(mySolX.end(), theX, theX + myN);
  mySolF.push_back(theF);
  myBestF = std::fmin(myBestF, theF);
}

// Computes a step from the current point, which it reads from the start of myWork, so localSearch
// must have stored x there first. With theSquare it works on half the square of the function,
// whose gradient is F g and whose Hessian is g g' + F H. For a distance with F = 3, g = 1 and H =
// 0 these are 3 and 1, and the step -3 reaches the zero at once.
Standard_Boolean math_GlobOptMin::newtonStep(const Standard_Boolean theSquare, const Standard_Real theF,
                                              const Standard_Real* theG, const Standard_Real* theH,
                                              Standard_Real* theStep)
{
  // Variables held at a side by the gradient stay there; Newton's step in
  // the others, each curvature taken by its magnitude and kept positive.
  const Standard_Integer n  = myN;
  const Standard_Real*   x  = myWork.data();
  const Standard_Real*   a  = myA.Data();
  const Standard_Real*   b  = myB.Data();
  Standard_Real*         gp = myWork.data() + 3 * n;
  for (Standard_Integer k = 0; k < n; ++k)
    gp[k] = theSquare ? theF * theG[k] : theG[k];
  Standard_Integer* aFree   = myFree.data();
  Standard_Integer  aNbFree = 0;
  for (Standard_Integer k = 0; k < n; ++k)
  {
    theStep[k]                   = 0.0;
    // The comparison with the sides can be exact because tryPoint clamps coordinates to the very
    // values of a and b.
    const Standard_Boolean aHeld = (x[k] <= a[k] && gp[k] > 0.0) || (x[k] >= b[k] && gp[k] < 0.0);
    if (!aHeld)
      aFree[aNbFree++] = k;
  }
  // With every variable held the step is zero; this counts as success, and localSearch then stops
  // because no trial point moves.
  if (aNbFree == 0)
    return Standard_True;
  math_Matrix aHF(1, aNbFree, 1, aNbFree);
  for (Standard_Integer i = 0; i < aNbFree; ++i)
    for (Standard_Integer k = 0; k < aNbFree; ++k)
    {
      const Standard_Integer fi = aFree[i], fk = aFree[k];
      aHF(i + 1, k + 1)         = theSquare ? theG[fi] * theG[fk] + theF * theH[fi * n + fk] : theH[fi * n + fk];
    }
  const math_Jacobi anEigen(aHF);
  if (!anEigen.IsDone())
    return Standard_False;
  Standard_Real aMaxEigen = 0.0;
  for (Standard_Integer i = 1; i <= aNbFree; ++i)
    aMaxEigen = std::fmax(aMaxEigen, std::fabs(anEigen.Value(i)));
  // A floor under the curvatures prevents division by zero in flat directions. The step may become
  // huge there, but tryPoint clamps it to the box.
  const Standard_Real aMinEigen = std::fmax(1.0e-10 * aMaxEigen, DBL_MIN);
  for (Standard_Integer i = 1; i <= aNbFree; ++i)
  {
    // The gradient is projected on each eigenvector and divided by the magnitude of its curvature.
    // For a curvature of -2 and a component of 4 the step is -2, still downhill, where the signed
    // curvature would lead uphill.
    Standard_Real aCoef = 0.0;
    for (Standard_Integer k = 0; k < aNbFree; ++k)
      aCoef += anEigen.Vectors()(k + 1, i) * gp[aFree[k]];
    aCoef /= std::fmax(std::fabs(anEigen.Value(i)), aMinEigen);
    for (Standard_Integer k = 0; k < aNbFree; ++k)
      theStep[aFree[k]] -= aCoef * anEigen.Vectors()(k + 1, i);
  }
  for (Standard_Integer k = 0; k < n; ++k)
    if (!std::isfinite(theStep[k]))
      return Standard_False;
  return Standard_True;
}

Standard_Boolean math_GlobOptMin::tryPoint(const Standard_Real* theStep, const Standard_Real theT,
                                           Standard_Real* theTrial, Standard_Real& theF, Standard_Real& theMove)
{
  const Standard_Real* x = myWork.data();
  const Standard_Real* a = myA.Data();
  const Standard_Real* b = myB.Data();
  theMove                = 0.0;
  Standard_Real* aX      = myX.ChangeData();
  for (Standard_Integer k = 0; k < myN; ++k)
  {
    theTrial[k] = std::fmin(b[k], std::fmax(a[k], x[k] + theT * theStep[k]));
    theMove     = std::fmax(theMove, std::fabs(theTrial[k] - x[k]));
    aX[k]       = theTrial[k];
  }
  if (theMove == 0.0 || !myFunc->Value(myX, theF) || !std::isfinite(theF))
    return Standard_False;
  if (theF < 0.0)
    myNegative = Standard_True;
  return Standard_True;
}

// Descends from theStart, clamped to the box, and records the point where no further progress is
// made. A step is taken only if it lowers the function strictly, so the value falls from one
// iteration to the next.
void math_GlobOptMin::localSearch(const Standard_Real* theStart)
{
  // Each iteration tries Newton's step on the function and, where it is not
  // negative, Newton's step on its square, which stays smooth where a
  // distance vanishes; the better of the two that lowers the function is
  // taken, else the steps are shortened.
  const Standard_Integer n     = myN;
  Standard_Real*         x     = myWork.data();
  Standard_Real*         g     = x + n;
  Standard_Real*         dDir  = g + n;
  Standard_Real*         dSq   = dDir + 2 * n; // after the scratch of newtonStep
  Standard_Real*         xt    = dSq + n;
  Standard_Real*         xBest = xt + n;
  Standard_Real*         h     = xBest + n; // n^2, then 2n of scratch
  Standard_Real          anExtent = 0.0;
  for (Standard_Integer k = 0; k < n; ++k)
  {
    x[k]     = std::fmin(myB.Data()[k], std::fmax(myA.Data()[k], theStart[k]));
    anExtent = std::fmax(anExtent, myB.Data()[k] - myA.Data()[k]);
  }
  // Moves below this fraction of the longest side count as convergence; the inner floor keeps the
  // tolerance above zero for a box without extent.
  const Standard_Real aStepTol = 1.0e-13 * std::fmax(anExtent, 1.0e-300);

  Standard_Real aF = 0.0;
  if (!evaluateHessian(x, aF, g, h))
    return;
  for (Standard_Integer anIter = 0; anIter < 100; ++anIter)
  {
    const Standard_Boolean aSquare = mySquared && aF >= 0.0;
    const Standard_Boolean aHasDir = newtonStep(Standard_False, aF, g, h, dDir);
    const Standard_Boolean aHasSq  = aSquare && newtonStep(Standard_True, aF, g, h, dSq);
    if (!aHasDir && !aHasSq)
      break;
    Standard_Real aBestF = aF, aBestMove = 0.0, aFT = 0.0, aMove = 0.0;
    // Trials share the buffer xt, so a better point is copied to xBest before the next trial
    // overwrites it.
    if (aHasDir && tryPoint(dDir, 1.0, xt, aFT, aMove) && aFT < aBestF)
    {
      aBestF    = aFT;
      aBestMove = aMove;
      std::copy(xt, xt + n, xBest);
    }
    if (aHasSq && tryPoint(dSq, 1.0, xt, aFT, aMove) && aFT < aBestF)
    {
      aBestF    = aFT;
      aBestMove = aMove;
      std::copy(xt, xt + n, xBest);
    }
    if (!(aBestF < aF))
    {
      // Neither full step lowers the function: shorten one of them.
      const Standard_Real* aStep = aHasSq ? dSq : dDir;
      Standard_Real        t     = 0.5;
      for (Standard_Integer aTrial = 0; aTrial < 40; ++aTrial, t *= 0.5)
      {
        const Standard_Boolean anOk = tryPoint(aStep, t, xt, aFT, aMove);
        // Tested before the outcome of the trial, since shorter steps would move even less; it
        // also ends the loop when clamping has removed the whole move.
        if (aMove <= aStepTol)
          break;
        if (anOk && aFT < aF)
        {
          aBestF    = aFT;
          aBestMove = aMove;
          std::copy(xt, xt + n, xBest);
          break;
        }
      }
      if (!(aBestF < aF))
        break;
    }
    std::copy(xBest, xBest + n, x);
    // The next Newton steps need the derivatives at the new point. If they cannot be computed, the
    // descent ends without recording a solution.
    if (!evaluateHessian(x, aF, g, h))
      return;
    if (aBestMove <= aStepTol)
      break;
  }
  addSolution(x, aF);
}

// Cuts the box into cells, least bound first, and gathers the finest ones in the leaf arrays. It
// returns false only while mySquared is set and a negative value has been met, since the bounds on
// the square do not hold then; Perform reacts by running it again.
Standard_Boolean math_GlobOptMin::branchAndBound()
{
  const Standard_Integer n       = myN;
  const Standard_Size    aStride = static_cast<Standard_Size>(3 * n); // centre, half sides, gradient
  const Standard_Real*   a       = myA.Data();
  const Standard_Real*   b       = myB.Data();
  myCellData.clear();
  myHeap.clear();
  myLeaves.clear();
  myLeafF.clear();
  myLeafBound.clear();

  // The whole box first.
  myCellData.resize(aStride);
  for (Standard_Integer k = 0; k < n; ++k)
  {
    myCellData[k]     = 0.5 * (a[k] + b[k]);
    myCellData[n + k] = 0.5 * (b[k] - a[k]);
  }
  Standard_Real aF = 0.0;
  // A cell whose centre cannot be evaluated keeps F at RealLast and the lowest possible bound. It
  // is therefore never dropped for its bound, and goes on being cut in search of points where the
  // function exists.
  Cell          aRoot{0, RealLast(), 0.0, 0.0, 0.0, -RealLast()};
  if (evaluate(myCellData.data(), aF, myCellData.data() + 2 * n))
  {
    if (mySquared && aF < 0.0)
      return Standard_False;
    Standard_Real aSlope = 0.0;
    for (Standard_Integer k = 0; k < n; ++k)
      aSlope += myCellData[2 * n + k] * myCellData[2 * n + k];
    aRoot.F     = aF;
    aRoot.Slope = std::sqrt(aSlope);
    myBestF     = std::fmin(myBestF, aF);
    // An early descent gives a good value to cut against.
    const std::vector<Standard_Real> aStart(myCellData.begin(), myCellData.begin() + n);
    localSearch(aStart.data());
    if (mySquared && myNegative)
      return Standard_False;
  }
  myHeap.push_back(aRoot);

  std::vector<Standard_Real> aChildX(static_cast<Standard_Size>(n)), aChildG(static_cast<Standard_Size>(n));
  while (!myHeap.empty())
  {
    // Taking the least bound first means that the loop can end as soon as one cell is above the
    // threshold.
    std::pop_heap(myHeap.begin(), myHeap.end(), CellOrder());
    const Cell aCell = myHeap.back();
    myHeap.pop_back();
    if (aCell.Bound > threshold())
      break; // every other cell has a larger bound
    const Standard_Size o = aCell.Offset;
    // The relatively longest side.
    Standard_Integer aSplit   = 0;
    Standard_Real    aLongest = -1.0;
    for (Standard_Integer k = 0; k < n; ++k)
    {
      // Sides are measured relative to the box: the whole box has 1, and each cut halves the
      // value. With a tolerance of 0.1 a side is cut four times, down to 0.0625. An axis without
      // length counts as 0, so it is not chosen while another can be cut.
      const Standard_Real aSide = b[k] > a[k] ? 2.0 * myCellData[o + n + k] / (b[k] - a[k]) : 0.0;
      if (aSide > aLongest)
      {
        aLongest = aSide;
        aSplit   = k;
      }
    }
    if (aLongest <= myDiscretizationTol || myCellData.size() >= THE_MAX_CELLS * aStride)
    {
      // A finest cell without a value at its centre is dropped, as it offers no point to start a
      // descent from.
      if (aCell.F < RealLast())
      {
        myLeaves.push_back(o);
        myLeafF.push_back(aCell.F);
        myLeafBound.push_back(aCell.Bound);
      }
      continue;
    }
    for (Standard_Integer aSide = -1; aSide <= 1; aSide += 2)
    {
      for (Standard_Integer k = 0; k < n; ++k)
        aChildX[k] = myCellData[o + k];
      // Half of the parent's half side is both the shift of the child's centre and the child's new
      // half side: centre 0.5 and half side 0.5 give centres 0.25 and 0.75 with half side 0.25.
      const Standard_Real aQuarter = 0.5 * myCellData[o + n + aSplit];
      aChildX[aSplit] += aSide * aQuarter;
      // The offset is the present end of myCellData, where the child is appended if it is kept. A
      // dropped child stores nothing, and the next one takes the same offset.
      Cell aChild{myCellData.size(), RealLast(), 0.0, 0.0, 0.0, -RealLast()};
      if (evaluate(aChildX.data(), aF, aChildG.data()))
      {
        if (mySquared && aF < 0.0)
          return Standard_False;
        myBestF              = std::fmin(myBestF, aF);
        Standard_Real aSlope = 0.0;
        for (Standard_Integer k = 0; k < n; ++k)
          aSlope += aChildG[k] * aChildG[k];
        aChild.F     = aF;
        aChild.Slope = std::sqrt(aSlope);
        if (aCell.F < RealLast())
        {
          // Change of the gradients from the parent's centre.
          Standard_Real aDiff = 0.0, aSqDiff = 0.0;
          for (Standard_Integer k = 0; k < n; ++k)
          {
            const Standard_Real aGP = myCellData[o + 2 * n + k];
            const Standard_Real aD  = aChildG[k] - aGP;
            // The gradient of the square is 2 F g, so its change between the centres is formed
            // from both values and both gradients.
            const Standard_Real aSD = 2.0 * (aF * aChildG[k] - aCell.F * aGP);
            aDiff += aD * aD;
            aSqDiff += aSD * aSD;
          }
          // The two centres lie aQuarter apart, so the change of gradient divided by it estimates
          // the second derivative along the cut.
          aChild.M   = std::sqrt(aDiff) / aQuarter;
          aChild.SqM = std::sqrt(aSqDiff) / aQuarter;
        }
      }
      Standard_Real aRadius = 0.0;
      for (Standard_Integer k = 0; k < n; ++k)
      {
        const Standard_Real aHalf = (k == aSplit) ? aQuarter : myCellData[o + n + k];
        aRadius += aHalf * aHalf;
      }
      aRadius      = std::sqrt(aRadius);
      // A bound needs the values of both child and parent, because the curvature comes from
      // comparing them; otherwise the child stays open.
      aChild.Bound = aChild.F < RealLast() && aCell.F < RealLast() ? lowerBound(aChild, aRadius) : -RealLast();
      if (aChild.Bound > threshold())
        continue;
      myCellData.resize(myCellData.size() + aStride);
      // The pointer is taken after the resize, which may move the storage. Cells refer to their
      // data by offset for the same reason.
      Standard_Real* aData = myCellData.data() + aChild.Offset;
      for (Standard_Integer k = 0; k < n; ++k)
      {
        aData[k]         = aChildX[k];
        aData[n + k]     = (k == aSplit) ? aQuarter : myCellData[o + n + k];
        aData[2 * n + k] = aChildG[k];
      }
      myHeap.push_back(aChild);
      std::push_heap(myHeap.begin(), myHeap.end(), CellOrder());
    }
  }
  return Standard_True;
}

// Runs the whole search on the current box. The request for a single solution does not shorten it,
// but only changes which of the points found are kept.
void math_GlobOptMin::Perform(const Standard_Boolean isFindSingleSolution)
{
  myDone  = Standard_False;
  myBestF = RealLast();
  myResultX.clear();
  myResultF.clear();
  mySolX.clear();
  mySolF.clear();
  const Standard_Integer n = myN;
  for (Standard_Integer k = 0; k < n; ++k)
    if (!(myA.Data()[k] <= myB.Data()[k]))
    {
      myDone = Standard_True; // an empty box holds no point
      return;
    }

  mySquared  = Standard_True;
  myNegative = Standard_False;
  if (!branchAndBound())
  {
    // The function goes negative: bound and minimise it as it is.
    mySquared = Standard_False;
    // Solutions and best value of the first pass are discarded, as they were found under an
    // assumption that failed. The second call cannot return false because mySquared is off, so its
    // result is not tested.
    myBestF   = RealLast();
    mySolX.clear();
    mySolF.clear();
    branchAndBound();
  }

  // Descents from the finest cells that may hold the minimum, the lowest
  // centres first, except from a cell that already holds a solution.
  std::vector<Standard_Size> anOrder(myLeaves.size());
  for (Standard_Size i = 0; i < anOrder.size(); ++i)
    anOrder[i] = i;
  // Starting with the lowest centres tends to lower myBestF early, so that more of the later cells
  // are skipped.
  std::sort(anOrder.begin(), anOrder.end(),
            [this](const Standard_Size theI, const Standard_Size theJ) { return myLeafF[theI] < myLeafF[theJ]; });
  Standard_Size aNbDescents = 0;
  for (const Standard_Size anIndex : anOrder)
  {
    // The level may have fallen since the leaf was stored: with a bound of 3, a best value of 2
    // and a tolerance of 0.1 the cell is skipped.
    if (myLeafBound[anIndex] > threshold())
      continue;
    const Standard_Real* aCell = myCellData.data() + myLeaves[anIndex];
    Standard_Boolean     aHeld = Standard_False;
    for (Standard_Size s = 0; s < mySolF.size() && !aHeld; ++s)
    {
      Standard_Boolean anInside = Standard_True;
      for (Standard_Integer k = 0; k < n && anInside; ++k)
        anInside = std::fabs(mySolX[s * n + k] - aCell[k]) <= aCell[n + k];
      aHeld = anInside;
    }
    if (aHeld)
      continue;
    if (++aNbDescents > THE_MAX_DESCENTS)
      break;
    localSearch(aCell);
  }

  // The least value and the points within the tolerance of it.
  Standard_Real aBest = RealLast();
  for (const Standard_Real aF : mySolF)
    aBest = std::fmin(aBest, aF);
  myBestF = aBest;
  for (Standard_Size s = 0; s < mySolF.size(); ++s)
  {
    // With values 1.0, 1.05 and 1.3 and a tolerance of 0.1 the first two are kept. Points stored
    // early in the search may lie above the final level and drop out here.
    if (!(mySolF[s] <= aBest + mySameTol))
      continue;
    if (isFindSingleSolution && !myResultF.empty())
    {
      // For a single solution the first result is overwritten by any strictly lower one, so of
      // equal values the earliest stays.
      if (mySolF[s] < myResultF[0])
      {
        myResultF[0] = mySolF[s];
        std::copy(mySolX.begin() + s * n, mySolX.begin() + (s + 1) * n, myResultX.begin());
      }
      continue;
    }
    myResultX.insert(myResultX.end(), mySolX.begin() + s * n, mySolX.begin() + (s + 1) * n);
    myResultF.push_back(mySolF[s]);
  }
  myDone = Standard_True;
}

void math_GlobOptMin::Points(const Standard_Integer theIndex, math_Vector& theSol) const
{
  if (theIndex < 1 || theIndex > NbExtrema())
    Standard_OutOfRange::Raise(" ");
  if (theSol.Length() != myN)
    Standard_DimensionError::Raise(" ");
  // Results lie one after another, n reals each: for n = 2 the solution with index 3 takes entries
  // 4 and 5.
  for (Standard_Integer k = 0; k < myN; ++k)
    theSol.ChangeData()[k] = myResultX[static_cast<Standard_Size>(theIndex - 1) * myN + k];
}
