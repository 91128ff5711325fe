// A model modifier that recomputes the subordinate switch and the use flag
// of every entity of the model (the selection is not used).
#ifndef IGESSelect_ComputeStatus_HeaderFile
#define IGESSelect_ComputeStatus_HeaderFile

#include <IGESSelect_ModelModifier.hxx>

DEFINE_STANDARD_HANDLE(IGESSelect_ComputeStatus, IGESSelect_ModelModifier)

class IGESSelect_ComputeStatus : public IGESSelect_ModelModifier
{
public:
  Standard_EXPORT IGESSelect_ComputeStatus();

  // Without an IGES protocol in the context: the fail
  // "IGES Compute Status, Protocol incorrect", nothing changed.
  Standard_EXPORT void Performing(IFSelect_ContextModif&            theCtx,
                                  const Handle(IGESData_IGESModel)& theTarget,
                                  Interface_CopyTool&               theTC) const override;

  // "Compute Status of IGES Entities (Directory Part)"
  Standard_EXPORT TCollection_AsciiString Label() const override;

  DEFINE_STANDARD_RTTI(IGESSelect_ComputeStatus)
};

#endif
