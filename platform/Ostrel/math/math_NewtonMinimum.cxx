/*
 * Newton descent with a shifted Hessian and step halving, its whole state held in members. Each
 * pass of Perform raises the shift until a Cholesky factorisation succeeds, solves for a
 * direction, shortens the step and evaluates the function again at the accepted point. The virtual
 * IsConverged then reads the step and the last two values, so these are stored before it is asked.
 * Every early return in Perform leaves myDone false, and Location, Minimum and Gradient then
 * raise.
 */
#include <math_NewtonMinimum.hxx>

#include <math_NonLinearSolve.hxx>

#include <StdFail_NotDone.hxx>

#include <cfloat>
#include <cmath>

// All sizes are fixed here from theF, which is not kept: Perform must be given a function of the
// same number of variables.
math_NewtonMinimum::math_NewtonMinimum(const math_MultipleVarFunctionWithHessian& theF,
                                       const Standard_Real theCriteriumTolerance,
                                       const Standard_Integer theNbIterations, const Standard_Real theConvexity,
                                       const Standard_Boolean theWithSingularity)
    : myLocation(1, theF.NbVariables(), 0.0),
      myGradient(1, theF.NbVariables(), 0.0),
      myStep(1, theF.NbVariables(), 0.0),
      myHessian(1, theF.NbVariables(), 1, theF.NbVariables(), 0.0),
      myMinimum(0.0),
      myPreviousMinimum(0.0),
      myCriteriumTolerance(theCriteriumTolerance),
      myConvexity(theConvexity),
      myWithSingularity(theWithSingularity),
      myNbIterationsMax(theNbIterations),
      myNbIterations(0),
      myDone(Standard_False),
      myDirection(1, theF.NbVariables()),
      myTrial(1, theF.NbVariables()),
      myWork(static_cast<Standard_Size>(theF.NbVariables()) * static_cast<Standard_Size>(theF.NbVariables()))
{
}

math_NewtonMinimum::~math_NewtonMinimum() {}

Standard_Boolean math_NewtonMinimum::IsConverged() const
{
  if (myStep.Norm2() == 0.0)
    return Standard_True;
  // Relative test, which two zero values pass since 0 <= 0. With tolerance 1.0e-7, the values 1000
  // and 1000.00005 differ by 5.0e-5, below the limit of about 1.0e-4, and count as converged.
  return std::fabs(myMinimum - myPreviousMinimum)
         <= myCriteriumTolerance * std::fmax(std::fabs(myMinimum), std::fabs(myPreviousMinimum));
}

