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
#include <IGESData_IGESWriter.hxx>
#include <IGESData_ToolHelpers.hxx>
#include <Interface_HArray1OfHAsciiString.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_HArray1OfXYZ.hxx>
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
  // The lists of the fields that the strings of both kinds of note end
  // with, in record order: character count, box width and height, a code
  // or an entity (font or character set), slant and rotation angles,
  // mirror and rotate flags, start point and text.  Made for theNb strings,
  // numeric entries 0 and the rest null;
  // without strings the lists are absent.
  template <class TheEntities>
  struct StringTail
  {
    Handle(TColStd_HArray1OfInteger)        myNbChars;
    Handle(TColStd_HArray1OfReal)           myWidths;
    Handle(TColStd_HArray1OfReal)           myHeights;
    Handle(TColStd_HArray1OfInteger)        myCodes;
    Standard_Handle<TheEntities>            myEntities;
    Handle(TColStd_HArray1OfReal)           mySlants;
    Handle(TColStd_HArray1OfReal)           myRotations;
    Handle(TColStd_HArray1OfInteger)        myMirrors;
    Handle(TColStd_HArray1OfInteger)        myRotates;
    Handle(TColgp_HArray1OfXYZ)             myStarts;
    Handle(Interface_HArray1OfHAsciiString) myTexts;

    explicit StringTail(const Standard_Integer theNb)
    {
      if (theNb <= 0)
        return; // no strings, no lists
      myNbChars   = new TColStd_HArray1OfInteger(1, theNb, 0);
      myWidths    = new TColStd_HArray1OfReal(1, theNb, 0.0);
      myHeights   = new TColStd_HArray1OfReal(1, theNb, 0.0);
      myCodes     = new TColStd_HArray1OfInteger(1, theNb, 0);
      myEntities  = new TheEntities(1, theNb);
      mySlants    = new TColStd_HArray1OfReal(1, theNb, 0.0);
      myRotations = new TColStd_HArray1OfReal(1, theNb, 0.0);
      myMirrors   = new TColStd_HArray1OfInteger(1, theNb, 0);
      myRotates   = new TColStd_HArray1OfInteger(1, theNb, 0);
      myStarts    = new TColgp_HArray1OfXYZ(1, theNb);
      myTexts     = new Interface_HArray1OfHAsciiString(1, theNb);
    }

    // Reads the fields of string theIndex at the current parameter; the
    // code or entity is named theCodeName, its entity of kind theType (any
    // kind when null) and refused with the fail theRefusal
    // (ReadCodeOrEntity).  An entry is set only when its read succeeds.
    void Read(IGESData_ParamReader&                  thePR,
              const Handle(IGESData_IGESReaderData)& theIR,
              const Standard_Integer                 theIndex,
              const Standard_CString                 theCodeName,
              const Handle(Standard_Type)&           theType,
              const Standard_CString                 theRefusal)
    {
      typedef typename TheEntities::value_type anItem;
      thePR.ReadInteger(thePR.Current(), "Number of Characters", myNbChars->ChangeValue(theIndex));
      thePR.ReadReal(thePR.Current(), "Box Width", myWidths->ChangeValue(theIndex));
      thePR.ReadReal(thePR.Current(), "Box Height", myHeights->ChangeValue(theIndex));
      Handle(IGESData_IGESEntity) anEnt;
      ReadCodeOrEntity(thePR, theIR, theCodeName, theType, theRefusal, myCodes->ChangeValue(theIndex), anEnt);
      myEntities->SetValue(theIndex, anItem::DownCast(anEnt));
      ReadSlant(thePR, mySlants->ChangeValue(theIndex));
      thePR.ReadReal(thePR.Current(), "Rotation Angle", myRotations->ChangeValue(theIndex));
      thePR.ReadInteger(thePR.Current(), "Mirror Flag", myMirrors->ChangeValue(theIndex));
      thePR.ReadInteger(thePR.Current(), "Rotate Flag", myRotates->ChangeValue(theIndex));
      gp_XYZ aStart(0.0, 0.0, 0.0);
      thePR.ReadXYZ(thePR.CurrentList(1, 3), "Start Point", aStart);
      myStarts->SetValue(theIndex, aStart);
      Handle(TCollection_HAsciiString) aText;
      thePR.ReadText(thePR.Current(), "Text String", aText);
      myTexts->SetValue(theIndex, aText);
    }
  };

  // Writes the fields of StringTail for string theIndex of theNote (either
  // kind): its font or character set as theEnt negated when there is one,
  // else as theCode.
  template <class TheNote>
  static void SendStringTail(IGESData_IGESWriter&               theIW,
                             const TheNote&                     theNote,
                             const Standard_Integer             theIndex,
                             const Handle(IGESData_IGESEntity)& theEnt,
                             const Standard_Integer             theCode)
  {
    theIW.Send(theNote.NbCharacters(theIndex));
    theIW.Send(theNote.BoxWidth(theIndex));
    theIW.Send(theNote.BoxHeight(theIndex));
    if (theEnt.IsNull())
      theIW.Send(theCode);
    else
      theIW.Send(theEnt, Standard_True);
    theIW.Send(theNote.SlantAngle(theIndex));
    theIW.Send(theNote.RotationAngle(theIndex));
    theIW.Send(theNote.MirrorFlag(theIndex));
    theIW.Send(theNote.RotateFlag(theIndex));
    theIW.Send(theNote.StartPoint(theIndex).XYZ());
    theIW.Send(theNote.Text(theIndex));
  }

  // The dump line of the count and box of string theIndex of theNote.
  template <class TheNote>
  static void DumpStringBox(const Handle(Message_Messenger)& theS, const TheNote& theNote, const Standard_Integer theIndex)
  {
    theS << "Number of Characters : " << theNote.NbCharacters(theIndex) << "  "
         << "Box Width  : " << theNote.BoxWidth(theIndex) << "  "
         << "Box Height : " << theNote.BoxHeight(theIndex) << Message_EndLine;
  }

  // The dump line of the angles and flags of string theIndex of theNote.
  template <class TheNote>
  static void DumpStringAngles(const Handle(Message_Messenger)& theS, const TheNote& theNote, const Standard_Integer theIndex)
  {
    theS << "Slant Angle : " << theNote.SlantAngle(theIndex) << "  "
         << "Rotation Angle : " << theNote.RotationAngle(theIndex) << "  "
         << "Mirror Flag : " << theNote.MirrorFlag(theIndex) << "  "
         << "Rotate Flag : " << theNote.RotateFlag(theIndex) << Message_EndLine;
  }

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
