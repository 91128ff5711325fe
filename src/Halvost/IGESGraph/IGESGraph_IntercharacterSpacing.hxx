// Intercharacter spacing property (type 406, form 18): the space between
// the characters of a text in percent of the text height, after a count of
// property values (1 in a correct entity).
#ifndef IGESGraph_IntercharacterSpacing_HeaderFile
#define IGESGraph_IntercharacterSpacing_HeaderFile

#include <IGESData_IGESEntity.hxx>

DEFINE_STANDARD_HANDLE(IGESGraph_IntercharacterSpacing, IGESData_IGESEntity)

class IGESGraph_IntercharacterSpacing : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESGraph_IntercharacterSpacing();

  // Sets type 406, form 18.
  Standard_EXPORT void Init(const Standard_Integer theNbProps, const Standard_Real theSpace);

  Standard_Integer NbPropertyValues() const noexcept { return myNbProps; }
  Standard_Real    ISpace() const noexcept { return mySpace; }

  DEFINE_STANDARD_RTTI(IGESGraph_IntercharacterSpacing)

private:
  Standard_Integer myNbProps;
  Standard_Real    mySpace;
};

#endif
