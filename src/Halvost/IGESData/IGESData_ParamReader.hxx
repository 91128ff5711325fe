// Typed reading of the parameters of one entity, in place in the parameter
// list of the whole file.  Parameter n (from 1) is element base + n of the
// list, base being the rank of the entity's type number.
//
// Every read takes a cursor (IGESData_ParamCursor), checks that its
// parameters exist and have the right kind, converts them and records the
// problems in the check.  Each read comes in two forms: the message form
// reports with the caller's message (or not at all), the named form with
// texts made of the caller's name followed by a fixed text.  A read returns
// true when the value was read; a refused or failed single read leaves its
// output as it was.
//
// List reads refuse a negative count, and a count whose parameters the
// entity does not hold, before anything is allocated, with one fail (the
// caller's message in the message form).  References beyond the records of
// the file designate no entity.
//
// No pointer is dropped without a message: a parameter read as an entity
// that holds no pointer (an even number names the second record of a
// directory entry, not an entity) gets, in the message forms of ReadEntity,
// ReadEnts and ReadEntList, a warning that names the parameter and its text;
// a pointer that designates no entity of the file gets one in both forms of
// ReadEntity (the list reads report it as before).
//
// The last-read status is set true by a successful preparation and by
// Mend, false by SendFail, SendWarning and AddFail; HasFailed is its
// negation.
#ifndef IGESData_ParamReader_HeaderFile
#define IGESData_ParamReader_HeaderFile

#include <IGESData_HArray1OfIGESEntity.hxx>
#include <IGESData_IGESReaderData.hxx>
#include <IGESData_ParamCursor.hxx>
#include <IGESData_ReadStage.hxx>
#include <IGESData_Status.hxx>
#include <Interface_Check.hxx>
#include <Interface_EntityList.hxx>
#include <Interface_HArray1OfHAsciiString.hxx>
#include <Interface_ParamList.hxx>
#include <Message_Msg.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <gp_XY.hxx>
#include <gp_XYZ.hxx>

class IGESData_ParamReader
{
public:
  DEFINE_STANDARD_ALLOC

  // The parameters of entity theNum: theNbPar of them, its type number
  // included, from rank theBase of theList (theNbPar below 1: to the end of
  // the list).
  Standard_EXPORT IGESData_ParamReader(const Handle(Interface_ParamList)& theList,
                                       const Handle(Interface_Check)&     theCheck,
                                       const Standard_Integer             theBase  = 1,
                                       const Standard_Integer             theNbPar = 0,
                                       const Standard_Integer             theNum   = 0);

  // Current number 1, stage 1.
  Standard_EXPORT void Clear();
  Standard_Integer     EntityNumber() const noexcept { return myNum; }
  Standard_Integer     CurrentNumber() const noexcept { return myCurr; }
  void                 SetCurrentNumber(const Standard_Integer theNum) noexcept { myCurr = theNum; }
  IGESData_ReadStage   Stage() const noexcept { return myStage; }
  Standard_EXPORT void NextStage();
  void                 EndAll() noexcept { myStage = IGESData_ReadEnd; }

  // The number of parameters, type number excluded.
  Standard_Integer NbParams() const noexcept { return myNbPar; }
  // Kind and text of parameter theNum (void and "" outside 0..NbParams).
  Standard_EXPORT Interface_ParamType ParamType(const Standard_Integer theNum) const;
  Standard_EXPORT Standard_CString    ParamValue(const Standard_Integer theNum) const;
  // Parameter theNum whole, read in place: its text, the length of the
  // text, its kind and its reference number (a void parameter outside
  // 0..NbParams), valid while the reader's list keeps it.
  Interface_ParamList::ParamView Parameter(const Standard_Integer theNum) const { return param(theNum); }
  // Parameters theFirst .. theFirst + theNb - 1 into theViews, each as
  // Parameter gives it.
  Standard_EXPORT void Parameters(const Standard_Integer          theFirst,
                                  const Standard_Integer          theNb,
                                  Interface_ParamList::ParamView* theViews) const;
  Standard_EXPORT Standard_Boolean    IsParamDefined(const Standard_Integer theNum) const;
  // The reference number of parameter theNum, 0 when it designates none.
  Standard_EXPORT Standard_Integer ParamNumber(const Standard_Integer theNum) const;
  Standard_EXPORT Standard_Boolean IsParamEntity(const Standard_Integer theNum) const;
  Standard_EXPORT Handle(IGESData_IGESEntity) ParamEntity(const Handle(IGESData_IGESReaderData)& theData,
                                                          const Standard_Integer                 theNum);

