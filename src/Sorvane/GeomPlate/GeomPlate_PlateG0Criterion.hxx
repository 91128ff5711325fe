// A criterion of plate approximations: the greatest distance between a patch
// and the points of the plate surface (targets) at the given parameters lying strictly inside the patch; 0 for a patch that holds none.
// A patch is satisfied when its value is below the maximum value.
#ifndef GeomPlate_PlateG0Criterion_HeaderFile
#define GeomPlate_PlateG0Criterion_HeaderFile

#include <AdvApp2Var_Criterion.hxx>
#include <TColgp_SequenceOfXY.hxx>
#include <TColgp_SequenceOfXYZ.hxx>

class GeomPlate_PlateG0Criterion : public AdvApp2Var_Criterion
{
public:
  Standard_EXPORT GeomPlate_PlateG0Criterion(
      const TColgp_SequenceOfXY& theData, const TColgp_SequenceOfXYZ& theG0Data, const Standard_Real theMaximum,
      const AdvApp2Var_CriterionType        theType = AdvApp2Var_CriterionAlone,
      const AdvApp2Var_CriterionRepartition theRepart = AdvApp2Var_RegularGrid);

  Standard_EXPORT void Value(AdvApp2Var_Patch& P, const AdvApp2Var_Context& C) const override;
  Standard_EXPORT Standard_Boolean IsSatisfied(const AdvApp2Var_Patch& P) const override;

private:
  TColgp_SequenceOfXY  parameters;
  TColgp_SequenceOfXYZ targets;
};

#endif
