// A list of file parameters numbered from 1, shared by handle: the whole
// parameter list of a file, read in place by the readers of the entities.
//
// SetValue beyond the end extends the list with empty parameters; Value and
// ChangeValue outside 1..Length raise Standard_OutOfRange.
#ifndef Interface_ParamList_HeaderFile
#define Interface_ParamList_HeaderFile

#include <Interface_FileParameter.hxx>
#include <MMgt_TShared.hxx>
#include <Standard_OutOfRange.hxx>

#include <utility>
#include <vector>

DEFINE_STANDARD_HANDLE(Interface_ParamList, MMgt_TShared)

class Interface_ParamList : public MMgt_TShared
{
public:
  // An empty list with room for theReserve parameters.
  Standard_EXPORT explicit Interface_ParamList(const Standard_Integer theReserve = 0);

  Standard_Integer Length() const noexcept { return static_cast<Standard_Integer>(myParams.size()); }
  Standard_Integer Lower() const noexcept { return 1; }
  Standard_Integer Upper() const noexcept { return Length(); }

  const Interface_FileParameter& Value(const Standard_Integer theIndex) const
  {
    check(theIndex);
    return myParams[theIndex - 1];
  }
  Interface_FileParameter& ChangeValue(const Standard_Integer theIndex)
  {
    check(theIndex);
    return myParams[theIndex - 1];
  }
  const Interface_FileParameter& operator()(const Standard_Integer theIndex) const { return Value(theIndex); }

  // Sets parameter theIndex (from 1), extending the list when needed.
  Standard_EXPORT void SetValue(const Standard_Integer theIndex, const Interface_FileParameter& theParam);

  // Appends a parameter and gives its index.
  Standard_Integer Append(const Interface_FileParameter& theParam)
  {
    myParams.push_back(theParam);
    return Length();
  }
  Standard_Integer Append(Interface_FileParameter&& theParam)
  {
    myParams.push_back(std::move(theParam));
    return Length();
  }

  void Clear() { myParams.clear(); }

  DEFINE_STANDARD_RTTI(Interface_ParamList)

private:
  void check(const Standard_Integer theIndex) const
  {
    if (theIndex < 1 || theIndex > Length())
      Standard_OutOfRange::Raise("Interface_ParamList : index out of range");
  }

  std::vector<Interface_FileParameter> myParams;
};

#endif