  IGESData_ParamCursor Current() const { return IGESData_ParamCursor(myCurr); }
  IGESData_ParamCursor CurrentList(const Standard_Integer theNb, const Standard_Integer theSize = 1) const
  {
    return IGESData_ParamCursor(myCurr, theNb, theSize);
  }
  // True when the current parameter is defined; a void one is skipped.
  Standard_EXPORT Standard_Boolean DefinedElseSkip();

  // Single values.
  Standard_EXPORT Standard_Boolean ReadInteger(const IGESData_ParamCursor& thePC, Standard_Integer& theVal);
  Standard_EXPORT Standard_Boolean ReadInteger(const IGESData_ParamCursor& thePC,
                                               const Standard_CString      theName,
                                               Standard_Integer&           theVal);
  Standard_EXPORT Standard_Boolean ReadBoolean(const IGESData_ParamCursor& thePC,
                                               const Message_Msg&          theMsg,
                                               Standard_Boolean&           theVal,
                                               const Standard_Boolean      theExact = Standard_True);
  Standard_EXPORT Standard_Boolean ReadBoolean(const IGESData_ParamCursor& thePC,
                                               const Standard_CString      theName,
                                               Standard_Boolean&           theVal,
                                               const Standard_Boolean      theExact = Standard_True);
  Standard_EXPORT Standard_Boolean ReadReal(const IGESData_ParamCursor& thePC, Standard_Real& theVal);
  Standard_EXPORT Standard_Boolean ReadReal(const IGESData_ParamCursor& thePC,
                                            const Standard_CString      theName,
                                            Standard_Real&              theVal);
  Standard_EXPORT Standard_Boolean ReadXY(const IGESData_ParamCursor& thePC, const Message_Msg& theMsg, gp_XY& theVal);
  Standard_EXPORT Standard_Boolean ReadXY(const IGESData_ParamCursor& thePC,
                                          const Standard_CString      theName,
                                          gp_XY&                      theVal);
  Standard_EXPORT Standard_Boolean ReadXYZ(const IGESData_ParamCursor& thePC, const Message_Msg& theMsg, gp_XYZ& theVal);
  Standard_EXPORT Standard_Boolean ReadXYZ(const IGESData_ParamCursor& thePC,
                                           const Standard_CString      theName,
                                           gp_XYZ&                     theVal);
  Standard_EXPORT Standard_Boolean ReadText(const IGESData_ParamCursor&       thePC,
                                            const Message_Msg&                theMsg,
                                            Handle(TCollection_HAsciiString)& theVal);
  Standard_EXPORT Standard_Boolean ReadText(const IGESData_ParamCursor&       thePC,
                                            const Standard_CString            theName,
                                            Handle(TCollection_HAsciiString)& theVal);

