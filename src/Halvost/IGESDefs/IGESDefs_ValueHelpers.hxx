// The values of an attribute, shared by the attribute definition and the
// attribute table: a list of the class that the value data type gives
// (IGESDefs_AttributeDef), made, read, written, listed, copied and dumped
// one value at a time.
//
// A value that the list does not hold (no list, a list of another class, an
// index beyond it) is written as a void parameter and skipped by the other
// operations, so that a record always has the layout of its definition.
#ifndef IGESDefs_ValueHelpers_HeaderFile
#define IGESDefs_ValueHelpers_HeaderFile

#include <IGESData_ToolHelpers.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>

class IGESDefs_ValueHelpers
{
public:
  // Whether the data type has a value list (1, 2, 3, 4, 6).
  static Standard_Boolean HasList(const Standard_Integer theType) noexcept
  {
    return (theType >= 1 && theType <= 4) || theType == 6;
  }

  // Whether the data type passes one parameter per value (0, 5).
  static Standard_Boolean IsVoid(const Standard_Integer theType) noexcept { return theType == 0 || theType == 5; }

  // Whether a value of the data type takes a parameter.
  static Standard_Boolean TakesParam(const Standard_Integer theType) noexcept
  {
    return HasList(theType) || IsVoid(theType);
  }

  // A new list from 1 to theCount for the data type; null for a type
  // without list or a count below 1.
  static Handle(Standard_Transient) NewList(const Standard_Integer theType, const Standard_Integer theCount)
  {
    if (theCount < 1)
      return Handle(Standard_Transient)();
    switch (theType)
    {
      case 1:
      case 6: return new TColStd_HArray1OfInteger(1, theCount, 0);
      case 2: return new TColStd_HArray1OfReal(1, theCount, 0.0);
      case 3: return new Interface_HArray1OfHAsciiString(1, theCount);
      case 4: return new IGESData_HArray1OfIGESEntity(1, theCount);
      default: return Handle(Standard_Transient)();
    }
  }

  // Reads value theNum of the data type at the current parameter into
  // theList (made by NewList): 0 and 5 pass one parameter over; 4 refuses a
  // null reference; 6 reads a boolean of exactly 0 or 1 when
  // theExactLogical, else any integer.  Another type reads nothing.
  static void ReadValue(IGESData_ParamReader&                  thePR,
                        const Handle(IGESData_IGESReaderData)& theIR,
                        const Standard_CString                 theLabel,
                        const Standard_Integer                 theType,
                        const Handle(Standard_Transient)&      theList,
                        const Standard_Integer                 theNum,
                        const Standard_Boolean                 theExactLogical)
  {
    switch (theType)
    {
      case 0:
      case 5: thePR.SetCurrentNumber(thePR.CurrentNumber() + 1); return;
      case 1: {
        Standard_Integer aVal = 0;
        if (thePR.ReadInteger(thePR.Current(), theLabel, aVal))
          setValue<TColStd_HArray1OfInteger>(theList, theNum, aVal);
        return;
      }
      case 2: {
        Standard_Real aVal = 0.0;
        if (thePR.ReadReal(thePR.Current(), theLabel, aVal))
          setValue<TColStd_HArray1OfReal>(theList, theNum, aVal);
        return;
      }
      case 3: {
        Handle(TCollection_HAsciiString) aVal;
        if (thePR.ReadText(thePR.Current(), theLabel, aVal))
          setValue<Interface_HArray1OfHAsciiString>(theList, theNum, aVal);
        return;
      }
      case 4: {
        Handle(IGESData_IGESEntity) aVal;
        if (thePR.ReadEntity(theIR, thePR.Current(), theLabel, aVal))
          setValue<IGESData_HArray1OfIGESEntity>(theList, theNum, aVal);
        return;
      }
      case 6: {
        if (theExactLogical)
        {
          Standard_Boolean aVal = Standard_False;
          if (thePR.ReadBoolean(thePR.Current(), theLabel, aVal))
            setValue<TColStd_HArray1OfInteger>(theList, theNum, aVal ? 1 : 0);
        }
        else
        {
          Standard_Integer aVal = 0;
          if (thePR.ReadInteger(thePR.Current(), theLabel, aVal))
            setValue<TColStd_HArray1OfInteger>(theList, theNum, aVal);
        }
        return;
      }
      default: return;
    }
  }

  // Writes value theNum: void for 0 and 5 and for a value the list does not
  // hold, the logical as 1 or 0, nothing for another type.
  static void SendValue(IGESData_IGESWriter&              theIW,
                        const Standard_Integer            theType,
                        const Handle(Standard_Transient)& theList,
                        const Standard_Integer            theNum)
  {
    if (!TakesParam(theType))
      return;
    if (IsVoid(theType) || !Holds(theType, theList, theNum))
    {
      theIW.SendVoid();
      return;
    }
    switch (theType)
    {
      case 1: theIW.Send(valueOf<TColStd_HArray1OfInteger>(theList, theNum)); return;
      case 2: theIW.Send(valueOf<TColStd_HArray1OfReal>(theList, theNum)); return;
      case 3: theIW.Send(valueOf<Interface_HArray1OfHAsciiString>(theList, theNum)); return;
      case 4: theIW.Send(valueOf<IGESData_HArray1OfIGESEntity>(theList, theNum)); return;
      default: theIW.SendBoolean(valueOf<TColStd_HArray1OfInteger>(theList, theNum) != 0); return;
    }
  }

