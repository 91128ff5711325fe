// A model modifier that rebuilds, in the model being written, the drawings
// of the original model of which some entities were copied: a new drawing
// of the same class with the copies of its views (made now when missing)
// and of its copied annotations; the copies that refer to a copied view
// are linked to it.  A drawing that was copied itself, or a drawing with
// rotation without views, is not rebuilt (its copies are still linked).
#ifndef IGESSelect_RebuildDrawings_HeaderFile
#define IGESSelect_RebuildDrawings_HeaderFile

#include <IGESSelect_ModelModifier.hxx>

DEFINE_STANDARD_HANDLE(IGESSelect_RebuildDrawings, IGESSelect_ModelModifier)

class IGESSelect_RebuildDrawings : public IGESSelect_ModelModifier
{
public:
  Standard_EXPORT IGESSelect_RebuildDrawings();

  Standard_EXPORT void Performing(IFSelect_ContextModif&            theCtx,
                                  const Handle(IGESData_IGESModel)& theTarget,
                                  Interface_CopyTool&               theTC) const override;

  // "Rebuild Drawings (with empty views)"
  Standard_EXPORT TCollection_AsciiString Label() const override;

  DEFINE_STANDARD_RTTI(IGESSelect_RebuildDrawings)
};

#endif
