// Highlight property (type 406, form 20): a count of property values (1 in
// a correct entity) and the highlight status, 0 for not highlighted.
#ifndef IGESGraph_HighLight_HeaderFile
#define IGESGraph_HighLight_HeaderFile

#include <IGESData_IGESEntity.hxx>

DEFINE_STANDARD_HANDLE(IGESGraph_HighLight, IGESData_IGESEntity)

class IGESGraph_HighLight : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESGraph_HighLight();

  // Sets type 406, form 20.
  Standard_EXPORT void Init(const Standard_Integer theNbProps, const Standard_Integer theStatus);

  Standard_Integer NbPropertyValues() const noexcept { return myNbProps; }
  Standard_Integer HighLightStatus() const noexcept { return myStatus; }
  Standard_Boolean IsHighLighted() const noexcept { return myStatus != 0; }

  DEFINE_STANDARD_RTTI(IGESGraph_HighLight)

private:
  Standard_Integer myNbProps;
  Standard_Integer myStatus;
};

#endif
