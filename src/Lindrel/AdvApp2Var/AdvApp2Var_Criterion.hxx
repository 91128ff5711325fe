// An acceptance test on approximated patches, applied on top of the
// tolerances, supplied and owned by the caller.  Value computes the
// criterion of the patch's approximation and records it on the patch
// (SetCritValue); IsSatisfied tells whether the patch is acceptable.  The
// subclass's constructor sets the three members.
#ifndef AdvApp2Var_Criterion_HeaderFile
#define AdvApp2Var_Criterion_HeaderFile

#include <AdvApp2Var_CriterionRepartition.hxx>
#include <AdvApp2Var_CriterionType.hxx>
#include <Standard_DefineAlloc.hxx>
#include <Standard_TypeDef.hxx>

class AdvApp2Var_Patch;
class AdvApp2Var_Context;

class AdvApp2Var_Criterion
{
public:
  DEFINE_STANDARD_ALLOC

  AdvApp2Var_Criterion() {}

  //! Does nothing.
  Standard_EXPORT virtual void Delete();

  Standard_EXPORT virtual ~AdvApp2Var_Criterion();

  virtual void Value(AdvApp2Var_Patch& P, const AdvApp2Var_Context& C) const = 0;

  virtual Standard_Boolean IsSatisfied(const AdvApp2Var_Patch& P) const = 0;

  Standard_Real                   MaxValue() const { return myMaxValue; }
  AdvApp2Var_CriterionType        Type() const { return myType; }
  AdvApp2Var_CriterionRepartition Repartition() const { return myPartition; }

protected:
  Standard_Real                   myMaxValue;
  AdvApp2Var_CriterionType        myType;
  AdvApp2Var_CriterionRepartition myPartition;
};

#endif
