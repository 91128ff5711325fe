// The function that the approximation of a plate surface samples: the
// point, or a first or second derivative, of the plate surface along an iso
// line.  Error code 1: a dimension other than 3 (then nothing is written);
// 2: a parameter outside its interval (the values are computed all the
// same).  A combination of orders that the surface does not give leaves
// zeros.
#ifndef GeomPlate_MakeApprox_Eval_HeaderFile
#define GeomPlate_MakeApprox_Eval_HeaderFile

#include <AdvApp2Var_EvaluatorFunc2Var.hxx>
#include <GeomPlate_Surface.hxx>

class GeomPlate_MakeApprox_Eval : public AdvApp2Var_EvaluatorFunc2Var
{
public:
  explicit GeomPlate_MakeApprox_Eval(const Handle(GeomPlate_Surface)& theSurf) : plateSurface(theSurf) {}

  Standard_EXPORT void Evaluate(Standard_Integer* Dimension, Standard_Real* UStartEnd, Standard_Real* VStartEnd,
                                Standard_Integer* FavorIso, Standard_Real* ConstParam, Standard_Integer* NbParams,
                                Standard_Real* Parameters, Standard_Integer* UOrder, Standard_Integer* VOrder,
                                Standard_Real* Result, Standard_Integer* ErrorCode) const override;

private:
  Handle(GeomPlate_Surface) plateSurface;
};

#endif
