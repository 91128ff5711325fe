// The steps that the entities and Tools of the dimension and annotation
// package repeat beyond those of IGESData_ToolHelpers and
// IGESGeom_ToolHelpers: lists that may be absent (an absent list is an
// empty list), the font or character-set parameter that is a code or a
// negated pointer, and the count of a record checked against what the
// record holds.
#ifndef IGESDimen_ToolHelpers_HeaderFile
#define IGESDimen_ToolHelpers_HeaderFile

#include <IGESData_IGESReaderData.hxx>
#include <IGESData_ParamReader.hxx>
#include <IGESData_ToolHelpers.hxx>
#include <Interface_Check.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <Message_Messenger.hxx>
#include <Standard_OutOfRange.hxx>
#include <TCollection_AsciiString.hxx>

#include <cmath>
#include <cstdio>

class IGESDimen_ToolHelpers
{
public:
  // ------------------------------------------------------------------ lists

  // True when theList is fit to be one of the parallel lists of theNb
  // items: absent for 0 items, else indexed from 1 with theNb items.
  template <class TheHArray>
  static Standard_Boolean IsListOf(const Standard_Handle<TheHArray>& theList, const Standard_Integer theNb) noexcept
  {
    if (theList.IsNull())
      return theNb == 0;
    return theList->Lower() == 1 && theList->Length() == theNb;
  }

  // Item theIndex of a list that may be absent; Standard_OutOfRange outside
  // its bounds, for any index when it is absent.
  template <class TheHArray>
  static const typename TheHArray::value_type& Item(const Standard_Handle<TheHArray>& theList,
                                                    const Standard_Integer            theIndex)
  {
    if (theList.IsNull())
      throw Standard_OutOfRange();
    return theList->Value(theIndex);
  }

  // The length of a text that may be absent (0 then).
  static Standard_Integer TextLength(const Handle(TCollection_HAsciiString)& theText) noexcept
  {
    return theText.IsNull() ? 0 : theText->Length();
  }

  // Sets theCodes to -1 where theEntities holds an entity: the code of a
  // string whose font or character set is an entity.
  template <class TheHArray>
  static void MarkEntityCodes(const Standard_Handle<TheHArray>&       theEntities,
                              const Handle(TColStd_HArray1OfInteger)& theCodes)
  {
    if (theEntities.IsNull() || theCodes.IsNull())
      return;
    for (Standard_Integer i = theEntities->Lower(); i <= theEntities->Upper(); ++i)
      if (!theEntities->Value(i).IsNull())
        theCodes->SetValue(i, -1);
  }

  // ------------------------------------------------------------------ check

  // Adds the fail theFormat, whose one %d is theIndex, with an empty
  // second text.
  static void
  AddIndexedFail(const Handle(Interface_Check)& theCheck, const Standard_CString theFormat, const Standard_Integer theIndex)
  {
    char aText[128];
    std::snprintf(aText, sizeof(aText), theFormat, theIndex);
    theCheck->AddFail(aText, "");
  }

  // The flags of string theIndex of a note: mirror 0 to 2, rotate 0 or 1.
  static void CheckFlags(const Handle(Interface_Check)& theCheck,
                         const Standard_Integer         theIndex,
                         const Standard_Integer         theMirror,
                         const Standard_Integer         theRotate)
  {
    if (theMirror < 0 || theMirror > 2)
      AddIndexedFail(theCheck, "%d : Mirror flag != 0, 1, 2", theIndex);
    if (theRotate < 0 || theRotate > 1)
      AddIndexedFail(theCheck, "%d : Rotate flag != 0, 1", theIndex);
  }

  // ------------------------------------------------------------------ reading

  // Reads a count of items of theItemSize parameters each, named theName.
  // The count is taken when it is read, above 0 and its items, counted in
  // 64 bits, lie within the parameters left; otherwise theNb is 0 and the
  // fail "<theName>: Not Positive" is added (after the reader's own fail
  // for an unreadable value), preceded, for a count the record cannot
  // hold, by "<theName> : count exceeds the parameters of the record".  A
  // refused count other than 0 ends the reading of the entity: where its
  // parameters end is unknown.
  static Standard_Boolean ReadPositiveCount(IGESData_ParamReader&  thePR,
                                            const Standard_CString theName,
                                            const Standard_Integer theItemSize,
                                            Standard_Integer&      theNb)
  {
    Standard_Integer       aNb   = 0;
    const Standard_Boolean aRead = thePR.ReadInteger(thePR.Current(), theName, aNb);
    theNb                        = 0;
    if (aRead && aNb > 0 && IGESData_ToolHelpers::Holds(thePR, aNb, theItemSize))
    {
      theNb = aNb;
      return Standard_True;
    }
    if (aRead && aNb > 0)
      AddNamedFail(thePR, theName, " : count exceeds the parameters of the record");
    AddNamedFail(thePR, theName, ": Not Positive");
    if (!aRead || aNb != 0)
      IGESData_ToolHelpers::LosePlace(thePR);
    return Standard_False;
  }

