// Pick property (type 406, form 21): a count of property values (1 in a
// correct entity) and the pick flag, 0 pickable, 1 not pickable.
#ifndef IGESGraph_Pick_HeaderFile
#define IGESGraph_Pick_HeaderFile

#include <IGESData_IGESEntity.hxx>

DEFINE_STANDARD_HANDLE(IGESGraph_Pick, IGESData_IGESEntity)

class IGESGraph_Pick : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESGraph_Pick();

  // Sets type 406, form 21.
  Standard_EXPORT void Init(const Standard_Integer theNbProps, const Standard_Integer thePickFlag);

  Standard_Integer NbPropertyValues() const noexcept { return myNbProps; }
  Standard_Integer PickFlag() const noexcept { return myPickFlag; }
  Standard_Boolean IsPickable() const noexcept { return myPickFlag == 0; }

  DEFINE_STANDARD_RTTI(IGESGraph_Pick)

private:
  Standard_Integer myNbProps;
  Standard_Integer myPickFlag;
};

#endif