  // An entity: a reference, a 0 integer or a void parameter (the last two
  // give a null entity, accepted when theCanBeNul).
  Standard_EXPORT Standard_Boolean ReadEntity(const Handle(IGESData_IGESReaderData)& theData,
                                              const IGESData_ParamCursor&            thePC,
                                              IGESData_Status&                       theStatus,
                                              Handle(IGESData_IGESEntity)&           theVal,
                                              const Standard_Boolean                 theCanBeNul = Standard_False);
  Standard_EXPORT Standard_Boolean ReadEntity(const Handle(IGESData_IGESReaderData)& theData,
                                              const IGESData_ParamCursor&            thePC,
                                              const Standard_CString                 theName,
                                              Handle(IGESData_IGESEntity)&           theVal,
                                              const Standard_Boolean                 theCanBeNul = Standard_False);
  // The same, and the entity must be of kind theType.
  Standard_EXPORT Standard_Boolean ReadEntity(const Handle(IGESData_IGESReaderData)& theData,
                                              const IGESData_ParamCursor&            thePC,
                                              IGESData_Status&                       theStatus,
                                              const Handle(Standard_Type)&           theType,
                                              Handle(Standard_Transient)&            theVal,
                                              const Standard_Boolean                 theCanBeNul = Standard_False);
  Standard_EXPORT Standard_Boolean ReadEntity(const Handle(IGESData_IGESReaderData)& theData,
                                              const IGESData_ParamCursor&            thePC,
                                              const Standard_CString                 theName,
                                              const Handle(Standard_Type)&           theType,
                                              Handle(Standard_Transient)&            theVal,
                                              const Standard_Boolean                 theCanBeNul = Standard_False);
  // Typed forms for a handle of any entity class T.
  template <class T>
  Standard_Boolean ReadEntity(const Handle(IGESData_IGESReaderData)& theData,
                              const IGESData_ParamCursor&            thePC,
                              IGESData_Status&                       theStatus,
                              const Handle(Standard_Type)&           theType,
                              Standard_Handle<T>&                    theVal,
                              const Standard_Boolean                 theCanBeNul = Standard_False)
  {
    Handle(Standard_Transient) anEnt;
    const Standard_Boolean     aRes = ReadEntity(theData, thePC, theStatus, theType, anEnt, theCanBeNul);
    theVal                          = Standard_Handle<T>::DownCast(anEnt);
    return aRes && (!theVal.IsNull() || anEnt.IsNull());
  }
  template <class T>
  Standard_Boolean ReadEntity(const Handle(IGESData_IGESReaderData)& theData,
                              const IGESData_ParamCursor&            thePC,
                              const Standard_CString                 theName,
                              const Handle(Standard_Type)&           theType,
                              Standard_Handle<T>&                    theVal,
                              const Standard_Boolean                 theCanBeNul = Standard_False)
  {
    Handle(Standard_Transient) anEnt;
    const Standard_Boolean     aRes = ReadEntity(theData, thePC, theName, theType, anEnt, theCanBeNul);
    theVal                          = Standard_Handle<T>::DownCast(anEnt);
    return aRes && (!theVal.IsNull() || anEnt.IsNull());
  }

  // Lists; a count of 0 reads nothing and leaves the output untouched.
  Standard_EXPORT Standard_Boolean ReadInts(const IGESData_ParamCursor&       thePC,
                                            const Message_Msg&                theMsg,
                                            Handle(TColStd_HArray1OfInteger)& theVal,
                                            const Standard_Integer            theIndex = 1);
  Standard_EXPORT Standard_Boolean ReadInts(const IGESData_ParamCursor&       thePC,
                                            const Standard_CString            theName,
                                            Handle(TColStd_HArray1OfInteger)& theVal,
                                            const Standard_Integer            theIndex = 1);
  Standard_EXPORT Standard_Boolean ReadReals(const IGESData_ParamCursor&    thePC,
                                             const Message_Msg&             theMsg,
                                             Handle(TColStd_HArray1OfReal)& theVal,
                                             const Standard_Integer         theIndex = 1);
  Standard_EXPORT Standard_Boolean ReadReals(const IGESData_ParamCursor&    thePC,
                                             const Standard_CString         theName,
                                             Handle(TColStd_HArray1OfReal)& theVal,
                                             const Standard_Integer         theIndex = 1);
  Standard_EXPORT Standard_Boolean ReadTexts(const IGESData_ParamCursor&              thePC,
                                             const Message_Msg&                       theMsg,
                                             Handle(Interface_HArray1OfHAsciiString)& theVal,
                                             const Standard_Integer                   theIndex = 1);
  Standard_EXPORT Standard_Boolean ReadTexts(const IGESData_ParamCursor&              thePC,
                                             const Standard_CString                   theName,
                                             Handle(Interface_HArray1OfHAsciiString)& theVal,
                                             const Standard_Integer                   theIndex = 1);
  // The usable references in order; the array is null when none is.
  Standard_EXPORT Standard_Boolean ReadEnts(const Handle(IGESData_IGESReaderData)& theData,
                                            const IGESData_ParamCursor&            thePC,
                                            const Message_Msg&                     theMsg,
                                            Handle(IGESData_HArray1OfIGESEntity)&  theVal,
                                            const Standard_Integer                 theIndex = 1);
  Standard_EXPORT Standard_Boolean ReadEnts(const Handle(IGESData_IGESReaderData)& theData,
                                            const IGESData_ParamCursor&            thePC,
                                            const Standard_CString                 theName,
                                            Handle(IGESData_HArray1OfIGESEntity)&  theVal,
                                            const Standard_Integer                 theIndex = 1);
  // The usable references into theList (cleared first), appended in order
  // (Append when theOrd, else Add).
  Standard_EXPORT Standard_Boolean ReadEntList(const Handle(IGESData_IGESReaderData)& theData,
                                               const IGESData_ParamCursor&            thePC,
                                               const Message_Msg&                     theMsg,
                                               Interface_EntityList&                  theList,
                                               const Standard_Boolean                 theOrd = Standard_True);
  Standard_EXPORT Standard_Boolean ReadEntList(const Handle(IGESData_IGESReaderData)& theData,
                                               const IGESData_ParamCursor&            thePC,
                                               const Standard_CString                 theName,
                                               Interface_EntityList&                  theList,
                                               const Standard_Boolean                 theOrd = Standard_True);

