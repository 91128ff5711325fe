// Line font drawn by repeating a subfigure along the curve (type 304,
// form 1): the orientation flag, the subfigure definition used as template,
// the distance between successive templates and the scale of the subfigure.
#ifndef IGESGraph_LineFontDefTemplate_HeaderFile
#define IGESGraph_LineFontDefTemplate_HeaderFile

#include <IGESBasic_SubfigureDef.hxx>
#include <IGESData_LineFontEntity.hxx>

DEFINE_STANDARD_HANDLE(IGESGraph_LineFontDefTemplate, IGESData_LineFontEntity)

class IGESGraph_LineFontDefTemplate : public IGESData_LineFontEntity
{
public:
  Standard_EXPORT IGESGraph_LineFontDefTemplate();

  // Sets type 304, form 1.
  Standard_EXPORT void Init(const Standard_Integer                theOrientation,
                            const Handle(IGESBasic_SubfigureDef)& theTemplate,
                            const Standard_Real                   theDistance,
                            const Standard_Real                   theScale);

  Standard_Integer                      Orientation() const noexcept { return myOrientation; }
  const Handle(IGESBasic_SubfigureDef)& TemplateEntity() const noexcept { return myTemplate; }
  Standard_Real                         Distance() const noexcept { return myDistance; }
  Standard_Real                         Scale() const noexcept { return myScale; }

  DEFINE_STANDARD_RTTI(IGESGraph_LineFontDefTemplate)

private:
  Standard_Integer               myOrientation;
  Handle(IGESBasic_SubfigureDef) myTemplate;
  Standard_Real                  myDistance;
  Standard_Real                  myScale;
};

#endif
