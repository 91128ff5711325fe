// The Newton minimiser of the fair curves, with their convergence test: a
// last step below 1/100 of the spatial tolerance converges, one above it
// does not, and in between the energy must have settled within the
// criterion tolerance, relative to its previous value.
#ifndef FairCurve_Newton_HeaderFile
#define FairCurve_Newton_HeaderFile

#include <math_NewtonMinimum.hxx>

class FairCurve_Newton : public math_NewtonMinimum
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT FairCurve_Newton(const math_MultipleVarFunctionWithHessian& theFunction,
                                   const Standard_Real theSpatialTolerance = 1.0e-7,
                                   const Standard_Real theCriteriumTolerance = 1.0e-7,
                                   const Standard_Integer theNbIterations = 40,
                                   const Standard_Real theConvexity = 1.0e-6,
                                   const Standard_Boolean theWithSingularity = Standard_True);

  Standard_EXPORT Standard_Boolean IsConverged() const override;

private:
  Standard_Real mySpTol;
};

#endif
