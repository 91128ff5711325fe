// A point index with the constraint imposed there.
#ifndef AppParCurves_ConstraintCouple_HeaderFile
#define AppParCurves_ConstraintCouple_HeaderFile

#include <AppParCurves_Constraint.hxx>
#include <Standard_DefineAlloc.hxx>
#include <Standard_TypeDef.hxx>

// A plain value pair that checks nothing: any index and any constraint value are accepted, so
// whoever reads a couple must test them against its own range of points. A default couple imposes
// nothing until it is filled.
class AppParCurves_ConstraintCouple
{
public:
  DEFINE_STANDARD_ALLOC

  // Index 0, no constraint.
  AppParCurves_ConstraintCouple() noexcept : myIndex(0), myConstraint(AppParCurves_ConstraintNone) {}

  AppParCurves_ConstraintCouple(const Standard_Integer theIndex, const AppParCurves_Constraint theCons) noexcept
      : myIndex(theIndex), myConstraint(theCons)
  {
  }

  Standard_Integer        Index() const noexcept { return myIndex; }
  AppParCurves_Constraint Constraint() const noexcept { return myConstraint; }
  // Each setter changes one half only; moving a couple to another point keeps its constraint.
  void                    SetIndex(const Standard_Integer theIndex) noexcept { myIndex = theIndex; }
  void                    SetConstraint(const AppParCurves_Constraint theCons) noexcept { myConstraint = theCons; }

private:
  Standard_Integer        myIndex;
  AppParCurves_Constraint myConstraint;
};

#endif