void math_NewtonMinimum::Perform(math_MultipleVarFunctionWithHessian& theF, const math_Vector& theStartingPoint)
{
  const Standard_Integer n = myLocation.Length();
  if (theStartingPoint.Length() != n)
    Standard_DimensionError::Raise(" ");
  myDone         = Standard_False;
  myNbIterations = 0;
  myLocation     = theStartingPoint;
  myStep.Init(0.0);
  Standard_Real aF = 0.0;
  if (!theF.Values(myLocation, aF, myGradient, myHessian) || !std::isfinite(aF))
    return;
  myMinimum = myPreviousMinimum = aF;

  Standard_Real*       p  = myDirection.ChangeData();
  Standard_Real*       xt = myTrial.ChangeData();
  const Standard_Real* g  = myGradient.Data();
  while (myNbIterations < myNbIterationsMax)
  {
    for (Standard_Integer i = 0; i < n; ++i)
      if (!std::isfinite(g[i]))
        return;
    // The Newton direction for the Hessian plus the least multiple of the
    // identity (none if possible) that makes every eigenvalue at least
    // Convexity, as the Cholesky factorisation tells.
    const Standard_Real* aH      = myHessian.Data();
    // The largest entry sets the scale of the first shift, so that it is not lost in rounding:
    // entries near 1.0e8 give at least 1.0e-4.
    Standard_Real        aHScale = 0.0;
    for (Standard_Integer i = 0; i < n * n; ++i)
    {
      if (!std::isfinite(aH[i]))
        return;
      aHScale = std::fmax(aHScale, std::fabs(aH[i]));
    }
    Standard_Real    aShift = 0.0;
    Standard_Boolean aConvex = Standard_False;
    for (Standard_Integer aTry = 0; aTry < 80 && !aConvex; ++aTry)
    {
      for (Standard_Integer i = 0; i < n * n; ++i)
        myWork[i] = aH[i];
      // Convexity is subtracted on the diagonal, so a successful factorisation means that the
      // eigenvalues of Hessian plus shift exceed it. The right-hand side is zero because only the
      // success of the factorisation matters here.
      for (Standard_Integer i = 0; i < n; ++i)
      {
        myWork[i * n + i] += aShift - myConvexity;
        p[i] = 0.0;
      }
      aConvex = math_NonLinearSolve::CholeskySolve(n, myWork.data(), p);
      if (!aConvex)
      {
        if (!myWithSingularity)
          return;
        // The shift runs 0, a first value, then four times the last one. For a 1 x 1 Hessian of -1
        // and Convexity 1.0e-6 it goes 1.0e-6, 4.0e-6 and so on up to 1.048576, the first that
        // makes -1 + shift - 1.0e-6 positive.
        aShift = (aShift == 0.0) ? std::fmax(std::fmax(myConvexity, 1.0e-12 * aHScale), DBL_MIN) : 4.0 * aShift;
      }
    }
    if (!aConvex)
      return;
    // The probe overwrote myWork with its factor, so the matrix is built again, this time without
    // taking Convexity off.
    for (Standard_Integer i = 0; i < n * n; ++i)
      myWork[i] = aH[i];
    for (Standard_Integer i = 0; i < n; ++i)
    {
      myWork[i * n + i] += aShift;
      p[i] = -g[i];
    }
    if (!math_NonLinearSolve::CholeskySolve(n, myWork.data(), p))
      return;
    Standard_Real aSlope = 0.0;
    for (Standard_Integer i = 0; i < n; ++i)
    {
      if (!std::isfinite(p[i]))
        return;
      aSlope += p[i] * g[i];
    }

    // Shorten the step until the function decreases enough.
    Standard_Boolean anAccepted = Standard_False;
    Standard_Real    aFT = 0.0, t = 1.0;
    // A zero gradient gives a zero slope and skips the search, which ends the run as a minimum.
    // Otherwise t goes 1, 0.5, 0.25 and so on, until the drop reaches 1.0e-4 of what the slope
    // predicts or the step is too small to change a coordinate.
    if (aSlope < 0.0)
      for (Standard_Integer aTrial = 0; aTrial < 40; ++aTrial)
      {
        Standard_Boolean aMoves = Standard_False;
        for (Standard_Integer i = 0; i < n; ++i)
        {
          xt[i]  = myLocation.Data()[i] + t * p[i];
          aMoves = aMoves || xt[i] != myLocation.Data()[i];
        }
        if (!aMoves)
          break;
        if (theF.Value(myTrial, aFT) && std::isfinite(aFT) && aFT <= aF + 1.0e-4 * t * aSlope)
        {
          anAccepted = Standard_True;
          break;
        }
        t *= 0.5;
      }
    ++myNbIterations;
    myPreviousMinimum = aF;
    if (!anAccepted)
    {
      // A numerical minimum: no step, and the state goes back to it.
      myStep.Init(0.0);
      myMinimum = aF;
      // The rejected trials left the function evaluated elsewhere; this call brings it back to the
      // location.
      theF.Values(myLocation, aF, myGradient, myHessian);
      myDone = Standard_True;
      return;
    }
    // The step must be taken before myLocation is overwritten, from the rounded points rather than
    // from t * p.
    for (Standard_Integer i = 0; i < n; ++i)
      myStep.ChangeData()[i] = xt[i] - myLocation.Data()[i];
    myLocation = myTrial;
    myMinimum  = aFT;
    // Value, gradient and Hessian at the new point: the next iteration's
    // model, and the function's state at the location if the run stops.
    if (!theF.Values(myLocation, aF, myGradient, myHessian) || !std::isfinite(aF))
      return;
    if (IsConverged())
      break;
  }
  // Reached on convergence or when the iterations are spent; with a limit of 0 the starting point
  // itself is the result.
  myDone = Standard_True;
}

const math_Vector& math_NewtonMinimum::Location() const
{
  if (!myDone)
    StdFail_NotDone::Raise("NewtonMinimum");
  return myLocation;
}

void math_NewtonMinimum::Location(math_Vector& theLoc) const
{
  theLoc = Location();
}

Standard_Real math_NewtonMinimum::Minimum() const
{
  if (!myDone)
    StdFail_NotDone::Raise(" ");
  return myMinimum;
}

const math_Vector& math_NewtonMinimum::Gradient() const
{
  if (!myDone)
    StdFail_NotDone::Raise(" ");
  return myGradient;
}

void math_NewtonMinimum::Dump(Standard_OStream& theStream) const
{
  theStream << "math_NewtonMinimum ";
  if (myDone)
    theStream << "Status = Done\n Minimum value = " << myMinimum << "\n Number of iterations = " << myNbIterations
              << "\n";
  else
    theStream << "Status = not Done\n";
}
