// How the objective functions and gradient engines read the constraint
// couples of a point range: the end constraint of a point is the kind of the
// first couple naming it (no constraint when none does), and a couple is an
// inner constraint when it constrains a point strictly inside the range.
#ifndef AppDef_ConstraintLookup_HeaderFile
#define AppDef_ConstraintLookup_HeaderFile

#include <AppParCurves_HArray1OfConstraintCouple.hxx>

class AppDef_ConstraintLookup
{
public:
  DEFINE_STANDARD_ALLOC

  static AppParCurves_Constraint Find(const Handle(AppParCurves_HArray1OfConstraintCouple)& theCouples,
                                      const Standard_Integer thePoint)
  {
    if (theCouples.IsNull())
      return AppParCurves_ConstraintNone;
    for (Standard_Integer i = theCouples->Lower(); i <= theCouples->Upper(); ++i)
      if (theCouples->Value(i).Index() == thePoint)
        return theCouples->Value(i).Constraint();
    return AppParCurves_ConstraintNone;
  }

  // Some couple of kind 1 or more names a point of FirstPoint+1..LastPoint-1.
  static Standard_Boolean HasInner(const Handle(AppParCurves_HArray1OfConstraintCouple)& theCouples,
                                   const Standard_Integer theFirstPoint, const Standard_Integer theLastPoint)
  {
    if (theCouples.IsNull())
      return Standard_False;
    for (Standard_Integer i = theCouples->Lower(); i <= theCouples->Upper(); ++i)
    {
      const AppParCurves_ConstraintCouple& aC = theCouples->Value(i);
      if (aC.Index() > theFirstPoint && aC.Index() < theLastPoint && aC.Constraint() != AppParCurves_ConstraintNone)
        return Standard_True;
    }
    return Standard_False;
  }
};

#endif
