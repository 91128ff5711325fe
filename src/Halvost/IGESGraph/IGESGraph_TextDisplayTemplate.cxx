/*
 * Holds the text display parameters and uses the entity's form number as the only record of
 * whether the corner is absolute or incremental. Init and SetIncremental can therefore be called
 * in either order: each sets type 312, and Init leaves the form alone.
 */
#include <IGESGraph_TextDisplayTemplate.hxx>

#include <gp_GTrsf.hxx>

IMPLEMENT_STANDARD_RTTI(IGESGraph_TextDisplayTemplate, IGESData_IGESEntity)

IGESGraph_TextDisplayTemplate::IGESGraph_TextDisplayTemplate()
    : myBoxWidth(0.0),
      myBoxHeight(0.0),
      myFontCode(0),
      mySlantAngle(0.0),
      myRotationAngle(0.0),
      myMirrorFlag(0),
      myRotateFlag(0),
      myCorner(0.0, 0.0, 0.0)
{}

void IGESGraph_TextDisplayTemplate::Init(const Standard_Real                  theBoxWidth,
                                         const Standard_Real                  theBoxHeight,
                                         const Standard_Integer               theFontCode,
                                         const Handle(IGESGraph_TextFontDef)& theFontEntity,
                                         const Standard_Real                  theSlantAngle,
                                         const Standard_Real                  theRotationAngle,
                                         const Standard_Integer               theMirrorFlag,
                                         const Standard_Integer               theRotateFlag,
                                         const gp_XYZ&                        theCorner)
{
  myBoxWidth      = theBoxWidth;
  myBoxHeight     = theBoxHeight;
  myFontCode      = theFontCode;
  myFontEntity    = theFontEntity;
  mySlantAngle    = theSlantAngle;
  myRotationAngle = theRotationAngle;
  myMirrorFlag    = theMirrorFlag;
  myRotateFlag    = theRotateFlag;
  myCorner        = theCorner;
  // Passing the current form back keeps an earlier SetIncremental choice; a constant 0 here would
  // turn an incremental template into an absolute one.
  InitTypeAndForm(312, FormNumber());
}

void IGESGraph_TextDisplayTemplate::SetIncremental(const Standard_Boolean theIncremental)
{
  InitTypeAndForm(312, theIncremental ? 1 : 0);
}

gp_Pnt IGESGraph_TextDisplayTemplate::TransformedStartingCorner() const
{
  // Transforms changes its argument in place, so it works on a copy and the corner returned by
  // StartingCorner stays as stored.
  gp_XYZ aCorner = myCorner;
  if (HasTransf())
    Location().Transforms(aCorner);
  return gp_Pnt(aCorner);
}
