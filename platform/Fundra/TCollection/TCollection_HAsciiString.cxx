#include <TCollection_HAsciiString.hxx>

#include <Standard_NullObject.hxx>

IMPLEMENT_STANDARD_RTTI(TCollection_HAsciiString, MMgt_TShared)

namespace
{
const TCollection_AsciiString& stringOf(const Handle(TCollection_HAsciiString)& theString,
                                        const char*                             theWhat)
{
  if (theString.IsNull())
    Standard_NullObject::Raise(theWhat);
  return theString->String();
}
} // namespace

TCollection_HAsciiString::TCollection_HAsciiString(const Handle(TCollection_HAsciiString)& theString)
    : myString(stringOf(theString, "TCollection_HAsciiString : copy of a null string"))
{
}

void TCollection_HAsciiString::AssignCat(const Handle(TCollection_HAsciiString)& theOther)
{
  if (!theOther.IsNull())
    myString.AssignCat(theOther->String());
}

Handle(TCollection_HAsciiString) TCollection_HAsciiString::Cat(const Standard_CString theText) const
{
  return new TCollection_HAsciiString(myString.Cat(theText));
}

Handle(TCollection_HAsciiString) TCollection_HAsciiString::Cat(
  const Handle(TCollection_HAsciiString)& theOther) const
{
  Handle(TCollection_HAsciiString) aResult = new TCollection_HAsciiString(myString);
  aResult->AssignCat(theOther);
  return aResult;
}

Standard_Boolean TCollection_HAsciiString::IsSameString(const Handle(TCollection_HAsciiString)& theOther) const
{
  return myString.IsEqual(stringOf(theOther, "TCollection_HAsciiString::IsSameString"));
}

Standard_Boolean TCollection_HAsciiString::IsSameString(const Handle(TCollection_HAsciiString)& theOther,
                                                        const Standard_Boolean theCaseSensitive) const
{
  return myString.IsSameString(stringOf(theOther, "TCollection_HAsciiString::IsSameString"),
                               theCaseSensitive);
}

Standard_Boolean TCollection_HAsciiString::IsDifferent(const Handle(TCollection_HAsciiString)& theOther) const
{
  return myString.IsDifferent(stringOf(theOther, "TCollection_HAsciiString::IsDifferent"));
}

Standard_Boolean TCollection_HAsciiString::IsLess(const Handle(TCollection_HAsciiString)& theOther) const
{
  return myString.IsLess(stringOf(theOther, "TCollection_HAsciiString::IsLess"));
}

Standard_Boolean TCollection_HAsciiString::IsGreater(const Handle(TCollection_HAsciiString)& theOther) const
{
  return myString.IsGreater(stringOf(theOther, "TCollection_HAsciiString::IsGreater"));
}

Standard_Integer TCollection_HAsciiString::Search(const Handle(TCollection_HAsciiString)& theWhat) const
{
  return myString.Search(stringOf(theWhat, "TCollection_HAsciiString::Search"));
}

Standard_Integer TCollection_HAsciiString::SearchFromEnd(const Handle(TCollection_HAsciiString)& theWhat) const
{
  return myString.SearchFromEnd(stringOf(theWhat, "TCollection_HAsciiString::SearchFromEnd"));
}

Standard_Integer TCollection_HAsciiString::Location(const Handle(TCollection_HAsciiString)& theWhat,
                                                    const Standard_Integer                  theFrom,
                                                    const Standard_Integer                  theTo) const
{
  return myString.Location(stringOf(theWhat, "TCollection_HAsciiString::Location"), theFrom, theTo);
}

Handle(TCollection_HAsciiString) TCollection_HAsciiString::Token(const Standard_CString theSeparators,
                                                                 const Standard_Integer theWhich) const
{
  return new TCollection_HAsciiString(myString.Token(theSeparators, theWhich));
}

Handle(TCollection_HAsciiString) TCollection_HAsciiString::SubString(const Standard_Integer theFrom,
                                                                     const Standard_Integer theTo) const
{
  return new TCollection_HAsciiString(myString.SubString(theFrom, theTo));
}

void TCollection_HAsciiString::Insert(const Standard_Integer                  theWhere,
                                      const Handle(TCollection_HAsciiString)& theText)
{
  myString.Insert(theWhere, stringOf(theText, "TCollection_HAsciiString::Insert"));
}
