// One parameter of a record read from a file: its text as read, its kind and
// the number of the record it designates (0 when it designates none).
#ifndef Interface_FileParameter_HeaderFile
#define Interface_FileParameter_HeaderFile

#include <Interface_ParamType.hxx>
#include <Standard_DefineAlloc.hxx>
#include <TCollection_AsciiString.hxx>

class Interface_FileParameter
{
public:
  DEFINE_STANDARD_ALLOC

  // An empty text of kind miscellaneous, designating no record.
  Interface_FileParameter() = default;

  // Replaces the text and the kind; the designated record is kept.
  void Init(const TCollection_AsciiString& theValue, const Interface_ParamType theType)
  {
    myValue = theValue;
    myType  = theType;
  }
  void Init(const Standard_CString theValue, const Interface_ParamType theType)
  {
    myValue = theValue != nullptr ? theValue : "";
    myType  = theType;
  }

  Standard_CString               CValue() const noexcept { return myValue.ToCString(); }
  const TCollection_AsciiString& Value() const noexcept { return myValue; }
  Interface_ParamType            ParamType() const noexcept { return myType; }

  void             SetEntityNumber(const Standard_Integer theNum) noexcept { myEntityNumber = theNum; }
  Standard_Integer EntityNumber() const noexcept { return myEntityNumber; }

  // Empty text, kind miscellaneous, no record.
  void Clear()
  {
    myValue.Clear();
    myType         = Interface_ParamMisc;
    myEntityNumber = 0;
  }

private:
  TCollection_AsciiString myValue;
  Interface_ParamType     myType         = Interface_ParamMisc;
  Standard_Integer        myEntityNumber = 0;
};

#endif
