#include <math_FunctionSetRoot.hxx>

#include <math_NonLinearSolve.hxx>

#include <StdFail_NotDone.hxx>

#include <cmath>
#include <vector>

// Work vectors of one size of system, kept between solves.
struct math_FunctionSetRoot::Work
{
  DEFINE_STANDARD_ALLOC

  Work(const Standard_Integer theNbVar, const Standard_Integer theNbEqu)
      : NbVar(theNbVar),
        NbEqu(theNbEqu),
        X(1, theNbVar),
        XTrial(1, theNbVar),
        Root(1, theNbVar),
        F(1, theNbEqu),
        FTrial(1, theNbEqu),
        Residual(1, theNbEqu),
        J(1, theNbEqu, 1, theNbVar),
        JTrial(1, theNbEqu, 1, theNbVar),
        Jacobian(1, theNbEqu, 1, theNbVar),
        Step(theNbVar),
        Lower(theNbVar),
        Upper(theNbVar),
        Solve(workSize(theNbVar, theNbEqu)),
        Reduced(static_cast<Standard_Size>(theNbVar) * static_cast<Standard_Size>(theNbEqu)),
        Pivots(theNbVar),
        Free(theNbVar)
  {
  }

  static Standard_Size workSize(const Standard_Integer theNbVar, const Standard_Integer theNbEqu)
  {
    const Standard_Size k = static_cast<Standard_Size>(theNbVar > theNbEqu ? theNbVar : theNbEqu);
    return k * k + k;
  }

  Standard_Integer              NbVar, NbEqu;
  math_Vector                   X, XTrial, Root;
  math_Vector                   F, FTrial, Residual;
  math_Matrix                   J, JTrial, Jacobian;
  std::vector<Standard_Real>    Step, Lower, Upper, Solve, Reduced;
  std::vector<Standard_Integer> Pivots, Free;
};

namespace
{
Standard_Boolean finite(const math_Matrix& theJ)
{
  const Standard_Real* aJ = theJ.Data();
  for (Standard_Integer i = 0; i < theJ.RowNumber() * theJ.ColNumber(); ++i)
    if (!std::isfinite(aJ[i]))
      return Standard_False;
  return Standard_True;
}

// The sum of the squared values into thePhi; false when it is not finite.
Standard_Boolean squares(const math_Vector& theValues, Standard_Real& thePhi)
{
  Standard_Real aPhi = 0.0;
  for (Standard_Integer i = 0; i < theValues.Length(); ++i)
    aPhi += theValues.Data()[i] * theValues.Data()[i];
  if (!std::isfinite(aPhi))
    return Standard_False;
  thePhi = aPhi;
  return Standard_True;
}

Standard_Boolean evaluate(math_FunctionSetWithDerivatives& theF, const math_Vector& theX, math_Vector& theValues,
                          math_Matrix& theJ, Standard_Real& thePhi)
{
  return theF.Values(theX, theValues, theJ) && finite(theJ) && squares(theValues, thePhi);
}

// The squares of the values only, for a trial point of the line search.
Standard_Boolean evaluateValues(math_FunctionSetWithDerivatives& theF, const math_Vector& theX,
                                math_Vector& theValues, Standard_Real& thePhi)
{
  return theF.Value(theX, theValues) && squares(theValues, thePhi);
}
} // namespace

// A variable held on a bound by a step that would leave the box takes no
// part in the step: the others get the least-squares step of the system
// without it, so the search slides along the bound instead of crawling.
// False when no variable is held (the step stays as it was) or when the
// reduced system has no step.
Standard_Boolean math_FunctionSetRoot::projectStep(const Standard_Real theRelMu)
{
  Work&                  w = *myWork;
  const Standard_Integer n = w.NbVar, m = w.NbEqu;
  const Standard_Real*   aX = w.X.Data();
  Standard_Real*         aD = w.Step.data();
  Standard_Integer       aNbFree = 0;
  for (Standard_Integer i = 0; i < n; ++i)
  {
    const Standard_Boolean aHeld = (aX[i] <= w.Lower[i] && aD[i] < 0.0) || (aX[i] >= w.Upper[i] && aD[i] > 0.0);
    if (!aHeld)
      w.Free[aNbFree++] = i;
  }
  if (aNbFree == n)
    return Standard_False;
  for (Standard_Integer i = 0; i < n; ++i)
    aD[i] = 0.0;
  if (aNbFree == 0)
    return Standard_True;
  const Standard_Real* aJ = w.J.Data();
  for (Standard_Integer r = 0; r < m; ++r)
    for (Standard_Integer c = 0; c < aNbFree; ++c)
      w.Reduced[static_cast<Standard_Size>(r * aNbFree + c)] = aJ[r * n + w.Free[c]];
  Standard_Real aReducedStep[16];
  std::vector<Standard_Real> aLarge;
  Standard_Real*             aDr = aReducedStep;
  if (aNbFree > 16)
  {
    aLarge.resize(static_cast<Standard_Size>(aNbFree));
    aDr = aLarge.data();
  }
  if (!math_NonLinearSolve::DampedStep(m, aNbFree, w.Reduced.data(), w.F.Data(), theRelMu, aDr, w.Solve.data()))
    return Standard_False;
  for (Standard_Integer c = 0; c < aNbFree; ++c)
    aD[w.Free[c]] = aDr[c];
  return Standard_True;
}