  // Parameter theNum directly.
  Standard_EXPORT Standard_Boolean ReadingReal(const Standard_Integer theNum, Standard_Real& theVal);
  Standard_EXPORT Standard_Boolean ReadingReal(const Standard_Integer theNum,
                                               const Standard_CString theName,
                                               Standard_Real&         theVal);
  Standard_EXPORT Standard_Boolean ReadingEntityNumber(const Standard_Integer theNum, Standard_Integer& theVal);
  Standard_EXPORT Standard_Boolean ReadingEntityNumber(const Standard_Integer theNum,
                                                       const Standard_CString theName,
                                                       Standard_Integer&      theVal);

  // Checks.
  Standard_EXPORT void SendFail(const Message_Msg& theMsg);
  Standard_EXPORT void SendWarning(const Message_Msg& theMsg);
  Standard_EXPORT void AddFail(const Standard_CString theFail, const Standard_CString theOriginal = "");
  Standard_EXPORT void AddFail(const Handle(TCollection_HAsciiString)& theFail,
                               const Handle(TCollection_HAsciiString)& theOriginal);
  Standard_EXPORT void AddWarning(const Standard_CString theWarning, const Standard_CString theOriginal = "");
  Standard_EXPORT void AddWarning(const Handle(TCollection_HAsciiString)& theWarning,
                                  const Handle(TCollection_HAsciiString)& theOriginal);
  Standard_EXPORT void             Mend(const Standard_CString thePrefix = "");
  Standard_Boolean                 HasFailed() const noexcept { return !myLast; }
  const Handle(Interface_Check)&   Check() const noexcept { return myCheck; }
  Handle(Interface_Check)&         CCheck() noexcept { return myCheck; }
  Standard_EXPORT Standard_Boolean IsCheckEmpty() const;

private:
  // Parameter theNum of the entity (0: its type number); a void parameter
  // outside 0..NbParams.
  Interface_ParamList::ParamView param(const Standard_Integer theNum) const
  {
    if (theNum < 0 || theNum > myNbPar || myList.IsNull())
      return voidParameter();
    const Standard_Integer aRank = myBase + theNum;
    if (aRank < 1 || aRank > myList->Length())
      return voidParameter();
    return myList->View(aRank);
  }
  static Interface_ParamList::ParamView voidParameter() noexcept
  {
    return Interface_ParamList::ParamView{"", 0, Interface_ParamVoid, 0};
  }
  // Takes the cursor; false, reported in the named form (theName not null)
  // or with theMsg for a refused list, when it cannot be read.
  Standard_Boolean prepareRead(const IGESData_ParamCursor& thePC,
                               const Standard_Boolean      theSeveral,
                               const Standard_Integer      theSize,
                               const Standard_CString      theName,
                               const Message_Msg*          theMsg);
  Standard_Boolean readInteger(const IGESData_ParamCursor& thePC, const Standard_CString theName, Standard_Integer& theVal);
  Standard_Boolean readBoolean(const IGESData_ParamCursor& thePC,
                               const Standard_CString      theName,
                               const Message_Msg*          theMsg,
                               Standard_Boolean&           theVal,
                               const Standard_Boolean      theExact);
  Standard_Boolean readReal(const Standard_Integer theNum, const Standard_CString theName, Standard_Real& theVal);
  Standard_Boolean readText(const Standard_Integer            theNum,
                            const Standard_CString            theName,
                            const Message_Msg*                theMsg,
                            Handle(TCollection_HAsciiString)& theVal);
  Standard_Boolean readEntityNumber(const Standard_Integer theNum, const Standard_CString theName, Standard_Integer& theVal);
  Standard_Boolean readEntity(const Handle(IGESData_IGESReaderData)& theData,
                              const IGESData_ParamCursor&            thePC,
                              const Standard_CString                 theName,
                              IGESData_Status&                       theStatus,
                              Handle(IGESData_IGESEntity)&           theVal,
                              const Standard_Boolean                 theCanBeNul);
  Standard_Boolean readTypedEntity(const Handle(IGESData_IGESReaderData)& theData,
                                   const IGESData_ParamCursor&            thePC,
                                   const Standard_CString                 theName,
                                   IGESData_Status&                       theStatus,
                                   const Handle(Standard_Type)&           theType,
                                   Handle(Standard_Transient)&            theVal,
                                   const Standard_Boolean                 theCanBeNul);
  Standard_Boolean readInts(const IGESData_ParamCursor&       thePC,
                            const Standard_CString            theName,
                            const Message_Msg*                theMsg,
                            Handle(TColStd_HArray1OfInteger)& theVal,
                            const Standard_Integer            theIndex);
  Standard_Boolean readReals(const IGESData_ParamCursor&    thePC,
                             const Standard_CString         theName,
                             const Message_Msg*             theMsg,
                             Handle(TColStd_HArray1OfReal)& theVal,
                             const Standard_Integer         theIndex);
  Standard_Boolean readTexts(const IGESData_ParamCursor&              thePC,
                             const Standard_CString                   theName,
                             const Message_Msg*                       theMsg,
                             Handle(Interface_HArray1OfHAsciiString)& theVal,
                             const Standard_Integer                   theIndex);
  Standard_Boolean readEnts(const Handle(IGESData_IGESReaderData)& theData,
                            const IGESData_ParamCursor&            thePC,
                            const Standard_CString                 theName,
                            const Message_Msg*                     theMsg,
                            Handle(IGESData_HArray1OfIGESEntity)&  theVal,
                            const Standard_Integer                 theIndex);
  Standard_Boolean readEntList(const Handle(IGESData_IGESReaderData)& theData,
                               const IGESData_ParamCursor&            thePC,
                               const Standard_CString                 theName,
                               const Message_Msg*                     theMsg,
                               Interface_EntityList&                  theList,
                               const Standard_Boolean                 theOrd);
  // Named-form messages: theName followed by theText (with its value
  // formatted in) and, as original, theName followed by theText unformatted.
  void namedFail(const Standard_CString theName, const Standard_CString theText, const Standard_CString theValue = nullptr);
  void namedWarning(const Standard_CString theName, const Standard_CString theText, const Standard_CString theValue = nullptr);
  // The parameter number n of the item-th item, term rank j, of the cursor
  // being read.
  Standard_Integer listParam(const Standard_Integer theItem, const Standard_Integer theTerm) const noexcept
  {
    return myStart + myOffset + theItem * myISize + theTerm;
  }

  Handle(Interface_ParamList) myList;
  Handle(Interface_Check)     myCheck;
  Standard_Integer            myBase;
  Standard_Integer            myNbPar;
  Standard_Integer            myNum;
  Standard_Integer            myCurr;
  IGESData_ReadStage          myStage;
  Standard_Boolean            myLast;
  // The cursor being read.
  Standard_Integer myStart;
  Standard_Integer myCount;
  Standard_Integer myISize;
  Standard_Integer myOffset;
  Standard_Integer myTSize;
};

#endif
