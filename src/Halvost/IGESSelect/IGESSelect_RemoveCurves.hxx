// A model modifier that keeps one of the two representations of the curves
// that lie on surfaces: with the UV mode it removes the parameter-space
// curves, otherwise the model-space curves, of curves on surfaces (142)
// and boundaries (141), directly or through trimmed (144) and bounded
// (143) surfaces.  An entry that lacks either curve keeps what it has, and
// the preference codes follow what remains.
//
// A boundary keeps its model-space curves, which IGES requires: in 3D mode
// only curves on surfaces are stripped.  In UV mode a boundary whose
// entries keep no parameter curve becomes of type 0 (model space only).
#ifndef IGESSelect_RemoveCurves_HeaderFile
#define IGESSelect_RemoveCurves_HeaderFile

#include <IGESSelect_ModelModifier.hxx>

DEFINE_STANDARD_HANDLE(IGESSelect_RemoveCurves, IGESSelect_ModelModifier)

class IGESSelect_RemoveCurves : public IGESSelect_ModelModifier
{
public:
  // theUV true removes the UV curves, false the 3D curves.
  Standard_EXPORT explicit IGESSelect_RemoveCurves(const Standard_Boolean theUV);

  Standard_EXPORT void Performing(IFSelect_ContextModif&            theCtx,
                                  const Handle(IGESData_IGESModel)& theTarget,
                                  Interface_CopyTool&               theTC) const override;

  // "Remove Curves UV on Face" or "Remove Curves 3D on Face"
  Standard_EXPORT TCollection_AsciiString Label() const override;

  DEFINE_STANDARD_RTTI(IGESSelect_RemoveCurves)

private:
  Standard_Boolean myUV;
};

#endif
