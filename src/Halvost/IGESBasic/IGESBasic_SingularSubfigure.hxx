// The singular subfigure instance: IGES type 408 form 0, a subfigure
// definition placed with a translation and an optional scale factor.
#ifndef IGESBasic_SingularSubfigure_HeaderFile
#define IGESBasic_SingularSubfigure_HeaderFile

#include <IGESBasic_SubfigureDef.hxx>
#include <gp_XYZ.hxx>

DEFINE_STANDARD_HANDLE(IGESBasic_SingularSubfigure, IGESData_IGESEntity)

class IGESBasic_SingularSubfigure : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESBasic_SingularSubfigure();

  // Sets type 408 form 0.
  Standard_EXPORT void Init(const Handle(IGESBasic_SubfigureDef)& theSubfigRef,
                            const gp_XYZ&                         theTranslation,
                            const Standard_Boolean                theHasScale,
                            const Standard_Real                   theScale);

  Handle(IGESBasic_SubfigureDef) Subfigure() const { return mySubfigure; }
  const gp_XYZ&                  Translation() const noexcept { return myTranslation; }
  Standard_Boolean               HasScaleFactor() const noexcept { return myHasScale; }
  // The stored value, whatever HasScaleFactor says.
  Standard_Real ScaleFactor() const noexcept { return myScale; }
  // The translation with the entity's location applied as to a point.
  Standard_EXPORT gp_XYZ TransformedTranslation() const;

  DEFINE_STANDARD_RTTI(IGESBasic_SingularSubfigure)

private:
  Handle(IGESBasic_SubfigureDef) mySubfigure;
  gp_XYZ                         myTranslation;
  Standard_Boolean               myHasScale;
  Standard_Real                  myScale;
};

#endif
