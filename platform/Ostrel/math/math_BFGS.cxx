/*
 * Perform drives the run: it multiplies the gradient by the inverse-Hessian estimate to get a
 * direction, backtracks along it, feeds the step and the change of gradient back into the
 * estimate, and asks IsSolutionReached whether to stop. The estimate has two forms, a scaled
 * identity with a list of stored updates or a dense matrix, and the private inverse-Hessian
 * methods hide which one is in use. The result accessors raise until a run ends with myDone set.
 */
#include <math_BFGS.hxx>

#include <StdFail_NotDone.hxx>

#include <cfloat>
#include <cmath>

namespace
{
Standard_Real dot(const math_Vector& theA, const math_Vector& theB)
{
  Standard_Real s = 0.0;
  for (Standard_Integer i = 0; i < theA.Length(); ++i)
    s += theA.Data()[i] * theB.Data()[i];
  return s;
}

// H += theSS s s' - theR (hy s' + s hy') on a dense n x n matrix.
void addRankTwo(Standard_Real* theH, const Standard_Integer n, const Standard_Real theSS, const Standard_Real theR,
                const Standard_Real* s, const Standard_Real* hy)
{
  for (Standard_Integer i = 0; i < n; ++i)
    for (Standard_Integer j = 0; j < n; ++j)
      theH[static_cast<std::size_t>(i) * n + j] += theSS * s[i] * s[j] - theR * (hy[i] * s[j] + s[i] * hy[j]);
}

Standard_Boolean finite(const math_Vector& theV)
{
  for (Standard_Integer i = 0; i < theV.Length(); ++i)
    if (!std::isfinite(theV.Data()[i]))
      return Standard_False;
  return Standard_True;
}
} // namespace

math_BFGS::math_BFGS(const Standard_Integer theNbVariables, const Standard_Real theTolerance,
                     const Standard_Integer theNbIterations, const Standard_Real theZEPS)
    : myLocation(1, theNbVariables, 0.0),
      myGradient(1, theNbVariables, 0.0),
      myMinimum(0.0),
      myPreviousMinimum(0.0),
      myTolerance(theTolerance),
      myZEPS(theZEPS),
      myNbIterationsMax(theNbIterations),
      myNbIterations(0),
      myDone(Standard_False),
      myDirection(1, theNbVariables),
      myTrial(1, theNbVariables),
      myTrialGradient(1, theNbVariables),
      myS(1, theNbVariables),
      myY(1, theNbVariables),
      myHY(1, theNbVariables),
      myH0(1.0),
      myIsDense(Standard_False)
{
}

math_BFGS::~math_BFGS() {}

void math_BFGS::resetInverseHessian(const Standard_Real theH0)
{
  // The old contents of myDense may stay, since they are not read while myIsDense is false.
  myH0 = theH0;
  myUpdateS.clear();
  myUpdateHY.clear();
  myUpdateSS.clear();
  myUpdateR.clear();
  myIsDense = Standard_False;
}

void math_BFGS::multiplyInverseHessian(const math_Vector& theV, math_Vector& theResult) const
{
  // theResult must be a different vector from theV, because w is written while v is still being
  // read.
  const Standard_Integer n = theV.Length();
  const Standard_Real*   v = theV.Data();
  Standard_Real*         w = theResult.ChangeData();
  if (myIsDense)
  {
    const Standard_Real* aH = myDense.data();
    for (Standard_Integer i = 0; i < n; ++i)
    {
      Standard_Real s = 0.0;
      for (Standard_Integer j = 0; j < n; ++j)
        s += aH[static_cast<std::size_t>(i) * n + j] * v[j];
      w[i] = s;
    }
    return;
  }
  for (Standard_Integer i = 0; i < n; ++i)
    w[i] = myH0 * v[i];
  for (std::size_t k = 0; k < myUpdateR.size(); ++k)
  {
    // Update k occupies entries k n .. k n + n - 1 of the two flat arrays, so a product costs O(n)
    // per stored update and no matrix is formed.
    const Standard_Real* s  = myUpdateS.data() + k * n;
    const Standard_Real* hy = myUpdateHY.data() + k * n;
    Standard_Real        aSV = 0.0, aHV = 0.0;
    for (Standard_Integer i = 0; i < n; ++i)
    {
      aSV += s[i] * v[i];
      aHV += hy[i] * v[i];
    }
    // (ss s s' - r (hy s' + s hy')) v
    const Standard_Real aCS = myUpdateSS[k] * aSV - myUpdateR[k] * aHV;
    const Standard_Real aCH = -myUpdateR[k] * aSV;
    for (Standard_Integer i = 0; i < n; ++i)
      w[i] += aCS * s[i] + aCH * hy[i];
  }
}

