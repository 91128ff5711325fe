/*
 * Places a subfigure definition by a translation and an optional scale. Until Init is called the
 * definition is null, the translation zero and the scale 1, with the scale flag off.
 */
#include <IGESBasic_SingularSubfigure.hxx>

#include <gp_GTrsf.hxx>

IMPLEMENT_STANDARD_RTTI(IGESBasic_SingularSubfigure, IGESData_IGESEntity)

IGESBasic_SingularSubfigure::IGESBasic_SingularSubfigure()
    : myTranslation(0.0, 0.0, 0.0),
      myHasScale(Standard_False),
      myScale(1.0)
{
}

void IGESBasic_SingularSubfigure::Init(const Handle(IGESBasic_SubfigureDef)& theSubfigRef,
                                       const gp_XYZ&                         theTranslation,
                                       const Standard_Boolean                theHasScale,
                                       const Standard_Real                   theScale)
{
  mySubfigure   = theSubfigRef;
  myTranslation = theTranslation;
  myHasScale    = theHasScale;
  myScale       = theScale;
  InitTypeAndForm(408, 0);
}

gp_XYZ IGESBasic_SingularSubfigure::TransformedTranslation() const
{
  // Works on a copy because Transforms changes its argument in place. Neither the scale factor nor
  // its flag plays a part in the result.
  gp_XYZ aRes = myTranslation;
  if (HasTransf())
    Location().Transforms(aRes);
  return aRes;
}
