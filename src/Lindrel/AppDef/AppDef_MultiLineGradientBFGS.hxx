// The minimiser of the gradient refinements: math_BFGS with a stop test that
// also stops as soon as the objective function's largest 3D and 2D
// distances are within the tolerances.  The whole minimisation runs in the
// constructor.  Function is the objective-function type, which F must be.
#ifndef AppDef_MultiLineGradientBFGS_HeaderFile
#define AppDef_MultiLineGradientBFGS_HeaderFile

#include <math_BFGS.hxx>

#include <cmath>

template <class Function>
class AppDef_MultiLineGradientBFGS : public math_BFGS
{
public:
  DEFINE_STANDARD_ALLOC

  AppDef_MultiLineGradientBFGS(math_MultipleVarFunctionWithGradient& theF, const math_Vector& theStartingPoint,
                               const Standard_Real theTol3d, const Standard_Real theTol2d, const Standard_Real theEps,
                               const Standard_Integer theNbIterations = 200)
      : math_BFGS(theF.NbVariables(), theEps, theNbIterations, theEps),
        myTol3d(theTol3d),
        myTol2d(theTol2d)
  {
    Perform(theF, theStartingPoint);
  }

  // Two successive values equal to relative 1e-10 (absolute 1e-12), or both
  // largest distances within their tolerances (a NaN is neither).
  Standard_Boolean IsSolutionReached(math_MultipleVarFunctionWithGradient& theF) const override
  {
    const Function&        aF = static_cast<const Function&>(theF);
    const Standard_Boolean aConverged =
      2.0 * std::fabs(myMinimum - myPreviousMinimum) <= 1.0e-10 * (std::fabs(myMinimum) + std::fabs(myPreviousMinimum)) + 1.0e-12;
    const Standard_Boolean aWithin = aF.MaxError3d() <= myTol3d && aF.MaxError2d() <= myTol2d;
    return aConverged || aWithin;
  }

private:
  Standard_Real myTol3d;
  Standard_Real myTol2d;
};

#endif
