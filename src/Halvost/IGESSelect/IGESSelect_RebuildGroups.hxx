// A model modifier that rebuilds, in the model being written, the groups
// of the original model that were not copied themselves but of which two
// members or more were: a new group of the same class holding the copies
// of those members, in member order.
#ifndef IGESSelect_RebuildGroups_HeaderFile
#define IGESSelect_RebuildGroups_HeaderFile

#include <IGESSelect_ModelModifier.hxx>

DEFINE_STANDARD_HANDLE(IGESSelect_RebuildGroups, IGESSelect_ModelModifier)

class IGESSelect_RebuildGroups : public IGESSelect_ModelModifier
{
public:
  Standard_EXPORT IGESSelect_RebuildGroups();

  Standard_EXPORT void Performing(IFSelect_ContextModif&            theCtx,
                                  const Handle(IGESData_IGESModel)& theTarget,
                                  Interface_CopyTool&               theTC) const override;

  // "Rebuild Groups"
  Standard_EXPORT TCollection_AsciiString Label() const override;

  DEFINE_STANDARD_RTTI(IGESSelect_RebuildGroups)
};

#endif
