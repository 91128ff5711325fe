// Steps of the Tools of the curve and surface entities that hold lists and
// references, beside IGESGeom_ToolHelpers: keyed reading of entity pointers,
// the test of a count against the parameters the entity still holds, lists
// read value by value at their own places, and the dump forms of
// referenced entities and of lists given by their bounds.
#ifndef IGESGeom_ToolSupport_HeaderFile
#define IGESGeom_ToolSupport_HeaderFile

#include <IGESData_DirChecker.hxx>
#include <IGESData_IGESDumper.hxx>
#include <IGESData_IGESEntity.hxx>
#include <IGESData_IGESReaderData.hxx>
#include <IGESData_ParamReader.hxx>
#include <IGESData_Status.hxx>
#include <IGESGeom_ToolHelpers.hxx>
#include <Message_Messenger.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <gp_GTrsf.hxx>
#include <gp_XYZ.hxx>

class IGESGeom_ToolSupport
{
public:
  // ------------------------------------------------------------------ reading

  // Reads the entity pointer at the current parameter; on failure sends
  // the fail theKey with the reason (IGESGeom_ToolHelpers::SendReferenceFail)
  // and leaves theEnt null.
  Standard_EXPORT static Standard_Boolean ReadRef(IGESData_ParamReader&                  thePR,
                                                  const Handle(IGESData_IGESReaderData)& theIR,
                                                  const Standard_CString                 theKey,
                                                  Handle(IGESData_IGESEntity)&           theEnt,
                                                  const Standard_Boolean                 theNullAllowed);

  // The same for an entity of class T (another kind: status 3, null).
  template <class T>
  static Standard_Boolean ReadTypedRef(IGESData_ParamReader&                  thePR,
                                       const Handle(IGESData_IGESReaderData)& theIR,
                                       const Standard_CString                 theKey,
                                       Standard_Handle<T>&                    theEnt,
                                       const Standard_Boolean                 theNullAllowed)
  {
    return IGESData_ToolHelpers::ReadTypedRef(thePR, theIR, theKey, theEnt, theNullAllowed);
  }

  // True when theNeed parameters (counted in 64 bits, at least 0) lie
  // within those left from the current one: a count from the file is
  // tested so before anything is made from it.
  Standard_EXPORT static Standard_Boolean Fits(const IGESData_ParamReader& thePR, const long long theNeed);

  // Reads the theNb parameters from theFirst one by one as reals, giving
  // theSet(i, value) for i from 1 to theNb; a parameter that is not a real,
  // or lies beyond the entity, gives 0.0.  The current number is then the
  // parameter after them.  Returns whether every value was read.
  template <class TheSet>
  static Standard_Boolean ReadEachReal(IGESData_ParamReader&  thePR,
                                       const Standard_Integer theFirst,
                                       const Standard_Integer theNb,
                                       TheSet&&               theSet)
  {
    Standard_Boolean anAll = Standard_True;
    for (Standard_Integer i = 1; i <= theNb; ++i)
    {
      const Standard_Integer aNum = theFirst + i - 1;
      Standard_Real          aVal = 0.0;
      if (aNum > thePR.NbParams() || !thePR.ReadingReal(aNum, aVal))
      {
        aVal  = 0.0;
        anAll = Standard_False;
      }
      theSet(i, aVal);
    }
    thePR.SetCurrentNumber(theFirst + theNb);
    return anAll;
  }

  // The same into theList, as many values as it holds, from its lower bound.
  static Standard_Boolean ReadEachReal(IGESData_ParamReader& thePR, const Handle(TColStd_HArray1OfReal)& theList)
  {
    const Standard_Integer aLower = theList->Lower();
    return ReadEachReal(thePR, thePR.CurrentNumber(), theList->Length(),
                        [&](const Standard_Integer i, const Standard_Real theVal) {
                          theList->SetValue(aLower + i - 1, theVal);
                        });
  }

  // ------------------------------------------------------------------ rules

  // The directory rules of most geometric entities: type theType, forms
  // theLow to theUp, structure void, line font and colour any, hierarchy
  // status ignored, no other rule.
  Standard_EXPORT static IGESData_DirChecker
  GeometryChecker(const Standard_Integer theType, const Standard_Integer theLow, const Standard_Integer theUp);

  // ------------------------------------------------------------------ dump

  // A referenced entity: its short form above level 4, else its number.
  Standard_EXPORT static void DumpRef(const IGESData_IGESDumper&         theDumper,
                                      const Handle(Message_Messenger)&   theS,
                                      const Standard_Integer             theLevel,
                                      const Handle(IGESData_IGESEntity)& theEnt);

  // The list part of a list with bounds theLow and theUp: " (Empty List)"
  // when theUp < theLow, " (Count : up)" when theLow is 1, else
  // " (low - up)"; then, when not empty, at level 4 or -4 theAsk, at the
  // other positive levels " :" and theItem(i) for each index, at 0 and the
  // other negative levels nothing more.  Returns whether items were listed.
  template <class TheItem>
  static Standard_Boolean DumpRange(const Handle(Message_Messenger)& theS,
                                    const Standard_Integer           theLevel,
                                    const Standard_Integer           theLow,
                                    const Standard_Integer           theUp,
                                    TheItem&&                        theItem,
                                    const Standard_CString           theAsk = " [content : ask level > 4]")
  {
    if (theUp < theLow)
    {
      theS << " (Empty List)";
      return Standard_False;
    }
    if (theLow == 1)
      theS << " (Count : " << theUp << ")";
    else
      theS << " (" << theLow << " - " << theUp << ")";
    if (theLevel == 4 || theLevel == -4)
    {
      theS << theAsk;
      return Standard_False;
    }
    if (theLevel <= 0)
      return Standard_False;
    theS << " :";
    for (Standard_Integer i = theLow; i <= theUp; ++i)
      theItem(i);
    return Standard_True;
  }

  // True when theLoc moves something (its form is not the identity).
  static Standard_Boolean IsMoving(const gp_GTrsf& theLoc) noexcept { return theLoc.Form() != gp_Identity; }
};

#endif
