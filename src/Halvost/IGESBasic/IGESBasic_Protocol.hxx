// The protocol of the IGES structural entities.  Its case numbers are the
// positions in the package's case table (IGESBasic_ToolTable), in the
// alphabetical order of the class names, from IGESBasic_AssocGroupType (1)
// to IGESBasic_SubfigureDef (16).  It builds on the IGES data protocol, its
// only resource.
#ifndef IGESBasic_Protocol_HeaderFile
#define IGESBasic_Protocol_HeaderFile

#include <IGESData_Protocol.hxx>

DEFINE_STANDARD_HANDLE(IGESBasic_Protocol, IGESData_Protocol)

class IGESBasic_Protocol : public IGESData_Protocol
{
public:
  Standard_EXPORT IGESBasic_Protocol();

  // 1.
  Standard_EXPORT Standard_Integer NbResources() const override;
  // The IGES data protocol, whatever theNum.
  Standard_EXPORT Handle(Interface_Protocol) Resource(const Standard_Integer theNum) const override;
  // The case of exactly theType (a derived class gives 0).
  Standard_EXPORT Standard_Integer TypeNumber(const Handle(Standard_Type)& theType) const override;

  DEFINE_STANDARD_RTTI(IGESBasic_Protocol)
};

#endif