  // The entity values of the list, for the data type 4.
  static void ShareValues(Interface_EntityIterator&         theIter,
                          const Standard_Integer            theType,
                          const Handle(Standard_Transient)& theList)
  {
    if (theType == 4)
      IGESData_ToolHelpers::ShareItems(theIter, Handle(IGESData_HArray1OfIGESEntity)::DownCast(theList));
  }

  // A new list of the data type with the source's length and values (texts
  // duplicated, entities replaced by their images); null when the source
  // holds no list of that type.
  static Handle(Standard_Transient) CopyList(const Standard_Integer            theType,
                                             const Handle(Standard_Transient)& theList,
                                             Interface_CopyTool&               theTC)
  {
    switch (theType)
    {
      case 1:
      case 6: return IGESData_ToolHelpers::CopyValues(Handle(TColStd_HArray1OfInteger)::DownCast(theList));
      case 2: return IGESData_ToolHelpers::CopyValues(Handle(TColStd_HArray1OfReal)::DownCast(theList));
      case 3: return IGESData_ToolHelpers::CopyTexts(Handle(Interface_HArray1OfHAsciiString)::DownCast(theList));
      case 4:
        return IGESData_ToolHelpers::CopyEntities(Handle(IGESData_HArray1OfIGESEntity)::DownCast(theList), theTC);
      default: return Handle(Standard_Transient)();
    }
  }

  // Dumps value theNum: 0 "(Void) " and 5 "(Not Used)" when theVoidText,
  // the entity by the dumper at theLevel - 5, the logical as True or False,
  // nothing for a value the list does not hold or another type.
  static void DumpValue(const IGESData_IGESDumper&        theDumper,
                        const Handle(Message_Messenger)&  theS,
                        const Standard_Integer            theLevel,
                        const Standard_Integer            theType,
                        const Handle(Standard_Transient)& theList,
                        const Standard_Integer            theNum,
                        const Standard_Boolean            theVoidText)
  {
    if (IsVoid(theType))
    {
      if (theVoidText)
        theS << (theType == 0 ? "(Void) " : "(Not Used)");
      return;
    }
    if (!Holds(theType, theList, theNum))
      return;
    switch (theType)
    {
      case 1: theS << valueOf<TColStd_HArray1OfInteger>(theList, theNum); return;
      case 2: theS << valueOf<TColStd_HArray1OfReal>(theList, theNum); return;
      case 3: IGESData_ToolHelpers::DumpText(theS, valueOf<Interface_HArray1OfHAsciiString>(theList, theNum)); return;
      case 4: theDumper.Dump(valueOf<IGESData_HArray1OfIGESEntity>(theList, theNum), theS, theLevel - 5); return;
      default: theS << (valueOf<TColStd_HArray1OfInteger>(theList, theNum) != 0 ? "True" : "False"); return;
    }
  }

  // Whether theList is a list of the data type's class holding index theNum.
  static Standard_Boolean Holds(const Standard_Integer            theType,
                                const Handle(Standard_Transient)& theList,
                                const Standard_Integer            theNum)
  {
    switch (theType)
    {
      case 1:
      case 6: return holds<TColStd_HArray1OfInteger>(theList, theNum);
      case 2: return holds<TColStd_HArray1OfReal>(theList, theNum);
      case 3: return holds<Interface_HArray1OfHAsciiString>(theList, theNum);
      case 4: return holds<IGESData_HArray1OfIGESEntity>(theList, theNum);
      default: return Standard_False;
    }
  }

private:
  template <class TheList>
  static Standard_Boolean holds(const Handle(Standard_Transient)& theList, const Standard_Integer theNum)
  {
    const Standard_Handle<TheList> aList = Standard_Handle<TheList>::DownCast(theList);
    return !aList.IsNull() && theNum >= aList->Lower() && theNum <= aList->Upper();
  }

  template <class TheList>
  static typename TheList::value_type valueOf(const Handle(Standard_Transient)& theList, const Standard_Integer theNum)
  {
    return Standard_Handle<TheList>::DownCast(theList)->Value(theNum);
  }

  template <class TheList, class TheValue>
  static void setValue(const Handle(Standard_Transient)& theList, const Standard_Integer theNum, const TheValue& theVal)
  {
    if (holds<TheList>(theList, theNum))
      Standard_Handle<TheList>::DownCast(theList)->SetValue(theNum, theVal);
  }
};

#endif
