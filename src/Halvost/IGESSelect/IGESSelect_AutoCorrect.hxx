// A model modifier that runs the automatic correction of the data model on
// each selected entity; the entities really corrected are traced.
#ifndef IGESSelect_AutoCorrect_HeaderFile
#define IGESSelect_AutoCorrect_HeaderFile

#include <IGESSelect_ModelModifier.hxx>

DEFINE_STANDARD_HANDLE(IGESSelect_AutoCorrect, IGESSelect_ModelModifier)

class IGESSelect_AutoCorrect : public IGESSelect_ModelModifier
{
public:
  Standard_EXPORT IGESSelect_AutoCorrect();

  // Without an IGES protocol in the context: the fail
  // "IGES Auto Correct, not called with Protocol", nothing changed.
  Standard_EXPORT void Performing(IFSelect_ContextModif&            theCtx,
                                  const Handle(IGESData_IGESModel)& theTarget,
                                  Interface_CopyTool&               theTC) const override;

  // "Auto-Correction of IGES Entities"
  Standard_EXPORT TCollection_AsciiString Label() const override;

  DEFINE_STANDARD_RTTI(IGESSelect_AutoCorrect)
};

#endif
