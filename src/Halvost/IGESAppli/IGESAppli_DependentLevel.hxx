// The level of a dependent property of the board and drawing family (pin
// number, reference designator, drilled hole, line widening, region
// restriction).  A property whose subordinate switch is not 0 takes its
// level from the entity it depends on, so the graphics-ignored directory
// rules clear its own level; the correction here does the same and counts
// as a change only when a level was defined before it.  The check accepts
// such a property without a level; only a level field of a refused kind
// (neither none, one level nor a level list) is reported.
#ifndef IGESAppli_DependentLevel_HeaderFile
#define IGESAppli_DependentLevel_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <IGESData_LevelListEntity.hxx>
#include <Interface_Check.hxx>

class IGESAppli_DependentLevel
{
public:
  // Clears the level of a dependent entity; true when a level was defined.
  static Standard_Boolean Correct(const Handle(IGESData_IGESEntity)& theEnt)
  {
    if (theEnt->SubordinateStatus() == 0 || theEnt->DefLevel() == IGESData_DefListNone)
      return Standard_False;
    theEnt->InitLevel(Handle(IGESData_LevelListEntity)(), 0);
    return Standard_True;
  }

  // Adds theFail for a dependent entity whose level field is of a refused
  // kind.
  static void Check(const Handle(IGESData_IGESEntity)& theEnt,
                    Handle(Interface_Check)&           theCheck,
                    const Standard_CString             theFail)
  {
    if (theEnt->SubordinateStatus() == 0)
      return;
    const IGESData_DefList aKind = theEnt->DefLevel();
    if (aKind != IGESData_DefListNone && aKind != IGESData_DefListOne && aKind != IGESData_DefListSeveral)
      theCheck->AddFail(theFail, "");
  }

  // Whether a dependent entity has a level of its own.
  static Standard_Boolean HasOwnLevel(const Handle(IGESData_IGESEntity)& theEnt)
  {
    const IGESData_DefList aKind = theEnt->DefLevel();
    return theEnt->SubordinateStatus() != 0 && (aKind == IGESData_DefListOne || aKind == IGESData_DefListSeveral);
  }
};

#endif
