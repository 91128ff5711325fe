// A model modifier that gathers the selected entities (two at least) into
// a new group (402 form 1), appended to the model.
#ifndef IGESSelect_AddGroup_HeaderFile
#define IGESSelect_AddGroup_HeaderFile

#include <IGESSelect_ModelModifier.hxx>

DEFINE_STANDARD_HANDLE(IGESSelect_AddGroup, IGESSelect_ModelModifier)

class IGESSelect_AddGroup : public IGESSelect_ModelModifier
{
public:
  Standard_EXPORT IGESSelect_AddGroup();

  // Without a selection: the fail "Add Group : Selection required not
  // defined"; with none or one entity selected: the warning
  // "Add Group : No entity selected" or "Add Group : ONE entity selected".
  Standard_EXPORT void Performing(IFSelect_ContextModif&            theCtx,
                                  const Handle(IGESData_IGESModel)& theTarget,
                                  Interface_CopyTool&               theTC) const override;

  // "Add Group"
  Standard_EXPORT TCollection_AsciiString Label() const override;

  DEFINE_STANDARD_RTTI(IGESSelect_AddGroup)
};

#endif