// Adds theSS s s' - theR (hy s' + s hy') with s = myS and hy = myHY.
void math_BFGS::updateInverseHessian(const Standard_Real theSS, const Standard_Real theR)
{
  const Standard_Integer n  = myS.Length();
  const Standard_Real*   s  = myS.Data();
  const Standard_Real*   hy = myHY.Data();
  // With n = 16 the test first holds when five updates are stored, so the sixth goes into the
  // dense matrix; with n = 2 the very first one does.
  if (!myIsDense && 8 * (myUpdateR.size() + 1) >= 3 * static_cast<std::size_t>(n))
  {
    // Dense products are now the cheaper: gather the estimate.
    myDense.assign(static_cast<std::size_t>(n) * n, 0.0);
    for (Standard_Integer i = 0; i < n; ++i)
      myDense[static_cast<std::size_t>(i) * n + i] = myH0;
    for (std::size_t k = 0; k < myUpdateR.size(); ++k)
      addRankTwo(myDense.data(), n, myUpdateSS[k], myUpdateR[k], myUpdateS.data() + k * n,
                 myUpdateHY.data() + k * n);
    // The stored updates are now part of myDense and must not be applied again. The reset also
    // clears myIsDense, so the flag has to be set after it.
    resetInverseHessian(myH0);
    myIsDense = Standard_True;
  }
  if (myIsDense)
  {
    addRankTwo(myDense.data(), n, theSS, theR, s, hy);
    return;
  }
  myUpdateS.insert(myUpdateS.end(), s, s + n);
  myUpdateHY.insert(myUpdateHY.end(), hy, hy + n);
  myUpdateSS.push_back(theSS);
  myUpdateR.push_back(theR);
}

Standard_Boolean math_BFGS::IsSolutionReached(math_MultipleVarFunctionWithGradient&) const
{
  // The relative change is tested without a division, so two zero values pose no problem. With a
  // tolerance of 1e-8, values near 1 pass once they differ by about 1e-8.
  return 2.0 * std::fabs(myMinimum - myPreviousMinimum)
         <= myTolerance * (std::fabs(myMinimum) + std::fabs(myPreviousMinimum) + myZEPS);
}

