// A growing set of file parameters numbered from 1: the header parameters of
// a file, or all the parameters of its records.
//
// Params(0, 0) gives the set's own list, shared and not copied, so that
// readers work on it in place; any other range gives a new list holding
// copies of the parameters of that range.
#ifndef Interface_ParamSet_HeaderFile
#define Interface_ParamSet_HeaderFile

#include <Interface_ParamList.hxx>

DEFINE_STANDARD_HANDLE(Interface_ParamSet, MMgt_TShared)

class Interface_ParamSet : public MMgt_TShared
{
public:
  // An empty set with room for theReserve parameters.
  Standard_EXPORT explicit Interface_ParamSet(const Standard_Integer theReserve = 0);
  // A set over theList, shared (not copied).
  Standard_EXPORT explicit Interface_ParamSet(const Handle(Interface_ParamList)& theList);

  // Appends a parameter made of the first theLength characters of theValue
  // (all of it when theLength is negative), of kind theType, designating
  // record theNument; gives its number.
  Standard_EXPORT Standard_Integer Append(const Standard_CString    theValue,
                                          const Standard_Integer    theLength,
                                          const Interface_ParamType theType,
                                          const Standard_Integer    theNument);
  Standard_Integer Append(const Interface_FileParameter& theParam) { return myList->Append(theParam); }

  Standard_Integer NbParams() const noexcept { return myList->Length(); }

  // Parameter theNum, 1..NbParams (Standard_OutOfRange otherwise).
  const Interface_FileParameter& Param(const Standard_Integer theNum) const { return myList->Value(theNum); }
  Interface_FileParameter&       ChangeParam(const Standard_Integer theNum) { return myList->ChangeValue(theNum); }
  void SetParam(const Standard_Integer theNum, const Interface_FileParameter& theParam)
  {
    myList->SetValue(theNum, theParam);
  }

  // The parameters theNum .. theNum + theNb - 1; (0, 0) gives the whole list
  // itself.  A range outside the set raises Standard_OutOfRange.
  Standard_EXPORT Handle(Interface_ParamList) Params(const Standard_Integer theNum,
                                                     const Standard_Integer theNb) const;

  DEFINE_STANDARD_RTTI(Interface_ParamSet)

private:
  Handle(Interface_ParamList) myList;
};

#endif