  // Adds the fail theName followed by theText.
  static void AddNamedFail(IGESData_ParamReader& thePR, const Standard_CString theName, const Standard_CString theText)
  {
    const TCollection_AsciiString aText = TCollection_AsciiString(theName) + theText;
    thePR.AddFail(aText.ToCString());
  }

  // Reads the parameter that gives a code (0 or more) or a negated pointer
  // to an entity of kind theType (any kind when null), named theName.  A
  // void parameter is skipped and gives code 1 without entity; a parameter
  // that is not an integer gives the same (the reader records its fail).  A
  // negative value gives the entity it designates and code -1; when it
  // designates no entity of the kind, the fail theRefusal is added and the
  // value is code 1 without entity, so that the code -1 always comes with
  // an entity.
  static void ReadCodeOrEntity(IGESData_ParamReader&                  thePR,
                               const Handle(IGESData_IGESReaderData)& theIR,
                               const Standard_CString                 theName,
                               const Handle(Standard_Type)&           theType,
                               const Standard_CString                 theRefusal,
                               Standard_Integer&                      theCode,
                               Handle(IGESData_IGESEntity)&           theEnt)
  {
    theCode = 1;
    theEnt.Nullify();
    const Standard_Integer aNum = thePR.CurrentNumber();
    if (!thePR.DefinedElseSkip())
      return;
    Standard_Integer aValue = 1;
    if (!thePR.ReadInteger(thePR.Current(), theName, aValue))
      return;
    if (aValue >= 0)
    {
      theCode = aValue;
      return;
    }
    Handle(IGESData_IGESEntity) anEnt = thePR.ParamEntity(theIR, aNum);
    if (!anEnt.IsNull() && !theType.IsNull() && !anEnt->IsKind(theType))
      anEnt.Nullify();
    if (anEnt.IsNull())
    {
      thePR.AddFail(theRefusal);
      return;
    }
    theCode = -1;
    theEnt  = anEnt;
  }

  // Reads one entity reference per item of theList (from its lower bound),
  // named theName, of the class of the items, null refused; an item is set
  // only when its reference reads.
  template <class TheHArray>
  static void ReadEachEntity(IGESData_ParamReader&                  thePR,
                             const Handle(IGESData_IGESReaderData)& theIR,
                             const Standard_CString                 theName,
                             const Standard_Handle<TheHArray>&      theList)
  {
    typedef typename TheHArray::value_type anItem; // a handle
    typedef typename anItem::element_type  aClass;
    for (Standard_Integer i = theList->Lower(); i <= theList->Upper(); ++i)
    {
      anItem anEnt;
      if (thePR.ReadEntity(theIR, thePR.Current(), theName, aClass::get_type_descriptor(), anEnt))
        theList->SetValue(i, anEnt);
    }
  }

  // Reads the slant angle of a string: a void parameter is skipped and
  // gives pi/2.
  static void ReadSlant(IGESData_ParamReader& thePR, Standard_Real& theValue)
  {
    if (thePR.DefinedElseSkip())
      thePR.ReadReal(thePR.Current(), "Slant Angle", theValue);
    else
      theValue = M_PI / 2.0;
  }

  // ------------------------------------------------------------------ dump

  // The line of the angles and flags of a string of a note.
  static void DumpAnglesAndFlags(const Handle(Message_Messenger)& theS,
                                 const Standard_Real              theSlant,
                                 const Standard_Real              theRotation,
                                 const Standard_Integer           theMirror,
                                 const Standard_Integer           theRotate)
  {
    theS << "Slant Angle : " << theSlant << "  "
         << "Rotation Angle : " << theRotation << "  "
         << "Mirror Flag : " << theMirror << "  "
         << "Rotate Flag : " << theRotate << Message_EndLine;
  }

  // A text in the dump form of this package: "(undefined)" when absent,
  // else 34, the text, 34 (the character code of the quotation mark on
  // both sides).
  static void DumpText(const Handle(Message_Messenger)& theS, const Handle(TCollection_HAsciiString)& theText)
  {
    if (theText.IsNull())
      theS << "(undefined)";
    else
      theS << 34 << theText->String() << 34;
  }

  // The list form of the strings of a note: the count of theNb, then at a
  // negative level (other than -4) " :" and theItem(i) for each string.
  template <class TheItem>
  static void DumpStringCounts(const Handle(Message_Messenger)& theS,
                               const Standard_Integer           theLevel,
                               const Standard_Integer           theNb,
                               TheItem&&                        theItem)
  {
    IGESData_ToolHelpers::DumpList(theS, -theLevel, theNb, [&](const Standard_Integer i) {
      theS << " " << theItem(i);
    });
  }
};

#endif
