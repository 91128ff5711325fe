// A model modifier that sets the date of file generation (global parameter
// 18) to the current date, then reports the checks of the header.
#ifndef IGESSelect_UpdateCreationDate_HeaderFile
#define IGESSelect_UpdateCreationDate_HeaderFile

#include <IGESSelect_ModelModifier.hxx>

DEFINE_STANDARD_HANDLE(IGESSelect_UpdateCreationDate, IGESSelect_ModelModifier)

class IGESSelect_UpdateCreationDate : public IGESSelect_ModelModifier
{
public:
  Standard_EXPORT IGESSelect_UpdateCreationDate();

  Standard_EXPORT void Performing(IFSelect_ContextModif&            theCtx,
                                  const Handle(IGESData_IGESModel)& theTarget,
                                  Interface_CopyTool&               theTC) const override;
  // "Update Creation Date in IGES Global Section".
  Standard_EXPORT TCollection_AsciiString Label() const override;

  DEFINE_STANDARD_RTTI(IGESSelect_UpdateCreationDate)
};

#endif
