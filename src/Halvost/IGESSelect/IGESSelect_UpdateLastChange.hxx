// A model modifier that sets the date of last change (global parameter 25)
// to the current date, raising the version flag to 9 (IGES 5.1, which
// brought that parameter) when it is lower, then reports the checks of the
// header.
#ifndef IGESSelect_UpdateLastChange_HeaderFile
#define IGESSelect_UpdateLastChange_HeaderFile

#include <IGESSelect_ModelModifier.hxx>

DEFINE_STANDARD_HANDLE(IGESSelect_UpdateLastChange, IGESSelect_ModelModifier)

class IGESSelect_UpdateLastChange : public IGESSelect_ModelModifier
{
public:
  Standard_EXPORT IGESSelect_UpdateLastChange();

  Standard_EXPORT void Performing(IFSelect_ContextModif&            theCtx,
                                  const Handle(IGESData_IGESModel)& theTarget,
                                  Interface_CopyTool&               theTC) const override;
  // "Update Last Change Date in IGES Global Section".
  Standard_EXPORT TCollection_AsciiString Label() const override;

  DEFINE_STANDARD_RTTI(IGESSelect_UpdateLastChange)
};

#endif
