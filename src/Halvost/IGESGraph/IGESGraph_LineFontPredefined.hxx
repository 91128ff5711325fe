// Predefined line font property (type 406, form 19): a line font pattern
// code, after a count of property values (1 in a correct entity).
#ifndef IGESGraph_LineFontPredefined_HeaderFile
#define IGESGraph_LineFontPredefined_HeaderFile

#include <IGESData_IGESEntity.hxx>

DEFINE_STANDARD_HANDLE(IGESGraph_LineFontPredefined, IGESData_IGESEntity)

class IGESGraph_LineFontPredefined : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESGraph_LineFontPredefined();

  // Sets type 406, form 19.
  Standard_EXPORT void Init(const Standard_Integer theNbProps, const Standard_Integer thePatternCode);

  Standard_Integer NbPropertyValues() const noexcept { return myNbProps; }
  Standard_Integer LineFontPatternCode() const noexcept { return myPatternCode; }

  DEFINE_STANDARD_RTTI(IGESGraph_LineFontPredefined)

private:
  Standard_Integer myNbProps;
  Standard_Integer myPatternCode;
};

#endif
