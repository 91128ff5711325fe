// An IGES entity type: type number and form number, (0, 0) by default.
#ifndef IGESData_IGESType_HeaderFile
#define IGESData_IGESType_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_TypeDef.hxx>

class IGESData_IGESType
{
public:
  DEFINE_STANDARD_ALLOC

  IGESData_IGESType() noexcept : myType(0), myForm(0) {}
  IGESData_IGESType(const Standard_Integer theType, const Standard_Integer theForm) noexcept
      : myType(theType), myForm(theForm)
  {
  }

  Standard_Integer Type() const noexcept { return myType; }
  Standard_Integer Form() const noexcept { return myForm; }

  Standard_Boolean IsEqual(const IGESData_IGESType& theOther) const noexcept
  {
    return myType == theOther.myType && myForm == theOther.myForm;
  }
  Standard_Boolean operator==(const IGESData_IGESType& theOther) const noexcept { return IsEqual(theOther); }

  void Nullify() noexcept
  {
    myType = 0;
    myForm = 0;
  }

private:
  Standard_Integer myType;
  Standard_Integer myForm;
};

#endif
