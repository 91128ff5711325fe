// Entities filed under signature texts, with a count per text.
//
// Add(e, text) files e under text: an empty text (or a null one) counts as a
// null, and a null entity is counted but not listed.  The entities of a text
// are listed only when the list was built with theWithList true.  Texts keep
// the order of their first Add: List(), PrintCount, PrintList and PrintSum
// report them in that order.
//
// PrintCount prints "Count of <Name>:" then "  Nb Total:<total>  for <nb>
// items", one line per text ("<count right-aligned on 6>  <text>") and, when
// there are nulls, "  Nulls : <n>".  PrintSum prints the texts and counts on
// one line each, then their total; PrintList prints each text followed by
// the labels of its entities (the model's StringLabel, the number when the
// model has none).
#ifndef IFSelect_SignatureList_HeaderFile
#define IFSelect_SignatureList_HeaderFile

#include <Interface_InterfaceModel.hxx>
#include <MMgt_TShared.hxx>
#include <Message_Messenger.hxx>
#include <TColStd_HSequenceOfHAsciiString.hxx>
#include <TColStd_HSequenceOfTransient.hxx>

#include <string>
#include <unordered_map>
#include <vector>

DEFINE_STANDARD_HANDLE(IFSelect_SignatureList, MMgt_TShared)

class IFSelect_SignatureList : public MMgt_TShared
{
public:
  Standard_EXPORT explicit IFSelect_SignatureList(const Standard_Boolean theWithList = Standard_False);

  void             SetList(const Standard_Boolean theWithList) noexcept { myWithList = theWithList; }
  Standard_Boolean HasEntities() const noexcept { return myWithList; }

  void SetName(const Standard_CString theName) { myName = TCollection_AsciiString(theName); }
  Standard_EXPORT virtual Standard_CString Name() const;

  Standard_EXPORT virtual void Clear();
  Standard_EXPORT void Add(const Handle(Standard_Transient)& theEnt, const Standard_CString theSign);
  // The text given at the last Add.
  Standard_CString LastValue() const noexcept { return myLast.ToCString(); }

  Standard_Integer NbNulls() const noexcept { return myNbNulls; }
  Standard_Integer NbTexts() const noexcept { return static_cast<Standard_Integer>(myTexts.size()); }
  // Everything added, nulls included.
  Standard_Integer NbTotal() const noexcept { return myTotal; }
  // The count of a text, 0 when unknown.
  Standard_EXPORT Standard_Integer NbTimes(const Standard_CString theSign) const;
  // The entities of a text (null without list, or for an unknown text).
  Standard_EXPORT Handle(TColStd_HSequenceOfTransient) Entities(const Standard_CString theSign) const;
  // The texts in the order of their first Add; with theRoot not empty, only
  // those that hold it.
  Standard_EXPORT Handle(TColStd_HSequenceOfHAsciiString) List(const Standard_CString theRoot = "") const;

  Standard_EXPORT virtual void PrintCount(const Handle(Message_Messenger)& theMessenger) const;
  Standard_EXPORT virtual void PrintList(const Handle(Message_Messenger)&        theMessenger,
                                         const Handle(Interface_InterfaceModel)& theModel) const;
  Standard_EXPORT virtual void PrintSum(const Handle(Message_Messenger)& theMessenger) const;

  DEFINE_STANDARD_RTTI(IFSelect_SignatureList)

private:
  struct Entry
  {
    std::string                        myText;
    Standard_Integer                   myCount = 0;
    Handle(TColStd_HSequenceOfTransient) myEntities;
  };

  TCollection_AsciiString                       myName;
  Standard_Boolean                              myWithList;
  Standard_Integer                              myNbNulls = 0;
  Standard_Integer                              myTotal   = 0;
  TCollection_AsciiString                       myLast;
  std::vector<Entry>                            myTexts;
  std::unordered_map<std::string, std::size_t> myIndex;
};

#endif