math_FunctionSetRoot::math_FunctionSetRoot(math_FunctionSetWithDerivatives& theF, const math_Vector& theTolerance,
                                           const Standard_Integer theNbIterations)
    : myWork(new Work(theF.NbVariables(), theF.NbEquations())),
      myNbIterationsMax(theNbIterations),
      myNbIterations(0),
      myDone(Standard_False)
{
  myTolerance.assign(static_cast<Standard_Size>(theF.NbVariables()), 1.0e-10);
  SetTolerance(theTolerance);
}

math_FunctionSetRoot::math_FunctionSetRoot(math_FunctionSetWithDerivatives& theF,
                                           const Standard_Integer theNbIterations)
    : myWork(new Work(theF.NbVariables(), theF.NbEquations())),
      myNbIterationsMax(theNbIterations),
      myNbIterations(0),
      myDone(Standard_False)
{
  myTolerance.assign(static_cast<Standard_Size>(theF.NbVariables()), 1.0e-10);
}

math_FunctionSetRoot::~math_FunctionSetRoot() = default;

void math_FunctionSetRoot::SetTolerance(const math_Vector& theTolerance)
{
  myTolerance.assign(theTolerance.Data(), theTolerance.Data() + theTolerance.Length());
}

void math_FunctionSetRoot::Perform(math_FunctionSetWithDerivatives& theF, const math_Vector& theStartingPoint,
                                   const math_Vector& theInfBound, const math_Vector& theSupBound,
                                   const Standard_Boolean theStopOnDivergent)
{
  myDone         = Standard_False;
  myNbIterations = 0;
  const Standard_Integer n = theF.NbVariables();
  const Standard_Integer m = theF.NbEquations();
  if (theStartingPoint.Length() != n || theInfBound.Length() != n || theSupBound.Length() != n
      || static_cast<Standard_Integer>(myTolerance.size()) != n)
    Standard_DimensionError::Raise(" ");
  if (myWork->NbVar != n || myWork->NbEqu != m)
    myWork.reset(new Work(n, m));
  Work& w = *myWork;

  Standard_Real* aLo = w.Lower.data();
  Standard_Real* aHi = w.Upper.data();
  Standard_Real* aX  = w.X.ChangeData();
  Standard_Real* aXT = w.XTrial.ChangeData();
  Standard_Real* aD  = w.Step.data();
  for (Standard_Integer i = 0; i < n; ++i)
  {
    aLo[i] = math_NonLinearSolve::Min(theInfBound.Data()[i], theSupBound.Data()[i]);
    aHi[i] = math_NonLinearSolve::Max(theInfBound.Data()[i], theSupBound.Data()[i]);
    aX[i]  = math_NonLinearSolve::Min(aHi[i], math_NonLinearSolve::Max(aLo[i], theStartingPoint.Data()[i]));
    if (!std::isfinite(aX[i]))
      return;
  }
  Standard_Real aPhi = 0.0;
  if (!evaluate(theF, w.X, w.F, w.J, aPhi))
    return;

  // Damping factors tried in turn when the step does not lower the squares.
  static const Standard_Real THE_MU[] = {0.0, 1.0e-10, 1.0e-6, 1.0e-3, 1.0e-1, 10.0, 1.0e3};
  // A step lowering the squares below this share of them makes progress.
  static const Standard_Real THE_STALL = 0.999;
  const Standard_Integer     aNbMu    = static_cast<Standard_Integer>(sizeof(THE_MU) / sizeof(THE_MU[0]));
  Standard_Boolean           aConverged = Standard_False;
  while (myNbIterations < myNbIterationsMax)
  {
    ++myNbIterations;
    Standard_Boolean anAccepted = Standard_False;
    for (Standard_Integer aMuIndex = 0; aMuIndex < aNbMu && !anAccepted; ++aMuIndex)
    {
      // The step: Newton's for a square system, damped least squares else.
      Standard_Boolean aHasStep = Standard_False;
      if (aMuIndex == 0)
      {
        if (m == n)
        {
          for (Standard_Integer i = 0; i < n * n; ++i)
            w.Solve[i] = w.J.Data()[i];
          for (Standard_Integer i = 0; i < n; ++i)
            aD[i] = -w.F.Data()[i];
          aHasStep = math_NonLinearSolve::LUSolve(n, w.Solve.data(), aD, w.Pivots.data());
        }
        if (!aHasStep)
          aHasStep = math_NonLinearSolve::DampedStep(m, n, w.J.Data(), w.F.Data(), 1.0e-12, aD, w.Solve.data());
        if (!aHasStep)
          continue;
        // Convergence: the step is within the tolerances and stays in the box.
        Standard_Boolean aSmall = Standard_True;
        for (Standard_Integer i = 0; i < n && aSmall; ++i)
          aSmall = std::fabs(aD[i]) <= myTolerance[i] && aX[i] + aD[i] >= aLo[i] - myTolerance[i]
                   && aX[i] + aD[i] <= aHi[i] + myTolerance[i];
        if (aSmall)
        {
          aConverged = Standard_True;
          break;
        }
      }
      else if (!math_NonLinearSolve::DampedStep(m, n, w.J.Data(), w.F.Data(), THE_MU[aMuIndex], aD,
                                                w.Solve.data()))
        continue;

      // A step pushing against a bound is replaced by the step of the free
      // variables; none of them left to move: this damping has no step.
      const Standard_Boolean aHeld = projectStep(aMuIndex == 0 ? 1.0e-12 : THE_MU[aMuIndex]);
      if (aHeld)
      {
        Standard_Boolean aNull = Standard_True;
        for (Standard_Integer i = 0; i < n && aNull; ++i)
          aNull = aD[i] == 0.0;
        if (aNull)
          break;
      }

      // Backtracking along the step, kept inside the box.
      Standard_Real t = 1.0;
      for (Standard_Integer aHalving = 0; aHalving < 10; ++aHalving, t *= 0.5)
      {
        Standard_Boolean aMoves = Standard_False;
        for (Standard_Integer i = 0; i < n; ++i)
        {
          aXT[i] = math_NonLinearSolve::Min(aHi[i], math_NonLinearSolve::Max(aLo[i], aX[i] + t * aD[i]));
          aMoves = aMoves || aXT[i] != aX[i];
        }
        if (!aMoves)
          break;
        // The full step is usually taken: it is evaluated with its Jacobian;
        // shorter ones get their values first, their Jacobian once taken.
        Standard_Real          aPhiTrial = 0.0;
        const Standard_Boolean aWithJ    = aHalving == 0;
        if (aWithJ ? !evaluate(theF, w.XTrial, w.FTrial, w.JTrial, aPhiTrial)
                   : !evaluateValues(theF, w.XTrial, w.FTrial, aPhiTrial))
          continue;
        if (theStopOnDivergent && aHalving == 0 && aMuIndex == 0 && aPhiTrial > aPhi)
          return;
        if (aPhiTrial < aPhi)
        {
          if (!aWithJ && (!theF.Derivatives(w.XTrial, w.JTrial) || !finite(w.JTrial)))
            continue;
          // A step held by a bound that barely lowers the squares slides
          // towards their minimum on the side of the box, not towards a
          // root there (Gauss-Newton's decrease on a root's side stays a
          // fair share of them): a search that stops on divergence stops.
          if (theStopOnDivergent && aHeld && aPhiTrial > THE_STALL * aPhi)
            return;
          anAccepted = Standard_True;
          w.X        = w.XTrial;
          w.F        = w.FTrial;
          w.J        = w.JTrial;
          aPhi       = aPhiTrial;
          break;
        }
      }
    }
    if (aConverged || !anAccepted)
      break;
    if (aPhi == 0.0)
    {
      // An exact root: the step there is zero.
      for (Standard_Integer i = 0; i < n; ++i)
        aD[i] = 0.0;
      aConverged = Standard_True;
      break;
    }
  }
  if (!aConverged)
    return;

  // The root is the end of the last step; the last evaluation is there.
  for (Standard_Integer i = 0; i < n; ++i)
    aXT[i] = math_NonLinearSolve::Min(aHi[i], math_NonLinearSolve::Max(aLo[i], aX[i] + aD[i]));
  Standard_Real aPhiRoot = 0.0;
  if (evaluate(theF, w.XTrial, w.Residual, w.Jacobian, aPhiRoot))
    w.Root = w.XTrial;
  else
  {
    if (!evaluate(theF, w.X, w.Residual, w.Jacobian, aPhiRoot))
      return;
    w.Root = w.X;
  }
  myDone = Standard_True;
  theF.GetStateNumber();
}

void math_FunctionSetRoot::check() const
{
  if (!myDone)
    StdFail_NotDone::Raise(" ");
}

const math_Vector& math_FunctionSetRoot::Root() const
{
  check();
  return myWork->Root;
}

void math_FunctionSetRoot::Root(math_Vector& theRoot) const
{
  check();
  theRoot = myWork->Root;
}

const math_Vector& math_FunctionSetRoot::Residual() const
{
  check();
  return myWork->Residual;
}

const math_Matrix& math_FunctionSetRoot::Derivative() const
{
  check();
  return myWork->Jacobian;
}

void math_FunctionSetRoot::Derivative(math_Matrix& theDer) const
{
  check();
  theDer = myWork->Jacobian;
}

void math_FunctionSetRoot::Dump(Standard_OStream& theStream) const
{
  theStream << "math_FunctionSetRoot ";
  if (myDone)
    theStream << "Status = Done\n Number of iterations = " << myNbIterations << "\n";
  else
    theStream << "Status = not Done\n";
}
