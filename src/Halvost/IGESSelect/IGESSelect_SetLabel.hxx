// A model modifier on the short labels of the selected entities: mode 0
// clears them; another mode sets the missing ones, and stale
// directory-entry labels ("DE<n>"), to "DE" followed by the entity's
// directory-entry number (2N-1 for the N-th entity), or every label when
// enforced.  The subscript is cleared in every case.
#ifndef IGESSelect_SetLabel_HeaderFile
#define IGESSelect_SetLabel_HeaderFile

#include <IGESSelect_ModelModifier.hxx>

DEFINE_STANDARD_HANDLE(IGESSelect_SetLabel, IGESSelect_ModelModifier)

class IGESSelect_SetLabel : public IGESSelect_ModelModifier
{
public:
  Standard_EXPORT IGESSelect_SetLabel(const Standard_Integer theMode, const Standard_Boolean theEnforce);

  Standard_EXPORT void Performing(IFSelect_ContextModif&            theCtx,
                                  const Handle(IGESData_IGESModel)& theTarget,
                                  Interface_CopyTool&               theTC) const override;

  // "Clear Short Label" (mode 0), "Set Short Label to DE Number" (mode 1),
  // then " (enforced)" when enforced.
  Standard_EXPORT TCollection_AsciiString Label() const override;

  DEFINE_STANDARD_RTTI(IGESSelect_SetLabel)

private:
  Standard_Integer myMode;
  Standard_Boolean myEnforce;
};

#endif