void math_BFGS::Perform(math_MultipleVarFunctionWithGradient& theF, const math_Vector& theStartingPoint)
{
  const Standard_Integer n = myLocation.Length();
  if (theStartingPoint.Length() != n)
    Standard_DimensionError::Raise(" ");
  // Cleared before the first evaluation, so that a start that cannot be evaluated does not leave
  // an earlier run's result readable.
  myDone         = Standard_False;
  myNbIterations = 0;
  myLocation     = theStartingPoint;
  Standard_Real aF = 0.0;
  if (!theF.Values(myLocation, aF, myGradient) || !std::isfinite(aF) || !finite(myGradient))
    return;
  myMinimum = myPreviousMinimum = aF;
  resetInverseHessian(1.0);
  Standard_Boolean aFirst = Standard_True;

  // These pointers are taken once and used in every iteration, so the vector assignments at the
  // end of the loop must keep the same storage.
  const Standard_Real* g  = myGradient.Data();
  Standard_Real*       p  = myDirection.ChangeData();
  Standard_Real*       xt = myTrial.ChangeData();
  const Standard_Real* x  = myLocation.Data();
  while (myNbIterations < myNbIterationsMax)
  {
    // Direction -H g, or steepest descent if that is not a descent direction.
    multiplyInverseHessian(myGradient, myDirection);
    myDirection.Multiply(-1.0);
    Standard_Real aSlope = dot(myDirection, myGradient);
    // Written as a negation so that a NaN slope also falls back to steepest descent.
    if (!(aSlope < 0.0))
    {
      resetInverseHessian(1.0);
      for (Standard_Integer i = 0; i < n; ++i)
        p[i] = -g[i];
      aSlope = dot(myDirection, myGradient);
    }
    // Equal previous and current values make the change zero for the stop test. A derived test
    // still has the last word, and the run is not done if it answers false.
    if (aSlope == 0.0)
    {
      // Zero gradient: a stationary point.
      myPreviousMinimum = myMinimum;
      ++myNbIterations;
      myDone = IsSolutionReached(theF);
      return;
    }

    // Line search: backtracking with quadratic interpolation on the
    // sufficient-decrease condition; the first step is scaled to the
    // gradient when no curvature is known yet.
    Standard_Real t = 1.0;
    // Until an update has been accepted the estimate is the identity and p = -g: a gradient of
    // length 50 gives t = 0.02, hence a first trial step of length 1.
    if (aFirst)
      t = std::fmin(1.0, 1.0 / std::sqrt(myGradient.Norm2()));
    Standard_Boolean anAccepted = Standard_False;
    Standard_Real    aFT        = 0.0;
    for (Standard_Integer aTrial = 0; aTrial < 40; ++aTrial)
    {
      // Once t is so small that each coordinate rounds back to its old value, further trials would
      // only evaluate the same point.
      Standard_Boolean aMoves = Standard_False;
      for (Standard_Integer i = 0; i < n; ++i)
      {
        xt[i]  = x[i] + t * p[i];
        aMoves = aMoves || xt[i] != x[i];
      }
      if (!aMoves)
        break;
      // A trial where the function fails or is not finite counts as too long a step; there is no
      // value to interpolate, so t is just halved.
      if (theF.Values(myTrial, aFT, myTrialGradient) && std::isfinite(aFT) && finite(myTrialGradient))
      {
        if (aFT <= aF + 1.0e-4 * t * aSlope)
        {
          anAccepted = Standard_True;
          break;
        }
        // Minimum of the parabola through aF with slope aSlope at 0 and through aFT at t. For aF =
        // 1, aSlope = -2, t = 1 and aFT = 3, aDen is 8 and the new step 0.25. The clamp to 0.1 t
        // .. 0.5 t keeps the step shrinking without collapsing at once.
        const Standard_Real aDen = 2.0 * (aFT - aF - aSlope * t);
        Standard_Real       aNew = aDen > 0.0 ? -aSlope * t * t / aDen : 0.5 * t;
        t                        = std::fmin(0.5 * t, std::fmax(0.1 * t, aNew));
      }
      else
        t *= 0.5;
    }
    // Reached after 40 refused trials or when the step no longer moves the point.
    if (!anAccepted)
    {
      // No decrease along the direction: the function is at its numerical
      // minimum here.  The last evaluation goes back to the location.
      theF.Values(myLocation, aF, myGradient);
      myPreviousMinimum = myMinimum;
      ++myNbIterations;
      myDone = IsSolutionReached(theF);
      return;
    }

    // s = x+ - x, y = g+ - g; the inverse-Hessian update keeps it positive
    // definite when s.y > 0.
    for (Standard_Integer i = 0; i < n; ++i)
    {
      // x and g still show the old iterate here, so the differences must be taken before
      // myLocation and myGradient are overwritten below.
      myS.ChangeData()[i] = xt[i] - x[i];
      myY.ChangeData()[i] = myTrialGradient.Data()[i] - g[i];
    }
    const Standard_Real aSY = dot(myS, myY);
    // When s.y is not clearly positive the update is skipped and the estimate stays as it was; the
    // step itself is still taken.
    if (aSY > DBL_EPSILON * std::sqrt(myS.Norm2() * myY.Norm2()))
    {
      // The first accepted pair replaces the identity by a multiple of it that matches the
      // measured curvature. This must come before the product H y, which uses the new scale.
      if (aFirst)
        resetInverseHessian(aSY / myY.Norm2());
      multiplyInverseHessian(myY, myHY);
      const Standard_Real aYHY = dot(myY, myHY);
      const Standard_Real aR   = 1.0 / aSY;
      // Expanded form of (I - r s y') H (I - r y s') + r s s'. In one dimension with s = 1, y = 2
      // and H = 1: hy = 2, r = 0.5, theSS = 1.5, and H becomes 1 + 1.5 - 2 = 0.5, which is s / y.
      updateInverseHessian((1.0 + aYHY * aR) * aR, aR);
      aFirst = Standard_False;
    }
    myLocation        = myTrial;
    myGradient        = myTrialGradient;
    // aF still holds the value at the previous iterate and has to be saved before aFT replaces it.
    myPreviousMinimum = aF;
    aF                = aFT;
    myMinimum         = aF;
    ++myNbIterations;
    if (IsSolutionReached(theF))
    {
      myDone = Standard_True;
      return;
    }
  }
}

const math_Vector& math_BFGS::Location() const
{
  if (!myDone)
    StdFail_NotDone::Raise(" ");
  return myLocation;
}

void math_BFGS::Location(math_Vector& theLoc) const
{
  // Goes through the other overload, so a run that is not done raises before theLoc is touched.
  theLoc = Location();
}

Standard_Real math_BFGS::Minimum() const
{
  if (!myDone)
    StdFail_NotDone::Raise(" ");
  return myMinimum;
}

const math_Vector& math_BFGS::Gradient() const
{
  if (!myDone)
    StdFail_NotDone::Raise(" ");
  return myGradient;
}

void math_BFGS::Gradient(math_Vector& theGrad) const
{
  theGrad = Gradient();
}

void math_BFGS::Dump(Standard_OStream& theStream) const
{
  theStream << "math_BFGS ";
  // Unlike the accessors, this reports a run that is not done instead of raising.
  if (myDone)
    theStream << "Status = Done\n Minimum value = " << myMinimum << "\n Number of iterations = " << myNbIterations
              << "\n";
  else
    theStream << "Status = not Done\n";
}
