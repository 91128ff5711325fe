/*
 * Gives the Newton minimiser a convergence test that looks first at the length of the last step
 * and then, if that is not decisive, at the change in energy.
 */
#include <FairCurve_Newton.hxx>

#include <cmath>

FairCurve_Newton::FairCurve_Newton(const math_MultipleVarFunctionWithHessian& theFunction,
                                   const Standard_Real theSpatialTolerance, const Standard_Real theCriteriumTolerance,
                                   const Standard_Integer theNbIterations, const Standard_Real theConvexity,
                                   const Standard_Boolean theWithSingularity)
    : math_NewtonMinimum(theFunction, theCriteriumTolerance, theNbIterations, theConvexity, theWithSingularity),
      mySpTol(theSpatialTolerance)
{
}

Standard_Boolean FairCurve_Newton::IsConverged() const
{
  const Standard_Real N = myStep.Norm();
  if (N <= 0.01 * mySpTol)
    return Standard_True;
  if (N > mySpTol)
    return Standard_False;
  // Multiplying rather than dividing avoids a division by zero when the previous minimum is 0;
  // only an unchanged energy then passes.
  return std::fabs(myMinimum - myPreviousMinimum) <= myCriteriumTolerance * std::fabs(myPreviousMinimum);
}
