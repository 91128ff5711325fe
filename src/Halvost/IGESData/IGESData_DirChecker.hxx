// The rules that the directory part of one kind of entity follows: type
// number and form range, what the structure, line font, line weight and
// colour fields may hold, whether the graphic attributes matter, and the
// status values required.  Check reports into a check (by message key),
// CheckTypeAndForm the type and form only (as warnings), Correct sets the
// entity's directory part right.
//
// Graphics rule: -100 the graphic attributes are examined, -1 they are
// ignored, h >= 0 they are not examined for entities of hierarchy h.
// Status rules: -100 (no rule) or -10 (ignored) leave the status alone, a
// value >= 0 is the status required (taken by Correct; Check does not look
// at them).
#ifndef IGESData_DirChecker_HeaderFile
#define IGESData_DirChecker_HeaderFile

#include <IGESData_DefType.hxx>
#include <IGESData_IGESEntity.hxx>
#include <Interface_Check.hxx>

class IGESData_DirChecker
{
public:
  DEFINE_STANDARD_ALLOC

  // No type or form rule.
  Standard_EXPORT IGESData_DirChecker();
  // Type theType, any form.
  Standard_EXPORT explicit IGESData_DirChecker(const Standard_Integer theType);
  // Type theType, form theForm only.
  Standard_EXPORT IGESData_DirChecker(const Standard_Integer theType, const Standard_Integer theForm);
  // Type theType, forms theLower to theUpper.
  Standard_EXPORT IGESData_DirChecker(const Standard_Integer theType,
                                      const Standard_Integer theLower,
                                      const Standard_Integer theUpper);

  Standard_Boolean IsSet() const noexcept { return myIsSet; }
  // The structure rule becomes void.
  Standard_EXPORT void SetDefault();

  Standard_EXPORT void Structure(const IGESData_DefType theType);
  Standard_EXPORT void LineFont(const IGESData_DefType theType);
  Standard_EXPORT void LineWeight(const IGESData_DefType theType);
  Standard_EXPORT void Color(const IGESData_DefType theType);
  Standard_EXPORT void GraphicsIgnored(const Standard_Integer theHierarchy = -1);
  Standard_EXPORT void BlankStatusIgnored();
  Standard_EXPORT void BlankStatusRequired(const Standard_Integer theValue);
  Standard_EXPORT void SubordinateStatusIgnored();
  Standard_EXPORT void SubordinateStatusRequired(const Standard_Integer theValue);
  Standard_EXPORT void UseFlagIgnored();
  Standard_EXPORT void UseFlagRequired(const Standard_Integer theValue);
  Standard_EXPORT void HierarchyStatusIgnored();
  Standard_EXPORT void HierarchyStatusRequired(const Standard_Integer theValue);

  Standard_EXPORT void Check(const Handle(Interface_Check)& theCheck, const Handle(IGESData_IGESEntity)& theEnt) const;
  Standard_EXPORT void CheckTypeAndForm(const Handle(Interface_Check)&     theCheck,
                                        const Handle(IGESData_IGESEntity)& theEnt) const;
  // True when a setter of the entity was called.
  Standard_EXPORT Standard_Boolean Correct(const Handle(IGESData_IGESEntity)& theEnt) const;

private:
  void init(const Standard_Integer theType, const Standard_Integer theLower, const Standard_Integer theUpper);
  void checkTypeAndForm(const Handle(Interface_Check)&     theCheck,
                        const Handle(IGESData_IGESEntity)& theEnt,
                        const Standard_Boolean             theAsFail) const;

  Standard_Boolean myIsSet;
  Standard_Integer myType;
  Standard_Integer myMinForm;
  Standard_Integer myMaxForm;
  IGESData_DefType myStructure;
  IGESData_DefType myLineFont;
  IGESData_DefType myLineWeight;
  IGESData_DefType myColor;
  Standard_Integer myGraphics;
  Standard_Integer myBlank;
  Standard_Integer mySubordinate;
  Standard_Integer myUseFlag;
  Standard_Integer myHierarchy;
};

#endif
